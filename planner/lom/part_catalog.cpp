/*
 * Reads the M_LOM.DAT part catalog once into a flat list of part lines and an outline of category
 * headings, then serves the Equipment List browser's page of eleven rows. parse walks the file
 * line by line. Marker lines become CatalogSection entries linked to their parent through a stack
 * of the latest heading per level, and other lines that pass the part checks are appended to
 * parts_. A section stores only where its parts start and how many follow, so its page is a window
 * into parts_ at firstPart plus the scroll position less one. selectSection resets the position,
 * and scrolling, paging and choosing all read the selection and the position.
 */
#include "planner/lom/part_catalog.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"

#include <algorithm>
#include <cstring>

namespace vema {

namespace {

const QString kCatalogName = QStringLiteral("M_LOM.DAT");

// The lines M_LOM.DAT starts with (two titles and the column titles); they
// are never headings or parts.
constexpr int kHeaderLines = 3;

// The category of a feeder cable priced per foot.
const QLatin1String kFeederCategory("3");

constexpr double kMetresPerFoot = 0.3048;

// The level of a marker line's first character, or 0.
int markerLevel(char first) {
    // Marker characters map to outline levels 1 to 6; any other first character gives 0, which
    // parse reads as not a marker line.
    switch (first) {
    case '[':
        return 1;
    case '{':
        return 2;
    case '~':
        return 3;
    case '#':
        return 4;
    case '`':
        return 5;
    case '^':
        return 6;
    default:
        return 0;
    }
}

// Bracket and brace markers close with their partner; every other marker closes with itself, so
// "~Heading~" ends at the second tilde.
char closingMarker(char first) {
    switch (first) {
    case '[':
        return ']';
    case '{':
        return '}';
    default:
        return first;
    }
}

// The heading of a marker line: the text after the marker up to its closing
// character, or to the end of the line when there is none.
QString headingOf(const char *line, int length) {
    const char close = closingMarker(line[0]);
    const void *end = std::memchr(line + 1, close, static_cast<size_t>(length - 1));
    // Example: "[Power]" of length 7 finds "]" at offset 6, giving 6 - 1 = 5 characters, "Power";
    // a lone "[" searches zero bytes and gives an empty heading.
    const int headingLength = end ? static_cast<int>(static_cast<const char *>(end) - line) - 1 : length - 1;
    return QString::fromLatin1(line + 1, headingLength);
}

// Lines that are neither headings nor parts.
bool isCommentStart(char first) {
    return first == ';' || first == 'B' || first == ' ';
}

} // namespace

PartCatalog::PartCatalog(Units units, const CatalogFolders &folders) : units_(units) {
    QString path = CatalogPath(kCatalogName, folders);
    // When CatalogPath gives no path, the catalog name is looked up in the common files folder
    // instead.
    if (path.isEmpty())
        path = platform::Folders::resolve(folders.commonFiles, kCatalogName);
    parse(platform::ReadRegularFile(path, platform::MaxCatalogFileSize));
}

PartCatalog::PartCatalog(Units units, const QByteArray &bytes) : units_(units) {
    parse(bytes);
}

void PartCatalog::parse(const QByteArray &bytes) {
    // Both lists are cleared first, so parse rebuilds from nothing; the root sits at index
    // RootSection with level 0, so the stack walk below never pops it.
    sections_.clear();
    parts_.clear();
    CatalogSection root;
    root.marker = QLatin1Char('0');
    root.heading = QStringLiteral("ALL");
    sections_.push_back(root);

    std::vector<int> chain{RootSection}; // the latest heading of each level, root first
    std::vector<int> open;               // headings since the latest level-1 heading
    // Runs at each level-1 heading and at the end of the file. Every heading opened since the last
    // level-1 heading gets the part lines from its own start up to here, which is why a level-3
    // heading also counts the parts of its later siblings.
    const auto closeOpen = [&] {
        for (int s : open)
            sections_[static_cast<size_t>(s)].partCount =
                parts_.size() - sections_[static_cast<size_t>(s)].firstPart;
        open.clear();
    };

    // The first kHeaderLines lines are skipped whatever they hold, before any other check.
    int skip = kHeaderLines;
    ForEachCatalogLine(bytes, [&](const char *line, int length, const std::vector<int> &bars) {
        if (skip > 0) {
            --skip;
            return;
        }
        if (length == 0 || isCommentStart(line[0]))
            return;

        if (const int level = markerLevel(line[0])) {
            if (level == 1)
                closeOpen();
            // Pops headings of the same or a deeper level, so the parent is the latest shallower
            // one. Example: with ALL, [A], {B}, ~C on the stack, a new {D} pops ~C and {B} and
            // hangs under [A].
            while (sections_[static_cast<size_t>(chain.back())].level >= level)
                chain.pop_back();
            CatalogSection s;
            s.marker = QLatin1Char(line[0]);
            s.level = level;
            s.heading = headingOf(line, length);
            s.parent = chain.back();
            // firstPart is the count of parts so far, so it indexes the first part line after this
            // marker even when none follows.
            s.firstPart = parts_.size();
            const int index = static_cast<int>(sections_.size());
            sections_[static_cast<size_t>(s.parent)].children.push_back(index);
            sections_.push_back(std::move(s));
            chain.push_back(index);
            open.push_back(index);
            return;
        }

        // A part needs column 0 without "[" and a category.
        const int col0End = bars.empty() ? length : bars.front();
        if (std::memchr(line, '[', static_cast<size_t>(col0End)))
            return;
        // The category column starts after bar number LomCol::Category, so a line with fewer bars
        // has no category column and is skipped; an empty category between two bars is skipped
        // too.
        if (static_cast<int>(bars.size()) < LomCol::Category)
            return;
        const int categoryStart = bars[static_cast<size_t>(LomCol::Category) - 1] + 1;
        const int categoryEnd = static_cast<int>(bars.size()) > LomCol::Category
                                    ? bars[static_cast<size_t>(LomCol::Category)]
                                    : length;
        if (categoryEnd == categoryStart)
            return;
        parts_.appendSplit(QString::fromLatin1(line, length), bars);
    });
    closeOpen();
    // The root counts every part line, so ALL shows the whole catalog; parsing then leaves ALL
    // selected at its first page.
    sections_[RootSection].partCount = parts_.size();
    selected_ = RootSection;
    position_ = 1;
}

void PartCatalog::selectSection(int index) {
    // An index outside the outline is ignored, leaving both the selection and the scroll position
    // unchanged.
    if (index < 0 || index >= static_cast<int>(sections_.size()))
        return;
    selected_ = index;
    position_ = 1;
}

int PartCatalog::scrollMaximum() const {
    const int count = sections_[static_cast<size_t>(selected_)].partCount;
    // Example: 25 parts give 25 - 10 + 1 = 16, and position 16 shows the section's 16th to 25th
    // parts and then one part line from beyond the section; 11 or fewer parts give the count
    // itself, and none gives 1.
    if (count > PageRows)
        return count - LargeStep + 1;
    return std::max(count, 1);
}

bool PartCatalog::scrollTo(int position) {
    // The target is clamped first, so a position past either end moves to the nearest end; the
    // result is false only when the clamped position equals the current one.
    const int p = std::clamp(position, 1, scrollMaximum());
    if (p == position_)
        return false;
    position_ = p;
    return true;
}

bool PartCatalog::moveByKey(PageKey key, int currentRow) {
    const bool top = currentRow == 0;
    const bool bottom = currentRow == PageRows - 1;
    switch (key) {
    case PageKey::PageUp:
        // Page keys move only when the grid cursor is on the edge row they push against, and only
        // by a full step. From position 5, Page Up needs 5 - 10 > 0 and so does nothing rather
        // than going to 1.
        return top && position_ - LargeStep > 0 && scrollTo(position_ - LargeStep);
    case PageKey::PageDown:
        return bottom && position_ + LargeStep <= scrollMaximum() && scrollTo(position_ + LargeStep);
    case PageKey::Home:
        return scrollTo(1);
    case PageKey::End:
        return scrollTo(scrollMaximum());
    case PageKey::Up:
        // Up and Down also need the edge row; the clamp in scrollTo turns Up at position 1 into no
        // move.
        return top && scrollTo(position_ - SmallStep);
    case PageKey::Down:
        return bottom && scrollTo(position_ + SmallStep);
    }
    return false;
}

int PartCatalog::firstShownPart() const {
    const CatalogSection &s = sections_[static_cast<size_t>(selected_)];
    if (s.partCount == 0)
        return -1;
    return s.firstPart + position_ - 1;
}

CatalogRow PartCatalog::partRow(int part) const {
    const CatalogLine line = parts_.at(part);
    CatalogRow row;
    row.partNumber = line.fieldString(LomCol::PartNumber);
    row.description = line.fieldString(LomCol::Description);
    row.price = line.fieldString(LomCol::ListPrice);
    double perFoot = 0;
    // Only metric designs and feeder-category lines are converted, and only when the price reads
    // as a number; otherwise the price stays as written. Example: 3.048 per foot becomes 10.000000
    // per metre.
    if (units_ == Units::Metres && line.field(LomCol::Category) == kFeederCategory &&
        fmt::tryToFloat(row.price, perFoot))
        row.price = fmt::fixed(perFoot / kMetresPerFoot, 6);
    return row;
}

CatalogRow PartCatalog::row(int index) const {
    const int first = firstShownPart();
    // A row is empty when the page is empty, when the index is off the page, or when the page runs
    // past the last part line of the file.
    if (first < 0 || index < 0 || index >= PageRows || first + index >= parts_.size())
        return {};
    return partRow(first + index);
}

QList<CatalogRow> PartCatalog::page() const {
    QList<CatalogRow> rows;
    rows.reserve(PageRows);
    for (int r = 0; r < PageRows; ++r)
        rows.append(row(r));
    return rows;
}

std::optional<ChosenPart> PartCatalog::choose(int index) {
    const CatalogRow r = row(index);
    // An empty row leaves chosen_ as it was.
    if (r.isEmpty())
        return std::nullopt;
    chosen_ = ChosenPart{r.partNumber, r.description};
    return chosen_;
}

} // namespace vema

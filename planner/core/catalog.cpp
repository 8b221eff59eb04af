/*
 * Holds pipe-separated catalog files in CatalogLines, which keeps each line's text together with
 * the offsets of its fields in one shared bounds_ array, so a field is read as a view without
 * splitting the line again. Files are looked up in the user or application DAT folder, except the
 * master catalog, which comes from the common files folder. They are read as Latin-1, filtered by
 * a key column and an optional key value, and appended already split. Lookups by column go through
 * a per-column hash that is built on first use and dropped on any change. Catalogs loads all files
 * together, keeps the user bands after the standard ones and derives a digest of the antenna list;
 * its saves rewrite a file only when its bytes differ.
 */
#include "planner/core/catalog.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vema {

// --- CatalogLine --------------------------------------------------------------

QStringView CatalogLine::field(int column) const {
    // bounds_[column] is where the field starts, and bounds_[column + 1] - 1 is the '|' or line
    // end after it. For "a|bc" the bounds are {0, 2, 5}, so field 1 is mid(2, 4 - 2) = "bc". A
    // column out of range gives an empty view.
    if (column < 0 || column >= count_)
        return {};
    const int start = bounds_[column];
    const int end = bounds_[column + 1] - 1;
    return QStringView(*text_).mid(start, end - start);
}

// The error names the container's file, or "catalog" when the container has no name, and quotes at
// most the first 80 characters of the line.
QString CatalogLine::require(int column) const {
    if (!hasField(column)) {
        const QString file = owner_ && !owner_->name().isEmpty() ? owner_->name() : QStringLiteral("catalog");
        throw CatalogError(
            QStringLiteral("%1: the line \"%2\" has no column %3.").arg(file, text_->left(80)).arg(column));
    }
    return fieldString(column);
}

QStringList CatalogLine::fields() const {
    QStringList out;
    out.reserve(count_);
    for (int i = 0; i < count_; ++i)
        out.append(field(i).toString());
    return out;
}

// --- CatalogLines -------------------------------------------------------------

CatalogLines::CatalogLines(QString name, const QStringList &lines) : name_(std::move(name)) {
    reserve(static_cast<int>(lines.size()));
    for (const QString &l : lines)
        append(l);
}

// lineBounds_[i] is the index in bounds_ of line i's first entry, and the field count is that
// line's entries minus one, so "a|bc" with 3 entries has 2 fields. The returned CatalogLine points
// into this container's vectors, so any later append may leave it dangling.
CatalogLine CatalogLines::at(int index) const {
    const auto i = static_cast<size_t>(index);
    const int first = lineBounds_.at(i);
    const int count = lineBounds_.at(i + 1) - first - 1;
    return CatalogLine(this, &texts_.at(i), bounds_.data() + first, count);
}

QStringList CatalogLines::texts() const {
    QStringList out;
    out.reserve(size());
    for (const QString &t : texts_)
        out.append(t);
    return out;
}

// Also resets the not-text flag, so each ReadCatalogFile starts fresh.
void CatalogLines::clear() {
    notText_ = false;
    texts_.clear();
    bounds_.clear();
    lineBounds_.clear();
    columnIndex_.clear();
}

void CatalogLines::reserve(int n) {
    texts_.reserve(static_cast<size_t>(n));
    lineBounds_.reserve(static_cast<size_t>(n) + 1);
}

// Grows the capacity for lines added to what is already held, as when a second file is appended.
void CatalogLines::reserveMore(int lines) {
    texts_.reserve(texts_.size() + static_cast<size_t>(lines));
    lineBounds_.reserve(lineBounds_.size() + static_cast<size_t>(lines) + 1);
}

void CatalogLines::append(const QString &line) {
    // lineBounds_ begins with a 0 so that entries i and i + 1 always bracket line i's bounds.
    if (lineBounds_.empty())
        lineBounds_.push_back(0);
    texts_.push_back(line);
    // Each field starts after the previous "|"; one more entry marks the end.
    bounds_.push_back(0);
    const QChar *data = line.constData();
    const int n = static_cast<int>(line.size());
    for (int i = 0; i < n; ++i)
        if (data[i] == QLatin1Char('|'))
            bounds_.push_back(i + 1);
    bounds_.push_back(n + 1);
    lineBounds_.push_back(static_cast<int>(bounds_.size()));
    // Any built column index no longer covers every line, so it is discarded.
    columnIndex_.clear();
}

// Takes the '|' positions the caller has already found, so the line is not scanned again; the
// positions must be ascending and lie inside the line.
void CatalogLines::appendSplit(QString line, const std::vector<int> &delimiters) {
    if (lineBounds_.empty())
        lineBounds_.push_back(0);
    const int n = static_cast<int>(line.size());
    texts_.push_back(std::move(line));
    bounds_.push_back(0);
    for (int d : delimiters)
        bounds_.push_back(d + 1);
    bounds_.push_back(n + 1);
    lineBounds_.push_back(static_cast<int>(bounds_.size()));
    columnIndex_.clear();
}

// A negative n counts as 0, and n at or beyond the size changes nothing. bounds_ is cut at the
// first entry of line n. At 0 both arrays are emptied so that the next append pushes the leading 0
// again.
void CatalogLines::truncate(int n) {
    if (n < 0)
        n = 0;
    if (n >= size())
        return;
    texts_.resize(static_cast<size_t>(n));
    bounds_.resize(static_cast<size_t>(lineBounds_[static_cast<size_t>(n)]));
    lineBounds_.resize(static_cast<size_t>(n) + 1);
    if (n == 0) {
        lineBounds_.clear();
        bounds_.clear();
    }
    columnIndex_.clear();
}

// Builds one hash per column on first use and reuses it until the lines change. For duplicate
// values, the first line wins; lines without the column are left out. A missing value returns -1.
int CatalogLines::indexOf(int column, QStringView value) const {
    for (auto &[col, hash] : columnIndex_) {
        if (col == column)
            return hash.value(value.toString(), -1);
    }
    QHash<QString, int> hash;
    hash.reserve(size());
    for (int i = 0; i < size(); ++i) {
        CatalogLine l = at(i);
        if (l.hasField(column)) {
            QString key = l.field(column).toString();
            if (!hash.contains(key))
                hash.insert(key, i);
        }
    }
    const int result = hash.value(value.toString(), -1);
    columnIndex_.emplace_back(column, std::move(hash));
    return result;
}

// --- Splitting ----------------------------------------------------------------

void SplitFields(QStringList &fields, const QString &text, const QString &delimiter) {
    // An empty delimiter gives the whole text as one field. A trailing delimiter gives an empty
    // last field, so "a,b," splits into "a", "b" and "".
    fields.clear();
    if (delimiter.isEmpty()) {
        fields.append(text);
        return;
    }
    qsizetype start = 0;
    while (true) {
        qsizetype pos = text.indexOf(delimiter, start);
        if (pos < 0) {
            fields.append(text.mid(start));
            return;
        }
        fields.append(text.mid(start, pos - start));
        start = pos + delimiter.size();
    }
}

QStringList SplitFields(const QString &text, const QString &delimiter) {
    QStringList fields;
    SplitFields(fields, text, delimiter);
    return fields;
}

// n counts from 1, and a field is returned only when a delimiter follows it: for "a|b", n = 2
// gives empty text, while for "a|b|" it gives "b". An n below 1 also gives empty text.
QString NthField(const QString &text, int n, QChar delimiter) {
    if (n < 1)
        return {};
    qsizetype start = 0;
    for (int i = 1; i <= n; ++i) {
        qsizetype pos = text.indexOf(delimiter, start);
        if (pos < 0)
            return {};
        if (i == n)
            return text.mid(start, pos - start);
        start = pos + 1;
    }
    return {};
}

// --- Lookups ------------------------------------------------------------------

namespace {

// On a miss it returns false but still fills in the last line's fields, or nothing for an empty
// list.
bool fillFromIndex(int index, const CatalogLines &lines, QStringList &fields) {
    if (index >= 0) {
        fields = lines.at(index).fields();
        return true;
    }
    // No match: the fields of the last line, as a scan through all lines leaves them.
    fields = lines.isEmpty() ? QStringList() : lines.last().fields();
    return false;
}

} // namespace

std::optional<CatalogLine> FindCatalogLineBy(const QString &value, int column, const CatalogLines &lines) {
    int i = lines.indexOf(column, value);
    if (i < 0)
        return std::nullopt;
    return lines.at(i);
}

std::optional<CatalogLine> FindCatalogLine(const QString &partNumber, const CatalogLines &lines) {
    return FindCatalogLineBy(partNumber, CatalogCol::PartNumber, lines);
}

bool FindCatalogFields(const QString &partNumber, const CatalogLines &lines, QStringList &fields) {
    return fillFromIndex(lines.indexOf(CatalogCol::PartNumber, partNumber), lines, fields);
}

bool FindCatalogFieldsBy(const QString &value, int column, QStringList &fields, const CatalogLines &lines) {
    return fillFromIndex(lines.indexOf(column, value), lines, fields);
}

// Starts at the first line with the part number and scans forward to the end for one whose
// description also matches, so a later duplicate part number can still be found. A miss returns
// the last line's fields and false.
bool FindCatalogFieldsDescribed(const QString &partNumber, const QString &description, QStringList &fields,
                                const CatalogLines &lines) {
    int i = lines.indexOf(CatalogCol::PartNumber, partNumber);
    if (i >= 0) {
        for (; i < lines.size(); ++i) {
            CatalogLine l = lines.at(i);
            if (l.field(CatalogCol::PartNumber) == partNumber &&
                l.field(CatalogCol::Description) == description)
                return fillFromIndex(i, lines, fields);
        }
    }
    return fillFromIndex(-1, lines, fields);
}

// Unlike the other lookups, a miss here leaves fields empty: no part number of that category in
// the design, or a part number the catalog lacks, both return false.
bool CatalogFieldsOfCategory(int category, const CatalogLines &lines, QStringList &fields,
                             const PartNumberSource &design) {
    fields.clear();
    auto pn = design.firstPartNumberOfCategory(category);
    if (!pn)
        return false;
    int i = lines.indexOf(CatalogCol::PartNumber, *pn);
    if (i < 0)
        return false;
    fields = lines.at(i).fields();
    return true;
}

// --- Files --------------------------------------------------------------------

CatalogFolders CatalogFolders::standard() {
    using platform::Folders;
    return {Folders::appFolder(), Folders::userFolder(), Folders::commonFilesFolder()};
}

namespace {

// The name is compared after upper-casing, so any letter case matches.
bool isMasterCatalog(const QString &fileName) {
    return fileName.toUpper() == QLatin1String("M_LOM.DAT");
}

QString datFile(const QString &fileName) {
    return QStringLiteral("DAT/") + fileName;
}

} // namespace

// The master catalog is looked up only in the common files folder. Other files are tried under DAT
// in the user folder first, then in the application folder. The result is empty when no such file
// exists.
QString CatalogPath(const QString &fileName, const CatalogFolders &folders) {
    using platform::Folders;
    if (isMasterCatalog(fileName))
        return Folders::resolveExisting(folders.commonFiles, fileName);
    if (!folders.userFolder.isEmpty()) {
        QString user = Folders::resolveExisting(folders.userFolder, datFile(fileName));
        if (!user.isEmpty())
            return user;
    }
    return Folders::resolveExisting(folders.appFolder, datFile(fileName));
}

namespace {

// The first characters that make a master catalog line be skipped.
bool ignoredMarker(char first) {
    switch (first) {
    case ' ':
    case '#':
    case ';':
    case '[':
    case '^':
    case '`':
    case '{':
    case '~':
        return true;
    default:
        return false;
    }
}

// Reads one catalog file (Latin-1, CRLF or LF) and appends the lines it
// keeps. Each line is split once, on its bytes, and the split is kept with it.
void readOneCatalog(const QString &fileName, int keyColumn, const QString &filterValue, CatalogLines &lines,
                    bool skipHeader, const CatalogFolders &folders) {
    // A file that cannot be found, or that the reader does not return, adds no lines.
    const QString path = CatalogPath(fileName, folders);
    if (path.isEmpty())
        return;
    const auto read = platform::ReadRegularFileIfExists(path, platform::MaxCatalogFileSize);
    if (!read)
        return;
    ReadCatalogBytes(*read, fileName, keyColumn, filterValue, lines, skipHeader);
}

} // namespace

void ReadCatalogBytes(const QByteArray &bytes, const QString &fileName, int keyColumn,
                      const QString &filterValue, CatalogLines &lines, bool skipHeader) {
    // Not text: nothing of it is a catalog line.
    if (bytes.contains('\0')) {
        lines.setNotText(true);
        return;
    }
    const bool master = isMasterCatalog(fileName);
    // The lists sized once for every line and field of the file (a filtered
    // read keeps a line or two).
    if (filterValue.isEmpty()) {
        // The line count is the number of LF bytes plus one, and it is used only to reserve space
        // for an unfiltered read.
        int lineCount = 1;
        for (const char *p = bytes.constData(), *end = p + bytes.size();
             (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr;
             ++p)
            ++lineCount;
        lines.reserveMore(lineCount);
    }
    // The master catalog's first 2 lines are skipped, plus one more with skipHeader. Blank lines
    // count toward these, since the skip comes before the empty-line test.
    qsizetype skip = (master ? 2 : 0) + (skipHeader ? 1 : 0);
    const QByteArray filter = filterValue.toLatin1();
    const bool filtered = !filterValue.isEmpty();
    // One pass over the bytes finds both the line ends and the "|" of each line.
    ForEachCatalogLine(bytes, [&](const char *line, int length, const std::vector<int> &bars) {
        if (skip > 0) {
            --skip;
            return;
        }
        if (length == 0)
            return;

        // Column 0 and the key column.
        const int col0End = bars.empty() ? length : bars.front();
        if (master && col0End > 0 && ignoredMarker(line[0]))
            return;
        // A '[' anywhere in column 0 excludes the line.
        if (std::memchr(line, '[', static_cast<size_t>(col0End)))
            return;
        // Column k exists when the line has at least k bars; "a|b" has one bar, so key column 2
        // skips it.
        if (keyColumn < 0 || keyColumn > static_cast<int>(bars.size()))
            return; // no such column: an empty key
        // The key runs from just after the bar before it (or from 0) up to the next bar (or the
        // line end).
        const int keyStart = keyColumn == 0 ? 0 : bars[static_cast<size_t>(keyColumn) - 1] + 1;
        const int keyEnd =
            keyColumn < static_cast<int>(bars.size()) ? bars[static_cast<size_t>(keyColumn)] : length;
        const int keyLength = keyEnd - keyStart;
        if (keyLength == 0)
            return;
        // The filter is an exact byte comparison against the Latin-1 form of the filter value,
        // with no trimming or change of case.
        if (filtered && (keyLength != filter.size() || std::memcmp(line + keyStart, filter.constData(),
                                                                   static_cast<size_t>(keyLength)) != 0))
            return;
        // The bars found while scanning become the field delimiters, so the stored line is not
        // scanned again.
        lines.appendSplit(QString::fromLatin1(line, length), bars);
    });
}

void ReadCatalogFile(const QStringList &fileNames, int keyColumn, const QString &filterValue,
                     CatalogLines &lines, bool skipHeader, const CatalogFolders &folders) {
    // Clears the list first, then appends the files in the order given.
    lines.clear();
    for (const QString &name : fileNames)
        readOneCatalog(name, keyColumn, filterValue, lines, skipHeader, folders);
}

// Throws when the master catalog is missing, is not text, holds no lines, or has no line with a
// category column, a non-empty part number, a finite list price and a whole-number category. One
// such line is enough to pass.
void RequirePartCatalog(const CatalogLines &lomLines, const CatalogFolders &folders) {
    using platform::Folders;
    const QString name = QStringLiteral("M_LOM.DAT");
    const QString path = CatalogPath(name, folders);
    if (path.isEmpty())
        throw FileError(QStringLiteral("The part catalog \"%1\" is missing")
                            .arg(Folders::resolve(folders.commonFiles, name)));
    if (lomLines.notText())
        throw FileError(QStringLiteral("The part catalog \"%1\" is not a text file").arg(path));
    if (lomLines.isEmpty())
        throw FileError(QStringLiteral("The part catalog \"%1\" holds no parts").arg(path));
    for (int i = 0; i < lomLines.size(); ++i) {
        const CatalogLine l = lomLines.at(i);
        double price = 0;
        int category = 0;
        if (l.hasField(LomCol::Category) && !l.field(LomCol::PartNumber).isEmpty() &&
            fmt::tryToFloat(l.fieldString(LomCol::ListPrice), price) && std::isfinite(price) &&
            fmt::tryToInt(l.fieldString(LomCol::Category), category))
            return;
    }
    throw FileError(QStringLiteral("The part catalog \"%1\" has no line in the layout of a part catalog "
                                   "(low|high|part number|unit|description|price|class|category|...)")
                        .arg(path));
}

void WriteCatalogFile(const CatalogLines &lines, int fromIndex, const QString &fileName,
                      const CatalogFolders &folders) {
    using platform::Folders;
    // Writes under DAT in the user folder, or in the application folder when there is no user
    // folder, and creates the folder when needed.
    const QString base = folders.userFolder.isEmpty() ? folders.appFolder : folders.userFolder;
    const QString path = Folders::resolve(base, datFile(fileName));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray out;
    // A negative fromIndex counts as 0. Each line is written as Latin-1 followed by CR LF.
    for (int i = std::max(0, fromIndex); i < lines.size(); ++i) {
        out += lines.text(i).toLatin1();
        out += "\r\n";
    }
    // A file that already holds these lines is left as it is: the pages save
    // their lists on every Next, mostly unchanged, and a synced rewrite of the
    // same bytes only costs time.
    const QFileInfo existing(path);
    // The existing file is read only when its size already matches; an unreadable file falls
    // through to the write.
    if (existing.isFile() && existing.size() == out.size()) {
        try {
            if (platform::ReadRegularFile(path, out.size()) == out)
                return;
        } catch (const FileError &) {
            // Unreadable: written anew.
        }
    }
    // The new bytes are written through WriteFileAtomically.
    platform::WriteFileAtomically(path, out);
}

// --- Catalogs -----------------------------------------------------------------

void Catalogs::LoadCatalogs(const CatalogFolders &folders) {
    // The key column of each read: a line without it is not read.
    ReadCatalogFile({QStringLiteral("M_LOM.DAT")}, LomCol::Category, {}, LomLines, true, folders);
    // Each read names the column its lines must have; lines lacking that column, or with it empty,
    // are dropped.
    ReadCatalogFile({QStringLiteral("JUMPERLOM.DAT")}, LomCol::Category, {}, JumperLomLines, true, folders);
    ReadCatalogFile({QStringLiteral("FREQ.DAT")}, FreqCol::Id, {}, FreqLines, false, folders);
    // Records how many band lines come from FREQ.DAT, before the user bands from OTHFREQ.DAT are
    // added; SaveUserBands keeps and writes only what lies beyond this count.
    StandardBandCount = FreqLines.size();
    CatalogLines userBands;
    ReadCatalogFile({QStringLiteral("OTHFREQ.DAT")}, FreqCol::Id, {}, userBands, false, folders);
    // append splits each user band line again, since these lines are copied as text.
    for (int i = 0; i < userBands.size(); ++i)
        FreqLines.append(userBands.text(i));
    ReadCatalogFile({QStringLiteral("ANTENNA.DAT")}, AntennaCol::LowFrequency, {}, AntennaLines, true,
                    folders);
    // The header line is the one whose part number column reads "Part Number".
    ReadCatalogFile({QStringLiteral("ANTENNA.DAT")}, AntennaCol::PartNumber, QStringLiteral("Part Number"),
                    AntennaHeader, false, folders);
    ReadCatalogFile({QStringLiteral("JUMPER.DAT")}, JumperCol::LowFrequency, {}, JumperLines, true, folders);
    ReadCatalogFile({QStringLiteral("KORAX.DAT")}, FeederCol::LowFrequency, {}, FeederLines, true, folders);
    ReadCatalogFile({QStringLiteral("SURGE.DAT")}, SurgeCol::LowFrequency, {}, SurgeLines, true, folders);
    ReadCatalogFile({QStringLiteral("CONNECT.DAT")}, ConnectorCol::LowFrequency, {}, ConnectorLines, true,
                    folders);
    ReadCatalogFile({QStringLiteral("HARDWARE.DAT")}, HardwareCol::CableSize, {}, HardwareLines, true,
                    folders);
    ReadCatalogFile({QStringLiteral("GROUND.DAT")}, GroundCol::CableSize, {}, GroundLines, true, folders);
    ReadCatalogFile({QStringLiteral("WEATHER.DAT")}, WeatherCol::CableSize, {}, WeatherLines, true, folders);
    ReadCatalogFile({QStringLiteral("ANTDBS.DAT")}, AntDbsCol::PartNumber, {}, AntDbsLines, false, folders);
    ReadCatalogFile({QStringLiteral("ANTDBS.DAT")}, AntDbsCol::PartNumber, QStringLiteral("Part Number"),
                    AntDbsHeader, false, folders);
    // The digest is derived from AntDbsLines, so it must be rebuilt after any change to them.
    BuildAntDbsDigest();
}

void Catalogs::BuildAntDbsDigest() {
    AntDbsDigest.clear();
    static const int columns[] = {AntDbsCol::LowFrequency, AntDbsCol::HighFrequency, AntDbsCol::PartNumber,
                                  AntDbsCol::Description,  AntDbsCol::GainDbi,       AntDbsCol::GainDbd,
                                  AntDbsCol::Vswr};
    for (int i = 1; i < AntDbsLines.size(); ++i) {
        CatalogLine l = AntDbsLines.at(i);
        QStringList parts;
        for (int c : columns)
            parts.append(l.fieldString(c));
        AntDbsDigest.append(parts.join(QLatin1Char('|')));
    }
}

// Rebuilds the band list as the standard bands followed by the new user bands, but writes only the
// lines from StandardBandCount on, so OthFreq.Dat never holds the standard bands.
void Catalogs::SaveUserBands(const QStringList &userBands, const CatalogFolders &folders) {
    CatalogLines updated(FreqLines.name());
    for (int i = 0; i < StandardBandCount && i < FreqLines.size(); ++i)
        updated.append(FreqLines.text(i));
    for (const QString &b : userBands)
        updated.append(b);
    WriteCatalogFile(updated, StandardBandCount, QStringLiteral("OthFreq.Dat"), folders);
    FreqLines = std::move(updated);
}

void Catalogs::SaveUserAntennas(const QStringList &rows, const CatalogFolders &folders) {
    CatalogLines updated(AntDbsLines.name());
    // Line 0 is the header, never an antenna. Without a file (nor its header)
    // the standard header goes first, so the first antenna entered is not
    // taken for it and lost from the list.
    const bool newFile = AntDbsLines.isEmpty();
    // An existing first line is kept as the header whatever it holds.
    updated.append(newFile ? AntDbsHeaderLine() : AntDbsLines.text(0));
    for (const QString &r : rows)
        updated.append(r);
    WriteCatalogFile(updated, 0, QStringLiteral("ANTDBS.DAT"), folders);
    // The header list is filled only for a new file whose header had never been read.
    if (newFile && AntDbsHeader.isEmpty())
        AntDbsHeader.append(updated.text(0));
    AntDbsLines = std::move(updated);
    BuildAntDbsDigest();
}

QString AntDbsHeaderLine() {
    return QStringLiteral("Low Frequency (MHz)|High Frequency (MHz)|Part Number|Manufacturer - Description|"
                          "Gain (dBi)|Gain (dBd)|VSWR");
}

// Refuses '|' and line breaks in any value, because they would split the row into other fields or
// lines. The frequency range and the remaining columns are fixed text.
QString MakeAntDbsRow(const QString &partNumber, const QString &description, const QString &gainDbi,
                      const QString &gainDbd, const QString &vswr) {
    for (const QString *t : {&partNumber, &description, &gainDbi, &gainDbd, &vswr}) {
        if (t->contains(QLatin1Char('|')) || t->contains(QLatin1Char('\r')) || t->contains(QLatin1Char('\n')))
            throw FormatError(
                QStringLiteral("The text \"%1\" may not contain \"|\" or a line break.").arg(*t));
    }
    return QStringLiteral("0|8000|") + partNumber + QStringLiteral("||") + description + QStringLiteral("|") +
           QStringLiteral("0|0|98||") + gainDbi + QLatin1Char('|') + gainDbd + QLatin1Char('|') + vswr;
}

} // namespace vema

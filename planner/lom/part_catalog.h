#pragma once
// The part catalog as the "Equipment List" browser shows it: the outline of
// M_LOM.DAT's category headings as a tree, and the parts of the chosen
// heading eleven at a time.
//
// The file is read once. Besides the part lines it holds category marker
// lines, whose first character gives the heading's level:
//
//   "[" 1  "[Heading]"     "{" 2  "{Heading}"     "~" 3  "~Heading~"
//   "#" 4  "#Heading#"     "`" 5  "`Heading`"     "^" 6  "^Heading^"
//
// A heading of level n hangs under the latest heading of a lower level (the
// root "ALL" for level 1). A heading's parts are the part lines after its
// marker line up to the next level-1 heading (so a level-3 heading also holds
// the parts of the level-3 headings that follow it under the same level-1
// heading). Every heading remembers where its parts start: a heading is never
// looked up again by its text.
//
// A part line is a line the catalog reader keeps as a part: not one of the
// three header lines the file starts with, not empty, not a marker line, not
// a comment (";" or "B" first, or a blank), no "[" in column 0, and a
// category in column 7 (so at least 8 columns).
#include "planner/core/catalog.h"
#include "planner/core/codes.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace vema {

// One heading of the outline; the root "ALL" is the first.
struct CatalogSection {
    QChar marker;  // the marker character; '0' for the root
    int level = 0; // 0 for the root, 1 to 6
    QString heading;
    int parent = -1; // index of the parent heading; -1 for the root
    std::vector<int> children;
    int firstPart = 0; // index of the first part line after the marker line
    int partCount = 0; // part lines up to the next level-1 heading (all for the root)
};

// One row of a page: empty when the page runs past the last part.
struct CatalogRow {
    QString partNumber;
    QString description;
    QString price; // as written; per metre with six decimals for feeder cable on metric designs
    bool isEmpty() const { return partNumber.isEmpty(); }
};

// The part the user picked.
struct ChosenPart {
    QString partNumber;
    QString description;
};

// The keys that move the page.
enum class PageKey : std::uint8_t { PageUp, PageDown, Home, End, Up, Down };

class PartCatalog {
public:
    static constexpr int PageRows = 11;
    static constexpr int LargeStep = 10; // Page Up and Page Down
    static constexpr int SmallStep = 1;  // Up and Down
    static constexpr int RootSection = 0;

    // Reads M_LOM.DAT from the common files folder. Raises FileError when it
    // is missing or cannot be read.
    explicit PartCatalog(Units units, const CatalogFolders &folders = CatalogFolders::standard());
    // The catalog held in `bytes` (Latin-1, CRLF or LF line ends).
    PartCatalog(Units units, const QByteArray &bytes);

    const std::vector<CatalogSection> &sections() const { return sections_; }
    int partCount() const { return parts_.size(); }

    // The heading whose parts are shown; the root "ALL" at first. Choosing a
    // heading shows its first page.
    int selectedSection() const { return selected_; }
    void selectSection(int index);

    // The scroll range: 1 to the section's part count less nine when it has
    // more than eleven parts, else 1 to its part count (1 when it has none).
    int scrollMaximum() const;
    // The scroll position, from 1: position p shows the section's p-th part
    // in the first row, and the rows after it continue through the following
    // part lines of the file. A section without parts shows empty rows.
    int position() const { return position_; }
    // Moves to `position`, kept within the scroll range. False when the page
    // stays as it was.
    bool scrollTo(int position);
    // Moves the page for a key pressed while `currentRow` (0 to 10) is the
    // grid's row. False when the key does not move it.
    bool moveByKey(PageKey key, int currentRow);

    // Index of the part line shown in the first row, or -1 when the page is empty.
    int firstShownPart() const;
    // The rows of the page shown (always PageRows of them).
    QList<CatalogRow> page() const;
    CatalogRow row(int index) const;

    // Takes the part of page row `index` as the choice. An empty row (or a row
    // outside the page) gives no part and leaves the former choice.
    std::optional<ChosenPart> choose(int index);
    const std::optional<ChosenPart> &chosen() const { return chosen_; }

private:
    void parse(const QByteArray &bytes);
    CatalogRow partRow(int part) const;

    Units units_;
    CatalogLines parts_{QStringLiteral("M_LOM.DAT")};
    std::vector<CatalogSection> sections_;
    int selected_ = RootSection;
    int position_ = 1;
    std::optional<ChosenPart> chosen_;
};

} // namespace vema

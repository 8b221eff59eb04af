#pragma once
// The user's own frequency bands: the five rows of the custom band dialog, the
// checks of its cells, and the lines they make in the band list.
//
// The band list (Site.FreqLines) holds the eight standard bands in lines 0 to
// 7 and the user's bands from line 8, at most five. A band line reads
// "id|name|lower|upper"; a user band's name is its description cut to 12
// characters and padded with blanks to 15. The bands of the filled rows are
// numbered from the top without gaps: the first is line 8 with id 9, and so
// on, so that a band's id is always its line's position + 1.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vema {
class CatalogLines;
}

namespace vema::wizard {

constexpr int FirstCustomBandLine = 8;
constexpr int MaxCustomBands = 5;
constexpr int CustomBandNameLength = 12;
constexpr int CustomBandNameWidth = 15;
// The highest band edge accepted, in MHz.
constexpr int MaxBandFrequency = 8800;

// One row of the dialog, as typed.
struct CustomBandRow {
    QString description;
    QString lower;
    QString upper;
};

enum class BandColumn { Description = 0, Lower = 1, Upper = 2 };

// The dialog's rows (always five) filled from the user's bands of `freqLines`.
std::vector<CustomBandRow> CustomBandRows(const CatalogLines &freqLines);

// A row holds a band when its description is not blank.
bool HoldsBand(const CustomBandRow &row);

// The check of one cell as the cursor leaves it: a frequency must be a whole
// number from 0 to MaxBandFrequency, and the lower edge must not be above the
// upper one (equal edges are accepted). An empty cell passes here (OK checks
// that every band is complete); descriptions are not checked here. On a
// failure: the message and the text the cell is corrected to ("0" for the
// lower edge, the row's lower edge for the upper one).
struct CellRefusal {
    QString message;
    QString correction;
};
std::optional<CellRefusal> CheckBandCell(const CustomBandRow &row, BandColumn column);

// The check of OK: every row that holds a band has both edges, each a whole
// number from 0 to MaxBandFrequency, the lower not above the upper, and no "|"
// or line break in its description. The message names the first row that
// fails; nothing when all pass. Rows without a description are left out.
std::optional<QString> CheckCustomBands(const std::vector<CustomBandRow> &rows);

// The band name of a description: its first 12 characters (blanks around it
// removed) padded with blanks to 15.
QString CustomBandName(const QString &description);

// The band lines of the rows that hold a band, numbered from the top without
// gaps (ids 9 onward). The rows must have passed CheckCustomBands.
QStringList CustomBandLines(const std::vector<CustomBandRow> &rows);

// The position among the band lines of row `row` (0-based), or -1 when that
// row holds no band.
int CustomBandPosition(const std::vector<CustomBandRow> &rows, int row);

} // namespace vema::wizard

#pragma once
// The exact text of number cells in a finished .xlsx file. The workbook
// writer prints every number with 16 significant digits, so an amount such
// as 9600.12 reaches the file as 9600.120000000001; this step writes the
// given cells' values as the decimal texts given ("9600.12") into the
// worksheet's XML, and packs the file again (the other members unchanged).
#include <QByteArray>
#include <QString>
#include <map>

namespace vema {

// The cell name of a row and column counted from 0: (0, 0) is "A1", (8, 27) "AB9".
QString XlsxCellName(int row, int col);

// The .xlsx bytes `zip` with the value of each cell named in `values` (of
// the worksheet member `member`) replaced by its text. Cells the sheet does
// not hold are left out. Raises FileError when the bytes are no zip file
// this step can read (a zip64 or multi-part archive, a damaged one).
QByteArray SetXlsxCellValues(const QByteArray &zip, const QString &member,
                             const std::map<QString, QString> &values);

} // namespace vema

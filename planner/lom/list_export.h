#pragma once
// The list of materials of a priced design written without windows, in the
// form the output file's name asks for, as the list window of the install's
// edition saves it: the customer edition (settings [Company] CoName
// "Veltrix") writes its customer columns, the standard edition the six
// columns of the standard list.
//
//   ".txt"  comma-separated text
//   ".xlsx" workbook
//   ".lom"  the quotation hand-off file (standard edition only: the customer
//           edition has no hand-off, and asking for one raises UsageError)
//   other   tab-separated spreadsheet text
#include <QByteArray>
#include <QDate>
#include <QString>

namespace vema {

class TSite;

struct ListExport {
    QByteArray bytes;
    bool customerEdition = false;
    // "customer edition (Veltrix)" or "standard edition".
    QString edition;
};

// Rebuilds the design's summary lists and writes its list into bytes.
// `customerNumbers` shows customer part numbers where the list shows part
// numbers. A price or total beyond what money holds raises FormatError.
ListExport ExportDesignList(TSite &site, const QString &output, bool customerNumbers, const QDate &today);

} // namespace vema

#pragma once
// The repeater data files: plain text in the program's DAT folder (the user's
// copy first, as every catalog), one record a line, fields split at every "|"
// (a trailing "|" gives an empty last field). The designer never writes them.
//
//   AMPFreq.dat            ten frequencies in MHz, one a line, in the order of
//                          the band buttons (ESMR, Cellular A and B, GSM, PCS A-F)
//   <band>.dat, <band>Null.dat
//                          donor and null antenna choices:
//                          caption | AmpAnts.Dat key | connector | configuration
//   AmpAnts.Dat            part number | gain dBi | mounting part or "Included"
//   freq2amp.dat           frequency as printed | tag | caption | amp.dat key
//   amp.dat                part number | description | maximum gain | minimum gain
//   amplom.dat             part number | description | unit price
//   Select.dat, s_amp.dat  specifications: a label record ("Beginning",
//                          "Operating") and one record per part, field by field
//
// Records are matched on their key field exactly: a part number never finds
// the record of another part whose number contains it.
#include "common/platform/errors.h"
#include "planner/core/catalog.h"

#include <QString>
#include <QStringList>

#include <map>

namespace vema::repeater {

// A key missing from a searched data file. The message names the key and the
// file: No record containing "X" was found in amplom.dat
class ERecordNotFound : public CatalogError {
public:
    using CatalogError::CatalogError;
};

// The data files of one designer run, each read once when first needed.
class RepeaterData {
public:
    explicit RepeaterData(CatalogFolders folders = CatalogFolders::standard());

    // The lines of DAT/<fileName> (Latin-1, CRLF or LF; the empty line after
    // the last line break is not a line). Raises FileError when the file is
    // missing, not a regular file or too large.
    const QStringList &Lines(const QString &fileName) const;

    // The fields of the first record whose field 0 equals the first field of
    // `key` (a key may carry further fields: "QR-PCS-60|x"). Raises
    // ERecordNotFound when no record has it.
    QStringList FindRecord(const QString &fileName, const QString &key) const;
    // The fields of the first record that contains `label` anywhere (the
    // label records of the data sheet files). ERecordNotFound otherwise.
    QStringList FindLabelRecord(const QString &fileName, const QString &label) const;
    // The fields of the first record one of whose fields equals `partNumber`
    // (the data sheet files). ERecordNotFound otherwise.
    QStringList FindPartRecord(const QString &fileName, const QString &partNumber) const;

private:
    CatalogFolders folders_;
    mutable std::map<QString, QStringList> files_;
};

// The record-not-found error of `key` in `fileName`.
ERecordNotFound RecordNotFound(const QString &fileName, const QString &key);

// FilterLines: the lines whose field 0 equals `key`, each without that field.
QStringList FilterLines(const QStringList &lines, const QString &key);
// The lines whose field 0 contains `tag` ("Single", "-1HD"), each without
// that field.
QStringList FilterTagged(const QStringList &lines, const QString &tag);
// FillCaptions: each line's text before its first "|" (the caption), and in
// `rest` the text after it, index for index. A line without "|" gives an empty
// caption and stays whole.
QStringList FillCaptions(const QStringList &lines, QStringList &rest);

} // namespace vema::repeater

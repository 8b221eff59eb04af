/*
 * Reads the designer's pipe-separated data files and looks up records in them. Each file is read
 * once and kept as a list of lines in a cache keyed by its lower-cased name. The Find methods scan
 * those lines in order and return the first match split into fields, raising ERecordNotFound when
 * none matches. The free functions filter or split line lists by their first field.
 */
#include "planner/repeater/repeater_data.h"

#include "common/platform/file_io.h"

namespace vema::repeater {

RepeaterData::RepeaterData(CatalogFolders folders) : folders_(std::move(folders)) {}

const QStringList &RepeaterData::Lines(const QString &fileName) const {
    // Lower-casing lets "AmpAnts.Dat" and "ampants.dat" share one cache entry, while the path is
    // still looked up from the name as given.
    const QString name = fileName.toLower();
    if (const auto it = files_.find(name); it != files_.end())
        return it->second;
    const QString path = CatalogPath(fileName, folders_);
    if (path.isEmpty())
        throw FileError(QStringLiteral("Cannot open file \"DAT/%1\". No such file.").arg(fileName));
    const QByteArray bytes = platform::ReadRegularFile(path, platform::MaxCatalogFileSize);
    QString text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // std::map keeps element addresses stable across later inserts, so the returned reference
    // stays valid for as long as this object lives.
    return files_.emplace(name, std::move(lines)).first->second;
}

ERecordNotFound RecordNotFound(const QString &fileName, const QString &key) {
    return ERecordNotFound(QStringLiteral("No record containing \"%1\" was found in %2").arg(key, fileName));
}

QStringList RepeaterData::FindRecord(const QString &fileName, const QString &key) const {
    // "QR-PCS-60|x" searches for "QR-PCS-60" only, and the error names that field alone.
    const QString wanted = key.section(QLatin1Char('|'), 0, 0);
    for (const QString &line : Lines(fileName))
        if (line.section(QLatin1Char('|'), 0, 0) == wanted)
            return SplitFields(line, QStringLiteral("|"));
    throw RecordNotFound(fileName, wanted);
}

QStringList RepeaterData::FindLabelRecord(const QString &fileName, const QString &label) const {
    // This is a substring test on the whole line, so the first line that mentions the label
    // anywhere wins.
    for (const QString &line : Lines(fileName))
        if (line.contains(label))
            return SplitFields(line, QStringLiteral("|"));
    throw RecordNotFound(fileName, label);
}

QStringList RepeaterData::FindPartRecord(const QString &fileName, const QString &partNumber) const {
    for (const QString &line : Lines(fileName)) {
        // An empty part number never matches, so it always ends in the error after a full scan.
        const QStringList fields = SplitFields(line, QStringLiteral("|"));
        if (!partNumber.isEmpty() && fields.contains(partNumber))
            return fields;
    }
    throw RecordNotFound(fileName, partNumber);
}

QStringList FilterLines(const QStringList &lines, const QString &key) {
    QStringList kept;
    for (const QString &line : lines) {
        // Lines without "|" are dropped; "GSM|a|b" with key "GSM" gives "a|b".
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (bar >= 0 && QStringView(line).left(bar) == key)
            kept << line.mid(bar + 1);
    }
    return kept;
}

QStringList FilterTagged(const QStringList &lines, const QString &tag) {
    QStringList kept;
    for (const QString &line : lines) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (bar >= 0 && QStringView(line).left(bar).contains(tag))
            kept << line.mid(bar + 1);
    }
    return kept;
}

QStringList FillCaptions(const QStringList &lines, QStringList &rest) {
    QStringList captions;
    // rest is emptied first, so both lists end up with one entry per input line.
    rest.clear();
    for (const QString &line : lines) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        captions << (bar >= 0 ? line.left(bar) : QString());
        rest << (bar >= 0 ? line.mid(bar + 1) : line);
    }
    return captions;
}

} // namespace vema::repeater

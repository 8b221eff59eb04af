/*
 * Rewrites one worksheet member inside an .xlsx zip held in memory. SetXlsxCellValues finds the
 * end record and reads each central-directory entry, with its stored data, into an Entry. It
 * unpacks the named member with inflateRaw, swaps cell values with replaceValues and packs the
 * result with deflateRaw. It then writes a new archive of local headers with data, a fresh central
 * directory and an end record. Other members keep their stored bytes, and any record it cannot
 * read raises FileError through damaged.
 */
#include "planner/lom/xlsx_values.h"

#include "common/platform/errors.h"

#include <QtEndian>
#include <limits>
#include <vector>
#include <zlib.h>

namespace vema {

namespace {

// Record signatures, fixed header sizes, compression methods and the flag bit for a trailing data
// descriptor, as the zip format defines them.
constexpr quint32 LocalSignature = 0x04034b50;
constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;
constexpr int LocalHeaderSize = 30;
constexpr int CentralHeaderSize = 46;
constexpr int EndRecordSize = 22;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;
constexpr quint16 DataDescriptorFlag = 0x0008;

[[noreturn]] void damaged(const QString &why) {
    throw FileError(QStringLiteral("The workbook could not be written (%1)").arg(why));
}

// Raises FileError instead of reading past the end, so callers may pass offsets taken straight
// from the file, negative ones included.
quint16 u16(const QByteArray &b, qsizetype at) {
    if (at < 0 || at + 2 > b.size())
        damaged(QStringLiteral("a short zip record"));
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray &b, qsizetype at) {
    if (at < 0 || at + 4 > b.size())
        damaged(QStringLiteral("a short zip record"));
    return qFromLittleEndian<quint32>(b.constData() + at);
}

void put16(QByteArray &b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray &b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// Unpacks raw deflate data (no zlib header, hence the negative window bits) in one Z_FINISH call
// into exactly `size` bytes. A stream that does not end there, or that yields a count other than
// the directory's size, is treated as damage.
QByteArray inflateRaw(const QByteArray &data, quint32 size) {
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    z_stream s{};
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        damaged(QStringLiteral("the sheet cannot be unpacked"));
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&s, Z_FINISH);
    const uLong produced = s.total_out;
    inflateEnd(&s);
    if (result != Z_STREAM_END || produced != size)
        damaged(QStringLiteral("the sheet cannot be unpacked"));
    return out;
}

// deflateBound sizes the buffer so that a single Z_FINISH call completes; the buffer is then cut
// to the bytes produced.
QByteArray deflateRaw(const QByteArray &data) {
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        damaged(QStringLiteral("the sheet cannot be packed"));
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(data.size()))),
                   Qt::Uninitialized);
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&s, Z_FINISH);
    const uLong produced = s.total_out;
    deflateEnd(&s);
    if (result != Z_STREAM_END)
        damaged(QStringLiteral("the sheet cannot be packed"));
    out.truncate(static_cast<qsizetype>(produced));
    return out;
}

// The sheet's XML with the values replaced: a cell is written as
// <c r="F9" ...><v>text</v></c>; only cells with a <v> of their own change.
QByteArray replaceValues(const QByteArray &xml, const std::map<QString, QString> &values) {
    static const QByteArray cellStart("<c r=\"");
    QByteArray out;
    out.reserve(xml.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype cell = xml.indexOf(cellStart, from);
        if (cell < 0)
            break;
        const qsizetype nameStart = cell + cellStart.size();
        const qsizetype nameEnd = xml.indexOf('"', nameStart);
        if (nameEnd < 0)
            break;
        const auto found = values.find(QString::fromLatin1(xml.mid(nameStart, nameEnd - nameStart)));
        const qsizetype close = xml.indexOf("</c>", nameEnd);
        const qsizetype valueStart = xml.indexOf("<v>", nameEnd);
        const qsizetype valueEnd = valueStart < 0 ? -1 : xml.indexOf("</v>", valueStart);
        // A <v> found past this cell's "</c>" belongs to a later cell, hence the valueEnd > close
        // test. A skipped cell is copied only up to its name's closing quote, and the search
        // resumes there.
        if (found == values.end() || close < 0 || valueStart < 0 || valueEnd < 0 || valueEnd > close) {
            out.append(xml.constData() + from, nameEnd - from);
            from = nameEnd;
            continue;
        }
        // For <c r="F9" s="2"><v>9600.120000000001</v></c> with F9 mapped to "9600.12", everything
        // through "<v>" is copied, then the new text, and copying resumes at "</v>", giving
        // <v>9600.12</v>.
        out.append(xml.constData() + from, valueStart + 3 - from);
        out.append(found->second.toLatin1());
        from = valueEnd;
    }
    // The tail after the last cell is copied unchanged; when no cell matched, this is the whole
    // text.
    out.append(xml.constData() + from, xml.size() - from);
    return out;
}

struct Entry {
    QByteArray name;
    quint16 versionMade, versionNeeded, flags, method, time, date;
    quint32 crc, compressedSize, size;
    QByteArray extra, comment;
    quint16 internalAttributes;
    quint32 externalAttributes;
    QByteArray data; // as stored
};

} // namespace

// Letters count in base 26 with no zero digit. Column 25 gives c = 26, so (26 - 1) % 26 = 25 gives
// 'Z' and (26 - 1) / 26 = 0 stops. Column 26 gives c = 27, which yields 'A', then c = 1 yields
// 'A', so "AA".
QString XlsxCellName(int row, int col) {
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QLatin1Char(static_cast<char>('A' + (c - 1) % 26)));
    return letters + QString::number(row + 1);
}

QByteArray SetXlsxCellValues(const QByteArray &zip, const QString &member,
                             const std::map<QString, QString> &values) {
    // With no values the input comes back as is, without the zip being read.
    if (values.empty())
        return zip;
    // The end record: the last one in the file (its comment may follow it).
    qsizetype end = -1;
    // The scan starts at the latest spot an end record can begin and walks back at most 0xFFFF
    // bytes more, the largest archive comment. Input shorter than EndRecordSize never enters the
    // loop.
    for (qsizetype at = zip.size() - EndRecordSize; at >= 0 && at >= zip.size() - EndRecordSize - 0xFFFF;
         --at)
        if (u32(zip, at) == EndSignature) {
            end = at;
            break;
        }
    if (end < 0)
        damaged(QStringLiteral("no zip directory"));
    const quint16 count = u16(zip, end + 10);
    const quint32 directorySize = u32(zip, end + 12);
    const quint32 directoryOffset = u32(zip, end + 16);
    // Disk numbers must be zero and this disk's entry count must equal the total. An all-ones
    // offset is the zip64 marker, and the directory must end before the end record.
    if (u16(zip, end + 4) != 0 || u16(zip, end + 6) != 0 || u16(zip, end + 8) != count ||
        directoryOffset == std::numeric_limits<quint32>::max() ||
        qsizetype(directoryOffset) + qsizetype(directorySize) > end)
        damaged(QStringLiteral("a zip directory this step does not read"));

    std::vector<Entry> entries;
    qsizetype at = directoryOffset;
    bool replaced = false;
    // Each pass reads the central record at `at` and then steps past its name, extra and comment,
    // so the records must lie back to back from directoryOffset.
    for (int i = 0; i < count; ++i) {
        if (u32(zip, at) != CentralSignature)
            damaged(QStringLiteral("a damaged zip directory"));
        Entry e;
        e.versionMade = u16(zip, at + 4);
        e.versionNeeded = u16(zip, at + 6);
        e.flags = u16(zip, at + 8);
        e.method = u16(zip, at + 10);
        e.time = u16(zip, at + 12);
        e.date = u16(zip, at + 14);
        e.crc = u32(zip, at + 16);
        e.compressedSize = u32(zip, at + 20);
        e.size = u32(zip, at + 24);
        const quint16 nameLength = u16(zip, at + 28);
        const quint16 extraLength = u16(zip, at + 30);
        const quint16 commentLength = u16(zip, at + 32);
        e.internalAttributes = u16(zip, at + 36);
        e.externalAttributes = u32(zip, at + 38);
        const quint32 local = u32(zip, at + 42);
        if (at + CentralHeaderSize + nameLength + extraLength + commentLength > zip.size())
            damaged(QStringLiteral("a damaged zip directory"));
        e.name = zip.mid(at + CentralHeaderSize, nameLength);
        e.extra = zip.mid(at + CentralHeaderSize + nameLength, extraLength);
        e.comment = zip.mid(at + CentralHeaderSize + nameLength + extraLength, commentLength);
        at += CentralHeaderSize + nameLength + extraLength + commentLength;
        // All-ones sizes are zip64 markers, and the offset the directory gives must hold a local
        // header signature.
        if (e.compressedSize == std::numeric_limits<quint32>::max() ||
            e.size == std::numeric_limits<quint32>::max() || u32(zip, local) != LocalSignature)
            damaged(QStringLiteral("a zip member this step does not read"));
        // The local header's own name and extra lengths may differ from the central record's, so
        // the data start is computed from them.
        const qsizetype dataStart = local + LocalHeaderSize + u16(zip, local + 26) + u16(zip, local + 28);
        if (dataStart + qsizetype(e.compressedSize) > zip.size())
            damaged(QStringLiteral("a damaged zip member"));
        e.data = zip.mid(dataStart, e.compressedSize);
        // Only the member whose UTF-8 name equals `member` is opened. Its unpacked bytes must
        // match the stored CRC before any change, and it is always written back deflated, even if
        // it was stored.
        if (QString::fromUtf8(e.name) == member) {
            if (e.method != Stored && e.method != Deflated)
                damaged(QStringLiteral("a zip member this step does not read"));
            const QByteArray xml = e.method == Stored ? e.data : inflateRaw(e.data, e.size);
            if (crc32(0, reinterpret_cast<const Bytef *>(xml.constData()), static_cast<uInt>(xml.size())) !=
                e.crc)
                damaged(QStringLiteral("a damaged sheet"));
            const QByteArray changed = replaceValues(xml, values);
            e.data = deflateRaw(changed);
            e.method = Deflated;
            e.crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(changed.constData()),
                                               static_cast<uInt>(changed.size())));
            // Sizes and CRC are taken from the changed XML, since a new text may be shorter or
            // longer than the old one.
            e.size = static_cast<quint32>(changed.size());
            e.compressedSize = static_cast<quint32>(e.data.size());
            replaced = true;
        }
        // Sizes and checksum go into the local header: no data descriptor follows.
        e.flags &= static_cast<quint16>(~DataDescriptorFlag);
        entries.push_back(std::move(e));
    }
    if (!replaced)
        damaged(QStringLiteral("no sheet ") + member);

    QByteArray out;
    out.reserve(zip.size() + 1024);
    std::vector<quint32> offsets;
    // Local headers are rebuilt from the directory fields with an empty extra field. Each header's
    // offset in the new bytes is kept for the directory.
    for (const Entry &e : entries) {
        offsets.push_back(static_cast<quint32>(out.size()));
        put32(out, LocalSignature);
        put16(out, e.versionNeeded);
        put16(out, e.flags);
        put16(out, e.method);
        put16(out, e.time);
        put16(out, e.date);
        put32(out, e.crc);
        put32(out, e.compressedSize);
        put32(out, e.size);
        put16(out, static_cast<quint16>(e.name.size()));
        put16(out, 0);
        out.append(e.name);
        out.append(e.data);
    }
    const auto directory = static_cast<quint32>(out.size());
    // Central records keep their extra fields and comments, take the new local offsets and give
    // zero as the starting disk.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        put32(out, CentralSignature);
        put16(out, e.versionMade);
        put16(out, e.versionNeeded);
        put16(out, e.flags);
        put16(out, e.method);
        put16(out, e.time);
        put16(out, e.date);
        put32(out, e.crc);
        put32(out, e.compressedSize);
        put32(out, e.size);
        put16(out, static_cast<quint16>(e.name.size()));
        put16(out, static_cast<quint16>(e.extra.size()));
        put16(out, static_cast<quint16>(e.comment.size()));
        put16(out, 0);
        put16(out, e.internalAttributes);
        put32(out, e.externalAttributes);
        put32(out, offsets[i]);
        out.append(e.name);
        out.append(e.extra);
        out.append(e.comment);
    }
    const auto directoryBytes = static_cast<quint32>(out.size()) - directory;
    // Disk numbers 0, the entry count for this disk and in all, the directory's size and offset,
    // and an empty archive comment, so any comment the input carried is dropped.
    put32(out, EndSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, count);
    put16(out, count);
    put32(out, directoryBytes);
    put32(out, directory);
    put16(out, 0);
    return out;
}

} // namespace vema

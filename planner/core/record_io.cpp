/*
 * Reads and writes fixed-size little-endian binary records. EncodeText turns text into one byte
 * per character. RecordWriter puts each field into a zero-filled buffer and raises FormatError for
 * a field outside it. RecordReader reads fields from a borrowed byte view and raises FileError
 * with its given message for any field out of range, any length byte above its width and any
 * required double that is not finite.
 */
#include "planner/core/record_io.h"

#include "common/platform/errors.h"

#include <QtEndian>
#include <bit>
#include <cmath>
#include <cstring>

namespace vema::record {

QByteArray EncodeText(const QString &text, int width) {
    QByteArray out;
    out.reserve(std::min<qsizetype>(text.size(), width));
    for (qsizetype i = 0; i < text.size() && out.size() < width; ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is joined into one code point and consumed whole, so it becomes a
        // single "?" and is never split at the width limit.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Code points up to 0xFF are their Latin-1 byte and others become "?". The loop stops at
        // width bytes, so "héllo" at width 3 gives "hél".
        out.append(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return out;
}

QString FitText(const QString &text, int width) {
    return QString::fromLatin1(EncodeText(text, width));
}

char *RecordWriter::place(int offset, int size) {
    // A field that would run past the end raises instead of writing outside the buffer.
    if (offset < 0 || size < 0 || offset + size > bytes_.size())
        throw FormatError(QStringLiteral("Record field at %1 outside the record").arg(offset));
    return bytes_.data() + offset;
}

void RecordWriter::byteAt(int offset, std::uint8_t value) {
    *place(offset, 1) = static_cast<char>(value);
}

void RecordWriter::int16At(int offset, std::int16_t value) {
    qToLittleEndian(value, place(offset, 2));
}

void RecordWriter::uint16At(int offset, std::uint16_t value) {
    qToLittleEndian(value, place(offset, 2));
}

void RecordWriter::int32At(int offset, std::int32_t value) {
    qToLittleEndian(value, place(offset, 4));
}

void RecordWriter::int64At(int offset, std::int64_t value) {
    qToLittleEndian(value, place(offset, 8));
}

void RecordWriter::doubleAt(int offset, double value) {
    // The double's bit pattern is written as a little-endian 64-bit integer.
    qToLittleEndian(std::bit_cast<std::uint64_t>(value), place(offset, 8));
}

void RecordWriter::textAt(int offset, const QString &text, int width) {
    char *p = place(offset, width + 1);
    const QByteArray bytes = EncodeText(text, width);
    // The whole field is zeroed first, so the bytes after a shorter text are zeros.
    std::memset(p, 0, static_cast<size_t>(width) + 1);
    // EncodeText returns at most width bytes, so the length byte stays between 0 and width.
    p[0] = static_cast<char>(bytes.size());
    std::memcpy(p + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void RecordWriter::bytesAt(int offset, QByteArrayView bytes) {
    char *p = place(offset, static_cast<int>(bytes.size()));
    std::memcpy(p, bytes.data(), static_cast<size_t>(bytes.size()));
}

void RecordReader::fail() const {
    throw FileError(damaged_);
}

const char *RecordReader::at(int offset, int size) const {
    // The offset is widened to qsizetype before size is added, so the sum cannot overflow int.
    if (offset < 0 || size < 0 || static_cast<qsizetype>(offset) + size > bytes_.size())
        fail();
    return bytes_.data() + offset;
}

std::uint8_t RecordReader::byteAt(int offset) const {
    return static_cast<std::uint8_t>(*at(offset, 1));
}

std::int16_t RecordReader::int16At(int offset) const {
    return qFromLittleEndian<std::int16_t>(at(offset, 2));
}

std::uint16_t RecordReader::uint16At(int offset) const {
    return qFromLittleEndian<std::uint16_t>(at(offset, 2));
}

std::int32_t RecordReader::int32At(int offset) const {
    return qFromLittleEndian<std::int32_t>(at(offset, 4));
}

std::int64_t RecordReader::int64At(int offset) const {
    return qFromLittleEndian<std::int64_t>(at(offset, 8));
}

double RecordReader::doubleAt(int offset) const {
    return std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(at(offset, 8)));
}

double RecordReader::finiteAt(int offset) const {
    const double v = doubleAt(offset);
    if (!std::isfinite(v))
        fail();
    return v;
}

QString RecordReader::textAt(int offset, int width) const {
    const char *p = at(offset, width + 1);
    const int length = static_cast<std::uint8_t>(p[0]);
    // The length byte is read unsigned (0 to 255). A length above width marks the record damaged
    // instead of reading into the next field.
    if (length > width)
        fail();
    return QString::fromLatin1(p + 1, length);
}

QByteArray RecordReader::bytesAt(int offset, int size) const {
    return QByteArray(at(offset, size), size);
}

} // namespace vema::record

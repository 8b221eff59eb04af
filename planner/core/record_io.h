#pragma once
// Fixed binary records of the design and discount files: little-endian
// numbers and length-prefixed texts at fixed offsets.
//
// A text field of width w takes w + 1 bytes: a length byte (0 to w), then the
// characters, one byte each (Latin-1). Characters without a byte are stored as
// "?"; longer texts are cut to w characters, never inside a character. Bytes
// after the length are written as zeros and ignored when read.
#include "common/platform/formats.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace vema::record {

// The text a field of `width` characters holds for `text`: unmappable
// characters replaced by "?", cut to `width`.
QString FitText(const QString &text, int width);

// The bytes of `text` in a field of `width` characters (without the length byte).
QByteArray EncodeText(const QString &text, int width);

// A record being written: a zero-filled block of fixed size, written field by
// field at explicit offsets.
class RecordWriter {
public:
    explicit RecordWriter(int size) : bytes_(size, '\0') {}

    void byteAt(int offset, std::uint8_t value);
    void boolAt(int offset, bool value) { byteAt(offset, value ? 1 : 0); }
    void int16At(int offset, std::int16_t value);
    void uint16At(int offset, std::uint16_t value);
    void int32At(int offset, std::int32_t value);
    void int64At(int offset, std::int64_t value);
    void doubleAt(int offset, double value);
    void currencyAt(int offset, fmt::Currency value) { int64At(offset, value.raw); }
    // A length-prefixed text of at most `width` characters (width + 1 bytes).
    void textAt(int offset, const QString &text, int width);
    // Raw bytes (reserved areas kept from a file).
    void bytesAt(int offset, QByteArrayView bytes);

    const QByteArray &bytes() const { return bytes_; }
    int size() const { return static_cast<int>(bytes_.size()); }

private:
    char *place(int offset, int size);
    QByteArray bytes_;
};

// A record being read. Every access is checked: a field outside the record, or
// a length byte larger than its field, raises FileError with the message given.
class RecordReader {
public:
    RecordReader(QByteArrayView bytes, QString damagedMessage)
        : bytes_(bytes), damaged_(std::move(damagedMessage)) {}

    std::uint8_t byteAt(int offset) const;
    bool boolAt(int offset) const { return byteAt(offset) != 0; }
    std::int16_t int16At(int offset) const;
    std::uint16_t uint16At(int offset) const;
    std::int32_t int32At(int offset) const;
    std::int64_t int64At(int offset) const;
    double doubleAt(int offset) const;
    // A double that must be a finite number.
    double finiteAt(int offset) const;
    fmt::Currency currencyAt(int offset) const { return fmt::Currency::fromRaw(int64At(offset)); }
    QString textAt(int offset, int width) const;
    QByteArray bytesAt(int offset, int size) const;

    int size() const { return static_cast<int>(bytes_.size()); }
    [[noreturn]] void fail() const;
    const QString &damagedMessage() const { return damaged_; }

private:
    const char *at(int offset, int size) const;
    QByteArrayView bytes_;
    QString damaged_;
};

} // namespace vema::record

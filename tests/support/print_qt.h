#pragma once
// GoogleTest prints Qt strings as their text ("CXL4-50") rather than as raw objects.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// Bytes outside printable ASCII as \xNN, so binary content stays readable.
inline void PrintTo(const QByteArray &b, std::ostream *os) {
    static const char hex[] = "0123456789abcdef";
    *os << '"';
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '\\')
            *os << c;
        else
            *os << "\\x" << hex[u >> 4] << hex[u & 0xf];
    }
    *os << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(list.at(i), os);
    }
    *os << '}';
}

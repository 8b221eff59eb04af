#pragma once
// The one error hierarchy of the programs. Each error carries the message the
// user sees; windows show it in an error box, the command-line tool prints it
// as one line on standard error.
#include <QString>
#include <stdexcept>

namespace vema {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const noexcept { return message_; }

private:
    QString message_;
};

// A text that should be a number or a date and is not.
class ConversionError : public Error {
public:
    using Error::Error;
};

// A file that cannot be read or written, or is not of the expected form.
class FileError : public Error {
public:
    using Error::Error;
};

// A catalog line that lacks what a reader needs, or a part that is not in a catalog.
class CatalogError : public Error {
public:
    using Error::Error;
};

// A value that cannot be formatted or stored in its field.
class FormatError : public Error {
public:
    using Error::Error;
};

// A mistake in a command line (an unknown command or option, a missing argument).
class UsageError : public Error {
public:
    using Error::Error;
};

// The message to show for any exception: the user's message of an Error, the
// text of any other.
inline QString ErrorMessage(const std::exception &e) {
    if (const auto *err = dynamic_cast<const Error *>(&e))
        return err->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace vema

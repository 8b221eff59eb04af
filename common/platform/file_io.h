#pragma once
// The one way the programs read and write whole files.
//
// A file is written whole or not at all: the bytes go to a new file beside the
// target, every write is checked, the data is synced to the disk, and only
// then is the new file renamed over the old one. On any error the new file is
// removed, the old one is left as it was, and a FileError carries the
// system's reason ("No space left on device").
//
// A file is read only when it is a regular file (a FIFO, a device or a link
// to one is refused at once, never waited on) and at most up to a stated size.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace vema::platform {

// Largest catalog or part list read.
inline constexpr qint64 MaxCatalogFileSize = 64LL * 1024 * 1024;
// Largest settings file (ini files, the registry store) read.
inline constexpr qint64 MaxSettingsFileSize = 16LL * 1024 * 1024;

// A file written in pieces and put in place whole: the bytes written to this
// device go to a new file beside `fileName`, each write is checked (a failed
// one returns -1 with the system's reason as errorString()), and Commit()
// syncs the new file and renames it over `fileName`. Destroyed without
// Commit(), the new file is removed and `fileName` is left as it was.
class AtomicFileWriter : public QIODevice {
public:
    // Creates the new file. `permissions` (e.g. 0700): the mode the file gets
    // when committed; none: those of the file it replaces, or 0666 less the
    // umask for a new one. A link to a regular file is followed. Throws
    // FileError when the target exists and is not a regular file or when the
    // new file cannot be created.
    explicit AtomicFileWriter(const QString &fileName, std::optional<unsigned> permissions = std::nullopt);
    ~AtomicFileWriter() override;
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // The descriptor of the new file, open for reading too (to check what
    // was written before it is put in place).
    int handle() const { return fd_; }
    // Syncs the new file, gives it its permissions and renames it over the
    // target. Throws FileError naming the file and the system's reason; the
    // new file is then removed and the target untouched.
    void Commit();

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    // Removes the new file (closing it first when open) and throws the reason.
    [[noreturn]] void fail(int error);

    QString fileName_;
    QString target_;
    QString tempName_;
    std::optional<unsigned> permissions_;
    int fd_ = -1;
    qint64 written_ = 0;
};

// Replaces (or creates) `fileName` with `bytes`, whole or not at all. A link
// to a regular file is followed: its target is replaced and the link stays.
// Refuses a target that exists and is not a regular file.
void WriteFileAtomically(const QString &fileName, const QByteArray &bytes);

// The bytes of the regular file `fileName`. Throws FileError when there is
// no such file, when it is not a regular file, when it cannot be read, and
// when it holds more than `limit` bytes (with `tooLarge` as the message when
// one is given).
QByteArray ReadRegularFile(const QString &fileName, qint64 limit, const QString &tooLarge = {});

// As ReadRegularFile, but no value (and no error) when nothing is at `fileName`.
std::optional<QByteArray> ReadRegularFileIfExists(const QString &fileName, qint64 limit,
                                                  const QString &tooLarge = {});

namespace testing {
// Makes the data writes of WriteFileAtomically fail with the error number
// `error` once `afterBytes` bytes of a file were written (0: no failure), as
// a full disk does. For tests only.
void FailWrites(int error, qint64 afterBytes = 0);

// The steps of WriteFileAtomically a test can make fail.
enum class WriteStep { Create, Rename };
// Called with each step and the file to be replaced before the step is taken:
// a non-zero error number makes the step fail with it, as the system would;
// the call may also change the file system (replace the file by a folder).
// An empty function: no failure. For tests only.
void OnWriteStep(std::function<int(WriteStep step, const QString &target)> fault);
} // namespace testing

} // namespace vema::platform

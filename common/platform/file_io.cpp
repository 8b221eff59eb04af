/*
 * Writes whole files by filling a uniquely named new file beside the target and renaming it over
 * the target only in Commit, and reads regular files up to a size limit. AtomicFileWriter is a
 * QIODevice: the constructor follows a link to its target, checks it and creates the new file;
 * writeData pushes every byte to the descriptor; Commit sets the mode, syncs, closes and renames.
 * fail and the destructor remove the new file on every other path. ReadRegularFileIfExists checks
 * the type and size on the open descriptor and reads until end of file or one byte past the limit.
 * The testing hooks share file-scope state with writeData, the constructor and Commit.
 */
#include "common/platform/file_io.h"

#include "common/platform/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vema::platform {

namespace {

// Set by testing::FailWrites and read on each pass of writeData; failError 0 means writes are
// never cut short, and failAfter is compared with the bytes this writer has written so far.
std::atomic<int> failError{0};
std::atomic<qint64> failAfter{0};
// Set by testing::OnWriteStep; an empty function makes injectedFault return 0, so no step fails.
std::function<int(testing::WriteStep, const QString &)> stepFault;

// The error a test makes `step` fail with (0: none).
int injectedFault(testing::WriteStep step, const QString &target) {
    return stepFault ? stepFault(step, target) : 0;
}

// The system's text for an error number, e.g. ENOSPC gives "No space left on device", which ends
// up in every FileError message here.
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotCreate(const QString &fileName, const QString &reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason);
}

QString cannotWrite(const QString &fileName, const QString &reason) {
    return QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, reason);
}

QString notRegular() {
    return QStringLiteral("It is not a regular file");
}

// Closes a descriptor on every path out.
class Descriptor {
public:
    // -1 stands for no descriptor, so a failed ::open can be wrapped directly and the destructor
    // then closes nothing.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close reported an error (errno set).
    bool close() {
        // fd_ is cleared before closing, so the destructor never closes the same number again,
        // even when this close fails.
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The file a write replaces: a link is followed to its target.
QString finalTarget(const QString &fileName) {
    // canonicalFilePath resolves every link in the chain but is empty when the final target does
    // not exist; symLinkTarget then gives the path the link names, so writing through a dangling
    // link creates its target and keeps the link.
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
        if (!info.symLinkTarget().isEmpty())
            return info.symLinkTarget();
    }
    return fileName;
}

// Creates a new, empty file beside `target`; its name is returned in `tempName`.
int createBeside(const QString &target, QString &tempName) {
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = QStringLiteral("%1/.%2.%3.tmp")
                       .arg(folder, info.fileName())
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // O_EXCL creates a fresh file and never opens one already at that name, a link included;
        // 0666 is further reduced by the umask.
        const int fd = ::open(QFile::encodeName(tempName).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // After 100 clashes errno is set so the caller's message reads "File exists".
    errno = EEXIST;
    return -1;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &fileName, std::optional<unsigned> permissions)
    : fileName_(fileName), target_(finalTarget(fileName)), permissions_(permissions) {
    struct stat old {};
    const QByteArray targetPath = QFile::encodeName(target_);
    // stat follows links, so this checks the file that will be replaced; a missing target is fine
    // and leaves the mode to the caller or the umask.
    if (::stat(targetPath.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            throw FileError(cannotWrite(fileName_, notRegular()));
        // A replaced file keeps its permissions.
        if (!permissions_)
            permissions_ = old.st_mode & 07777;
    }
    // The test hook runs before the new file is created, so it can change what stands at the
    // target first.
    if (const int error = injectedFault(testing::WriteStep::Create, target_))
        throw FileError(cannotCreate(fileName_, systemReason(error)));
    fd_ = createBeside(target_, tempName_);
    if (fd_ < 0)
        throw FileError(cannotCreate(fileName_, systemReason(errno)));
    // Until it is complete the new file is the user's alone.
    if (permissions_)
        ::fchmod(fd_, *permissions_ & 0600);
    // Unbuffered makes each write() reach writeData at once, so a failed write is reported by that
    // call and not by a later flush.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// Commit clears fd_ before it renames, so after a successful Commit this neither closes nor
// unlinks the name that is now the target.
AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(QFile::encodeName(tempName_).constData());
    }
}

// Loops until every byte is written: partial writes advance the pointer and EINTR retries. It
// returns the full size or -1 with errorString set; written_ counts all bytes so far for the test
// limit.
qint64 AtomicFileWriter::writeData(const char *data, qint64 size) {
    if (fd_ < 0) {
        setErrorString(systemReason(EBADF));
        return -1;
    }
    const char *p = data;
    qint64 left = size;
    while (left > 0) {
        qint64 chunk = left;
        const int injected = failError.load();
        // Under a test failure each write is cut to the room left: after FailWrites(ENOSPC, 100),
        // a 150-byte write sends 100 bytes, then finds room 0 and returns -1 with ENOSPC's text.
        if (injected != 0) {
            const qint64 room = failAfter.load() - written_;
            if (room <= 0) {
                setErrorString(systemReason(injected));
                return -1;
            }
            chunk = std::min(chunk, room);
        }
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes would loop forever, so it is reported as EIO.
        if (n <= 0) {
            setErrorString(systemReason(n < 0 ? errno : EIO));
            return -1;
        }
        p += n;
        left -= n;
        written_ += n;
    }
    return size;
}

// fd_ may already be -1 when Commit closed it before the rename; the new file is removed in either
// case.
void AtomicFileWriter::fail(int error) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ::unlink(QFile::encodeName(tempName_).constData());
    QIODevice::close();
    throw FileError(cannotWrite(fileName_, systemReason(error)));
}

// Order matters: the final mode is set before fsync so it is synced too; fsync comes before the
// rename so the target never names a file whose data is not on disk; fd_ is cleared before close
// so a failing close is not closed twice.
void AtomicFileWriter::Commit() {
    if (fd_ < 0)
        throw FileError(cannotWrite(fileName_, systemReason(EBADF)));
    if (permissions_ && ::fchmod(fd_, *permissions_) != 0)
        fail(errno);
    if (::fsync(fd_) != 0)
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
    // The test hook runs after the file is closed and before the rename, so a failure here still
    // removes the new file through fail.
    if (const int error = injectedFault(testing::WriteStep::Rename, target_))
        fail(error);
    if (::rename(QFile::encodeName(tempName_).constData(), QFile::encodeName(target_).constData()) != 0)
        fail(errno);
    QIODevice::close();
    // The new name itself reaches the disk with the folder.
    Descriptor folder(::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the folder is best effort: a folder that cannot be opened, or a failing fsync, does
    // not undo the committed rename.
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

void WriteFileAtomically(const QString &fileName, const QByteArray &bytes) {
    AtomicFileWriter file(fileName);
    // A short write reports writeData's reason; on this throw the writer's destructor removes the
    // new file and the target stays untouched.
    if (file.write(bytes) != bytes.size())
        throw FileError(cannotWrite(fileName, file.errorString()));
    file.Commit();
}

std::optional<QByteArray> ReadRegularFileIfExists(const QString &fileName, qint64 limit,
                                                  const QString &tooLarge) {
    // Opened without waiting: a FIFO would otherwise block until a writer comes.
    Descriptor fd(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    // A missing file, or a path through something that is not a folder, counts as nothing there;
    // every other open error throws.
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, systemReason(errno)));
    }
    struct stat info {};
    // fstat on the open descriptor checks the very file that will be read, not whatever the name
    // points to later.
    if (::fstat(fd.get(), &info) != 0)
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, notRegular()));
    const QString largeMessage =
        tooLarge.isEmpty()
            ? QStringLiteral("Cannot read file \"%1\". It is larger than %2 bytes").arg(fileName).arg(limit)
            : tooLarge;
    // A file already over the limit is refused before any byte is read.
    if (info.st_size > limit)
        throw FileError(largeMessage);

    // The file may grow while it is read: read at most one byte past the limit.
    QByteArray bytes;
    // One byte more than the expected size lets end of file show as a read of 0 without growing:
    // st_size 10 with limit 100 gives an 11-byte buffer.
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(info.st_size, limit) + 1));
    qint64 have = 0;
    for (;;) {
        // A full buffer means the file grew. At limit+1 bytes it is too large; otherwise the
        // buffer grows to min(2*have+4096, limit+1), e.g. have 11 with limit 100 grows to 101.
        if (have == bytes.size()) {
            if (have > limit)
                throw FileError(largeMessage);
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(have * 2 + 4096, limit + 1)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, systemReason(errno)));
        }
        if (n == 0)
            break;
        have += n;
    }
    if (have > limit)
        throw FileError(largeMessage);
    // The buffer is trimmed to the bytes actually read, so a file that shrank while being read
    // gives only what was there.
    bytes.resize(static_cast<qsizetype>(have));
    return bytes;
}

QByteArray ReadRegularFile(const QString &fileName, qint64 limit, const QString &tooLarge) {
    if (auto bytes = ReadRegularFileIfExists(fileName, limit, tooLarge))
        return *std::move(bytes);
    // Absence is an error here, reported in the same form as the system's message for a missing
    // file.
    throw FileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(fileName));
}

namespace testing {

void FailWrites(int error, qint64 afterBytes) {
    // failAfter is stored before failError, so writeData, which loads failError first, never pairs
    // a new error with the old byte count.
    failAfter = afterBytes;
    failError = error;
}

void OnWriteStep(std::function<int(WriteStep step, const QString &target)> fault) {
    stepFault = std::move(fault);
}

} // namespace testing

} // namespace vema::platform

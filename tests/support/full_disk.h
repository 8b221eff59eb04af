#pragma once
// A full disk for tests, two ways: every file write fails with "No space left
// on device" after a few bytes (injected), or a small file system is mounted
// (root only) and filled up, so the real system calls fail.
#include "common/platform/file_io.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vema::test {

enum class FullDiskKind { Injected, Tmpfs };

inline const char *fullDiskName(FullDiskKind k) {
    return k == FullDiskKind::Injected ? "Injected" : "Tmpfs";
}

class FullDisk {
public:
    // `folder` is the folder whose files the test writes; with Tmpfs a small
    // file system is mounted on it (empty folder). False: cannot mount here.
    FullDisk(FullDiskKind kind, const QString &folder) : kind_(kind), folder_(folder) {
        QDir().mkpath(folder_);
        if (kind_ == FullDiskKind::Tmpfs)
            mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk() {
        platform::testing::FailWrites(0);
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool usable() const { return kind_ == FullDiskKind::Injected || mounted_; }

    // From now on no file can grow: the injected failure after 16 bytes, or the
    // file system filled to its last byte.
    void fill() {
        if (kind_ == FullDiskKind::Injected) {
            platform::testing::FailWrites(ENOSPC, 16);
            return;
        }
        const QByteArray path = QFile::encodeName(folder_ + QStringLiteral("/filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const QByteArray block(4096, 'x');
        for (qsizetype size = block.size(); size >= 1; size /= 2)
            while (::write(fd, block.constData(), static_cast<size_t>(size)) == size) {
            }
        ::close(fd);
    }

    // Files of the folder other than the filler: what a failed write must not leave.
    QStringList strayFiles(const QStringList &expected) const {
        QStringList stray;
        const auto names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &n : names)
            if (n != QLatin1String("filler") && !expected.contains(n))
                stray << n;
        return stray;
    }

private:
    FullDiskKind kind_;
    QString folder_;
    bool mounted_ = false;
};

} // namespace vema::test

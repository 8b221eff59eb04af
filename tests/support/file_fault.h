#pragma once
// Ways a file system fails under a save, for tests: the disk fills up
// (injected, or a small file system mounted by root and filled), the folder
// is read-only, the final rename fails, or the file is replaced by a folder
// between the writer's check and its rename.
#include "common/platform/file_io.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vema::test {

enum class FileFaultKind { FullDisk, FullTmpfs, ReadOnlyFolder, FailingRename, ReplacedByFolder };

inline const char *fileFaultName(FileFaultKind k) {
    switch (k) {
    case FileFaultKind::FullDisk:
        return "FullDisk";
    case FileFaultKind::FullTmpfs:
        return "FullTmpfs";
    case FileFaultKind::ReadOnlyFolder:
        return "ReadOnlyFolder";
    case FileFaultKind::FailingRename:
        return "FailingRename";
    case FileFaultKind::ReplacedByFolder:
        return "ReplacedByFolder";
    }
    return "";
}

class FileFault {
public:
    // `folder`: the folder the test writes in (a Tmpfs is mounted on it).
    FileFault(FileFaultKind kind, const QString &folder) : kind_(kind), folder_(folder) {
        if (kind_ == FileFaultKind::FullDisk || kind_ == FileFaultKind::FullTmpfs)
            disk_ = std::make_unique<FullDisk>(
                kind_ == FileFaultKind::FullDisk ? FullDiskKind::Injected : FullDiskKind::Tmpfs, folder_);
        else
            QDir().mkpath(folder_);
    }
    ~FileFault() {
        platform::testing::OnWriteStep({});
        for (const QString &f : readOnly_)
            QFile::setPermissions(f,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    FileFault(const FileFault &) = delete;
    FileFault &operator=(const FileFault &) = delete;

    bool usable() const { return !disk_ || disk_->usable(); }

    // From now on every save in `folders` fails this way.
    void strike(const QStringList &folders) {
        switch (kind_) {
        case FileFaultKind::FullDisk:
        case FileFaultKind::FullTmpfs:
            disk_->fill();
            break;
        case FileFaultKind::ReadOnlyFolder: {
            for (const QString &f : folders) {
                QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                readOnly_ << f;
            }
            // The superuser writes in a read-only folder: the refusal is injected.
            if (::geteuid() == 0)
                platform::testing::OnWriteStep([](platform::testing::WriteStep step, const QString &) {
                    return step == platform::testing::WriteStep::Create ? EACCES : 0;
                });
            break;
        }
        case FileFaultKind::FailingRename:
            platform::testing::OnWriteStep([](platform::testing::WriteStep step, const QString &) {
                return step == platform::testing::WriteStep::Rename ? EIO : 0;
            });
            break;
        case FileFaultKind::ReplacedByFolder:
            // Another program moves the file aside and leaves a folder in its place.
            platform::testing::OnWriteStep([](platform::testing::WriteStep step, const QString &target) {
                if (step == platform::testing::WriteStep::Rename && QFileInfo(target).isFile()) {
                    QFile::rename(target, movedAside(target));
                    QDir().mkdir(target);
                }
                return 0;
            });
            break;
        }
    }

    // The end of the message a failed save gives.
    QString reason() const {
        switch (kind_) {
        case FileFaultKind::FullDisk:
        case FileFaultKind::FullTmpfs:
            return QStringLiteral("No space left on device");
        case FileFaultKind::ReadOnlyFolder:
            return QStringLiteral("Permission denied");
        case FileFaultKind::FailingRename:
            return QStringLiteral("Input/output error");
        case FileFaultKind::ReplacedByFolder:
            return QStringLiteral("Is a directory");
        }
        return {};
    }

    // The old content of `file` after the failed save: the file itself, or,
    // where a folder took its place (and stays), the file moved aside.
    QByteArray oldContent(const QString &file) const {
        QFile f(QFileInfo(file).isDir() ? movedAside(file) : file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Files of `folder` beyond `expected` (the filler and moved-aside files
    // aside): what a failed save must not leave.
    QStringList strayFiles(const QString &folder, const QStringList &expected) const {
        QStringList stray;
        const auto names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &n : names)
            if (n != QLatin1String("filler") && !n.endsWith(QLatin1String(".moved")) && !expected.contains(n))
                stray << n;
        return stray;
    }

private:
    static QString movedAside(const QString &file) { return file + QStringLiteral(".moved"); }

    FileFaultKind kind_;
    QString folder_;
    std::unique_ptr<FullDisk> disk_;
    QStringList readOnly_;
};

} // namespace vema::test

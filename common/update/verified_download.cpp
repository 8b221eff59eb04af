/*
 * Fetches an installer and its detached signature into a per-user folder, and keeps the installer
 * only when the signature matches. The signature comes first: up to 4096 bytes are requested and
 * exactly 64 are accepted. The installer then streams into an AtomicFileWriter, is read back
 * through a memory map, verified, and committed under its final name. Callers run
 * EnsurePrivateFolder on the folder before FetchVerified.
 */
#include "common/update/verified_download.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/update/program_list.h"
#include "common/update/signature.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vema::update {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString UpdatesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/corvane/updates/");
}

void EnsurePrivateFolder(const QString &folder) {
    QString path = QDir::cleanPath(folder);
    const QString parent = QFileInfo(path).absolutePath();
    // The parents are created with ordinary permissions. Only the last folder is created with
    // 0700.
    if (!QDir().mkpath(parent))
        throw FileError(parent + QStringLiteral(": cannot create the folder"));
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is accepted, so an existing folder goes on to the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw FileError(path + QStringLiteral(": cannot create the folder (") + systemError(errno) +
                        QLatin1Char(')'));
    struct stat st {};
    // lstat does not follow a symbolic link, so a link at this path fails S_ISDIR and is reported
    // as "not a folder".
    if (::lstat(native.constData(), &st) != 0)
        throw FileError(path + QStringLiteral(": ") + systemError(errno));
    if (!S_ISDIR(st.st_mode))
        throw FileError(path + QStringLiteral(": not a folder"));
    if (st.st_uid != ::getuid())
        throw FileError(path + QStringLiteral(": the folder belongs to another user"));
    // The mask keeps the setuid, setgid and sticky bits. Any mode other than exactly 0700, for
    // example 0755 or 01700, is changed to 0700.
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        throw FileError(path + QStringLiteral(": cannot make the folder private (") + systemError(errno) +
                        QLatin1Char(')'));
}

QUrl InstallerUrl(const ServerSettings &settings, const QString &fileName) {
    // The name is percent-encoded so that characters such as spaces or "#" stay part of the path.
    // For example, "my setup.exe" becomes "/planbench/my%20setup.exe".
    return settings.url(QStringLiteral("/planbench/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
}

QString FetchVerified(platform::Downloader &downloader, const ServerSettings &settings,
                      const QString &fileName, const QString &folder, platform::DownloadObserver *observer) {
    if (!IsPlainFileName(fileName))
        throw Error(QStringLiteral("\"%1\" is not a plain file name").arg(fileName));
    const QUrl url = InstallerUrl(settings, fileName);
    const QUrl signatureUrl = InstallerUrl(settings, fileName + QStringLiteral(".sig"));
    const QString dir = QDir(folder).absolutePath();
    if (!QFileInfo(dir).isDir())
        throw FileError(dir + QStringLiteral(": no such folder"));

    // The signature is fetched before the installer, so a missing or malformed signature fails
    // without downloading up to MaxInstallerSize bytes.
    const QByteArray signature = downloader.get(signatureUrl, 4096, observer);
    if (signature.size() != SignatureSize)
        throw Error(signatureUrl.toDisplayString() +
                    QStringLiteral(": not a signature (%1 bytes, %2 expected)")
                        .arg(signature.size())
                        .arg(SignatureSize));

    // The new file: beside its final name, readable by the user alone,
    // removed on any failure; executable and put in place once verified.
    const QString target = dir + QLatin1Char('/') + fileName;
    platform::AtomicFileWriter file(target, 0700);
    downloader.fetch(url, file, MaxInstallerSize, observer);

    QFile written;
    // DontCloseHandle makes written.close() leave the descriptor open, because it still belongs to
    // the writer that commits it.
    if (!written.open(file.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw FileError(target + QStringLiteral(": cannot read the file back (") + written.errorString() +
                        QLatin1Char(')'));
    const qint64 size = written.size();
    // An empty file is not mapped. VerifySignature accepts a null pointer when the size is 0.
    const uchar *bytes = size > 0 ? written.map(0, size) : nullptr;
    if (size > 0 && !bytes)
        throw FileError(target + QStringLiteral(": cannot read the file back (") + written.errorString() +
                        QLatin1Char(')'));
    const bool verified = VerifySignature(settings.publicKey, bytes, size, signature);
    // The map is released before close and before any throw for a mismatch.
    if (bytes)
        written.unmap(const_cast<uchar *>(bytes));
    written.close();
    if (!verified)
        throw Error(
            url.toDisplayString() +
            QStringLiteral(": the file does not match its signature; it was deleted and not started"));
    file.Commit();
    return target;
}

} // namespace vema::update

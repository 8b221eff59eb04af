#pragma once
// Downloading an installer: the file and its signature come from the server's
// "/planbench/" folder; the file is written to a new file readable by the user
// alone, checked against the signature, and only then renamed into place
// under its own name. A file that fails anywhere is deleted; nothing else in
// the folder changes.
#include "common/platform/download.h"
#include "common/update/server_settings.h"

#include <QString>

namespace vema::update {

// The largest installer fetched.
inline constexpr qint64 MaxInstallerSize = 1LL << 30;

// The per-user folder that receives the installers:
// <cache location>/corvane/updates/ (with a trailing "/").
QString UpdatesFolder();
// Creates `folder` (with its parents) readable by the user alone (0700), or
// checks that it is a folder of this user and not a link, and makes it so.
// Throws FileError naming the folder and the reason.
void EnsurePrivateFolder(const QString &folder);

// "/planbench/<fileName>" on the server.
QUrl InstallerUrl(const ServerSettings &settings, const QString &fileName);

// Downloads `fileName` (a plain file name, see IsPlainFileName) and its
// signature "<fileName>.sig" into `folder`, verifies it with the settings'
// public key and returns the path of the verified file (executable by the
// user). Throws vema::Error (a DownloadError for the network) naming the
// address or file and the reason, and DownloadCancelled when the observer cancels.
QString FetchVerified(platform::Downloader &downloader, const ServerSettings &settings,
                      const QString &fileName, const QString &folder,
                      platform::DownloadObserver *observer = nullptr);

} // namespace vema::update

#pragma once
// vema-cli update: the update feature without windows, for administrators who
// script their machines. It lists what the server has that is newer than this
// machine's stamps, and downloads and verifies one file; it never starts one.
#include "common/platform/download.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace vema::update {

// Its lines of the usage text.
QString UpdateUsage();

// Runs "update" with its `arguments` (after the command name). Raises
// vema::UsageError for a command-line mistake and vema::Error for a failure
// (one line naming the address or file and the reason; nothing is left in the
// target folder). `makeDownloader` makes the downloader for the settings.
int RunUpdate(const QStringList &arguments, QTextStream &out, QTextStream &err,
              const platform::DownloaderFactory &makeDownloader);

} // namespace vema::update

#pragma once
// vema-cli news: the maker's latest headlines without windows.
#include "common/platform/download.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace vema::online {

// Its lines of the usage text.
QString NewsUsage();

// Runs "news" with its `arguments` (after the command name): prints the
// spotlight and the press-release headlines, one per line. Raises
// vema::UsageError for a command-line mistake and vema::Error for a failure
// (one line naming the address and the reason). Writes no file.
int RunNews(const QStringList &arguments, QTextStream &out, QTextStream &err,
            const platform::DownloaderFactory &makeDownloader);

} // namespace vema::online

#pragma once
// Fetching files from the maker's web server. Callers see this interface only
// (plain Qt Core); the HTTPS implementation is in common/platform/net and is
// handed to them by the program (tests may hand a fake).
//
// Every fetch waits on the calling thread while the window keeps working:
// events are processed, so a progress bar moves and a Cancel button is heard.
// Every fetch has a time-out: no connection, or no further bytes, within the
// configured seconds fails it.
#include "common/platform/errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QIODevice;

namespace vema::platform {

// A fetch that failed; the message names the address and the reason
// ("https://host/planbench/a.exe: the server answered 404 Not Found").
class DownloadError : public Error {
public:
    using Error::Error;
};

// A fetch the user cancelled.
class DownloadCancelled : public DownloadError {
public:
    using DownloadError::DownloadError;
};

// Watches a fetch: how far it is, and whether the user wants it stopped.
class DownloadObserver {
public:
    virtual ~DownloadObserver() = default;
    // `total` is -1 while the size is not known.
    virtual void progress(qint64 received, qint64 total) {}
    virtual bool cancelled() const { return false; }
};

struct DownloadConfig {
    // A file of certificate authorities (PEM) trusted for the server besides
    // the system's; empty for none.
    QString caFile;
    // Longest wait for a connection, or for the next bytes, in seconds.
    int timeoutSeconds = 30;
};

class Downloader {
public:
    virtual ~Downloader() = default;
    // Writes the body of `url` to `out`. Throws DownloadError when the fetch
    // fails (the server's answer is not 2xx, the connection or certificate
    // fails, the time-out passes, the body ends early or holds more than
    // `limit` bytes) and DownloadCancelled when the observer cancels it; `out`
    // may then hold part of the body.
    virtual void fetch(const QUrl &url, QIODevice &out, qint64 limit,
                       DownloadObserver *observer = nullptr) = 0;
    // The date the server gives for `url` (Last-Modified); invalid when it gives none.
    virtual QDateTime lastModified(const QUrl &url) = 0;
    // False only when the system knows it has no connection that reaches
    // `url`'s host (a host on this machine is always reachable).
    virtual bool connectionActive(const QUrl &url) { return true; }

    // The body of `url` in memory.
    QByteArray get(const QUrl &url, qint64 limit, DownloadObserver *observer = nullptr);
};

// Makes the program's downloader for a configuration. Throws DownloadError
// when the configuration cannot be used (a certificate file that cannot be read).
using DownloaderFactory = std::function<std::unique_ptr<Downloader>(const DownloadConfig &config)>;

} // namespace vema::platform

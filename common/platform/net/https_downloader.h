#pragma once
// The downloader of the programs: HTTPS only, the server's certificate checked
// against the system's certificate authorities (and an extra file of them when
// configured), redirects followed only within the same scheme, host and port.
// Needs Qt Network; its header is plain Qt Core.
#include "common/platform/download.h"

#include <memory>

namespace vema::platform::net {

class HttpsDownloader : public Downloader {
public:
    // Throws DownloadError when the certificate file cannot be read.
    explicit HttpsDownloader(const DownloadConfig &config);
    ~HttpsDownloader() override;

    void fetch(const QUrl &url, QIODevice &out, qint64 limit, DownloadObserver *observer = nullptr) override;
    QDateTime lastModified(const QUrl &url) override;
    bool connectionActive(const QUrl &url) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The factory the programs hand to the update and news code.
std::unique_ptr<Downloader> MakeHttpsDownloader(const DownloadConfig &config);

} // namespace vema::platform::net

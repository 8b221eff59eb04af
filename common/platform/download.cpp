/*
 * Gives every Downloader an in-memory get(): fetch writes into a QBuffer over a byte array, which
 * is returned once fetch returns.
 */
#include "common/platform/download.h"

#include <QBuffer>

namespace vema::platform {

QByteArray Downloader::get(const QUrl &url, qint64 limit, DownloadObserver *observer) {
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    fetch(url, buffer, limit, observer);
    buffer.close();
    return body;
}

} // namespace vema::platform

// Fuzz target: what the update server sends for an installer. The input is the
// installer's bytes, then a NUL byte, then the bytes of its signature file.
// Whatever they hold, no file is kept unless its signature verifies against
// the key (bytes an attacker chose cannot), and a refused file leaves the
// updates folder as empty as it was.
#include "common/platform/download.h"
#include "common/update/server_settings.h"
#include "common/update/verified_download.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Serves the two bodies the input gives, as a server would.
class InputServer : public vema::platform::Downloader {
public:
    InputServer(QByteArray file, QByteArray signature)
        : file_(std::move(file)), signature_(std::move(signature)) {}
    void fetch(const QUrl &url, QIODevice &out, qint64 limit, vema::platform::DownloadObserver *) override {
        const QByteArray &body = url.path().endsWith(QLatin1String(".sig")) ? signature_ : file_;
        if (body.size() > limit)
            throw vema::platform::DownloadError(url.toString() + QStringLiteral(": too large"));
        out.write(body);
    }
    QDateTime lastModified(const QUrl &) override { return {}; }

private:
    QByteArray file_;
    QByteArray signature_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\0');
    InputServer server(split < 0 ? bytes : bytes.left(split),
                       split < 0 ? QByteArray() : bytes.mid(split + 1));
    vema::update::ServerSettings settings;
    settings.server = QStringLiteral("https://www.corvane.example");
    settings.publicKey = vema::update::BuiltInPublicKey();
    bool kept = true;
    try {
        vema::update::FetchVerified(server, settings, QStringLiteral("pricing.exe"),
                                    folder.path() + QLatin1Char('/'));
    } catch (const vema::Error &) {
        kept = false;
    }
    if (kept)
        std::abort();
    if (!QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        std::abort();
    return 0;
}

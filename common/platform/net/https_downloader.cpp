/*
 * Fetches over https with Qt's network classes. The constructor sets up peer verification, adding
 * any extra authorities from a PEM file to the system ones. Both fetch and lastModified go through
 * Impl::run, which sends a GET or HEAD request and runs a local event loop until the reply
 * finishes. In that loop an idle timer ends silent transfers, a 100 ms poll honours cancellation,
 * and a GET body is streamed into the caller's device up to a byte limit. The outcome then becomes
 * DownloadCancelled or DownloadError. The flags are checked in a fixed order, so the cause of an
 * abort wins over the generic network error that the abort leaves behind.
 */
#include "common/platform/net/https_downloader.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace vema::platform::net {

namespace {

// RemoveUserInfo keeps any user name or password in the address out of every error message.
QString address(const QUrl &url) {
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

// Only https addresses with a host are fetched.
void checkAddress(const QUrl &url) {
    if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
        throw DownloadError(address(url) + QStringLiteral(": not an https address"));
}

bool isLocalHost(const QString &host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

} // namespace

struct HttpsDownloader::Impl {
    DownloadConfig config;
    QSslConfiguration ssl;
    QNetworkAccessManager manager;

    enum class Method { Get, Head };
    struct Answer {
        QDateTime lastModified;
    };
    Answer run(const QUrl &url, Method method, QIODevice *out, qint64 limit, DownloadObserver *observer);
};

HttpsDownloader::HttpsDownloader(const DownloadConfig &config) : d_(std::make_unique<Impl>()) {
    d_->config = config;
    // A timeout of zero or below becomes 1 second, so the idle timer never runs with a zero
    // interval.
    if (d_->config.timeoutSeconds < 1)
        d_->config.timeoutSeconds = 1;
    d_->ssl = QSslConfiguration::defaultConfiguration();
    d_->ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!config.caFile.isEmpty()) {
        const QList<QSslCertificate> extra =
            QSslCertificate::fromPath(config.caFile, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        // A CA file that yields no certificate makes the constructor throw instead of running with
        // fewer authorities.
        if (extra.isEmpty())
            throw DownloadError(config.caFile +
                                QStringLiteral(": no certificate could be read from this file"));
        // The system's authorities stay trusted beside the extra ones (read once).
        static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        // The system list is read once per process and the extra certificates are added to it, not
        // put in its place.
        d_->ssl.setCaCertificates(system + extra);
    }
    d_->manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpsDownloader::~HttpsDownloader() = default;

HttpsDownloader::Impl::Answer HttpsDownloader::Impl::run(const QUrl &url, Method method, QIODevice *out,
                                                         qint64 limit, DownloadObserver *observer) {
    checkAddress(url);
    QNetworkRequest request(url);
    request.setSslConfiguration(ssl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Only same-origin redirects are followed, up to 5. Any other redirect ends the reply and is
    // reported by the checks after the loop.
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Towerwise-Updrift/1.0"));
    // deleteLater disposes of the reply once control is back in an event loop, whether run returns
    // or throws.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        method == Method::Head ? manager.head(request) : manager.get(request),
        [](QNetworkReply *r) { r->deleteLater(); });

    bool timedOut = false;
    bool cancelled = false;
    bool tooLarge = false;
    QString writeError;
    QString certificateError;
    qint64 received = 0;

    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    // The interval measures silence, not total time. Every header, handshake, data or progress
    // signal restarts it, so a slow but steady transfer can outlast the timeout.
    idle.setInterval(config.timeoutSeconds * 1000);
    QTimer poll;
    poll.setInterval(100);
    QNetworkReply *r = reply.get();
    const auto touched = [&idle] { idle.start(); };
    const auto success = [r] {
        const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status < 300;
    };
    // The body of a non-2xx answer is read and thrown away, so an error page never reaches `out`.
    // For a HEAD request `out` is null and nothing is counted.
    const auto take = [&] {
        if (!r->isOpen())
            return;
        const QByteArray chunk = r->readAll();
        if (!out || chunk.isEmpty() || !success() || tooLarge || !writeError.isEmpty())
            return;
        received += chunk.size();
        // A chunk that would go past the limit is not written, so `out` never holds more than
        // `limit` bytes. With a limit of 1000, chunks of 600 and 400 pass, and one more byte
        // aborts.
        if (received > limit) {
            tooLarge = true;
            r->abort();
            return;
        }
        if (out->write(chunk) != chunk.size()) {
            writeError = out->errorString();
            r->abort();
        }
    };
    QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, touched);
    QObject::connect(r, &QNetworkReply::encrypted, &loop, touched);
    QObject::connect(r, &QNetworkReply::readyRead, &loop, [&] {
        touched();
        take();
    });
    QObject::connect(r, &QNetworkReply::downloadProgress, &loop, [&](qint64 got, qint64 total) {
        touched();
        if (observer && method == Method::Get)
            observer->progress(got, total);
    });
    // Only the first certificate error is kept, for the message. The errors are not ignored, so
    // the handshake fails.
    QObject::connect(r, &QNetworkReply::sslErrors, &loop, [&](const QList<QSslError> &errors) {
        if (!errors.isEmpty() && certificateError.isEmpty())
            certificateError = errors.first().errorString();
    });
    // abort() makes the reply finish, and that finished signal ends the loop.
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        r->abort();
    });
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (observer && observer->cancelled() && !r->isFinished()) {
            cancelled = true;
            r->abort();
        }
    });
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start();
    poll.start();
    // When the reply has already finished, exec is skipped, because no further finished signal
    // would come to end the loop.
    if (!r->isFinished())
        loop.exec();
    idle.stop();
    poll.stop();
    // Bytes still buffered when the loop ended are written here.
    take();

    const QString where = address(url);
    // An abort also sets a network error. Checking these flags first reports the reason for the
    // abort instead of that error.
    if (cancelled)
        throw DownloadCancelled(where + QStringLiteral(": cancelled"));
    if (timedOut)
        throw DownloadError(
            where + (config.timeoutSeconds == 1
                         ? QStringLiteral(": no answer within 1 second")
                         : QStringLiteral(": no answer within %1 seconds").arg(config.timeoutSeconds)));
    if (tooLarge)
        throw DownloadError(where + QStringLiteral(": larger than the %1 bytes allowed").arg(limit));
    if (!writeError.isEmpty())
        throw DownloadError(where + QStringLiteral(": cannot write the file (") + writeError +
                            QLatin1Char(')'));
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString phrase = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // A 3xx status left on the reply means the redirect was not followed. The target comes from
    // the attribute or the Location header and is resolved against the request address.
    if (status >= 300 && status < 400) {
        QUrl target = r->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isEmpty())
            target = QUrl::fromEncoded(r->rawHeader("Location"));
        throw DownloadError(where + QStringLiteral(": the server redirected to another address") +
                            (target.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (") + address(url.resolved(target)) + QLatin1Char(')')));
    }
    bool lengthKnown = false;
    const qint64 expected = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&lengthKnown);
    // A GET that got a 2xx answer with a Content-Length but stopped early with a network error
    // counts as cut short. For example, 3000 received of 5000 gives "(3000 of 5000 bytes)".
    const bool short_ = method == Method::Get && success() && lengthKnown && received < expected;
    if (r->error() != QNetworkReply::NoError) {
        if (short_)
            throw DownloadError(
                where +
                QStringLiteral(": the transfer ended early (%1 of %2 bytes)").arg(received).arg(expected));
        if (status >= 400)
            throw DownloadError(where +
                                QStringLiteral(": the server answered %1 %2").arg(status).arg(phrase));
        if (r->error() == QNetworkReply::InsecureRedirectError ||
            r->error() == QNetworkReply::TooManyRedirectsError)
            throw DownloadError(where + QStringLiteral(": the server redirected to another address"));
        // The certificate reason is used only when no status or redirect explains the failure.
        if (!certificateError.isEmpty())
            throw DownloadError(where + QStringLiteral(": the server's certificate was refused (") +
                                certificateError + QLatin1Char(')'));
        throw DownloadError(where + QStringLiteral(": ") + r->errorString());
    }
    // A reply can end without a network error and still lack a 2xx status, and that is refused
    // too.
    if (!success())
        throw DownloadError(where + QStringLiteral(": the server answered %1 %2").arg(status).arg(phrase));
    if (method == Method::Get) {
        bool known = false;
        const qint64 expected = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // A reply that ended cleanly but is shorter than its Content-Length also fails, so a
        // partial file is never taken as complete.
        if (known && received < expected)
            throw DownloadError(
                where +
                QStringLiteral(": the transfer ended early (%1 of %2 bytes)").arg(received).arg(expected));
    }
    // Without a Last-Modified header the result is an invalid QDateTime.
    return Answer{r->header(QNetworkRequest::LastModifiedHeader).toDateTime()};
}

void HttpsDownloader::fetch(const QUrl &url, QIODevice &out, qint64 limit, DownloadObserver *observer) {
    d_->run(url, Impl::Method::Get, &out, limit, observer);
}

QDateTime HttpsDownloader::lastModified(const QUrl &url) {
    // A HEAD reply has no body, so a limit of 0 is never reached and no output device is needed.
    return d_->run(url, Impl::Method::Head, nullptr, 0, nullptr).lastModified;
}

bool HttpsDownloader::connectionActive(const QUrl &url) {
    if (isLocalHost(url.host()))
        return true;
    // The default backend is loaded once per process.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation *info = loaded ? QNetworkInformation::instance() : nullptr;
    // Without a source of the connection state the fetch itself tells.
    if (!info)
        return true;
    // Only a Disconnected state counts as inactive; an unknown or local reachability still lets
    // the fetch try.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

std::unique_ptr<Downloader> MakeHttpsDownloader(const DownloadConfig &config) {
    return std::make_unique<HttpsDownloader>(config);
}

} // namespace vema::platform::net

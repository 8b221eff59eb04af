/*
 * Provides certificates and a small HTTPS server for tests. TestKeys runs openssl to make a
 * certificate authority and two server certificates signed by it, then runs the sign script for a
 * signing key; valid turns false at the first failed step, whose message stays in error.
 * HttpsTestServer runs a QSslServer on its own QThread. The constructor builds it there and blocks
 * until it listens. Routes and the request log are shared with the test's thread under a mutex,
 * and each connection is answered once, when its header is complete, then closed.
 */
#include "tests/support/https_test_server.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>
#include <QTimeZone>
#include <map>

namespace vema::test {

namespace {

// Runs `program` with `arguments`; its standard output, or an empty text
// with `error` set when it fails.
QString run(const QString &program, const QStringList &arguments, QString *error) {
    QProcess p;
    p.start(program, arguments);
    // A command fails when it does not start within 10 seconds, does not finish within 60, crashes
    // or exits non-zero. The output is then empty, so callers tell failure apart from empty output
    // only through error.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        if (error)
            *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                     QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool openssl(const QStringList &arguments, QString *error) {
    // A failed run always writes a message starting with the program name, so an empty message
    // means success.
    QString e;
    run(QStringLiteral("openssl"), arguments, &e);
    if (!e.isEmpty() && error)
        *error = e;
    return e.isEmpty();
}

QStringList newKey(const QString &keyFile) {
    // The result is a fresh unencrypted P-256 EC key written to keyFile, which is why the server
    // reads its key as QSsl::Ec.
    return {QStringLiteral("-newkey"),
            QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes"),
            QStringLiteral("-keyout"),
            keyFile};
}

QByteArray httpDate(const QDateTime &t) {
    // The C locale keeps English day and month names whatever the system locale, and the time is
    // turned into UTC before formatting.
    return QLocale::c()
        .toString(t.toTimeZone(QTimeZone::utc()), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    // Statuses not listed here still send their number, with a generic phrase.
    default:
        return "Status";
    }
}

} // namespace

QString RunSignScript(const QStringList &arguments, QString *error) {
    // The script named by the build's VEMA_SIGN_SCRIPT is run by bash, with the given arguments
    // after it.
    return run(QStringLiteral("bash"), QStringList{QStringLiteral(VEMA_SIGN_SCRIPT)} + arguments, error);
}

TestKeys::TestKeys(const QString &folder) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    caFile = dir.filePath(QStringLiteral("ca.pem"));
    const QString caKey = dir.filePath(QStringLiteral("ca.key"));
    certFile = dir.filePath(QStringLiteral("server.pem"));
    keyFile = dir.filePath(QStringLiteral("server.key"));
    wrongCertFile = dir.filePath(QStringLiteral("wrong.pem"));
    wrongKeyFile = dir.filePath(QStringLiteral("wrong.key"));
    signingKey = dir.filePath(QStringLiteral("signing.pem"));
    // Every certificate made here is valid for 2 days.
    const QString days = QStringLiteral("2");
    // The authority is self-signed and marked as a CA that may sign certificates, so server
    // certificates signed with its key verify against caFile.
    valid = openssl(
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey(caKey) +
            QStringList{QStringLiteral("-out"), caFile, QStringLiteral("-days"), days,
                        QStringLiteral("-subj"), QStringLiteral("/CN=Test Authority"),
                        QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                        QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
        &error);
    const auto server = [&](const QString &cert, const QString &key, const QString &name,
                            const QString &alt) {
        return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey(key) +
                           QStringList{QStringLiteral("-out"), cert, QStringLiteral("-days"), days,
                                       QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                                       QStringLiteral("-CA"), caFile, QStringLiteral("-CAkey"), caKey,
                                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + alt,
                                       QStringLiteral("-addext"),
                                       QStringLiteral("basicConstraints=CA:FALSE")},
                       &error);
    };
    // The && chain stops at the first failure, so error keeps that step's message and later steps
    // never run.
    valid = valid && server(certFile, keyFile, QStringLiteral("localhost"),
                            QStringLiteral("DNS:localhost,IP:127.0.0.1"));
    valid = valid && server(wrongCertFile, wrongKeyFile, QStringLiteral("wrong.example"),
                            QStringLiteral("DNS:wrong.example"));
    if (valid) {
        // The public key is the script's standard output, trimmed; empty output counts as failure.
        publicKey = RunSignScript({QStringLiteral("new-key"), signingKey}, &error).trimmed();
        valid = !publicKey.isEmpty();
    }
}

bool TestKeys::sign(const QString &file) const {
    QString e;
    RunSignScript({QStringLiteral("sign"), signingKey, file}, &e);
    return e.isEmpty();
}

// The mutex guards routes and requests. port is written only inside the constructor's blocking
// call, before the constructor returns.
struct HttpsTestServer::Impl {
    QThread thread;
    QObject *context = nullptr; // lives on the thread
    QSslServer *server = nullptr;
    mutable QMutex mutex;
    std::map<QString, Route> routes;
    QStringList requests;
    quint16 port = 0;

    void answer(QSslSocket *socket, const QByteArray &head);
};

void HttpsTestServer::Impl::answer(QSslSocket *socket, const QByteArray &head) {
    // Only the request line "METHOD PATH VERSION" is parsed. The path must equal a route's key
    // exactly, query included.
    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray method = request.value(0);
    const QString path = QString::fromLatin1(request.value(1));
    Route route;
    {
        QMutexLocker lock(&mutex);
        requests << QString::fromLatin1(method) + QLatin1Char(' ') + path;
        // The route is copied under the lock, so writing the reply does not hold it. An unknown
        // path gets 404 with the body "not found".
        const auto r = routes.find(path);
        if (r != routes.end())
            route = r->second;
        else
            route = Route{404, QByteArray("not found"), Behaviour::Normal, {}, {}};
    }
    // A stalled route writes nothing and never closes, so the client waits until its own timeout.
    if (route.behaviour == Behaviour::Stall)
        return;
    QByteArray reply;
    if (route.behaviour == Behaviour::Redirect) {
        reply = "HTTP/1.1 302 Found\r\nLocation: " + route.location + "\r\nContent-Length: 0\r\n";
    } else {
        // Content-Length is always the full body size, also for HEAD and Truncate. For example, a
        // 10-byte body truncated sends 5 bytes under a header promising 10.
        reply = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) +
                "\r\nContent-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (route.lastModified.isValid())
            reply += "Last-Modified: " + httpDate(route.lastModified) + "\r\n";
    }
    // Connection: close with disconnectFromHost serves one request per connection, and the
    // disconnected signal then deletes the socket.
    reply += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (method != "HEAD" && route.behaviour != Behaviour::Redirect)
        reply += route.behaviour == Behaviour::Truncate ? route.body.left(route.body.size() / 2) : route.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

HttpsTestServer::HttpsTestServer(const QString &certFile, const QString &keyFile)
    : d_(std::make_unique<Impl>()) {
    // The context object lives on the server thread, so the queued lambda runs there. The server
    // and its sockets are created on that thread, and the blocking call returns only once listen
    // has run.
    d_->context = new QObject;
    d_->context->moveToThread(&d_->thread);
    d_->thread.start();
    QMetaObject::invokeMethod(
        d_->context,
        [this, certFile, keyFile] {
            QFile keyIn(keyFile);
            keyIn.open(QIODevice::ReadOnly);
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setLocalCertificateChain(QSslCertificate::fromPath(certFile));
            conf.setPrivateKey(QSslKey(keyIn.readAll(), QSsl::Ec, QSsl::Pem));
            // With VerifyNone the server asks no certificate of its clients.
            conf.setPeerVerifyMode(QSslSocket::VerifyNone);
            d_->server = new QSslServer;
            d_->server->setSslConfiguration(conf);
            QObject::connect(d_->server, &QTcpServer::pendingConnectionAvailable, d_->server, [this] {
                // One signal may cover several connections, so the queue is drained.
                while (QTcpSocket *s = d_->server->nextPendingConnection()) {
                    auto *socket = static_cast<QSslSocket *>(s);
                    // Each socket's buffer is shared by its readyRead handler and gathers bytes
                    // until the blank line that ends the header.
                    auto buffer = std::make_shared<QByteArray>();
                    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
                    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
                        // Once the header is complete, any later bytes, a request body included,
                        // are ignored.
                        if (buffer->contains("\r\n\r\n"))
                            return; // answered already
                        buffer->append(socket->readAll());
                        const qsizetype end = buffer->indexOf("\r\n\r\n");
                        if (end >= 0)
                            d_->answer(socket, buffer->left(end + 4));
                    });
                }
            });
            // Port 0 lets the system pick a free port. If listen fails, port stays 0 and
            // listening() reports false.
            if (d_->server->listen(QHostAddress::LocalHost, 0))
                d_->port = d_->server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

HttpsTestServer::~HttpsTestServer() {
    // The server is deleted on its own thread before that thread stops, and the context only after
    // the thread has finished.
    QMetaObject::invokeMethod(
        d_->context, [this] { delete d_->server; }, Qt::BlockingQueuedConnection);
    d_->thread.quit();
    d_->thread.wait();
    delete d_->context;
}

bool HttpsTestServer::listening() const {
    return d_->port != 0;
}

quint16 HttpsTestServer::port() const {
    return d_->port;
}

QString HttpsTestServer::address() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(d_->port);
}

// A route replaces any earlier one for the same path and applies from the next request on, even
// while the server runs.
void HttpsTestServer::set(const QString &path, const Route &route) {
    QMutexLocker lock(&d_->mutex);
    d_->routes[path] = route;
}

void HttpsTestServer::serve(const QString &path, const QByteArray &body, const QDateTime &lastModified) {
    set(path, Route{200, body, Behaviour::Normal, {}, lastModified});
}

QStringList HttpsTestServer::requests() const {
    QMutexLocker lock(&d_->mutex);
    // The caller gets a copy: "METHOD path" entries in the order requests were answered.
    return d_->requests;
}

} // namespace vema::test

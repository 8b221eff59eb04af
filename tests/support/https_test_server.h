#pragma once
// A small HTTPS server on the loopback address for the tests of the update
// and news features: it serves pages, installers and signatures, and the
// failures a hostile network or server can produce. It runs on its own
// thread, so a test may also wait for another process that talks to it.
//
// TestKeys makes, with the openssl tool, a certificate authority, a server
// certificate for 127.0.0.1 and localhost signed by it, one for another host
// name, and an update signing key (through scripts/sign-update.sh).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace vema::test {

struct TestKeys {
    // Makes the files in `folder`; `error` says what failed when not valid.
    explicit TestKeys(const QString &folder);
    bool valid = false;
    QString error;
    QString caFile;
    QString certFile, keyFile;           // for 127.0.0.1 and localhost
    QString wrongCertFile, wrongKeyFile; // for another host name
    QString signingKey;                  // Ed25519 private key (PEM)
    QString publicKey;                   // its public key, base64

    // Writes "<file>.sig" beside `file` with the signing script; false when it fails.
    bool sign(const QString &file) const;
};

// Runs the signing script with `arguments`; its standard output, or an empty
// text with `error` set when it fails.
QString RunSignScript(const QStringList &arguments, QString *error = nullptr);

class HttpsTestServer {
public:
    enum class Behaviour {
        Normal,   // the status and the body
        Stall,    // reads the request and never answers
        Truncate, // announces the whole body, sends half of it and closes
        Redirect, // 302 to `location`
    };
    struct Route {
        int status = 200;
        QByteArray body;
        Behaviour behaviour = Behaviour::Normal;
        QByteArray location;
        QDateTime lastModified;
    };

    // Listens on 127.0.0.1 (any free port) with the certificate and key given.
    HttpsTestServer(const QString &certFile, const QString &keyFile);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer &) = delete;
    HttpsTestServer &operator=(const HttpsTestServer &) = delete;

    bool listening() const;
    quint16 port() const;
    // "https://127.0.0.1:<port>".
    QString address() const;

    // What the server answers for `path` (requests for other paths get 404).
    void set(const QString &path, const Route &route);
    void serve(const QString &path, const QByteArray &body, const QDateTime &lastModified = {});
    // The request lines received ("GET /planbench/a.exe").
    QStringList requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace vema::test

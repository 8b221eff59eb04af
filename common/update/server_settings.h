#pragma once
// The maker's web server and how the programs talk to it. The values live in
// the registry store, key "Software\Corvane\Online":
//   "Server"          the server's address, https only (default: the build's
//                     VEMA_WEB_SERVER, "https://www.corvane.example");
//   "CaFile"          a file of certificate authorities (PEM) trusted for the
//                     server besides the system's (default: none);
//   "TimeoutSeconds"  the longest wait for a connection or for the next bytes,
//                     1 to 600 (default 30);
//   "PublicKey"       the Ed25519 public key, base64 of its 32 bytes, that
//                     signs the installers (default: the build's key).
#include "common/platform/download.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vema::update {

// "Software\Corvane\Online".
QString OnlineKey();

struct ServerSettings {
    QString server; // "https://host[:port]", no trailing "/"
    QString caFile;
    int timeoutSeconds = 30;
    QByteArray publicKey; // 32 bytes

    // The settings of the registry store, each missing value at its default.
    // Throws vema::Error naming the value when one cannot be used.
    static ServerSettings read();

    platform::DownloadConfig downloadConfig() const;
    // The server's address followed by `path` ("/planbench/pricing.exe").
    QUrl url(const QString &path) const;
    QString host() const;
};

// The build's public key.
QByteArray BuiltInPublicKey();
// A public key from its base64 text; throws vema::Error when it is not 32 bytes of base64.
QByteArray DecodePublicKey(const QString &base64);
// An https address with a host and nothing after it but an optional "/";
// returned without the "/". Throws vema::Error otherwise.
QString CheckServerAddress(const QString &address);

} // namespace vema::update

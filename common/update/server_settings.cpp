/*
 * Reads the update server's settings from the user's registry store and checks each one before
 * use. The address must be a bare https origin, the time-out a whole number of seconds from 1 to
 * 600, and the public key exactly 32 bytes of base64. Missing values fall back to the build's
 * defaults. ServerSettings then yields the download configuration, full URLs and the host name
 * from these checked values.
 */
#include "common/update/server_settings.h"

#include "build_config.h"
#include "common/platform/formats.h"
#include "common/platform/registry.h"

namespace vema::update {

QString OnlineKey() {
    return QStringLiteral("Software\\Corvane\\Online");
}

QByteArray BuiltInPublicKey() {
    return DecodePublicKey(QStringLiteral(VEMA_UPDATE_PUBLIC_KEY));
}

QByteArray DecodePublicKey(const QString &base64) {
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // AbortOnBase64DecodingErrors makes any character outside base64 fail the decode. A clean
    // decode of any length other than 32 bytes is rejected as well.
    if (!decoded || decoded.decoded.size() != 32)
        throw Error(QStringLiteral("The update public key \"%1\" is not an Ed25519 key (base64 of 32 bytes)")
                        .arg(base64));
    return decoded.decoded;
}

QString CheckServerAddress(const QString &address) {
    QString text = address.trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty() ||
        !url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        throw Error(QStringLiteral("The server address \"%1\" is not an https address").arg(address));
    return text;
}

ServerSettings ServerSettings::read() {
    const platform::Registry &reg = platform::Registry::user();
    const QString key = OnlineKey();
    ServerSettings s;
    s.server =
        CheckServerAddress(reg.readString(key, QStringLiteral("Server"), QStringLiteral(VEMA_WEB_SERVER)));
    s.caFile = reg.readString(key, QStringLiteral("CaFile"));
    const QString timeout = reg.readString(key, QStringLiteral("TimeoutSeconds"));
    // An empty value keeps the default of 30. A value such as "0", "601" or "abc" throws instead
    // of being clamped.
    if (!timeout.isEmpty()) {
        int seconds = 0;
        if (!fmt::tryToInt(timeout, seconds) || seconds < 1 || seconds > 600)
            throw Error(QStringLiteral("The time-out \"%1\" is not a whole number of seconds from 1 to 600")
                            .arg(timeout));
        s.timeoutSeconds = seconds;
    }
    const QString publicKey = reg.readString(key, QStringLiteral("PublicKey"));
    s.publicKey = publicKey.isEmpty() ? BuiltInPublicKey() : DecodePublicKey(publicKey);
    return s;
}

platform::DownloadConfig ServerSettings::downloadConfig() const {
    platform::DownloadConfig c;
    c.caFile = caFile;
    c.timeoutSeconds = timeoutSeconds;
    return c;
}

QUrl ServerSettings::url(const QString &path) const {
    return QUrl(server + path);
}

QString ServerSettings::host() const {
    return QUrl(server).host();
}

} // namespace vema::update

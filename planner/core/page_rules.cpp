/*
 * Gives the default answers-file handling and the two refusal messages, each carrying its key.
 */
#include "planner/core/page_rules.h"

namespace vema {

// Without an override a page takes no key, so every Answer is refused.
std::optional<PageMessage> PageProtocol::Answer(const QString &key, const QString &) {
    return UnknownKey(key);
}

PageMessage PageProtocol::UnknownKey(const QString &key) {
    return {QStringLiteral("This page has no choice \"%1\".").arg(key), platform::MsgKind::Error, key};
}

PageMessage PageProtocol::NotOffered(const QString &key, const QString &value) {
    return {QStringLiteral("\"%1\" is not offered for \"%2\".").arg(value, key), platform::MsgKind::Error,
            key};
}

} // namespace vema

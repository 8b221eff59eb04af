#include "planner/core/jumper_lookup.h"

#include <QRegularExpression>

namespace vema {

std::optional<CatalogLine> FindJumperLine(const QString &partNumber, const CatalogLines &jumperLines) {
    if (partNumber.isEmpty())
        return std::nullopt;
    if (auto line = FindCatalogLine(partNumber, jumperLines))
        return line;
    static const QRegularExpression stockedSuffix(QStringLiteral("^(?:[0-9]+|[0-9]+M[0-9]*|M)$"));
    for (qsizetype cut = partNumber.size() - 1; cut > 0; --cut) {
        if (!stockedSuffix.match(QStringView(partNumber).mid(cut)).hasMatch())
            continue;
        if (auto line = FindCatalogLine(partNumber.left(cut), jumperLines))
            return line;
    }
    return std::nullopt;
}

} // namespace vema

/*
 * Holds the congratulations page's one choice. Show clears the box each time the page appears,
 * Answer sets it from Y or N, and Write stores "Congrat"="N" among the new settings only when the
 * box is ticked.
 */
#include "planner/wizard/congrat_page.h"

#include "planner/core/defaults.h"
#include "planner/core/site.h"

namespace vema::wizard {

void CongratPage::Show() {
    dontDisplayAgain_ = false;
}

void CongratPage::Write() {
    // An unticked box leaves the setting as it was; Y is never written here.
    if (dontDisplayAgain_)
        site_.Defaults().NewSettings.setValue(QStringLiteral("Congrat"), QStringLiteral("N"));
}

std::optional<PageMessage> CongratPage::Answer(const QString &key, const QString &value) {
    if (key != QLatin1String("DontDisplayAgain"))
        return UnknownKey(key);
    if (value != QLatin1String("Y") && value != QLatin1String("N"))
        return NotOffered(key, value);
    dontDisplayAgain_ = value == QLatin1String("Y");
    return std::nullopt;
}

QStringList CongratPage::AnswerKeys() const {
    return {QStringLiteral("DontDisplayAgain: Y or N (Y: the page is not shown for the next new designs)")};
}

} // namespace vema::wizard

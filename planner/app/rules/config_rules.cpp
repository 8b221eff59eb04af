/*
 * Implements the configuration page's rules over two text fields. Show loads them from the site,
 * Answer replaces one by its key, Check validates both without storing, and Write stores them only
 * when they validate. CheckEntries returns either a message or the parsed entries; Check and Write
 * each call it afresh, so nothing parsed is kept between calls.
 */
#include "planner/app/rules/config_rules.h"

#include "planner/config/config_page.h"

#include <variant>

namespace vema::app {

namespace {
const QString RadioOutputKey = QStringLiteral("RadioOutput");
const QString CombinerLossKey = QStringLiteral("CombinerLoss");
} // namespace

void ConfigPageRules::Show() {
    radioOutput_ = config::RadioOutputText(site_);
    combinerLoss_ = config::CombinerLossText(site_);
}

std::optional<wizard::PageMessage> ConfigPageRules::Check() {
    const auto checked = config::CheckEntries(radioOutput_, combinerLoss_);
    const QString *message = std::get_if<QString>(&checked);
    if (!message)
        return std::nullopt;
    // The radio output is checked first: the message is about it when the
    // radio output alone fails.
    const bool radio =
        std::holds_alternative<QString>(config::CheckEntries(radioOutput_, QStringLiteral("0")));
    return wizard::PageMessage{*message, platform::MsgKind::Error, radio ? RadioOutputKey : CombinerLossKey};
}

void ConfigPageRules::Write() {
    const auto checked = config::CheckEntries(radioOutput_, combinerLoss_);
    // An invalid pair is not stored and raises nothing here; Check is where the error is reported.
    if (const auto *entries = std::get_if<config::PowerEntries>(&checked))
        config::StoreEntries(site_, *entries);
}

std::optional<wizard::PageMessage> ConfigPageRules::Answer(const QString &key, const QString &value) {
    if (key == RadioOutputKey)
        radioOutput_ = value;
    else if (key == CombinerLossKey)
        combinerLoss_ = value;
    else
        return UnknownKey(key);
    return std::nullopt;
}

QStringList ConfigPageRules::AnswerKeys() const {
    return {RadioOutputKey + QStringLiteral(": the radio output, a whole number of watts from 1 to 999"),
            CombinerLossKey + QStringLiteral(": the combiner loss in dB, from 0 to 9.99")};
}

void RegisterDesignPageRules() {
    wizard::RegisterPlannerPageRules();
    // The factory makes a fresh rules object for each site and page list it is given.
    wizard::RegisterPageRules(wizard::PageId::Configuration, [](TSite &site, wizard::PageList &pages) {
        return std::make_unique<ConfigPageRules>(site, pages);
    });
}

} // namespace vema::app

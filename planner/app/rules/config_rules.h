#pragma once
// The configuration verification page as a page of the drivers without
// windows: its two entries, the radio output and the combiner loss, shown,
// answered, checked and stored by the rules of planner/config.
#include "planner/wizard/page_rules.h"

namespace vema::app {

class ConfigPageRules : public wizard::PageRules {
public:
    using PageRules::PageRules;

    void Show() override;
    std::optional<wizard::PageMessage> Check() override;
    void Write() override;
    std::optional<wizard::PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    const QString &RadioOutput() const { return radioOutput_; }
    const QString &CombinerLoss() const { return combinerLoss_; }

private:
    QString radioOutput_;
    QString combinerLoss_;
};

// Registers the rules of every page of the site design with the drivers
// without windows: the wizard's own pages and the configuration verification.
void RegisterDesignPageRules();

} // namespace vema::app

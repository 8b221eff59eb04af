#pragma once
// The rules of the congratulations page, the last page of a new design while
// the user has not switched it off: "Don't display this message again" sets
// the "Congrat" setting to "N" (from the next new design on).
#include "planner/wizard/page_rules.h"

namespace vema::wizard {

class CongratPage : public PageRules {
public:
    using PageRules::PageRules;

    void Show() override;
    std::optional<PageMessage> Check() override { return std::nullopt; }
    // With "Don't display this message again": "Congrat" := "N" among the
    // user's settings (written to the settings file with the others).
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    bool DontDisplayAgain() const { return dontDisplayAgain_; }
    void SetDontDisplayAgain(bool on) { dontDisplayAgain_ = on; }

private:
    bool dontDisplayAgain_ = false;
};

} // namespace vema::wizard

#pragma once
// Page rules that stand in for the site design pages in the driver's tests:
// each logs its steps, offers "Choice" (A, B, Fail, Missing) and takes a typed
// "Text" that Check refuses when it is "bad". On Write, Choice B on the
// hardware page inserts the leg-mount page after it, Fail raises an error,
// Missing adds a part no catalog has; a Text other than "ok" becomes the
// design's site name.
#include "common/platform/errors.h"
#include "planner/core/site.h"
#include "planner/wizard/design_answers.h"
#include "planner/wizard/page_rules.h"

#include <QStringList>
#include <memory>

namespace vema::test {

inline QStringList &fakeLog() {
    static QStringList log;
    return log;
}

class FakePage : public wizard::PageRules {
public:
    FakePage(TSite &site, wizard::PageList &pages, wizard::PageId id) : PageRules(site, pages), id_(id) {}

    void Show() override {
        choice_ = QStringLiteral("A");
        text_ = QStringLiteral("ok");
        fakeLog() << QStringLiteral("Show ") + wizard::PageSectionName(id_);
    }
    std::optional<wizard::PageMessage> Answer(const QString &key, const QString &value) override {
        if (key == QLatin1String("Choice")) {
            if (!QStringList{"A", "B", "Fail", "Missing"}.contains(value))
                return NotOffered(key, value);
            choice_ = value;
        } else if (key == QLatin1String("Text")) {
            text_ = value;
        } else {
            return UnknownKey(key);
        }
        return std::nullopt;
    }
    QStringList AnswerKeys() const override { return {"Choice: A or B", "Text: any text"}; }
    std::optional<wizard::PageMessage> Check() override {
        if (text_ == QLatin1String("bad"))
            return wizard::PageMessage{"The text is refused.", platform::MsgKind::Error, "Text"};
        return std::nullopt;
    }
    void Write() override {
        fakeLog() << QStringLiteral("Write %1 %2").arg(wizard::PageSectionName(id_), choice_);
        if (text_ != QLatin1String("ok"))
            site_.SiteName = text_;
        if (choice_ == QLatin1String("Fail"))
            throw Error("The fake page failed.");
        if (choice_ == QLatin1String("Missing"))
            site_.AddPart("NO-SUCH-PART", QString(), Cat::Hardware);
        if (id_ == wizard::PageId::Hardware && choice_ == QLatin1String("B"))
            pages_.InsertAfterCurrent(wizard::PageId::LegMount);
    }

private:
    wizard::PageId id_;
    QString choice_, text_;
};

// Registers fakes for `pages`; the destructor withdraws them.
class FakePages {
public:
    explicit FakePages(std::vector<wizard::PageId> pages) : pages_(std::move(pages)) {
        fakeLog().clear();
        for (wizard::PageId id : pages_)
            wizard::RegisterPageRules(
                id, [id](TSite &s, wizard::PageList &p) { return std::make_unique<FakePage>(s, p, id); });
    }
    ~FakePages() {
        for (wizard::PageId id : pages_)
            wizard::RegisterPageRules(id, nullptr);
    }
    FakePages(const FakePages &) = delete;
    FakePages &operator=(const FakePages &) = delete;

    // Every site design page.
    static std::vector<wizard::PageId> all() {
        using wizard::PageId;
        return {PageId::SiteFrequency, PageId::Antenna,      PageId::SiteLocation,  PageId::Jumpers,
                PageId::TopJumper,     PageId::BottomJumper, PageId::MainFeeder,    PageId::Hardware,
                PageId::LegMount,      PageId::Gps,          PageId::Configuration, PageId::Congratulations};
    }

private:
    std::vector<wizard::PageId> pages_;
};

} // namespace vema::test

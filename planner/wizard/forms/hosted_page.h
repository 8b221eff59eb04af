#pragma once
// THostedPage: a wizard page whose controls and steps are a body built by
// another subsystem (widgets::THostedPageBody). The page fills its client
// area with the body and runs the body's steps inside its own: FormShow sets
// the title and shows the body, Next checks and writes through NextInOrder.
#include "planner/widgets/hosted_page.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_page.h"

#include <functional>

namespace vema::wizard {

class THostedPage : public TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    using BodyFactory = std::function<widgets::THostedPageBody *(QWidget *parent)>;
    THostedPage(QWidget *parent, const BodyFactory &makeBody);

    widgets::THostedPageBody *Body() const { return body_; }

    void FormShow() override;
    void btnNextClick() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    widgets::THostedPageBody *body_;
};

// The page class named `name` whose pages host a body made by `makeBody`; it
// lives as long as the program (page classes are compared by address), and a
// second call with the same name returns the first class.
const PageClass &HostedPageClass(const QString &name, const THostedPage::BodyFactory &makeBody);

} // namespace vema::wizard

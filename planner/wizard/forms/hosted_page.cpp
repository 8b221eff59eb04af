/*
 * Hosts a body widget built by a factory inside a wizard page. The page keeps the body filling its
 * client area, takes the body's title when shown, and passes the body's check and write steps to
 * NextInOrder on Next. HostedPageClass keeps one cached PageClass per name, and that class's
 * creator builds such pages.
 */
#include "planner/wizard/forms/hosted_page.h"

#include <QResizeEvent>

#include <map>

namespace vema::wizard {

THostedPage::THostedPage(QWidget *parent, const BodyFactory &makeBody)
    : TfrmCorvaneWizardForm(parent), body_(makeBody(this)) {
    // The factory may build the body without this page as its parent. Reparenting makes the page
    // the Qt owner of the body and shows the body inside it.
    if (body_->parentWidget() != this)
        body_->setParent(this);
    // For example, a body named "Antenna" gives the page the object name "AntennaPage".
    setObjectName(body_->objectName() + QStringLiteral("Page"));
    body_->setGeometry(ClientArea());
}

void THostedPage::resizeEvent(QResizeEvent *event) {
    TfrmCorvaneWizardForm::resizeEvent(event);
    body_->setGeometry(ClientArea());
}

void THostedPage::FormShow() {
    SetTitle(body_->PageTitle());
    body_->PageShow();
    TfrmCorvaneWizardForm::FormShow();
}

void THostedPage::btnNextClick() {
    NextInOrder([this] { return body_->PageCheck(); }, [this] { body_->PageWrite(); });
}

const PageClass &HostedPageClass(const QString &name, const THostedPage::BodyFactory &makeBody) {
    // One class per name, at one address for the program's life; asking again
    // gives the same class.
    static std::map<QString, PageClass> classes;
    const auto it = classes.find(name);
    if (it != classes.end())
        return it->second;
    return classes
        .emplace(name, PageClass{name,
                                 [makeBody](QWidget *parent) -> TfrmCorvaneWizardForm * {
                                     return new THostedPage(parent, makeBody);
                                 }})
        .first->second;
}

} // namespace vema::wizard

#pragma once
// Page classes of the planner's wizard frame. The wizard keeps a list of page classes, not of
// pages: a page is created from its class when the user arrives on it. A class
// is identified by the address of its PageClass object.
//
// The drivers of the main window name the pages they need by PageId; a page
// class becomes available to them once it is registered under its id
// (RegisterPageClass, usually from the Register... function of the page's
// subsystem that the program calls at start-up).
#include "planner/core/page_list.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace vema::widgets {

class TfrmCorvaneWizardForm;

struct PageClass {
    QString name; // the form class name, e.g. "TfrmAntennaWizard"
    std::function<TfrmCorvaneWizardForm *(QWidget *parent)> create;
};

// The class object of a page form T (one per type).
template <class T> const PageClass &PageClassOf() {
    // The form's class name without its namespace.
    static const PageClass cls{
        QString::fromLatin1(T::staticMetaObject.className()).section(QStringLiteral("::"), -1),
        [](QWidget *parent) -> TfrmCorvaneWizardForm * { return new T(parent); }};
    return cls;
}

// Registers (or, with nullptr, withdraws) the class of a page.
void RegisterPageClass(PageId id, const PageClass *cls);
// The registered class of a page, or nullptr while the program has none.
const PageClass *FindPageClass(PageId id);

} // namespace vema::widgets

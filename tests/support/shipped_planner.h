#pragma once
// Window tests of the whole planner on the shipped data set: what start-up
// puts in place (the program folder, the common files path, the user
// settings, the discount table, the page classes), taken back when the test
// ends; and a step run once a wizard shows its page.
#include "common/platform/folders.h"
#include "common/platform/registry.h"
#include "planner/app/planner_windows.h"
#include "planner/core/program_state.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"

#include <QTimer>
#include <functional>

namespace vema::test {

class ShippedPlanner {
public:
    ShippedPlanner() {
        platform::Folders::setAppFolder(QStringLiteral(VEMA_SHIPPED_DATA "/app"));
        platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"),
                                              QStringLiteral("Path"),
                                              QStringLiteral(VEMA_SHIPPED_DATA "/common"));
        settings.Load();
        table.LoadFromFile(StartupDiscountFile());
        vema::UserSettings = &settings;
        vema::DiscountTable = &table;
        app::registerPlannerPages();
    }
    ~ShippedPlanner() {
        vema::UserSettings = nullptr;
        vema::DiscountTable = nullptr;
    }
    ShippedPlanner(const ShippedPlanner &) = delete;
    ShippedPlanner &operator=(const ShippedPlanner &) = delete;

    TUserSettings settings;
    TDiscounts table;
};

// Runs `step` with the page on show once a wizard window and its page are
// visible (call it before the click that starts the modal wizard).
inline void whenWizardShows(std::function<void(wizard::TfrmCorvaneWizardForm *)> step) {
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        using wizard::CurrentPage;
        using wizard::WizardWindow;
        if (!WizardWindow || !WizardWindow->isVisible() || !CurrentPage || !CurrentPage->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        step(CurrentPage.data());
    });
    timer->start();
}

// The name of the page a click on `button` opens; the wizard is then closed.
inline QString PageOpenedBy(const std::function<void()> &click) {
    QString shown;
    whenWizardShows([&shown](wizard::TfrmCorvaneWizardForm *page) {
        shown = page->objectName();
        wizard::WizardWindow->done(wizard::mrCancel);
    });
    click();
    return shown;
}

} // namespace vema::test

#pragma once
// The windows of the planner's subsystems that the main window opens. The top
// layer fills the table (plannerWindows()) and hands it to the main window; a
// command whose window is missing is disabled.
#include <functional>

class QWidget;

namespace vema {
class TSite;
}

namespace vema::app {

struct PlannerWindows {
    // The list-of-materials window, or the customer edition's.
    std::function<void(QWidget *owner, TSite &site)> listOfMaterials;
    std::function<void(QWidget *owner, TSite &site)> customerListOfMaterials;
    // The calculator window, opened on its first tab.
    std::function<void(QWidget *owner)> calculator;
    // The user guide viewer.
    std::function<void(QWidget *owner)> userGuide;
    // The update dialog ("&Live Update") and the news window.
    std::function<void(QWidget *owner)> liveUpdate;
    std::function<void(QWidget *owner)> latestNews;
    // The update and news reminders run when the main window is first shown.
    std::function<void(QWidget *owner)> startupChecks;
    // The repeater site designer: its model objects and its wizard run.
    std::function<void(QWidget *owner)> repeaterDesigner;
    // The repeater site designer on a saved repeater design the user picks.
    std::function<void(QWidget *owner)> openRepeaterDesign;
};
// The windows this program has. A new subsystem adds its line here.
PlannerWindows plannerWindows();

// Registers the page classes of the planner's wizards with their drivers.
void registerPlannerPages();

} // namespace vema::app

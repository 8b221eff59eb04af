#pragma once
// The repeater site designer in the planner's wizard frame: its seven pages
// (TfrmAMPFreqWizard, TfrmAmpBaseWizard, TfrmAmpRepeaterWizard,
// TfrmAmpRepeatAccWizard, TfrmAmpProcessWizard, TfrmAmpSystemWizard,
// TfrmAmpFinishWizard) and the run that creates the design, shows the wizard
// modally and frees the design however the wizard closes. Nothing of the
// planner's site design is touched.
#include "planner/core/catalog.h"

#include <QString>

class QWidget;

namespace vema::repeater {

// Registers the seven page classes under their page ids.
void RegisterRepeaterPages();

// A designer run on the data files of `folders`: a new design in feet or
// (`metric`) metres, or, with `designFile`, the repeater design saved there
// (an error opening it is raised before the wizard shows).
void RunRepeaterDesigner(QWidget *owner, bool metric, const CatalogFolders &folders,
                         const QString &designFile = QString());

// "Open Repeater Design": asks for a saved repeater design and runs the
// designer on it; nothing happens when the user cancels.
void OpenRepeaterDesignWindow(QWidget *owner, bool metric, const CatalogFolders &folders);

} // namespace vema::repeater

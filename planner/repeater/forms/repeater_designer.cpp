/*
 * Runs the repeater designer as a modal wizard. It registers the seven page classes under their
 * ids and makes a design, either new or from a saved answers file. It then sets the globals the
 * pages read (the design, the wizard window, the current page) for the length of the run. The
 * local Run object clears those globals, so they are reset on a normal close and also when exec or
 * a page throws.
 */
#include "planner/repeater/forms/repeater_designer.h"

#include "common/platform/prompt.h"
#include "planner/repeater/forms/amp_base_wizard.h"
#include "planner/repeater/forms/amp_finish_wizard.h"
#include "planner/repeater/forms/amp_freq_wizard.h"
#include "planner/repeater/forms/amp_process_wizard.h"
#include "planner/repeater/forms/amp_repeat_acc_wizard.h"
#include "planner/repeater/forms/amp_repeater_wizard.h"
#include "planner/repeater/forms/amp_system_wizard.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/widgets/page_class.h"
#include "planner/widgets/wizard_frame.h"

#include <optional>

namespace vema::repeater {

void RegisterRepeaterPages() {
    using widgets::PageClassOf;
    using widgets::RegisterPageClass;
    // Registration happens at every designer start, and each call names the same class for the
    // same id.
    RegisterPageClass(PageId::RepeaterFrequency, &PageClassOf<TfrmAMPFreqWizard>());
    RegisterPageClass(PageId::RepeaterBase, &PageClassOf<TfrmAmpBaseWizard>());
    RegisterPageClass(PageId::RepeaterRepeater, &PageClassOf<TfrmAmpRepeaterWizard>());
    RegisterPageClass(PageId::RepeaterAccessories, &PageClassOf<TfrmAmpRepeatAccWizard>());
    RegisterPageClass(PageId::RepeaterProcess, &PageClassOf<TfrmAmpProcessWizard>());
    RegisterPageClass(PageId::RepeaterSystem, &PageClassOf<TfrmAmpSystemWizard>());
    RegisterPageClass(PageId::RepeaterFinish, &PageClassOf<TfrmAmpFinishWizard>());
}

namespace {
// The design and the wizard window of one run, released however it ends.
struct Run {
    // Publishes the design to the pages through the global RepeaterDesign pointer; the caller
    // keeps ownership of the design.
    explicit Run(TRepeaterDesign &design) { RepeaterDesign = &design; }
    // Clears all three globals so that no page can reach a freed design or window once the run is
    // over; this also runs during stack unwinding.
    ~Run() {
        widgets::WizardWindow = nullptr;
        widgets::CurrentPage = nullptr;
        RepeaterDesign = nullptr;
    }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;
};
} // namespace

void RunRepeaterDesigner(QWidget *owner, bool metric, const CatalogFolders &folders,
                         const QString &designFile) {
    RegisterRepeaterPages();
    auto data = std::make_shared<const RepeaterData>(folders);
    // An optional, because the design is built in one of two ways and must not exist before the
    // choice is made.
    std::optional<TRepeaterDesign> design;
    if (designFile.isEmpty())
        design.emplace(data, metric);
    else
        design.emplace(OpenRepeaterDesign(designFile, data, metric));
    // Made only after the design exists, so if OpenRepeaterDesign throws, no global has been set
    // yet. Locals are destroyed in reverse order: first the wizard, then the globals are cleared,
    // then the design is freed.
    const Run run(*design);
    auto wizard = std::make_unique<widgets::TfrmWizard>(owner);
    widgets::WizardWindow = wizard.get();
    // Pages are added in the order RepeaterPages gives, and the run starts on the frequency page.
    for (PageId id : RepeaterPages())
        wizard->AddPage(widgets::FindPageClass(id));
    wizard->StartPage(widgets::FindPageClass(PageId::RepeaterFrequency));
    wizard->exec();
}

void OpenRepeaterDesignWindow(QWidget *owner, bool metric, const CatalogFolders &folders) {
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Open Repeater Design");
    options.filter = QStringLiteral("Repeater Designs|*.ini");
    options.defaultExtension = QStringLiteral("ini");
    options.mustExist = true;
    const std::optional<QString> file = platform::prompt().openFile(options);
    // A cancelled dialog gives no file, and the designer does not start.
    if (!file)
        return;
    RunRepeaterDesigner(owner, metric, folders, *file);
}

} // namespace vema::repeater

#include "planner/core/design_session.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "planner/core/discount_lookup.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"
#include "planner/core/user_settings.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

namespace vema {

using platform::Answer;
using platform::Buttons;
using platform::MsgKind;
using platform::prompt;

namespace {

const QString NewPlaceholder = QStringLiteral("New");
const QString TwsFilter = QStringLiteral("VEMA Files|*.tws");
const QString NoDesign = QStringLiteral("No file has been loaded or created");

// A real design file name: neither empty nor the placeholder of an unsaved design.
bool isRealFileName(const QString &name) {
    return !name.isEmpty() && name != NewPlaceholder;
}

platform::FileDialogOptions designFileDialog() {
    platform::FileDialogOptions o;
    o.filter = TwsFilter;
    o.defaultExtension = QStringLiteral("tws");
    o.initialFolder = platform::Folders::appFolder();
    return o;
}

// The units a new design gets: the user's, else the design's own.
Units unitsInUse(const TSite &site) {
    return UserSettings ? UserSettings->Units : site.Units;
}

} // namespace

void ResetNewDesign(TSite &site) {
    site.ResetToDefaults(0);
    site.FileName.clear();
    site.TempFile.clear();
    // The special instructions belong to the order of one design: a new
    // design starts without any.
    site.SetSpecialInstructions(QString());
}

bool AttachNewDesign(TSite &site, const QString &discountFile) {
    if (!site.SetDiscountFile(discountFile))
        return false;
    site.Units = unitsInUse(site);
    site.FileState = FileState::Insert;
    return true;
}

void FinishNewDesign(TSite &site) {
    site.FileName = NewPlaceholder;
    site.FileState = FileState::Browse;
}

QString EditStateText(EditState state) {
    switch (state) {
    case EditState::Browse:
        return QStringLiteral("Browse");
    case EditState::Edit:
        return QStringLiteral("Edit");
    case EditState::Insert:
        return QStringLiteral("Insert");
    case EditState::Inactive:
        break;
    }
    return QStringLiteral("Inactive");
}

// Reports the state to the window when a command ends, also when it fails.
class DesignSession::Report {
public:
    explicit Report(DesignSession &s) : s_(s) {}
    ~Report() {
        try {
            s_.changed();
        } catch (...) {
        }
    }
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

private:
    DesignSession &s_;
};

// The busy cursor for a scope; release() puts the normal one back early.
class DesignSession::Busy {
public:
    explicit Busy(DesignSession &s) : s_(s) {
        if (s_.hooks_.busy)
            s_.hooks_.busy(true);
    }
    ~Busy() { release(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
    void release() {
        if (active_ && s_.hooks_.busy)
            s_.hooks_.busy(false);
        active_ = false;
    }

private:
    DesignSession &s_;
    bool active_ = true;
};

// The label over the gauge for a scope.
class DesignSession::Work {
public:
    Work(DesignSession &s, const QString &label) : s_(s) {
        if (s_.hooks_.showWork)
            s_.hooks_.showWork(label);
    }
    ~Work() {
        if (s_.hooks_.showWork)
            s_.hooks_.showWork(QString());
    }
    Work(const Work &) = delete;
    Work &operator=(const Work &) = delete;

private:
    DesignSession &s_;
};

DesignSession::DesignSession(TSite &site, const CommandLine &commandLine, DesignSessionHooks hooks)
    : site_(site), commandLine_(commandLine), hooks_(std::move(hooks)) {
    site_.FileState = FileState::Inactive;
    site_.Units = unitsInUse(site_);
    markedUnits_ = unitsInUse(site_);
}

DesignSession::~DesignSession() {
    for (const QString &copy : std::as_const(tempCopies_))
        QFile::remove(copy);
}

EditState DesignSession::fileState() const {
    return static_cast<EditState>(StoredByte(site_.FileState));
}

bool DesignSession::newDesignAvailable(bool quikQuote) const {
    return !hooks_.newDesignAvailable || hooks_.newDesignAvailable(quikQuote);
}

// --- State ------------------------------------------------------------------------------

void DesignSession::changed() {
    if (hooks_.stateChanged)
        hooks_.stateChanged();
}

void DesignSession::SetFileState(EditState state) {
    site_.FileState = static_cast<FileState>(static_cast<std::uint8_t>(state));
    changed();
}

void DesignSession::SetUnits(Units units) {
    site_.Units = units;
    changed();
}

void DesignSession::SetMode(bool quikQuote) {
    site_.QuikQuote = quikQuote;
    changed();
}

void DesignSession::markUnits(Units units) {
    markedUnits_ = units;
    changed();
}

void DesignSession::useUnits(Units units) {
    MetricUnits = units == Units::Metres;
    if (UserSettings)
        UserSettings->Units = units;
    markUnits(units);
}

void DesignSession::MarkUnitsInUse() {
    markUnits(unitsInUse(site_));
}

void DesignSession::setEditState(EditState state) {
    editState_ = state;
}

void DesignSession::setCommands(DesignCommands commands) {
    commands_ = commands;
}

void DesignSession::rememberTempCopy() {
    if (!site_.TempFile.isEmpty())
        tempCopies_.insert(site_.TempFile);
}

void DesignSession::MarkDesignChanged() {
    if (fileState() == EditState::Inactive || editState_ == EditState::Insert)
        return;
    SetFileState(EditState::Edit);
    setEditState(EditState::Edit);
}

// --- New design ---------------------------------------------------------------------------

void DesignSession::NewDesign(bool askFirst) {
    Report report(*this);
    if (!newDesignAvailable(site_.QuikQuote))
        return;
    // Cancelling the question leaves the open design as it was, its commands
    // (and Save) included.
    if (askFirst && !CloseQuery())
        return;
    // A setting that is missing or not a number stops here, before anything
    // changes: the open design stays, its commands (and Save) included.
    ResetNewDesign(site_);
    setCommands(DesignCommands::None);

    std::optional<QString> file;
    if (hooks_.newDesignDiscountFile)
        file = hooks_.newDesignDiscountFile();
    else
        file = site_.Discounts ? site_.Discounts->fileName() : QString();
    // No discount file chosen: the design stays reset, its commands off, and
    // there is no design (as after a cancelled wizard), so nothing asks to
    // save it and the status does not show the state of the design it replaced.
    if (!file || !AttachNewDesign(site_, *file)) {
        SetFileState(EditState::Inactive);
        setEditState(EditState::Inactive);
        return;
    }
    SetUnits(site_.Units);
    SetFileState(EditState::Insert);
    setEditState(EditState::Insert);
    if (site_.QuikQuote) {
        setCommands(DesignCommands::ListOnly);
        ShowListOfMaterials();
    } else {
        fullWizard();
    }
}

void DesignSession::fullWizard() {
    changed();
    const bool finished = hooks_.runFullWizard && hooks_.runFullWizard();
    if (finished) {
        FinishNewDesign(site_);
        SetFileState(EditState::Browse);
        setCommands(DesignCommands::All);
        ShowListOfMaterials();
    } else {
        site_.ClearDesign();
        SetFileState(EditState::Inactive);
    }
}

// --- One-page edit ----------------------------------------------------------------------------

void DesignSession::PageEdit(const std::function<bool()> &runPage) {
    Report report(*this);
    const EditState remembered = fileState();
    const EditState rememberedEdit = editState_;
    QByteArray before;
    {
        const Work work(*this, QStringLiteral("Writing Temp File..."));
        const Busy busy(*this);
        SaveToTemp(site_);
        rememberTempCopy();
        before = DesignFileBytes(site_);
    }
    // The page's commands are on again however the page ends.
    struct CommandsOn {
        DesignSession &s;
        ~CommandsOn() { s.setCommands(DesignCommands::All); }
    } commandsOn{*this};
    SetFileState(EditState::Edit);
    setEditState(EditState::Edit);
    site_.FrequencyChanged = false;
    if (runPage()) {
        // The state says what the page did: unchanged as before, changed
        // "Edit" until saved (a never saved design stays new for Open).
        site_.FileState = static_cast<FileState>(static_cast<std::uint8_t>(remembered));
        if (DesignFileBytes(site_) == before) {
            SetFileState(remembered);
            setEditState(rememberedEdit);
        } else {
            SetFileState(EditState::Edit);
            setEditState(rememberedEdit == EditState::Insert ? EditState::Insert : EditState::Edit);
        }
        return;
    }
    const Work work(*this, QStringLiteral("Restoring File..."));
    Busy busy(*this);
    try {
        RestoreFromTemp(site_);
    } catch (...) {
        // The design could not be put back: it stays marked as changed.
        SetFileState(EditState::Edit);
        setEditState(EditState::Edit);
        busy.release();
        throw;
    }
    SetFileState(remembered);
    setEditState(rememberedEdit);
}

// --- Open -------------------------------------------------------------------------------------

void DesignSession::Open() {
    open(std::nullopt);
}

bool DesignSession::OpenDesignFile(const QString &file) {
    return open(file);
}

void DesignSession::OpenCommandLineFile() {
    // The command-line file is opened once, at start-up; every later Open
    // asks for a file.
    if (commandLineFileUsed_)
        return;
    commandLineFileUsed_ = true;
    if (commandLine_.FileFromCommandLine && !commandLine_.CommandLineFile.isEmpty())
        open(commandLine_.CommandLineFile);
}

bool DesignSession::open(const std::optional<QString> &named) {
    Report report(*this);
    // A new design is offered the Save As dialog first; a changed one the
    // close query. Cancelling either keeps the design and opens nothing.
    if (editState_ == EditState::Insert || site_.FileName == NewPlaceholder) {
        if (fileState() != EditState::Inactive && !SaveAs())
            return false;
    } else if (!CloseQuery()) {
        return false;
    }
    bool opened = false;
    {
        const Work work(*this, QStringLiteral("Loading..."));
        struct NormalCursor {
            DesignSession &s;
            ~NormalCursor() {
                if (s.hooks_.normalCursor)
                    s.hooks_.normalCursor();
            }
        } normalCursor{*this};
        try {
            if (named) {
                load(*named);
                opened = true;
            } else {
                platform::FileDialogOptions o = designFileDialog();
                o.title = QStringLiteral("Select File");
                const std::optional<QString> file = prompt().openFile(o);
                if (file && !file->isEmpty() && *file != site_.FileName) {
                    load(*file);
                    opened = true;
                }
            }
        } catch (const std::exception &e) {
            opened = false;
            if (hooks_.normalCursor)
                hooks_.normalCursor();
            prompt().error(ErrorMessage(e));
            // No design is left; clearing it needs no defaults, so a settings
            // file that cannot give them adds no second message.
            site_.ClearDesign();
            site_.FileName.clear();
            site_.TempFile.clear();
            SetFileState(EditState::Inactive);
            // No design is left to save.
            setEditState(EditState::Inactive);
            setCommands(DesignCommands::None);
        }
    }
    SetUnits(site_.Units);
    SetMode(site_.QuikQuote);
    return opened;
}

void DesignSession::load(const QString &file) {
    const Busy busy(*this);
    OpenSiteFile(site_, file);
    rememberTempCopy();
    afterLoading();
    fileUsed();
}

void DesignSession::fileUsed() {
    if (hooks_.designFileUsed && isRealFileName(site_.FileName))
        hooks_.designFileUsed(site_.FileName);
}

void DesignSession::afterLoading() {
    SetFileState(EditState::Browse);
    setEditState(EditState::Browse);
    // The design's units are the units in use: the menu marks them, the
    // status shows them and the user's settings keep them.
    useUnits(site_.Units);
    DiscountLookup *table = site_.Discounts;
    if (table && site_.DiscountFile != table->fileName()) {
        if (site_.SetDiscountFile(table->fileName()))
            MarkDesignChanged();
    }
    setCommands(site_.QuikQuote ? DesignCommands::ListOnly : DesignCommands::All);
}

// --- Save ---------------------------------------------------------------------------------------

void DesignSession::Save() {
    Report report(*this);
    const Work work(*this, QStringLiteral("Saving..."));
    if (fileState() == EditState::Inactive)
        throw Error(NoDesign);
    if (editState_ != EditState::Insert && isRealFileName(site_.FileName)) {
        const Answer a = prompt().message(MsgKind::Confirmation, QStringLiteral("Overwrite existing file?"),
                                          Buttons::YesNoCancel, QStringLiteral("Confirm"));
        if (a == Answer::Cancel)
            return;
        if (a == Answer::Yes) {
            const Busy busy(*this);
            SaveSiteFile(site_, site_.FileName);
            rememberTempCopy();
            fileUsed();
        } else if (!SaveAs()) {
            return;
        }
    } else if (!SaveAs()) {
        return;
    }
    setEditState(EditState::Browse);
}

bool DesignSession::SaveAs() {
    Report report(*this);
    if (fileState() == EditState::Inactive)
        throw Error(NoDesign);
    const platform::FileDialogOptions o = designFileDialog();
    for (;;) {
        std::optional<QString> file;
        {
            // The normal cursor while the dialog is open.
            const int held = hooks_.normalCursor ? hooks_.normalCursor() : 0;
            file = prompt().saveFile(o);
            for (int i = 0; i < held && hooks_.busy; ++i)
                hooks_.busy(true);
        }
        if (!file || file->isEmpty())
            return false;
        if (QFileInfo::exists(*file)) {
            const Answer a =
                prompt().message(MsgKind::Confirmation, QStringLiteral("Overwrite existing file?"),
                                 Buttons::YesNoCancel, QStringLiteral("Confirm"));
            if (a == Answer::Cancel)
                return false;
            if (a == Answer::No)
                continue;
        }
        const Busy busy(*this);
        SaveSiteFile(site_, *file);
        rememberTempCopy();
        fileUsed();
        return true;
    }
}

bool DesignSession::CloseQuery() {
    Report report(*this);
    if (editState_ != EditState::Edit && editState_ != EditState::Insert)
        return true;
    // With no design (a cancelled new design) there is nothing to save.
    if (fileState() == EditState::Inactive)
        return true;
    const Answer a = prompt().message(MsgKind::Confirmation, QStringLiteral("Save changes to file?"),
                                      Buttons::YesNoCancel, QStringLiteral("VEMA"));
    if (a == Answer::Cancel)
        return false;
    if (a == Answer::No)
        return true;
    if (editState_ != EditState::Insert && isRealFileName(site_.FileName)) {
        const Busy busy(*this);
        SaveSiteFile(site_, site_.FileName);
        rememberTempCopy();
        fileUsed();
    } else if (!SaveAs()) {
        return false; // nothing was saved: the design stays
    }
    setEditState(EditState::Browse);
    return true;
}

// --- List of materials --------------------------------------------------------------------------

void DesignSession::ShowListOfMaterials() {
    if (!hooks_.showListOfMaterials)
        return;
    Report report(*this);
    {
        const Busy busy(*this);
        if (site_.Discounts)
            site_.Discounts->loadFromFile(site_.DiscountFile);
    }
    changed();
    hooks_.showListOfMaterials();
    // The window may have changed the design.
    if (!site_.QuikQuote && (fileState() == EditState::Edit || fileState() == EditState::Insert))
        setCommands(DesignCommands::All);
}

// --- Modes, units, mark-up, discount file -----------------------------------------------------

void DesignSession::ChangeMode(bool quikQuote) {
    // The menu's marks follow the mode in use, not the click.
    Report report(*this);
    changed();
    if (site_.QuikQuote == quikQuote)
        return;
    // Ask about the open design before its mode changes.
    if (!CloseQuery())
        return;
    SetMode(quikQuote);
    NewDesign(false);
}

void DesignSession::ChangeUnits(Units units) {
    // The menu's marks follow the units in use, not the click.
    Report report(*this);
    changed();
    if (units == markedUnits_)
        return;
    if (!prompt().yes(QStringLiteral("Changing units will start a new design.  Do you want to continue?")))
        return;
    // Ask about the open design before its units change.
    if (!CloseQuery())
        return;
    SetUnits(units);
    useUnits(units);
    NewDesign(false);
}

void DesignSession::ChangeMarkUp(double percent) {
    Report report(*this);
    if (percent == site_.MarkUpPercent)
        return;
    site_.MarkUpPercent = percent;
    MarkDesignChanged();
}

void DesignSession::ChangeDiscountFile(const QString &file) {
    Report report(*this);
    // A design priced with another discount file is a changed design.
    if (!file.isEmpty() && file != site_.DiscountFile && site_.SetDiscountFile(file))
        MarkDesignChanged();
}

} // namespace vema

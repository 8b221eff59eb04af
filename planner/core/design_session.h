#pragma once
// DesignSession: the life of the planner's one design. New, Open, Save, Save
// As and the close query, the one-page edits with their temporary copy, the
// mode, units, mark-up and discount-file changes. It asks every question
// through platform::prompt() and reaches the windows only through the hooks
// it is given (the wizard, the list of materials, the cursor and the label
// over the gauge); after each change it reports to the window, which shows
// the state.
//
// The edit state and the design's FileState share the codes of EditState.
// FileState is what the status shows; the edit state decides whether to ask
// about saving.
#include "planner/core/codes.h"
#include "planner/core/command_line.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace vema {

class TSite;

enum class EditState : std::uint8_t {
    Inactive = 0, // no design
    Browse = 1,   // loaded or saved, unchanged
    Edit = 2,     // changed by a page edit, a mark-up or a discount file (chosen, or replaced on opening)
    Insert = 3,   // new, never saved
};

// The status text of a state: "Inactive", "Browse", "Edit", "Insert".
QString EditStateText(EditState state);

// Which design commands the window offers.
enum class DesignCommands : std::uint8_t {
    None,     // no page buttons, no Save, Save As, configuration or list of materials
    All,      // every page button (the jumper buttons as the design uses jumpers) and those commands
    ListOnly, // Rire Rovir mode: only the list of materials
};

// What only the windows can do. An empty hook does nothing (and a missing
// wizard never finishes).
struct DesignSessionHooks {
    // Runs the full wizard on the reset design; true when it ended with Finish.
    std::function<bool()> runFullWizard;
    // Shows the list-of-materials window on the design; empty when the
    // program has none (the command is then unavailable).
    std::function<void()> showListOfMaterials;
    // The discount file of a new design; nullopt when the user chose none.
    // Empty: the discount table's current file.
    std::function<std::optional<QString>()> newDesignDiscountFile;
    // Whether a new design can be made in a mode (its wizard or list of
    // materials exists). Empty: always.
    std::function<bool(bool quikQuote)> newDesignAvailable;
    // The label over the gauge while file work runs; an empty text hides it.
    std::function<void(const QString &)> showWork;
    // The busy cursor: true puts one on, false takes one back.
    std::function<void(bool on)> busy;
    // Takes back every busy cursor; returns how many there were.
    std::function<int()> normalCursor;
    // The state, the mode, the units or the commands changed.
    std::function<void()> stateChanged;
    // The design was read from or written to this file (the recent designs).
    std::function<void(const QString &file)> designFileUsed;
};

// The steps of New that need no window, in their order (the session runs
// them around its questions; the answers-file driver runs them alone):
// ResetNewDesign resets the design from the defaults and forgets its file
// name and temporary copy (a bad setting raises ConversionError before any
// field changes); AttachNewDesign makes `discountFile` the design's and gives
// it the units in use and FileState Insert, false (nothing else changed) when
// the discount file cannot be attached; FinishNewDesign is the wizard's
// Finish: the placeholder file name "New" and FileState Browse.
void ResetNewDesign(TSite &site);
bool AttachNewDesign(TSite &site, const QString &discountFile);
void FinishNewDesign(TSite &site);

class DesignSession {
public:
    // The session of `site` (not owned). No design yet; the status shows the
    // units a new design gets.
    DesignSession(TSite &site, const CommandLine &commandLine, DesignSessionHooks hooks);
    // The temporary copies this run wrote go with it (copies of other runs stay).
    ~DesignSession();
    DesignSession(const DesignSession &) = delete;
    DesignSession &operator=(const DesignSession &) = delete;

    TSite &site() const { return site_; }
    const CommandLine &commandLine() const { return commandLine_; }
    EditState editState() const { return editState_; }
    // The design's FileState.
    EditState fileState() const;
    DesignCommands commands() const { return commands_; }
    // The units marked in the menu: the units a new design gets.
    Units markedUnits() const { return markedUnits_; }
    bool newDesignAvailable(bool quikQuote) const;
    bool listOfMaterialsAvailable() const { return static_cast<bool>(hooks_.showListOfMaterials); }

    // --- Commands -----------------------------------------------------------
    // New, after the close query when `askFirst` (the mode and units changes
    // ask before they change anything).
    void NewDesign(bool askFirst);
    // A new design is offered Save As first, a changed one the close query;
    // then the chosen file is opened. Its units become the units in use.
    void Open();
    // Opens `file` without a dialog (a design named on the command line,
    // dropped on the window or chosen among the recent designs), after the
    // same questions as Open; true when it was opened.
    bool OpenDesignFile(const QString &file);
    // Open of the quotation program's command-line file, without a dialog.
    // Only the first call opens it (at start-up): the file is used once.
    void OpenCommandLineFile();
    // Save: "No file has been loaded or created" without a design.
    void Save();
    // Save As; true when the design was written. Leaves the edit state.
    bool SaveAs();
    // True when the design may be discarded (saved, or the user said No);
    // false when the user cancelled or nothing was saved.
    bool CloseQuery();
    // A one-page edit: the temporary copy is written, `runPage` shows the
    // page (true: OK); a cancelled page puts the copy back.
    void PageEdit(const std::function<bool()> &runPage);
    // The list-of-materials window on the design's discount file.
    void ShowListOfMaterials();
    // The mode and units changes start a new design once the close query lets them.
    void ChangeMode(bool quikQuote);
    void ChangeUnits(Units units);
    // A new mark-up marks the open design changed.
    void ChangeMarkUp(double percent);
    // A chosen discount file other than the design's becomes the design's
    // and marks the open design changed.
    void ChangeDiscountFile(const QString &file);
    // The open design was changed outside a page edit: state Edit, so closing
    // asks to save. A new, never saved design stays Insert; with no design
    // there is nothing to mark.
    void MarkDesignChanged();
    // Marks the units in use in the menu: the user's (the design's without
    // user settings).
    void MarkUnitsInUse();

    // --- State --------------------------------------------------------------
    void SetFileState(EditState state);
    void SetUnits(Units units);
    void SetMode(bool quikQuote);

private:
    class Report;
    class Busy;
    class Work;

    void fullWizard();
    bool open(const std::optional<QString> &file);
    void load(const QString &file);
    void afterLoading();
    void fileUsed();
    // The units in use: the menu's mark, the user's settings and the
    // repeater designer's flag.
    void useUnits(Units units);
    void setEditState(EditState state);
    void setCommands(DesignCommands commands);
    void markUnits(Units units);
    void rememberTempCopy();
    void changed();

    TSite &site_;
    CommandLine commandLine_;
    DesignSessionHooks hooks_;
    EditState editState_ = EditState::Inactive;
    DesignCommands commands_ = DesignCommands::None;
    Units markedUnits_ = Units::Feet;
    bool commandLineFileUsed_ = false;
    QSet<QString> tempCopies_;
};

} // namespace vema

// The design's life: New, Open, Save, Save As and the close query, page edits
// with their temporary copy, the mode, units and mark-up changes. The windows
// are stand-ins (a wizard that finishes or not, a page that changes the
// design); questions and file choosers are scripted.
#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "planner/core/design_session.h"
#include "planner/core/discount_lookup.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"
#include "planner/core/user_settings.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <utility>

using namespace vema;
using platform::Answer;

namespace vema {
void PrintTo(EditState s, std::ostream *os) {
    *os << EditStateText(s).toStdString();
}
} // namespace vema

namespace {

// Where a case starts.
enum class Start {
    NoDesign,     // Inactive
    CancelledNew, // the wizard of a new design was cancelled: Insert with no design
    New,          // the full wizard finished, never saved: Insert
    Saved,        // saved as design.tws: Browse
    Changed,      // saved, then a page edit finished: Edit
};

const char *startName(Start s) {
    switch (s) {
    case Start::NoDesign:
        return "no design";
    case Start::CancelledNew:
        return "cancelled new design";
    case Start::New:
        return "new design";
    case Start::Saved:
        return "saved design";
    case Start::Changed:
        return "changed design";
    }
    return "";
}

// A discount table whose current file is `current`.
class FakeDiscounts : public DiscountLookup {
public:
    QString current;
    std::optional<double> percentFor(const QString &) const override { return std::nullopt; }
    bool loadFromFile(const QString &name) override {
        current = name;
        return true;
    }
    QString fileName() const override { return current; }
    std::optional<QString> selectDiscountFile() override { return std::nullopt; }
};

class DesignSessionTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        site = test::DesignBuilder().shippedSettings().build();
        discountFile = writeFile(QStringLiteral("app/VEMA.DSC"), "discounts");
        newDiscountFile = discountFile;
        designFile = tempPath(QStringLiteral("design.tws"));
        session = makeSession();
    }
    void TearDown() override {
        // Every command puts the normal cursor back and hides the label.
        EXPECT_EQ(busyDepth, 0);
        EXPECT_TRUE(label.isEmpty()) << label.toStdString();
        session.reset();
        site.reset();
        MetricUnits = false;
        TestEnv::TearDown();
    }

    std::unique_ptr<DesignSession> makeSession(const CommandLine &commandLine = {}) {
        DesignSessionHooks h;
        h.runFullWizard = [this] {
            ++wizardRuns;
            EXPECT_EQ(site->FileState, FileState::Insert);
            return wizardFinishes;
        };
        h.showListOfMaterials = [this] { ++listRuns; };
        h.newDesignDiscountFile = [this] { return newDiscountFile; };
        h.showWork = [this](const QString &text) { label = text; };
        h.busy = [this](bool on) { busyDepth += on ? 1 : -1; };
        h.normalCursor = [this] { return std::exchange(busyDepth, 0); };
        h.stateChanged = [this] { ++reports; };
        return std::make_unique<DesignSession>(*site, commandLine, h);
    }

    // A page that changes the design and ends with OK or Cancel.
    std::function<bool()> page(bool ok) {
        return [this, ok] {
            EXPECT_EQ(site->FileState, FileState::Edit);
            site->CompanyName = QStringLiteral("Changed on the page");
            site->AntennaCount = 7;
            site->AddBlankPart();
            return ok;
        };
    }

    void reach(Start start) {
        if (start == Start::NoDesign)
            return;
        wizardFinishes = start != Start::CancelledNew;
        session->NewDesign(true);
        wizardFinishes = true;
        if (start == Start::CancelledNew || start == Start::New)
            return;
        QFile::remove(designFile);
        prompt.expectSaveFile(designFile);
        session->Save();
        if (start == Start::Changed)
            session->PageEdit(page(true));
        ASSERT_TRUE(prompt.allAnswered());
    }

    QByteArray designBytes() const {
        std::vector<const TPart *> parts;
        for (const auto &p : site->Parts)
            parts.push_back(p.get());
        return SerializeSiteFile(1.0, *site, parts);
    }

    void expectState(EditState edit, EditState file, const char *what) {
        EXPECT_EQ(session->editState(), edit) << what;
        EXPECT_EQ(session->fileState(), file) << what;
    }

    std::unique_ptr<TSite> site;
    std::unique_ptr<DesignSession> session;
    QString discountFile;
    QString designFile;
    std::optional<QString> newDiscountFile;
    bool wizardFinishes = true;
    int wizardRuns = 0;
    int listRuns = 0;
    int reports = 0;
    int busyDepth = 0;
    QString label;
};

const QString SaveQuestion = QStringLiteral("Save changes to file?");
const QString Overwrite = QStringLiteral("Overwrite existing file?");

// --- Close query -------------------------------------------------------------------

// The close query for every edit state: only a changed or new design is asked
// about; Yes saves (to its file, or through Save As for a new one); a
// cancelled Save As is a Cancel.
TEST_F(DesignSessionTest, CloseQueryForEachEditState) {
    struct Case {
        Start start;
        std::optional<Answer> answer; // none: no question
        std::optional<bool> saveAs;   // the Save As dialog: true a name, false cancelled
        bool mayClose;
        EditState after;
    } cases[] = {
        {Start::NoDesign, {}, {}, true, EditState::Inactive},
        {Start::CancelledNew, {}, {}, true, EditState::Insert}, // nothing to save
        {Start::Saved, {}, {}, true, EditState::Browse},
        {Start::Changed, Answer::Cancel, {}, false, EditState::Edit},
        {Start::Changed, Answer::No, {}, true, EditState::Edit},
        {Start::Changed, Answer::Yes, {}, true, EditState::Browse}, // saved to its own file
        {Start::New, Answer::Cancel, {}, false, EditState::Insert},
        {Start::New, Answer::No, {}, true, EditState::Insert},
        {Start::New, Answer::Yes, true, true, EditState::Browse},
        {Start::New, Answer::Yes, false, false, EditState::Insert}, // nothing saved: the design stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(startName(c.start));
        site->ClearDesign();
        site->FileName.clear();
        session = makeSession();
        const QString other = tempPath(QStringLiteral("other.tws"));
        QFile::remove(other);
        reach(c.start);
        const QByteArray fileBefore = readFile(designFile);
        if (c.answer)
            prompt.expectMessage(SaveQuestion, *c.answer);
        if (c.saveAs)
            prompt.expectSaveFile(*c.saveAs ? std::optional<QString>(other) : std::nullopt);
        EXPECT_EQ(session->CloseQuery(), c.mayClose);
        EXPECT_EQ(session->editState(), c.after);
        if (c.answer) {
            EXPECT_EQ(prompt.asked().back().caption, QStringLiteral("VEMA"));
            EXPECT_EQ(prompt.asked().back().buttons, platform::Buttons::YesNoCancel);
        }
        const bool savedOwnFile = c.start == Start::Changed && c.answer == Answer::Yes;
        EXPECT_EQ(readFile(designFile) != fileBefore, savedOwnFile);
        EXPECT_EQ(QFileInfo::exists(other), c.saveAs.value_or(false));
        EXPECT_TRUE(prompt.allAnswered());
    }
}

// --- New -------------------------------------------------------------------------------

// New asks about a changed or new design first; Cancel (or a Save As that is
// cancelled) keeps the open design and its commands, No drops it, Yes saves it.
TEST_F(DesignSessionTest, NewAsksAboutTheOpenDesign) {
    struct Case {
        Start start;
        std::optional<Answer> answer;
        bool newStarts;
    } cases[] = {
        {Start::NoDesign, {}, true},
        {Start::Saved, {}, true},
        {Start::Changed, Answer::Yes, true},
        {Start::Changed, Answer::No, true},
        {Start::Changed, Answer::Cancel, false},
        {Start::New, Answer::Cancel, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(startName(c.start));
        session = makeSession();
        QFile::remove(designFile);
        reach(c.start);
        const QByteArray fileBefore = readFile(designFile);
        const EditState editBefore = session->editState();
        const QString nameBefore = site->FileName;
        const int wizardsBefore = wizardRuns;
        if (c.answer)
            prompt.expectMessage(SaveQuestion, *c.answer);
        session->NewDesign(true);
        EXPECT_EQ(wizardRuns - wizardsBefore, c.newStarts ? 1 : 0);
        if (c.newStarts) {
            expectState(EditState::Insert, EditState::Browse, "new design");
            EXPECT_EQ(site->FileName, QStringLiteral("New"));
            EXPECT_EQ(site->DiscountFile, discountFile);
        } else {
            EXPECT_EQ(session->editState(), editBefore);
            EXPECT_EQ(site->FileName, nameBefore);
        }
        EXPECT_EQ(session->commands(), DesignCommands::All);
        EXPECT_EQ(readFile(designFile) != fileBefore, c.answer == Answer::Yes);
        EXPECT_TRUE(prompt.allAnswered());
    }
}

TEST_F(DesignSessionTest, NewDesignRunsTheWizardOnItsDiscountFile) {
    newDiscountFile = discountFile;
    wizardFinishes = false;
    session->NewDesign(true);
    // A cancelled wizard leaves no design, still "Insert" so that Open offers no Save As.
    expectState(EditState::Insert, EditState::Inactive, "cancelled wizard");
    EXPECT_EQ(session->commands(), DesignCommands::None);
    EXPECT_EQ(listRuns, 0);
    wizardFinishes = true;
    session->NewDesign(true);
    expectState(EditState::Insert, EditState::Browse, "finished wizard");
    EXPECT_EQ(site->DiscountFile, discountFile);
    EXPECT_EQ(session->commands(), DesignCommands::All);
    EXPECT_EQ(listRuns, 1); // the list of materials follows the wizard
    EXPECT_GT(reports, 0);
}

TEST_F(DesignSessionTest, NewWithoutADiscountFileLeavesNoDesign) {
    reach(Start::Changed);
    prompt.expectMessage(SaveQuestion, Answer::No);
    newDiscountFile = std::nullopt;
    session->NewDesign(true);
    expectState(EditState::Inactive, EditState::Inactive, "no discount file");
    EXPECT_TRUE(site->FileName.isEmpty());
    EXPECT_EQ(session->commands(), DesignCommands::None);
    EXPECT_TRUE(session->CloseQuery()); // nothing left to ask about
}

TEST_F(DesignSessionTest, NewStoppedByABadSettingKeepsTheOpenDesign) {
    reach(Start::Saved);
    writeFile(QStringLiteral("user/VEMA.INI"), "[DefSettings]\r\nNumberAntenna=abc\r\n");
    EXPECT_THROW(session->NewDesign(true), Error);
    expectState(EditState::Browse, EditState::Browse, "bad setting");
    EXPECT_EQ(site->FileName, designFile);
    EXPECT_EQ(session->commands(), DesignCommands::All);
}

// --- Open ------------------------------------------------------------------------------

// Open asks about a changed design (the close query) and offers a new one Save
// As; a cancelled answer opens nothing.
TEST_F(DesignSessionTest, OpenAsksBeforeDiscardingTheDesign) {
    struct Case {
        Start start;
        std::optional<Answer> answer;
        std::optional<bool> saveAs;
        bool opens;
        EditState after;
    } cases[] = {
        {Start::Changed, Answer::Cancel, {}, false, EditState::Edit},
        {Start::Changed, Answer::Yes, {}, true, EditState::Browse},
        {Start::New, {}, false, false, EditState::Insert}, // Save As cancelled: no open dialog
        {Start::New, {}, true, true, EditState::Browse},
        {Start::Saved, {}, {}, true, EditState::Browse},
    };
    const QString other = tempPath(QStringLiteral("other.tws"));
    SaveSiteFile(*site, other);
    for (const Case &c : cases) {
        SCOPED_TRACE(startName(c.start));
        session = makeSession();
        reach(c.start);
        const QString nameBefore = site->FileName;
        const EditState fileStateBefore = session->fileState();
        if (c.answer)
            prompt.expectMessage(SaveQuestion, *c.answer);
        if (c.saveAs)
            prompt.expectSaveFile(*c.saveAs ? std::optional<QString>(tempPath(QStringLiteral("named.tws")))
                                            : std::nullopt);
        if (c.opens)
            prompt.expectOpenFile(other);
        session->Open();
        EXPECT_EQ(site->FileName, c.opens ? other : nameBefore);
        EXPECT_EQ(session->editState(), c.after);
        EXPECT_EQ(session->fileState(), c.opens ? EditState::Browse : fileStateBefore);
        EXPECT_TRUE(prompt.allAnswered());
        if (c.opens) {
            EXPECT_EQ(prompt.fileDialogs.back().title, QStringLiteral("Select File"));
            EXPECT_EQ(prompt.fileDialogs.back().filter, QStringLiteral("VEMA Files|*.tws"));
            EXPECT_EQ(session->commands(), DesignCommands::All);
        }
    }
}

TEST_F(DesignSessionTest, OpenADamagedFileLeavesNoDesign) {
    reach(Start::Saved);
    const QString bad = writeFile(QStringLiteral("bad.tws"), QByteArray(100, 'x'));
    prompt.expectOpenFile(bad);
    prompt.expectMessage(QString());
    busyDepth = 1; // a busy cursor from before goes too
    session->Open();
    EXPECT_EQ(prompt.asked().back().kind, platform::MsgKind::Error);
    expectState(EditState::Inactive, EditState::Inactive, "damaged file");
    EXPECT_TRUE(site->FileName.isEmpty());
    EXPECT_EQ(session->commands(), DesignCommands::None);
}

TEST_F(DesignSessionTest, OpeningTheCurrentFileReloadsNothing) {
    reach(Start::Saved);
    site->CompanyName = QStringLiteral("not saved");
    prompt.expectOpenFile(designFile);
    session->Open();
    EXPECT_EQ(site->CompanyName, QStringLiteral("not saved"));
}

// The command-line file is opened once, at start-up, without a dialog;
// every later Open asks for a file, also when the command-line file could
// not be opened.
TEST_F(DesignSessionTest, CommandLineFileIsUsedOnce) {
    const QString other = tempPath(QStringLiteral("other.tws"));
    SaveSiteFile(*site, designFile);
    SaveSiteFile(*site, other);
    struct Case {
        const char *what;
        QString file; // the command line's
        bool opened;  // by the start-up Open
    } cases[] = {
        {"existing file", designFile, true},
        {"missing file", tempPath(QStringLiteral("none.tws")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        session =
            makeSession(CommandLine::Parse({QStringLiteral("App=QM"), QStringLiteral("filename=") + c.file}));
        site->ClearDesign();
        site->FileName.clear();
        prompt.fileDialogs.clear();
        if (!c.opened)
            prompt.expectMessage(QString()); // the file cannot be read
        session->OpenCommandLineFile();
        EXPECT_TRUE(prompt.fileDialogs.empty());
        if (c.opened) {
            expectState(EditState::Browse, EditState::Browse, c.what);
            EXPECT_EQ(site->FileName, c.file);
        } else {
            expectState(EditState::Inactive, EditState::Inactive, c.what);
        }
        session->OpenCommandLineFile(); // once only
        prompt.expectOpenFile(other);
        session->Open();
        EXPECT_EQ(prompt.fileDialogs.size(), 1u);
        EXPECT_EQ(site->FileName, other);
        ASSERT_TRUE(prompt.allAnswered());
    }
}

// Opening a design makes its units the units in use: the menu marks them,
// the status shows them, the user's settings keep them for New and for the
// next start, and the repeater designer gets them.
TEST_F(DesignSessionTest, OpenedDesignsUnitsAreTheUnitsInUse) {
    TUserSettings settings;
    UserSettings = &settings;
    struct Case {
        Units design;
        Units chosen;
    } cases[] = {
        {Units::Feet, Units::Metres},
        {Units::Metres, Units::Feet},
        {Units::Feet, Units::Feet},
    };
    for (const Case &c : cases) {
        site->Units = c.design;
        SaveSiteFile(*site, designFile);
        // The session works in the chosen units on another design.
        site->Units = c.chosen;
        site->FileName.clear();
        settings.Units = c.chosen;
        session = makeSession();
        EXPECT_EQ(session->markedUnits(), c.chosen);
        prompt.expectOpenFile(designFile);
        session->Open();
        EXPECT_EQ(site->Units, c.design);
        EXPECT_EQ(session->markedUnits(), c.design);
        EXPECT_EQ(settings.Units, c.design);
        EXPECT_EQ(MetricUnits, c.design == Units::Metres);
        // New starts in the units in use.
        session->NewDesign(true);
        EXPECT_EQ(site->Units, c.design);
    }
    UserSettings = nullptr;
}

// A design whose discount file is gone gets the table's and is marked
// changed, so closing asks to save it.
TEST_F(DesignSessionTest, OpenReplacingTheDiscountFileMarksTheDesignChanged) {
    const QString theirs = tempPath(QStringLiteral("gone.dsc")); // no longer there
    const QString ours = writeFile(QStringLiteral("ours.dsc"), "d");
    site->DiscountFile = theirs;
    SaveSiteFile(*site, designFile);
    site->FileName.clear();
    FakeDiscounts table;
    table.current = ours;
    site->Discounts = &table;
    prompt.expectOpenFile(designFile);
    session->Open();
    expectState(EditState::Edit, EditState::Edit, "discount file replaced");
    EXPECT_EQ(site->DiscountFile, ours);
    prompt.expectMessage(SaveQuestion, Answer::No);
    EXPECT_TRUE(session->CloseQuery());
    site->Discounts = nullptr;
}

// --- Save and Save As ----------------------------------------------------------------------

TEST_F(DesignSessionTest, SaveWithoutADesign) {
    try {
        session->Save();
        FAIL() << "saved without a design";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No file has been loaded or created"));
    }
    EXPECT_THROW(session->SaveAs(), Error);
}

// Save of a new design goes through Save As and never writes a file "New";
// of a saved one asks before overwriting (No: Save As, Cancel: nothing).
TEST_F(DesignSessionTest, SaveAsksForANameOrBeforeOverwriting) {
    struct Case {
        Start start;
        std::optional<Answer> overwrite;
        std::optional<bool> saveAs;
        EditState after;
        const char *fileName; // in the test folder
    } cases[] = {
        {Start::New, {}, true, EditState::Browse, "named.tws"},
        {Start::New, {}, false, EditState::Insert, nullptr}, // stays "New", unsaved
        {Start::Changed, Answer::Yes, {}, EditState::Browse, "design.tws"},
        {Start::Changed, Answer::No, true, EditState::Browse, "named.tws"},
        {Start::Changed, Answer::No, false, EditState::Edit, "design.tws"},
        {Start::Changed, Answer::Cancel, {}, EditState::Edit, "design.tws"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(startName(c.start));
        session = makeSession();
        const QString named = tempPath(QStringLiteral("named.tws"));
        QFile::remove(named);
        reach(c.start);
        if (c.overwrite)
            prompt.expectMessage(Overwrite, *c.overwrite);
        if (c.saveAs)
            prompt.expectSaveFile(*c.saveAs ? std::optional<QString>(named) : std::nullopt);
        session->Save();
        EXPECT_EQ(session->editState(), c.after);
        EXPECT_EQ(site->FileName,
                  c.fileName ? tempPath(QString::fromLatin1(c.fileName)) : QStringLiteral("New"));
        if (c.overwrite) {
            EXPECT_EQ(prompt.asked().back().caption, QStringLiteral("Confirm"));
        }
        if (c.saveAs) {
            EXPECT_EQ(prompt.fileDialogs.back().defaultExtension, QStringLiteral("tws"));
        }
        EXPECT_TRUE(prompt.allAnswered());
        EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("New.tws"))));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("New")));
    }
}

TEST_F(DesignSessionTest, SaveAsToAnExistingFileAsks) {
    reach(Start::New);
    const QString taken = writeFile(QStringLiteral("taken.tws"), "old");
    const QString other = tempPath(QStringLiteral("other.tws"));
    prompt.expectSaveFile(taken);
    prompt.expectMessage(Overwrite, Answer::No);
    prompt.expectSaveFile(other);
    EXPECT_TRUE(session->SaveAs());
    EXPECT_EQ(readFile(taken), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(other).isFile());
    EXPECT_EQ(session->editState(), EditState::Insert); // Save As leaves it
    prompt.expectSaveFile(taken);
    prompt.expectMessage(Overwrite, Answer::Cancel);
    EXPECT_FALSE(session->SaveAs());
}

// A save that fails on a full disk leaves the old file, the design's name and
// its state; the error carries the message the window shows.
TEST_F(DesignSessionTest, FailedSaveOnAFullDiskKeepsTheDesignChanged) {
    reach(Start::Changed);
    const QByteArray before = readFile(designFile);
    platform::testing::FailWrites(ENOSPC, 16);
    prompt.expectMessage(SaveQuestion, Answer::Yes);
    try {
        session->CloseQuery();
        FAIL() << "the close query went on";
    } catch (const FileError &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    prompt.expectMessage(Overwrite, Answer::Yes);
    EXPECT_THROW(session->Save(), FileError);
    platform::testing::FailWrites(0);
    expectState(EditState::Edit, EditState::Edit, "full disk");
    EXPECT_EQ(site->FileName, designFile);
    EXPECT_EQ(readFile(designFile), before);
}

// --- Page edit ---------------------------------------------------------------------------------

// The state after a page edit says what the page did, and the close query
// asks only when something is left to save.
TEST_F(DesignSessionTest, PageEditStateFollowsWhatThePageChanged) {
    struct Case {
        Start start;
        bool ok;        // the page ends with OK (else Cancel)
        bool changes;   // the page changes the design
        EditState edit; // after the edit
        EditState file; // what the status shows
        bool asked;     // the close query asks
    } cases[] = {
        {Start::Saved, true, true, EditState::Edit, EditState::Edit, true},
        {Start::Saved, true, false, EditState::Browse, EditState::Browse, false},
        {Start::Saved, false, true, EditState::Browse, EditState::Browse, false},
        {Start::Changed, false, true, EditState::Edit, EditState::Edit, true},
        {Start::Changed, true, false, EditState::Edit, EditState::Edit, true},
        // A new design stays new (never saved) whatever the page does.
        {Start::New, true, true, EditState::Insert, EditState::Edit, true},
        {Start::New, true, false, EditState::Insert, EditState::Browse, true},
        {Start::New, false, true, EditState::Insert, EditState::Browse, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << startName(c.start) << (c.ok ? " OK" : " Cancel")
                                          << (c.changes ? " changed" : " unchanged"));
        site->ClearDesign();
        site->FileName.clear();
        session = makeSession();
        reach(c.start);
        const QByteArray before = designBytes();
        session->PageEdit(c.changes ? page(c.ok) : [this, &c] {
            EXPECT_EQ(site->FileState, FileState::Edit);
            return c.ok;
        });
        expectState(c.edit, c.file, "after the edit");
        EXPECT_EQ(designBytes() == before, !(c.ok && c.changes));
        EXPECT_TRUE(QFileInfo(site->TempFile).isFile());
        EXPECT_EQ(session->commands(), DesignCommands::All);
        if (c.asked)
            prompt.expectMessage(SaveQuestion, Answer::Cancel);
        EXPECT_EQ(session->CloseQuery(), !c.asked);
        EXPECT_TRUE(prompt.allAnswered());
    }
}

TEST_F(DesignSessionTest, FailedRestoreKeepsTheDesignChanged) {
    reach(Start::Saved);
    EXPECT_THROW(session->PageEdit([this] {
        site->CompanyName = QStringLiteral("Changed");
        QFile::remove(site->TempFile);
        QDir().mkpath(site->TempFile); // a folder where the copy was: it cannot be read
        return false;
    }),
                 FileError);
    expectState(EditState::Edit, EditState::Edit, "failed restore");
    EXPECT_EQ(site->CompanyName, QStringLiteral("Changed"));
    EXPECT_EQ(session->commands(), DesignCommands::All);
    QDir().rmdir(site->TempFile);
}

TEST_F(DesignSessionTest, TemporaryCopiesOfTheRunGoWithTheSession) {
    reach(Start::Changed);
    const QString copy = site->TempFile;
    EXPECT_TRUE(QFileInfo(copy).isFile());
    session.reset();
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// --- Mode, units, mark-up ------------------------------------------------------------------

// The units and mode changes ask about the open design before they change
// anything; a Cancel leaves the design, its units and mode.
TEST_F(DesignSessionTest, UnitsAndModeChangesAskFirst) {
    struct Case {
        const char *what;
        bool units; // else the mode
        std::optional<Answer> unitsQuestion;
        std::optional<Answer> saveQuestion;
        bool newStarts;
    } cases[] = {
        {"units, No", true, Answer::No, {}, false},
        {"units, Cancel at the save question", true, Answer::Yes, Answer::Cancel, false},
        {"units, No at the save question", true, Answer::Yes, Answer::No, true},
        {"mode, Cancel at the save question", false, {}, Answer::Cancel, false},
        {"mode, No at the save question", false, {}, Answer::No, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        site->QuikQuote = false;
        site->Units = Units::Feet;
        MetricUnits = false;
        session = makeSession();
        reach(Start::Changed);
        const QByteArray before = designBytes();
        const int lists = listRuns;
        if (c.unitsQuestion)
            prompt.expectMessage(
                QStringLiteral("Changing units will start a new design.  Do you want to continue?"),
                *c.unitsQuestion);
        if (c.saveQuestion)
            prompt.expectMessage(SaveQuestion, *c.saveQuestion);
        if (c.units)
            session->ChangeUnits(Units::Metres);
        else
            session->ChangeMode(true);
        EXPECT_TRUE(prompt.allAnswered());
        if (!c.newStarts) {
            EXPECT_EQ(designBytes(), before);
            EXPECT_EQ(session->editState(), EditState::Edit);
            EXPECT_EQ(session->markedUnits(), Units::Feet);
            continue;
        }
        EXPECT_EQ(session->editState(), EditState::Insert);
        if (c.units) {
            EXPECT_EQ(site->Units, Units::Metres);
            EXPECT_EQ(session->markedUnits(), Units::Metres);
            EXPECT_TRUE(MetricUnits);
        } else {
            // Rire Rovir: the list of materials instead of the wizard.
            EXPECT_TRUE(site->QuikQuote);
            EXPECT_EQ(session->commands(), DesignCommands::ListOnly);
            EXPECT_EQ(listRuns, lists + 1);
        }
    }
}

TEST_F(DesignSessionTest, UnitsAndModeAlreadyInUseAskNothing) {
    reach(Start::Changed);
    session->ChangeUnits(Units::Feet);
    session->ChangeMode(false);
    EXPECT_EQ(session->editState(), EditState::Edit);
}

// Another discount file marks an open, saved design changed, so closing asks
// to save it; the design's own file (or none chosen) changes nothing, a new
// design stays Insert.
TEST_F(DesignSessionTest, DiscountFileChange) {
    const QString other = writeFile(QStringLiteral("other.dsc"), "other");
    struct Case {
        Start start;
        QString chosen;
        EditState after;
    } cases[] = {
        {Start::Saved, discountFile, EditState::Browse},
        {Start::Saved, QString(), EditState::Browse},
        {Start::Saved, other, EditState::Edit},
        {Start::New, other, EditState::Insert},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(startName(c.start));
        SCOPED_TRACE(c.chosen.toStdString());
        session = makeSession();
        reach(c.start);
        session->ChangeDiscountFile(c.chosen);
        EXPECT_EQ(site->DiscountFile, c.chosen.isEmpty() ? discountFile : c.chosen);
        EXPECT_EQ(session->editState(), c.after);
        if (c.after == EditState::Edit) {
            prompt.expectMessage(SaveQuestion, Answer::Yes);
            EXPECT_TRUE(session->CloseQuery());
            site->DiscountFile.clear();
            ReadDesignFile(*site, designFile);
            EXPECT_EQ(site->DiscountFile, other);
        }
        site->DiscountFile = discountFile;
    }
}

// A new design starts without the special instructions of the one before.
TEST_F(DesignSessionTest, NewDesignStartsWithoutSpecialInstructions) {
    reach(Start::Saved);
    site->SetSpecialInstructions(QStringLiteral("Deliver to the north gate"));
    session->MarkDesignChanged();
    prompt.expectMessage(SaveQuestion, Answer::No);
    session->NewDesign(true);
    EXPECT_TRUE(site->SpecialInstructionsText().isEmpty());
    // The answers-file driver's steps alike.
    site->SetSpecialInstructions(QStringLiteral("Deliver to the north gate"));
    ResetNewDesign(*site);
    EXPECT_TRUE(site->SpecialInstructionsText().isEmpty());
}

// A new mark-up marks an open, saved design changed; a new design stays
// Insert and no design has nothing to mark.
TEST_F(DesignSessionTest, MarkUpChange) {
    struct Case {
        Start start;
        double percent;
        EditState after;
    } cases[] = {
        {Start::Saved, 10.0, EditState::Browse}, // the same value
        {Start::Saved, 17.5, EditState::Edit},
        {Start::New, 17.5, EditState::Insert},
        {Start::NoDesign, 17.5, EditState::Inactive},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(startName(c.start));
        site->MarkUpPercent = 10.0;
        session = makeSession();
        reach(c.start);
        session->ChangeMarkUp(c.percent);
        EXPECT_EQ(site->MarkUpPercent, c.percent);
        EXPECT_EQ(session->editState(), c.after);
    }
}

} // namespace

/*
 * Keeps the jumper arrangement, radio connector and unit choices of the transmission-line
 * configuration page, and turns them into the wizard's page order and the design's stored fields.
 * Show resets the choices to the page's designed state. It then replays the stored ones through
 * the same setters a click uses, so each setter's change flag and ListStep run just as they would
 * for a user. The setters compare against the stored design only when it is not a new design, and
 * ListStep inserts or drops the jumper, main feeder and hardware pages. Check refuses connectors
 * the design cannot store, and Write copies the choices into the site and removes the parts of
 * jumpers the arrangement leaves out.
 */
#include "planner/wizard/jumpers_page.h"

#include "common/platform/formats.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"

#include <algorithm>

namespace vema::wizard {

namespace {

const QString NFemale = QStringLiteral("N Female");
const QString DinFemale = QStringLiteral("DIN Female");
const QString UhfFemale = QStringLiteral("UHF Female");
const QString MiniUhf = QStringLiteral("Mini UHF");

// Above this band edge (MHz) the UHF radio connectors are not offered.
constexpr int UhfHighestBand = 800;

} // namespace

JumpersPage::JumpersPage(TSite &site, PageList &pages)
    : PageRules(site, pages), radioItems_(RadioConnectorTexts()) {}

// The captions must be in the order of the JumperUse values, because Answer casts a caption's
// index straight to JumperUse.
const QStringList &JumpersPage::ArrangementTexts() {
    static const QStringList texts{QStringLiteral("Top and Bottom Jumpers"),
                                   QStringLiteral("Bottom Jumper ONLY"), QStringLiteral("Top Jumper ONLY"),
                                   QStringLiteral("No Jumpers")};
    return texts;
}

// Index 0 is "N Female", the item Show selects before it replays the stored choice.
const QStringList &JumpersPage::RadioConnectorTexts() {
    static const QStringList texts{NFemale, DinFemale, UhfFemale, MiniUhf};
    return texts;
}

const QStringList &JumpersPage::UnitTexts() {
    static const QStringList texts{QStringLiteral("Feet"), QStringLiteral("Metres")};
    return texts;
}

// Only the N and DIN items have codes; any other text, including the UHF items and an empty
// string, gives an empty code, which Check refuses and Write does not store.
QString JumpersPage::RadioConnectorCode(const QString &item) {
    if (item == NFemale)
        return QStringLiteral("NF");
    if (item == DinFemale)
        return QStringLiteral("DF");
    return {};
}

// An index outside the offered list gives an empty text, and so an empty code.
QString JumpersPage::RadioConnectorText() const {
    return radioIndex_ >= 0 && radioIndex_ < radioItems_.size() ? radioItems_.at(radioIndex_) : QString();
}

void JumpersPage::Show() {
    // The page as designed: both jumpers, "N Female", "Feet"; the stored
    // choices are then selected as clicks would select them.
    radioItems_ = RadioConnectorTexts();
    radioIndex_ = 0;
    units_ = vema::Units::Feet;
    // Starting from the stored arrangement means the replay below runs ListStep without setting
    // arrangementChanged_.
    arrangement_ = site_.JumperUsed;
    // The flags are cleared before the replay, so only differences the setters find are counted.
    arrangementChanged_ = radioChanged_ = unitChanged_ = false;

    // "N Female" is selected as designed: only "DIN Female" is a change.
    if (site_.RadioConnector.startsWith(QLatin1Char('D')))
        SetRadioConnector(static_cast<int>(radioItems_.indexOf(DinFemale)));
    if (site_.Units == vema::Units::Metres)
        SetUnit(vema::Units::Metres);
    // The button of the stored arrangement; its step runs when it is not
    // the one selected as designed.
    if (site_.JumperUsed != JumperUse::TopAndBottom)
        SetArrangement(site_.JumperUsed);

    int low = 0;
    // When the stored low frequency parses as a whole number above 800, the UHF items are dropped
    // and the selection is kept by its text. With DIN Female selected, the list becomes N Female,
    // DIN Female and the index stays 1; a text no longer offered gives -1, which is clamped to 0.
    if (fmt::tryToInt(site_.LowFrequency, low) && low > UhfHighestBand) {
        const QString selected = RadioConnectorText();
        radioItems_.removeAll(UhfFemale);
        radioItems_.removeAll(MiniUhf);
        radioIndex_ = std::max(0, static_cast<int>(radioItems_.indexOf(selected)));
    }
}

void JumpersPage::SetArrangement(JumperUse arrangement) {
    // The flag compares with the current arrangement, not the stored one, so replaying the stored
    // value in Show leaves it false.
    arrangementChanged_ = arrangement != arrangement_;
    arrangement_ = arrangement;
    ListStep();
}

void JumpersPage::SetRadioConnector(int index) {
    if (index < 0 || index >= radioItems_.size())
        return;
    radioIndex_ = index;
    // A new design sets no change flag, so ListStep then acts only on FrequencyChanged or on flags
    // set earlier.
    if (!NewDesign())
        radioChanged_ = RadioConnectorCode(RadioConnectorText()) != site_.RadioConnector;
    ListStep();
}

void JumpersPage::SetUnit(vema::Units units) {
    // The user setting below is written even for an existing design and before the change test, so
    // it follows every unit pick, including Show's replay of a metric design.
    units_ = units;
    // The unit of the next new design and of the main window's unit menu.
    if (vema::UserSettings)
        vema::UserSettings->Units = units;
    if (!NewDesign())
        unitChanged_ = units != site_.Units;
    ListStep();
}

void JumpersPage::ListStep() {
    // Any change rebuilds the jumper pages: both are removed, then those of the arrangement are
    // inserted right after the current page, top before bottom, so BottomOnly puts the bottom
    // jumper at here + 1.
    if (site_.FrequencyChanged || arrangementChanged_ || unitChanged_ || radioChanged_) {
        pages_.Remove(PageId::TopJumper);
        pages_.Remove(PageId::BottomJumper);
        const int here = pages_.CurrentIndex();
        switch (arrangement_) {
        case JumperUse::TopAndBottom:
            pages_.Insert(PageId::TopJumper, here + 1);
            pages_.Insert(PageId::BottomJumper, here + 2);
            break;
        case JumperUse::BottomOnly:
            pages_.Insert(PageId::BottomJumper, here + 1);
            break;
        case JumperUse::TopOnly:
            pages_.Insert(PageId::TopJumper, here + 1);
            break;
        case JumperUse::None:
            break;
        }
        pages_.Add(PageId::MainFeeder);
        pages_.Add(PageId::Hardware);
    } else if (FirstPage()) {
        for (PageId page : {PageId::TopJumper, PageId::BottomJumper, PageId::MainFeeder, PageId::Hardware,
                            PageId::LegMount})
            pages_.Remove(page);
    }
}

std::optional<PageMessage> JumpersPage::Check() {
    // Refuses the UHF items, since only N Female and DIN Female have a stored code; the message's
    // key names the field to fix.
    if (RadioConnectorCode(RadioConnectorText()).isEmpty())
        return PageMessage{QStringLiteral("A design cannot hold the radio connector \"%1\". "
                                          "Please pick N Female or DIN Female.")
                               .arg(RadioConnectorText()),
                           platform::MsgKind::Error, QStringLiteral("RadioConnector")};
    return std::nullopt;
}

void JumpersPage::Write() {
    const QString radio = RadioConnectorCode(RadioConnectorText());
    // An N Female radio fills the bottom jumper connector only when none is stored, while DIN
    // Female always replaces it; an empty code changes neither field.
    if (radio == QLatin1String("NF")) {
        site_.RadioConnector = radio;
        if (site_.BottomJumperConnector.isEmpty())
            site_.BottomJumperConnector = radio;
    } else if (radio == QLatin1String("DF")) {
        site_.RadioConnector = radio;
        site_.BottomJumperConnector = radio;
    }
    site_.Units = units_;
    // An existing design that changed any choice is marked FrequencyChanged, which makes ListStep
    // here and the main feeder page's page-list rule treat it as changed.
    if (!NewDesign() && (arrangementChanged_ || unitChanged_ || radioChanged_))
        site_.FrequencyChanged = true;

    site_.JumperUsed = arrangement_;
    // Without a jumper the feeder's end meets the equipment's own port: its
    // connector is the one that mates with the antenna's (top) or the radio's
    // (bottom) connector code.
    if (!HasTopJumper(arrangement_)) {
        site_.RemoveParts(Cat::TopJumper);
        site_.TopJumperConnector = PortCode(site_.AntennaConnectorCode);
    }
    if (!HasBottomJumper(arrangement_)) {
        // The arrestor is chosen on the bottom jumper page and sits on the
        // bottom jumper: it goes with it, and the user is told.
        const TPart *arrestor = site_.FirstPart(Cat::SurgeArrestor);
        // The description is read before the parts are removed so the message can name the
        // arrestor; afterwards the pointer is only tested for null.
        const QString removed = arrestor ? arrestor->FullDescription() : QString();
        site_.RemoveParts(Cat::BottomJumper);
        site_.RemoveParts(Cat::SurgeArrestor);
        // Uses the radio connector as written above; when none is stored, PortCode gives "NF".
        site_.BottomJumperConnector = PortCode(site_.RadioConnector);
        if (arrestor)
            platform::prompt().information(ArrestorRemovedText(removed));
    }
}

QString JumpersPage::PortCode(const QString &code) {
    return code.isEmpty() ? QStringLiteral("NF") : code;
}

QString JumpersPage::ArrestorRemovedText(const QString &arrestor) {
    return QStringLiteral("The surge arrestor \"%1\" mounts on the bottom jumper, which this arrangement "
                          "leaves out: it has been removed from the design.")
        .arg(arrestor);
}

std::optional<PageMessage> JumpersPage::Answer(const QString &key, const QString &value) {
    if (key == QLatin1String("Arrangement")) {
        // Casting the index to JumperUse relies on the captions being in the enum's order.
        const int i = static_cast<int>(ArrangementTexts().indexOf(value));
        if (i < 0)
            return NotOffered(key, value);
        SetArrangement(static_cast<JumperUse>(i));
        return std::nullopt;
    }
    if (key == QLatin1String("RadioConnector")) {
        // Looked up in the offered list, so the UHF items are refused once Show has dropped them
        // above 800 MHz.
        const int i = static_cast<int>(radioItems_.indexOf(value));
        if (i < 0)
            return NotOffered(key, value);
        SetRadioConnector(i);
        return std::nullopt;
    }
    if (key == QLatin1String("Units")) {
        // The same cast rule as for arrangements: "Feet" and "Metres" must be in the order of
        // vema::Units.
        const int i = static_cast<int>(UnitTexts().indexOf(value));
        if (i < 0)
            return NotOffered(key, value);
        SetUnit(static_cast<vema::Units>(i));
        return std::nullopt;
    }
    return UnknownKey(key);
}

QStringList JumpersPage::AnswerKeys() const {
    // Each line names a key and the texts Answer accepts for it; the radio connector line shows
    // only the items currently offered.
    return {QStringLiteral("Arrangement: ") + ArrangementTexts().join(QStringLiteral(", ")),
            QStringLiteral("RadioConnector: ") + radioItems_.join(QStringLiteral(", ")),
            QStringLiteral("Units: ") + UnitTexts().join(QStringLiteral(", "))};
}

} // namespace vema::wizard

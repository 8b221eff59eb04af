/*
 * Drives the main feeder page: the cable, its vertical and horizontal lengths, the top and bottom
 * connectors and the factory attachment, plus per-run choices made through ConfigRuns. Every
 * choice flows through the same chain. The cable step relists the connectors for the cable's size,
 * the loss step recomputes the insertion loss text, and the run list step rewrites the site's
 * three run lists, one line per antenna, from the current choices. Customizing replaces those
 * lines and clears linesFromChoices_, which switches Check to checking each run and stops Write
 * from overwriting them. pageListRule adds or drops the hardware pages for existing designs.
 */
#include "planner/wizard/main_feeder_page.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"
#include "planner/wizard/config_runs.h"

#include <QRegularExpression>
#include <QSet>

namespace vema::wizard {

namespace {

const QString Bar = QStringLiteral("|");

QString runLine(const QString &partNumber, const QString &vertical, const QString &horizontal,
                const QString &description) {
    // A run line has four fields in this order: part number, vertical length, horizontal length
    // and description; checkRunLists reads them back by position.
    return partNumber + Bar + vertical + Bar + horizontal + Bar + description;
}

QString connectorLine(const QString &description, const QString &partNumber) {
    // A connector line is the description then the part number, the reverse of a run line's order.
    return description + Bar + partNumber;
}

// The design's surge arrestor part, or null.
const TPart *arrestor(const TSite &site) {
    return site.FirstPart(Cat::SurgeArrestor);
}

// The test is a substring match anywhere in the part number.
bool isKvrs(const TPart *part) {
    return part && part->PartNumber.contains(QLatin1String("KVRS"));
}

PageMessage message(const QString &text, const QString &key) {
    return {text, platform::MsgKind::Error, key};
}

} // namespace

// --- Shared rules -----------------------------------------------------------------------

const QStringList &RunLengthChoices() {
    static const QStringList items = [] {
        QStringList l;
        l.reserve(MaxRunLength);
        // Every whole number from MinRunLength to MaxRunLength as text, so a stored length is
        // shown only when its text is exactly one of these.
        for (int i = MinRunLength; i <= MaxRunLength; ++i)
            l << QString::number(i);
        return l;
    }();
    return items;
}

std::optional<int> ParseRunLength(const QString &text) {
    int value = 0;
    // The text is trimmed first; a value outside the range, or text that is not a whole number,
    // gives no value.
    if (!fmt::tryToInt(text.trimmed(), value) || value < MinRunLength || value > MaxRunLength)
        return std::nullopt;
    return value;
}

QString RunLengthMessage() {
    return QStringLiteral("Length must be between 1 and ") + QString::number(MaxRunLength);
}

QString NoCableMessage() {
    return QStringLiteral("Please Pick a Transmission Line Before Continuing");
}

QString NoTopConnectorMessage() {
    return QStringLiteral("Please Pick a Top Connector Before Continuing");
}

QString NoBottomConnectorMessage() {
    return QStringLiteral("Please Pick a Bottom Connector Before Continuing");
}

const QStringList &ConnectorAttachmentItems() {
    static const QStringList items{QStringLiteral("First Off"), QStringLiteral("Last Off"),
                                   QStringLiteral("Both"), QStringLiteral("Neither")};
    return items;
}

QString FeederCableSize(const TSite &site, const QString &partNumber) {
    if (partNumber.isEmpty())
        return {};
    const auto line = FindCatalogLine(partNumber, site.FeederLines);
    return line ? line->require(FeederCol::CableSize) : QString();
}

void ListTopConnectors(const TSite &site, const QString &cableSize, OptionList &items) {
    // Top connectors are always listed with the arrestor connector type, against the top jumper
    // connector code.
    site.ListConnectors(items, QString::fromLatin1(ArrestorConnectorType), site.TopJumperConnector, cableSize,
                        QStringLiteral("T"));
}

void ListBottomConnectors(const TSite &site, const QString &cableSize, OptionList &items) {
    // A KVRS arrestor lists its own connector type with "S"; any other design lists with no type
    // and "B".
    if (isKvrs(arrestor(site)))
        site.ListConnectors(items, QString::fromLatin1(ArrestorConnectorType), site.BottomJumperConnector,
                            cableSize, QStringLiteral("S"));
    else
        site.ListConnectors(items, QString(), site.BottomJumperConnector, cableSize, QStringLiteral("B"));
}

bool RunListsCustomized(const QStringList &runs, const QStringList &top, const QStringList &bottom) {
    auto distinct = [](const QStringList &l) {
        return static_cast<int>(QSet<QString>(l.begin(), l.end()).size());
    };
    // Each non-empty list gives at least one distinct line, so with all three lists filled the sum
    // passes 3 only when some list holds two different lines. Identical runs, two different top
    // lines and identical bottoms give 1 + 2 + 1 = 4.
    return distinct(runs) + distinct(top) + distinct(bottom) > 3;
}

// --- MainFeederPage ---------------------------------------------------------------------

MainFeederPage::MainFeederPage(TSite &site, PageList &pages) : PageRules(site, pages) {}

MainFeederPage::~MainFeederPage() = default;

QString MainFeederPage::LengthsCaption() const {
    return site_.Units == Units::Metres ? QStringLiteral("Lengths in Metres")
                                        : QStringLiteral("Lengths in Feet");
}

QString MainFeederPage::LengthUnit() const {
    return site_.Units == Units::Metres ? QStringLiteral("m") : QStringLiteral("ft");
}

bool MainFeederPage::Customized() const {
    return site_.LinesCustomized;
}

// Returns 0 without an arrestor. An arrestor whose description contains "Integrated" gives 2 and
// any other gives 0, and cold shrink weatherproofing with no top jumper adds 1 to either.
int MainFeederPage::CableListMode() const {
    const TPart *surge = arrestor(site_);
    if (!surge)
        return 0;
    const bool coldShrinkWithoutTopJumper =
        site_.AntennaWeatherproofing == QLatin1String("Cold Shrink") && !HasTopJumper(site_.JumperUsed);
    if (surge->FullDescription().contains(QLatin1String("Integrated")))
        return coldShrinkWithoutTopJumper ? 3 : 2;
    return coldShrinkWithoutTopJumper ? 1 : 0;
}

const TPart *MainFeederPage::firstFeederPart() const {
    return site_.FirstPart(Cat::Feeder);
}

QString MainFeederPage::cableText() const {
    return cableIndex_ >= 0 && cableIndex_ < cables_.count() ? cables_[cableIndex_].Text : QString();
}

QString MainFeederPage::cablePartNumber() const {
    return cableIndex_ >= 0 && cableIndex_ < cables_.count() ? cables_[cableIndex_].partNumber() : QString();
}

void MainFeederPage::Show() {
    const bool metric = site_.Units == Units::Metres;
    const QString defaultVertical = metric ? QStringLiteral("30") : QStringLiteral("120");
    const QString defaultHorizontal = metric ? QStringLiteral("5") : QStringLiteral("15");
    changed_ = false;
    linesFromChoices_ = false;

    site_.ListFeederCables(cables_, CableListMode());

    const TPart *stored = firstFeederPart();
    // The stored feeder is found by its full description among the newly listed cables; -1 means
    // it is not offered, and the page then starts from the defaults.
    const int storedIndex = stored ? cables_.indexOfText(stored->FullDescription()) : -1;
    if (storedIndex >= 0) {
        // A stored length that is no item of the lists leaves its box empty.
        auto item = [](double length) {
            // For example, a stored 120.5 gives "120.5", which is no list item, so the box stays
            // empty and Check refuses until a length is picked.
            const QString text = fmt::general(length);
            return RunLengthChoices().contains(text) ? text : QString();
        };
        vertical_ = item(stored->VerticalLength);
        horizontal_ = item(stored->HorizontalLength);
        const int a = stored->FactoryAttachment;
        // An out-of-range stored attachment leaves no attachment selected, which Check refuses.
        attachment_ = a >= 0 && a < ConnectorAttachmentItems().size() ? a : -1;
        cableIndex_ = storedIndex;
    } else {
        vertical_ = defaultVertical;
        horizontal_ = defaultHorizontal;
        // With no cables the index is -1, so cablePartNumber is empty.
        cableIndex_ = cables_.count() > 0 ? 0 : -1;
        const int a = site_.Defaults().ConnectorAttachmentIdx();
        attachment_ = a >= 0 && a < ConnectorAttachmentItems().size() ? a : -1;
    }

    // cableStep builds run lists from the choices; for a stored design they are then rebuilt from
    // the design's parts, so customized runs survive showing the page.
    cableStep();
    if (storedIndex >= 0)
        rebuildRunListsFromParts();
    customizedCheck();
}

void MainFeederPage::rebuildRunListsFromParts() {
    // Runs always start again, but a connector list is kept when the design has no part of its
    // kind.
    site_.Runs.clear();
    if (site_.PartCount(Cat::TopConnector) > 0)
        site_.TopConnectorRuns.clear();
    if (site_.PartCount(Cat::BottomConnector) > 0)
        site_.BottomConnectorRuns.clear();
    auto selected = [](const OptionList &items, int index) {
        return index >= 0 && index < items.count()
                   ? connectorLine(items[index].Text, items[index].partNumber())
                   : connectorLine(QString(), QString());
    };
    for (const auto &p : site_.Parts) {
        switch (p->Category) {
        case Cat::Feeder:
            site_.Runs << runLine(p->PartNumber, fmt::general(p->VerticalLength),
                                  fmt::general(p->HorizontalLength), p->FullDescription());
            break;
        case Cat::TopConnector:
            // A connector part's own text is used only when the stored connector was found among
            // the relisted items; otherwise each connector part gets the current selection's line.
            site_.TopConnectorRuns << (storedTopIndex_ >= 0
                                           ? connectorLine(p->FullDescription(), p->PartNumber)
                                           : selected(top_, topIndex_));
            break;
        case Cat::BottomConnector:
            site_.BottomConnectorRuns
                << (storedBottomIndex_ >= 0 ? connectorLine(p->FullDescription(), p->PartNumber)
                                            : selected(bottom_, bottomIndex_));
            break;
        default:
            break;
        }
    }
    // The lists now come from the parts, so Check examines each run.
    linesFromChoices_ = false;
}

void MainFeederPage::cableStep() {
    connectorStep(FeederCableSize(site_, cablePartNumber()));
    lossStep(false, false);
    customizedCheck();
}

void MainFeederPage::connectorStep(const QString &cableSize) {
    ListTopConnectors(site_, cableSize, top_);
    ListBottomConnectors(site_, cableSize, bottom_);
    // Finds the stored connector by its description in the new list.
    auto find = [this](const OptionList &items, int category) {
        const TPart *part = site_.FirstPart(category);
        return part ? items.indexOfText(part->FullDescription()) : -1;
    };
    storedTopIndex_ = find(top_, Cat::TopConnector);
    storedBottomIndex_ = find(bottom_, Cat::BottomConnector);
    topIndex_ = storedTopIndex_;
    // A connector that is not in the new list falls back to the first item, or to -1 for an empty
    // list, and marks the page changed.
    if (topIndex_ < 0) {
        topIndex_ = top_.count() > 0 ? 0 : -1;
        changed_ = true;
    }
    bottomIndex_ = storedBottomIndex_;
    if (bottomIndex_ < 0) {
        bottomIndex_ = bottom_.count() > 0 ? 0 : -1;
        changed_ = true;
    }
}

std::optional<PageMessage> MainFeederPage::lossStep(bool byLengthList, bool vertical) {
    // A typed length is checked only for its own box. An empty box returns at once, leaving
    // everything as it was, and an out-of-range value is reported without rebuilding the lists.
    if (byLengthList) {
        const QString &typed = vertical ? vertical_ : horizontal_;
        if (typed.isEmpty())
            return std::nullopt;
        if (!ParseRunLength(typed))
            return message(RunLengthMessage(),
                           vertical ? QStringLiteral("VerticalLength") : QStringLiteral("HorizontalLength"));
    }
    // The total length; 0 while either box holds no length.
    const std::optional<int> v = ParseRunLength(vertical_);
    const std::optional<int> h = ParseRunLength(horizontal_);
    // For example, vertical 120 and horizontal 15 give 135; if either is unset the total is 0 and
    // the loss text keeps its previous value.
    const int total = v && h ? *v + *h : 0;
    const auto cable = FindCatalogLine(cablePartNumber(), site_.FeederLines);
    if (total > 0 && cable) {
        const double per100 = site_.CableLoss(fmt::toFloat(cable->require(FeederCol::LossA)),
                                              fmt::toFloat(cable->require(FeederCol::LossB)));
        // The loss scales the loss per 100 feet by the length in feet: 135 feet at 2 per 100 feet
        // gives 2.7, shown as "2.700dB".
        const double loss = site_.ToFeet(total) / 100 * per100;
        lossText_ = QStringLiteral("The Insertion loss for this transmission line at ") +
                    QString::number(total) + QLatin1Char(' ') + LengthUnit() + QStringLiteral(" would be ") +
                    fmt::fixed(loss, 3) + QStringLiteral("dB.");
    }
    runListStep();
    // For an existing design not already marked FrequencyChanged, the page counts as changed when
    // the cable text or total length differs from the first feeder part, or when no length is set.
    // This result replaces any change connectorStep flagged.
    if (const TPart *first = firstFeederPart(); first && !site_.FrequencyChanged)
        changed_ = first->FullDescription() != cableText() || total == 0 || first->TotalLength() != total;
    pageListRule();
    return std::nullopt;
}

void MainFeederPage::runListStep() {
    runListStep(vertical_, horizontal_);
}

void MainFeederPage::runListStep(const QString &vertical, const QString &horizontal) {
    auto connector = [](const OptionList &items, int index) {
        return index >= 0 && index < items.count()
                   ? connectorLine(items[index].Text, items[index].partNumber())
                   : connectorLine(QString(), QString());
    };
    // A negative antenna count gives no lines.
    const int count = std::max(0, site_.AntennaCount);
    const QString run = runLine(cablePartNumber(), vertical, horizontal, cableText());
    const QString top = connector(top_, topIndex_);
    const QString bottom = connector(bottom_, bottomIndex_);
    site_.Runs.clear();
    site_.TopConnectorRuns.clear();
    site_.BottomConnectorRuns.clear();
    // Every antenna gets the same three lines, replacing any customized runs.
    for (int i = 0; i < count; ++i) {
        site_.Runs << run;
        site_.TopConnectorRuns << top;
        site_.BottomConnectorRuns << bottom;
    }
    // Marks the lists as built from the page's choices, so Check checks the choices and Write
    // rebuilds the lists from them.
    linesFromChoices_ = true;
}

void MainFeederPage::customizedCheck() {
    site_.LinesCustomized = RunListsCustomized(site_.Runs, site_.TopConnectorRuns, site_.BottomConnectorRuns);
}

void MainFeederPage::pageListRule() {
    // New designs leave the page list alone.
    if (NewDesign())
        return;
    const TPart *first = firstFeederPart();
    if (!first)
        return;
    const std::optional<int> v = ParseRunLength(vertical_);
    const std::optional<int> h = ParseRunLength(horizontal_);
    // An unset length counts as a difference.
    const bool lengthDiffers = !v || !h || first->TotalLength() != *v + *h;
    if (first->FullDescription() != cableText() || lengthDiffers || changed_ || site_.FrequencyChanged) {
        // Any difference adds the hardware page; with none and FirstPage holding, the hardware and
        // leg mount pages are dropped.
        pages_.Add(PageId::Hardware);
    } else if (FirstPage()) {
        pages_.Remove(PageId::Hardware);
        pages_.Remove(PageId::LegMount);
    }
}

// --- Choices ------------------------------------------------------------------------------

void MainFeederPage::SetCable(int index) {
    // An index outside the list leaves no cable, which Check refuses; the connectors are then
    // relisted for an empty size.
    cableIndex_ = index >= 0 && index < cables_.count() ? index : -1;
    cableStep();
}

std::optional<PageMessage> MainFeederPage::SetVertical(const QString &text) {
    vertical_ = text;
    return lossStep(true, true);
}

std::optional<PageMessage> MainFeederPage::SetHorizontal(const QString &text) {
    horizontal_ = text;
    return lossStep(true, false);
}

void MainFeederPage::SetTop(int index) {
    // Only the run lists are rebuilt; the loss text and the page list are not recomputed.
    topIndex_ = index >= 0 && index < top_.count() ? index : -1;
    runListStep();
}

void MainFeederPage::SetBottom(int index) {
    bottomIndex_ = index >= 0 && index < bottom_.count() ? index : -1;
    runListStep();
}

void MainFeederPage::SetAttachment(int index) {
    attachment_ = index >= 0 && index < ConnectorAttachmentItems().size() ? index : -1;
}

std::unique_ptr<ConfigRuns> MainFeederPage::MakeConfigRuns() const {
    // The dialog is given the site, the run count clamped at 0, the current run lists, the cable
    // list and the length choices.
    return std::make_unique<ConfigRuns>(site_, std::max(0, site_.AntennaCount), site_.Runs,
                                        site_.TopConnectorRuns, site_.BottomConnectorRuns, cables_,
                                        RunLengthChoices());
}

void MainFeederPage::CustomizeDone(bool finished) {
    // A finished customization marks the page changed and keeps its lines from being rebuilt; a
    // cancelled one clears changed_.
    changed_ = finished;
    if (finished)
        linesFromChoices_ = false;
    customizedCheck();
    pageListRule();
}

// --- Next ---------------------------------------------------------------------------------

std::optional<PageMessage> MainFeederPage::checkRunLists() const {
    // Each run of the lists as GenerateFeederParts will read them.
    const int count = std::max(0, site_.AntennaCount);
    // A list shorter than the run count repeats its first line for the missing runs.
    for (int i = 0; i < count; ++i) {
        const QString run = QStringLiteral("Run #%1: ").arg(i + 1);
        // Field 0 is the part number, and fields 1 and 2 are the vertical and horizontal lengths.
        const QStringList f = SplitFields(site_.Runs.value(i, site_.Runs.value(0)), Bar);
        if (f.value(0).isEmpty())
            return message(run + NoCableMessage(), QStringLiteral("Cable"));
        if (!ParseRunLength(f.value(1)) || !ParseRunLength(f.value(2)))
            return message(run + RunLengthMessage(), QStringLiteral("VerticalLength"));
        const QString top = site_.TopConnectorRuns.value(i, site_.TopConnectorRuns.value(0));
        // A connector's part number is its second field.
        if (NthField(top + Bar, 2).isEmpty())
            return message(run + NoTopConnectorMessage(), QStringLiteral("TopConnector"));
        const QString bottom = site_.BottomConnectorRuns.value(i, site_.BottomConnectorRuns.value(0));
        if (NthField(bottom + Bar, 2).isEmpty())
            return message(run + NoBottomConnectorMessage(), QStringLiteral("BottomConnector"));
    }
    return std::nullopt;
}

std::optional<PageMessage> MainFeederPage::Check() {
    if (cablePartNumber().isEmpty())
        return message(NoCableMessage(), QStringLiteral("Cable"));
    if (!ParseRunLength(vertical_))
        return message(RunLengthMessage(), QStringLiteral("VerticalLength"));
    if (!ParseRunLength(horizontal_))
        return message(RunLengthMessage(), QStringLiteral("HorizontalLength"));
    // SetTop and connectorStep keep topIndex_ inside the list or at -1, so a non-negative index is
    // read directly; an item without a part number is refused.
    if (topIndex_ < 0 || top_[topIndex_].partNumber().isEmpty())
        return message(NoTopConnectorMessage(), QStringLiteral("TopConnector"));
    if (bottomIndex_ < 0 || bottom_[bottomIndex_].partNumber().isEmpty())
        return message(NoBottomConnectorMessage(), QStringLiteral("BottomConnector"));
    if (attachment_ < 0)
        return message(QStringLiteral("Please Pick a Connector Attachment Before Continuing"),
                       QStringLiteral("ConnectorAttachment"));
    // Customized lists are checked run by run, and the first failing run is reported with its
    // number.
    if (!linesFromChoices_)
        return checkRunLists();
    return std::nullopt;
}

void MainFeederPage::Write() {
    // This relies on Check having passed, which makes both lengths parse.
    if (linesFromChoices_)
        // The lengths as the numbers checked ("012" is stored as "12").
        runListStep(QString::number(*ParseRunLength(vertical_)),
                    QString::number(*ParseRunLength(horizontal_)));
    // Parts are generated from the site's run lists and the attachment index.
    GenerateFeederParts(site_, attachment_);
    customizedCheck();
    // Marks the design so that the jumpers page and this page treat it as changed on later visits.
    site_.FrequencyChanged = true;
}

// --- Answers ------------------------------------------------------------------------------

QStringList MainFeederPage::AnswerKeys() const {
    return {
        QStringLiteral("Cable: a transmission line of the list"),
        QStringLiteral("VerticalLength: a whole number from 1 to 500"),
        QStringLiteral("HorizontalLength: a whole number from 1 to 500"),
        QStringLiteral("TopConnector: a top connector of the list"),
        QStringLiteral("BottomConnector: a bottom connector of the list"),
        QStringLiteral("ConnectorAttachment: First Off, Last Off, Both or Neither"),
        QStringLiteral("Run<n>.Cable, Run<n>.VerticalLength, Run<n>.HorizontalLength, Run<n>.TopConnector, "
                       "Run<n>.BottomConnector: run n's own choice as the Customize dialog sets it (n from 1 "
                       "to the number of antennas; after the keys above)")};
}

std::optional<PageMessage> MainFeederPage::Answer(const QString &key, const QString &value) {
    // Matches the value against the items' texts and calls the setter, passed as a member pointer,
    // with the found index.
    auto pick = [&](const OptionList &items, void (MainFeederPage::*set)(int)) -> std::optional<PageMessage> {
        const int i = items.indexOfText(value);
        if (i < 0)
            return NotOffered(key, value);
        (this->*set)(i);
        return std::nullopt;
    };
    if (key == QLatin1String("Cable"))
        return pick(cables_, &MainFeederPage::SetCable);
    if (key == QLatin1String("TopConnector"))
        return pick(top_, &MainFeederPage::SetTop);
    if (key == QLatin1String("BottomConnector"))
        return pick(bottom_, &MainFeederPage::SetBottom);
    if (key == QLatin1String("VerticalLength"))
        return SetVertical(value);
    if (key == QLatin1String("HorizontalLength"))
        return SetHorizontal(value);
    if (key == QLatin1String("ConnectorAttachment")) {
        const int i = static_cast<int>(ConnectorAttachmentItems().indexOf(value));
        if (i < 0)
            return NotOffered(key, value);
        SetAttachment(i);
        return std::nullopt;
    }
    // This test comes after the fixed keys, so a key reaches answerRun only when no other key
    // matched.
    if (key.startsWith(QLatin1String("Run")))
        return answerRun(key, value);
    return UnknownKey(key);
}

std::optional<PageMessage> MainFeederPage::answerRun(const QString &key, const QString &value) {
    // "Run<n>.<Choice>": run n's own cable, lengths or connectors, as the
    // customizing dialog sets them (the run's other cells stay as they are).
    static const QRegularExpression form(QStringLiteral(
        "^Run([0-9]{1,3})\\.(Cable|VerticalLength|HorizontalLength|TopConnector|BottomConnector)$"));
    // The run number has one to three digits: "Run12.Cable" gives run 12 and the choice "Cable".
    const QRegularExpressionMatch m = form.match(key);
    if (!m.hasMatch())
        return UnknownKey(key);
    const int run = m.captured(1).toInt();
    const int runs = std::max(0, site_.AntennaCount);
    // Runs are numbered from 1 up to the antenna count.
    if (run < 1 || run > runs)
        return PageMessage{QStringLiteral("The design has %1 runs (one per antenna): there is no run %2.")
                               .arg(runs)
                               .arg(run),
                           platform::MsgKind::Error, key};
    static const std::pair<const char *, int> columns[] = {{"Cable", RunColCable},
                                                           {"VerticalLength", RunColVertical},
                                                           {"HorizontalLength", RunColHorizontal},
                                                           {"TopConnector", RunColTop},
                                                           {"BottomConnector", RunColBottom}};
    // The pattern admits only the five names, so one entry always matches.
    int col = RunColCable;
    for (const auto &[name, c] : columns)
        if (m.captured(2) == QLatin1String(name))
            col = c;
    const std::unique_ptr<ConfigRuns> dialog = MakeConfigRuns();
    // Lengths are checked against the range; every other choice must be among the dialog's choices
    // for that cell.
    if (col == RunColVertical || col == RunColHorizontal) {
        if (!ParseRunLength(value))
            return PageMessage{RunLengthMessage(), platform::MsgKind::Error, key};
    } else if (!dialog->Choices(col, run).contains(value)) {
        return NotOffered(key, value);
    }
    dialog->Choose(col, run, value);
    // The dialog's refusal is reported under the key that was answered.
    if (std::optional<PageMessage> refused = dialog->Finished(site_)) {
        refused->key = key;
        return refused;
    }
    // A successful answer acts as a finished customization, so the lists stop following the page's
    // choices.
    CustomizeDone(true);
    return std::nullopt;
}

} // namespace vema::wizard

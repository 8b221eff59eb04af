/*
 * Implements the rules shared by the top and bottom jumper pages. Show turns the design's stored
 * option bytes into list indexes. OptionStep then lists the assemblies matching grade, attachment,
 * connector and right-angle choice, and restores the design's assembly and length. On the bottom
 * page AssemblyStep follows, rebuilding the surge list from the selected assembly's upper
 * connector code. Every setter reruns these steps in that order and ends in PageListRule, which
 * adds or removes the feeder page. Check must accept the page before Write replaces the page's
 * parts inside one generation step, and Answer feeds text answers to the same setters.
 */
#include "planner/wizard/jumper_page.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/generation.h"
#include "planner/core/jumper_lookup.h"
#include "planner/core/site.h"

namespace vema::wizard {

namespace {

// Both the last surge item and the text meaning "no arrestor"; AssemblyStep, SurgePicture, Check
// and Write all compare against it.
const QString None = QStringLiteral("None");
// The shortest length a jumper is made in.
constexpr double ShortestLength = 0.5;

// A stored option index, or 0 when it is past the options.
int optionIndex(int stored, const QStringList &options) {
    // For example, a stored grade of 5 against three grade texts gives 0, so a stored byte out of
    // range falls back to the first option rather than to -1.
    return stored >= 0 && stored < options.size() ? stored : 0;
}

// The key names the answer key, and so the control, that the message belongs to.
PageMessage refusal(const QString &text, const char *key) {
    return {text, platform::MsgKind::Error, QLatin1String(key)};
}

} // namespace

JumperPageRules::JumperPageRules(TSite &site, PageList &pages, End end) : PageRules(site, pages), end_(end) {}

// Option indexes are positions in these lists; the design stores them as bytes and ListJumpers
// receives the grade index, so the order must stay fixed.
const QStringList &JumperPageRules::GradeTexts() {
    static const QStringList texts{QStringLiteral("Standard Cable / Plated Connectors"),
                                   QStringLiteral("Premium Cable / Plated Connectors"),
                                   QStringLiteral("Standard Cable / Standard Connectors")};
    return texts;
}

const QStringList &JumperPageRules::AttachmentTexts() {
    static const QStringList texts{QStringLiteral("Regular"), QStringLiteral("Bendwell")};
    return texts;
}

const QStringList &JumperPageRules::RightAngleTexts() {
    static const QStringList texts{QStringLiteral("No"), QStringLiteral("Yes")};
    return texts;
}

int JumperPageRules::Category() const {
    return end_ == End::Top ? Cat::TopJumper : Cat::BottomJumper;
}

void JumperPageRules::Show() {
    changed_ = false;
    const bool top = end_ == End::Top;
    const QString unit = QLatin1Char('(') + site_.LengthUnitName() + QLatin1Char(')');
    unitLabel_ = top ? QStringLiteral("Jumper Length in ") + unit : unit;
    QString listKey;
    if (site_.Units == vema::Units::Metres) {
        stockNote_ = QStringLiteral("(Stocked lengths are 1m, 2m, 2.5m, and 3m.)");
        listKey = QStringLiteral("Metres");
    } else {
        stockNote_ = QStringLiteral("(Stocked lengths are 3ft, 6ft, 8ft, and 10ft.)");
        // Feet lengths differ by end ("TopFeet" for the top page, "Feet" for the bottom); both
        // pages share one metres list.
        listKey = top ? QStringLiteral("TopFeet") : QStringLiteral("Feet");
    }
    lengths_ = site_.Defaults().JumperLengthChoices(listKey);
    // Blank entries are dropped so they are never offered and LargestLength sees only real values.
    lengths_.removeAll(QString());
    // Cleared so that OptionStep alone decides the length, from the stored part or from the unit's
    // default.
    length_.clear();

    if (top) {
        grade_ = optionIndex(site_.TopJumperGrade, GradeTexts());
        attachment_ = optionIndex(site_.TopConnectAttach, AttachmentTexts());
        rightAngle_ = optionIndex(site_.RightAngleConnect, RightAngleTexts());
        OptionStep();
    } else {
        grade_ = optionIndex(site_.BottomJumperGrade, GradeTexts());
        attachment_ = optionIndex(site_.BottomConnectAttach, AttachmentTexts());
        // Seeded from the design before AssemblyStep, which keeps this text when the rebuilt surge
        // list still offers it.
        surge_ = site_.SurgeProtection;
        OptionStep();
        AssemblyStep();
    }
}

// Each index is clamped by optionIndex, so any out-of-range value selects the first option.
void JumperPageRules::SetOptions(int grade, int attachment, int rightAngle) {
    grade_ = optionIndex(grade, GradeTexts());
    attachment_ = optionIndex(attachment, AttachmentTexts());
    rightAngle_ = optionIndex(rightAngle, RightAngleTexts());
    OptionStep();
    if (end_ == End::Bottom)
        AssemblyStep();
}

void JumperPageRules::SetGrade(int index) {
    SetOptions(index, attachment_, rightAngle_);
}

void JumperPageRules::SetAttachment(int index) {
    SetOptions(grade_, index, rightAngle_);
}

void JumperPageRules::SetRightAngle(int index) {
    SetOptions(grade_, attachment_, index);
}

void JumperPageRules::OptionStep() {
    const bool top = end_ == End::Top;
    // Attachment index 1 ("Bendwell") asks for flexible assemblies ("Y"); index 0 asks for "N".
    const QString flexible = attachment_ == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    site_.ListJumpers(jumpers_, top ? QStringLiteral("T") : QStringLiteral("B"), grade_, flexible,
                      top ? site_.AntennaConnectorCode : site_.RadioConnector, rightAngle_);
    jumperIndex_ = -1;
    if (const TPart *part = site_.FirstPart(Category())) {
        // The stored length is restored only if its formatted value is listed: a stored 6 formats
        // as "6" and matches a "6" item, while an unlisted 6.5 leaves no length.
        jumperIndex_ = StoredJumperIndex();
        if (jumperIndex_ >= 0) {
            const QString stored = fmt::general(part->VerticalLength);
            if (lengths_.contains(stored))
                length_ = stored;
        }
    }
    // With no stored part, or a stored assembly not among those offered, the first assembly and
    // the unit's default length are taken; the length is cleared if that default is not listed.
    if (jumperIndex_ < 0) {
        jumperIndex_ = jumpers_.empty() ? -1 : 0;
        const QString length = top ? site_.Defaults().TopJumperLength(site_.Units)
                                   : site_.Defaults().BottomJumperLength(site_.Units);
        length_ = lengths_.contains(length) ? length : QString();
    }
}

int JumperPageRules::StoredJumperIndex() const {
    const TPart *part = site_.FirstPart(Category());
    if (!part)
        return -1;
    auto byNumber = [this](const QString &number) {
        for (int i = 0; i < jumpers_.count(); ++i)
            if (jumpers_[i].partNumber() == number)
                return i;
        return -1;
    };
    int i = byNumber(part->PartNumber);
    if (i < 0) {
        // A number that matches no listed assembly is looked up in JUMPER.DAT, and that line's own
        // part number is then tried.
        if (auto line = FindJumperLine(part->PartNumber, site_.JumperLines))
            i = byNumber(line->fieldString(JumperCol::PartNumber));
    }
    if (i < 0)
        i = jumpers_.indexOfText(part->FullDescription());
    return i;
}

void JumperPageRules::SelectJumper(int index) {
    // Any index outside the list becomes -1, which Check refuses.
    jumperIndex_ = index >= 0 && index < jumpers_.count() ? index : -1;
    // The bottom page's AssemblyStep rebuilds the surge list and runs PageListRule itself; the top
    // page only needs the page-list rule.
    if (end_ == End::Bottom)
        AssemblyStep();
    else
        PageListRule();
}

QString JumperPageRules::EmptyNote() const {
    if (!jumpers_.empty())
        return {};
    const QString code = end_ == End::Top ? site_.AntennaConnectorCode : site_.RadioConnector;
    return QStringLiteral("No %1 jumper is offered for the connector %2 with these options in this band.")
        .arg(end_ == End::Top ? QStringLiteral("top") : QStringLiteral("bottom"),
             code.isEmpty() ? QStringLiteral("(none)") : code);
}

std::optional<CatalogLine> JumperPageRules::SelectedLine() const {
    if (jumperIndex_ < 0 || jumperIndex_ >= jumpers_.count())
        return std::nullopt;
    return FindJumperLine(jumpers_[jumperIndex_].partNumber(), site_.JumperLines);
}

void JumperPageRules::AssemblyStep() {
    // Remembered before the list is cleared. If the new list still offers it (as shown or in its
    // cut form) it stays chosen; otherwise the first item is chosen. With no assembly selected the
    // list is only "None", so the choice becomes "None".
    const QString remembered = surge_;
    surges_.clear();
    // No assembly, no arrestor to mate with it: only "None".
    if (auto line = SelectedLine())
        site_.ListSurgeArrestors(surges_, line->require(JumperCol::UpperCode));
    surges_.add(None);
    const int i = SurgeIndex(remembered);
    surge_ = surges_[i < 0 ? 0 : i].Text;
    PageListRule();
}

int JumperPageRules::SurgeIndex(const QString &text) const {
    const int i = surges_.indexOfText(text);
    if (i >= 0)
        return i;
    // The design keeps the text cut to its field.
    for (int k = 0; k < surges_.count(); ++k)
        if (FitField(surges_[k].Text, Str75) == text)
            return k;
    return -1;
}

void JumperPageRules::SetSurge(const QString &text) {
    surge_ = text;
    PageListRule();
}

void JumperPageRules::PageListRule() {
    // A new design never changes the page list.
    if (NewDesign())
        return;
    const TPart *part = site_.FirstPart(Category());
    // The selected assembly differs from the design's stored one; this is false when the design
    // has no part of this category.
    const bool otherAssembly = part && jumperIndex_ != StoredJumperIndex();
    bool invalidates = false;
    if (end_ == End::Top) {
        // A top page with no stored jumper never touches the page list.
        if (!part)
            return;
        invalidates = otherAssembly || site_.FrequencyChanged;
    } else {
        // The bottom page compares the surge text in the same cut form that Write stores.
        invalidates =
            site_.FrequencyChanged || otherAssembly || FitField(surge_, Str75) != site_.SurgeProtection;
    }
    // Invalidation adds the feeder page and sets changed_, which Write turns into
    // FrequencyChanged. Otherwise the feeder page is removed and changed_ cleared, but only when
    // FirstPage() holds.
    if (invalidates) {
        pages_.Add(PageId::MainFeeder);
        changed_ = true;
    } else if (FirstPage()) {
        pages_.Remove(PageId::MainFeeder);
        changed_ = false;
    }
}

std::optional<double> JumperPageRules::LargestLength() const {
    std::optional<double> largest;
    // Items that do not parse are skipped; if none parse the result is empty and RangeMessage then
    // uses 0, refusing every length.
    for (const QString &item : lengths_) {
        double value = 0;
        if (fmt::tryToFloat(item, value) && (!largest || value > *largest))
            largest = value;
    }
    return largest;
}

std::optional<PageMessage> JumperPageRules::RangeMessage(const QString &length) const {
    const double largest = LargestLength().value_or(0);
    double value = 0;
    // For a list of 3, 6, 8 and 10: "12", "0.25" and "abc" are all refused with "between 0.5 and
    // 10", and "7" passes.
    if (!fmt::tryToFloat(length, value) || value < ShortestLength || value > largest)
        return refusal(QStringLiteral("Length must be between 0.5 and ") + fmt::general(largest), "Length");
    return std::nullopt;
}

std::optional<PageMessage> JumperPageRules::SetLength(const QString &length) {
    // Cleared first so a refused length leaves none selected; empty input just clears, with no
    // message.
    length_.clear();
    if (length.isEmpty())
        return std::nullopt;
    if (auto refused = RangeMessage(length))
        return refused;
    length_ = length;
    return std::nullopt;
}

QString JumperPageRules::OrderNumber() const {
    if (jumperIndex_ < 0 || length_.isEmpty())
        return {};
    // Only the part number of the JumperOrder is returned; it is either the stocked number or the
    // base number, depending on the stocked assemblies.
    return JumperOrderNumber(jumpers_[jumperIndex_].partNumber(), length_, site_.Units,
                             site_.Defaults().StockedAssemblies)
        .partNumber;
}

QString JumperPageRules::RightAnglePicture() const {
    const auto line = SelectedLine();
    if (!line)
        return {};
    const QStringView letter = line->field(JumperCol::LowerConnectorType);
    // Only the first letter of the lower connector type is tested; any other letter, or no
    // selected line, gives no picture.
    if (letter.startsWith(QLatin1Char('D')))
        return QStringLiteral("430-2.GIF");
    if (letter.startsWith(QLatin1Char('N')))
        return QStringLiteral("429-2.GIF");
    return {};
}

QString JumperPageRules::SurgePicture() const {
    // The tests run in order and the first match wins; any text matching none of them, including
    // an empty one, gets the last picture.
    if (surge_.contains(QLatin1String("Gas Tube")))
        return QStringLiteral("WALLSG2.GIF");
    if (surge_.contains(QLatin1String("Integrated")))
        return QStringLiteral("WALLSIT2.GIF");
    if (surge_.contains(QLatin1String("Miniature")))
        return QStringLiteral("WALLSMI2.GIF");
    if (surge_.contains(QLatin1String("K-Series Bulkhead")))
        return QStringLiteral("BWALLST2.GIF");
    if (surge_.contains(None))
        return QStringLiteral("NA.GIF");
    return QStringLiteral("WALLST2.GIF");
}

std::optional<PageMessage> JumperPageRules::Check() {
    // The first failing check returns. The order is: assembly, length, range, the JUMPER.DAT line,
    // the order number in the category's catalog, and then, for a bottom page with an arrestor,
    // its listing, its surge line and its catalog entry.
    if (jumperIndex_ < 0)
        return refusal(QStringLiteral("Please Pick a Jumper Before Continuing"), "Jumper");
    if (length_.isEmpty())
        return refusal(QStringLiteral("Length Must Be Greater Than 0 Before Continuing"), "Length");
    if (auto refused = RangeMessage(length_))
        return refused;
    const OptionItem &item = jumpers_[jumperIndex_];
    if (!SelectedLine())
        return refusal(
            QStringLiteral("The jumper %1 is not in %2.").arg(item.partNumber(), site_.JumperLines.name()),
            "Jumper");
    // The number checked is the one Write orders, stocked or base.
    const QString number = OrderNumber();
    if (!FindPartLine(site_.CatalogForCategory(Category()), number))
        return refusal(
            QStringLiteral("Part Number - %1 - %2 not found in the M_LOM.DAT").arg(number, item.Text),
            "Jumper");
    if (end_ == End::Bottom && surge_ != None) {
        const int i = surges_.indexOfText(surge_);
        if (i < 0)
            return refusal(QStringLiteral("Please pick the surge protection from the list."),
                           "SurgeProtection");
        const QString arrestor = surges_[i].partNumber();
        if (!FindCatalogLine(arrestor, site_.SurgeLines))
            return refusal(
                QStringLiteral("The surge arrestor %1 is not in %2.").arg(arrestor, site_.SurgeLines.name()),
                "SurgeProtection");
        if (!FindPartLine(site_.CatalogForCategory(Cat::SurgeArrestor), arrestor))
            return refusal(
                QStringLiteral("Part Number - %1 - %2 not found in the M_LOM.DAT").arg(arrestor, surge_),
                "SurgeProtection");
    }
    return std::nullopt;
}

void JumperPageRules::Write() {
    GenerationStep step(site_);
    // Relies on Check having accepted the page: the selected line, and later the surge item and
    // its surge line, are used without testing them.
    const CatalogLine line = *SelectedLine();
    const QString p = line.fieldString(JumperCol::PartNumber);
    // The order is built from the JUMPER.DAT line's part number, not from the text of the list
    // item.
    const JumperOrder order = JumperOrderNumber(p, length_, site_.Units, site_.Defaults().StockedAssemblies);
    const double length = fmt::toFloat(length_);
    const bool top = end_ == End::Top;

    // The page's old parts, and on the bottom page the old arrestors, are removed first, so Next
    // replaces them instead of adding more.
    site_.RemoveParts(Category());
    if (!top)
        site_.RemoveParts(Cat::SurgeArrestor);
    TPart &part = site_.Part(site_.AddPart(order.partNumber, QString(), Category()));
    if (top) {
        site_.TopJumperGrade = static_cast<std::uint8_t>(grade_);
        site_.TopConnectAttach = static_cast<std::uint8_t>(attachment_);
        site_.RightAngleConnect = static_cast<std::uint8_t>(rightAngle_);
    } else {
        site_.BottomJumperGrade = static_cast<std::uint8_t>(grade_);
        site_.BottomConnectAttach = static_cast<std::uint8_t>(attachment_);
        // Stored cut to its field; SurgeIndex and PageListRule compare against this form.
        site_.SurgeProtection = FitField(surge_, Str75);
    }
    part.VerticalLength = length;
    part.Quantity = 1;
    // A stocked assembly is ordered under its stocked number and is not priced by length.
    // Otherwise the part takes the base number and is priced by length: a 7 ft jumper that is not
    // stocked gets LengthPriced 1 and the label "7".
    if (order.stocked) {
        part.LengthPriced = 0;
    } else {
        part.PartNumber = p;
        part.LengthPriced = 1.0;
        part.LengthLabel = fmt::general(length);
    }

    if (top) {
        const double cableSize = fmt::toFloat(line.require(JumperCol::CableSize));
        part.CableSize = cableSize;
        site_.TopJumperConnector = FitField(line.require(JumperCol::LowerCode), Str75);
        // The antenna-end weatherproofing and entry kit parts are removed before
        // AddTopJumperWeatherproofing adds them again for this cable size.
        site_.RemoveParts(Cat::ConnectorWeatherproofing);
        site_.RemoveParts(Cat::EntryWeatherproofing);
        site_.RemoveParts(Cat::AntennaEntryKit);
        AddTopJumperWeatherproofing(site_, cableSize);
    } else if (surge_ != None) {
        const QString arrestor = surges_[surges_.indexOfText(surge_)].partNumber();
        TPart &surge = site_.Part(site_.AddPart(arrestor, QString(), Cat::SurgeArrestor));
        // An arrestor mounted on the connector itself is not counted.
        surge.Quantity = arrestor.contains(QLatin1String("KVRS")) ? 0 : 1;
        // The bottom connector code comes from the arrestor's surge line when one is chosen, else
        // from the assembly's upper code.
        site_.BottomJumperConnector =
            FitField(FindCatalogLine(arrestor, site_.SurgeLines)->require(SurgeCol::Code), Str75);
    } else {
        site_.BottomJumperConnector = FitField(line.require(JumperCol::UpperCode), Str75);
    }
    // Once set, FrequencyChanged makes PageListRule treat later visits to either jumper page as
    // invalidating.
    if (changed_)
        site_.FrequencyChanged = true;
    step.Commit();
}

std::optional<PageMessage> JumperPageRules::Answer(const QString &key, const QString &value) {
    // A value must match an offered text exactly; its index then goes to the same setter the
    // control uses.
    auto pick = [&](const QStringList &texts,
                    void (JumperPageRules::*set)(int)) -> std::optional<PageMessage> {
        const int i = static_cast<int>(texts.indexOf(value));
        if (i < 0)
            return NotOffered(key, value);
        (this->*set)(i);
        return std::nullopt;
    };
    if (key == QLatin1String("Grade"))
        return pick(GradeTexts(), &JumperPageRules::SetGrade);
    if (key == QLatin1String("Attachment"))
        return pick(AttachmentTexts(), &JumperPageRules::SetAttachment);
    // RightAngle and SurgeProtection are accepted only on their own page; on the other page they
    // fall through to UnknownKey.
    if (key == QLatin1String("RightAngle") && end_ == End::Top)
        return pick(RightAngleTexts(), &JumperPageRules::SetRightAngle);
    // Assemblies are matched by their text as listed in the current jumper list.
    if (key == QLatin1String("Jumper"))
        return pick(jumpers_.texts(), &JumperPageRules::SelectJumper);
    if (key == QLatin1String("Length")) {
        if (lengths_.contains(value))
            return SetLength(value);
        // A typed length outside the range gets the range message, as the
        // page gives it; inside it, only the listed lengths are made.
        double number = 0;
        if (fmt::tryToFloat(value, number)) {
            if (auto refused = RangeMessage(value)) {
                length_.clear();
                return refused;
            }
        }
        return NotOffered(key, value);
    }
    if (key == QLatin1String("SurgeProtection") && end_ == End::Bottom) {
        if (surges_.indexOfText(value) < 0)
            return NotOffered(key, value);
        SetSurge(value);
        return std::nullopt;
    }
    return UnknownKey(key);
}

QStringList JumperPageRules::AnswerKeys() const {
    const QString sep = QStringLiteral(", ");
    // Each key is listed with the texts it accepts, joined by commas.
    QStringList keys{QStringLiteral("Grade: ") + GradeTexts().join(sep),
                     QStringLiteral("Attachment: ") + AttachmentTexts().join(sep)};
    if (end_ == End::Top)
        keys << QStringLiteral("RightAngle: ") + RightAngleTexts().join(sep);
    // The lengths offered in either unit: the key list is made before the
    // design's unit is known.
    auto lengths = [this, &sep](const QString &listKey) {
        QStringList items = site_.Defaults().JumperLengthChoices(listKey);
        items.removeAll(QString());
        return items.join(sep);
    };
    keys << QStringLiteral("Jumper: an assembly's description as listed")
         << QStringLiteral("Length: a length of the list, in the design's unit (feet: %1; metres: %2)")
                .arg(lengths(end_ == End::Top ? QStringLiteral("TopFeet") : QStringLiteral("Feet")),
                     lengths(QStringLiteral("Metres")));
    if (end_ == End::Bottom)
        keys << QStringLiteral("SurgeProtection: an arrestor's description as listed, or None");
    return keys;
}

} // namespace vema::wizard

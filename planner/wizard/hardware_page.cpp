/*
 * Builds the hardware page's choices (vertical and horizontal mounts, cable attachments, hardware
 * kits, hoisting grip, grounding kit, wire and lug, weatherproofing, and the entry boots and
 * plates) from the defaults INI file and the site catalog, then turns them into parts on Next.
 * Show reads the INI sections, empties every list and refills them in dependency order, selecting
 * each stored text again. Select and Answer re-run the chain of steps below a changed list: mount
 * → attachments → kits, and kit type → wire length → lug. Check parses the quantity texts into
 * checked_, and Write reads only checked_, so Check must succeed before Write. Write stores the
 * texts in the site, removes the hardware, grounding and weatherproofing parts, and generates them
 * again.
 */
#include "planner/wizard/hardware_page.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/ini_file.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/generation.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"

#include <QFileInfo>

#include <map>

namespace vema::wizard {

namespace {

// Item texts compared with list and mount texts. "None" is appended to the attachment and kit
// lists and put first in the plate and boots lists, so those lists always hold at least one item
// after they are filled.
const QString kNone = QStringLiteral("None");
const QString kRoundLegMount = QStringLiteral("Round/Leg Mount");
const QString kAngleSolidSteel = QStringLiteral("Angle/Solid Steel");
const QString kBoth = QStringLiteral("Both");
const QString kChannel = QStringLiteral("Channel (40 x 22 x 1.5mm)");
const QString kNotAvailable = QStringLiteral("na.gif");

// The location section of an installation type.
QString LocationSection(SiteLocation location) {
    // Any value not handled here gives an empty section name, and Show then offers no mounts for
    // either tab.
    switch (location) {
    case SiteLocation::Tower:
        return QStringLiteral("TowerMountType");
    case SiteLocation::Monopole:
        return QStringLiteral("MonopoleMountType");
    case SiteLocation::RoofTop:
        return QStringLiteral("RoofTopMountType");
    case SiteLocation::Parapet:
        return QStringLiteral("ParapetMountType");
    }
    return {};
}

// Wraps the key=value lines of one INI section so that value() can look them up by key: picture
// names by item text, and attachment type lists by mount text.
KeyValueList ReadSection(const platform::IniFile &ini, const QString &section) {
    KeyValueList list;
    list.lines = ini.readSectionValues(section);
    return list;
}

// A "|" list of texts; no item for an empty value.
QStringList SplitList(const QString &value) {
    // Without the empty check, splitting "" would give one empty item, and that would add a blank
    // mount to a list.
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char('|'));
}

// Case-sensitive substring test, used to sort mount, attachment and kit texts into families.
bool Contains(const QString &text, const char *part) {
    return text.contains(QLatin1String(part));
}

// The attachment types that depend on the number of run cables: offered only
// by run count (1 run 6, 10, 13; 2 runs 6, 11, 14; 3 or more 6, 12, 15).
bool AllowedByRunCount(int type, int runCount) {
    using namespace HardwareType;
    // For example, with 2 runs only Clamp, ClampA2 and ClampB2 pass; with 0 runs none of the clamp
    // types pass. Types outside the clamp family always pass.
    switch (type) {
    case Clamp:
        return runCount >= 1;
    case ClampA1:
    case ClampB1:
        return runCount == 1;
    case ClampA2:
    case ClampB2:
        return runCount == 2;
    case ClampA3:
    case ClampB3:
        return runCount >= 3;
    default:
        return true;
    }
}

// The range check takes every type numerically between ClampA1 and ClampB3, so those enum values
// must stay contiguous.
bool RunCountDependent(int type) {
    using namespace HardwareType;
    return type == Clamp || (type >= ClampA1 && type <= ClampB3);
}

// The decimal text of a type number, the form compared with the catalog's Type column by
// ListHardware and HardwareCode.
QString TypeText(int type) {
    return QString::number(type);
}

// These two arrays run parallel to quantities_ and checked_. Check reports kQuantityNames[i] for
// entry i, and Answer casts i to HwQuantity, so their order must match HwQuantity.
const char *const kQuantityKeys[] = {"BootsQuantity", "PlateQuantity", "IntegratedEntryQuantity"};
const char *const kQuantityNames[] = {"cable entry boots", "entrance plates",
                                      "integrated entry/ground systems"};

// Links each answer key to its list. Answer and AnswerKeys both walk kListKeys in declaration
// order.
struct ListKey {
    HwList list;
    const char *key;
};
const ListKey kListKeys[] = {
    {HwList::VMount, "VerticalMount"},
    {HwList::VCableAttachment, "VerticalAttachment"},
    {HwList::VHardwareKits, "VerticalHardware"},
    {HwList::VHoistingGrip, "HoistingGrip"},
    {HwList::HMount, "HorizontalMount"},
    {HwList::HCableAttachment, "HorizontalAttachment"},
    {HwList::HHardwareKits, "HorizontalHardware"},
    {HwList::GroundingKitType, "GroundingKit"},
    {HwList::WireLength, "WireLength"},
    {HwList::Lug, "Lug"},
    {HwList::Weatherproofing, "Weatherproofing"},
    {HwList::Boots, "Boots"},
    {HwList::Plate, "Plate"},
};

} // namespace

// --- HwChoice --------------------------------------------------------------------

QString HwChoice::text() const {
    // An empty text stands for no selection (-1) or an index out of range. Write stores that empty
    // text as the choice.
    return selected >= 0 && selected < items.count() ? items[static_cast<size_t>(selected)].Text : QString();
}

// Like text(), this gives an empty part number when nothing valid is selected. Callers treat an
// empty part number as "orders nothing".
QString HwChoice::partNumber() const {
    return selected >= 0 && selected < items.count() ? items[static_cast<size_t>(selected)].partNumber()
                                                     : QString();
}

// A stored text that is no longer offered falls back to the first item, not to "None". For
// example, items [A, None] with text "B" select A. An empty list gives -1.
void HwChoice::selectOrFirst(const QString &text) {
    const int i = items.indexOfText(text);
    selected = i >= 0 ? i : (items.empty() ? -1 : 0);
}

// --- HardwarePage ----------------------------------------------------------------

HardwarePage::HardwarePage(TSite &site, PageList &pages) : PageRules(site, pages) {}

HardwarePage::~HardwarePage() = default;

// Monopole sites have no vertical tab and parapet sites have no horizontal tab. No location hides
// both, and the other tabs are always shown.
bool HardwarePage::TabShown(HwTab tab) const {
    if (tab == HwTab::Vertical)
        return site_.SiteLocation != SiteLocation::Monopole;
    if (tab == HwTab::Horizontal)
        return site_.SiteLocation != SiteLocation::Parapet;
    return true;
}

QString HardwarePage::WireLabel() const {
    return QStringLiteral("Grounding Wire Length (in ") + site_.SmallUnitName() + QStringLiteral(")");
}

// Counts the entries of site_.Runs, not RunCount().
QString HardwarePage::NumCablesText() const {
    return QString::number(site_.Runs.size()) + QStringLiteral(" Cables");
}

void HardwarePage::Show() {
    // The INI file is read again on every Show, so edits to the defaults take effect the next time
    // the page opens.
    const platform::IniFile ini(site_.Defaults().readPath(), site_.Defaults().writePath());
    pictureMap_ = ReadSection(ini, QStringLiteral("Graphics"));
    const QString location = LocationSection(site_.SiteLocation);

    // The tab a design button asked for; a hidden tab opens its neighbour.
    openTab_ = vema::HardwareTab == 2 ? HwTab::Other : HwTab::Vertical;
    // Only monopole sites hide the vertical tab, and their horizontal tab is always shown.
    if (openTab_ == HwTab::Vertical && !TabShown(HwTab::Vertical))
        openTab_ = HwTab::Horizontal;

    // The first feeder part supplies the cable size and both lengths. Without a feeder, cableSize_
    // stays empty, and the grip, grounding and attachment lists get no catalog items.
    const TPart *run = site_.FirstPart(Cat::Feeder);
    cableSize_ = run ? fmt::general(run->CableSize) : QString();
    if (site_.LinesCustomized) {
        verticalLength_ = horizontalLength_ = QStringLiteral("Customized");
    } else {
        const QString unit = QStringLiteral(" ") + site_.LengthUnitName();
        verticalLength_ = run ? fmt::general(run->VerticalLength) + unit : QString();
        horizontalLength_ = run ? fmt::general(run->HorizontalLength) + unit : QString();
    }

    // Every list and quantity is reset, so no items or selections carry over from an earlier Show.
    for (HwChoice &c : lists_)
        c = HwChoice();
    for (HwQuantityEntry &q : quantities_)
        q = HwQuantityEntry();
    pictures_ = {};
    integratedEntry_ = false;

    const bool custom = site_.LinesCustomized;
    // Keys are mount texts and values are "|" lists of hardware type numbers. Customized lines
    // read their own section.
    attachMap_ =
        ReadSection(ini, custom ? QStringLiteral("CustomCableAttach") : QStringLiteral("StdCableAttach"));
    QStringList vMounts, hMounts;
    if (!location.isEmpty()) {
        vMounts = SplitList(ini.readString(location, custom ? QStringLiteral("VCustomMounts")
                                                            : QStringLiteral("VStdMounts")));
        hMounts = SplitList(ini.readString(location, custom ? QStringLiteral("HCustomMounts")
                                                            : QStringLiteral("HStdMounts")));
    }
    // The channel mount does not take the largest cable.
    if (!custom && cableSize_ == QLatin1String("2.25"))
        hMounts.removeAll(kChannel);
    // A hidden tab's mount list stays empty. Its choice text is then "", and Write stores that.
    if (TabShown(HwTab::Vertical))
        for (const QString &m : vMounts)
            list(HwList::VMount).items.add(m);
    if (TabShown(HwTab::Horizontal))
        for (const QString &m : hMounts)
            list(HwList::HMount).items.add(m);

    if (!cableSize_.isEmpty())
        site_.ListGroundingKits(list(HwList::GroundingKitType).items, cableSize_);
    // The list is filled from two hardware types in turn, and both calls append to the same list.
    HwChoice &grip = list(HwList::VHoistingGrip);
    site_.ListHardware(grip.items, TypeText(HardwareType::HoistingGrip), cableSize_);
    site_.ListHardware(grip.items, TypeText(HardwareType::HoistingGripKit), cableSize_);
    // Whatever the two calls listed is dropped when no cable size is known.
    if (cableSize_.isEmpty())
        grip.items.clear();
    grip.selectOrFirst(site_.Hardware[HwVerticalHoisting]);

    // Order matters here. The mount is selected first so that its step fills the attachments for
    // it. The stored attachment is selected before its step fills the kits, and the kits are
    // selected last. Selecting a stored text after each step replaces the first-item choice that
    // the step's own refill made.
    if (TabShown(HwTab::Vertical)) {
        list(HwList::VMount).selectOrFirst(site_.Hardware[HwVerticalMount]);
        VerticalMountStep();
        list(HwList::VCableAttachment).selectOrFirst(site_.Hardware[HwVerticalCableAttach]);
        VerticalAttachmentStep();
        list(HwList::VHardwareKits).selectOrFirst(site_.Hardware[HwVerticalHardwareKit]);
    }
    if (TabShown(HwTab::Horizontal)) {
        list(HwList::HMount).selectOrFirst(site_.Hardware[HwHorizontalMount]);
        HorizontalMountStep();
        list(HwList::HCableAttachment).selectOrFirst(site_.Hardware[HwHorizontalCableAttach]);
        HorizontalAttachmentStep();
        list(HwList::HHardwareKits).selectOrFirst(site_.Hardware[HwHorizontalHardwareKit]);
    }

    // The same pattern applies to the grounding chain: the kit type step fills the wire lengths,
    // and the wire step fills the lugs.
    list(HwList::GroundingKitType).selectOrFirst(site_.Hardware[HwGroundingKitType]);
    KitTypeStep();
    list(HwList::WireLength).selectOrFirst(site_.Hardware[HwGroundWireLength]);
    WireStep();
    list(HwList::Lug).selectOrFirst(site_.Hardware[HwLugAttachment]);

    HwChoice &weather = list(HwList::Weatherproofing);
    site_.ListWeatherproofingKits(weather.items);
    // With no weatherproofing kits in the catalog the list is disabled, and its selection stays
    // -1.
    weatherproofingEnabled_ = !weather.items.empty();
    weather.selectOrFirst(site_.WeatherproofingKit);

    // These lines run after every step, so the mount pictures replace any attachment pictures the
    // steps set.
    SetPicture(HwPicture::Vertical, TextPicture(choice(HwList::VMount).text()));
    SetPicture(HwPicture::Horizontal, TextPicture(choice(HwList::HMount).text()));

    // "None" comes first in both lists, so a stored boot or plate that is not offered falls back
    // to "None".
    HwChoice &plate = list(HwList::Plate);
    plate.items.add(kNone);
    site_.ListHardware(plate.items, TypeText(HardwareType::EntrancePlateA));
    site_.ListHardware(plate.items, TypeText(HardwareType::EntrancePlateB));
    HwChoice &boots = list(HwList::Boots);
    boots.items.add(kNone);
    site_.ListHardware(boots.items, TypeText(HardwareType::CableBootA));
    site_.ListHardware(boots.items, TypeText(HardwareType::CableBootB));
    boots.selectOrFirst(site_.CableBoot);
    plate.selectOrFirst(site_.EntrancePlate);
    auto &bootsQty = quantities_[static_cast<size_t>(HwQuantity::Boots)];
    bootsQty.text = QString::number(site_.CableBootQuantity);
    // The stored counts are shown unchanged. A count can be edited only when the chosen item
    // carries a part number.
    bootsQty.enabled = !boots.partNumber().isEmpty();
    auto &plateQty = quantities_[static_cast<size_t>(HwQuantity::Plate)];
    plateQty.text = QString::number(site_.EntrancePlateQuantity);
    plateQty.enabled = !plate.partNumber().isEmpty();
    // SetIntegratedEntry writes "1" or "0" into the count text, so the stored count must be
    // written after this call or it would be overwritten.
    SetIntegratedEntry(site_.IntegratedEntry);
    quantities_[static_cast<size_t>(HwQuantity::IntegratedEntry)].text =
        QString::number(site_.IntegratedEntryQuantity);

    // Runs again here because the vertical mount step does not run when the vertical tab is
    // hidden.
    LegMountRule();
}

// Returns false when no item has exactly this text, and Answer reports that as not offered.
bool HardwarePage::SelectText(HwList l, const QString &text) {
    const int i = choice(l).items.indexOfText(text);
    if (i < 0)
        return false;
    Select(l, i);
    return true;
}

// An index of -1 clears the choice. Any other index out of range is ignored, and no step runs.
void HardwarePage::Select(HwList l, int index) {
    HwChoice &c = list(l);
    if (index < -1 || index >= c.items.count())
        return;
    c.selected = index;
    // Each list runs the steps for the lists that depend on it. The others only update their tab's
    // picture.
    switch (l) {
    case HwList::VMount:
        VerticalMountStep();
        break;
    case HwList::VCableAttachment:
        VerticalAttachmentStep();
        break;
    case HwList::HMount:
        HorizontalMountStep();
        break;
    case HwList::HCableAttachment:
        HorizontalAttachmentStep();
        break;
    case HwList::GroundingKitType:
        KitTypeStep();
        break;
    case HwList::WireLength:
        WireStep();
        break;
    case HwList::Boots:
    case HwList::Plate:
        EntryStep(l);
        break;
    case HwList::VHardwareKits:
    case HwList::VHoistingGrip:
        SetPicture(HwPicture::Vertical, PartPicture(c));
        break;
    case HwList::HHardwareKits:
        SetPicture(HwPicture::Horizontal, PartPicture(c));
        break;
    case HwList::Weatherproofing:
        SetPicture(HwPicture::Other, TextPicture(c.text()));
        break;
    default:
        break;
    }
}

// Shows the picture for the list's current choice without changing any list or selection.
void HardwarePage::EnterList(HwList l) {
    const HwChoice &c = choice(l);
    switch (l) {
    case HwList::VMount:
        SetPicture(HwPicture::Vertical, TextPicture(c.text()));
        break;
    case HwList::VCableAttachment:
    case HwList::VHardwareKits:
    case HwList::VHoistingGrip:
        SetPicture(HwPicture::Vertical, PartPicture(c));
        break;
    case HwList::HMount:
        SetPicture(HwPicture::Horizontal, TextPicture(c.text()));
        break;
    case HwList::HCableAttachment:
    case HwList::HHardwareKits:
        SetPicture(HwPicture::Horizontal, PartPicture(c));
        break;
    case HwList::GroundingKitType:
    case HwList::Weatherproofing:
        SetPicture(HwPicture::Other, TextPicture(c.text()));
        break;
    case HwList::Boots:
    case HwList::Plate:
        SetPicture(HwPicture::Optional, PartPicture(c));
        break;
    default:
        break;
    }
}

void HardwarePage::EnterIntegratedEntry() {
    SetPicture(HwPicture::Optional, Picture(QStringLiteral("aport2.gif")));
}

// The text is stored as given and is parsed only by Check.
void HardwarePage::SetQuantityText(HwQuantity q, const QString &text) {
    quantities_[static_cast<size_t>(q)].text = text;
}

// The count text is reset to 1 or 0, so any count typed earlier is lost.
void HardwarePage::SetIntegratedEntry(bool yes) {
    integratedEntry_ = yes;
    auto &entry = quantities_[static_cast<size_t>(HwQuantity::IntegratedEntry)];
    entry.enabled = yes;
    entry.text = yes ? QStringLiteral("1") : QStringLiteral("0");
}

// --- Steps -------------------------------------------------------------------------

void HardwarePage::FillAttachments(HwList attachment, const QString &mount) {
    HwChoice &c = list(attachment);
    const QString previous = c.text();
    c = HwChoice();
    const int runCount = site_.RunCount();
    if (!cableSize_.isEmpty()) {
        // Entries are trimmed, and entries that are not integers are skipped. For example, " 12 "
        // counts as 12 and "abc" is ignored.
        for (const QString &typeText : SplitList(attachMap_.value(mount))) {
            int type = 0;
            if (!fmt::tryToInt(typeText.trimmed(), type))
                continue;
            if (RunCountDependent(type) && !AllowedByRunCount(type, runCount))
                continue;
            site_.ListHardware(c.items, TypeText(type), cableSize_);
        }
    }
    // "None" is always last, so it is chosen only when the list holds nothing else or the previous
    // choice was "None".
    c.items.add(kNone);
    c.selectOrFirst(previous);
}

// The attachment step sets an attachment picture first, and the mount picture then replaces it.
// The leg mount rule depends on the vertical mount text.
void HardwarePage::VerticalMountStep() {
    FillAttachments(HwList::VCableAttachment, choice(HwList::VMount).text());
    VerticalAttachmentStep();
    SetPicture(HwPicture::Vertical, TextPicture(choice(HwList::VMount).text()));
    LegMountRule();
}

void HardwarePage::HorizontalMountStep() {
    FillAttachments(HwList::HCableAttachment, choice(HwList::HMount).text());
    HorizontalAttachmentStep();
    SetPicture(HwPicture::Horizontal, TextPicture(choice(HwList::HMount).text()));
}

// Picks the adapter type by run count: up to 2 runs gives TwoRunAdapter, 3 or 4 gives
// FourRunAdapter, and 5 or more gives SixRunAdapter. For example, 3 runs give FourRunAdapter, and
// 0 runs give TwoRunAdapter.
void HardwarePage::AddClickOnType(OptionList &items) const {
    if (cableSize_.isEmpty())
        return;
    const int r = site_.RunCount();
    const int type = r <= 2 ? HardwareType::TwoRunAdapter
                            : (r <= 4 ? HardwareType::FourRunAdapter : HardwareType::SixRunAdapter);
    site_.ListHardware(items, TypeText(type), cableSize_);
}

// The mount text is matched by substring, and the first branch that matches wins.
// "Angle/Pre-Punched" is tested before "Angle/Solid", and "Round Mount"/"Both" before "Round/Leg".
void HardwarePage::VerticalAttachmentStep() {
    using namespace HardwareType;
    const QString m = choice(HwList::VMount).text();
    const QString a = choice(HwList::VCableAttachment).text();
    HwChoice &kits = list(HwList::VHardwareKits);
    const QString previous = kits.text();
    kits = HwChoice();
    OptionList &items = kits.items;
    const bool standard = Contains(a, "Standard");
    const bool clickOn = Contains(a, "Click-On");
    const bool snapIn = Contains(a, "Snap-In");
    const bool grabfast = Contains(a, "Grabfast");
    // Marks an attachment family this mount handles. Snap-In and Grabfast attachments list no kits
    // but still count, so their part picture can replace the mount picture.
    bool named = false;
    if (Contains(m, "Angle/Pre-Punched")) {
        if (standard) {
            site_.ListHardware(items, TypeText(PrePunchedKitA));
            site_.ListHardware(items, TypeText(PrePunchedKitB));
            site_.ListHardware(items, TypeText(AdapterKit));
        } else if (clickOn) {
            AddClickOnType(items);
        }
        named = standard || clickOn || snapIn || grabfast;
    } else if (Contains(m, "Angle/Solid")) {
        if (standard)
            site_.ListHardware(items, TypeText(AdapterKit));
        else if (clickOn)
            AddClickOnType(items);
        named = standard || clickOn || grabfast;
    } else if (Contains(m, "Round/Face")) {
        if (standard) {
            site_.ListHardware(items, TypeText(RoundMemberAdapter));
            site_.ListHardware(items, TypeText(LegAdapter));
        }
        named = standard;
    } else if (Contains(m, "Round Mount") || Contains(m, "Both")) {
        if (standard) {
            site_.ListHardware(items, TypeText(LegAdapter));
            site_.ListHardware(items, TypeText(RoundMemberAdapter));
        }
        named = standard;
    } else if (Contains(m, "Round/Leg")) {
        if (standard) {
            site_.ListHardware(items, TypeText(RoundMemberAdapter));
        } else if (clickOn) {
            AddClickOnType(items);
            site_.ListHardware(items, TypeText(RoundMemberAdapter));
        }
        named = standard || clickOn;
    }
    items.add(kNone);
    kits.selectOrFirst(previous);
    // The attachment picture is shown only for a handled family with a real part, so "None" keeps
    // the mount picture.
    if (named && !choice(HwList::VCableAttachment).partNumber().isEmpty())
        SetPicture(HwPicture::Vertical, PartPicture(choice(HwList::VCableAttachment)));
}

// Only angle mounts get horizontal kits, so every other mount offers just "None". Unlike the
// vertical step, a pre-punched mount gets no adapter kit here, while a click-on attachment on a
// solid angle mount adds one after the run adapter.
void HardwarePage::HorizontalAttachmentStep() {
    using namespace HardwareType;
    const QString m = choice(HwList::HMount).text();
    const QString a = choice(HwList::HCableAttachment).text();
    HwChoice &kits = list(HwList::HHardwareKits);
    const QString previous = kits.text();
    kits = HwChoice();
    OptionList &items = kits.items;
    const bool standard = Contains(a, "Standard");
    const bool clickOn = Contains(a, "Click-On");
    const bool snapIn = Contains(a, "Snap-In");
    const bool grabfast = Contains(a, "Grabfast");
    bool named = false;
    if (Contains(m, "Angle/Pre-Punched")) {
        if (standard) {
            site_.ListHardware(items, TypeText(PrePunchedKitA));
            site_.ListHardware(items, TypeText(PrePunchedKitB));
        } else if (clickOn) {
            AddClickOnType(items);
        }
        named = standard || clickOn || snapIn || grabfast;
    } else if (Contains(m, "Angle/Solid")) {
        if (standard) {
            site_.ListHardware(items, TypeText(AdapterKit));
        } else if (clickOn) {
            AddClickOnType(items);
            site_.ListHardware(items, TypeText(AdapterKit));
        }
        named = standard || clickOn || grabfast;
    }
    items.add(kNone);
    kits.selectOrFirst(previous);
    if (named && !choice(HwList::HCableAttachment).partNumber().isEmpty())
        SetPicture(HwPicture::Horizontal, PartPicture(choice(HwList::HCableAttachment)));
}

// "PLUS" is tested first, so a name containing both words gives 2. Any other name gives 3. The
// number is passed as text to ListGroundingKits.
int HardwarePage::KindCode() const {
    const QString kit = choice(HwList::GroundingKitType).text();
    if (Contains(kit, "PLUS"))
        return 2;
    if (Contains(kit, "EARTHWELL"))
        return 1;
    return 3;
}

// The wire list is filled for the current kit type and cable size, and then the lug list is
// refilled for the new wire.
void HardwarePage::KitTypeStep() {
    HwChoice &wire = list(HwList::WireLength);
    const QString previous = wire.text();
    wire = HwChoice();
    if (!cableSize_.isEmpty())
        site_.ListGroundingKits(wire.items, cableSize_, {}, QString::number(KindCode()));
    wire.selectOrFirst(previous);
    WireStep();
    SetPicture(HwPicture::Other, TextPicture(choice(HwList::GroundingKitType).text()));
}

void HardwarePage::WireStep() {
    HwChoice &lug = list(HwList::Lug);
    const QString previous = lug.text();
    lug = HwChoice();
    const QString wire = choice(HwList::WireLength).text();
    // With no wire length, the lug list stays empty, and Write then generates no grounding parts.
    if (!cableSize_.isEmpty() && !wire.isEmpty())
        site_.ListGroundingKits(lug.items, cableSize_, wire, QString::number(KindCode()));
    lug.selectOrFirst(previous);
}

void HardwarePage::EntryStep(HwList l) {
    const HwChoice &c = choice(l);
    auto &entry =
        quantities_[static_cast<size_t>(l == HwList::Boots ? HwQuantity::Boots : HwQuantity::Plate)];
    // Any new boot or plate choice resets its count to 1 when the item has a part number and a
    // text, and to 0 otherwise. A typed count is discarded.
    entry.enabled = !c.partNumber().isEmpty() && !c.text().isEmpty();
    entry.text = entry.enabled ? QStringLiteral("1") : QStringLiteral("0");
    SetPicture(HwPicture::Optional, PartPicture(c));
}

// The page is removed before it may be inserted again, so repeated calls never add it twice. The
// mount text must match exactly, and customized lines never get the page.
void HardwarePage::LegMountRule() {
    roundLegMount_ = choice(HwList::VMount).text() == kRoundLegMount;
    pages_.Remove(PageId::LegMount);
    if (roundLegMount_ && !site_.LinesCustomized)
        pages_.InsertAfterCurrent(PageId::LegMount);
}

// --- Pictures ------------------------------------------------------------------------

HwPictureFile HardwarePage::Picture(const QString &name) const {
    // Only a plain file name of the GIF folder is taken; anything else, or a
    // picture that is not there, shows "na.gif".
    auto find = [this](const QString &n) -> QString {
        // Names holding a path separator, "." or ".." are refused before any folder is searched.
        const QString trimmed = n.trimmed();
        if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')) ||
            trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
            return {};
        // The user folder is searched before the application folder, and the first folder that has
        // the picture wins.
        for (const QString &base :
             {site_.Environment().folders.userFolder, site_.Environment().folders.appFolder}) {
            if (base.isEmpty())
                continue;
            const QString folder = platform::Folders::resolveExisting(base, QStringLiteral("GIF"));
            if (folder.isEmpty())
                continue;
            const QString path = platform::Folders::resolveExisting(folder, trimmed);
            if (path.isEmpty())
                continue;
            const QString canonical = QFileInfo(path).canonicalFilePath();
            const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
            // Comparing canonical paths means a link that resolves outside the GIF folder is not
            // used.
            if (!canonical.isEmpty() && canonical.startsWith(canonicalFolder + QLatin1Char('/')) &&
                QFileInfo(canonical).isFile())
                return path;
        }
        return {};
    };
    // A found "cold.gif" (in any case) gets 123 and every other picture gets 59.
    const QString path = find(name);
    if (!path.isEmpty())
        return {path, QFileInfo(path).fileName().compare(QLatin1String("cold.gif"), Qt::CaseInsensitive) == 0
                          ? 123
                          : 59};
    // If "na.gif" is missing too, the path is empty.
    return {find(kNotAvailable), 59};
}

HwPictureFile HardwarePage::TextPicture(const QString &text) const {
    // Looks up the picture name by the trimmed item text in the Graphics section. A text with no
    // entry gives an empty name, so "na.gif" is shown.
    return Picture(pictureMap_.value(text.trimmed()));
}

HwPictureFile HardwarePage::PartPicture(const HwChoice &c) const {
    const QString pn = c.partNumber();
    if (pn.isEmpty())
        return Picture(kNotAvailable);
    // Uses the first hardware line whose feet or metres part number matches.
    for (int i = 0; i < site_.HardwareLines.size(); ++i) {
        const CatalogLine line = site_.HardwareLines.at(i);
        if (line.field(HardwareCol::PartNumberFeet) == pn || line.field(HardwareCol::PartNumberMetres) == pn)
            return Picture(line.fieldString(HardwareCol::Picture));
    }
    return Picture(kNotAvailable);
}

// Gives the generation code of a catalog part: its type text, with the cable size appended for leg
// adapters, and "0" plus the size for adapter kits. For example, a size of 1.25 gives the adapter
// kit's type text followed by "01.25". An unknown part gives an empty code.
QString HardwarePage::HardwareCode(const QString &partNumber) const {
    if (partNumber.isEmpty())
        return {};
    for (int i = 0; i < site_.HardwareLines.size(); ++i) {
        const CatalogLine line = site_.HardwareLines.at(i);
        if (line.field(HardwareCol::PartNumberFeet) != partNumber &&
            line.field(HardwareCol::PartNumberMetres) != partNumber)
            continue;
        const QString type = line.fieldString(HardwareCol::Type);
        const QString size = line.fieldString(HardwareCol::CableSize);
        if (type == TypeText(HardwareType::LegAdapter))
            return type + size;
        if (type == TypeText(HardwareType::AdapterKit))
            return type + QStringLiteral("0") + size;
        return type;
    }
    return {};
}

// --- Next ------------------------------------------------------------------------------

std::optional<PageMessage> HardwarePage::Check() {
    for (size_t i = 0; i < quantities_.size(); ++i) {
        int value = 0;
        // Negative counts and text that is not an integer are both invalid, and surrounding spaces
        // are trimmed first.
        const bool valid = fmt::tryToInt(quantities_[i].text.trimmed(), value) && value >= 0;
        // An entry the user cannot change (nothing chosen) orders nothing: a
        // stored value it cannot show as a count is taken as 0.
        if (!valid && !quantities_[i].enabled) {
            checked_[i] = 0;
            continue;
        }
        // An entry the user can change must hold a valid count. The message carries the answer key
        // of that entry.
        if (!valid)
            return PageMessage{QStringLiteral("The quantity of %1 must be a whole number of 0 or more.")
                                   .arg(QLatin1String(kQuantityNames[i])),
                               platform::MsgKind::Error, QLatin1String(kQuantityKeys[i])};
        // A disabled entry with a valid count keeps that count, so Write can still order it.
        checked_[i] = value;
    }
    return std::nullopt;
}

void HardwarePage::Generate(const QString &code, int kind, int horizontal) {
    // An empty code comes from no selection or a part the catalog lacks, and it generates nothing.
    if (!code.isEmpty())
        GenerateHardwareParts(site_, code, kind, horizontal);
}

void HardwarePage::Write() {
    // Every change below happens before step.Commit() at the end.
    GenerationStep step(site_);
    site_.Hardware[HwVerticalMount] = choice(HwList::VMount).text();
    site_.Hardware[HwVerticalCableAttach] = choice(HwList::VCableAttachment).text();
    site_.Hardware[HwVerticalHardwareKit] = choice(HwList::VHardwareKits).text();
    site_.Hardware[HwVerticalHoisting] = choice(HwList::VHoistingGrip).text();
    site_.Hardware[HwHorizontalMount] = choice(HwList::HMount).text();
    site_.Hardware[HwHorizontalCableAttach] = choice(HwList::HCableAttachment).text();
    site_.Hardware[HwHorizontalHardwareKit] = choice(HwList::HHardwareKits).text();
    site_.Hardware[HwGroundingKitType] = choice(HwList::GroundingKitType).text();
    site_.Hardware[HwLugAttachment] = choice(HwList::Lug).text();
    site_.Hardware[HwGroundWireLength] = choice(HwList::WireLength).text();
    // All the hardware texts are fitted, including entries this method does not assign.
    for (QString &h : site_.Hardware)
        h = FitField(h, Str75);
    site_.WeatherproofingKit = FitField(choice(HwList::Weatherproofing).text(), Str75);
    site_.CableBoot = FitField(choice(HwList::Boots).text(), Str75);
    site_.EntrancePlate = FitField(choice(HwList::Plate).text(), Str75);
    site_.CableBootQuantity = checked_[static_cast<size_t>(HwQuantity::Boots)];
    site_.EntrancePlateQuantity = checked_[static_cast<size_t>(HwQuantity::Plate)];
    site_.IntegratedEntryQuantity = checked_[static_cast<size_t>(HwQuantity::IntegratedEntry)];
    site_.IntegratedEntry = integratedEntry_;
    site_.RoundLegMount = roundLegMount_;

    // These parts are removed before generation, so repeated Next presses do not add the same
    // parts twice.
    site_.RemoveParts(Cat::Hardware);
    site_.RemoveParts(Cat::HardwareExtra);

    const QString vMount = choice(HwList::VMount).text();
    const QString adapterUncounted = QString::number(HardwareType::AdapterKitUncounted);
    // The uncounted adapter kit of a click-on hanger on solid steel angle.
    auto solidSteelAdapter = [&] {
        TPart *run = site_.FirstPart(Cat::Feeder);
        const int quantity = run ? run->Quantity : 0;
        Generate(adapterUncounted, 2, 0);
        if ((run = site_.FirstPart(Cat::Feeder)))
            run->Quantity = quantity;
    };

    const QString vAttach = HardwareCode(choice(HwList::VCableAttachment).partNumber());
    if (!vAttach.isEmpty()) {
        Generate(vAttach, 0, 0);
        if (vAttach == TypeText(HardwareType::ClickOnHanger) && vMount == kAngleSolidSteel)
            solidSteelAdapter();
        // A round member hanger on a "Both" mount is generated a second time, together with a
        // size-one adapter kit.
        if (vAttach == TypeText(HardwareType::RoundMemberHanger) && vMount == kBoth) {
            Generate(vAttach, 0, 0);
            Generate(QString::number(HardwareType::AdapterKitSize1), 0, 0);
        }
    }
    // With a round leg mount on standard lines, the vertical hardware kit is not generated here.
    if (!roundLegMount_ || site_.LinesCustomized)
        Generate(HardwareCode(choice(HwList::VHardwareKits).partNumber()), 0, 0);
    Generate(HardwareCode(choice(HwList::VHoistingGrip).partNumber()), 0, 0);

    const QString hAttach = HardwareCode(choice(HwList::HCableAttachment).partNumber());
    if (!hAttach.isEmpty()) {
        // The last argument of Generate is 1 for horizontal parts and 0 for vertical ones.
        Generate(hAttach, 0, 1);
        if (hAttach == TypeText(HardwareType::ClickOnHanger) && vMount == kAngleSolidSteel)
            solidSteelAdapter();
    }
    Generate(HardwareCode(choice(HwList::HHardwareKits).partNumber()), 0, 1);

    auto addPart = [this](const QString &pn, int category, int quantity) {
        site_.Part(site_.AddPart(pn, QString(), category)).Quantity = quantity;
    };
    const int plateQty = checked_[static_cast<size_t>(HwQuantity::Plate)];
    // Plates and boots are added only with a real part and a count other than 0. For example,
    // "None" or a count of 0 adds nothing.
    if (!choice(HwList::Plate).partNumber().isEmpty() && plateQty != 0)
        addPart(choice(HwList::Plate).partNumber(), Cat::Hardware, plateQty);
    const int bootsQty = checked_[static_cast<size_t>(HwQuantity::Boots)];
    if (!choice(HwList::Boots).partNumber().isEmpty() && bootsQty != 0)
        addPart(choice(HwList::Boots).partNumber(), Cat::Hardware, bootsQty);
    const int entryQty = checked_[static_cast<size_t>(HwQuantity::IntegratedEntry)];
    if (integratedEntry_ && entryQty != 0) {
        OptionList entry;
        site_.ListHardware(entry, TypeText(HardwareType::IntegratedEntry));
        // The integrated entry uses the first catalog item of its type, and nothing is added if
        // the catalog has none.
        if (!entry.empty())
            addPart(entry.front().partNumber(), Cat::Hardware, entryQty);
    }

    if (site_.Defaults().IsCustomerEdition()) {
        // One customer kit per four run cables of each size, for the sizes
        // the catalog has a kit for.
        std::vector<std::pair<QString, int>> sizes;
        // Adds one run to the count for a size, starting a new size at 1.
        auto count = [&sizes](const QString &size) {
            for (auto &s : sizes)
                if (s.first == size) {
                    ++s.second;
                    return;
                }
            sizes.emplace_back(size, 1);
        };
        if (!site_.LinesCustomized) {
            if (!cableSize_.isEmpty())
                sizes.emplace_back(cableSize_, static_cast<int>(site_.Runs.size()));
        } else {
            for (const QString &runLine : site_.Runs) {
                // A customized run line's part number is the text before its first "|". Runs whose
                // part is not in the design are not counted.
                const QString pn = runLine.section(QLatin1Char('|'), 0, 0);
                const int i = site_.IndexOfPart(pn);
                if (i >= 0)
                    count(fmt::general(site_.Part(i).CableSize));
            }
        }
        for (const auto &[size, runs] : sizes) {
            OptionList kit;
            site_.ListHardware(kit, TypeText(HardwareType::CustomerHardware), size);
            if (!kit.empty())
                addPart(kit.front().partNumber(), Cat::HardwareExtra, TSite::RoundUp(runs / 4.0));
        }
        // Each customer extra that the catalog lists is added once.
        for (int type : {HardwareType::CustomerExtraA, HardwareType::CustomerExtraB}) {
            OptionList extra;
            site_.ListHardware(extra, TypeText(type));
            if (!extra.empty())
                addPart(extra.front().partNumber(), Cat::HardwareExtra, 1);
        }
    }

    site_.RemoveParts(Cat::GroundingKit);
    if (!choice(HwList::Lug).partNumber().isEmpty()) {
        const QString kitType = choice(HwList::GroundingKitType).text().trimmed();
        QString kitCode;
        // Takes the kit code from the first ground line whose trimmed kit name matches. With no
        // match, an empty code is still passed on.
        for (int i = 0; i < site_.GroundLines.size(); ++i) {
            const CatalogLine line = site_.GroundLines.at(i);
            if (line.field(GroundCol::KitName).trimmed() == kitType) {
                kitCode = line.fieldString(GroundCol::KitCode);
                break;
            }
        }
        const QString lug = choice(HwList::Lug).text().toUpper();
        // The lug text is upper-cased before matching: "FACTORY ONE" gives 0, "FACTORY TWO" 1,
        // "FIELD ONE" 2, and any other text 3.
        const int lugKind = lug.contains(QLatin1String("FACTORY ONE"))   ? 0
                            : lug.contains(QLatin1String("FACTORY TWO")) ? 1
                            : lug.contains(QLatin1String("FIELD ONE"))   ? 2
                                                                         : 3;
        GenerateGroundingParts(site_, kitCode, choice(HwList::WireLength).text(), lugKind);
    }

    site_.RemoveParts(Cat::WeatherproofingKit);
    const QString weather = choice(HwList::Weatherproofing).text();
    // No weatherproofing choice generates nothing. A choice containing "COLD" in any case asks for
    // the cold variant.
    if (!weather.isEmpty())
        GenerateWeatherproofingParts(site_, weather.toUpper().contains(QLatin1String("COLD")));
    step.Commit();
}

// --- Answers ---------------------------------------------------------------------------

QStringList HardwarePage::AnswerKeys() const {
    // Lists one help line per key, in the order Answer tests them.
    QStringList keys;
    for (const ListKey &k : kListKeys)
        keys << QLatin1String(k.key) + QStringLiteral(": an item of the list");
    keys << QStringLiteral("IntegratedEntry: Y or N");
    for (const char *k : kQuantityKeys)
        keys << QLatin1String(k) + QStringLiteral(": a whole number");
    return keys;
}

std::optional<PageMessage> HardwarePage::Answer(const QString &key, const QString &value) {
    for (const ListKey &k : kListKeys)
        if (key == QLatin1String(k.key)) {
            // The value must match an item text exactly. A match runs the same steps as a user
            // selection.
            if (!SelectText(k.list, value))
                return NotOffered(key, value);
            return std::nullopt;
        }
    if (key == QLatin1String("IntegratedEntry")) {
        // Only "Y" or "N" in upper case is taken.
        if (value != QLatin1String("Y") && value != QLatin1String("N"))
            return NotOffered(key, value);
        SetIntegratedEntry(value == QLatin1String("Y"));
        return std::nullopt;
    }
    for (size_t i = 0; i < std::size(kQuantityKeys); ++i)
        if (key == QLatin1String(kQuantityKeys[i])) {
            // A disabled count cannot be answered. An enabled count is stored as given and is
            // checked only by Check.
            if (!quantities_[i].enabled)
                return NotOffered(key, value);
            SetQuantityText(static_cast<HwQuantity>(i), value);
            return std::nullopt;
        }
    return UnknownKey(key);
}

} // namespace vema::wizard

#pragma once
// The rules of the installation hardware page: how the feeder cables are fixed
// along their vertical and horizontal runs (type of mount, cable attachment,
// mounting hardware, hoisting grip), the grounding kits, the entry
// weatherproofing and the cable-entry accessories. What is offered follows the
// kind of installation, the feeder cable's size and the number of runs; the
// mounts and attachments come from the settings file, the items from the
// hardware and grounding catalogs.
//
// Settings file sections (read at each Show): the location section of the
// installation type ("TowerMountType", "MonopoleMountType", "RoofTopMountType",
// "ParapetMountType") with the mount lists "VStdMounts", "HStdMounts",
// "VCustomMounts", "HCustomMounts"; "StdCableAttach" / "CustomCableAttach"
// giving, per mount text, the hardware item types offered as attachments;
// "Graphics" giving the picture of a mount, grounding kit or weatherproofing
// kit text.
//
// Next generates, in order: the vertical attachment, the vertical mounting
// hardware (not on a round-leg tower, whose leg clamp kits the leg mounting
// page makes), the hoisting grip, the horizontal attachment and mounting
// hardware, the entrance plate, boots and integrated entry, the customer
// edition's kits, then the grounding and weatherproofing kits. Each generator
// runs only for a list whose selected item carries a part number ("None" or an
// empty list orders nothing).
#include "planner/core/defaults.h"
#include "planner/core/part.h"
#include "planner/wizard/page_rules.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vema::wizard {

// The lists of the page, by the control that shows them.
enum class HwList {
    VMount,           // cboVMount
    VCableAttachment, // cboVCableAttachment
    VHardwareKits,    // cboVHardwareKits
    VHoistingGrip,    // cboVHoistingGrip
    HMount,           // cboHMount
    HCableAttachment, // cboHCableAttachment
    HHardwareKits,    // cboHHardwareKits
    GroundingKitType, // cboGroundingKitType
    WireLength,       // cboWireLength
    Lug,              // cboLug
    Weatherproofing,  // cboWeatherproofing
    Boots,            // cboBoots
    Plate,            // cboPlate
    Count
};

// The tabs of the page, in order.
enum class HwTab { Vertical = 0, Horizontal = 1, Other = 2, CableEntry = 3 };

// The picture areas of the page.
enum class HwPicture { Vertical, Horizontal, Other, Optional, Count };

// The quantity entries of the page.
enum class HwQuantity { Boots, Plate, IntegratedEntry, Count };

// One list of the page: its items and the selected one (-1 none).
struct HwChoice {
    OptionList items;
    int selected = -1;

    QString text() const;
    QString partNumber() const;
    // Select the item equal to `text`, else the first item.
    void selectOrFirst(const QString &text);
};

// A picture on show: the file (empty: none) and its distance from the top.
struct HwPictureFile {
    QString file;
    int top = 59;
    friend bool operator==(const HwPictureFile &, const HwPictureFile &) = default;
};

// A quantity entry: the typed text and whether it takes input.
struct HwQuantityEntry {
    QString text;
    bool enabled = false;
};

class HardwarePage : public PageRules {
public:
    HardwarePage(TSite &site, PageList &pages);
    ~HardwarePage() override;

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // --- What Show fills in ---------------------------------------------------------
    const HwChoice &choice(HwList list) const { return lists_[static_cast<size_t>(list)]; }
    bool TabShown(HwTab tab) const;
    HwTab OpenTab() const { return openTab_; }
    QString VerticalLengthText() const { return verticalLength_; }
    QString HorizontalLengthText() const { return horizontalLength_; }
    // "Grounding Wire Length (in inches)".
    QString WireLabel() const;
    // "<n> Cables".
    QString NumCablesText() const;
    bool WeatherproofingEnabled() const { return weatherproofingEnabled_; }
    const HwQuantityEntry &quantity(HwQuantity q) const { return quantities_[static_cast<size_t>(q)]; }
    bool IntegratedEntry() const { return integratedEntry_; }
    bool RoundLegMount() const { return roundLegMount_; }
    const HwPictureFile &picture(HwPicture area) const { return pictures_[static_cast<size_t>(area)]; }

    // --- Choices ------------------------------------------------------------------
    // Selects item `index` of `list` and runs that list's step (dependent
    // lists, the quantity entries, the leg mounting page, the pictures).
    void Select(HwList list, int index);
    // Selects the item with that text; false when the list has none.
    bool SelectText(HwList list, const QString &text);
    void SetQuantityText(HwQuantity q, const QString &text);
    // "Yes" (true) or "No" of the integrated entry group.
    void SetIntegratedEntry(bool yes);
    // The picture a list shows when it is entered (nothing for lists without
    // one); it becomes the picture of its area.
    void EnterList(HwList list);
    // The integrated entry group was entered: its picture.
    void EnterIntegratedEntry();

    // The hardware code of an item's part number: the item type of its
    // HARDWARE.DAT line, with the size appended for type 20 and "0" and the
    // size for type 1; "" when no line has that part number.
    QString HardwareCode(const QString &partNumber) const;

private:
    HwChoice &list(HwList l) { return lists_[static_cast<size_t>(l)]; }
    void VerticalMountStep();
    void HorizontalMountStep();
    void VerticalAttachmentStep();
    void HorizontalAttachmentStep();
    void KitTypeStep();
    void WireStep();
    void EntryStep(HwList list);
    void LegMountRule();
    void FillAttachments(HwList attachment, const QString &mount);
    void AddClickOnType(OptionList &items) const;
    int KindCode() const;
    HwPictureFile TextPicture(const QString &text) const;
    HwPictureFile PartPicture(const HwChoice &choice) const;
    HwPictureFile Picture(const QString &name) const;
    void SetPicture(HwPicture area, const HwPictureFile &file) {
        pictures_[static_cast<size_t>(area)] = file;
    }
    void Generate(const QString &code, int kind, int horizontal);

    std::array<HwChoice, static_cast<size_t>(HwList::Count)> lists_;
    std::array<HwQuantityEntry, static_cast<size_t>(HwQuantity::Count)> quantities_;
    std::array<HwPictureFile, static_cast<size_t>(HwPicture::Count)> pictures_;
    KeyValueList attachMap_;  // the cable-attachment section read at show
    KeyValueList pictureMap_; // "Graphics"
    HwTab openTab_ = HwTab::Vertical;
    QString verticalLength_, horizontalLength_;
    QString cableSize_;
    bool weatherproofingEnabled_ = true;
    bool integratedEntry_ = false;
    bool roundLegMount_ = false;
    // The quantities Check accepted, for Write.
    std::array<int, static_cast<size_t>(HwQuantity::Count)> checked_{};
};

} // namespace vema::wizard

#pragma once
// The rules of the top and bottom jumper pages. Each picks a cable assembly
// of JUMPER.DAT by grade, attachment and connector (the top one also by its
// right-angle connector) and its length from the lengths of "JumperLengths";
// the bottom page also picks the surge protection at the radio end. Next
// orders the assembly under its stocked number when section "Quorvel" stocks
// it (JumperOrderNumber), else priced by length, and stores the connector
// codes the feeder page needs; the top page adds the antenna-end
// weatherproofing, the bottom page the arrestor.
#include "planner/core/catalog.h"
#include "planner/core/part.h"
#include "planner/wizard/page_rules.h"

#include <optional>

namespace vema::wizard {

class JumperPageRules : public PageRules {
public:
    enum class End { Top, Bottom };

    JumperPageRules(TSite &site, PageList &pages, End end);

    static const QStringList &GradeTexts();
    static const QStringList &AttachmentTexts();
    static const QStringList &RightAngleTexts();

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    End end() const { return end_; }
    // The part category of the page's jumper: 71 top, 72 bottom.
    int Category() const;

    // "Jumper Length in (Feet)" on the top page, "(Feet)" on the bottom page.
    const QString &UnitLabel() const { return unitLabel_; }
    // "(Stocked lengths are ...)" in the design's unit.
    const QString &StockNote() const { return stockNote_; }
    const QStringList &LengthItems() const { return lengths_; }

    // The options; each setter runs the option step (the bottom page then
    // its assembly step, so that the surge list fits the assembly selected).
    int Grade() const { return grade_; }
    int Attachment() const { return attachment_; }
    int RightAngle() const { return rightAngle_; }
    // All three at once (one option step).
    void SetOptions(int grade, int attachment, int rightAngle);
    void SetGrade(int index);
    void SetAttachment(int index);
    void SetRightAngle(int index);

    // The assemblies offered, the one selected (-1 none) and, when none is
    // offered, the note saying so.
    const OptionList &Jumpers() const { return jumpers_; }
    int JumperIndex() const { return jumperIndex_; }
    void SelectJumper(int index);
    QString EmptyNote() const;

    // The length selected ("" none). SetLength checks a length against the
    // range of the list (0.5 up to its largest length): outside it the
    // message is returned and no length stays selected.
    const QString &Length() const { return length_; }
    std::optional<PageMessage> SetLength(const QString &length);

    // Bottom page: the surge protection items (the arrestors that mate with
    // the assembly, then "None") and the text chosen.
    const OptionList &SurgeItems() const { return surges_; }
    const QString &Surge() const { return surge_; }
    void SetSurge(const QString &text);

    // Changed: the page's choice invalidates the feeder page.
    bool Changed() const { return changed_; }

    // The picture of the right-angle button ("" none) and of the surge button.
    QString RightAnglePicture() const;
    QString SurgePicture() const;

    // The part number Next orders and whether it is stocked, for the
    // selection on show ("" when no assembly or no length is selected).
    QString OrderNumber() const;

private:
    void OptionStep();
    void AssemblyStep();
    void PageListRule();
    // The offered assembly of the design's jumper part: its part number first
    // (a stocked number by its base), then its description; -1 none.
    int StoredJumperIndex() const;
    // The surge item of a text as shown or as the design keeps it (cut to
    // its field); -1 none.
    int SurgeIndex(const QString &text) const;
    std::optional<double> LargestLength() const;
    // The range message for a length outside 0.5 to the largest listed one.
    std::optional<PageMessage> RangeMessage(const QString &length) const;
    std::optional<CatalogLine> SelectedLine() const;

    End end_;
    QString unitLabel_;
    QString stockNote_;
    QStringList lengths_;
    int grade_ = 0;
    int attachment_ = 0;
    int rightAngle_ = 0;
    OptionList jumpers_;
    int jumperIndex_ = -1;
    QString length_;
    OptionList surges_;
    QString surge_;
    bool changed_ = false;
};

class TopJumperPage : public JumperPageRules {
public:
    TopJumperPage(TSite &site, PageList &pages) : JumperPageRules(site, pages, End::Top) {}
};

class BottomJumperPage : public JumperPageRules {
public:
    BottomJumperPage(TSite &site, PageList &pages) : JumperPageRules(site, pages, End::Bottom) {}
};

} // namespace vema::wizard

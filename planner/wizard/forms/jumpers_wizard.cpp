/*
 * Builds the transmission-line configuration page. Four clickable line sketches with radio buttons
 * choose a JumperUse arrangement, and two radio groups choose the radio connector and the unit of
 * measure. Each control's click passes its value to the JumpersPage rules, which FormCreate makes.
 * FormShow runs the rules' Show step and copies their state into the controls with signals
 * blocked. Next leaves the checks to NextByRules.
 */
#include "planner/wizard/forms/jumpers_wizard.h"

#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"
#include "planner/widgets/radio_group.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>

namespace vema::wizard {

namespace {

// A sketch of one arrangement: the antenna at the top, the radio at the
// bottom, the main feeder between them and the jumpers the arrangement has
// (drawn as flexible lines). A click on it runs `clicked`.
class TLineSketch : public QWidget {
public:
    // The sketch keeps the arrangement it draws and the action to run on a click.
    TLineSketch(QWidget *parent, JumperUse arrangement, std::function<void()> clicked)
        : QWidget(parent), arrangement_(arrangement), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override {
        // Only the left button acts, and only when an action was given. Calling an empty
        // std::function would throw.
        if (event->button() == Qt::LeftButton && clicked_)
            clicked_();
    }

    // Every vertical position scales with the height. For the 82-pixel sketches, the antenna box
    // spans about 4.1 to 18.0 and the radio box about 67.2 to 77.1. A top jumper runs from 18.0 to
    // 29.5, and a bottom jumper from 55.8 to 67.2.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const double w = width();
        const double h = height();
        const double x = w / 2;
        // Antenna and radio.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(x - 5, h * 0.05, 10, h * 0.17));
        p.setBrush(QColor(90, 110, 150));
        p.drawRect(QRectF(x - 18, h * 0.82, 36, h * 0.12));
        const double top = h * 0.22;
        const double bottom = h * 0.82;
        const double topEnd = top + h * 0.14;
        const double bottomEnd = bottom - h * 0.14;
        const bool hasTop = HasTopJumper(arrangement_);
        const bool hasBottom = HasBottomJumper(arrangement_);
        // Main feeder.
        p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
        // The feeder is shortened at each end that has a jumper, so that the jumper drawn below
        // fills the gap.
        p.drawLine(QPointF(x, hasTop ? topEnd : top), QPointF(x, hasBottom ? bottomEnd : bottom));
        // Jumpers.
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.setBrush(Qt::NoBrush);
        // Each jumper is a cubic curve whose control points sit 14 pixels right and left of centre
        // at one third and two thirds of the span, which draws an S shape.
        auto jumper = [&](double from, double to) {
            QPainterPath path(QPointF(x, from));
            path.cubicTo(QPointF(x + 14, from + (to - from) / 3), QPointF(x - 14, from + 2 * (to - from) / 3),
                         QPointF(x, to));
            p.drawPath(path);
        };
        if (hasTop)
            jumper(top, topEnd);
        if (hasBottom)
            jumper(bottomEnd, bottom);
    }

private:
    JumperUse arrangement_;
    std::function<void()> clicked_;
};

} // namespace

TfrmJumpersWizard::TfrmJumpersWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("TfrmJumpersWizard"));
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue"));

    grpComposition_ = new QGroupBox(QStringLiteral("This Transmission Line System is Composed of..."), this);
    grpComposition_->setObjectName(QStringLiteral("grpComposition"));
    grpComposition_->setGeometry(24, 70, 520, 196);
    const char *names[] = {"radBoth", "radBottom", "radTop", "radNone"};
    const QStringList &captions = JumpersPage::ArrangementTexts();
    for (int tag = 0; tag < 4; ++tag) {
        // The tag is used directly as a JumperUse value and as an index into the names and
        // captions. All three must therefore keep the same order: both, bottom, top, none.
        const auto arrangement = static_cast<JumperUse>(tag);
        auto *button = new QRadioButton(captions.at(tag), grpComposition_);
        button->setObjectName(QLatin1String(names[tag]));
        button->setProperty("Tag", tag);
        // The items form a 2 by 2 grid: the column is tag % 2 (256 pixels apart) and the row is
        // tag / 2 (88 pixels apart). For example, tag 3 puts its sketch at (272, 110) and its
        // button at (336, 142), to the right of the sketch and 32 pixels lower.
        button->setGeometry(8 + (tag % 2) * 256 + 72, 22 + (tag / 2) * 88 + 32, 180, 20);
        radArrangement_[static_cast<size_t>(tag)] = button;
        // The sketch keeps a pointer to its own button, and a click on the sketch checks that
        // button.
        auto *sketch = new TLineSketch(grpComposition_, arrangement, [button] { button->setChecked(true); });
        sketch->setObjectName(QStringLiteral("imgArrangement%1").arg(tag));
        sketch->setProperty("Tag", tag);
        sketch->setGeometry(8 + (tag % 2) * 256 + 8, 22 + (tag / 2) * 88, 56, 82);
        imgArrangement_[static_cast<size_t>(tag)] = sketch;
    }
    // The default is checked before the click handlers are connected below, because rules_ stays
    // null until FormCreate.
    radArrangement_[0]->setChecked(true);
    for (int tag = 0; tag < 4; ++tag)
        OnRadioClick(radArrangement_[static_cast<size_t>(tag)],
                     [this, tag] { rules_->SetArrangement(static_cast<JumperUse>(tag)); });

    radgrpRadioConnect_ = new widgets::TRadioGroup(QStringLiteral("Radio Connector Type"),
                                                   JumpersPage::RadioConnectorTexts(), this);
    radgrpRadioConnect_->setObjectName(QStringLiteral("radgrpRadioConnect"));
    radgrpRadioConnect_->SetColumns(2);
    radgrpRadioConnect_->setGeometry(24, 276, 300, 72);
    // As with the arrangement buttons, the default item is set before Click is connected, while
    // rules_ is still null.
    radgrpRadioConnect_->SetItemIndex(0);
    connect(radgrpRadioConnect_, &widgets::TRadioGroup::Click, this, [this] {
        Run([this] {
            // Items the design cannot store stay selected: Next says so.
            rules_->SetRadioConnector(radgrpRadioConnect_->ItemIndex());
        });
    });

    radgrpUnitofMeasure_ =
        new widgets::TRadioGroup(QStringLiteral("Unit of Measure"), JumpersPage::UnitTexts(), this);
    radgrpUnitofMeasure_->setObjectName(QStringLiteral("radgrpUnitofMeasure"));
    radgrpUnitofMeasure_->SetColumns(2);
    radgrpUnitofMeasure_->setGeometry(340, 276, 204, 72);
    radgrpUnitofMeasure_->SetItemIndex(0);
    connect(radgrpUnitofMeasure_, &widgets::TRadioGroup::Click, this, [this] {
        // The group's item index is cast directly to vema::Units, so UnitTexts must follow the
        // enum's order.
        Run([this] { rules_->SetUnit(static_cast<vema::Units>(radgrpUnitofMeasure_->ItemIndex())); });
    });
}

TfrmJumpersWizard::~TfrmJumpersWizard() = default;

void TfrmJumpersWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // The rules need the open design, which is dereferenced here. Every click handler uses rules_,
    // so none may run before this.
    rules_ = std::make_unique<JumpersPage>(*vema::Site, Pages());
}

void TfrmJumpersWizard::FormShow() {
    SetTitle(QStringLiteral("Transmission Line Configuration"));
    rules_->Show();
    ShowChoices();
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmJumpersWizard::ShowChoices() {
    // Each button is blocked on its own while it is set. Only the button at the rules' arrangement
    // index ends up checked.
    for (QRadioButton *button : radArrangement_) {
        const QSignalBlocker block(button);
        button->setChecked(button == radArrangement_[static_cast<size_t>(rules_->Arrangement())]);
    }
    {
        const QSignalBlocker block(radgrpRadioConnect_);
        // The connector items are replaced only when they differ from the rules' list. The index
        // is set after that, so it refers to the current items.
        if (radgrpRadioConnect_->Items() != rules_->RadioConnectorItems())
            radgrpRadioConnect_->SetItems(rules_->RadioConnectorItems());
        radgrpRadioConnect_->SetItemIndex(rules_->RadioConnectorIndex());
    }
    // This blocker lasts until the function returns, so setting the unit does not run the unit
    // handler.
    const QSignalBlocker block(radgrpUnitofMeasure_);
    radgrpUnitofMeasure_->SetItemIndex(static_cast<int>(rules_->Unit()));
}

void TfrmJumpersWizard::btnNextClick() {
    NextByRules(*rules_);
}

} // namespace vema::wizard

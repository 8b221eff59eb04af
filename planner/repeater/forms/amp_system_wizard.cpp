/*
 * The system configuration page: tabs with the downlink and uplink budgets and a painted site
 * drawing, all read from an AmpSystemPage's LinkBudget. Each Direction bundles one path's gain
 * spin box, output, warning icon and receive fields. A gain change writes to the rules and
 * refreshes that path; once recompute_ is set, it also offers to cut the gain by any excess over
 * the maximum power. FormShow loads ranges and values with recompute_ off and signals blocked,
 * then defers the power questions to AskAboutPower until the page is on show.
 */
#include "planner/repeater/forms/amp_system_wizard.h"

#include "common/platform/prompt.h"
#include "planner/repeater/report/site_drawing.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

namespace vema::repeater {

namespace {

// The drawing of the site on its tab, painted by the report's painter.
class DrawingView : public QWidget {
public:
    explicit DrawingView(QWidget *parent, std::function<void(QPainter &, const QRectF &)> paint)
        : QWidget(parent), paint_(std::move(paint)) {
        setObjectName(QStringLiteral("imgSiteDrawing"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The report painter gets the widget's rectangle inset by 6 pixels on each side.
        paint_(p, QRectF(rect()).adjusted(6, 6, -6, -6));
    }

private:
    std::function<void(QPainter &, const QRectF &)> paint_;
};

QLineEdit *field(QWidget *parent, const QString &name) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFixedWidth(70);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

TfrmAmpSystemWizard::TfrmAmpSystemWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAmpSystemWizard"));
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // Set before MakeTab, which reads the flag for object names, captions and the Down/Up prefix.
    down_.downlink = true;
    up_.downlink = false;
    PageControl1_->addTab(MakeTab(down_, {{"edtDownBaseEIRP", "Base  EIRP"},
                                          {"edtDownLossToRepeater", "Free Space Loss To Repeater"},
                                          {"edtDownDonorGain", "Donor Antenna Gain"},
                                          {"edtDownNullGain", "Null Antenna Gain"},
                                          {"edtDownLineLoss", "Line Loss"},
                                          {"edtDownLossToMobile", "Free Space Loss To Mobile"}}),
                          QStringLiteral("Downlink"));
    PageControl1_->addTab(MakeTab(up_, {{"edtUpDonorGain", "Donor Antenna Gain"},
                                        {"edtUpLineLoss", "Line Loss"},
                                        {"edtUpLossToBase", "Free Space Loss To Base"},
                                        {"edtUpMobileEIRP", "Mobile EIRP"},
                                        {"edtUpLossToRepeater", "Free Space Loss To Repeater"},
                                        {"edtUpNullGain", "Null Antenna Gain"}}),
                          QStringLiteral("Uplink"));
    drawing_ = new DrawingView(PageControl1_, [this](QPainter &p, const QRectF &r) {
        // Paint events can arrive before FormCreate has created the rules, or after the designer
        // run has cleared RepeaterDesign; the tab then stays blank white.
        if (!rules_ || !RepeaterDesign)
            return;
        const LinkBudget &b = rules_->Budget();
        PaintRepeaterSite(p, r, SiteElements(*RepeaterDesign, b), SiteTotals(*RepeaterDesign, b));
    });
    PageControl1_->addTab(drawing_, QStringLiteral("Site Drawing"));
}

TfrmAmpSystemWizard::~TfrmAmpSystemWizard() = default;

QWidget *TfrmAmpSystemWizard::MakeTab(Direction &d,
                                      const std::vector<std::pair<const char *, const char *>> &items) {
    auto *tab = new QWidget(PageControl1_);
    tab->setObjectName(d.downlink ? QStringLiteral("tabDownlink") : QStringLiteral("tabUplink"));
    auto *grid = new QGridLayout(tab);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setVerticalSpacing(5);
    int row = 0;
    for (const auto &[name, caption] : items) {
        auto *l = new QLabel(QLatin1String(caption), tab);
        grid->addWidget(l, row, 0);
        QLineEdit *e = field(tab, QLatin1String(name));
        grid->addWidget(e, row, 1);
        // Recorded by object name for ShowFields, whose at() throws if one of its names is missing
        // from these lists.
        fields_[QLatin1String(name)] = e;
        ++row;
    }
    const QString prefix = d.downlink ? QStringLiteral("Down") : QStringLiteral("Up");
    d.gain = new QSpinBox(tab);
    // With prefix Down this gives sedDownlinkGain, matching the edt…linkOutput and img…linkWarning
    // names below.
    d.gain->setObjectName(QStringLiteral("sed") + prefix + QStringLiteral("linkGain"));
    d.gain->setFixedWidth(70);
    d.gain->setAlignment(Qt::AlignRight);
    // Without keyboard tracking, valueChanged fires once a typed value is committed, not on each
    // keystroke.
    d.gain->setKeyboardTracking(false);
    grid->addWidget(new QLabel(d.downlink ? QStringLiteral("Downlink Repeater Gain (dB)")
                                          : QStringLiteral("Uplink Repeater Gain (dB)"),
                               tab),
                    row, 0);
    grid->addWidget(d.gain, row++, 1);
    d.output = field(tab, QStringLiteral("edt") + prefix + QStringLiteral("linkOutput"));
    grid->addWidget(new QLabel(QStringLiteral("Repeater Output Power (dBm)"), tab), row, 0);
    grid->addWidget(d.output, row, 1);
    d.warning = new QLabel(tab);
    d.warning->setObjectName(QStringLiteral("img") + prefix + QStringLiteral("linkWarning"));
    d.warning->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20));
    d.warning->hide();
    grid->addWidget(d.warning, row++, 2);
    d.receive = field(tab, QStringLiteral("edt") + prefix + QStringLiteral("linkReceive"));
    grid->addWidget(new QLabel(d.downlink ? QStringLiteral("Downlink Receive Signal (dBm)")
                                          : QStringLiteral("Uplink Receive Signal (dBm)"),
                               tab),
                    row, 0);
    grid->addWidget(d.receive, row++, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);
    // Points at down_ or up_, which are members of this form, so it stays valid for the
    // connection's life.
    Direction *dir = &d;
    connect(d.gain, &QSpinBox::valueChanged, this,
            [this, dir](int) { Run([this, dir] { GainChange(*dir); }); });
    return tab;
}

void TfrmAmpSystemWizard::LayOut() {
    PageControl1_->setGeometry(BodyArea());
}

void TfrmAmpSystemWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    rules_ = std::make_unique<AmpSystemPage>(Design(), Pages());
}

void TfrmAmpSystemWizard::ShowFields() {
    const LinkBudget &b = rules_->Budget();
    // Downlink and uplink share Gd, Gn and Lc, while Lb and Lm appear on both tabs as the loss to
    // or from the base and the mobile. The EIRPs are shown as plain integers; the rest go through
    // BudgetDecimal.
    const auto set = [this](const char *name, const QString &text) {
        fields_.at(QLatin1String(name))->setText(text);
    };
    set("edtDownBaseEIRP", QString::number(b.Eb));
    set("edtDownLossToRepeater", BudgetDecimal(b.Lb));
    set("edtDownDonorGain", BudgetDecimal(b.Gd));
    set("edtDownNullGain", BudgetDecimal(b.Gn));
    set("edtDownLineLoss", BudgetDecimal(b.Lc));
    set("edtDownLossToMobile", BudgetDecimal(b.Lm));
    set("edtUpDonorGain", BudgetDecimal(b.Gd));
    set("edtUpLineLoss", BudgetDecimal(b.Lc));
    set("edtUpLossToBase", BudgetDecimal(b.Lb));
    set("edtUpMobileEIRP", QString::number(b.Em));
    set("edtUpLossToRepeater", BudgetDecimal(b.Lm));
    set("edtUpNullGain", BudgetDecimal(b.Gn));
}

void TfrmAmpSystemWizard::ShowOutput(Direction &d) {
    const LinkBudget &b = rules_->Budget();
    const int power = d.downlink ? b.DownlinkOutputPower() : b.UplinkOutputPower();
    // Output power above the budget's Pmax turns the box yellow and shows the warning icon.
    const bool exceeded = power > b.Pmax;
    d.output->setText(QString::number(power));
    d.output->setStyleSheet(exceeded ? QStringLiteral("background: yellow; color: black;")
                                     : QStringLiteral("background: black; color: lime;"));
    d.warning->setVisible(exceeded);
    d.receive->setText(QString::number(d.downlink ? b.DownlinkReceive() : b.UplinkReceive()));
    // The site drawing reads the same budget, so it is repainted with each output change.
    drawing_->update();
}

void TfrmAmpSystemWizard::GainChange(Direction &d) {
    if (d.downlink)
        rules_->SetDownlinkGain(d.gain->value());
    else
        rules_->SetUplinkGain(d.gain->value());
    ShowOutput(d);
    // recompute_ is off while FormShow loads values, so loading never raises a question.
    if (!recompute_)
        return;
    const LinkBudget &b = rules_->Budget();
    const int excess = d.downlink ? b.DownlinkExcess() : b.UplinkExcess();
    if (excess <= 0)
        return;
    // On Yes the gain drops by the excess, so 60 with an excess of 3 becomes 57. That setValue
    // emits valueChanged again, so this runs once more on the new gain and asks again only if
    // excess remains.
    if (platform::prompt().message(platform::MsgKind::Warning,
                                   AmpSystemPage::PowerQuestion(b.Pmax, d.downlink, excess),
                                   platform::Buttons::YesNo) == platform::Answer::Yes)
        d.gain->setValue(d.gain->value() - excess);
}

void TfrmAmpSystemWizard::FormShow() {
    SetTitle(QStringLiteral("Repeater Site: System Configuration"));
    PageControl1_->setCurrentIndex(0);
    // The Downlink tab is shown first each time the page opens.
    recompute_ = false;
    rules_->Show();
    const LinkBudget &b = rules_->Budget();
    for (Direction *d : {&down_, &up_}) {
        const QSignalBlocker block(d->gain);
        // The range is ordered whichever of Amin and Amax is larger, so 70 and 50 give 50 to 70;
        // setValue then clamps the gain into it.
        d->gain->setRange(std::min(b.Amin, b.Amax), std::max(b.Amin, b.Amax));
        d->gain->setValue(d->downlink ? b.DownlinkGain() : b.UplinkGain());
    }
    ShowFields();
    ShowOutput(down_);
    ShowOutput(up_);
    ShowProblem(*rules_);
    // Turned on only after all fields and the problem are shown, so later user edits run the full
    // GainChange.
    recompute_ = true;
    TfrmAmpPage::FormShow();
    // The power questions once the page is on show.
    QTimer::singleShot(0, this, [this] { Run([this] { AskAboutPower(); }); });
}

void TfrmAmpSystemWizard::AskAboutPower() {
    // The deferred call may land after the page has been left; no question is asked then.
    if (!isVisible())
        return;
    const LinkBudget &b = rules_->Budget();
    if (b.UplinkProposalExceeds())
        platform::prompt().message(platform::MsgKind::Warning, AmpSystemPage::UplinkPowerWarning());
    // A Yes here goes through GainChange via valueChanged, which may ask about the same path again
    // if excess is left.
    for (Direction *d : {&down_, &up_}) {
        const int excess = d->downlink ? b.DownlinkExcess() : b.UplinkExcess();
        if (excess > 0 &&
            platform::prompt().message(platform::MsgKind::Warning,
                                       AmpSystemPage::PowerQuestion(b.Pmax, d->downlink, excess),
                                       platform::Buttons::YesNo) == platform::Answer::Yes)
            d->gain->setValue(d->gain->value() - excess);
    }
}

void TfrmAmpSystemWizard::btnNextClick() {
    NextByRules(*rules_);
}

void TfrmAmpSystemWizard::btnBackClick() {
    // Back passes the calculation page: the page stands at screen 5 of 7, so
    // the repeater page opens as screen 4.
    SetScreenIndex(4);
    TfrmAmpPage::btnBackClick();
}

} // namespace vema::repeater

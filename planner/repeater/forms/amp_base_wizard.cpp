/*
 * Builds the critical-parameters window: one spin box per AmpBasePage value, in a grid beside a
 * site sketch. Every change in a box writes straight into rules_ through SetValue. ShowValues
 * pushes the rules' values back into the boxes with signals blocked, so the refresh does not echo
 * into the rules. FormCreate makes the rules object, so it must run before FormShow. Next is
 * decided by the same rules through NextByRules.
 */
#include "planner/repeater/forms/amp_base_wizard.h"

#include "planner/repeater/forms/site_sketch.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vema::repeater {

namespace {
// The controls' names, in the order of AmpBasePage::Value.
const char *const Names[AmpBasePage::ValueCount] = {"edtBaseEIRP",     "edtBaseHeight",    "edtBaseDistance",
                                                    "edtDonorHeight",  "edtNullHeight",    "edtKorax1Length",
                                                    "edtKorax2Length", "edtMobileDistance"};
} // namespace

TfrmAmpBaseWizard::TfrmAmpBaseWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAmpBaseWizard"));
    fields_ = new QWidget(this);
    fields_->setObjectName(QStringLiteral("pnlParameters"));
    auto *grid = new QGridLayout(fields_);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(6);
    // Row i of the grid holds the caption, box and unit of value i, so the order of Names must
    // match AmpBasePage::Value.
    for (int i = 0; i < AmpBasePage::ValueCount; ++i) {
        const AmpBasePage::Range &r = AmpBasePage::RangeOf(i);
        auto *caption = new QLabel(QString::fromLatin1(r.caption), fields_);
        // mid(3) drops the three-letter control prefix, so "edtBaseEIRP" gives "lblBaseEIRP" here
        // and "lblUnitsBaseEIRP" for the unit label.
        caption->setObjectName(QStringLiteral("lbl") + QLatin1String(Names[i]).mid(3));
        caption->setMinimumWidth(caption->sizeHint().width());
        QAbstractSpinBox *box = nullptr;
        // Decimal values get two decimals and a 0.01 step. Whole values get an int box whose
        // limits are the Range limits cast to int, which truncates them.
        if (r.decimal) {
            auto *d = new QDoubleSpinBox(fields_);
            d->setDecimals(2);
            d->setSingleStep(0.01);
            d->setRange(r.low, r.high);
            connect(d, &QDoubleSpinBox::valueChanged, this, [this, i](double v) {
                // rules_ is null until FormCreate, so changes emitted before then, during setup,
                // are dropped.
                if (rules_)
                    rules_->SetValue(i, v);
            });
            box = d;
        } else {
            auto *s = new QSpinBox(fields_);
            s->setRange(static_cast<int>(r.low), static_cast<int>(r.high));
            connect(s, &QSpinBox::valueChanged, this, [this, i](int v) {
                if (rules_)
                    rules_->SetValue(i, v);
            });
            box = s;
        }
        box->setObjectName(QLatin1String(Names[i]));
        box->setFixedWidth(70);
        box->setAlignment(Qt::AlignRight);
        boxes_[static_cast<size_t>(i)] = box;
        auto *unit = new QLabel(fields_);
        unit->setObjectName(QStringLiteral("lblUnits") + QLatin1String(Names[i]).mid(3));
        units_[static_cast<size_t>(i)] = unit;
        grid->addWidget(caption, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(unit, i, 2);
    }
    // A stretch row after the last value keeps the rows packed at the top.
    grid->setRowStretch(AmpBasePage::ValueCount, 1);
    // The sketch belongs to the window, not to fields_, so LayOut places it separately.
    imgSite_ = new TSiteSketch(this, true);
}

TfrmAmpBaseWizard::~TfrmAmpBaseWizard() = default;

void TfrmAmpBaseWizard::LayOut() {
    const QRect area = BodyArea();
    // The fields take the room their captions and units need (metres are
    // wider than feet), the sketch the rest.
    const int left = std::min(std::max(300, fields_->sizeHint().width()), area.width() / 2);
    fields_->setGeometry(area.left(), area.top(), left, area.height());
    // The sketch starts 6 pixels right of the fields and is at most 260 pixels tall.
    imgSite_->setGeometry(area.left() + left + 6, area.top() + 4, area.width() - left - 6,
                          std::min(area.height() - 4, 260));
}

void TfrmAmpBaseWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    rules_ = std::make_unique<AmpBasePage>(Design(), Pages());
}

void TfrmAmpBaseWizard::ShowValues() {
    const bool metric = Design().MetricUnits;
    for (int i = 0; i < AmpBasePage::ValueCount; ++i) {
        const AmpBasePage::Range &r = AmpBasePage::RangeOf(i);
        QAbstractSpinBox *box = boxes_[static_cast<size_t>(i)];
        // Without the blocker, setValue would emit valueChanged and call SetValue with the value
        // just read.
        const QSignalBlocker block(box);
        if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
            d->setValue(rules_->Value(i));
        else if (auto *s = qobject_cast<QSpinBox *>(box))
            s->setValue(static_cast<int>(rules_->Value(i)));
        QString unit;
        // EIRP is in dBm in either unit system. Distances switch between km and miles; heights and
        // lengths switch between meters and feet.
        if (i == AmpBasePage::BaseEIRP)
            unit = QStringLiteral("(dBm)");
        else if (r.distance)
            unit = metric ? QStringLiteral("(km)") : QStringLiteral("(miles)");
        else
            unit = metric ? QStringLiteral("(meters)") : QStringLiteral("(feet)");
        units_[static_cast<size_t>(i)]->setText(unit);
    }
}

void TfrmAmpBaseWizard::FormShow() {
    SetTitle(QStringLiteral("Set Critical Parameters"));
    // Show runs before the boxes are filled, so they display the values the rules have just
    // prepared. The units follow MetricUnits as read at this moment.
    rules_->Show();
    ShowValues();
    ShowProblem(*rules_);
    TfrmAmpPage::FormShow();
}

void TfrmAmpBaseWizard::btnNextClick() {
    // The page advances only when the rules allow it.
    NextByRules(*rules_);
}

} // namespace vema::repeater

/*
 * The antenna selection page: two lists, donor and null, each bound to its side of an
 * AmpRepeaterPage created in FormCreate. A row change sends the side and row to the rules' Select
 * through Run and re-shows the problem. FormShow fills both lists from the rules with signals
 * blocked. LayOut stacks the two lists in the left two thirds and puts the site sketch to the
 * right.
 */
#include "planner/repeater/forms/amp_repeater_wizard.h"

#include "planner/repeater/forms/site_sketch.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace vema::repeater {

namespace {
QLabel *label(QWidget *parent, const char *name, const char *text, bool bold) {
    auto *l = new QLabel(QLatin1String(text), parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}
} // namespace

TfrmAmpRepeaterWizard::TfrmAmpRepeaterWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAmpRepeaterWizard"));
    lblDonor_ = label(this, "lblDonor", "Donor Antenna Selection", true);
    lblNull_ = label(this, "lblNull", "Null Antenna Selection", true);
    lblDonorColumns_ = label(this, "lblDonorColumns", "Product, Gain, Beamwidth, Connector Type", false);
    lblNullColumns_ = label(this, "lblNullColumns", "Product, Gain, Beamwidth, Connector Type", false);
    lstDonor_ = new QListWidget(this);
    lstDonor_->setObjectName(QStringLiteral("lstDonor"));
    lstNull_ = new QListWidget(this);
    lstNull_->setObjectName(QStringLiteral("lstNull"));
    imgSite_ = new TSiteSketch(this, false);
    for (auto [list, side] :
         {std::pair{lstDonor_, AmpRepeaterPage::Donor}, std::pair{lstNull_, AmpRepeaterPage::Null}})
        connect(list, &QListWidget::currentRowChanged, this, [this, side](int row) {
            if (!rules_ || row < 0)
                return;
            Run([this, side, row] {
                try {
                    rules_->Select(side, row);
                } catch (...) {
                    // The problem is re-shown even when Select throws, then the error goes on to
                    // Run.
                    ShowProblem(*rules_);
                    throw;
                }
                ShowProblem(*rules_);
            });
        });
}

TfrmAmpRepeaterWizard::~TfrmAmpRepeaterWizard() = default;

void TfrmAmpRepeaterWizard::LayOut() {
    const QRect area = BodyArea();
    const int listWidth = area.width() * 2 / 3;
    const int half = (area.height() - 8) / 2;
    int y = area.top();
    for (auto [title, columns, list] : {std::tuple{lblDonor_, lblDonorColumns_, lstDonor_},
                                        std::tuple{lblNull_, lblNullColumns_, lstNull_}}) {
        const int line = title->sizeHint().height();
        title->setGeometry(area.left(), y, listWidth, line);
        columns->setGeometry(area.left(), y + line, listWidth, line);
        // Each block gets half the height, less the gap. For example, a height of 408 and a line
        // of 16 give a half of 200, a 166-pixel list at y+34, and the second block at y+208. Lists
        // never go below 30 pixels.
        list->setGeometry(area.left(), y + 2 * line + 2, listWidth, std::max(30, half - 2 * line - 2));
        y += half + 8;
    }
    imgSite_->setGeometry(area.left() + listWidth + 8, area.top() + 4, area.width() - listWidth - 8,
                          std::min(area.height() - 4, 200));
}

void TfrmAmpRepeaterWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    rules_ = std::make_unique<AmpRepeaterPage>(Design(), Pages());
}

void TfrmAmpRepeaterWizard::Fill(AmpRepeaterPage::Side side) {
    QListWidget *list = side == AmpRepeaterPage::Donor ? lstDonor_ : lstNull_;
    // Blocking keeps the refill and the restored selection from reaching Select.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(rules_->Captions(side));
    list->setCurrentRow(rules_->Selected(side));
}

void TfrmAmpRepeaterWizard::FormShow() {
    SetTitle(QStringLiteral("Repeater Site: Select Antennas"));
    rules_->Show();
    Fill(AmpRepeaterPage::Donor);
    Fill(AmpRepeaterPage::Null);
    // Needed because the blocked fills never ran the row handlers.
    ShowProblem(*rules_);
    TfrmAmpPage::FormShow();
}

void TfrmAmpRepeaterWizard::btnNextClick() {
    NextByRules(*rules_);
}

} // namespace vema::repeater

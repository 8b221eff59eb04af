/*
 * Builds page 1 of the repeater designer: a group of seven line edits for the site particulars and
 * a group of radio buttons for the frequency bands, laid out under three headings. User edits and
 * band clicks go straight into the AmpFreqPage rules object. FormShow copies the rules' values
 * back into the widgets and refreshes the problem text. The widgets exist before FormCreate makes
 * rules_, so every handler checks rules_ first.
 */
#include "planner/repeater/forms/amp_freq_wizard.h"

#include "planner/widgets/form_support.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vema::repeater {

namespace {
// The object name and form row label of one particular's edit.
struct EditSpec {
    const char *name;
    const char *label;
};
// Entry i belongs to particular i: that same index goes to SetParticular when the user types and
// to Particular when the page is shown.
const EditSpec Edits[AmpFreqPage::ParticularCount] = {{"edtCompanyName", "Company Name"},
                                                      {"edtAuthor", "Author"},
                                                      {"edtDate", "Date"},
                                                      {"edtSiteName", "Site Name"},
                                                      {"edtSiteNumber", "Site Number"},
                                                      {"edtJobNumber", "Job Number"},
                                                      {"edtProposalNumber", "Proposal Number"}};

// A bold label, used for the band-group headings that span both grid columns.
QLabel *heading(QWidget *parent, const char *text) {
    auto *l = new QLabel(QLatin1String(text), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

TfrmAMPFreqWizard::TfrmAMPFreqWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAMPFreqWizard"));
    grpSite_ = new QGroupBox(QStringLiteral("Site Information"), this);
    grpSite_->setObjectName(QStringLiteral("grpSiteInformation"));
    auto *form = new QFormLayout(grpSite_);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setContentsMargins(4, 8, 4, 6);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(8);
    for (int i = 0; i < AmpFreqPage::ParticularCount; ++i) {
        auto *e = new QLineEdit(grpSite_);
        e->setObjectName(QLatin1String(Edits[i].name));
        // The limit is 75 characters. Text that is longer is cut to 75 when it is set from the
        // rules as well as when it is typed.
        e->setMaxLength(75);
        edits_[static_cast<size_t>(i)] = e;
        form->addRow(QLatin1String(Edits[i].label), e);
        // textEdited fires only on user edits, not on setText, so filling the edits in FormShow
        // does not write back into the rules.
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (rules_)
                rules_->SetParticular(i, text);
        });
    }

    grpFrequency_ = new QGroupBox(QStringLiteral("Frequency"), this);
    grpFrequency_->setObjectName(QStringLiteral("grpFrequency"));
    auto *grid = new QGridLayout(grpFrequency_);
    grid->setContentsMargins(6, 4, 4, 4);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(2);
    // An exclusive group in which each button's id is its band index, so only one band is ever
    // checked.
    auto *group = new QButtonGroup(this);
    int row = 0;
    // Adds one row to the grid: the band's caption button in column 0 and its range in column 1.
    // It advances the shared row counter, and object names count from 1 (band 0 is rb1,
    // lblRange1).
    auto band = [&](int b) {
        auto *r = new QRadioButton(QLatin1String(BandAt(b).caption), grpFrequency_);
        r->setObjectName(QStringLiteral("rb%1").arg(b + 1));
        bands_[static_cast<size_t>(b)] = r;
        group->addButton(r, b);
        grid->addWidget(r, row, 0);
        auto *range = new QLabel(QLatin1String(BandAt(b).range), grpFrequency_);
        range->setObjectName(QStringLiteral("lblRange%1").arg(b + 1));
        grid->addWidget(range, row, 1);
        ++row;
        // Clicking the band that is already selected changes nothing. Only a new band is stored
        // and has its problem text shown again.
        OnRadioClick(r, [this, b] {
            if (rules_ && rules_->BandIndex() != b) {
                rules_->SetBand(b);
                ShowProblem(*rules_);
            }
        });
    };
    // Band 0 sits under the first heading, bands 1 to 3 under the cellular heading, and bands 4 up
    // to BandCount - 1 under the PCS heading.
    grid->addWidget(heading(grpFrequency_, "Enhanced Specialized Moblie Radio"), row++, 0, 1, 2);
    band(0);
    grid->addWidget(heading(grpFrequency_, "Cellular Frequency Bands:"), row++, 0, 1, 2);
    for (int b = 1; b <= 3; ++b)
        band(b);
    grid->addWidget(heading(grpFrequency_, "PCS Frequency Bands:"), row++, 0, 1, 2);
    for (int b = 4; b < BandCount; ++b)
        band(b);
    // Stretching the empty row after the last band keeps the band rows packed at the top.
    grid->setRowStretch(row, 1);
}

TfrmAMPFreqWizard::~TfrmAMPFreqWizard() = default;

void TfrmAMPFreqWizard::LayOut() {
    // The frequency group as wide as its longest band range; the site
    // particulars take the rest.
    const QRect area = BodyArea();
    // The group is at most two thirds of the body. For example, a body 600 wide with a hint of 350
    // gives right = min(400, 350) = 350 and left = 600 - 350 - 6 = 244, a 6-pixel gap between the
    // groups. The site group is at most 250 high.
    const int right = std::min(area.width() * 2 / 3, grpFrequency_->sizeHint().width());
    const int left = area.width() - right - 6;
    grpSite_->setGeometry(area.left(), area.top(), left, std::min(area.height(), 250));
    grpFrequency_->setGeometry(area.left() + left + 6, area.top(), right, area.height());
}

void TfrmAMPFreqWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    rules_ = std::make_unique<AmpFreqPage>(Design(), Pages());
}

void TfrmAMPFreqWizard::FormShow() {
    SetTitle(QStringLiteral("Site Information/Frequency Selection for Repeater System Design"));
    rules_->Show();
    for (int i = 0; i < AmpFreqPage::ParticularCount; ++i)
        edits_[static_cast<size_t>(i)]->setText(rules_->Particular(i));
    // The clamp keeps an out-of-range index from indexing past bands_: -1 checks the first band,
    // and anything at or above BandCount checks the last.
    bands_[static_cast<size_t>(std::clamp(rules_->BandIndex(), 0, BandCount - 1))]->setChecked(true);
    ShowProblem(*rules_);
    TfrmAmpPage::FormShow();
    // Next starts enabled only when the rules report no problem.
    btnNext_->setEnabled(rules_->Problem().isEmpty());
}

void TfrmAMPFreqWizard::btnNextClick() {
    NextByRules(*rules_);
}

} // namespace vema::repeater

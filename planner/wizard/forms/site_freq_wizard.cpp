/*
 * Builds the first site design page: a form of site particulars (line edits, with one date edit in
 * the Date slot) beside a column of band radio buttons, made of standard bands and then custom
 * slots, plus a button that opens the custom band dialog. The widgets hold no rules. FormCreate
 * makes a SiteFreqPage over the current site, and FormShow copies its texts and band state into
 * the widgets. Radio clicks go to SelectBand, and Next writes the texts back before the rules
 * check and write. The filling_ flag keeps checks made by the code itself from reaching the rules.
 */
#include "planner/wizard/forms/site_freq_wizard.h"

#include "common/platform/formats.h"
#include "common/platform/prompt.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/date_edit.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"
#include "planner/wizard/forms/custom_freq.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vema::wizard {

namespace {

// A function-local static shared by every instance of the page. It stays empty unless
// SetDialogRunner fills it, and when it is empty btnCustomFreqClick falls back to a modal exec().
TfrmSiteFreqWizard::DialogRunner &dialogRunner() {
    static TfrmSiteFreqWizard::DialogRunner runner;
    return runner;
}

struct EditSpec {
    const char *name;
    const char *label;
};
// Indexed by SiteFreqPage::Particular, so the order of the entries must match that enum. The name
// becomes the widget's object name, and the label becomes the text of its form row.
const EditSpec kEdits[SiteFreqPage::ParticularCount] = {
    {"edtCompanyName", "Company Name"},
    {"edtAuthor", "Author"},
    {"edtDate", "Date"},
    {"edtSiteName", "Site Name"},
    {"edtSiteNumber", "Site Number"},
    {"edtJobNumber", "Job Number"},
    {"edtProposalNo", "Proposal Number"},
    {"edtShipTo", "Ship to City, State"},
    {"edtShipMethod", "Ship Method"},
};

// A bold heading between the band groups. It is neither a button nor part of bandGroup_ or the tab
// chain.
QLabel *groupLabel(QWidget *parent, const char *text) {
    auto *l = new QLabel(QLatin1String(text), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TfrmSiteFreqWizard::TfrmSiteFreqWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("TfrmSiteFreqWizard"));
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));

    body_ = new QWidget(this);
    auto *columns = new QHBoxLayout(body_);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(6);

    // Site Information: labels right-aligned before the edits.
    grpSite_ = new QGroupBox(QStringLiteral("Site Information"), body_);
    grpSite_->setObjectName(QStringLiteral("grpSiteInformation"));
    auto *form = new QFormLayout(grpSite_);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setContentsMargins(4, 8, 4, 6);
    form->setVerticalSpacing(7);
    form->setHorizontalSpacing(6);
    for (int i = 0; i < SiteFreqPage::ParticularCount; ++i) {
        QWidget *field = nullptr;
        // The Date slot of edits_ stays null, because the array is value-initialised and only
        // non-date indices are filled. Any loop over edits_ must skip Date, as FormShow and
        // btnNextClick do.
        if (i == SiteFreqPage::Date) {
            // The date as mm/dd/yyyy whatever the desktop's locale, with a
            // calendar; Tab leaves it for the next field.
            edtDate_ = new widgets::TDateEdit(grpSite_);
            field = edtDate_;
        } else {
            auto *e = new QLineEdit(grpSite_);
            e->setMaxLength(Str75);
            edits_[static_cast<size_t>(i)] = e;
            field = e;
        }
        field->setObjectName(QLatin1String(kEdits[i].name));
        field->setFixedWidth(120);
        form->addRow(QLatin1String(kEdits[i].label), field);
    }
    columns->addWidget(grpSite_, 0, Qt::AlignTop);

    // Frequency: status-line hints only.
    grpFrequency_ = new QGroupBox(QStringLiteral("Frequency"), body_);
    grpFrequency_->setObjectName(QStringLiteral("grpFrequency"));
    auto *list = new QVBoxLayout(grpFrequency_);
    list->setContentsMargins(8, 4, 6, 4);
    list->setSpacing(0);
    bandGroup_ = new QButtonGroup(this);
    auto band = [&](int b, const char *name, const QString &hint) {
        auto *r = new QRadioButton(grpFrequency_);
        r->setObjectName(QLatin1String(name));
        // Tag is one-based while the button id and the bands_ index are zero-based. Band 0, for
        // example, gets id 0 and Tag 1.
        r->setProperty("Tag", b + 1);
        widgets::SetHint(r, hint);
        r->setToolTip(QString());
        bands_[static_cast<size_t>(b)] = r;
        bandGroup_->addButton(r, b);
        list->addWidget(r);
        // The click reaches SelectFrequency with the zero-based index b, the same index the rules
        // use for captions and selection.
        OnRadioClick(r, [this, b] { SelectFrequency(b); });
    };
    const auto &standard = StandardBandButtons();
    auto standardBand = [&](int b) {
        band(b, standard[static_cast<size_t>(b)].name, standard[static_cast<size_t>(b)].hint);
        bands_[static_cast<size_t>(b)]->setText(standard[static_cast<size_t>(b)].caption);
    };
    list->addWidget(groupLabel(grpFrequency_, "Extended Service Mobile Radio"));
    // The band indices must follow the order of StandardBandButtons: 0 under the first heading, 1
    // and 2 under Cellular, and 3 up to StandardBandCount-1 under PCS.
    standardBand(0);
    list->addWidget(groupLabel(grpFrequency_, "Cellular Frequency"));
    standardBand(1);
    standardBand(2);
    list->addWidget(groupLabel(grpFrequency_, "PCS Frequency"));
    for (int b = 3; b < StandardBandCount; ++b)
        standardBand(b);
    list->addWidget(groupLabel(grpFrequency_, "Custom Freqency Bands"));
    // Custom slots follow the standard bands. For k = 0 the button is radCustom0 at index
    // StandardBandCount. Every custom slot starts disabled and "Undefined" until ShowBands applies
    // the captions and enabled states from the rules. Only the first slot carries the hint.
    for (int k = 0; k < MaxCustomBands; ++k) {
        const QByteArray name = "radCustom" + QByteArray::number(k);
        band(StandardBandCount + k, name.constData(),
             k == 0 ? QStringLiteral("|Click the Define Custom Frequency Band button.") : QString());
        bands_[static_cast<size_t>(StandardBandCount + k)]->setText(QStringLiteral("Undefined"));
        bands_[static_cast<size_t>(StandardBandCount + k)]->setEnabled(false);
    }
    list->addSpacing(4);
    btnCustomFreq_ = new QPushButton(QStringLiteral("&Define Custom Frequency Band"), grpFrequency_);
    btnCustomFreq_->setObjectName(QStringLiteral("btnCustomFreq"));
    widgets::SetHint(btnCustomFreq_, QStringLiteral("|Enter your operating frequency band."));
    list->addWidget(btnCustomFreq_, 0, Qt::AlignLeft);
    connect(btnCustomFreq_, &QPushButton::clicked, this, [this] { Run([this] { btnCustomFreqClick(); }); });
    columns->addWidget(grpFrequency_, 1);

    // Tab order follows the screen: the particulars, the bands, the button.
    QWidget *previous = nullptr;
    // The first widget only becomes the anchor, because previous starts null. Each later widget is
    // set to follow the one before it.
    auto chain = [&previous](QWidget *w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (int i = 0; i < SiteFreqPage::ParticularCount; ++i)
        chain(i == SiteFreqPage::Date ? static_cast<QWidget *>(edtDate_) : edits_[static_cast<size_t>(i)]);
    for (QRadioButton *r : bands_)
        chain(r);
    chain(btnCustomFreq_);
}

TfrmSiteFreqWizard::~TfrmSiteFreqWizard() = default;

void TfrmSiteFreqWizard::SetDialogRunner(DialogRunner runner) {
    dialogRunner() = std::move(runner);
}

void TfrmSiteFreqWizard::resizeEvent(QResizeEvent *event) {
    TfrmCorvaneWizardForm::resizeEvent(event);
    // The body fills the client area, inset 4 px on the left, right and bottom.
    body_->setGeometry(ClientArea().adjusted(4, 0, -4, -4));
}

void TfrmSiteFreqWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // rules_ exists only from here on. SelectFrequency checks for null because a radio click can
    // arrive before FormCreate.
    rules_ = std::make_unique<SiteFreqPage>(*vema::Site, Pages());
}

void TfrmSiteFreqWizard::FormShow() {
    SetTitle(QStringLiteral("Site Information/Frequency Range for System Design"));
    // Show must load the rules before Text is read for each particular.
    rules_->Show();
    for (int i = 0; i < SiteFreqPage::ParticularCount; ++i) {
        const QString &text = rules_->Text(static_cast<SiteFreqPage::Particular>(i));
        if (i == SiteFreqPage::Date) {
            QDate d;
            // A stored date that does not parse leaves the date edit as it was.
            if (fmt::tryToDate(text, d))
                edtDate_->setDate(d);
        } else {
            edits_[static_cast<size_t>(i)]->setText(text);
        }
    }
    ShowBands();
    edits_[SiteFreqPage::CompanyName]->setFocus();
    // The base FormShow runs last, after every widget holds the design's values.
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmSiteFreqWizard::ShowBands() {
    // setChecked below would otherwise reach SelectFrequency and feed the shown selection back
    // into the rules.
    filling_ = true;
    for (int b = 0; b < BandButtonCount; ++b) {
        QRadioButton *r = bands_[static_cast<size_t>(b)];
        r->setText(rules_->ButtonCaption(b));
        r->setEnabled(rules_->ButtonEnabled(b));
    }
    const int selected = rules_->SelectedButton();
    if (selected >= 0) {
        bands_[static_cast<size_t>(selected)]->setChecked(true);
    } else {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // lifted while every button is cleared for "no selection" (a negative index), and then
        // restored.
        bandGroup_->setExclusive(false);
        for (QRadioButton *r : bands_)
            r->setChecked(false);
        bandGroup_->setExclusive(true);
    }
    filling_ = false;
}

void TfrmSiteFreqWizard::SelectFrequency(int button) {
    // Ignores changes made while filling and any clicks that arrive before the rules exist.
    if (filling_ || !rules_)
        return;
    rules_->SelectBand(button);
}

void TfrmSiteFreqWizard::btnCustomFreqClick() {
    // The dialog starts from the rows built from the site's FreqLines.
    TfrmCustomFreq dialog(CustomBandRows(vema::Site->FreqLines), this);
    const bool confirmed = dialogRunner() ? dialogRunner()(dialog) : dialog.exec() == QDialog::Accepted;
    if (!confirmed)
        return;
    // A refusal from the rules is shown as a message. The buttons are then not refreshed, so the
    // page keeps its previous bands.
    if (const std::optional<QString> refused = rules_->SetCustomBands(dialog.Rows(), dialog.ChosenRow())) {
        platform::prompt().message(platform::MsgKind::Plain, *refused);
        return;
    }
    ShowBands();
}

void TfrmSiteFreqWizard::btnNextClick() {
    // Every typed value, including the date edit's text, is handed to the rules before checking,
    // so Check sees what is on screen and not the values from FormShow.
    for (int i = 0; i < SiteFreqPage::ParticularCount; ++i)
        rules_->SetText(static_cast<SiteFreqPage::Particular>(i),
                        i == SiteFreqPage::Date ? edtDate_->text() : edits_[static_cast<size_t>(i)]->text());
    NextInOrder(
        [this] {
            const std::optional<PageMessage> refused = rules_->Check();
            // An empty text: the user declined the question; the page stays.
            if (refused && !refused->text.isEmpty())
                platform::prompt().message(refused->kind, refused->text);
            // True only when Check returned nothing, so a declined question also keeps the user on
            // the page.
            return !refused;
        },
        [this] { rules_->Write(); });
}

} // namespace vema::wizard

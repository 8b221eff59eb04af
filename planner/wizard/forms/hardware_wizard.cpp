/*
 * Builds the four-tab hardware page by hand and binds it to a HardwarePage rules object. Each list
 * combo is stored in combos_ at its HwList index, so the loops in the constructor, Refresh and
 * eventFilter pair combo i with list i. User edits go to the rules (Select, SetIntegratedEntry,
 * SetQuantityText), and Refresh then copies every list, selection, quantity and enable state back
 * from them; refreshing_ makes the radio handlers ignore the checks Refresh sets. Focus entering a
 * list or the Portguard controls tells the rules what is in view and redraws the pictures. rules_
 * exists only after FormCreate; the quantity and focus handlers check for it.
 */
#include "planner/wizard/forms/hardware_wizard.h"

#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vema::wizard {

namespace {

// Every label is 16 pixels high; only labels given a name get an object name.
QLabel *label(QWidget *parent, const QString &text, int x, int y, int w = 200, const char *name = nullptr) {
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

QComboBox *comboBox(QWidget *parent, const char *name, int x, int y, int w = 300) {
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(x, y, w, 22);
    return c;
}

// All four picture labels start in the same box; ShowPicture later moves each one only vertically,
// to its file's top.
QLabel *image(QWidget *parent, const char *name) {
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(330, 59, 222, 200);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit *quantityEdit(QWidget *parent, const char *name, int x, int y) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(x, y, 50, 22);
    return e;
}

} // namespace

TfrmHardwareWizard::TfrmHardwareWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("frmHardwareWizard"));
    setWindowTitle(QStringLiteral("Installation Hardware"));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));

    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // Tabs are added in call order, so their indexes are 0 to 3 in that order; the casts of HwTab
    // to tab indexes below take the enum to follow this order.
    auto tab = [this](const char *name, const QString &caption) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(name));
        PageControl1_->addTab(w, caption);
        return w;
    };
    tsVertical_ = tab("tsVertical", QStringLiteral("Vertical Accessories"));
    tsHorizontal_ = tab("tsHorizontal", QStringLiteral("Horizontal Accessories"));
    tsOther_ = tab("tsOther", QStringLiteral("Other Accessories"));
    tsCableEntry_ = tab("tsCableEntry", QStringLiteral("Cable Entry"));
    PageControl1_->setTabToolTip(static_cast<int>(HwTab::CableEntry), QStringLiteral("Optional Accessories"));

    // Each HwList below Count needs a combo set here, since the loops below visit every slot of
    // combos_.
    auto setCombo = [this](HwList l, QComboBox *c) { combos_[static_cast<size_t>(l)] = c; };

    // Vertical Accessories
    label(tsVertical_, QStringLiteral("Vertical Length"), 10, 10, 100);
    lblVerticalLength_ = label(tsVertical_, QString(), 115, 10, 200, "lblVerticalLength");
    label(tsVertical_, QStringLiteral("Type of Mount"), 10, 40);
    setCombo(HwList::VMount, comboBox(tsVertical_, "cboVMount", 10, 57));
    label(tsVertical_, QStringLiteral("Cable Attachment"), 10, 92);
    setCombo(HwList::VCableAttachment, comboBox(tsVertical_, "cboVCableAttachment", 10, 109));
    label(tsVertical_, QStringLiteral("Mounting Hardware"), 10, 144);
    setCombo(HwList::VHardwareKits, comboBox(tsVertical_, "cboVHardwareKits", 10, 161));
    label(tsVertical_, QStringLiteral("Hoisting Grip"), 10, 196);
    setCombo(HwList::VHoistingGrip, comboBox(tsVertical_, "cboVHoistingGrip", 10, 213));
    gifimgVertical_ = image(tsVertical_, "gifimgVertical");
    widgets::SetHint(combo(HwList::VMount), QStringLiteral("Type of surface for KORAX installation"));
    widgets::SetHint(combo(HwList::VCableAttachment), QStringLiteral("Installation accessory type"));
    widgets::SetHint(combo(HwList::VHardwareKits), QStringLiteral("Additional installation hardware"));

    // Horizontal Accessories
    label(tsHorizontal_, QStringLiteral("Horizontal Length"), 10, 10, 100);
    lblHorizontalLength_ = label(tsHorizontal_, QString(), 115, 10, 200, "lblHorizontalLength");
    label(tsHorizontal_, QStringLiteral("Type of Mount"), 10, 40);
    setCombo(HwList::HMount, comboBox(tsHorizontal_, "cboHMount", 10, 57));
    label(tsHorizontal_, QStringLiteral("Cable Attachment"), 10, 92);
    setCombo(HwList::HCableAttachment, comboBox(tsHorizontal_, "cboHCableAttachment", 10, 109));
    label(tsHorizontal_, QStringLiteral("Mounting Hardware"), 10, 144);
    setCombo(HwList::HHardwareKits, comboBox(tsHorizontal_, "cboHHardwareKits", 10, 161));
    gifimgHorizontal_ = image(tsHorizontal_, "gifimgHorizontal");

    // Other Accessories
    auto *heading = label(tsOther_, QStringLiteral("Grounding Kits/Weatherproofing"), 10, 10, 300);
    // This bold font is reused for the cable-entry heading.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    label(tsOther_, QStringLiteral("Type of Grounding Kit"), 10, 40);
    setCombo(HwList::GroundingKitType, comboBox(tsOther_, "cboGroundingKitType", 10, 57));
    // Left empty; FormShow sets its text from the rules' WireLabel.
    lblWire_ = label(tsOther_, QString(), 10, 92, 300, "lblWire");
    setCombo(HwList::WireLength, comboBox(tsOther_, "cboWireLength", 10, 109, 120));
    label(tsOther_, QStringLiteral("Lug Attachment"), 10, 144);
    setCombo(HwList::Lug, comboBox(tsOther_, "cboLug", 10, 161));
    label(tsOther_, QStringLiteral("Weatherproofing"), 10, 196);
    setCombo(HwList::Weatherproofing, comboBox(tsOther_, "cboWeatherproofing", 10, 213));
    gifimgOther_ = image(tsOther_, "gifimgOther");

    // Cable Entry
    auto *optional = label(tsCableEntry_, QStringLiteral("Optional Accessories"), 10, 10, 200);
    optional->setFont(bold);
    lblNumCables_ = label(tsCableEntry_, QString(), 220, 10, 100, "lblNumCables");
    label(tsCableEntry_, QStringLiteral("Standard Cable Entry Boots"), 10, 40, 240);
    label(tsCableEntry_, QStringLiteral("Quantity"), 260, 40, 60);
    setCombo(HwList::Boots, comboBox(tsCableEntry_, "cboBoots", 10, 57, 240));
    edtBootsQuantity_ = quantityEdit(tsCableEntry_, "edtBootsQuantity", 260, 57);
    label(tsCableEntry_, QStringLiteral("Entry Opening, Entrance Plate"), 10, 92, 240);
    label(tsCableEntry_, QStringLiteral("Quantity"), 260, 92, 60);
    setCombo(HwList::Plate, comboBox(tsCableEntry_, "cboPlate", 10, 109, 240));
    edtPlateQuantity_ = quantityEdit(tsCableEntry_, "edtPlateQuantity", 260, 109);
    grpPortguard_ =
        new QGroupBox(QStringLiteral("Portguard II Integrated Entry/Ground System"), tsCableEntry_);
    grpPortguard_->setObjectName(QStringLiteral("grpPortguard"));
    grpPortguard_->setGeometry(10, 150, 310, 60);
    radbtnYes_ = new QRadioButton(QStringLiteral("Yes"), grpPortguard_);
    radbtnYes_->setObjectName(QStringLiteral("radbtnYes"));
    radbtnYes_->setGeometry(10, 25, 50, 20);
    radbtnNo_ = new QRadioButton(QStringLiteral("No"), grpPortguard_);
    radbtnNo_->setObjectName(QStringLiteral("radbtnNo"));
    radbtnNo_->setGeometry(70, 25, 50, 20);
    // Portguard starts at No with quantity 0 and both quantity controls off; Refresh later sets
    // all of these from the rules.
    radbtnNo_->setChecked(true);
    lblQuantity_ = label(grpPortguard_, QStringLiteral("Quantity"), 170, 27, 60, "lblQuantity");
    edtQuantity_ = quantityEdit(grpPortguard_, "edtQuantity", 240, 24);
    edtQuantity_->setText(QStringLiteral("0"));
    edtQuantity_->setEnabled(false);
    lblQuantity_->setEnabled(false);
    gifimgOptional_ = image(tsCableEntry_, "gifimgOptional");

    // A change in any list selects that item in the rules and then refreshes the whole page, so
    // every list shows what the rules made of the choice. The event filter reports focus so the
    // pictures follow the list in use.
    for (size_t i = 0; i < combos_.size(); ++i) {
        const auto l = static_cast<HwList>(i);
        // l is captured by value, so each handler keeps its own list.
        OnComboChange(combos_[i], [this, l] {
            rules_->Select(l, combo(l)->currentIndex());
            Refresh();
        });
        combos_[i]->installEventFilter(this);
    }
    // Focus on any Portguard control counts as entering the integrated entry.
    for (QWidget *w : {static_cast<QWidget *>(grpPortguard_), static_cast<QWidget *>(radbtnYes_),
                       static_cast<QWidget *>(radbtnNo_), static_cast<QWidget *>(edtQuantity_)})
        w->installEventFilter(this);
    OnRadioClick(radbtnYes_, [this] {
        // Refresh checks one of these buttons; without the guard that check would feed the same
        // value back to the rules and start another Refresh.
        if (refreshing_)
            return;
        rules_->SetIntegratedEntry(true);
        Refresh();
    });
    OnRadioClick(radbtnNo_, [this] {
        if (refreshing_)
            return;
        rules_->SetIntegratedEntry(false);
        Refresh();
    });
    // textEdited is raised only by typing, never by setText, so Refresh writing these fields does
    // not come back here.
    auto typed = [this](QLineEdit *edit, HwQuantity q) {
        connect(edit, &QLineEdit::textEdited, this, [this, q](const QString &text) {
            if (rules_)
                rules_->SetQuantityText(q, text);
        });
    };
    typed(edtBootsQuantity_, HwQuantity::Boots);
    typed(edtPlateQuantity_, HwQuantity::Plate);
    typed(edtQuantity_, HwQuantity::IntegratedEntry);
}

TfrmHardwareWizard::~TfrmHardwareWizard() = default;

void TfrmHardwareWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    SetTitle(QStringLiteral("Installation Hardware Information"));
    // Set again in FormShow, so the tabs fit the client area each time the page opens.
    PageControl1_->setGeometry(ClientArea().adjusted(4, 0, -4, -2));
    rules_ = std::make_unique<HardwarePage>(*vema::Site, Pages());
}

void TfrmHardwareWizard::FormShow() {
    PageControl1_->setGeometry(ClientArea().adjusted(4, 0, -4, -2));
    rules_->Show();
    // Only the vertical and horizontal tabs can be hidden; the other two always show.
    PageControl1_->setTabVisible(static_cast<int>(HwTab::Vertical), rules_->TabShown(HwTab::Vertical));
    PageControl1_->setTabVisible(static_cast<int>(HwTab::Horizontal), rules_->TabShown(HwTab::Horizontal));
    PageControl1_->setCurrentIndex(static_cast<int>(rules_->OpenTab()));
    lblVerticalLength_->setText(rules_->VerticalLengthText());
    lblHorizontalLength_->setText(rules_->HorizontalLengthText());
    lblWire_->setText(rules_->WireLabel());
    lblNumCables_->setText(rules_->NumCablesText());
    Refresh();
    TfrmCorvaneWizardForm::FormShow();
    // The keyboard starts on the first list of the open tab.
    static const HwList first[] = {HwList::VMount, HwList::HMount, HwList::GroundingKitType, HwList::Boots};
    // first[] is indexed by the open tab in the order Vertical, Horizontal, Other, CableEntry;
    // when the focus arrives, eventFilter also tells the rules that list is entered.
    combo(first[static_cast<int>(rules_->OpenTab())])->setFocus();
}

void TfrmHardwareWizard::Refresh() {
    refreshing_ = true;
    for (size_t i = 0; i < combos_.size(); ++i) {
        // A list is rebuilt only when its texts differ from the rules'. Example: a box holding the
        // same three texts as the rules keeps its items and only gets the rules' selection.
        const HwChoice &c = rules_->choice(static_cast<HwList>(i));
        QComboBox *box = combos_[i];
        const QStringList texts = c.items.texts();
        bool same = box->count() == texts.size();
        for (int j = 0; same && j < texts.size(); ++j)
            same = box->itemText(j) == texts[j];
        if (!same) {
            box->clear();
            box->addItems(texts);
        }
        box->setCurrentIndex(c.selected);
    }
    combo(HwList::Weatherproofing)->setEnabled(rules_->WeatherproofingEnabled());
    const std::array<std::pair<QLineEdit *, HwQuantity>, 3> edits{
        {{edtBootsQuantity_, HwQuantity::Boots},
         {edtPlateQuantity_, HwQuantity::Plate},
         {edtQuantity_, HwQuantity::IntegratedEntry}}};
    for (const auto &[edit, q] : edits) {
        const HwQuantityEntry &entry = rules_->quantity(q);
        // Setting the same text again would move the cursor, so a field that already matches is
        // left alone.
        if (edit->text() != entry.text)
            edit->setText(entry.text);
        edit->setEnabled(entry.enabled);
    }
    // The quantity label follows the integrated-entry answer, not the edit's own enabled state.
    lblQuantity_->setEnabled(rules_->IntegratedEntry());
    (rules_->IntegratedEntry() ? radbtnYes_ : radbtnNo_)->setChecked(true);
    // Cleared before the pictures are drawn, since ShowPictures changes no check.
    refreshing_ = false;
    ShowPictures();
}

void TfrmHardwareWizard::ShowPictures() {
    // movies_ slots 0 to 3 pair with the four picture labels in this order; only the vertical
    // picture is always shown still.
    ShowPicture(gifimgVertical_, movies_[0], rules_->picture(HwPicture::Vertical), false);
    ShowPicture(gifimgHorizontal_, movies_[1], rules_->picture(HwPicture::Horizontal), true);
    ShowPicture(gifimgOther_, movies_[2], rules_->picture(HwPicture::Other), true);
    ShowPicture(gifimgOptional_, movies_[3], rules_->picture(HwPicture::Optional), true);
}

// The file shown is kept in the label's "pictureFile" property. If the file and top are unchanged
// nothing is done, so a running animation is not restarted by each Refresh. Otherwise the old
// movie is dropped and the label cleared. An empty file leaves it blank. An animated picture that
// QMovie cannot read falls back to a still pixmap.
void TfrmHardwareWizard::ShowPicture(QLabel *img, QMovie *&movie, const HwPictureFile &file, bool animated) {
    const QString shownFile = img->property("pictureFile").toString();
    if (shownFile == file.file && img->y() == file.top)
        return;
    img->setProperty("pictureFile", file.file);
    img->move(img->x(), file.top);
    if (movie) {
        // The label lets go of the movie before it is deleted, so it never keeps a deleted one.
        img->setMovie(nullptr);
        delete movie;
        movie = nullptr;
    }
    img->clear();
    if (file.file.isEmpty())
        return;
    if (animated) {
        // Parented to the label, so it also goes when the label does.
        movie = new QMovie(file.file, QByteArray(), img);
        if (movie->isValid()) {
            img->setMovie(movie);
            movie->start();
            return;
        }
        delete movie;
        movie = nullptr;
    }
    // A file that cannot be read gives a null pixmap, and the label stays empty.
    img->setPixmap(QPixmap(file.file));
}

bool TfrmHardwareWizard::eventFilter(QObject *watched, QEvent *event) {
    // Only FocusIn is handled, and only once the rules exist. Every other event goes straight to
    // the base filter.
    if (event->type() == QEvent::FocusIn && rules_) {
        for (size_t i = 0; i < combos_.size(); ++i)
            if (watched == combos_[i]) {
                rules_->EnterList(static_cast<HwList>(i));
                ShowPictures();
                // Returning false lets the combo still receive the focus; the base filter is
                // skipped for it.
                return false;
            }
        if (watched == grpPortguard_ || watched == radbtnYes_ || watched == radbtnNo_ ||
            watched == edtQuantity_) {
            rules_->EnterIntegratedEntry();
            ShowPictures();
        }
    }
    return TfrmCorvaneWizardForm::eventFilter(watched, event);
}

void TfrmHardwareWizard::btnNextClick() {
    // All three fields are written again, so the rules hold exactly the texts shown when
    // NextByRules runs.
    rules_->SetQuantityText(HwQuantity::Boots, edtBootsQuantity_->text());
    rules_->SetQuantityText(HwQuantity::Plate, edtPlateQuantity_->text());
    rules_->SetQuantityText(HwQuantity::IntegratedEntry, edtQuantity_->text());
    NextByRules(*rules_);
}

} // namespace vema::wizard

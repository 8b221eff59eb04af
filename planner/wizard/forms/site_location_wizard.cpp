/*
 * Builds the site location page: four framed pictures in one grid row, each above its radio
 * button, with one column per SiteLocation value. The event filter turns a left click on an
 * enabled picture into checking that column's radio button. A radio click goes to SelectLocation,
 * which asks SiteLocationPage to accept the choice and puts the check back on the rules' current
 * choice when the choice is refused. FormShow enables the parapet column from the rules and checks
 * the stored choice, with filling_ set so that the change does not reach the rules.
 */
#include "planner/wizard/forms/site_location_wizard.h"

#include "common/platform/folders.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

namespace vema::wizard {

namespace {

struct LocationSpec {
    const char *image;
    const char *radio;
    const char *picture;
};
// The index t is cast to SiteLocation and used to index images_ and radios_, so this order must
// match the enum. FormShow indexes Parapet directly.
const LocationSpec kLocations[4] = {
    {"imgTower", "radTower", "TOWER.GIF"},
    {"imgMonopole", "radMonopole", "MONOPOLE.GIF"},
    {"imgRoofTop", "radRoofTop", "ROOFTOP.GIF"},
    {"imgParapet", "radParapet", "PARAPET.GIF"},
};

// The box size of each picture. The pixmap is scaled 2 px smaller each way (116 by 141) so that it
// fits inside the label's box frame, keeping its aspect ratio.
constexpr int PictureWidth = 118;
constexpr int PictureHeight = 143;

} // namespace

TfrmSiteLocationWizard::TfrmSiteLocationWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("TfrmSiteLocationWizard"));
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));

    grpLocation_ = new QGroupBox(QStringLiteral("Select the Site Location Type"), this);
    grpLocation_->setObjectName(QStringLiteral("grpLocation"));
    auto *grid = new QGridLayout(grpLocation_);
    grid->setContentsMargins(8, 12, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    for (int t = 0; t < 4; ++t) {
        const LocationSpec &spec = kLocations[t];
        auto *img = new QLabel(grpLocation_);
        img->setObjectName(QLatin1String(spec.image));
        img->setProperty("Tag", t);
        img->setFixedSize(PictureWidth, PictureHeight);
        img->setAlignment(Qt::AlignCenter);
        img->setFrameShape(QFrame::Box);
        img->setCursor(Qt::PointingHandCursor);
        const QPixmap picture(platform::Folders::pictureFile(QLatin1String(spec.picture)));
        // When the picture file cannot be loaded, the box shows the file name instead.
        if (picture.isNull())
            img->setText(QLatin1String(spec.picture));
        else
            img->setPixmap(picture.scaled(PictureWidth - 2, PictureHeight - 2, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation));
        widgets::SetHint(img, QStringLiteral("Choose installation type"));
        // The filter routes this label's mouse releases through this form's eventFilter.
        img->installEventFilter(this);
        images_[static_cast<size_t>(t)] = img;

        auto *radio = new QRadioButton(SiteLocationPage::Caption(static_cast<SiteLocation>(t)), grpLocation_);
        radio->setObjectName(QLatin1String(spec.radio));
        radio->setProperty("Tag", t);
        radios_[static_cast<size_t>(t)] = radio;
        OnRadioClick(radio, [this, t] { SelectLocation(t); });

        grid->addWidget(img, 0, t, Qt::AlignHCenter);
        grid->addWidget(radio, 1, t, Qt::AlignHCenter);
    }
    // "Tower" is selected until the page shows the design's type.
    filling_ = true;
    radios_[0]->setChecked(true);
    filling_ = false;
}

TfrmSiteLocationWizard::~TfrmSiteLocationWizard() = default;

void TfrmSiteLocationWizard::resizeEvent(QResizeEvent *event) {
    TfrmCorvaneWizardForm::resizeEvent(event);
    const QRect area = ClientArea().adjusted(12, 8, -12, -8);
    const QSize wanted = grpLocation_->sizeHint();
    // The group spans the inset area's full width, but its height is capped at its size hint so it
    // does not stretch down the page.
    grpLocation_->setGeometry(area.x(), area.y(), area.width(), std::min(area.height(), wanted.height()));
}

bool TfrmSiteLocationWizard::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int t = 0; t < 4; ++t) {
            QLabel *img = images_[static_cast<size_t>(t)];
            // Only a left-button release on an enabled picture counts. A disabled parapet picture
            // falls through to the base filter. Returning true consumes the event.
            if (watched == img && img->isEnabled() &&
                static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                radios_[static_cast<size_t>(t)]->setChecked(true);
                return true;
            }
        }
    }
    return TfrmCorvaneWizardForm::eventFilter(watched, event);
}

void TfrmSiteLocationWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    rules_ = std::make_unique<SiteLocationPage>(*vema::Site, Pages());
}

void TfrmSiteLocationWizard::FormShow() {
    SetTitle(QStringLiteral("Site Location Type"));
    rules_->Show();
    const bool parapet = rules_->ParapetEnabled();
    // The parapet picture and radio are enabled or disabled together, so a picture click cannot
    // pick a type whose button is off.
    radios_[static_cast<size_t>(SiteLocation::Parapet)]->setEnabled(parapet);
    images_[static_cast<size_t>(SiteLocation::Parapet)]->setEnabled(parapet);
    filling_ = true;
    // Chosen indexes radios_ directly. The check is set under filling_ so that showing the stored
    // type is not treated as a new choice.
    radios_[static_cast<size_t>(rules_->Chosen())]->setChecked(true);
    filling_ = false;
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmSiteLocationWizard::SelectLocation(int tag) {
    if (filling_ || !rules_)
        return;
    // When Choose refuses, the check is moved back to the rules' current type under filling_,
    // undoing the click without asking the rules again.
    if (!rules_->Choose(static_cast<SiteLocation>(tag))) {
        filling_ = true;
        radios_[static_cast<size_t>(rules_->Chosen())]->setChecked(true);
        filling_ = false;
    }
}

void TfrmSiteLocationWizard::btnNextClick() {
    NextByRules(*rules_);
}

} // namespace vema::wizard

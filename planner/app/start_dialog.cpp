/*
 * Builds the start dialog: a group of five flat tool buttons, one per starting action, and a Close
 * button. Clicking a choice button stores its number, 1 to 5, in startChoice_ and accepts the
 * dialog. Close stores 0 and rejects it, so the caller reads StartChoice after exec. The button
 * pointers are kept in members so choiceButton can map a number back to its button, and
 * SetChoiceEnabled uses that to disable choices.
 */
#include "planner/app/start_dialog.h"

#include "common/platform/folders.h"
#include "planner/app/product_texts.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vema::app {

using namespace widgets;

TfrmStart::TfrmStart(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Welcome to the Corvane Towerwise"));
    // Removes the title-bar help button that Qt may add to dialogs.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral(" What would you like to do? "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *rows = new QVBoxLayout(group);
    QStyle *st = style();
    // Each entry writes its created button into the member named by `button`, so one loop both
    // builds and records the buttons.
    struct Choice {
        QToolButton **button;
        const char *name;
        QString caption;
        QIcon icon;
    };
    const Choice choices[] = {
        {&btnNewDesign_, "btnNewDesign", QStringLiteral("Start a New Antenna System Project Design"),
         st->standardIcon(QStyle::SP_FileIcon)},
        {&btnOpenDesign_, "btnOpenDesign", QStringLiteral("Open an existing Project Design"),
         st->standardIcon(QStyle::SP_DialogOpenButton)},
        {&btnAntennaUtility_, "btnAntennaUtility",
         QStringLiteral("Activate the Base Station Antenna Utility Program"), ProgramIcon()},
        {&btnRepeater_, "btnRepeater", QStringLiteral("Configure a Repeater Site System Design"),
         st->standardIcon(QStyle::SP_DriveNetIcon)},
        {&btnRireRovir_, "btnRireRovir", QStringLiteral("Select individual components with Rire Rovir mode"),
         st->standardIcon(QStyle::SP_FileDialogDetailedView)},
    };
    // Numbers follow the order of `choices`, from 1 for the first entry to 5 for the fifth,
    // matching the cases of choiceButton; reordering the table changes what StartChoice reports.
    int choice = 1;
    for (const Choice &c : choices) {
        auto *b = new QToolButton(group);
        b->setObjectName(QLatin1String(c.name));
        b->setText(c.caption);
        // Every picture 32 pixels wide, so the labels line up (a style may
        // have only a small picture for some of them).
        b->setIcon(
            QIcon(c.icon.pixmap(32, 32).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(42);
        *c.button = b;
        // Captured by value, so each lambda keeps its own number while `choice` moves on to the
        // next.
        const int value = choice++;
        connect(b, &QToolButton::clicked, this, [this, value] {
            startChoice_ = value;
            accept();
        });
        rows->addWidget(b);
    }
    outer->addWidget(group);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose_, &QPushButton::clicked, this, [this] {
        // Close resets the choice to 0 even after an earlier choice, so a rejected dialog reports
        // no button.
        startChoice_ = 0;
        reject();
    });
    bottom->addWidget(btnClose_);
    outer->addLayout(bottom);
    setMinimumWidth(420);
    CenterOnScreen(this);
}

// Gives nullptr for 0 and for any number outside 1 to 5.
QToolButton *TfrmStart::choiceButton(int choice) const {
    switch (choice) {
    case 1:
        return btnNewDesign_;
    case 2:
        return btnOpenDesign_;
    case 3:
        return btnAntennaUtility_;
    case 4:
        return btnRepeater_;
    case 5:
        return btnRireRovir_;
    default:
        return nullptr;
    }
}

void TfrmStart::SetChoiceEnabled(int choice, bool enabled) {
    // Numbers without a button are ignored; SetAvailable gets the NotInThisInstallation text
    // together with the enabled state.
    if (QToolButton *b = choiceButton(choice))
        widgets::SetAvailable(b, enabled, widgets::NotInThisInstallation());
}

} // namespace vema::app

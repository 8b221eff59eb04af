/*
 * Shows one picture from the program's picture folder in a modal dialog that stays on top.
 * ShowGraphicHelp finds the file and builds a TfrmDlg. LoadPicture tries the file as an animation,
 * then as a still image. The dialog is then sized to the caller's picture size plus its two panels
 * and run until it closes.
 */
#include "planner/widgets/graphic_help.h"

#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "planner/widgets/form_support.h"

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

namespace vema::widgets {

TfrmDlg::TfrmDlg(QWidget *parent)
    : ClickToCloseDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmDlg"));
    setWindowTitle(QStringLiteral("Graphic Help"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1_, 1);
    Panel1_ = new QLabel(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    // Both panels are 26 pixels high, and the layout has no margins or spacing, so ShowGraphicHelp
    // adds exactly 52 pixels of height for them.
    Panel1_->setFixedHeight(26);
    Panel1_->setFrameShape(QFrame::Panel);
    Panel1_->setFrameShadow(QFrame::Raised);
    Panel2_ = new QLabel(QStringLiteral("Press any key to continue..."), this);
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    Panel2_->setFixedHeight(26);
    Panel2_->setAlignment(Qt::AlignCenter);
    Panel2_->setFrameShape(QFrame::Panel);
    Panel2_->setFrameShadow(QFrame::Raised);
    layout->addWidget(Panel1_);
    layout->addWidget(Panel2_);
    // Only the picture closes the dialog on a click; any key closes it.
    Image1_->installEventFilter(this);
}

void TfrmDlg::mousePressEvent(QMouseEvent *event) {
    // Not passed on to ClickToCloseDialog's handler, so a press on the panels or the frame is
    // dropped here.
    event->ignore();
}

bool TfrmDlg::LoadPicture(const QString &path) {
    // QMovie is tried first so that animated files play. If it cannot read the file, it is deleted
    // and the file is read as a still QPixmap. The movie is parented to the dialog, so it is freed
    // with it.
    auto *movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        const QPixmap pm(path);
        if (pm.isNull())
            return false;
        Image1_->setPixmap(pm);
        return true;
    }
    movie_ = movie;
    Image1_->setMovie(movie_);
    movie_->start();
    return true;
}

void ShowGraphicHelp(const QString &fileName, int width, int height) {
    const QString path = platform::Folders::pictureFile(fileName);
    if (path.isEmpty()) {
        platform::prompt().error(QStringLiteral("Graphic file was not found. Unable to display."));
        return;
    }
    TfrmDlg dlg(QApplication::activeWindow());
    if (!dlg.LoadPicture(path)) {
        platform::prompt().error(QStringLiteral("Graphic file was not found. Unable to display."));
        return;
    }
    dlg.setFixedSize(width, height + 52);
    CenterOnScreen(&dlg);
    dlg.exec();
}

} // namespace vema::widgets

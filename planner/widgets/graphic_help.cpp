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
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1, 1);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(26);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel2 = new QLabel(QStringLiteral("Press any key to continue..."), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(26);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    // Only the picture closes the dialog on a click; any key closes it.
    Image1->installEventFilter(this);
}

void TfrmDlg::mousePressEvent(QMouseEvent *event) {
    event->ignore();
}

bool TfrmDlg::LoadPicture(const QString &path) {
    auto *movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        const QPixmap pm(path);
        if (pm.isNull())
            return false;
        Image1->setPixmap(pm);
        return true;
    }
    movie_ = movie;
    Image1->setMovie(movie_);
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

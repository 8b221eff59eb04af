/*
 * Builds the Getting Help dialog as a frameless, always-on-top 440 by 320 window. A boxed frame
 * fills it and holds the enlarged bold product name, the notice and a read-only memo with the help
 * text.
 */
#include "planner/app/getting_help.h"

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

TfrmGettingHelp::TfrmGettingHelp(QWidget *parent)
    : ClickToCloseDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmGettingHelp"));
    setWindowTitle(QStringLiteral("Getting Help"));
    setFixedSize(440, 320);
    auto *frame = new QVBoxLayout(this);
    auto *box = new QFrame(this);
    // The Box frame gives the window a visible outline, and the zero margins let that outline
    // reach the window's edges.
    box->setFrameShape(QFrame::Box);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(box);
    auto *layout = new QVBoxLayout(box);
    ProductName_ = new QLabel(texts::ProductName(), box);
    ProductName_->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName_->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    ProductName_->setFont(f);
    Copyright_ = new QLabel(texts::Notice(), box);
    Copyright_->setObjectName(QStringLiteral("Copyright"));
    layout->addWidget(ProductName_);
    layout->addWidget(Copyright_);
    // Stretch factor 1 gives the memo all the height left below the two labels.
    Memo1_ = readOnlyMemo(box, QStringLiteral("Memo1"), texts::GettingHelpText());
    layout->addWidget(Memo1_, 1);
    // Positioned with the offset (100, 80), and watchChildren is called last, once all children
    // exist.
    ApplyFormPosition(this, QPoint(100, 80));
    watchChildren();
}

} // namespace vema::app

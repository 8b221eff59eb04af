/*
 * Builds the About dialog, a fixed 400 by 300 window. The top row holds the program icon beside a
 * column with the product name, the version line and the notice. Below it sits a read-only memo
 * with the product description, which takes the remaining height.
 */
#include "planner/app/about_box.h"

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

TfrmAboutBox::TfrmAboutBox(const QString &versionText, QWidget *parent) : ClickToCloseDialog(parent) {
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // This removes the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(400, 300);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    ProgramIcon_ = new QLabel(this);
    ProgramIcon_->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon_->setPixmap(widgets::ProgramIcon().pixmap(64, 64));
    top->addWidget(ProgramIcon_);
    auto *names = new QVBoxLayout;
    ProductName_ = new QLabel(texts::ProductName(), this);
    ProductName_->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName_->font();
    // The product name is drawn four points larger than the default font, and in bold.
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    ProductName_->setFont(f);
    Version_ = new QLabel(QStringLiteral("Version: ") + versionText, this);
    Version_->setObjectName(QStringLiteral("Version"));
    Copyright_ = new QLabel(texts::Notice(), this);
    Copyright_->setObjectName(QStringLiteral("Copyright"));
    Copyright_->setWordWrap(true);
    names->addWidget(ProductName_);
    names->addWidget(Version_);
    names->addWidget(Copyright_);
    // Stretch factor 1 lets the text column take all the width the icon leaves free.
    top->addLayout(names, 1);
    layout->addLayout(top);
    Comments_ = readOnlyMemo(this, QStringLiteral("Comments"), texts::AboutDescription());
    layout->addWidget(Comments_, 1);
    // ApplyFormPosition is given the offset (120, 90) and is called once layout and size are set.
    ApplyFormPosition(this, QPoint(120, 90));
    // This is the last step of the constructor, after every child widget has been created.
    watchChildren();
}

} // namespace vema::app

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
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(400, 300);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(widgets::ProgramIcon().pixmap(64, 64));
    top->addWidget(ProgramIcon);
    auto *names = new QVBoxLayout;
    ProductName = new QLabel(texts::ProductName(), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    ProductName->setFont(f);
    Version = new QLabel(QStringLiteral("Version: ") + versionText, this);
    Version->setObjectName(QStringLiteral("Version"));
    Copyright = new QLabel(texts::Notice(), this);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setWordWrap(true);
    names->addWidget(ProductName);
    names->addWidget(Version);
    names->addWidget(Copyright);
    top->addLayout(names, 1);
    layout->addLayout(top);
    Comments = readOnlyMemo(this, QStringLiteral("Comments"), texts::AboutDescription());
    layout->addWidget(Comments, 1);
    ApplyFormPosition(this, QPoint(120, 90));
    watchChildren();
}

} // namespace vema::app

/*
 * Builds the modal About dialog in its constructor: a 64-pixel icon beside a column holding the
 * product name, the version text and a clickable web link, with an OK button below that accepts
 * the dialog. The link's text, tooltip and click action all use the one string that MakerWebSite
 * returns, so what is shown is what opens.
 */
#include "launcher/forms/about.h"

#include "build_config.h"
#include "common/platform/process.h"
#include "launcher/forms/launcher_pictures.h"
#include "launcher/forms/main_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vema::launcher {

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kitbench"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    ProgramIcon_ = new QLabel(this);
    ProgramIcon_->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon_->setPixmap(KitbenchIcon().pixmap(64, 64));
    top->addWidget(ProgramIcon_, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    ProductName_ = new QLabel(QStringLiteral("Kitbench"), this);
    ProductName_->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName_->font();
    // The name is six points larger than the label's inherited font, and bold.
    f.setPointSizeF(f.pointSizeF() + 6);
    f.setBold(true);
    ProductName_->setFont(f);
    names->addWidget(ProductName_);
    auto *version = new QLabel(QStringLiteral("Version ") + QStringLiteral(VEMA_VERSION_TEXT), this);
    version->setObjectName(QStringLiteral("Version"));
    names->addWidget(version);
    const QString site = MakerWebSite();
    // The address is HTML-escaped because the label renders rich text; both %1 markers take that
    // same escaped value.
    lblWeb_ = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped()), this);
    lblWeb_->setObjectName(QStringLiteral("lblWeb"));
    lblWeb_->setTextFormat(Qt::RichText);
    lblWeb_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblWeb_->setToolTip(QStringLiteral("Visit ") + site);
    // The lambda ignores the href the signal passes and opens the captured address through the
    // platform shell.
    connect(lblWeb_, &QLabel::linkActivated, this, [site] { platform::ShellOpen(site); });
    names->addWidget(lblWeb_);
    names->addStretch(1);
    top->addLayout(names, 1);
    layout->addLayout(top, 1);

    // OK is the default button, so Enter also accepts the dialog.
    btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK_, 0, Qt::AlignHCenter);
    // The fixed 320 by 170 size stops the layout from resizing the dialog.
    setFixedSize(320, 170);
}

} // namespace vema::launcher

/*
 * Builds the headlines dialog: a drawn picture, the spotlight title in a read-only line edit, one
 * release title per line in a read-only text box, and a "display again in N days" choice.
 * SetHeadlines keeps the headlines, so clicks caught by eventFilter on the line edit and on the
 * text box's viewport map back to a headline and open its link through OpenLink. The caller reads
 * DisplayAgain and Days after exec. Close refuses an unreadable day count while the check box is
 * on.
 */
#include "planner/online/forms/news_window.h"

#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "common/update/reminder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

namespace vema::online {

namespace {

// The window's picture: a folded newspaper.
QPixmap newsPicture() {
    // A transparent 48 by 48 picture: a paper rectangle, a red band across the top, and two
    // columns of lines at y = 21, 25, 29, 33 and 37.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(6, 6, 36, 36));
    p.setBrush(QColor(180, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(10, 10, 28, 6));
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    for (int y = 21; y <= 37; y += 4) {
        p.drawLine(QPointF(10, y), QPointF(22, y));
        p.drawLine(QPointF(26, y), QPointF(38, y));
    }
    return pm;
}

} // namespace

TfrmNews::TfrmNews(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNews"));
    setWindowTitle(QStringLiteral("Corvane News Headlines"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // OpenLink may be replaced or cleared; open calls it only when it is set.
    OpenLink = [](const QUrl &url) { platform::ShellOpen(url.toString(QUrl::FullyEncoded)); };

    auto *layout = new QHBoxLayout(this);
    imgNews_ = new QLabel(this);
    imgNews_->setObjectName(QStringLiteral("imgNews"));
    imgNews_->setPixmap(newsPicture());
    imgNews_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(imgNews_);
    auto *main = new QVBoxLayout;
    layout->addLayout(main, 1);

    lblSpotlight_ = new QLabel(QStringLiteral("Spotlight:"), this);
    lblSpotlight_->setObjectName(QStringLiteral("lblSpotlight"));
    edtSpotlight_ = new QLineEdit(this);
    edtSpotlight_->setObjectName(QStringLiteral("edtSpotlight"));
    edtSpotlight_->setReadOnly(true);
    edtSpotlight_->setCursor(Qt::PointingHandCursor);
    edtSpotlight_->installEventFilter(this);
    main->addWidget(lblSpotlight_);
    main->addWidget(edtSpotlight_);

    lblReleases_ =
        new QLabel(QStringLiteral("Latest press releases (Click a headline to view the full story):"), this);
    lblReleases_->setObjectName(QStringLiteral("lblReleases"));
    memHeadlines_ = new QPlainTextEdit(this);
    memHeadlines_->setObjectName(QStringLiteral("memHeadlines"));
    memHeadlines_->setReadOnly(true);
    memHeadlines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memHeadlines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memHeadlines_->viewport()->setCursor(Qt::PointingHandCursor);
    // A QPlainTextEdit gets its mouse events on its viewport, so the filter sits there and not on
    // the editor.
    memHeadlines_->viewport()->installEventFilter(this);
    memHeadlines_->setMinimumSize(460, 170);
    main->addWidget(lblReleases_);
    main->addWidget(memHeadlines_, 1);

    auto *bottom = new QHBoxLayout;
    chkDisplayAgain_ = new QCheckBox(QStringLiteral("Display news headlines again in"), this);
    chkDisplayAgain_->setObjectName(QStringLiteral("chkDisplayAgain"));
    chkDisplayAgain_->setChecked(true);
    cboDays_ = new QComboBox(this);
    cboDays_->setObjectName(QStringLiteral("cboDays"));
    // The combo is editable so any number can be typed. NoInsert keeps typed text out of the list,
    // and Days parses whatever text is shown.
    cboDays_->setEditable(true);
    cboDays_->setInsertPolicy(QComboBox::NoInsert);
    for (int d = update::MinReminderDays; d <= update::MaxReminderDays; ++d)
        cboDays_->addItem(QString::number(d));
    cboDays_->setMaxVisibleItems(10);
    cboDays_->setFixedWidth(60);
    cboDays_->setCurrentText(QStringLiteral("7"));
    lblDays_ = new QLabel(QStringLiteral("days"), this);
    lblDays_->setObjectName(QStringLiteral("lblDays"));
    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setDefault(true);
    bottom->addWidget(chkDisplayAgain_);
    bottom->addWidget(cboDays_);
    bottom->addWidget(lblDays_);
    bottom->addStretch(1);
    bottom->addWidget(btnClose_);
    main->addLayout(bottom);

    // Unchecking the box disables the day count, and Close then no longer checks it.
    connect(chkDisplayAgain_, &QCheckBox::toggled, cboDays_, &QWidget::setEnabled);
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TfrmNews::SetHeadlines(const THeadlines &headlines) {
    headlines_ = headlines;
    edtSpotlight_->setText(headlines.Spotlight.Title);
    // Puts the caret at the start, so a long title shows its beginning.
    edtSpotlight_->setCursorPosition(0);
    QStringList lines;
    for (const THeadline &h : headlines.Releases)
        lines << h.Title;
    memHeadlines_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmNews::SetDays(int days) {
    cboDays_->setCurrentText(QString::number(days));
}

std::optional<int> TfrmNews::Days() const {
    return update::ParseDays(cboDays_->currentText());
}

bool TfrmNews::DisplayAgain() const {
    return chkDisplayAgain_->isChecked();
}

// Only valid http and https links are passed on; anything else does nothing.
void TfrmNews::open(const THeadline &headline) {
    const QString scheme = headline.Link.scheme();
    if (headline.Link.isValid() && (scheme == QStringLiteral("https") || scheme == QStringLiteral("http")) &&
        OpenLink)
        OpenLink(headline.Link);
}

void TfrmNews::edtSpotlightClick() {
    open(headlines_.Spotlight);
}

void TfrmNews::memHeadlinesClick(const QPoint &pos) {
    const QTextCursor cursor = memHeadlines_->cursorForPosition(pos);
    const QTextBlock block = cursor.block();
    if (!block.isValid())
        return;
    // The caret lands on the last line for a click below it: such a click opens nothing.
    const QRect line = memHeadlines_->cursorRect(cursor);
    if (pos.y() < line.top() || pos.y() > line.bottom())
        return;
    // The block number is the release index, since SetHeadlines writes one title per line in
    // Releases order.
    const int n = block.blockNumber();
    if (n >= 0 && n < headlines_.Releases.size())
        open(headlines_.Releases[n]);
}

void TfrmNews::btnCloseClick() {
    // While the box is checked, an unreadable day count keeps the dialog open, shows DaysMessage
    // and focuses the combo. While it is unchecked, any text closes the dialog.
    if (chkDisplayAgain_->isChecked() && !Days()) {
        platform::prompt().message(platform::MsgKind::Error, update::DaysMessage());
        cboDays_->setFocus();
        return;
    }
    accept();
}

bool TfrmNews::eventFilter(QObject *watched, QEvent *event) {
    // Only a left-button release counts as a click.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (watched == edtSpotlight_)
                edtSpotlightClick();
            else if (watched == memHeadlines_->viewport())
                memHeadlinesClick(mouse->position().toPoint());
        }
    }
    // The event is always handed on to the base filter and not consumed here, so the widgets still
    // receive it.
    return QDialog::eventFilter(watched, event);
}

} // namespace vema::online

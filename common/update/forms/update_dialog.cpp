/*
 * Builds and runs the update dialog. The constructor lays out a drawn picture, the program grid,
 * the pricing-or-programs choice, the reminder tick box with its days box, a hidden progress bar
 * with a status line, and two buttons. Its signal connections keep the grid's state, colours and
 * the days box in step. btnUpdateNowClick checks the days and the selection, confirms large
 * selections, tests the connection, then runs TUpdateRun with hooks that report into the dialog
 * while SetBusy locks the controls. The nested Observer shows progress and passes on the
 * cancelled_ flag that btnCancelClick sets.
 */
#include "common/update/forms/update_dialog.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "common/platform/net/https_downloader.h"
#include "common/platform/prompt.h"
#include "common/update/reminder.h"
#include "common/update/server_settings.h"
#include "common/update/verified_download.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vema::update {

using platform::Answer;
using platform::Buttons;
using platform::MsgKind;

namespace {

// The dialog's picture: a globe with an arrow coming down from it.
QPixmap updatePicture() {
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 70, 140), 2));
    p.setBrush(QColor(190, 220, 245));
    p.drawEllipse(QRectF(4, 2, 32, 32));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(13, 2, 14, 32));
    p.drawLine(QPointF(4, 18), QPointF(36, 18));
    // The arrow's shaft runs from x 34 to 44 down to y 34, then the head widens to x 31–47 and
    // closes at the tip (39, 46), inside the 48-pixel square.
    QPainterPath arrow;
    arrow.moveTo(34, 22);
    arrow.lineTo(44, 22);
    arrow.lineTo(44, 34);
    arrow.lineTo(47, 34);
    arrow.lineTo(39, 46);
    arrow.lineTo(31, 34);
    arrow.lineTo(34, 34);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(40, 160, 40));
    p.drawPath(arrow);
    return pm;
}

} // namespace

// The dialog's view of a download: the progress bar, and the Cancel button.
class TfrmUpdate::Observer : public platform::DownloadObserver {
public:
    // Holds a reference to the dialog; it is made on the stack of btnUpdateNowClick, so it lives
    // only while a run does.
    explicit Observer(TfrmUpdate &dialog) : dialog_(dialog) {}
    void progress(qint64 received, qint64 total) override {
        if (total > 0) {
            // The bar counts kilobytes so that large files fit its int range.
            dialog_.pbDownload_->setRange(0, static_cast<int>((total + 1023) / 1024));
            dialog_.pbDownload_->setValue(static_cast<int>(received / 1024));
        } else {
            // An unknown total (zero or less) turns the bar into Qt's busy indicator.
            dialog_.pbDownload_->setRange(0, 0);
        }
    }
    // The downloader's way to see a Cancel click; only btnCancelClick sets the flag, and
    // SetBusy(true) clears it.
    bool cancelled() const override { return dialog_.cancelled_; }

private:
    TfrmUpdate &dialog_;
};

TfrmUpdate::TfrmUpdate(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Corvane Updrift"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);

    auto *layout = new QHBoxLayout(this);
    imgUpdate_ = new QLabel(this);
    imgUpdate_->setObjectName(QStringLiteral("imgUpdate"));
    imgUpdate_->setPixmap(updatePicture());
    imgUpdate_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(imgUpdate_);

    auto *main = new QVBoxLayout;
    layout->addLayout(main, 1);
    lblSelect_ = new QLabel(QStringLiteral("Select program(s) to update:"), this);
    lblSelect_->setObjectName(QStringLiteral("lblSelect"));
    main->addWidget(lblSelect_);
    grdPrograms_ = new QTableWidget(0, 2, this);
    grdPrograms_->setObjectName(QStringLiteral("grdPrograms"));
    grdPrograms_->setHorizontalHeaderLabels({QStringLiteral("Program Name"), QStringLiteral("Last Update")});
    grdPrograms_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdPrograms_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdPrograms_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    grdPrograms_->setColumnWidth(1, 100);
    grdPrograms_->verticalHeader()->hide();
    grdPrograms_->verticalHeader()->setDefaultSectionSize(20);
    grdPrograms_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected, several at once with Ctrl or Shift, and the cells are read-only.
    grdPrograms_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdPrograms_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPrograms_->setMinimumSize(330, 140);
    main->addWidget(grdPrograms_, 1);

    radgrpAction_ = new QGroupBox(QStringLiteral("Select Action:"), this);
    radgrpAction_->setObjectName(QStringLiteral("radgrpAction"));
    auto *actions = new QVBoxLayout(radgrpAction_);
    radPricing_ = new QRadioButton(QStringLiteral("Update Pricing &Database Only"), radgrpAction_);
    radPricing_->setObjectName(QStringLiteral("radPricing"));
    radPrograms_ = new QRadioButton(QStringLiteral("Update &Program Files"), radgrpAction_);
    radPrograms_->setObjectName(QStringLiteral("radPrograms"));
    radPricing_->setChecked(true);
    actions->addWidget(radPricing_);
    actions->addWidget(radPrograms_);
    main->addWidget(radgrpAction_);

    chkSelectAll_ = new QCheckBox(QStringLiteral("Select &All"), this);
    chkSelectAll_->setObjectName(QStringLiteral("chkSelectAll"));
    main->addWidget(chkSelectAll_);

    auto *again = new QHBoxLayout;
    chkRunAgain_ = new QCheckBox(QStringLiteral("Run Updrift again in"), this);
    chkRunAgain_->setObjectName(QStringLiteral("chkRunAgain"));
    chkRunAgain_->setChecked(true);
    cboDays_ = new QComboBox(this);
    cboDays_->setObjectName(QStringLiteral("cboDays"));
    // Editable without insertion: typed text stays only as the current text, so Days() may find
    // nothing valid and btnUpdateNowClick has to check it.
    cboDays_->setEditable(true);
    cboDays_->setInsertPolicy(QComboBox::NoInsert);
    for (int d = MinReminderDays; d <= MaxReminderDays; ++d)
        cboDays_->addItem(QString::number(d));
    cboDays_->setMaxVisibleItems(10);
    cboDays_->setFixedWidth(60);
    lblDays_ = new QLabel(QStringLiteral("days"), this);
    lblDays_->setObjectName(QStringLiteral("lblDays"));
    again->addWidget(chkRunAgain_);
    again->addWidget(cboDays_);
    again->addWidget(lblDays_);
    again->addStretch(1);
    main->addLayout(again);

    pbDownload_ = new QProgressBar(this);
    pbDownload_->setObjectName(QStringLiteral("pbDownload"));
    pbDownload_->setTextVisible(false);
    pbDownload_->setFixedHeight(14);
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setWordWrap(true);
    main->addWidget(pbDownload_);
    main->addWidget(lblStatus_);
    pbDownload_->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnUpdateNow_ = new QPushButton(QStringLiteral("&Update Now"), this);
    btnUpdateNow_->setObjectName(QStringLiteral("btnUpdateNow"));
    btnUpdateNow_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnUpdateNow_);
    buttons->addWidget(btnCancel_);
    main->addLayout(buttons);

    // Only radPrograms_ is watched: the two buttons are exclusive, so every change of action
    // toggles it one way or the other.
    connect(radPrograms_, &QRadioButton::toggled, this, [this] { ActionChanged(); });
    // Ticking selects every row; unticking leaves the selection as it is.
    connect(chkSelectAll_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            grdPrograms_->selectAll();
    });
    // Pressing a row means the selection is made by hand, so the tick is cleared; the resulting
    // toggled(false) then does nothing.
    connect(grdPrograms_, &QTableWidget::pressed, this, [this] { chkSelectAll_->setChecked(false); });
    // Selected rows take the highlighted-text colour, so every selection change repaints the row
    // colours.
    connect(grdPrograms_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { PaintRows(); });
    connect(chkRunAgain_, &QCheckBox::toggled, cboDays_, &QWidget::setEnabled);
    // A std::exception from the update leaves the dialog open: the controls are unlocked again and
    // the message is shown.
    connect(btnUpdateNow_, &QPushButton::clicked, this, [this] {
        try {
            btnUpdateNowClick();
        } catch (const std::exception &e) {
            SetBusy(false);
            platform::prompt().message(MsgKind::Error, ErrorMessage(e));
        }
    });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    SetDays(30);
    ActionChanged();
    resize(sizeHint().expandedTo(QSize(470, 0)));
}

TfrmUpdate::~TfrmUpdate() = default;

// programs_ is replaced together with the grid, because rows are looked up in it by index. The
// default row is selected only when DefaultProgramRow finds one (not -1); PaintRows runs anyway,
// since with no selection no selectionChanged signal arrives.
void TfrmUpdate::FillProgramList(const QList<TUpdateProgram> &programs, const QString &defaultProgram) {
    programs_ = programs;
    grdPrograms_->clearContents();
    grdPrograms_->setRowCount(static_cast<int>(programs.size()));
    for (int row = 0; row < programs.size(); ++row) {
        grdPrograms_->setItem(row, 0, new QTableWidgetItem(programs[row].MenuCaption));
        grdPrograms_->setItem(row, 1, new QTableWidgetItem(programs[row].LastUpdate));
    }
    const int selected = DefaultProgramRow(programs, defaultProgram);
    if (selected >= 0)
        grdPrograms_->selectRow(selected);
    PaintRows();
}

// Checking one radio button unchecks the other, and ActionChanged follows through the toggled
// signal when the state actually changes.
void TfrmUpdate::SetProgramFiles(bool programs) {
    (programs ? radPrograms_ : radPricing_)->setChecked(true);
}

bool TfrmUpdate::ProgramFiles() const {
    return radPrograms_->isChecked();
}

void TfrmUpdate::SetDays(int days) {
    cboDays_->setCurrentText(QString::number(days));
}

// Empty when the text is not a whole number in range, such as "abc" or a typed value above
// MaxReminderDays.
std::optional<int> TfrmUpdate::Days() const {
    return ParseDays(cboDays_->currentText());
}

bool TfrmUpdate::RunAgain() const {
    return chkRunAgain_->isChecked();
}

// Names come from programs_, not from the cells, and are collected in row order.
QStringList TfrmUpdate::SelectedPrograms() const {
    QStringList names;
    for (int row = 0; row < grdPrograms_->rowCount(); ++row)
        if (grdPrograms_->selectionModel()->isRowSelected(row, QModelIndex()))
            names << programs_[row].MenuCaption;
    return names;
}

void TfrmUpdate::ActionChanged() {
    const bool programs = radPrograms_->isChecked();
    grdPrograms_->setEnabled(programs);
    chkSelectAll_->setEnabled(programs);
    // The grid is painted in the window colour when it can be used, in the
    // menu colour when it cannot.
    QPalette pal = grdPrograms_->palette();
    // The colour comes from the dialog's palette. It is set in all three groups because a disabled
    // grid draws with the Disabled group, where an Active-only change would not show.
    const QColor base = programs ? palette().color(QPalette::Active, QPalette::Base)
                                 : palette().color(QPalette::Active, QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, base);
    grdPrograms_->setPalette(pal);
    PaintRows();
}

void TfrmUpdate::PaintRows() {
    // A valid Hooks.today stands in for the system date.
    const QDate today = Hooks.today.isValid() ? Hooks.today : QDate::currentDate();
    const bool pricingOnly = !radPrograms_->isChecked();
    for (int row = 0; row < grdPrograms_->rowCount(); ++row) {
        const bool selected = grdPrograms_->selectionModel()->isRowSelected(row, QModelIndex());
        QColor color;
        // RowColor checks in order: a selected row is highlighted even when greyed, pricing-only
        // greys every other row, and only then does an age of StaleDays or more show red.
        switch (RowColor(selected, pricingOnly, programs_[row].LastUpdate, today)) {
        case RowTone::Highlight:
            color = palette().color(QPalette::Active, QPalette::HighlightedText);
            break;
        case RowTone::Grey:
            color = palette().color(QPalette::Disabled, QPalette::Text);
            break;
        case RowTone::Red:
            color = QColor(Qt::red);
            break;
        case RowTone::Normal:
            color = palette().color(QPalette::Active, QPalette::Text);
            break;
        }
        for (int col = 0; col < 2; ++col)
            if (QTableWidgetItem *item = grdPrograms_->item(row, col))
                item->setForeground(color);
    }
}

// Hooks.beep, when set, replaces the system beep.
void TfrmUpdate::Beep() {
    if (Hooks.beep)
        Hooks.beep();
    else
        QApplication::beep();
}

bool TfrmUpdate::ConfirmSelection() {
    // Pricing-only updates and up to two programs pass without a question; three or more selected
    // programs need a Yes.
    if (!radPrograms_->isChecked() || SelectedPrograms().size() <= 2)
        return true;
    Beep();
    const Answer answer = platform::prompt().message(
        MsgKind::Warning,
        QStringLiteral(
            "Updating this many programs at once may take anywhere from several minutes \r\nto an hour "
            "depending on the speed of your Internet connection.  Are \r\nyou sure you want to "
            "continue?"),
        Buttons::YesNoCancel);
    // No and Cancel both end in the beep and the "Update Cancelled" message.
    if (answer == Answer::Yes)
        return true;
    Beep();
    platform::prompt().message(MsgKind::Error, QStringLiteral("Update Cancelled"));
    return false;
}

void TfrmUpdate::SetBusy(bool busy) {
    // Cancel is never disabled, so it can set cancelled_ during a run.
    busy_ = busy;
    for (QWidget *w : {static_cast<QWidget *>(radgrpAction_), static_cast<QWidget *>(chkRunAgain_),
                       static_cast<QWidget *>(btnUpdateNow_)})
        w->setEnabled(!busy);
    // On leaving the busy state these follow the same rules as ActionChanged and the run-again
    // connection, so the controls come back as the user left them.
    grdPrograms_->setEnabled(!busy && radPrograms_->isChecked());
    chkSelectAll_->setEnabled(!busy && radPrograms_->isChecked());
    cboDays_->setEnabled(!busy && chkRunAgain_->isChecked());
    pbDownload_->setVisible(busy);
    if (busy) {
        // A cancel from an earlier run must not stop this one; the range 0..0 shows the busy bar
        // until the first progress call.
        cancelled_ = false;
        pbDownload_->setRange(0, 0);
        lblStatus_->clear();
    }
}

void TfrmUpdate::btnUpdateNowClick() {
    if (busy_)
        return;
    // Nothing starts with a days value that could not be saved afterwards.
    if (chkRunAgain_->isChecked() && !Days()) {
        platform::prompt().message(MsgKind::Error, DaysMessage());
        cboDays_->setFocus();
        return;
    }
    const bool programs = radPrograms_->isChecked();
    const QStringList chosen = SelectedPrograms();
    // A pricing-only update needs no selection.
    if (programs && chosen.isEmpty()) {
        platform::prompt().message(MsgKind::Error, QStringLiteral("Please select the program(s) to update."));
        return;
    }
    if (!ConfirmSelection())
        return;

    const ServerSettings settings = ServerSettings::read();
    // Downloaders, when set, makes the downloader; otherwise the HTTPS one is used.
    const platform::DownloaderFactory make = Downloaders ? Downloaders : platform::net::MakeHttpsDownloader;
    const std::unique_ptr<platform::Downloader> downloader = make(settings.downloadConfig());
    // Checked before anything is locked, so a failure just beeps and returns with the dialog
    // usable.
    if (!downloader->connectionActive(settings.url(QString()))) {
        Beep();
        platform::prompt().message(
            MsgKind::Error,
            QStringLiteral(
                "No Active Internet Connection Detected.\rPlease check your connection and try again."));
        return;
    }

    Observer observer(*this);
    // A copy: the observer, status sink and default beep are added for this run only and never
    // stored in Hooks.
    UpdateHooks hooks = Hooks;
    hooks.observer = &observer;
    if (!hooks.beep)
        hooks.beep = [] { QApplication::beep(); };
    hooks.status = [this](const QString &text) { lblStatus_->setText(text); };
    SetBusy(true);
    bool done = false;
    QStringList started;
    try {
        TUpdateRun run(*downloader, settings, Folder.isEmpty() ? UpdatesFolder() : Folder, hooks);
        try {
            // A cancel is caught here, inside the run's scope, so Started() is still read and the
            // rows of installers already started still get their date; done stays false.
            done = programs ? run.UpdatePrograms(chosen) : run.UpdatePricing(true);
        } catch (const platform::DownloadCancelled &) {
            lblStatus_->setText(QStringLiteral("Update cancelled."));
        }
        started = run.Started();
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
    // The programs whose installer started show their new stamp.
    const QDate today = hooks.today.isValid() ? hooks.today : QDate::currentDate();
    // Rows are matched by caption, so every row carrying a started program's name is stamped.
    for (int row = 0; row < programs_.size(); ++row)
        if (started.contains(programs_[row].MenuCaption)) {
            programs_[row].LastUpdate = fmt::date(today);
            grdPrograms_->item(row, 1)->setText(programs_[row].LastUpdate);
        }
    PaintRows();
    // Only a finished run closes the dialog; after a cancel or a false result it stays open.
    if (done)
        accept();
}

void TfrmUpdate::btnCancelClick() {
    // During a run only the flag is set; the download stops when the downloader next asks the
    // Observer, and the dialog stays open.
    if (busy_) {
        cancelled_ = true;
        lblStatus_->setText(QStringLiteral("Cancelling..."));
        return;
    }
    // The base reject, because this class's own reject() calls back into this method.
    QDialog::reject();
}

// Closing the window while a download runs cancels the download instead.
void TfrmUpdate::reject() {
    // QDialog calls reject() for Escape and for the close box, so both take the same path as the
    // Cancel button.
    btnCancelClick();
}

} // namespace vema::update

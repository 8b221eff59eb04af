/*
 * Builds two small modal dialogs. TfrmDiscount copies each category of a discount table into a
 * read-only three-column grid (description, code, percent), painted by its own delegate, with one
 * OK button. The table is read only in the constructor, so later changes to it do not show in an
 * open dialog. TfrmMarkUp shows a mark-up percent in an edit box; OK parses the text into markUp_
 * before accepting, so MarkUp() holds the typed value only after a successful OK.
 */
#include "planner/lom/forms/discount_windows.h"

#include "common/platform/formats.h"
#include "planner/lom/discounts.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace vema::lom {

namespace {

// Cells on one line, vertically centred, 3 pixels kept free at the right;
// column 0 left-aligned, the others centred.
class DiscountCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints each cell itself: the highlight or base colour, then one line of text in the cell's
    // rect, inset 2 px at the left and 3 px at the right. ElideNone keeps the text whole, so no
    // ellipsis is added however narrow the column is.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        // save and restore keep this cell's pen from carrying over to the next cell painted.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        const Qt::Alignment h = index.column() == 0 ? Qt::AlignLeft : Qt::AlignHCenter;
        const QRect r = option.rect.adjusted(2, 0, -3, 0);
        painter->drawText(r, int(h | Qt::AlignVCenter | Qt::TextSingleLine),
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideNone, r.width()));
        painter->restore();
    }
};

} // namespace

TfrmDiscount::TfrmDiscount(const TDiscounts &table, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDiscount"));
    setWindowTitle(QStringLiteral("Discounts By Category"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    // One row per category; an empty table gives a grid with no rows, only the header.
    grdDiscount_ = new widgets::TImpGrid(3, std::max(0, table.Count()), this);
    grdDiscount_->setObjectName(QStringLiteral("grdDiscount"));
    // No fixed rows or columns: the titles come from the horizontal header instead.
    grdDiscount_->SetFixedRows(0);
    grdDiscount_->SetFixedCols(0);
    // The same three widths (267, 69, 59) are added up again for the grid's fixed width below;
    // change both together.
    grdDiscount_->SetColWidth({QStringLiteral("267"), QStringLiteral("69"), QStringLiteral("59")});
    grdDiscount_->SetDefaultRowHeight(21);
    grdDiscount_->setItemDelegate(new DiscountCellDelegate(grdDiscount_));
    grdDiscount_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdDiscount_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDiscount_->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette pal = grdDiscount_->palette();
    // Silver base: the delegate fills each unselected cell with this colour.
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    grdDiscount_->setPalette(pal);
    // The header strip over the grid: its sections follow the columns.
    QHeaderView *header = grdDiscount_->horizontalHeader();
    header->setObjectName(QStringLiteral("HeaderControl1"));
    grdDiscount_->setHorizontalHeaderLabels(
        {QStringLiteral("Category Description"), QStringLiteral("Category"), QStringLiteral("Percent")});
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->show();
    widgets::TImpGrid::FormLoaded(this);
    for (int i = 0; i < table.Count(); ++i) {
        const TDiscount &d = table.Item(i);
        grdDiscount_->SetCells(0, i, d.Description);
        grdDiscount_->SetCells(1, i, d.Category);
        // The percent is shown as fmt::general formats the stored double, where 25 means 25 %.
        grdDiscount_->SetCells(2, i, fmt::general(d.Percent));
    }
    // Width is the three columns, plus the vertical scroll bar (always shown, so always counted),
    // plus the frame on both sides: 395 px plus bar and frames. All columns therefore fit, which
    // is why the horizontal bar is off.
    grdDiscount_->setFixedWidth(267 + 69 + 59 + grdDiscount_->verticalScrollBar()->sizeHint().width() +
                                2 * grdDiscount_->frameWidth());
    grdDiscount_->setMinimumHeight(300);
    layout->addWidget(grdDiscount_, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(btnOK_);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    widgets::CenterOnScreen(this);
}

// markUp_ starts as the given percent, so MarkUp() returns it unchanged when the dialog closes
// without OK.
TfrmMarkUp::TfrmMarkUp(double markUpPercent, QWidget *parent) : QDialog(parent), markUp_(markUpPercent) {
    setObjectName(QStringLiteral("frmMarkUp"));
    setWindowTitle(QStringLiteral("Enter Mark Up Percent"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    lblMarkUp_ = new QLabel(QStringLiteral("Mark Up Percent:"), this);
    lblMarkUp_->setObjectName(QStringLiteral("lblMarkUp"));
    txtMarkUp_ = new QLineEdit(fmt::general(markUpPercent), this);
    txtMarkUp_->setObjectName(QStringLiteral("txtMarkUp"));
    lblMarkUp_->setBuddy(txtMarkUp_);
    row->addWidget(lblMarkUp_);
    row->addWidget(txtMarkUp_);
    layout->addLayout(row);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    // GuardedSlot wraps btnOKClick, so an error raised while parsing the text stops the handler
    // before accept().
    connect(btnOK_, &QPushButton::clicked, this, widgets::GuardedSlot(this, &TfrmMarkUp::btnOKClick));
    bottom->addWidget(btnOK_);
    layout->addLayout(bottom);
    // Never smaller than 260 x 90, even when the size hint is smaller.
    setFixedSize(sizeHint().expandedTo(QSize(260, 90)));
    widgets::CenterOnScreen(this);
}

void TfrmMarkUp::btnOKClick() {
    markUp_ = fmt::toFloat(txtMarkUp_->text()); // a text that is not a number raises, the dialog stays
    // Reached only after the text parsed, so the stored mark-up and the accepted result always
    // agree.
    accept();
}

} // namespace vema::lom

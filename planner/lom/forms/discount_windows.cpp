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
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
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
    grdDiscount = new widgets::TImpGrid(3, std::max(0, table.Count()), this);
    grdDiscount->setObjectName(QStringLiteral("grdDiscount"));
    grdDiscount->SetFixedRows(0);
    grdDiscount->SetFixedCols(0);
    grdDiscount->SetColWidth({QStringLiteral("267"), QStringLiteral("69"), QStringLiteral("59")});
    grdDiscount->SetDefaultRowHeight(21);
    grdDiscount->setItemDelegate(new DiscountCellDelegate(grdDiscount));
    grdDiscount->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdDiscount->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDiscount->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette pal = grdDiscount->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    grdDiscount->setPalette(pal);
    // The header strip over the grid: its sections follow the columns.
    QHeaderView *header = grdDiscount->horizontalHeader();
    header->setObjectName(QStringLiteral("HeaderControl1"));
    grdDiscount->setHorizontalHeaderLabels(
        {QStringLiteral("Category Description"), QStringLiteral("Category"), QStringLiteral("Percent")});
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->show();
    widgets::TImpGrid::FormLoaded(this);
    for (int i = 0; i < table.Count(); ++i) {
        const TDiscount &d = table.Item(i);
        grdDiscount->SetCells(0, i, d.Description);
        grdDiscount->SetCells(1, i, d.Category);
        grdDiscount->SetCells(2, i, fmt::general(d.Percent));
    }
    grdDiscount->setFixedWidth(267 + 69 + 59 + grdDiscount->verticalScrollBar()->sizeHint().width() +
                               2 * grdDiscount->frameWidth());
    grdDiscount->setMinimumHeight(300);
    layout->addWidget(grdDiscount, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(btnOK);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmMarkUp::TfrmMarkUp(double markUpPercent, QWidget *parent) : QDialog(parent), markUp_(markUpPercent) {
    setObjectName(QStringLiteral("frmMarkUp"));
    setWindowTitle(QStringLiteral("Enter Mark Up Percent"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    lblMarkUp = new QLabel(QStringLiteral("Mark Up Percent:"), this);
    lblMarkUp->setObjectName(QStringLiteral("lblMarkUp"));
    txtMarkUp = new QLineEdit(fmt::general(markUpPercent), this);
    txtMarkUp->setObjectName(QStringLiteral("txtMarkUp"));
    lblMarkUp->setBuddy(txtMarkUp);
    row->addWidget(lblMarkUp);
    row->addWidget(txtMarkUp);
    layout->addLayout(row);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, widgets::GuardedSlot(this, &TfrmMarkUp::btnOKClick));
    bottom->addWidget(btnOK);
    layout->addLayout(bottom);
    setFixedSize(sizeHint().expandedTo(QSize(260, 90)));
}

void TfrmMarkUp::btnOKClick() {
    markUp_ = fmt::toFloat(txtMarkUp->text()); // a text that is not a number raises, the dialog stays
    accept();
}

} // namespace vema::lom

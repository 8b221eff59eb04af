/*
 * Keeps a TRadioGroup's items, its radio buttons laid out in a grid, and the selected index in
 * step. A QButtonGroup numbers each button by its item index. A button that becomes checked,
 * whether by a click or by SetItemIndex, reaches select, which records the index and emits Click
 * once per change. SetItems and SetColumns rebuild every button.
 */
#include "planner/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vema::widgets {

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent) {
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    layout_ = new QGridLayout(this);
    layout_->setContentsMargins(8, 4, 8, 4);
    // idToggled fires both for the button turned off and for the one turned on; only the checked
    // one selects.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            select(id);
    });
}

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : TRadioGroup(parent) {
    setTitle(caption);
    SetItems(items);
}

void TRadioGroup::SetItems(const QStringList &items) {
    items_ = items;
    index_ = -1;
    rebuild();
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    rebuild();
}

QRadioButton *TRadioGroup::Button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_.at(index) : nullptr;
}

void TRadioGroup::rebuild() {
    for (QRadioButton *b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    // Items fill column by column: 5 items in 2 columns give rows = 3, so items 0–2 sit in column
    // 0 and 3–4 in column 1; with no items the loop never runs.
    const int rows = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto *b = new QRadioButton(items_[i], this);
        group_->addButton(b, i);
        buttons_.append(b);
        layout_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= buttons_.size() || index == index_)
        return;
    if (index == -1) {
        // An exclusive group won't let its checked button be unchecked, so exclusivity is lifted
        // around it; no button becomes checked, so Click is not emitted.
        group_->setExclusive(false);
        if (QRadioButton *b = Button(index_))
            b->setChecked(false);
        group_->setExclusive(true);
        index_ = -1;
        return;
    }
    buttons_.at(index)->setChecked(true); // emits idToggled, which selects and clicks
}

void TRadioGroup::select(int index) {
    if (index == index_)
        return;
    index_ = index;
    emit Click();
}

} // namespace vema::widgets

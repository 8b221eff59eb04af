#pragma once
// TRadioGroup: a titled group of radio buttons that holds one selected item.
// Setting ItemIndex from code selects the item exactly as a click does: the
// Click signal is emitted whenever the selection changes, by the user or by
// code (never when the same item is selected again).
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vema::widgets {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    QStringList Items() const { return items_; }
    void SetItems(const QStringList &items); // selection is cleared (-1)
    int ItemIndex() const { return index_; }
    void SetItemIndex(int index); // -1 clears the selection
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    QRadioButton *Button(int index) const;
    int Count() const { return static_cast<int>(buttons_.size()); }

signals:
    void Click();

private:
    void rebuild();
    void select(int index);

    QStringList items_;
    QList<QRadioButton *> buttons_;
    QButtonGroup *group_;
    QGridLayout *layout_;
    int index_ = -1;
    int columns_ = 1;
};

} // namespace vema::widgets

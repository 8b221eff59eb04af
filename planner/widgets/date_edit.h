#pragma once
// TDateEdit: a date box ("MM/dd/yyyy", with a calendar) that Tab and
// Shift+Tab leave for the next or previous field, as every other field of a
// form; its month, day and year are reached with the arrow keys or typed.
#include <QDateEdit>

namespace vema::widgets {

class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace vema::widgets

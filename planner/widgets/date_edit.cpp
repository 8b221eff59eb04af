#include "planner/widgets/date_edit.h"

namespace vema::widgets {

TDateEdit::TDateEdit(QWidget *parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setCalendarPopup(true);
}

bool TDateEdit::focusNextPrevChild(bool next) {
    // Not the next section of the date: the next field of the form.
    return QWidget::focusNextPrevChild(next);
}

} // namespace vema::widgets

/*
 * A dialog that accepts, and so closes, on any mouse or key press on itself or, once watchChildren
 * has run, on any of its child widgets. Only the children that exist when watchChildren is called
 * are filtered.
 */
#include "planner/widgets/click_to_close_dialog.h"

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

namespace vema::widgets {

ClickToCloseDialog::ClickToCloseDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void ClickToCloseDialog::watchChildren() {
    for (QWidget *w : findChildren<QWidget *>()) {
        w->installEventFilter(this);
        // Children take no focus, so keys go to the dialog's own keyPressEvent.
        w->setFocusPolicy(Qt::NoFocus);
    }
}

bool ClickToCloseDialog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        accept();
        // The event is consumed, so the clicked child, such as a button, never acts on it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ClickToCloseDialog::keyPressEvent(QKeyEvent *) {
    accept();
}

void ClickToCloseDialog::mousePressEvent(QMouseEvent *) {
    accept();
}

} // namespace vema::widgets

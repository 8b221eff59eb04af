/*
 * Shows a one-line editor for the order's special instructions and keeps its text within
 * LomWindowRules' limits while the user types. The starting text and the text returned by Text()
 * both pass through FitSpecialInstructions. Each edit is fitted again in
 * memSpecialInstructionsChange, and the fitting_ flag stops the editor's own setPlainText from
 * re-entering that handler.
 */
#include "planner/lom/forms/special_instructions.h"

#include "planner/lom/lom_window_rules.h"
#include "planner/widgets/form_support.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vema::lom {

TfrmSpecialInstructions::TfrmSpecialInstructions(const QString &text, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSpecialInstructions"));
    setWindowTitle(QStringLiteral("Special Instructions"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    Label1_ =
        new QLabel(QStringLiteral("Add any special instructions here to be included with your order"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1_);
    memSpecialInstructions_ = new QPlainTextEdit(this);
    memSpecialInstructions_->setObjectName(QStringLiteral("memSpecialInstructions"));
    // Tab moves the focus on instead of inserting a tab character.
    memSpecialInstructions_->setTabChangesFocus(true);
    memSpecialInstructions_->setPlainText(LomWindowRules::FitSpecialInstructions(text));
    memSpecialInstructions_->setMinimumSize(420, 90);
    memSpecialInstructions_->installEventFilter(this);
    Label1_->setBuddy(memSpecialInstructions_);
    layout->addWidget(memSpecialInstructions_, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnClose_ = new QPushButton(QStringLiteral("C&lose"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    // Not auto-default, so Enter never presses Close.
    btnClose_->setAutoDefault(false);
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(btnClose_);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    connect(memSpecialInstructions_, &QPlainTextEdit::textChanged, this,
            &TfrmSpecialInstructions::memSpecialInstructionsChange);
    widgets::CenterOnScreen(this);
}

QString TfrmSpecialInstructions::Text() const {
    return LomWindowRules::FitSpecialInstructions(memSpecialInstructions_->toPlainText());
}

void TfrmSpecialInstructions::memSpecialInstructionsChange() {
    if (fitting_)
        return;
    const QString typed = memSpecialInstructions_->toPlainText();
    QString fitted = LomWindowRules::WithoutLineBreaks(typed);
    // Clamped so the cursor stays inside the fitted text.
    int position = std::min<int>(memSpecialInstructions_->textCursor().position(), fitted.size());
    // Characters beyond the limit are the ones just typed or pasted before the cursor.
    const int excess = static_cast<int>(fitted.size()) - MaxSpecialInstructions;
    if (excess > 0) {
        // The cut ends at the cursor. E.g. with the limit at 225, pasting 10 characters into 220
        // gives 230 and an excess of 5, so the 5 characters just before the cursor go and the
        // cursor moves back to where the cut began.
        const int from = std::max(0, position - excess);
        fitted.remove(from, excess);
        position = from;
    }
    fitted = fitted.left(MaxSpecialInstructions);
    // Text that needs no fitting is left alone, so the cursor and the undo history that
    // setPlainText would reset are kept.
    if (fitted == typed)
        return;
    // A pasted line break becomes a blank; text beyond the limit is not taken.
    fitting_ = true;
    memSpecialInstructions_->setPlainText(fitted);
    QTextCursor cursor = memSpecialInstructions_->textCursor();
    cursor.setPosition(position);
    memSpecialInstructions_->setTextCursor(cursor);
    fitting_ = false;
}

bool TfrmSpecialInstructions::eventFilter(QObject *watched, QEvent *event) {
    if (watched == memSpecialInstructions_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true; // no new line
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vema::lom

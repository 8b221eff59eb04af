/*
 * Declares the Qt implementation of Prompt, whose dialogs attach to a parent widget that can be
 * changed after construction. It also declares the conversion of the program's filter strings to
 * Qt's form.
 */
#pragma once
// Message boxes, input boxes and file choosers of the windows.
#include "common/platform/prompt.h"

class QWidget;

namespace vema::platform {

class QtPrompt : public Prompt {
public:
    // The parent is not owned; null means the active window at the moment of each question.
    explicit QtPrompt(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    Answer message(MsgKind kind, const QString &text, Buttons buttons, const QString &caption) override;
    Answer messageWithCheck(MsgKind kind, const QString &text, Buttons buttons, const QString &caption,
                            const QString &checkText, bool &checked) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &defaultText) override;
    std::optional<QString> openFile(const FileDialogOptions &options) override;
    std::optional<QString> saveFile(const FileDialogOptions &options) override;

    // "VEMA Files|*.tws" becomes "VEMA Files (*.tws *.TWS)".
    static QString qtFilter(const QString &filter);

private:
    // Read at every question, so setParent affects only dialogs opened afterwards.
    QWidget *parent_;
};

} // namespace vema::platform

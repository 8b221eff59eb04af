/*
 * Shows Prompt's questions as Qt dialogs. Each method builds a modal dialog on the stack, parented
 * to the widget given to QtPrompt or else the active window. It runs exec() and turns the result
 * into an Answer or optional text. Message kinds and button sets map to QMessageBox icons and
 * standard buttons. The filter string of FileDialogOptions is rewritten by qtFilter, and a chosen
 * file name gets the default extension when it has no suffix.
 */
#include "common/platform/qt/qt_prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

#include <algorithm>

namespace vema::platform {

namespace {

// Message texts use "\r" and "\r\n" for line breaks; a message box shows them as new lines.
QString boxText(QString text) {
    // "\r\n" is replaced first; replacing the lone "\r" first would turn each "\r\n" into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget *owner(QWidget *parent) {
    // activeWindow can be null, and then the dialog has no parent.
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

namespace {

QMessageBox::Icon boxIcon(MsgKind kind) {
    switch (kind) {
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    case MsgKind::Plain:
        // Plain messages show no icon.
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer boxAnswer(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Any other result of exec() counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

} // namespace

Answer QtPrompt::message(MsgKind kind, const QString &text, Buttons buttons, const QString &caption) {
    QMessageBox box(boxIcon(kind), caption.isEmpty() ? defaultCaption(kind) : caption, boxText(text),
                    boxButtons(buttons), owner(parent_));
    // Plain text makes a message containing "<" show as written rather than be read as rich text.
    box.setTextFormat(Qt::PlainText);
    return boxAnswer(box.exec());
}

Answer QtPrompt::messageWithCheck(MsgKind kind, const QString &text, Buttons buttons, const QString &caption,
                                  const QString &checkText, bool &checked) {
    QMessageBox box(boxIcon(kind), caption.isEmpty() ? defaultCaption(kind) : caption, boxText(text),
                    boxButtons(buttons), owner(parent_));
    box.setTextFormat(Qt::PlainText);
    // The box owns the check box and outlives exec(), so its state can still be read after the box
    // closes.
    auto *check = new QCheckBox(checkText, &box);
    check->setObjectName(QStringLiteral("chkDontAsk"));
    box.setCheckBox(check);
    const Answer answer = boxAnswer(box.exec());
    checked = check->isChecked();
    return answer;
}

std::optional<QString> QtPrompt::input(const QString &caption, const QString &prompt,
                                       const QString &defaultText) {
    QInputDialog dlg(owner(parent_));
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setInputMode(QInputDialog::TextInput);
    // Wide enough for its whole caption ("Part No 1/2\" cable ...") beside the
    // title bar's buttons: a window manager cuts a longer one.
    // (The dialog's layout sets its least size: the entry box carries the width.)
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // For example, a caption 300 pixels wide gives 440. The 140 leaves room for the title bar's
    // buttons, and 900 caps the width.
    const int width = std::min(title.horizontalAdvance(caption) + 140, 900);
    if (auto *entry = dlg.findChild<QLineEdit *>())
        entry->setMinimumWidth(width - 2 * dlg.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

QString QtPrompt::qtFilter(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Description and patterns are read as pairs, and a trailing description without patterns is
    // dropped. For example, "Data|*.dat|All|*.*" gives "Data (*.dat *.DAT);;All (*.*)": "*.*" has
    // no upper-case form that differs, so it gets no twin.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << p;
            if (p.toUpper() != p)
                patterns << p.toUpper();
        }
        // A description that already names its patterns ("Discount Files (*.dsc)")
        // shows them once.
        QString description = parts[i].trimmed();
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        out << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

QString withExtension(QString name, const QString &ext) {
    // Only a name with no suffix at all gets the extension, so "plan.old" keeps its own suffix.
    if (!name.isEmpty() && !ext.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + ext;
    return name;
}

} // namespace

std::optional<QString> QtPrompt::openFile(const FileDialogOptions &o) {
    QFileDialog dlg(owner(parent_), o.title, o.initialFolder, qtFilter(o.filter));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // Without mustExist, the open dialog also accepts a name that does not exist yet.
    dlg.setFileMode(o.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setDefaultSuffix(o.defaultExtension);
    if (!o.initialName.isEmpty())
        dlg.selectFile(o.initialName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    // withExtension applies the default extension again to the returned name; a name that already
    // has a suffix is left as it is.
    return withExtension(dlg.selectedFiles().first(), o.defaultExtension);
}

std::optional<QString> QtPrompt::saveFile(const FileDialogOptions &o) {
    QFileDialog dlg(owner(parent_), o.title, o.initialFolder, qtFilter(o.filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(o.defaultExtension);
    // The callers ask their own overwrite question where the program has one.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!o.initialName.isEmpty())
        dlg.selectFile(o.initialName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return withExtension(dlg.selectedFiles().first(), o.defaultExtension);
}

} // namespace vema::platform

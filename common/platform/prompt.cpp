/*
 * Implements the choice of prompt and two prompts that need no windows. prompt() returns whatever
 * setPrompt last installed, falling back to one StderrPrompt kept for the whole run. StderrPrompt
 * prints each question and returns the answer a closed box would give. ScriptedPrompt records
 * every question in asked_ and checks it against the front of its queue of expectations. It
 * answers from a match; otherwise it records the text as unexpected and answers as a closed box
 * would.
 */
#include "common/platform/prompt.h"

#include "common/platform/cli.h"

#include <cstdio>

namespace vema::platform {

QString defaultCaption(MsgKind kind) {
    switch (kind) {
    case MsgKind::Error:
        return QStringLiteral("Error");
    case MsgKind::Information:
        return QStringLiteral("Information");
    case MsgKind::Warning:
        return QStringLiteral("Warning");
    case MsgKind::Confirmation:
        return QStringLiteral("Confirm");
    case MsgKind::Plain:
        return QStringLiteral("Corvane Towerwise");
    }
    // Reached only with a value outside the named kinds, which gets an empty caption.
    return {};
}

Answer StderrPrompt::message(MsgKind kind, const QString &text, Buttons buttons, const QString &caption) {
    // One line each, control characters shown escaped, never sent to the terminal.
    std::fprintf(stderr, "%s: %s\n",
                 qPrintable(CliMessageLine(caption.isEmpty() ? defaultCaption(kind) : caption)),
                 qPrintable(CliMessageLine(text)));
    // No question ever gets Yes here, so a step that needs the user's consent does not go ahead
    // without a user.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::YesNoCancel:
        return threeWay_;
    case Buttons::OkCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

namespace {

StderrPrompt &fallback() {
    static StderrPrompt f;
    return f;
}

// Returns a reference to the pointer so that setPrompt can replace it. It starts at the fallback,
// so prompt() never dereferences null.
Prompt *&current() {
    static Prompt *p = &fallback();
    return p;
}

} // namespace

Prompt &prompt() {
    return *current();
}

// Null restores the fallback. An installed prompt is not owned here, so it must stay alive for as
// long as it is installed.
void setPrompt(Prompt *p) {
    current() = p ? p : &fallback();
}

void ScriptedPrompt::expectMessage(const QString &textPart, Answer answer) {
    // This overload leaves tick at its default of false.
    pending_.push_back({Kind::Message, textPart, answer, {}});
}
void ScriptedPrompt::expectMessage(const QString &textPart, Answer answer, bool tick) {
    pending_.push_back({Kind::Message, textPart, answer, {}, tick});
}
// A nullopt answer is stored as Cancel with empty text, and input() turns that back into nullopt.
void ScriptedPrompt::expectInput(const QString &promptPart, std::optional<QString> answer) {
    pending_.push_back(
        {Kind::Input, promptPart, answer ? Answer::Ok : Answer::Cancel, answer.value_or(QString())});
}
void ScriptedPrompt::expectOpenFile(std::optional<QString> answer) {
    pending_.push_back({Kind::Open, {}, answer ? Answer::Ok : Answer::Cancel, answer.value_or(QString())});
}
void ScriptedPrompt::expectSaveFile(std::optional<QString> answer) {
    pending_.push_back({Kind::Save, {}, answer ? Answer::Ok : Answer::Cancel, answer.value_or(QString())});
}

// Only the front expectation is tried. It must be of the same kind, and its part must be a
// substring of the text; an empty part matches any text. On a mismatch nothing is dropped from the
// queue, so one unplanned question does not shift the later answers.
std::optional<ScriptedPrompt::Expect> ScriptedPrompt::next(Kind kind, const QString &text) {
    if (!pending_.empty() && pending_.front().kind == kind && text.contains(pending_.front().part)) {
        Expect e = pending_.front();
        pending_.erase(pending_.begin());
        return e;
    }
    unexpected_.append(text);
    return std::nullopt;
}

Answer ScriptedPrompt::message(MsgKind kind, const QString &text, Buttons buttons, const QString &caption) {
    asked_.push_back({kind, caption.isEmpty() ? defaultCaption(kind) : caption, text, buttons});
    auto e = next(Kind::Message, text);
    if (e)
        return e->answer;
    // An unmatched question gets OK for an OK box and Cancel for every other button set, Yes/No
    // included.
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

Answer ScriptedPrompt::messageWithCheck(MsgKind kind, const QString &text, Buttons buttons,
                                        const QString &caption, const QString &, bool &checked) {
    asked_.push_back({kind, caption.isEmpty() ? defaultCaption(kind) : caption, text, buttons});
    auto e = next(Kind::Message, text);
    // The check box comes back ticked only when an expectation matched and was queued with tick
    // true.
    checked = e && e->tick;
    if (e)
        return e->answer;
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> ScriptedPrompt::input(const QString &caption, const QString &promptText,
                                             const QString &) {
    // Input boxes are recorded as Plain with OK/Cancel buttons, so they appear in asked() beside
    // the messages.
    asked_.push_back({MsgKind::Plain, caption, promptText, Buttons::OkCancel});
    auto e = next(Kind::Input, promptText);
    return e && e->answer == Answer::Ok ? std::optional<QString>(e->text) : std::nullopt;
}

std::optional<QString> ScriptedPrompt::openFile(const FileDialogOptions &options) {
    fileDialogs.push_back(options);
    // The title is prefixed so that the unexpected list shows which chooser was not planned for.
    // The expectation's empty part matches any title.
    auto e = next(Kind::Open, QStringLiteral("open file: ") + options.title);
    return e && e->answer == Answer::Ok ? std::optional<QString>(e->text) : std::nullopt;
}

std::optional<QString> ScriptedPrompt::saveFile(const FileDialogOptions &options) {
    fileDialogs.push_back(options);
    auto e = next(Kind::Save, QStringLiteral("save file: ") + options.title);
    return e && e->answer == Answer::Ok ? std::optional<QString>(e->text) : std::nullopt;
}

} // namespace vema::platform

#pragma once
// The questions domain code asks the user. Windows install a Qt implementation;
// tests install a scripted one that answers from a list and fails on any
// question it was not told about.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vema::platform {

enum class MsgKind { Error, Information, Warning, Confirmation, Plain };

enum class Answer { Ok, Yes, No, Cancel };

enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };

struct FileDialogOptions {
    QString title;
    QString filter;           // "VEMA Files|*.tws" form; several pairs joined by "|"
    QString defaultExtension; // without the dot; appended when a typed name has none
    QString initialFolder;
    QString initialName;
    bool mustExist = false;
};

class Prompt {
public:
    virtual ~Prompt() = default;

    // A message box. `caption` empty means the default caption of the kind
    // ("Error", "Information", "Warning", "Confirm"; the program title for Plain).
    virtual Answer message(MsgKind kind, const QString &text, Buttons buttons = Buttons::Ok,
                           const QString &caption = {}) = 0;
    // A message box with a check box under the text ("Don't ask me again.");
    // `checked` gets the check box's state when the box closes. A prompt
    // without windows answers as message() does and leaves the box clear.
    virtual Answer messageWithCheck(MsgKind kind, const QString &text, Buttons buttons,
                                    const QString &caption, const QString &checkText, bool &checked) {
        checked = false;
        return message(kind, text, buttons, caption);
    }
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &defaultText) = 0;
    // File choosers; nullopt when cancelled.
    virtual std::optional<QString> openFile(const FileDialogOptions &options) = 0;
    virtual std::optional<QString> saveFile(const FileDialogOptions &options) = 0;

    // Conveniences.
    void error(const QString &text) { message(MsgKind::Error, text); }
    void information(const QString &text) { message(MsgKind::Information, text); }
    bool yes(const QString &text, const QString &caption = {}) {
        return message(MsgKind::Confirmation, text, Buttons::YesNo, caption) == Answer::Yes;
    }
};

// The default caption of a message kind.
QString defaultCaption(MsgKind kind);

// Questions without a user: each is written to standard error and answered
// as a closed box would be: OK, No to a Yes/No question, Cancel to OK/Cancel,
// no input, no file. A Yes/No/Cancel question gets `threeWay`: Cancel (the
// step stops and keeps what it has) or No (the step goes on without saving:
// a run that must end by itself, such as the planner's self-test).
class StderrPrompt : public Prompt {
public:
    explicit StderrPrompt(Answer threeWay = Answer::Cancel) : threeWay_(threeWay) {}
    Answer message(MsgKind kind, const QString &text, Buttons buttons, const QString &caption) override;
    std::optional<QString> input(const QString &, const QString &, const QString &) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialogOptions &) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogOptions &) override { return std::nullopt; }

private:
    Answer threeWay_;
};

// The prompt the program uses; never null (until one is installed, a
// StderrPrompt that answers Cancel to Yes/No/Cancel).
Prompt &prompt();
void setPrompt(Prompt *p);

// Scripted answers for tests and the command-line tool. Each expectation names
// a part of the question's text; questions are answered in order. A question
// that does not match the next expectation is recorded as unexpected.
class ScriptedPrompt : public Prompt {
public:
    struct Asked {
        MsgKind kind;
        QString caption;
        QString text;
        Buttons buttons;
    };

    void expectMessage(const QString &textPart, Answer answer = Answer::Ok);
    // A message box with a check box: answered with `answer`, the box ticked when `tick`.
    void expectMessage(const QString &textPart, Answer answer, bool tick);
    void expectInput(const QString &promptPart, std::optional<QString> answer);
    void expectOpenFile(std::optional<QString> answer);
    void expectSaveFile(std::optional<QString> answer);

    Answer message(MsgKind kind, const QString &text, Buttons buttons, const QString &caption) override;
    Answer messageWithCheck(MsgKind kind, const QString &text, Buttons buttons, const QString &caption,
                            const QString &checkText, bool &checked) override;
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &defaultText) override;
    std::optional<QString> openFile(const FileDialogOptions &options) override;
    std::optional<QString> saveFile(const FileDialogOptions &options) override;

    const std::vector<Asked> &asked() const { return asked_; }
    const QStringList &unexpected() const { return unexpected_; }
    bool allAnswered() const { return pending_.empty(); }
    std::vector<FileDialogOptions> fileDialogs;

private:
    enum class Kind { Message, Input, Open, Save };
    struct Expect {
        Kind kind;
        QString part;
        Answer answer;
        QString text;
        bool tick = false;
    }; // text: the answer of Ok; tick: the check box of a message with one
    std::optional<Expect> next(Kind kind, const QString &text);
    std::vector<Expect> pending_;
    std::vector<Asked> asked_;
    QStringList unexpected_;
};

} // namespace vema::platform

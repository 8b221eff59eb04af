/*
 * Reads answers files into sections of key/value lines and drives a PageSequence through its pages
 * with them, the way a user would in the wizard. ParseAnswersFile normalises line ends, skips
 * blank and comment lines, and matches each section against the AnswerPages table. RunAnswers
 * then, for each page, builds its rules through the maker and runs Show, every Answer, Check and
 * Write, each inside a step. A step turns any exception, or any error box the ErrorCollector
 * caught, into an Error naming the section and key. The collector replaces the global prompt for
 * the whole walk and restores it when it is destroyed, which also happens when the walk throws.
 */
#include "planner/core/answers_file.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/prompt.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace vema {

namespace {

// An answers file is a few lines; anything larger is not one.
constexpr qint64 MaxAnswersFileSize = 1024 * 1024;

// The error and plain message boxes a page shows while the driver runs it:
// in the wizard the user sees them and the design goes on incomplete (a part
// that is missing from its catalog is left out); without a user they stop
// the design. Warnings, notes and questions go to the prompt in use.
class ErrorCollector : public platform::Prompt {
public:
    // Installs itself as the global prompt and keeps the previous one, which the destructor puts
    // back. Nested collectors must therefore be destroyed in the reverse order of their creation,
    // as stack objects are.
    ErrorCollector() : previous_(&platform::prompt()) { platform::setPrompt(this); }
    ~ErrorCollector() override { platform::setPrompt(previous_); }
    // Copying is deleted because two copies would both restore the same previous prompt and both
    // forward to it.
    ErrorCollector(const ErrorCollector &) = delete;
    ErrorCollector &operator=(const ErrorCollector &) = delete;

    platform::Answer message(platform::MsgKind kind, const QString &text, platform::Buttons buttons,
                             const QString &caption) override {
        // Only Error or Plain boxes that offer just an OK button are collected and answered Ok; a
        // box that offers a choice, such as a Yes/No question, still reaches the previous prompt.
        if ((kind == platform::MsgKind::Error || kind == platform::MsgKind::Plain) &&
            buttons == platform::Buttons::Ok) {
            errors_ << text;
            return platform::Answer::Ok;
        }
        return previous_->message(kind, text, buttons, caption);
    }
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &defaultText) override {
        return previous_->input(caption, prompt, defaultText);
    }
    std::optional<QString> openFile(const platform::FileDialogOptions &options) override {
        return previous_->openFile(options);
    }
    std::optional<QString> saveFile(const platform::FileDialogOptions &options) override {
        return previous_->saveFile(options);
    }

    // The first error shown since the last call, if any.
    std::optional<QString> takeError() {
        if (errors_.isEmpty())
            return std::nullopt;
        // Only the first collected message is returned. Clearing the rest keeps an older box from
        // being blamed on a later step.
        const QString first = errors_.first();
        errors_.clear();
        return first;
    }

private:
    platform::Prompt *previous_;
    QStringList errors_;
};

// Folds a multi-line message into one line so that "[Section] Key: message" stays on a single
// output line; "a\r\nb" becomes "a b".
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// "[Section] Key: message", or "[Section]: message" without a key.
QString pageMessage(const QString &section, const QString &key, const QString &text) {
    const QString where = QLatin1Char('[') + section + QLatin1Char(']');
    return (key.isEmpty() ? where : where + QLatin1Char(' ') + key) + QStringLiteral(": ") + oneLine(text);
}

// The section names of the table, joined with commas, for the message about an unknown section.
QString sectionNames(const AnswerPages &pages) {
    QStringList names;
    for (const AnswerPage &p : pages)
        names << QString::fromLatin1(p.name);
    return names.join(QStringLiteral(", "));
}

} // namespace

// Linear search. The returned pointer points into sections and is valid only until sections
// changes.
const AnswerSection *PageAnswers::section(PageId page) const {
    for (const AnswerSection &s : sections)
        if (s.page == page)
            return &s;
    return nullptr;
}

// Falls back to the page's number, so a page missing from the table still gets a name in messages.
QString SectionNameOf(const AnswerPages &pages, PageId page) {
    for (const AnswerPage &p : pages)
        if (p.page == page)
            return QString::fromLatin1(p.name);
    return QString::number(static_cast<int>(page));
}

// An exact, case-sensitive match against the table's names.
std::optional<PageId> PageOfSection(const AnswerPages &pages, const QString &name) {
    for (const AnswerPage &p : pages)
        if (name == QLatin1String(p.name))
            return p.page;
    return std::nullopt;
}

// The size cap stops an oversized file from being read whole; the bytes are decoded as UTF-8.
PageAnswers ReadAnswersFile(const QString &fileName, const AnswerPages &pages) {
    const QByteArray bytes = platform::ReadRegularFile(
        fileName, MaxAnswersFileSize,
        QStringLiteral("The answers file \"%1\" is too large to be one.").arg(fileName));
    return ParseAnswersFile(QString::fromUtf8(bytes), fileName, pages);
}

PageAnswers ParseAnswersFile(const QString &text, const QString &fileName, const AnswerPages &pages) {
    PageAnswers answers;
    // Lines end in CR LF, LF or CR alone.
    QString normalized = text;
    // CR LF is replaced first; otherwise each CR LF would become two line breaks and shift every
    // later line number.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    auto fail = [&fileName](int line, const QString &what) {
        return Error(QStringLiteral("%1, line %2: %3").arg(fileName, QString::number(line), what));
    };
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QString line = lines.at(i).trimmed();
        // A byte order mark is stripped only at the start of the first line.
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                throw fail(number, QStringLiteral("a section line is \"[Name]\", not \"%1\"").arg(line));
            // The name is trimmed inside the brackets, so "[ Antenna ]" names the page "Antenna".
            const QString name = line.mid(1, line.size() - 2).trimmed();
            const std::optional<PageId> page = PageOfSection(pages, name);
            if (!page)
                throw fail(number, QStringLiteral("there is no page \"%1\" (the pages are %2)")
                                       .arg(name, sectionNames(pages)));
            // A repeated section is refused, and the message cites the line of the first one.
            if (const AnswerSection *before = answers.section(*page))
                throw fail(number, QStringLiteral("section [%1] comes twice (first on line %2)")
                                       .arg(name)
                                       .arg(before->line));
            // The section's own line number is kept for the message about a page that was never
            // walked.
            answers.sections.push_back({*page, name, {}, number});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line with no '=' (index -1) or an empty key ("=5", index 0) is refused.
        if (equals <= 0)
            throw fail(number, QStringLiteral("an answer is \"Key=Value\", not \"%1\"").arg(line));
        if (answers.sections.empty())
            throw fail(number,
                       QStringLiteral("the answer \"%1\" comes before the first [Page] section").arg(line));
        // The line is split at its first '=', so "A=b=c" gives key "A" and value "b=c".
        answers.sections.back().answers.push_back(
            {line.left(equals).trimmed(), line.mid(equals + 1).trimmed(), number});
    }
    return answers;
}

void RunAnswers(const PageAnswers &answers, PageSequence &sequence, const AnswerPages &pages,
                const AnswerRulesMaker &makeRules, const std::function<QString(PageId)> &whyNotWalked) {
    // Lives for the whole walk, so every box a page shows passes through it.
    ErrorCollector collector;
    std::set<PageId> walked;
    // Each page once in the list; a page may send the walk back over pages
    // it re-inserts, but never for ever.
    const int maxSteps = 4 * static_cast<int>(std::max(pages.size(), size_t(sequence.Count())));
    int steps = 0;
    for (int index = 0; index < sequence.Count(); ++steps) {
        if (steps > maxSteps)
            throw Error(
                QStringLiteral("The pages of the design keep sending the walk back; it was stopped."));
        // The sequence is set to this page before the page's rules are made and run.
        sequence.SetCurrentIndex(index);
        const PageId page = sequence.Pages().at(static_cast<size_t>(index));
        const QString name = SectionNameOf(pages, page);
        const std::unique_ptr<PageProtocol> rules = makeRules(page, sequence);
        if (!rules)
            throw Error(
                QStringLiteral("[%1]: this program has no rules for the page \"%1\" of a new design, so "
                               "no design can be made from answers.")
                    .arg(name));
        QString key; // the answer being given, for a message a step shows
        // Wraps one call. An exception, or a box collected during the call, becomes an Error
        // carrying the section and the current key, so a failure is blamed on the answer being
        // given.
        auto step = [&](const std::function<void()> &run) {
            try {
                run();
            } catch (const std::exception &e) {
                throw Error(pageMessage(name, key, ErrorMessage(e)));
            }
            if (const std::optional<QString> shown = collector.takeError())
                throw Error(pageMessage(name, key, *shown));
        };
        // Show runs even for a page that has no section; with no answers, the page's preselected
        // values stand.
        step([&] { rules->Show(); });
        if (const AnswerSection *section = answers.section(page)) {
            for (const AnswerLine &a : section->answers) {
                key = a.key;
                step([&] {
                    if (const std::optional<PageMessage> refused = rules->Answer(a.key, a.value))
                        throw Error(refused->text);
                });
            }
        }
        // The key is cleared so that a Check failure reads "[Section]: message", unless Check
        // itself names the key it refuses.
        key.clear();
        step([&] {
            if (const std::optional<PageMessage> refused = rules->Check()) {
                key = refused->key;
                throw Error(refused->text);
            }
        });
        step([&] { rules->Write(); });
        walked.insert(page);
        // On after the page just run, wherever its own edits left it.
        const int here = sequence.IndexOf(page);
        index = here >= 0 ? here + 1 : index;
    }
    // A section whose page never ran would have its answers silently ignored, so it is an error.
    for (const AnswerSection &s : answers.sections) {
        if (walked.count(s.page))
            continue;
        // whyNotWalked is optional; without it, or when it returns empty text, the general reason
        // is used.
        const QString why = whyNotWalked ? whyNotWalked(s.page) : QString();
        throw Error(QStringLiteral("[%1]: this design has no %1 page (%2); line %3 answers it.")
                        .arg(s.name, why.isEmpty()
                                         ? QStringLiteral("the choices made on the other pages leave it out")
                                         : why)
                        .arg(s.line));
    }
}

// Makes each page's rules only to ask for their keys; nothing is Shown, Answered or Written.
QString AnswerKeysText(const AnswerPages &pages, PageSequence &sequence, const AnswerRulesMaker &makeRules) {
    QString text;
    for (const AnswerPage &p : pages) {
        text += QLatin1Char('[') + QString::fromLatin1(p.name) + QStringLiteral("]\n");
        const std::unique_ptr<PageProtocol> rules = makeRules(p.page, sequence);
        if (!rules) {
            text += QStringLiteral("    (this program has no rules for this page)\n");
            continue;
        }
        for (const QString &key : rules->AnswerKeys())
            text += QStringLiteral("    ") + key + QLatin1Char('\n');
    }
    return text;
}

} // namespace vema

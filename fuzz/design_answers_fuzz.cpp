// Fuzz target: answers files (vema-cli design). Any text is either refused
// with an Error naming the file and line, or read into sections of site
// design pages, each page at most once, each answer with a key and the line
// it came from.
#include "common/platform/errors.h"
#include "planner/wizard/design_answers.h"

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const vema::wizard::DesignAnswers answers =
            vema::wizard::ParseDesignAnswers(text, QStringLiteral("a.ini"));
        std::set<vema::wizard::PageId> pages;
        for (const auto &s : answers.sections) {
            if (!pages.insert(s.page).second || s.line < 1)
                std::abort();
            if (vema::wizard::PageOfSectionName(s.name) != s.page)
                std::abort();
            for (const auto &a : s.answers)
                if (a.key.isEmpty() || a.line <= s.line)
                    std::abort();
        }
    } catch (const vema::Error &e) {
        if (!e.message().startsWith(QStringLiteral("a.ini, line ")))
            std::abort();
    }
    return 0;
}

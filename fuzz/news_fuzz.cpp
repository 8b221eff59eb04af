// Fuzz target: the news pages as the server sends them. The input is the
// press-release page, then a NUL byte, then the home page. Whatever they
// hold: at most nine releases, every title non-empty and free of markup
// and line breaks, and every link an http or https address on the maker's host.
#include "planner/online/news.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QString Server = QStringLiteral("https://www.corvane.example");

void check(const vema::online::THeadline &h, bool spotlight) {
    if (!spotlight && h.Title.isEmpty())
        std::abort();
    if (h.Title.contains(QLatin1Char('\n')) || h.Title.contains(QLatin1Char('\r')))
        std::abort();
    if (!spotlight && h.Title.contains(QLatin1Char('<')))
        std::abort();
    if (h.Link.isEmpty())
        return;
    const QString scheme = h.Link.scheme();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        h.Link.host() != QLatin1String("www.corvane.example"))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray press = split < 0 ? bytes : bytes.left(split);
    const QByteArray home = split < 0 ? QByteArray() : bytes.mid(split + 1);
    const vema::online::THeadlines headlines =
        vema::online::BuildHeadlines(vema::online::PageLines(press), vema::online::PageLines(home), Server);
    if (headlines.Releases.size() > vema::online::MaxReleases)
        std::abort();
    check(headlines.Spotlight, true);
    for (const auto &h : headlines.Releases)
        check(h, false);
    return 0;
}

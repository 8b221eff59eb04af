// The rules every vema-cli command shares: one readable line per message.
#include "common/platform/cli.h"

#include <gtest/gtest.h>

using namespace vema;

TEST(Cli, MessagesAreOneReadableLine) {
    struct Case {
        QString text;
        int max;
        QString line;
    } cases[] = {
        {QStringLiteral("plain"), 400, QStringLiteral("plain")},
        {QStringLiteral("two\r\nlines\nand\rmore"), 400, QStringLiteral("two lines and more")},
        // A terminal escape and a NUL from an input file are shown, not sent.
        {QStringLiteral("red \x1b[31mX") + QChar(0) + QStringLiteral("y\x7f"), 400,
         QStringLiteral("red \\x1b[31mX\\x00y\\x7f")},
        {QString(QChar(0x9b)) + QStringLiteral("2J"), 400, QStringLiteral("\\x9b2J")}, // C1 control
        {QStringLiteral("caf\u00e9"), 400, QStringLiteral("caf\u00e9")},
        {QString(20, QLatin1Char('a')), 10, QStringLiteral("aaaaaaa...")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CliMessageLine(c.text, c.max), c.line) << c.text.toStdString();
}

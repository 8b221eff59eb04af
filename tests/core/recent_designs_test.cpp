// The recent designs: newest first, no repeats, at most four, kept in the
// user's copy of VEMA.INI and written only when the list changed.
#include "planner/core/recent_designs.h"
#include "tests/support/test_env.h"

using namespace vema;

namespace {

class Recent : public test::TestEnv {};

TEST_F(Recent, OrderRepeatsAndLength) {
    struct Case {
        const char *what;
        QStringList before;
        QString added;
        QStringList after;
    };
    const QString a = QStringLiteral("/d/a.tws"), b = QStringLiteral("/d/b.tws"),
                  c = QStringLiteral("/d/c.tws"), d = QStringLiteral("/d/d.tws"),
                  e = QStringLiteral("/d/e.tws");
    const Case cases[] = {
        {"first design", {}, a, {a}},
        {"newest first", {a}, b, {b, a}},
        {"one already listed moves up, not twice", {c, b, a}, a, {a, c, b}},
        {"the same file written another way", {b, a}, QStringLiteral("/d/./a.tws"), {a, b}},
        {"a fifth pushes the oldest off", {d, c, b, a}, e, {e, d, c, b}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(RecentDesigns::Added(k.before, k.added), k.after) << k.what;
    EXPECT_EQ(RecentDesigns::Removed({c, b, a}, b), (QStringList{c, a}));
}

TEST_F(Recent, KeptPerUserAndWrittenOnlyWhenChanged) {
    writeFile(QStringLiteral("app/VEMA.INI"), "[General]\r\nUnits=Feet\r\n");
    EXPECT_TRUE(RecentDesigns::Load().isEmpty());
    RecentDesigns::Add(QStringLiteral("/d/a.tws"));
    RecentDesigns::Add(QStringLiteral("/d/b.tws"));
    EXPECT_EQ(RecentDesigns::Load(), (QStringList{QStringLiteral("/d/b.tws"), QStringLiteral("/d/a.tws")}));
    const QString user = userPath(QStringLiteral("VEMA.INI"));
    EXPECT_EQ(readFile(user), QByteArray("[RecentDesigns]\r\nFile1=/d/b.tws\r\nFile2=/d/a.tws\r\n"));
    // Opening the newest again changes nothing: the file is not written (a
    // write would end its lines in CRLF).
    const QByteArray unchanged("[RecentDesigns]\nFile1=/d/b.tws\nFile2=/d/a.tws\n");
    writeFile(QStringLiteral("user/VEMA.INI"), unchanged);
    RecentDesigns::Add(QStringLiteral("/d/b.tws"));
    EXPECT_EQ(readFile(user), unchanged);
    RecentDesigns::Remove(QStringLiteral("/d/b.tws"));
    EXPECT_EQ(RecentDesigns::Load(), QStringList{QStringLiteral("/d/a.tws")});
    // The shipped file is never written.
    EXPECT_EQ(readFile(appPath(QStringLiteral("VEMA.INI"))), QByteArray("[General]\r\nUnits=Feet\r\n"));
}

} // namespace

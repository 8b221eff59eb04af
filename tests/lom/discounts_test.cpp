/*
 * Checks the discount table and its file: the layout as read and written, lookup and net price,
 * how a failed load leaves the table, which file is opened for a design, at startup or for a new
 * design, and the Discount.ini set-up. DscBuilder writes files byte by byte, so the parser is
 * checked against the layout itself rather than against SerializeDiscountFile. The Discounts
 * fixture writes into a temporary folder whose app/ subfolder serves as the program folder, and
 * its prompt object records the messages and file questions the code raises, answering those the
 * test expects.
 */
#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "planner/lom/discounts.h"
#include "tests/support/test_env.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <limits>

using namespace vema;

namespace {

// A discount file built byte by byte, independently of the writer.
class DscBuilder {
public:
    // Every file starts with the version as a 4-byte little-endian integer; version 1 is accepted
    // and version 2 refused.
    explicit DscBuilder(qint32 version = 1) { i32(version); }
    // Writes a 16-bit count and then one 160-byte record per category: code and description each
    // as a length byte plus 75 bytes, then the percent as an 8-byte double.
    DscBuilder &categories(std::initializer_list<TDiscount> list) {
        u16(static_cast<quint16>(list.size()));
        for (const TDiscount &d : list) {
            text(d.Category.toLatin1(), 75);
            text(d.Description.toLatin1(), 75);
            dbl(d.Percent);
        }
        return *this;
    }
    // Writes a 16-bit count and then 256 bytes per note, a length byte plus 255.
    DscBuilder &notes(std::initializer_list<const char *> list) {
        u16(static_cast<quint16>(list.size()));
        for (const char *n : list)
            text(QByteArray(n), 255);
        return *this;
    }
    // Appends raw bytes; used with .bytes instead of done() so they take the place of the 8 zero
    // reserved bytes.
    DscBuilder &reserved(QByteArray r) {
        bytes.append(r);
        return *this;
    }
    // Ends the file with 8 zero reserved bytes; with no categories and no notes that gives 4 + 2 +
    // 2 + 8 = 16 bytes.
    QByteArray done() { return bytes + QByteArray(8, '\0'); }

    void i32(qint32 v) {
        bytes.append(QByteArray(4, '\0'));
        qToLittleEndian(v, bytes.data() + bytes.size() - 4);
    }
    void u16(quint16 v) {
        bytes.append(QByteArray(2, '\0'));
        qToLittleEndian(v, bytes.data() + bytes.size() - 2);
    }
    void dbl(double v) {
        bytes.append(QByteArray(8, '\0'));
        qToLittleEndian(std::bit_cast<quint64>(v), bytes.data() + bytes.size() - 8);
    }
    // The length byte holds the text's size and zeros fill the rest of the field, so each field
    // takes width + 1 bytes.
    void text(const QByteArray &t, int width) {
        bytes.append(static_cast<char>(t.size()));
        bytes.append(t);
        bytes.append(QByteArray(width - t.size(), '\0'));
    }
    QByteArray bytes;
};

// Field order follows TDiscount: code, description, percent.
TDiscount D(const char *code, double percent, const char *description = "") {
    return {QString::fromLatin1(code), QString::fromLatin1(description), percent};
}

class Discounts : public test::TestEnv {
protected:
    QString app(const QString &name) const { return tempPath(QStringLiteral("app/") + name); }
    QString writeDsc(const QString &relative, const QByteArray &bytes) const {
        return writeFile(relative, bytes);
    }
    // Four categories, the last of them, a, equal to A when letter case is ignored, plus one note;
    // tests expect a Count() of 4 from it.
    QString standardFile(const QString &relative = QStringLiteral("app/VEMA.DSC")) const {
        return writeDsc(relative, DscBuilder()
                                      .categories({D("A", 30, "Antennas"), D("B", 33.333, "Cable"),
                                                   D("ANT", 25), D("a", 99, "duplicate")})
                                      .notes({"Prices valid until further notice"})
                                      .done());
    }
};

// Besides loading, an empty table returns the list price unchanged, and serializing empty data
// gives the same 16 bytes.
TEST_F(Discounts, EmptyFileIsSixteenBytesAndLoadsAsEmptyTable) {
    const QByteArray bytes = DscBuilder().categories({}).notes({}).done();
    ASSERT_EQ(bytes.size(), 16);
    TDiscounts t;
    EXPECT_TRUE(t.LoadFromFile(writeDsc(QStringLiteral("e.dsc"), bytes)));
    EXPECT_EQ(t.Count(), 0);
    EXPECT_TRUE(t.Loaded());
    EXPECT_FALSE(t.Modified());
    EXPECT_EQ(t.NetPrice(10.15, QStringLiteral("A")), 10.15);
    EXPECT_EQ(SerializeDiscountFile({}), bytes);
}

TEST_F(Discounts, ReadsWhatTheWriterWritesAndKeepsNotesAndReservedBytes) {
    const QByteArray bytes = DscBuilder()
                                 .categories({D("A", 30, "Antennas"), D("ZZ", 0.5, "Misc")})
                                 .notes({"first note", ""})
                                 .reserved(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8))
                                 .bytes;
    // 16 + 2 × 160 + 2 × 256 = 848 bytes: version, two counts and the reserved bytes, two
    // categories and two notes.
    const DiscountFileData data = ParseDiscountFile(bytes, QStringLiteral("x.dsc"));
    ASSERT_EQ(data.Categories.size(), 2u);
    EXPECT_EQ(data.Categories[0].Category, QStringLiteral("A"));
    EXPECT_EQ(data.Categories[0].Description, QStringLiteral("Antennas"));
    EXPECT_EQ(data.Categories[1].Percent, 0.5);
    EXPECT_EQ(data.Notes, QStringList({QStringLiteral("first note"), QString()}));
    EXPECT_EQ(data.Reserved, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    EXPECT_EQ(bytes.size(), 16 + 2 * 160 + 2 * 256);
    EXPECT_EQ(SerializeDiscountFile(data), bytes);

    // Loading and saving through the table keeps the reserved bytes, so the copy matches byte for
    // byte.
    TDiscounts t;
    ASSERT_TRUE(t.LoadFromFile(writeDsc(QStringLiteral("x.dsc"), bytes)));
    t.SaveToFile(tempPath(QStringLiteral("copy.dsc")));
    EXPECT_EQ(readFile(tempPath(QStringLiteral("copy.dsc"))), bytes);
}

TEST_F(Discounts, LookupIgnoresLetterCaseAndTheFirstOfEqualCodesWins) {
    TDiscounts t;
    ASSERT_TRUE(t.LoadFromFile(standardFile()));
    EXPECT_EQ(t.IndexOf(QStringLiteral("ant")), 2);
    EXPECT_EQ(t.PercentOf(QStringLiteral("ant")), 25.0);
    // a matches A at index 0, so the later a with 99 % is never reached.
    EXPECT_EQ(t.IndexOf(QStringLiteral("a")), 0);
    EXPECT_EQ(t.PercentOf(QStringLiteral("A")), 30.0);
    EXPECT_EQ(t.IndexOf(QStringLiteral("Q")), -1);
    // An empty code gives no percent at all rather than zero.
    EXPECT_FALSE(t.PercentOf(QString()).has_value());
}

// The price is cut, not rounded, to whole cents: 10.15 less 30 % is 7.105 and shows as $7.10, and
// 100.00 less 33.333 % is 66.667 and shows as $66.66; b finds B because letter case is ignored.
TEST_F(Discounts, NetPriceIsCutToCents) {
    TDiscounts t;
    ASSERT_TRUE(t.LoadFromFile(standardFile()));
    struct Case {
        double list;
        const char *cls;
        const char *shown;
    } cases[] = {
        {10.15, "A", "$7.10"},     // 7.105
        {100.00, "b", "$66.66"},   // 66.667
        {12.00, "ANT", "$9.00"},   // no decimal point: unchanged
        {19.99, "none", "$19.99"}, // not in the table: the list price
        {0, "A", "$0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fmt::money(t.NetPrice(c.list, QString::fromLatin1(c.cls))), QString::fromLatin1(c.shown))
            << c.list << " " << c.cls;
}

// A refused file leaves the file name, count and loaded state of the previously loaded table
// untouched.
TEST_F(Discounts, AnotherVersionIsRefusedAndTheTableStaysAsItWas) {
    TDiscounts t;
    const QString good = standardFile();
    ASSERT_TRUE(t.LoadFromFile(good));
    const QString bad = writeDsc(QStringLiteral("v2.dsc"), DscBuilder(2).categories({}).notes({}).done());
    try {
        t.LoadFromFile(bad);
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to read file. Incompatible file versions"));
    }
    EXPECT_EQ(t.FileName(), good);
    EXPECT_EQ(t.Count(), 4);
    EXPECT_TRUE(t.Loaded());
}

// good is 4 + 2 + 160 + 2 + 256 + 8 = 432 bytes. Offset 4 is the low byte of the category count, 6
// the code's length byte, 6 + 76 the description's length byte, 6 + 152 the percent, and 6 + 160 +
// 1 the high byte of the note count, which turns 1 note into 0x7f01.
TEST_F(Discounts, HostileFilesAreRefusedWithoutReadingOutOfBounds) {
    const QByteArray good = DscBuilder().categories({D("A", 30)}).notes({"n"}).done();
    auto withByte = [&](int offset, char value) {
        QByteArray b = good;
        b[offset] = value;
        return b;
    };
    auto withPercent = [&](double p) {
        QByteArray b = good;
        qToLittleEndian(std::bit_cast<quint64>(p), b.data() + 6 + 152);
        return b;
    };
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"version only", good.left(4)},
        {"cut in a record", good.left(100)},
        {"cut before the reserved value", good.left(good.size() - 1)},
        {"trailing bytes", good + QByteArray(1, '\0')},
        {"more categories than the file holds", withByte(4, '\x09')},
        {"more notes than the file holds", withByte(6 + 160 + 1, '\x7f')},
        {"code length over 75", withByte(6, '\x4c')},
        {"description length over 75", withByte(6 + 76, '\xff')},
        {"percent not a number", withPercent(std::numeric_limits<double>::quiet_NaN())},
        {"percent infinite", withPercent(std::numeric_limits<double>::infinity())},
    };
    TDiscounts t;
    const QString before = standardFile();
    ASSERT_TRUE(t.LoadFromFile(before));
    // Every case must throw a FileError whose message names bad.dsc, and the table must still hold
    // the four categories of the earlier file.
    for (const auto &c : cases) {
        const QString name = writeDsc(QStringLiteral("bad.dsc"), c.bytes);
        try {
            t.LoadFromFile(name);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const FileError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("bad.dsc")))
                << c.what << ": " << e.message().toStdString();
        }
        EXPECT_EQ(t.FileName(), before) << c.what;
        EXPECT_EQ(t.Count(), 4) << c.what;
    }
}

// An empty name returns false without an error; a missing file and a folder both throw, and
// neither leaves the table loaded.
TEST_F(Discounts, MissingFilesAndFoldersAreFileErrors) {
    TDiscounts t;
    EXPECT_FALSE(t.LoadFromFile(QString()));
    EXPECT_THROW(t.LoadFromFile(tempPath(QStringLiteral("none.dsc"))), FileError);
    EXPECT_THROW(t.LoadFromFile(tempPath(QStringLiteral("app"))), FileError);
    EXPECT_FALSE(t.Loaded());
}

// Percents above 100 or below 0 still load; one warning lists X and Y, while Z at exactly 100
// raises no warning.
TEST_F(Discounts, PercentOutsideZeroToHundredLoadsWithAWarning) {
    prompt.expectMessage(QStringLiteral("percent below 0 or above 100: X, Y"));
    TDiscounts t;
    EXPECT_TRUE(t.LoadFromFile(
        writeDsc(QStringLiteral("w.dsc"),
                 DscBuilder().categories({D("X", 120), D("Y", -5), D("Z", 100)}).notes({}).done())));
    EXPECT_EQ(t.Count(), 3);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].kind, platform::MsgKind::Warning);
}

TEST_F(Discounts, ClearEmptiesTheTable) {
    TDiscounts t;
    ASSERT_TRUE(t.LoadFromFile(standardFile()));
    // Clear drops categories and notes and marks the table as not loaded, so lookups fail
    // afterwards.
    t.Clear();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_TRUE(t.Notes().isEmpty());
    EXPECT_FALSE(t.Loaded());
    EXPECT_EQ(t.IndexOf(QStringLiteral("A")), -1);
}

TEST_F(Discounts, OpenFileOfTheLoadedFileDoesNothing) {
    TDiscounts t;
    const QString f = standardFile();
    ASSERT_TRUE(t.LoadFromFile(f));
    QFile::remove(f); // would fail if read again
    // Opening the name already loaded keeps the table as it is without reading the file.
    t.OpenFile(f);
    EXPECT_EQ(t.Count(), 4);
}

// Without the discount editor, a name that cannot be used is replaced by the program folder's
// VEMA.DSC, whether the file is missing or exists without the .dsc extension.
TEST_F(Discounts, OpenFileWithoutTheEditorFallsBackOnTheProgramsFile) {
    const QString own = standardFile();
    TDiscounts t;
    t.OpenFile(QStringLiteral("C:\\Program Files\\Corvane\\VEMA\\OLD.DSC"));
    EXPECT_EQ(t.FileName(), own);

    // An existing file that is not a ".dsc" file is not taken from a design.
    const QString other =
        writeFile(QStringLiteral("elsewhere/prices.dat"), DscBuilder().categories({}).notes({}).done());
    TDiscounts u;
    u.OpenFile(other);
    EXPECT_EQ(u.FileName(), own);
}

// With no VEMA.DSC in the program folder either, OpenFile throws FileError with the fixed message
// below.
TEST_F(Discounts, OpenFileWithoutTheEditorAndWithoutTheProgramsFileIsAnError) {
    TDiscounts t;
    try {
        t.OpenFile(QStringLiteral("/nowhere/x.dsc"));
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("The file VEMA.DSC cannot be found. \nThis file must be in the same "
                                 "directory as the VEMA.EXE file.\nPlease contact Corvane if you cannot "
                                 "find this file"));
    }
}

// With the editor, a missing file brings a message and then the Select Discount File question; the
// chosen file is loaded.
TEST_F(Discounts, OpenFileWithTheEditorAsksForAnotherFile) {
    const QString chosen =
        writeDsc(QStringLiteral("mine/special.dsc"), DscBuilder().categories({D("Q", 5)}).notes({}).done());
    prompt.expectMessage(QStringLiteral(
        "Discount file \"/nowhere/x.dsc\" not found. You must select the discount file to use."));
    prompt.expectOpenFile(chosen);
    TDiscounts t;
    t.DiscountEditor = true;
    t.OpenFile(QStringLiteral("/nowhere/x.dsc"));
    EXPECT_EQ(t.FileName(), chosen);
    EXPECT_EQ(prompt.fileDialogs.at(0).title, QStringLiteral("Select Discount File"));
}

TEST_F(Discounts, OpenFileWithTheEditorCancelledLoadsNothing) {
    prompt.expectMessage(QStringLiteral("not found"));
    // Cancelling the question leaves the table unloaded and with no file name.
    prompt.expectOpenFile(std::nullopt);
    TDiscounts t;
    t.DiscountEditor = true;
    t.OpenFile(QStringLiteral("/nowhere/x.dsc"));
    EXPECT_FALSE(t.Loaded());
    EXPECT_TRUE(t.FileName().isEmpty());
}

TEST_F(Discounts, OpenFileWithTheEditorAndNoNameAsksNothing) {
    // A design that names no discount file: no message and no file question
    // (the prompt fails the test on either); the table stays as it is.
    TDiscounts t;
    t.DiscountEditor = true;
    t.OpenFile(QString());
    EXPECT_FALSE(t.Loaded());
    const QString f = standardFile();
    ASSERT_TRUE(t.LoadFromFile(f));
    t.OpenFile(QString());
    EXPECT_EQ(t.FileName(), f);
    EXPECT_EQ(t.Count(), 4);
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_TRUE(prompt.fileDialogs.empty());
}

// With no .dsc file in the program folder StartupDiscountFile throws, and with only VEMA.DSC it
// returns that file. Once zeta.Dsc and Beta.dsc are added it returns Beta.dsc, the first of the
// three names when letter case is ignored, and notes.txt plays no part.
TEST_F(Discounts, StartupChoiceOfTheDiscountFile) {
    EXPECT_THROW(
        {
            try {
                StartupDiscountFile();
            } catch (const FileError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("No Discount file found"));
                throw;
            }
        },
        FileError);

    const QByteArray empty = DscBuilder().categories({}).notes({}).done();
    const QString vema = writeDsc(QStringLiteral("app/VEMA.DSC"), empty);
    EXPECT_EQ(StartupDiscountFile(), vema);

    writeDsc(QStringLiteral("app/zeta.Dsc"), empty);
    const QString beta = writeDsc(QStringLiteral("app/Beta.dsc"), empty);
    writeFile(QStringLiteral("app/notes.txt"), "x");
    EXPECT_EQ(StartupDiscountFile(), beta);
    TDiscounts t;
    // LoadStartupFile loads the same file that StartupDiscountFile returns.
    t.LoadStartupFile();
    EXPECT_EQ(t.FileName(), beta);
}

// A set-up made with no argument starts from the defaults VEMA and the app folder's VEMA.DSC;
// leaving the block destroys it, after which the test expects Discount.ini in the user folder to
// hold the changed values with CR LF line ends.
TEST_F(Discounts, SetupReadsDefaultsAndWritesThemBack) {
    {
        TDiscountSetup s;
        EXPECT_EQ(s.DefaultApp, QStringLiteral("VEMA"));
        EXPECT_EQ(s.DefaultDiscountFile, platform::Folders::appFolder() + QStringLiteral("VEMA.DSC"));
        EXPECT_FALSE(s.AutoLoad);
        s.AutoLoad = true;
        s.DefaultDiscountFile = QStringLiteral("/data/prices/east.dsc");
    }
    const QByteArray written = readFile(platform::Folders::userFolder() + QStringLiteral("Discount.ini"));
    EXPECT_EQ(written,
              QByteArray("[VEMA Settings]\r\nDefaultDiscountFile=/data/prices/east.dsc\r\nAutoLoad=1\r\n"
                         "[Settings]\r\nDefaultApp=VEMA\r\n"));
    // Made with false, it reads back DefaultDiscountFile and AutoLoad from that file.
    TDiscountSetup again(false);
    EXPECT_TRUE(again.AutoLoad);
    EXPECT_EQ(again.DefaultDiscountFile, QStringLiteral("/data/prices/east.dsc"));
}

TEST_F(Discounts, SetupFollowsTheApplicationNamedInSettings) {
    writeFile(
        QStringLiteral("app/Discount.ini"),
        "[Settings]\r\nDefaultApp=QXP\r\n[QXP Settings]\r\nDefaultDiscountFile=/q/qxp.dsc\r\nAutoLoad=1\r\n"
        "[VEMA Settings]\r\nAutoLoad=0\r\n");
    // DefaultApp names the section to read, so DefaultDiscountFile and AutoLoad come from [QXP
    // Settings] and the [VEMA Settings] value of 0 is not used.
    TDiscountSetup s(false);
    EXPECT_EQ(s.DefaultApp, QStringLiteral("QXP"));
    EXPECT_EQ(s.DefaultDiscountFile, QStringLiteral("/q/qxp.dsc"));
    EXPECT_TRUE(s.AutoLoad);
}

// The first question is answered with /data/x.dsc and the second is cancelled. With a set-up, its
// DefaultDiscountFile is split into an initial folder and name; with nullptr no name is preset,
// and cancelling gives an empty string.
TEST_F(Discounts, SelectDiscountFileAsksWithThePresetOfTheSetup) {
    prompt.expectOpenFile(QStringLiteral("/data/x.dsc"));
    prompt.expectOpenFile(std::nullopt);
    TDiscountSetup s(false);
    s.DefaultDiscountFile = QStringLiteral("/data/prices/east.dsc");
    EXPECT_EQ(SelectDiscountFile(&s), QStringLiteral("/data/x.dsc"));
    EXPECT_EQ(SelectDiscountFile(nullptr), QString());
    const auto &o = prompt.fileDialogs.at(0);
    EXPECT_EQ(o.title, QStringLiteral("Select Discount File"));
    EXPECT_EQ(o.filter, QStringLiteral("Discount Files (*.dsc)|*.dsc"));
    EXPECT_EQ(o.defaultExtension, QStringLiteral("dsc"));
    EXPECT_TRUE(o.mustExist);
    EXPECT_EQ(o.initialName, QStringLiteral("east.dsc"));
    EXPECT_EQ(o.initialFolder, QStringLiteral("/data/prices/"));
    EXPECT_TRUE(prompt.fileDialogs.at(1).initialName.isEmpty());
}

// The discount file of a new design: the table's without the discount
// editor; with it the set-up's file when it loads by itself, else the user's choice.
TEST_F(Discounts, NewDesignDiscountFile) {
    const QString own = standardFile();
    const QString preset = standardFile(QStringLiteral("prices/east.dsc"));
    const QString chosen = standardFile(QStringLiteral("mine/special.dsc"));
    // dialog is empty when no file question is expected; otherwise its inner value is the answer,
    // with nullopt meaning cancel. expected is nullopt for a cancelled question and an empty
    // string when there is no editor and the table is empty.
    struct Case {
        const char *what;
        bool editor;
        bool autoLoad;
        bool tableLoaded;                             // the table holds VEMA.DSC
        std::optional<std::optional<QString>> dialog; // the file question and its answer
        std::optional<QString> expected;
    } cases[] = {
        {"no editor", false, false, true, {}, own},
        {"no editor, empty table", false, false, false, {}, QString()},
        {"auto load, empty table: the preset is opened", true, true, false, {}, preset},
        {"auto load, loaded table", true, true, true, {}, own},
        {"asked", true, false, true, std::optional<QString>(chosen), chosen},
        {"asked, cancelled", true, false, true, std::optional<QString>(), std::nullopt},
    };
    // Each case starts from a fresh table and set-up, and allAnswered checks that any expected
    // question was in fact asked.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TDiscounts table;
        table.DiscountEditor = c.editor;
        if (c.tableLoaded)
            table.LoadFromFile(own);
        TDiscountSetup setup(false);
        setup.AutoLoad = c.autoLoad;
        setup.DefaultDiscountFile = preset;
        if (c.dialog)
            prompt.expectOpenFile(*c.dialog);
        // The auto-load case returns the preset only when the table is empty; with VEMA.DSC loaded
        // it returns the table's own file.
        EXPECT_EQ(NewDesignDiscountFile(&table, &setup, c.editor), c.expected);
        EXPECT_TRUE(prompt.allAnswered());
    }
}

// Texts longer than their fields are cut to 75 and 255 characters, and a character outside Latin-1
// such as the euro sign comes back as ?, while é survives.
TEST_F(Discounts, WriterCutsLongTextsToTheirFields) {
    DiscountFileData d;
    d.Categories.push_back({QString(80, QLatin1Char('c')), QString::fromUtf8("Caf\u00e9 \u20ac"), 10});
    d.Notes.append(QString(300, QLatin1Char('n')));
    const DiscountFileData back = ParseDiscountFile(SerializeDiscountFile(d), QStringLiteral("t"));
    EXPECT_EQ(back.Categories[0].Category, QString(75, QLatin1Char('c')));
    EXPECT_EQ(back.Categories[0].Description, QString::fromUtf8("Caf\u00e9 ?"));
    EXPECT_EQ(back.Notes[0], QString(255, QLatin1Char('n')));
}

} // namespace

namespace {

// The shipped VEMA.DSC parses, serializes back to its own bytes and keeps every percent between 0
// and 100.
TEST_F(Discounts, TheShippedDiscountFileReads) {
    TDiscounts t;
    ASSERT_TRUE(t.LoadFromFile(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.DSC")));
    EXPECT_GT(t.Count(), 0);
    const QByteArray bytes = readFile(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.DSC"));
    EXPECT_EQ(SerializeDiscountFile(t.Data()), bytes);
    for (const TDiscount &d : t.Items())
        EXPECT_TRUE(d.Percent >= 0 && d.Percent <= 100) << d.Category.toStdString();
}

} // namespace

/*
 * Checks the catalog layer: splitting delimited lines into fields, the CatalogLines list that
 * keeps each line's fields, lookups by part number, description, another column or a design's
 * category, reading catalog files with their skip rules, loading all catalogs at once, and writing
 * the user's band and antenna copies. File tests write catalogs into a temporary app, user and
 * common tree and pass it in through folders(); the splitting and lookup tests build their lines
 * in memory. Names are found whatever their letter case, and the writes shown go to the user
 * folder and leave the shipped copy as it was.
 */
#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "planner/core/catalog.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>

using namespace vema;

namespace {

// Builds a QStringList from Latin-1 literals so the expected field lists can be written in braces.
QStringList L(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *i : items)
        out << QString::fromLatin1(i);
    return out;
}

class Catalog : public test::TestEnv {
protected:
    // App, user and common folders, all under the test's temporary path; the catalogs below are
    // written into app/DAT, user/DAT and common.
    CatalogFolders folders() const {
        return {tempPath(QStringLiteral("app/")), tempPath(QStringLiteral("user/")),
                tempPath(QStringLiteral("common"))};
    }
};

// Empty pieces are kept: "a||b|" gives a, "", b, "", a trailing delimiter gives a trailing empty
// field, and empty text gives one empty field rather than none. A delimiter of several characters
// splits only where all of it appears.
TEST(CatalogSplit, SplitFieldsKeepsEmptyPieces) {
    struct Case {
        const char *text;
        const char *delim;
        QStringList fields;
    } cases[] = {
        {"a||b|", "|", L({"a", "", "b", ""})},
        {"a|b|", "|", L({"a", "b", ""})},
        {"", "|", L({""})},
        {"abc", "|", L({"abc"})},
        {"a, b, , c", ", ", L({"a", "b", "", "c"})},
        {"x=>y=>", "=>", L({"x", "y", ""})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitFields(QString::fromLatin1(c.text), QString::fromLatin1(c.delim)), c.fields) << c.text;
}

// A field counts from 1 and exists only if a delimiter follows it: in "a|b|c" field 3 is empty
// because nothing ends "c", while "a|b|c|" gives "c". Both 0 and a number past the last field give
// an empty field.
TEST(CatalogSplit, NthFieldNeedsAFollowingDelimiter) {
    struct Case {
        const char *text;
        int n;
        const char *field;
    } cases[] = {
        {"a|b|c", 3, ""}, {"a|b|c|", 3, "c"}, {"a|b|c", 1, "a"}, {"a|b|c", 2, "b"},
        {"a||c|", 2, ""}, {"", 1, ""},        {"a|b|", 0, ""},   {"a|b|", 9, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NthField(QString::fromLatin1(c.text), c.n).toStdString(), c.field) << c.text << " " << c.n;
}

// Reading past the end or at a negative index gives an empty field, while require throws a
// CatalogError whose message names the catalog file and the field number. The truncate and append
// steps below show that each line's fields follow its text, and "|" splits into two empty fields.
TEST(CatalogLines, FieldsOfShortLinesAreEmptyOrAClearError) {
    CatalogLines lines(QStringLiteral("KORAX.DAT"), L({"0|8800|LDF4|x|desc|0.5", "short"}));
    EXPECT_EQ(lines.at(0).fieldCount(), 6);
    EXPECT_EQ(lines.at(0).field(5).toString(), QStringLiteral("0.5"));
    EXPECT_TRUE(lines.at(0).field(35).isEmpty());
    EXPECT_TRUE(lines.at(1).field(-1).isEmpty());
    try {
        lines.at(1).require(35);
        FAIL();
    } catch (const CatalogError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("KORAX.DAT"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("35")));
    }
    lines.truncate(1);
    EXPECT_EQ(lines.size(), 1);
    lines.append(QStringLiteral("a|b|c"));
    EXPECT_EQ(lines.at(1).fields(), L({"a", "b", "c"}));
    lines.truncate(0);
    EXPECT_TRUE(lines.isEmpty());
    lines.append(QStringLiteral("|"));
    EXPECT_EQ(lines.at(0).fields(), L({"", ""}));
}

// The part number is matched in column 2 and the first match wins, so P1 gives "first", not
// "third". A miss returns false but leaves f holding the last line's fields, not an empty list.
// The described lookup also needs the description in column 4, and FindCatalogFieldsBy matches a
// value in the column given, here "d" in column 3.
TEST(CatalogLookups, FirstMatchWinsAndAMissLeavesTheLastLine) {
    CatalogLines lines(QStringLiteral("JUMPER.DAT"), L({"0|8800|P1|a|first", "0|8800|P2|b|second",
                                                        "0|8800|P1|c|third", "0|8800|P3|d|last"}));
    QStringList f;
    EXPECT_TRUE(FindCatalogFields(QStringLiteral("P1"), lines, f));
    EXPECT_EQ(f.value(4), QStringLiteral("first"));
    EXPECT_FALSE(FindCatalogFields(QStringLiteral("NOPE"), lines, f));
    EXPECT_EQ(f.value(4), QStringLiteral("last"));
    EXPECT_TRUE(FindCatalogFieldsDescribed(QStringLiteral("P1"), QStringLiteral("third"), f, lines));
    EXPECT_EQ(f.value(3), QStringLiteral("c"));
    EXPECT_FALSE(FindCatalogFieldsDescribed(QStringLiteral("P2"), QStringLiteral("third"), f, lines));
    EXPECT_EQ(f.value(4), QStringLiteral("last"));
    EXPECT_TRUE(FindCatalogFieldsBy(QStringLiteral("d"), 3, f, lines));
    EXPECT_EQ(f.value(2), QStringLiteral("P3"));
    // The lookup index follows changes of the list.
    lines.append(QStringLiteral("0|1|P9|z|new"));
    EXPECT_TRUE(FindCatalogFields(QStringLiteral("P9"), lines, f));
    // "P1 " with a trailing space finds nothing, so part numbers are compared exactly, not
    // trimmed.
    EXPECT_FALSE(FindCatalogLine(QStringLiteral("P1 "), lines).has_value());
    // On an empty list a miss leaves f empty, since there is no last line to fill it from.
    CatalogLines empty;
    EXPECT_FALSE(FindCatalogFields(QStringLiteral("P1"), empty, f));
    EXPECT_TRUE(f.isEmpty());
}

// The design gives the first part number of a category, and that number is looked up in the
// catalog: category 3 gives LDF5 and so "7/8". When the design has no part of the category (1), or
// its part is not in the catalog (5), the result is false and f is empty.
TEST(CatalogLookups, ByCategoryNeedsAPartOfThatCategory) {
    struct Design : PartNumberSource {
        std::optional<QString> firstPartNumberOfCategory(int category) const override {
            if (category == 3)
                return QStringLiteral("LDF5");
            if (category == 5)
                return QStringLiteral("GONE");
            return std::nullopt;
        }
    } design;
    CatalogLines feeders(QStringLiteral("KORAX.DAT"), L({"0|8800|LDF4|x|half", "0|8800|LDF5|x|7/8"}));
    QStringList f;
    EXPECT_TRUE(CatalogFieldsOfCategory(3, feeders, f, design));
    EXPECT_EQ(f.value(4), QStringLiteral("7/8"));
    EXPECT_FALSE(CatalogFieldsOfCategory(1, feeders, f, design));
    EXPECT_TRUE(f.isEmpty());
    EXPECT_FALSE(CatalogFieldsOfCategory(5, feeders, f, design));
    EXPECT_TRUE(f.isEmpty());
}

// With key column 7 and three header lines, only A1 and F1 survive. Lines opening with ";", "#", a
// space, "{" or "[", the blank line, "0[x]" with "[" in its first field, and lines with nothing in
// column 7 are all dropped: NOCAT has an empty column 7, and SHORT has only three fields. F1 ends
// in "\n" alone, so both line endings are read.
TEST_F(Catalog, ReadingSkipsTitlesMarkersAndKeylessLines) {
    writeFile(QStringLiteral("common/M_LOM.DAT"),
              "Title line one\r\nTitle line two\r\nLow|High|Part|x|Desc|Price|Class|Cat|Code|CPrice|T1|T2\r\n"
              "[Antennas]\r\n"
              "0|8800|A1||Antenna|100.00|ANT|1|x|x||\r\n"
              "; comment|8800|C1||x|1|A|1|x|x||\r\n"
              "#note|0|C2||x|1|A|1|x|x||\r\n"
              " 0|8800|SP||x|1|A|1|x|x||\r\n"
              "{x|8800|BR||x|1|A|1|x|x||\r\n"
              "\r\n"
              "0|8800|NOCAT||No category|1|A||x|x||\r\n"
              "0[x]|8800|BRK||x|1|A|1|x|x||\r\n"
              "0|8800|F1||Feeder|2.50|B|3|*|2.00|a|b\n"
              "0|8800|SHORT");
    CatalogLines lines;
    ReadCatalogFile({QStringLiteral("m_lom.dat")}, 7, {}, lines, true, folders());
    ASSERT_EQ(lines.size(), 2) << lines.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(lines.at(0).fieldString(2), QStringLiteral("A1"));
    EXPECT_EQ(lines.at(1).fieldString(2), QStringLiteral("F1"));
    // The fields kept with each line are those of the line's text.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).fields(), SplitFields(lines.text(i))) << i;
    // F1 has all twelve columns; A1's line ends in "||", so it also has twelve fields and its last
    // one is empty.
    EXPECT_EQ(lines.at(1).fieldCount(), 12);
    EXPECT_EQ(lines.at(1).fieldString(11), QStringLiteral("b"));
    EXPECT_EQ(lines.at(0).fieldString(11), QString());

    // The marker rule is for the part catalog only; "[" in column 0 drops a line everywhere.
    writeFile(QStringLiteral("app/DAT/Jumper.dat"),
              "header\r\n;x|1|J0\r\n0|8800|J1\r\n[0]|1|J2\r\n|8800|J3\r\n");
    // The same list is passed again and afterwards holds only the jumper lines, so a read replaces
    // the list's content. Here the key column is 0, the single "header" line is skipped, and
    // "|8800|J3" goes for its empty key.
    ReadCatalogFile({QStringLiteral("JUMPER.DAT")}, 0, {}, lines, true, folders());
    EXPECT_EQ(lines.texts(), L({";x|1|J0", "0|8800|J1"}));
    // A filter keeps only lines whose key column equals it; missing files are skipped.
    ReadCatalogFile({QStringLiteral("NOFILE.DAT"), QStringLiteral("JUMPER.DAT")}, 2, QStringLiteral("J1"),
                    lines, false, folders());
    EXPECT_EQ(lines.texts(), L({"0|8800|J1"}));
}

// LoadCatalogs reads every catalog from the folders. The part catalog skips its three header
// lines, the standard band count equals the lines read, and ANTENNA.DAT's first line is kept apart
// as its header. ANTDBS.DAT keeps all three lines, but its digest holds only the data rows, with
// columns 0, 1, 2, 4, 9, 10 and 11; the short row "0|8000|X" is padded with empty fields. No
// jumper catalog was written, so that list is empty.
TEST_F(Catalog, LoadAllCatalogsAndDigest) {
    writeFile(QStringLiteral("common/M_LOM.DAT"), "t1\r\nt2\r\nhead\r\n0|8800|A1||Ant|1|A|1|x|x||\r\n");
    writeFile(QStringLiteral("app/DAT/FREQ.DAT"), "1|Cellular|824|894\r\n2|PCS|1850|1990\r\n");
    writeFile(QStringLiteral("app/DAT/ANTENNA.DAT"),
              "Low|High|Part Number|x|Description\r\n806|896|ANT1||Omni\r\n");
    writeFile(QStringLiteral("app/DAT/ANTDBS.DAT"),
              "Low|High|Part Number||Description|||Cat||dBi|dBd|VSWR\r\n0|8000|OTHER1||Their "
              "antenna|0|0|98||9|6.85|1.4\r\n0|8000|X\r\n");
    Catalogs c;
    c.LoadCatalogs(folders());
    EXPECT_EQ(c.LomLines.size(), 1);
    EXPECT_EQ(c.FreqLines.size(), 2);
    EXPECT_EQ(c.StandardBandCount, 2);
    EXPECT_EQ(c.AntennaLines.size(), 1);
    EXPECT_EQ(c.AntennaHeader.texts(), L({"Low|High|Part Number|x|Description"}));
    EXPECT_EQ(c.AntDbsLines.size(), 3);
    EXPECT_EQ(c.AntDbsHeader.size(), 1);
    EXPECT_EQ(c.AntDbsDigest.texts(), L({"0|8000|OTHER1|Their antenna|9|6.85|1.4", "0|8000|X||||"}));
    EXPECT_TRUE(c.JumperLines.isEmpty());
}

TEST_F(Catalog, UserBandsAreWrittenBackAfterTheStandardBands) {
    writeFile(QStringLiteral("app/DAT/FREQ.DAT"), "1|Cellular|824|894\r\n2|PCS|1850|1990\r\n");
    Catalogs c;
    c.LoadCatalogs(folders());
    // The padding inside the band name is written as given, and each line ends in CRLF.
    c.SaveUserBands(L({"3|My band        |450|470"}), folders());
    const QString written = tempPath(QStringLiteral("user/DAT/OthFreq.Dat"));
    EXPECT_EQ(readFile(written), QByteArray("3|My band        |450|470\r\n"));
    // In memory the bands are the two standard ones followed by the user's.
    EXPECT_EQ(c.FreqLines.size(), 3);
    // Read back on the next start: the user's copy is found whatever its case.
    Catalogs again;
    again.LoadCatalogs(folders());
    EXPECT_EQ(again.FreqLines.size(), 3);
    // The reloaded standard count stays 2, so the user's bands are counted apart from the shipped
    // ones.
    EXPECT_EQ(again.StandardBandCount, 2);
    // Removing every user band writes an empty file; the standard bands stay.
    again.SaveUserBands({}, folders());
    EXPECT_EQ(readFile(written), QByteArray());
    EXPECT_EQ(again.FreqLines.size(), 2);
}

TEST_F(Catalog, UserAntennasKeepTheHeaderLine) {
    // The trailing spaces in the header must survive into the user's copy byte for byte.
    const QByteArray header = "Low|High|Part Number||Description|||Cat||dBi|dBd|VSWR  \r\n";
    writeFile(QStringLiteral("app/DAT/ANTDBS.DAT"), header + "0|8000|OLD||x|0|0|98||1|2|3\r\n");
    Catalogs c;
    c.LoadCatalogs(folders());
    // MakeAntDbsRow puts the part number, description and three values into columns 2, 4, 9, 10
    // and 11, with the other columns filled as shown in the expected row.
    const QString row = MakeAntDbsRow(QStringLiteral("N1"), QStringLiteral("New one"), QStringLiteral("9"),
                                      QStringLiteral("6.85"), QStringLiteral("1.5"));
    EXPECT_EQ(row, QStringLiteral("0|8000|N1||New one|0|0|98||9|6.85|1.5"));
    c.SaveUserAntennas({row}, folders());
    EXPECT_EQ(readFile(tempPath(QStringLiteral("user/DAT/ANTDBS.DAT"))), header + row.toLatin1() + "\r\n");
    // The saved rows replace the antenna list: OLD, read from the shipped copy, is no longer in
    // the digest.
    EXPECT_EQ(c.AntDbsDigest.texts(), L({"0|8000|N1|New one|9|6.85|1.5"}));
    // The shipped copy is untouched.
    EXPECT_TRUE(readFile(tempPath(QStringLiteral("app/DAT/ANTDBS.DAT"))).contains("OLD"));
    // A "|" would split the row into extra fields and a line break would split the file's lines,
    // so each of these throws FormatError.
    for (const char *bad : {"a|b", "line\nbreak", "cr\r"})
        EXPECT_THROW(MakeAntDbsRow(QString::fromLatin1(bad), QStringLiteral("d"), QStringLiteral("1"),
                                   QStringLiteral("1"), QStringLiteral("1")),
                     FormatError);
}

TEST_F(Catalog, TheFirstUserAntennaIsKeptWhenThereWasNoFile) {
    Catalogs c;
    c.LoadCatalogs(folders()); // no ANTDBS.DAT anywhere
    ASSERT_TRUE(c.AntDbsLines.isEmpty());
    const QStringList rows = {
        MakeAntDbsRow(QStringLiteral("N1"), QStringLiteral("First"), QStringLiteral("9"),
                      QStringLiteral("6.85"), QStringLiteral("1.5")),
        MakeAntDbsRow(QStringLiteral("N2"), QStringLiteral("Second"), QStringLiteral("12"),
                      QStringLiteral("9.85"), QStringLiteral("1.4"))};
    // With no file to take a header from, the save supplies AntDbsHeaderLine(), so the file
    // written has a header followed by both rows.
    c.SaveUserAntennas(rows, folders());
    EXPECT_EQ(c.AntDbsDigest.texts(), L({"0|8000|N1|First|9|6.85|1.5", "0|8000|N2|Second|12|9.85|1.4"}));
    EXPECT_EQ(c.AntDbsHeader.texts(), QStringList({AntDbsHeaderLine()}));
    // Read back on the next start: a header and both antennas.
    Catalogs again;
    again.LoadCatalogs(folders());
    // One header line and two rows: three lines, with the digest matching what was saved.
    EXPECT_EQ(again.AntDbsLines.size(), 3);
    EXPECT_EQ(again.AntDbsHeader.size(), 1);
    EXPECT_EQ(again.AntDbsDigest.texts(), c.AntDbsDigest.texts());
}

TEST_F(Catalog, AFailedWriteLeavesTheOldFile) {
    writeFile(QStringLiteral("user/DAT/OthFreq.Dat"), "9|Mine|1|2\r\n");
    CatalogLines lines(QStringLiteral("x"), L({"new"}));
    // While FailWrites is on, platform writes fail with the errno given; it is set back to 0
    // before the check, so later file operations work normally.
    platform::testing::FailWrites(EIO); // the disk fails under the write
    EXPECT_THROW(WriteCatalogFile(lines, 0, QStringLiteral("OthFreq.Dat"), folders()), FileError);
    platform::testing::FailWrites(0);
    // The user's copy still holds its old line, so a failed write does not destroy the file it was
    // meant to replace.
    EXPECT_EQ(readFile(tempPath(QStringLiteral("user/DAT/OthFreq.Dat"))), QByteArray("9|Mine|1|2\r\n"));
}

} // namespace

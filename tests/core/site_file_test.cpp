/*
 * Tests the binary design file: a block of site fields and a two-byte record count, 3542 bytes in
 * all, followed by one 1400-byte record per part. SerializeSiteFile writes it and ParseSiteFile
 * reads it. Small readers decode little-endian numbers and length-prefixed texts at fixed offsets,
 * and distinctFields and distinctPart give every field its own value, so a field at the wrong
 * offset shows. The SiteFileBytes tests cover sizes, offsets, round trips, a golden file, version
 * matching, text cutting, code bytes and damaged input that must raise FileError. The SiteFileOps
 * tests cover save, open, temporary copy names and SaveToTemp/RestoreFromTemp.
 */
#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/record_io.h"
#include "planner/core/site_file.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

using namespace vema;

namespace {

// These readers do no bounds check, so callers must know the offset plus the width lies inside b.
// The tests assert the file size first.
qint32 i32(const QByteArray &b, int at) {
    return qFromLittleEndian<qint32>(b.constData() + at);
}
qint16 i16(const QByteArray &b, int at) {
    return qFromLittleEndian<qint16>(b.constData() + at);
}
qint64 i64(const QByteArray &b, int at) {
    return qFromLittleEndian<qint64>(b.constData() + at);
}
// The eight stored bytes are turned into a double bit for bit.
double dbl(const QByteArray &b, int at) {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(b.constData() + at));
}
// A length-prefixed text as stored; fails the test when the bytes after the
// length are not zeros.
QString str(const QByteArray &b, int at, int width) {
    // The first byte is the text's length, so a field of width 75 takes 76 bytes. For example,
    // "Company" at 12 puts 7 at byte 12, the text in bytes 13 to 19 and zeros in 20 to 87, and the
    // next field starts at 88.
    const int n = static_cast<quint8>(b[at]);
    for (int i = 1 + n; i <= width; ++i)
        EXPECT_EQ(b[at + i], '\0') << "byte " << i << " of the field at " << at;
    // One byte per character, read as Latin-1.
    return QString::fromLatin1(b.constData() + at + 1, n);
}

// A design whose every saved field holds its own recognisable value.
SiteFields distinctFields() {
    // Each field gets a value no other field has, so a value read back at a given offset shows
    // which field was written there.
    SiteFields s;
    s.CompanyName = QStringLiteral("Company");
    s.Author = QStringLiteral("Author");
    s.DesignDate = 46000;
    s.SiteName = QStringLiteral("Site");
    s.SiteNumber = QStringLiteral("S-12");
    s.JobNumber = QStringLiteral("J-7");
    s.ProposalNo = QStringLiteral("P-9");
    s.ShipTo = QStringLiteral("Dock 4");
    s.ShipMethod = QStringLiteral("Surface");
    s.LowFrequency = QStringLiteral("824");
    s.HighFrequency = QStringLiteral("896");
    s.FrequencyBand = 3;
    s.Polarization = QStringLiteral("Dual");
    s.AntennaCount = 6;
    s.OtherMakerAntenna = true;
    s.SiteLocation = SiteLocation::RoofTop;
    s.RadioConnector = QStringLiteral("NF");
    s.AntennaConnectorCode = QStringLiteral("DF");
    s.TopJumperConnector = QStringLiteral("DM");
    s.BottomJumperConnector = QStringLiteral("NM");
    s.JumperUsed = JumperUse::BottomOnly;
    s.AntennaConnector = QStringLiteral("DIN");
    s.AntennaPattern = QStringLiteral("Sector");
    s.AntennaMount = QStringLiteral("Tilt");
    s.AntennaWeatherproofing = QStringLiteral("Cold Shrink");
    s.TopJumperGrade = 2;
    s.BottomJumperGrade = 1;
    s.TopConnectAttach = 1;
    s.BottomConnectAttach = 1;
    s.RightAngleConnect = 1;
    s.SurgeProtection = QStringLiteral("Gas Tube");
    s.LinesCustomized = true;
    s.Units = Units::Metres;
    s.QuikQuote = true;
    s.DiscountFile = QStringLiteral("/opt/vema/VEMA.DSC");
    s.SpareFlag = 7;
    s.RoundLegMount = true;
    // The offsets test reads back the first 13 of these, as hw0 to hw12.
    for (int i = 0; i < HardwareEntryCount; ++i)
        s.Hardware[static_cast<size_t>(i)] = QStringLiteral("hw%1").arg(i);
    s.WeatherproofingKit = QStringLiteral("Cold Shrink Kit");
    s.CableBoot = QStringLiteral("Boot");
    s.CableBootQuantity = 11;
    s.EntrancePlate = QStringLiteral("Plate");
    s.EntrancePlateQuantity = 12;
    s.IntegratedEntry = true;
    s.IntegratedEntryQuantity = 13;
    s.RadioOutput = 40;
    s.CombinerLoss = 1.5;
    s.MarkUpPercent = 12.25;
    s.SpecialInstructions = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    return s;
}

// The numbers show up in the bytes: part 2 stores quantity 152, the raw price 123456 and a
// negative customer price of -5, which checks that the sign survives.
TPart distinctPart(int i) {
    TPart p;
    p.PartNumber = QStringLiteral("PN-%1").arg(i);
    p.Description = QStringLiteral("Description of part %1").arg(i);
    p.Category = 3;
    p.Quantity = 150 + i;
    p.HorizontalLength = 20.5;
    p.VerticalLength = 130;
    p.FactoryAttachment = 2;
    p.LengthPriced = 1.0;
    p.ListPrice = fmt::Currency::fromRaw(123456);
    p.CableSize = 0.875;
    p.LengthLabel = QStringLiteral("2.5");
    p.DescriptionSuffix = QStringLiteral("- Both");
    p.CustomerPrice = fmt::Currency::fromRaw(-5);
    p.Column10 = QStringLiteral("c10");
    p.Column11 = QStringLiteral("c11");
    return p;
}

// Serialises the site's own parts in order at version 1.0, so two sites can be compared byte for
// byte.
QByteArray designBytesOf(const TSite &site) {
    std::vector<const TPart *> ptrs;
    for (const auto &p : site.Parts)
        ptrs.push_back(p.get());
    return SerializeSiteFile(1.0, site, ptrs);
}

// The pointers point into parts, which lives for the whole call.
QByteArray fileOf(const SiteFields &s, const std::vector<TPart> &parts, double version = 1.0) {
    std::vector<const TPart *> ptrs;
    for (const TPart &p : parts)
        ptrs.push_back(&p);
    return SerializeSiteFile(version, s, ptrs);
}

// 3542 bytes are the version double at 0, the block, and the record count at 3540. The count at
// 3540 and the int at 8 are both written as 0 when there are no parts.
TEST(SiteFileBytes, ADesignWithoutPartsIs3542BytesWithBothCountsZero) {
    const QByteArray b = fileOf(SiteFields{}, {});
    ASSERT_EQ(b.size(), 3542);
    EXPECT_EQ(dbl(b, 0), 1.0);
    EXPECT_EQ(i32(b, 8), 0);
    EXPECT_EQ(i16(b, 3540), 0);
    const SiteFileData d = ParseSiteFile(b, 1.0, QStringLiteral("x.tws"));
    EXPECT_TRUE(d.Parts.empty());
}

TEST(SiteFileBytes, EveryFieldIsAtItsOffset) {
    const SiteFields s = distinctFields();
    const QByteArray b = fileOf(s, {distinctPart(1), distinctPart(2)});
    // Each part record adds 1400 bytes.
    ASSERT_EQ(b.size(), 3542 + 2 * 1400);
    EXPECT_EQ(i32(b, 8), 2);
    EXPECT_EQ(i16(b, 3540), 2);

    struct Text {
        int at;
        int width;
        QString value;
    } texts[] = {
        {12, 75, s.CompanyName},
        {88, 75, s.Author},
        {172, 75, s.SiteName},
        {248, 75, s.SiteNumber},
        {324, 75, s.JobNumber},
        {400, 75, s.ProposalNo},
        {476, 75, s.ShipTo},
        {552, 75, s.ShipMethod},
        {628, 75, s.LowFrequency},
        {704, 75, s.HighFrequency},
        {781, 75, s.Polarization},
        {866, 75, s.RadioConnector},
        {942, 75, s.AntennaConnectorCode},
        {1018, 75, s.TopJumperConnector},
        {1094, 75, s.BottomJumperConnector},
        {1171, 75, s.AntennaConnector},
        {1247, 75, s.AntennaPattern},
        {1323, 75, s.AntennaMount},
        {1399, 75, s.AntennaWeatherproofing},
        {1480, 75, s.SurgeProtection},
        {1560, 200, s.DiscountFile},
        {2751, 75, s.WeatherproofingKit},
        {2827, 75, s.CableBoot},
        {2908, 75, s.EntrancePlate},
        {3020, 75, s.SpecialInstructions[0]},
        {3096, 75, s.SpecialInstructions[1]},
        {3172, 75, s.SpecialInstructions[2]},
    };
    // str also checks that the bytes after each text's length are zeros.
    for (const auto &t : texts)
        EXPECT_EQ(str(b, t.at, t.width), t.value) << "offset " << t.at;
    // The hardware texts follow one another every 76 bytes: 1763 + 12 × 76 = 2675.
    const int hardware[] = {1763, 1839, 1915, 1991, 2067, 2143, 2219, 2295, 2371, 2447, 2523, 2599, 2675};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(str(b, hardware[i], 75), QStringLiteral("hw%1").arg(i));

    // Single-byte fields, each set to a distinct value in distinctFields. 780 holds FrequencyBand
    // 3, 865 SiteLocation::RoofTop (2), 1170 JumperUse::BottomOnly (1), 1557 Units::Metres (1),
    // 1475 TopJumperGrade 2, and 1761 SpareFlag 7.
    struct Byte {
        int at;
        int value;
    } bytes[] = {
        {780, 3},  {864, 1},  {865, 2},  {1170, 1}, {1475, 2}, {1476, 1}, {1477, 1}, {1478, 1},
        {1479, 1}, {1556, 1}, {1557, 1}, {1558, 1}, {1761, 7}, {1762, 1}, {2988, 1},
    };
    for (const auto &x : bytes)
        EXPECT_EQ(static_cast<quint8>(b[x.at]), x.value) << "offset " << x.at;
    EXPECT_EQ(dbl(b, 164), 46000.0);
    EXPECT_EQ(i32(b, 860), 6);
    EXPECT_EQ(i32(b, 2904), 11);
    EXPECT_EQ(i32(b, 2984), 12);
    EXPECT_EQ(i32(b, 2992), 13);
    EXPECT_EQ(i32(b, 2996), 40);
    EXPECT_EQ(dbl(b, 3004), 1.5);
    EXPECT_EQ(dbl(b, 3012), 12.25);
    // Padding between fields is written as zeros when the bytes come only from SiteFields.
    for (int at : {857, 858, 859, 1559, 2903, 2989, 2990, 2991, 3000, 3001, 3002, 3003})
        EXPECT_EQ(b[at], '\0') << "padding at " << at;
    // Bytes 3248 to 3539 are all zero and end just before the record count at 3540.
    EXPECT_EQ(b.mid(3248, 292), QByteArray(292, '\0'));

    // The second part record.
    const int p = 3542 + 1400;
    EXPECT_EQ(str(b, p + 0, 75), QStringLiteral("PN-2"));
    EXPECT_EQ(str(b, p + 76, 200), QStringLiteral("Description of part 2"));
    // The description field ends at 276, so bytes 277 to 279 are padding before the category int
    // at 280.
    EXPECT_EQ(b.mid(p + 277, 3), QByteArray(3, '\0'));
    EXPECT_EQ(i32(b, p + 280), 3);
    EXPECT_EQ(i32(b, p + 284), 152);
    EXPECT_EQ(dbl(b, p + 288), 20.5);
    EXPECT_EQ(dbl(b, p + 296), 130.0);
    EXPECT_EQ(i32(b, p + 304), 2);
    EXPECT_EQ(b.mid(p + 308, 4), QByteArray(4, '\0'));
    EXPECT_EQ(dbl(b, p + 312), 1.0);
    // Currency values are stored as their raw 64-bit integer.
    EXPECT_EQ(i64(b, p + 320), 123456);
    EXPECT_EQ(dbl(b, p + 328), 0.875);
    EXPECT_EQ(str(b, p + 336, 75), QStringLiteral("2.5"));
    EXPECT_EQ(str(b, p + 412, 75), QStringLiteral("- Both"));
    EXPECT_EQ(i64(b, p + 488), -5);
    EXPECT_EQ(str(b, p + 496, 75), QStringLiteral("c10"));
    EXPECT_EQ(str(b, p + 572, 75), QStringLiteral("c11"));
    // Bytes 648 to 1399 of a record hold the part's 752 Unused bytes, which are zero for a part
    // that never set them.
    EXPECT_EQ(b.mid(p + 648, 752), QByteArray(752, '\0'));
}

TEST(SiteFileBytes, WriteReadWriteGivesTheSameBytes) {
    // The third part is blank except for its first and last Unused bytes. This shows that unused
    // bytes are carried through a parse and a second write.
    std::vector<TPart> parts{distinctPart(1), distinctPart(2), TPart{}};
    parts[2].Unused[0] = 0xAB; // kept as read
    parts[2].Unused[751] = 0x01;
    const QByteArray first = fileOf(distinctFields(), parts);
    const SiteFileData d = ParseSiteFile(first, 1.0, {});
    std::vector<TPart> back = d.Parts;
    EXPECT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].Description, QStringLiteral("Description of part 1"));
    EXPECT_EQ(back[2].Unused[0], 0xAB);
    // Writing the parsed fields and parts again must give back the first file exactly.
    EXPECT_EQ(fileOf(d.Fields, back), first);
}

TEST(SiteFileBytes, GoldenDesignFile) {
    std::vector<TPart> parts{distinctPart(1), distinctPart(2)};
    const QByteArray bytes = fileOf(distinctFields(), parts);
    QFile f(QStringLiteral(VEMA_TEST_DATA "/site/two_parts.tws"));
    // With VEMA_UPDATE_GOLDEN set, the file is rewritten from the current writer before the
    // comparison, so that run always passes. Without it, the bytes must match the stored file.
    if (qEnvironmentVariableIsSet("VEMA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file";
    EXPECT_EQ(bytes, f.readAll());
}

TEST(SiteFileBytes, VersionsAreComparedAsNumbers) {
    // Versions are compared as numbers, so "1.1" and "1.10" are equal and a 1.1 file opens under
    // 1.10. A 1.0 file is refused by 1.1, by 2.0 and by 0.9, above and below alike.
    EXPECT_EQ(SiteFileVersion(QStringLiteral("1.1")), SiteFileVersion(QStringLiteral("1.10")));
    const QByteArray v11 = fileOf(SiteFields{}, {}, SiteFileVersion(QStringLiteral("1.1")));
    EXPECT_NO_THROW(ParseSiteFile(v11, SiteFileVersion(QStringLiteral("1.10")), {}));
    const QByteArray v10 = fileOf(SiteFields{}, {}, SiteFileVersion(QStringLiteral("1.0")));
    for (const char *other : {"1.1", "2.0", "0.9"}) {
        try {
            ParseSiteFile(v10, SiteFileVersion(QString::fromLatin1(other)), QStringLiteral("a.tws"));
            // Reached only when the parse did not throw.
            ADD_FAILURE() << "accepted by " << other;
        } catch (const FileError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Unable to read file. Incompatible file versions"));
        }
    }
}

TEST(SiteFileBytes, LongAndForeignTextsAreCutByCharacters) {
    SiteFields s;
    s.CompanyName = QString(100, QLatin1Char('x'));
    s.Author = QString::fromUtf8("Jos\u00e9 \u4e2d\U0001F600!");
    s.DiscountFile = QString(250, QLatin1Char('d'));
    TPart p;
    // Cutting to 200 counts characters, not UTF-16 units. The 199 a's stay, the first emoji
    // becomes a single '?', and the second emoji is cut.
    p.Description = QString(199, QLatin1Char('a')) + QString::fromUtf8("\U0001F600\U0001F600");
    const QByteArray b = fileOf(s, {p});
    EXPECT_EQ(str(b, 12, 75), QString(75, QLatin1Char('x')));
    EXPECT_EQ(str(b, 88, 75), QString::fromUtf8("Jos\u00e9 ?") + QStringLiteral("?!"));
    EXPECT_EQ(str(b, 1560, 200), QString(200, QLatin1Char('d')));
    EXPECT_EQ(str(b, 3542 + 76, 200), QString(199, QLatin1Char('a')) + QLatin1Char('?'));
    // é is kept as Latin-1, while the euro sign has no Latin-1 byte and becomes '?'.
    EXPECT_EQ(record::FitText(QString::fromUtf8("\u00e9\u20ac"), 75), QString::fromUtf8("\u00e9?"));
}

// A named code of a saved field and the byte the file holds for it.
struct CodeRow {
    // set puts the code into a SiteFields, and holds checks that a parsed SiteFields got the same
    // code back.
    const char *what;
    int offset;
    int byte;
    std::function<void(SiteFields &)> set;
    std::function<bool(const SiteFields &)> holds;
};
template <typename Code>
CodeRow codeRow(const char *what, int offset, Code SiteFields::*field, Code code, int byte) {
    // The member pointer and the code are captured by value, so each row keeps working after
    // codeRow returns.
    return {what, offset, byte, [=](SiteFields &s) { s.*field = code; },
            [=](const SiteFields &s) { return s.*field == code; }};
}

TEST(SiteFileBytes, EveryNamedCodeIsItsStoredByteAndNoOtherByteReads) {
    const CodeRow rows[] = {
        codeRow("Units::Feet", 1557, &SiteFields::Units, Units::Feet, 0),
        codeRow("Units::Metres", 1557, &SiteFields::Units, Units::Metres, 1),
        codeRow("SiteLocation::Tower", 865, &SiteFields::SiteLocation, SiteLocation::Tower, 0),
        codeRow("SiteLocation::Monopole", 865, &SiteFields::SiteLocation, SiteLocation::Monopole, 1),
        codeRow("SiteLocation::RoofTop", 865, &SiteFields::SiteLocation, SiteLocation::RoofTop, 2),
        codeRow("SiteLocation::Parapet", 865, &SiteFields::SiteLocation, SiteLocation::Parapet, 3),
        codeRow("JumperUse::TopAndBottom", 1170, &SiteFields::JumperUsed, JumperUse::TopAndBottom, 0),
        codeRow("JumperUse::BottomOnly", 1170, &SiteFields::JumperUsed, JumperUse::BottomOnly, 1),
        codeRow("JumperUse::TopOnly", 1170, &SiteFields::JumperUsed, JumperUse::TopOnly, 2),
        codeRow("JumperUse::None", 1170, &SiteFields::JumperUsed, JumperUse::None, 3),
    };
    // Each row starts from distinctFields and changes only its own field. It then checks both the
    // stored byte and that the parse gives back the named code.
    for (const CodeRow &r : rows) {
        SiteFields s = distinctFields();
        r.set(s);
        const QByteArray b = fileOf(s, {});
        EXPECT_EQ(static_cast<quint8>(b[r.offset]), r.byte) << r.what;
        EXPECT_TRUE(r.holds(ParseSiteFile(b, 1.0, {}).Fields)) << r.what;
    }
    // The file state is shown, not saved; its codes are those of the status bar.
    const std::pair<FileState, int> states[] = {
        {FileState::Inactive, 0}, {FileState::Browse, 1}, {FileState::Edit, 2}, {FileState::Insert, 3}};
    for (const auto &[state, byte] : states)
        EXPECT_EQ(StoredByte(state), byte);

    // Every byte past the last code of a field makes the file damaged.
    const QByteArray good = fileOf(distinctFields(), {});
    const struct {
        const char *field;
        int offset;
        int codes;
    } fields[] = {{"Units", 1557, 2}, {"SiteLocation", 865, 4}, {"JumperUsed", 1170, 4}};
    // Every byte value from the code count up to 255 must be refused. Units has 2 codes, so bytes
    // 2 to 255 each throw.
    for (const auto &f : fields)
        for (int byte = f.codes; byte <= 255; ++byte) {
            QByteArray b = good;
            b[f.offset] = static_cast<char>(byte);
            EXPECT_THROW(ParseSiteFile(b, 1.0, {}), FileError) << f.field << " " << byte;
        }
}

TEST(SiteFileBytes, DamagedFilesAreRefused) {
    const QByteArray good = fileOf(distinctFields(), {distinctPart(1)});
    // Overwrites bytes in a copy of good without changing its size, so only the patched field is
    // wrong.
    auto patch = [&](int at, QByteArray with) {
        QByteArray b = good;
        b.replace(at, with.size(), with);
        return b;
    };
    auto le32 = [](qint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](qint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto ledbl = [](double v) {
        QByteArray b(8, '\0');
        qToLittleEndian(std::bit_cast<quint64>(v), b.data());
        return b;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"version only", good.left(8)},
        {"cut in the block", good.left(2000)},
        {"cut before the record count", good.left(3541)},
        {"cut in a part", good.left(3542 + 700)},
        {"one byte too many", good + QByteArray(1, '\0')},
        {"more records than the file holds", patch(3540, le16(2))},
        {"record count negative", patch(3540, le16(-1))},
        {"record count huge", patch(3540, le16(32767))},
        {"str75 length 76", patch(12, QByteArray(1, '\x4c'))},
        {"str75 length 255", patch(2751, QByteArray(1, '\xff'))},
        {"str200 length 201", patch(1560, QByteArray(1, '\xc9'))},
        {"part str200 length 201", patch(3542 + 76, QByteArray(1, '\xc9'))},
        {"part str75 length 76", patch(3542 + 572, QByteArray(1, '\x4c'))},
        {"JumperUsed 4", patch(1170, QByteArray(1, '\x04'))},
        {"Units 2", patch(1557, QByteArray(1, '\x02'))},
        {"SiteLocation 4", patch(865, QByteArray(1, '\x04'))},
        {"TopJumperGrade 3", patch(1475, QByteArray(1, '\x03'))},
        {"BottomConnectAttach 2", patch(1478, QByteArray(1, '\x02'))},
        {"RightAngleConnect 9", patch(1479, QByteArray(1, '\x09'))},
        {"AntennaCount negative", patch(860, le32(-1))},
        {"AntennaCount too large", patch(860, le32(100000))},
        {"DesignDate not a number", patch(164, ledbl(nan))},
        {"MarkUpPercent infinite", patch(3012, ledbl(std::numeric_limits<double>::infinity()))},
        {"part length not a number", patch(3542 + 296, ledbl(nan))},
        {"FactoryAttachment 4", patch(3542 + 304, le32(4))},
        {"FactoryAttachment negative", patch(3542 + 304, le32(-1))},
        {"part quantity negative", patch(3542 + 284, le32(-1))},
        {"part quantity the lowest int32", patch(3542 + 284, le32(std::numeric_limits<qint32>::min()))},
    };
    // Every case must throw FileError, with one message that quotes the file name. A case that
    // parses calls ADD_FAILURE instead.
    for (const auto &c : cases) {
        try {
            ParseSiteFile(c.bytes, 1.0, QStringLiteral("bad.tws"));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const FileError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Unable to read file. \"bad.tws\" is not a design file or is damaged"))
                << c.what;
        }
    }
    // The gauge count is not trusted for anything.
    EXPECT_NO_THROW(ParseSiteFile(patch(8, le32(-7)), 1.0, {}));

    // Lengths no page stores: refused, naming the part and its length.
    const struct {
        int offset;
        double length;
        const char *shown;
    } lengths[] = {
        {296, -1e308, "-1E308"},
        {296, -100, "-100"},
        {288, 1e5, "100000"},
        {288, 500.5, "500.5"},
    };
    // A part length outside 0 to 500, at offset 288 or 296, is refused. The message names the part
    // by its one-based position and number, and shows the length as stored: -1e308 as "-1E308" and
    // 1e5 as "100000".
    for (const auto &c : lengths) {
        try {
            ParseSiteFile(patch(3542 + c.offset, ledbl(c.length)), 1.0, QStringLiteral("bad.tws"));
            ADD_FAILURE() << c.length << ": accepted";
        } catch (const FileError &e) {
            EXPECT_TRUE(
                e.message().endsWith(QStringLiteral(": part 1 (%1) has a length of %2, outside 0 to 500")
                                         .arg(distinctPart(1).PartNumber, QLatin1String(c.shown))))
                << e.message().toStdString();
        }
    }
    // Both ends are allowed: 0 and 500 parse.
    for (const double length : {0.0, 0.5, 500.0})
        EXPECT_NO_THROW(ParseSiteFile(patch(3542 + 296, ledbl(length)), 1.0, {})) << length;
    // A grounding kit (category 5) holds its wire length, in millimetres in metres designs.
    QByteArray kit = patch(3542 + 296, ledbl(1524));
    kit.replace(3542 + 280, 4, le32(5));
    EXPECT_NO_THROW(ParseSiteFile(kit, 1.0, {}));
    kit.replace(3542 + 296, 8, ledbl(10001));
    EXPECT_THROW(ParseSiteFile(kit, 1.0, {}), FileError);
}

} // namespace

namespace {

// A design on empty catalogs, with its Temp folder in the test's folder.
class SiteFileOps : public test::TestEnv {
protected:
    // Built from the shipped settings only, with no catalogs.
    void SetUp() override {
        TestEnv::SetUp();
        site = test::DesignBuilder().shippedSettings().build();
    }
    void TearDown() override {
        site.reset();
        TestEnv::TearDown();
    }
    void fill(TSite &s, int parts) {
        // Assigning through the SiteFields base replaces only the saved fields. Members that only
        // TSite has keep their values.
        static_cast<SiteFields &>(s) = distinctFields();
        s.Parts.clear();
        for (int i = 0; i < parts; ++i) {
            s.Parts.push_back(std::make_unique<TPart>(distinctPart(i)));
            // Each part points back to its site, as a parsed design's parts do.
            s.Parts.back()->Owner = &s;
        }
    }
    std::unique_ptr<TSite> site;
};

// The copy is "~", then the base name up to its first dot cut to 7 characters, then ".tws".
// "Northridge" gives "~Northri.tws", "a.b.c.tws" gives "~a.tws", a name starting with a dot gives
// "~.tws", and an empty name gives "~New.tws".
TEST_F(SiteFileOps, TemporaryCopyNames) {
    struct Case {
        const char *fileName;
        const char *copy;
    } cases[] = {
        {"C:\\jobs\\Tower12.tws", "~Tower12.tws"},
        {"/home/u/jobs/Northridge.tws", "~Northri.tws"},
        {"", "~New.tws"},
        {"New", "~New.tws"},
        {"/x/abc.tws", "~abc.tws"},
        {"/x/LongNameWithoutExtension", "~LongNam.tws"},
        {"/x/a.b.c.tws", "~a.tws"},
        {"/x/.hidden.tws", "~.tws"},
    };
    for (const auto &c : cases) {
        // TempFileName keeps its result in TempFile, so TempFile is cleared for each case to make
        // it compute the name again.
        site->TempFile.clear();
        site->FileName = QString::fromLatin1(c.fileName);
        EXPECT_EQ(TempFileName(*site), site->TempFolder + QString::fromLatin1(c.copy)) << c.fileName;
    }
    // Computed once per design.
    site->TempFile.clear();
    site->FileName = QStringLiteral("/x/abc.tws");
    TempFileName(*site);
    // Once TempFile is set, changing FileName does not change the copy's name.
    site->FileName = QStringLiteral("/x/Other.tws");
    EXPECT_EQ(TempFileName(*site), site->TempFolder + QStringLiteral("~abc.tws"));
}

TEST_F(SiteFileOps, AnEmptyDesignSavesAndOpensEmpty) {
    const QString file = tempPath(QStringLiteral("empty.tws"));
    SaveSiteFile(*site, file);
    EXPECT_EQ(readFile(file).size(), 3542);
    // A stale run is set first, to show that opening clears the run lists.
    site->Runs = QStringList{QStringLiteral("stale|1|1|x")};
    OpenSiteFile(*site, file);
    EXPECT_TRUE(site->Parts.empty());
    EXPECT_TRUE(site->Runs.isEmpty());
    EXPECT_TRUE(site->TopConnectorRuns.isEmpty());
    EXPECT_TRUE(site->BottomConnectorRuns.isEmpty());
}

TEST_F(SiteFileOps, SaveWritesTheFileAndItsTemporaryCopy) {
    fill(*site, 2);
    const QString file = tempPath(QStringLiteral("jobs/Tower12.tws"));
    // The folder is made first, since saving into a missing folder throws (see the next test).
    QDir().mkpath(tempPath(QStringLiteral("jobs")));
    SaveSiteFile(*site, file);
    EXPECT_EQ(site->FileName, file);
    EXPECT_EQ(site->FileState, FileState::Browse);
    const QByteArray bytes = readFile(file);
    EXPECT_EQ(bytes.size(), 3542 + 2 * 1400);
    // The temporary copy, named from the base name, holds the same bytes.
    EXPECT_EQ(readFile(site->TempFolder + QStringLiteral("~Tower12.tws")), bytes);
}

TEST_F(SiteFileOps, AFailedSaveKeepsTheOldFileAndTheDesignsState) {
    fill(*site, 1);
    const QString file = writeFile(QStringLiteral("jobs/a.tws"), "old content");
    site->FileName = file;
    site->FileState = FileState::Edit;
    // The target folder does not exist, so the save throws. The name, the state and the old file
    // must all be untouched.
    const QString elsewhere = tempPath(QStringLiteral("no-such-folder/b.tws"));
    EXPECT_THROW(SaveSiteFile(*site, elsewhere), FileError);
    EXPECT_EQ(site->FileName, file);
    EXPECT_EQ(site->FileState, FileState::Edit);
    EXPECT_EQ(readFile(file), QByteArray("old content"));
}

TEST_F(SiteFileOps, ASavedDesignStaysSavedWhenItsTemporaryCopyCannotBeWritten) {
    fill(*site, 1);
    site->FileState = FileState::Edit;
    // The Temp folder cannot be made: a file stands where it should be.
    writeFile(QStringLiteral("blocked"), "a file, not a folder");
    // The Temp folder is placed under a plain file, so it cannot be created.
    site->TempFolder = tempPath(QStringLiteral("blocked/Temp/"));
    const QString file = tempPath(QStringLiteral("saved.tws"));
    // The save only warns, with a message naming the copy, and still counts as done.
    prompt.expectMessage(QStringLiteral("~saved.tws"));
    EXPECT_NO_THROW(SaveSiteFile(*site, file));
    EXPECT_EQ(site->FileName, file);
    EXPECT_EQ(site->FileState, FileState::Browse);
    EXPECT_EQ(readFile(file), designBytesOf(*site));
    EXPECT_EQ(prompt.asked().at(0).kind, platform::MsgKind::Warning);
}

TEST_F(SiteFileOps, OpenReadsTheDesignThroughItsTemporaryCopy) {
    fill(*site, 3);
    const QString file = tempPath(QStringLiteral("abc.tws"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    WriteSite(*site, f);
    f.close();
    const QByteArray bytes = readFile(file);

    // other shares the environment and Temp folder, and its VersionText matches the file's version
    // 1.0.
    TSite other(nullptr, false, site->Environment());
    other.VersionText = QStringLiteral("1.0");
    other.TempFolder = site->TempFolder;
    OpenSiteFile(other, file);
    EXPECT_EQ(other.FileName, file);
    EXPECT_EQ(other.FileState, FileState::Browse);
    EXPECT_EQ(other.Parts.size(), 3u);
    EXPECT_EQ(other.CompanyName, QStringLiteral("Company"));
    EXPECT_EQ(other.Parts[1]->Owner, &other);
    // Opening also writes the temporary copy, with the file's exact bytes.
    EXPECT_EQ(readFile(other.TempFolder + QStringLiteral("~abc.tws")), bytes);
    EXPECT_EQ(designBytesOf(other), bytes);
}

TEST_F(SiteFileOps, AFileThatCannotBeReadLeavesTheDesignAsItWas) {
    fill(*site, 2);
    site->FileName = QStringLiteral("/jobs/current.tws");
    site->FileState = FileState::Browse;
    const QByteArray before = designBytesOf(*site);
    const QString bad = writeFile(QStringLiteral("bad.tws"), fileOf(SiteFields{}, {}).left(3000));
    const QString foreign = writeFile(QStringLiteral("v2.tws"), fileOf(SiteFields{}, {}, 2.0));
    // The cases are a cut file, a version 2.0 file, a missing file and a path that is not a design
    // file. Each must throw and leave the name, the state and every saved byte as they were.
    for (const QString &name :
         {bad, foreign, tempPath(QStringLiteral("missing.tws")), tempPath(QStringLiteral("app"))}) {
        EXPECT_THROW(OpenSiteFile(*site, name), FileError) << name.toStdString();
        EXPECT_EQ(site->FileName, QStringLiteral("/jobs/current.tws"));
        EXPECT_EQ(site->FileState, FileState::Browse);
        EXPECT_EQ(designBytesOf(*site), before);
    }
    // No temporary copy is made for a file that failed to parse.
    EXPECT_FALSE(QFile::exists(site->TempFolder + QStringLiteral("~bad.tws")));
}

// The fixture is the golden two-part file with every padding and reserved
// byte of the block and of both part records set (byte at offset i holds
// i % 251 + 1).
TEST_F(SiteFileOps, PaddingAndReservedBytesAreKeptThroughOpenAndSave) {
    const QByteArray original = readFile(QStringLiteral(VEMA_TEST_DATA "/site/spare_bytes.tws"));
    ASSERT_EQ(original.size(), 3542 + 2 * 1400);
    using Area = SiteRecord::Area;
    // The block's own spare areas, plus three areas in each part record: the padding at 277 and at
    // 308, and the Unused bytes at 648.
    std::vector<Area> areas(std::begin(SiteRecord::SpareAreas), std::end(SiteRecord::SpareAreas));
    for (int part : {0, 1})
        for (Area a : {Area{277, 3}, Area{308, 4}, Area{648, 752}})
            areas.push_back({3542 + part * 1400 + a.offset, a.size});
    // The fixture holds no zero in any spare area, so a writer that zeroed one would show up.
    for (const Area &a : areas)
        ASSERT_EQ(original.mid(a.offset, a.size).count('\0'), 0) << "fixture area at " << a.offset;

    const QString file = writeFile(QStringLiteral("jobs/kept.tws"), original);
    OpenSiteFile(*site, file);
    const QString saved = tempPath(QStringLiteral("jobs/saved.tws"));
    // Opening and then saving again must give back every byte.
    SaveSiteFile(*site, saved);
    EXPECT_EQ(readFile(saved), original);

    // Through a page edit's temporary copy too.
    site->CompanyName = QStringLiteral("Edited");
    // The temporary copy round trip must also keep the spare bytes.
    SaveToTemp(*site);
    RestoreFromTemp(*site);
    const QByteArray edited = designBytesOf(*site);
    for (const Area &a : areas)
        EXPECT_EQ(edited.mid(a.offset, a.size), original.mid(a.offset, a.size)) << "area at " << a.offset;

    // A new design writes zeros there, and so does a new part.
    site->ResetToDefaults(0);
    site->AddBlankPart();
    const QByteArray fresh = designBytesOf(*site);
    ASSERT_EQ(fresh.size(), 3542 + 1400);
    for (const Area &a : areas) {
        if (a.offset >= fresh.size())
            continue;
        EXPECT_EQ(fresh.mid(a.offset, a.size), QByteArray(a.size, '\0')) << "area at " << a.offset;
    }
}

TEST_F(SiteFileOps, OpenAndRestoreNeedNoSettingsFile) {
    // The design file sets every saved field: a settings file that is missing
    // or cannot give the defaults changes nothing and asks nothing.
    struct Case {
        const char *what;
        const char *ini; // nullptr: no settings file at all
    } cases[] = {
        {"no settings file", nullptr},
        {"a key that is not a number", "[DefSettings]\r\nNumberAntenna=abc\r\nCombinerLoss=3\r\n"},
        {"no defaults at all", "[NewSettings]\r\nCongrat=Y\r\n"},
    };
    fill(*site, 2);
    const QString file = tempPath(QStringLiteral("abc.tws"));
    SaveSiteFile(*site, file);
    OpenSiteFile(*site, file);
    ASSERT_EQ(site->Runs.size(), 2);
    const QByteArray saved = readFile(file);
    const QString ini = site->Environment().shippedIni;
    for (const auto &c : cases) {
        // The shipped settings file is removed for every case and written again only when the case
        // gives one.
        QFile::remove(ini);
        if (c.ini)
            writeFile(QStringLiteral("app/VEMA.INI"), c.ini);
        TSite other(nullptr, false, site->Environment());
        other.VersionText = site->VersionText;
        // A changed AntennaCount and a stale run are set first, to show that opening overwrites
        // them.
        other.AntennaCount = 11;
        other.Runs = QStringList{QStringLiteral("stale|1|1|x")};
        other.TempFolder = site->TempFolder;
        EXPECT_NO_THROW(OpenSiteFile(other, file)) << c.what;
        EXPECT_EQ(designBytesOf(other), saved) << c.what;
        // The run lists are those of the file's feeder parts alone.
        EXPECT_EQ(other.Runs, site->Runs) << c.what;
        EXPECT_EQ(other.FileState, FileState::Browse) << c.what;

        other.CompanyName = QStringLiteral("changed on a page");
        // The name is changed and the parts dropped. RestoreFromTemp must bring back the opened
        // design from the copy that OpenSiteFile wrote.
        other.Parts.clear();
        EXPECT_NO_THROW(RestoreFromTemp(other)) << c.what;
        EXPECT_EQ(designBytesOf(other), saved) << c.what;
    }
    // No case shows any message.
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(SiteFileOps, RestoreFromTempPutsBackTheSavedDesign) {
    fill(*site, 2);
    site->FileName = QStringLiteral("/jobs/Edit.tws");
    // SaveToTemp writes "~Edit.tws" under TempFolder. Restoring from it brings back the old
    // company name and the part that was dropped.
    SaveToTemp(*site);
    const QByteArray saved = designBytesOf(*site);
    site->CompanyName = QStringLiteral("changed on a page");
    site->Parts.pop_back();
    RestoreFromTemp(*site);
    EXPECT_EQ(site->CompanyName, QStringLiteral("Company"));
    EXPECT_EQ(designBytesOf(*site), saved);
    EXPECT_TRUE(QFile::exists(site->TempFolder + QStringLiteral("~Edit.tws")));
}

} // namespace

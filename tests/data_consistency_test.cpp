// The shipped data set holds together: every part number a catalog column or a
// setting names is in the catalog its category is read from, every line has the
// columns its readers use, every choice of the wizard leads to a non-empty list,
// every picture named is a GIF and the discount file reads back.
//
// The folders are the source folders data/app and data/common.
#include "common/platform/ini_file.h"
#include "planner/core/catalog.h"
#include "planner/core/catalog_columns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

using namespace vema;

namespace {

// Latin-1 maps each byte to one character, so every literal in these checks becomes the same text
// whatever the source file's encoding.
QString S(const char *text) {
    return QString::fromLatin1(text);
}
// Failure messages are streamed as std::string, so each QString shown in a message goes through
// here first.
std::string str(const QString &text) {
    return text.toStdString();
}
// A HARDWARE.DAT item type as the catalog and the settings write it.
QString typeText(int type) {
    // Decimal with no padding: type 6 gives "6". The checks compare this text with the raw
    // HardwareCol::Type field, so a field written as "06" would not match it.
    return QString::number(type);
}
// Keeps the order given; the result is used only with contains(), so order and duplicates do not
// change any check.
QStringList typeTexts(std::initializer_list<int> types) {
    QStringList out;
    for (int t : types)
        out << typeText(t);
    return out;
}

// kApp keeps a trailing slash so file names are appended directly (kApp + "VEMA.INI").
const QString kApp = QDir(S(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/');
// kCommon has no trailing slash, so each use adds its own, as in kCommon + "/M_LOM.DAT".
const QString kCommon = QDir(S(VEMA_SHIPPED_DATA "/common")).absolutePath();

// Everything the checks read, loaded once.
struct Data {
    // Members are built in declaration order, so cat and ini both exist before the constructor
    // body loads the catalogs; ini reads the shipped VEMA.INI in the app folder.
    Catalogs cat;
    platform::IniFile ini{kApp + S("VEMA.INI")};
    // The catalogs are loaded from the app and common folders with an empty second folder, the
    // same folder set the repeater data checks use.
    Data() { cat.LoadCatalogs(CatalogFolders{kApp, QString(), kCommon}); }

    // A missing or empty value gives an empty list rather than a list holding one empty item, so
    // isEmpty() on the result means "no items".
    QStringList list(const char *section, const char *key) const {
        const QString value = ini.readString(S(section), S(key));
        return value.isEmpty() ? QStringList() : SplitFields(value, S("|"));
    }
    // Every default the wizard preselects is read from [DefSettings]; an absent key reads as an
    // empty text, which no list item matches.
    QString def(const char *key) const { return ini.readString(S("DefSettings"), S(key)); }
};

// Built on the first call and shared by every test in this file, so all checks see one load of the
// catalogs and of VEMA.INI.
const Data &data() {
    static const Data d;
    return d;
}

// A file that cannot be opened reads as an empty array; the ASCII check turns that into a failure
// by asserting that the bytes are not empty.
QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a text file, without their CRLF.
QStringList rawLines(const QString &path) {
    // Splitting at CRLF leaves a trailing empty item when the file ends in CRLF: "a\r\nb\r\n"
    // gives "a", "b", "". A bare LF stays inside its line.
    QStringList lines = QString::fromLatin1(readBytes(path)).split(S("\r\n"));
    // Only that one trailing empty item is dropped; blank lines inside the file stay as empty
    // items, which the outline check passes over.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isNumber(QStringView text) {
    bool ok = false;
    (void)text.toDouble(&ok);
    return ok;
}
// Stricter than isNumber: an optional minus and then digits only, so "3.0", "+3" and "" all fail.
// The pattern is compiled once and kept.
bool isInteger(QStringView text) {
    static const QRegularExpression re(S("^-?[0-9]+$"));
    return re.match(text.toString()).hasMatch();
}
// An unreadable text gives 0, so a range check on num() fails for it unless 0 lies inside the
// range.
double num(QStringView text) {
    return text.toDouble();
}

// The frequency window of every band-filtered list: the line covers the whole band.
bool inBand(const CatalogLine &line, int low, int high) {
    // Band 806–866: a line with the window 800–900 passes, while 810–900 fails because it misses
    // the low end of the band.
    return num(line.field(CatalogCol::LowFrequency)) <= low &&
           num(line.field(CatalogCol::HighFrequency)) >= high;
}

// One FREQ.DAT line reduced to what the walkthrough needs: the name shown in traces and the
// whole-MHz limits used by inBand.
struct Band {
    QString name;
    int low, high;
};
// One entry per FREQ.DAT line, in file order; the walkthrough compares each entry's limits with
// its fixed caption table by position.
std::vector<Band> bands() {
    std::vector<Band> out;
    const CatalogLines &freq = data().cat.FreqLines;
    for (int i = 0; i < freq.size(); ++i)
        out.push_back({freq[i].fieldString(FreqCol::Name), freq[i].field(FreqCol::LowFrequency).toInt(),
                       freq[i].field(FreqCol::HighFrequency).toInt()});
    return out;
}

// The part number a jumper page orders for assembly `p` of length `length`.
QString orderNumber(const QString &p, const QString &length, bool metres, const QSet<QString> &stocked) {
    // A stocked assembly and length, such as "TJN-A-" with "6" when "TJN-A-6" is stocked, is
    // ordered under the joined number.
    if (stocked.contains(p + length)) {
        if (!metres)
            return p + length;
        // Metric stocked numbers write the decimal point as "M": "2.5" m gives p + "2M5", while
        // "2" m has no dot and gives p + "2M".
        const int dot = length.indexOf(QLatin1Char('.'));
        return dot < 0 ? p + length + S("M") : p + length.left(dot) + S("M") + length.mid(dot + 1);
    }
    // The assembly itself is stocked without this length: metres add an "M" suffix, feet order the
    // bare assembly number.
    if (stocked.contains(p))
        return metres ? p + S("M") : p;
    // Nothing is stocked: the bare assembly number is ordered, and the length only sets the
    // quantity priced.
    return p;
}

// The code a surge arrestor presents to the bottom jumper.
QString surgeMatingCode(const CatalogLine &line) {
    // Arrestors mounted by code present the female of their own code's family: "NM" gives "NF",
    // and every other code gives "DF".
    if (line.field(SurgeCol::Mounting) == S(SurgeMountingByCode))
        return line.field(SurgeCol::Code) == u"NM" ? S("NF") : S("DF");
    // Otherwise the other code is mirrored between male and female: NM and NF swap, DF gives DM,
    // and any other code, DM included, gives DF.
    const QStringView c = line.field(SurgeCol::OtherCode);
    if (c == u"NM")
        return S("NF");
    if (c == u"NF")
        return S("NM");
    if (c == u"DF")
        return S("DM");
    return S("DF");
}

// The weatherproofing kit lookup: the first line of the size and letter with a
// kit in the column; lines without one are passed over.
QString weatherKit(const QString &size, const QString &letter, int column) {
    // An empty result means no kit for that size, letter and column; the size checks treat it as a
    // missing kit, and for 2.25 as the expected absence.
    const CatalogLines &w = data().cat.WeatherLines;
    for (int i = 0; i < w.size(); ++i)
        if (w[i].field(WeatherCol::CableSize) == size && w[i].field(WeatherCol::Letter) == letter &&
            !w[i].field(column).isEmpty())
            return w[i].fieldString(column);
    return {};
}

// Descriptions in catalog order, duplicates kept; an empty size means every size, which is how the
// settings lists of kits are built.
QStringList hardwareTexts(const QStringList &types, const QString &size = {}) {
    QStringList out;
    const CatalogLines &hw = data().cat.HardwareLines;
    for (int i = 0; i < hw.size(); ++i)
        if (types.contains(hw[i].fieldString(HardwareCol::Type)) &&
            (size.isEmpty() || hw[i].field(HardwareCol::CableSize) == size))
            out << hw[i].fieldString(HardwareCol::Description);
    return out;
}

// Distinct values in the order they first appear, e.g. sizes "0.5", "0.875", "0.5" give "0.5",
// "0.875".
QStringList columnValues(const CatalogLines &lines, int column) {
    QStringList out;
    for (int i = 0; i < lines.size(); ++i)
        if (!out.contains(lines[i].fieldString(column)))
            out << lines[i].fieldString(column);
    return out;
}

// The jumper assemblies whose M_LOM.DAT line is not their JUMPERLOM.DAT line.
// A part read back from a design takes its frequencies, discount class and
// customer code from the last M_LOM.DAT line of its part number, so every
// assembly a jumper page or the GPS page orders is listed there with the same
// columns, or a reopened design would price it differently.
QStringList jumpersOutOfStep(const CatalogLines &lom, const CatalogLines &jumperLom) {
    // One message per problem. A single drifted line can give several, one for each column that
    // differs.
    QStringList out;
    for (int i = 0; i < jumperLom.size(); ++i) {
        const CatalogLine jumper = jumperLom[i];
        std::optional<CatalogLine> last;
        // Every M_LOM.DAT line of the part number is visited and the last one is kept, because
        // that is the line a reopened design takes its columns from.
        for (int k = 0; k < lom.size(); ++k)
            if (lom[k].field(LomCol::PartNumber) == jumper.field(LomCol::PartNumber))
                last = lom[k];
        if (!last) {
            out << jumper.fieldString(LomCol::PartNumber) + S(": not in M_LOM.DAT");
            continue;
        }
        // The loop runs to the larger field count, so a line with an extra or a missing column is
        // reported as well.
        for (int col = 0; col < std::max(jumper.fieldCount(), last->fieldCount()); ++col)
            if (last->field(col) != jumper.field(col))
                out << S("%1: column %2 is \"%3\" in M_LOM.DAT, \"%4\" in JUMPERLOM.DAT")
                           .arg(jumper.fieldString(LomCol::PartNumber))
                           .arg(col)
                           .arg(last->fieldString(col), jumper.fieldString(col));
    }
    return out;
}

// Paths relative to kApp; M_LOM.DAT lives in the common folder and is added to the list
// separately.
const QStringList kTextFiles = {S("VEMA.INI"),         S("DAT/FREQ.DAT"),   S("DAT/ANTENNA.DAT"),
                                S("DAT/ANTDBS.DAT"),   S("DAT/JUMPER.DAT"), S("DAT/JUMPERLOM.DAT"),
                                S("DAT/KORAX.DAT"),    S("DAT/SURGE.DAT"),  S("DAT/CONNECT.DAT"),
                                S("DAT/HARDWARE.DAT"), S("DAT/GROUND.DAT"), S("DAT/WEATHER.DAT")};

} // namespace

// The files must be 7-bit bytes with CRLF after every line, the last line included.
TEST(DataFiles, AreShippedAsPlainAsciiWithCrlfLineEnds) {
    QStringList paths;
    for (const QString &f : kTextFiles)
        paths << kApp + f;
    paths << kCommon + S("/M_LOM.DAT");
    for (const QString &path : paths) {
        const QByteArray bytes = readBytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << str(path);
        // The ASSERTs stop the whole test at the first bad byte, so only the first offending file
        // is reported.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            ASSERT_LT(c, 128) << str(path) << " byte " << i;
            if (c == '\n') {
                // A bare LF would be read as a character inside a line by rawLines, which splits
                // at CRLF only.
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << str(path) << " bare LF at byte " << i;
            }
        }
        // Without a final CRLF the last line would not end like the others.
        EXPECT_TRUE(bytes.endsWith("\r\n")) << str(path);
    }
    // The user creates OTHFREQ.DAT; one discount file only (several make start-up pick another).
    EXPECT_FALSE(QFileInfo::exists(kApp + S("DAT/OTHFREQ.DAT")));
    // Both letter cases are listed so that a second discount file is found on a case-sensitive
    // file system too; exactly one entry, VEMA.DSC, may remain.
    EXPECT_EQ(QDir(kApp).entryList({S("*.dsc"), S("*.DSC")}, QDir::Files), QStringList{S("VEMA.DSC")});
}

TEST(DataFiles, EveryLineHasTheColumnsItsReadersUse) {
    const Catalogs &c = data().cat;
    // One catalog with the columns its readers use: every line must have minFields fields, the
    // numeric columns must read as numbers, and the required ones must not be empty.
    struct Case {
        const CatalogLines *lines;
        int minFields;
        QList<int> numeric;  // columns read as numbers
        QList<int> required; // columns that must not be empty
    };
    // The least number of fields is one past the last column read.
    const Case cases[] = {
        {&c.FreqLines,
         FreqCol::HighFrequency + 1,
         {FreqCol::Id, FreqCol::LowFrequency, FreqCol::HighFrequency},
         {FreqCol::Id, FreqCol::Name, FreqCol::LowFrequency, FreqCol::HighFrequency}},
        {&c.AntennaLines,
         AntennaCol::Polarization + 1,
         {AntennaCol::LowFrequency, AntennaCol::HighFrequency, AntennaCol::GainDbi, AntennaCol::Vswr},
         {AntennaCol::PartNumber, AntennaCol::Description, AntennaCol::GainDbi, AntennaCol::Vswr,
          AntennaCol::InputType, AntennaCol::Connector, AntennaCol::Pattern, AntennaCol::Polarization}},
        {&c.JumperLines,
         JumperCol::LossB + 1,
         {JumperCol::LowFrequency, JumperCol::HighFrequency, JumperCol::CableSize, JumperCol::Vswr,
          JumperCol::PricePerFoot, JumperCol::PricePerMetre, JumperCol::LossA, JumperCol::LossB},
         {JumperCol::PartNumber, JumperCol::Description, JumperCol::Type, JumperCol::Flexible,
          JumperCol::UpperConnectorType, JumperCol::UpperGender, JumperCol::LowerConnectorType,
          JumperCol::LowerGender, JumperCol::UpperCode, JumperCol::LowerCode, JumperCol::Grade}},
        {&c.FeederLines,
         FeederCol::FactoryConnector + 1,
         {FeederCol::LowFrequency, FeederCol::HighFrequency, FeederCol::LossA, FeederCol::LossB},
         {FeederCol::PartNumber, FeederCol::Description, FeederCol::CableSize, FeederCol::Vswr100,
          FeederCol::Vswr200, FeederCol::VswrOver200, FeederCol::FactoryConnector}},
        {&c.SurgeLines,
         SurgeCol::Vswr + 1,
         {SurgeCol::LowFrequency, SurgeCol::HighFrequency, SurgeCol::InsertionLoss, SurgeCol::Vswr},
         {SurgeCol::PartNumber, SurgeCol::Description, SurgeCol::Code, SurgeCol::OtherCode,
          SurgeCol::Mounting}},
        {&c.ConnectorLines,
         ConnectorCol::InsertionLoss + 1,
         {ConnectorCol::LowFrequency, ConnectorCol::HighFrequency, ConnectorCol::InsertionLoss},
         {ConnectorCol::PartNumber, ConnectorCol::Description, ConnectorCol::MatingCode,
          ConnectorCol::TypeCode, ConnectorCol::CableSize}},
        {&c.HardwareLines,
         HardwareCol::PiecesPerUnit + 1,
         {HardwareCol::PiecesPerUnit},
         {HardwareCol::CableSize, HardwareCol::Type, HardwareCol::Description, HardwareCol::PartNumberFeet,
          HardwareCol::PartNumberMetres, HardwareCol::PiecesPerUnit}},
        {&c.GroundLines,
         GroundCol::FieldTwoHoleLug + 1,
         {GroundCol::WireInches, GroundCol::WireMillimetres},
         {GroundCol::CableSize, GroundCol::KitCode, GroundCol::KitName, GroundCol::WireInches,
          GroundCol::WireMillimetres}},
        {&c.WeatherLines, WeatherCol::IntegratedKit + 1, {}, {WeatherCol::CableSize, WeatherCol::Letter}},
        {&c.LomLines,
         LomCol::ExtraText2 + 1,
         {LomCol::ListPrice},
         {LomCol::PartNumber, LomCol::Description, LomCol::ListPrice, LomCol::Category}},
        {&c.JumperLomLines,
         LomCol::ExtraText2 + 1,
         {LomCol::ListPrice},
         {LomCol::PartNumber, LomCol::Description, LomCol::ListPrice, LomCol::Category}},
    };
    // An empty catalog fails at once, because none of the per-line checks would run for it.
    for (const Case &k : cases) {
        ASSERT_GT(k.lines->size(), 0) << str(k.lines->name());
        for (int i = 0; i < k.lines->size(); ++i) {
            const CatalogLine line = k.lines->at(i);
            const std::string where = str(k.lines->name() + S(": ") + line.text());
            // ASSERT, since field() calls past the count are not made safe by this test; the first
            // short line stops it.
            ASSERT_GE(line.fieldCount(), k.minFields) << where;
            for (int col : k.numeric)
                EXPECT_TRUE(isNumber(line.field(col))) << where << " column " << col;
            for (int col : k.required)
                EXPECT_FALSE(line.field(col).isEmpty()) << where << " column " << col;
        }
    }
    // Whole numbers where the readers convert strictly.
    for (int i = 0; i < c.HardwareLines.size(); ++i)
        EXPECT_TRUE(isInteger(c.HardwareLines[i].field(HardwareCol::PiecesPerUnit)))
            << str(c.HardwareLines[i].text());
    // Wire lengths must be whole numbers in both units, because the readers convert them strictly.
    for (int i = 0; i < c.GroundLines.size(); ++i)
        EXPECT_TRUE(isInteger(c.GroundLines[i].field(GroundCol::WireInches)) &&
                    isInteger(c.GroundLines[i].field(GroundCol::WireMillimetres)))
            << str(c.GroundLines[i].text());
    // Header lines: the antenna titles, and the other makers' titles in digest order.
    ASSERT_EQ(c.AntennaHeader.size(), 1);
    // The title line must have exactly as many fields as the data lines have up to Polarization.
    EXPECT_EQ(c.AntennaHeader[0].fieldCount(), AntennaCol::Polarization + 1);
    ASSERT_EQ(c.AntDbsHeader.size(), 1);
    EXPECT_EQ(c.AntDbsHeader[0].fieldCount(), 7); // the digest's columns
    EXPECT_EQ(c.AntDbsLines.size(), 1);           // no sample rows: the user's own list starts empty
}

// Both part catalogs are checked line by line with the same rules.
TEST(PartCatalogs, EveryPartLineHasTwelvePricedFields) {
    const Catalogs &c = data().cat;
    // A lower bound only, to catch a catalog that loads mostly empty.
    EXPECT_GE(c.LomLines.size(), 300);
    QSet<QString> customerCodes, customerPrices;
    bool unreadableFrequency = false;
    for (const CatalogLines *lines : {&c.LomLines, &c.JumperLomLines}) {
        // Duplicates are looked for within each file, not across M_LOM.DAT and JUMPERLOM.DAT.
        QSet<QString> seen;
        for (int i = 0; i < lines->size(); ++i) {
            const CatalogLine l = lines->at(i);
            const std::string where = str(lines->name() + S(": ") + l.text());
            // Exactly ExtraText2 + 1 fields, no more and no fewer, in both files.
            EXPECT_EQ(l.fieldCount(), LomCol::ExtraText2 + 1) << where;
            EXPECT_TRUE(isInteger(l.field(LomCol::Category))) << where;
            EXPECT_TRUE(isNumber(l.field(LomCol::ListPrice)) && num(l.field(LomCol::ListPrice)) >= 0)
                << where;
            const QStringView price = l.field(LomCol::CustomerPrice);
            // A customer price is empty, "x" or a number; any other text fails.
            EXPECT_TRUE(price.isEmpty() || price == u"x" || isNumber(price)) << where;
            // Length limits on the texts: description up to 200 characters, each extra text up to
            // 75.
            EXPECT_LE(l.field(LomCol::Description).size(), 200) << where;
            EXPECT_LE(l.field(LomCol::ExtraText1).size(), 75) << where;
            EXPECT_LE(l.field(LomCol::ExtraText2).size(), 75) << where;
            EXPECT_FALSE(seen.contains(l.fieldString(LomCol::PartNumber))) << "part number twice: " << where;
            seen.insert(l.fieldString(LomCol::PartNumber));
            const QString code = l.fieldString(LomCol::CustomerCode);
            // Every code falls into one of four kinds: "x", "*", empty or a real code. The set
            // check below demands that each kind occurs, so the data exercises every branch of the
            // readers.
            customerCodes.insert(code == u"x" || code == u"*" || code.isEmpty() ? code : S("real"));
            // The same idea for prices, with three kinds: "x", empty or a number.
            customerPrices.insert(price == u"x" || price.isEmpty() ? price.toString() : S("number"));
            // At least one line must have an unreadable low frequency, for the fallback named in
            // the message.
            unreadableFrequency = unreadableFrequency || !isNumber(l.field(LomCol::LowFrequency));
        }
    }
    EXPECT_EQ(customerCodes, (QSet<QString>{S("x"), S("*"), S(""), S("real")}));
    EXPECT_EQ(customerPrices, (QSet<QString>{S("x"), S(""), S("number")}));
    EXPECT_TRUE(unreadableFrequency) << "one part should fall back to 0.5/8800 MHz";
}

TEST(PartCatalogs, OutlineHasAllSixLevelsAndEveryHeadingFindsItsOwnSection) {
    // Read raw, not through the catalog loader, so that headings, title lines and part lines are
    // all seen as they stand in the file.
    const QStringList lines = rawLines(kCommon + S("/M_LOM.DAT"));
    ASSERT_GT(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].startsWith(QLatin1Char(';'))) << "title line " << i;
    // The character at index i opens level i + 1: '[' is level 1 and '^' is level 6.
    const QString markers = S("[{~#`^");
    // Each closer sits at the same index as its marker; from '~' on, a heading is closed by its
    // own marker character.
    const QString closers = S("]}~#`^");
    int depth = 0, parts = 0;
    QSet<int> levels;
    // The second value counts parts while it is zero or more; a closed entry holds -1 - count.
    std::vector<std::pair<int, int>> sectionParts; // marker line, parts up to the next "["
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')) || l.startsWith(QLatin1Char('B')))
            continue;
        // indexOf gives -1 for a character that is not a marker, so level 0 marks a part line.
        const int level = static_cast<int>(markers.indexOf(l.at(0))) + 1;
        if (level == 0) {
            // A part line, as the browser and the loader both see it.
            EXPECT_FALSE(l.startsWith(QLatin1Char(' '))) << str(l);
            // A line with N fields has N - 1 separators, so ExtraText2 separators means ExtraText2
            // + 1 fields, as the loader expects.
            EXPECT_EQ(l.count(QLatin1Char('|')), LomCol::ExtraText2)
                << str(l); // one "|" before each column but 0
            ++parts;
            // Every open heading gets the part, so a level-1 section also counts the parts of the
            // headings nested under it.
            for (auto &s : sectionParts)
                if (s.second >= 0)
                    ++s.second;
            continue;
        }
        levels.insert(level);
        // Levels may drop any distance but rise by only one: after level 2, a level-4 heading
        // fails while a level-1 heading passes.
        EXPECT_LE(level, depth + 1) << "level skipped at " << str(l);
        depth = level;
        // The search starts at index 1 so that for levels 3 to 6 the opening marker is not taken
        // as its own closer.
        const qsizetype close = l.indexOf(closers.at(level - 1), 1);
        // A close at index 1 would mean an empty heading such as "[]", which the browser could not
        // search for.
        ASSERT_GT(close, 1) << str(l);
        const QString heading = l.mid(1, close - 1);
        // The browser finds a section by its marker character and heading text.
        for (int j = 0; j < lines.size(); ++j)
            if (lines[j].startsWith(l.at(0)) && lines[j].contains(heading)) {
                EXPECT_EQ(j, i) << "heading \"" << str(heading) << "\" found at another line";
                break;
            }
        if (level == 1)
            for (auto &s : sectionParts)
                s.second = -1 - s.second; // closed: keep the count, negative
        // The new heading starts open with no parts; it is pushed after the closing so that a
        // level-1 heading is not closed by itself.
        sectionParts.push_back({i, 0});
    }
    EXPECT_EQ(levels, (QSet<int>{1, 2, 3, 4, 5, 6}));
    // The browser's part lines and the loader's lines must be the same number, or one of them
    // skips or invents a part.
    EXPECT_EQ(parts, data().cat.LomLines.size()) << "browser and loader see the same parts";
    bool large = false, small = false;
    for (const auto &s : sectionParts) {
        // Decoding -1 - count again: -6 gives 5, and an open entry is used as it stands.
        const int count = s.second >= 0 ? s.second : -1 - s.second;
        // Eleven parts fill one page, so the data must have a section of more than a page and a
        // non-empty one that fits on one.
        large = large || count > 11;
        small = small || (count > 0 && count <= 11);
    }
    EXPECT_TRUE(large && small) << "sections with more and with fewer parts than one page";
}

TEST(CrossReferences, EveryNamedPartIsInItsCatalogWithItsCategory) {
    const Catalogs &c = data().cat;
    // Types at or above CustomerHardware are the customer edition's hardware, priced under
    // category 102 instead of 6.
    auto isCustomerHardware = [](const CatalogLine &l) {
        return l.field(HardwareCol::Type).toInt() >= HardwareType::CustomerHardware;
    };
    struct Ref {
        const CatalogLines *source;
        QList<int> columns;
        QSet<int> categories;
        // Optional filter; an empty function is false when tested, so every line of the source is
        // checked.
        std::function<bool(const CatalogLine &)> when;
        // True only for the columns that name the line's own part.
        bool sameDescription; // the pages compare the catalog's description with the part's
    };
    const Ref refs[] = {
        {&c.AntennaLines, {AntennaCol::PartNumber}, {1}, {}, true},
        {&c.AntennaLines,
         {AntennaCol::TiltMount, AntennaCol::NoTiltMount, AntennaCol::TubeMount, AntennaCol::MicroSiteMount},
         {2},
         {},
         false},
        {&c.AntennaLines, {AntennaCol::TraditionalWeatherproofing}, {11}, {}, false},
        {&c.AntennaLines,
         {AntennaCol::ColdShrinkKit500, AntennaCol::ColdShrinkKit625, AntennaCol::ColdShrinkKit875},
         {10, 13},
         {},
         false},
        {&c.FeederLines, {FeederCol::PartNumber}, {3}, {}, true},
        {&c.FeederLines, {FeederCol::FactoryConnector}, {100}, {}, false},
        {&c.ConnectorLines, {ConnectorCol::PartNumber}, {41, 42}, {}, true},
        {&c.SurgeLines, {SurgeCol::PartNumber}, {8}, {}, true},
        {&c.HardwareLines,
         {HardwareCol::PartNumberFeet, HardwareCol::PartNumberMetres},
         {6},
         [&](const CatalogLine &l) { return !isCustomerHardware(l); },
         false},
        {&c.HardwareLines,
         {HardwareCol::PartNumberFeet, HardwareCol::PartNumberMetres},
         {102},
         isCustomerHardware,
         false},
        {&c.GroundLines,
         {GroundCol::FactoryOneHoleLug, GroundCol::FactoryTwoHoleLug, GroundCol::FieldOneHoleLug,
          GroundCol::FieldTwoHoleLug},
         {5},
         {},
         false},
        {&c.WeatherLines,
         {WeatherCol::KitE, WeatherCol::KitOther, WeatherCol::KitF, WeatherCol::IntegratedKit},
         {12},
         {},
         false},
    };
    for (const Ref &r : refs)
        for (int i = 0; i < r.source->size(); ++i) {
            const CatalogLine line = r.source->at(i);
            // With a filter set, only the lines it accepts are checked.
            if (r.when && !r.when(line))
                continue;
            for (int col : r.columns) {
                const QString pn = line.fieldString(col);
                // Empty part-number columns are optional references and are passed over.
                if (pn.isEmpty())
                    continue;
                const auto part = FindCatalogLine(pn, c.LomLines);
                // ASSERT: the first missing part stops the whole test, since the category check
                // below dereferences the line found.
                ASSERT_TRUE(part) << str(r.source->name()) << " column " << col << ": " << str(pn)
                                  << " not in M_LOM.DAT";
                // The category must be one of the reference's set; cold-shrink kits, for example,
                // may be 10 or 13.
                EXPECT_TRUE(r.categories.contains(part->field(LomCol::Category).toInt()))
                    << str(pn) << " has category " << str(part->fieldString(LomCol::Category));
                if (r.sameDescription) {
                    // Compared as std::string so the failure message shows both texts.
                    EXPECT_EQ(str(part->fieldString(LomCol::Description)),
                              str(line.fieldString(CatalogCol::Description)))
                        << str(pn);
                }
            }
        }
    // The part numbers the pages add by themselves.
    const struct {
        // Part numbers the pages add without any catalog column naming them, each with the catalog
        // it is looked up in and the category it must have.
        const char *pn;
        int category;
        const CatalogLines *catalog;
    } fixed[] = {
        {"NAVSET-9", 61, &c.LomLines},    {"C5RNX", 43, &c.LomLines},
        {"CXL4-50A", 31, &c.LomLines},    {"QSP-3-NAV", 61, &c.LomLines},
        {"376504", 12, &c.LomLines},      {"VX-SECT-KIT", 101, &c.LomLines},
        {"VX-MNT-KIT", 101, &c.LomLines}, {"JX5-TRTR-", 73, &c.JumperLomLines},
    };
    for (const auto &f : fixed) {
        const auto part = FindCatalogLine(S(f.pn), *f.catalog);
        ASSERT_TRUE(part) << f.pn;
        EXPECT_EQ(part->field(LomCol::Category).toInt(), f.category) << f.pn;
    }
    // Jumper assemblies: a top assembly has a right-angle index, a bottom one none.
    for (int i = 0; i < c.JumperLines.size(); ++i) {
        const CatalogLine j = c.JumperLines[i];
        // A right-angle index is what makes an assembly a top jumper, here and in every other
        // check of this file.
        const bool top = !j.field(JumperCol::RightAngle).isEmpty();
        if (top) {
            EXPECT_TRUE(j.field(JumperCol::RightAngle) == u"0" || j.field(JumperCol::RightAngle) == u"1")
                << str(j.text());
            // NF and DF are the radio codes the bottom-jumper filters match on LowerCode; a top
            // jumper with one of them would also match those filters.
            EXPECT_FALSE(j.field(JumperCol::LowerCode) == u"NF" || j.field(JumperCol::LowerCode) == u"DF")
                << "offered as a bottom jumper too: " << str(j.text());
        }
        const auto part = FindCatalogLine(j.fieldString(JumperCol::PartNumber), c.JumperLomLines);
        ASSERT_TRUE(part) << str(j.fieldString(JumperCol::PartNumber)) << " not in JUMPERLOM.DAT";
        // Top assemblies are priced as category 71 and bottom ones as 72.
        EXPECT_EQ(part->field(LomCol::Category).toInt(), top ? 71 : 72)
            << str(j.fieldString(JumperCol::PartNumber));
        EXPECT_EQ(str(part->fieldString(LomCol::Description)), str(j.fieldString(JumperCol::Description)));
    }
}

TEST(CrossReferences, EveryJumperAssemblyIsInM_LomAsInJumperLom) {
    const Catalogs &c = data().cat;
    // The shipped data must give no message at all.
    EXPECT_EQ(jumpersOutOfStep(c.LomLines, c.JumperLomLines), QStringList()) << "shipped data";

    // The check finds each way a copy can drift apart.
    struct Case {
        const char *what;
        // Changes a copy of the M_LOM.DAT lines in one way; the case then expects exactly one
        // message starting with the reported text.
        std::function<void(QStringList &)> breakLom;
        const char *reported;
    } cases[] = {
        {"stocked assembly missing",
         [](QStringList &l) { l.removeIf([](const QString &t) { return t.contains(S("|TJN-A-6|")); }); },
         "TJN-A-6: not in M_LOM.DAT"},
        {"another discount class",
         [](QStringList &l) {
             // The discount class is column 6, so changing "D" to "C" just before the category 71
             // drifts that column alone.
             for (QString &t : l)
                 if (t.contains(S("|TJN-A-2M5|")))
                     t.replace(S("|D|71|x|"), S("|C|71|x|"));
         },
         "TJN-A-2M5: column 6 is \"C\""},
        {"a later line with another customer code",
         [](QStringList &l) {
             // A second, later line for the same part: because the last line wins, the check
             // compares this copy and reports only its changed customer code in column 8.
             QStringList fields = SplitFields(l.filter(S("|BJN-B6M|")).first());
             fields[LomCol::CustomerCode] = S("VX-J0001");
             l << fields.join(QLatin1Char('|'));
         },
         "BJN-B6M: column 8 is \"VX-J0001\""},
    };
    for (const Case &k : cases) {
        // A fresh copy of the shipped lines for every case, so the cases do not add up.
        QStringList lom = c.LomLines.texts();
        k.breakLom(lom);
        // The broken lines are wrapped as a catalog named like the real one, so the messages read
        // the same.
        const QStringList found = jumpersOutOfStep(CatalogLines(S("M_LOM.DAT"), lom), c.JumperLomLines);
        // Exactly one message: each break must be caught and must not disturb any other assembly.
        ASSERT_EQ(found.size(), 1) << k.what << ": " << str(found.join(S("; ")));
        EXPECT_TRUE(found.first().startsWith(S(k.reported))) << k.what << ": " << str(found.first());
    }
}

TEST(CrossReferences, StockedAssembliesAndLengthListsGiveOrderableNumbers) {
    const Data &d = data();
    QSet<QString> stocked;
    // The keys of [Quorvel] are the stocked numbers; their values are not read here.
    for (const QString &key : d.ini.readSection(S("Quorvel")))
        stocked.insert(key);
    ASSERT_FALSE(stocked.isEmpty());
    const QStringList metres = d.list("JumperLengths", "Metres");
    const QStringList topFeet = d.list("JumperLengths", "TopFeet");
    const QStringList feet = d.list("JumperLengths", "Feet");
    // The jumper pages refuse a length above the number of items of its list.
    for (const QStringList *list : {&metres, &topFeet, &feet}) {
        ASSERT_FALSE(list->isEmpty());
        // Every item must lie between 0.5 and the list's size; a ten-item list with "12" fails.
        for (const QString &item : *list)
            EXPECT_TRUE(isNumber(item) && num(item) >= 0.5 && num(item) <= list->size()) << str(item);
    }
    // Stocked metric lengths must be offered in the metre list, or they could never be ordered.
    for (const char *stock : {"1", "2", "2.5", "3"})
        EXPECT_TRUE(metres.contains(S(stock))) << "stocked length " << stock << " m";
    // Stocked foot lengths must be offered both for top and for bottom jumpers.
    for (const char *stock : {"3", "6", "8", "10"})
        EXPECT_TRUE(topFeet.contains(S(stock)) && feet.contains(S(stock)))
            << "stocked length " << stock << " ft";

    QSet<QString> assemblies;
    bool lengthPriced = false;
    const CatalogLines &jumpers = d.cat.JumperLines;
    for (int i = 0; i < jumpers.size(); ++i) {
        const QString p = jumpers[i].fieldString(JumperCol::PartNumber);
        assemblies.insert(p);
        // Top assemblies take the top foot list and bottom ones the plain foot list; both take the
        // metre list.
        const bool top = !jumpers[i].field(JumperCol::RightAngle).isEmpty();
        const int category = top ? 71 : 72;
        for (const auto &[list, inMetres] :
             {std::pair{&metres, true}, std::pair{top ? &topFeet : &feet, false}})
            for (const QString &length : *list) {
                // The number the page would order for this assembly and length must be in
                // JUMPERLOM.DAT with the assembly's category.
                const QString number = orderNumber(p, length, inMetres, stocked);
                // At least one length must come back as the bare assembly number.
                lengthPriced = lengthPriced || number == p;
                const auto part = FindCatalogLine(number, d.cat.JumperLomLines);
                ASSERT_TRUE(part) << str(number) << " (" << str(p) << ", " << str(length)
                                  << (inMetres ? " m" : " ft") << ")";
                EXPECT_EQ(part->field(LomCol::Category).toInt(), category) << str(number);
            }
    }
    EXPECT_TRUE(lengthPriced);
    // Each stocked key is an assembly, with or without a listed length.
    for (const QString &key : stocked) {
        // A key is either an assembly itself or an assembly followed by a listed length as written
        // in the list, e.g. "TJN-A-" plus "2.5".
        bool derived = assemblies.contains(key);
        for (const QString &p : assemblies)
            for (const QStringList *list : {&metres, &topFeet, &feet})
                derived = derived || (key.startsWith(p) && list->contains(key.mid(p.size())));
        // A key that fits neither form would be a stocked number no page can produce.
        EXPECT_TRUE(derived) << str(key);
    }
}

TEST(CrossReferences, EveryCableSizeHasHardwareKitsAndConnectors) {
    const Data &d = data();
    const Catalogs &c = d.cat;
    // Each distinct feeder size in first-appearance order; every other sized catalog is checked
    // against these texts.
    const QStringList sizes = columnValues(c.FeederLines, FeederCol::CableSize);
    ASSERT_EQ(sizes.size(), 9);

    // Hardware types listed for a cable size: the attachment sections, the
    // adapters and grips the generators add, and the customer-edition kit.
    QStringList sized =
        typeTexts({HardwareType::HoistingGrip, HardwareType::HoistingGripKit, HardwareType::TwoRunAdapter,
                   HardwareType::FourRunAdapter, HardwareType::SixRunAdapter, HardwareType::CustomerHardware,
                   HardwareType::ClampA1, HardwareType::ClampA2, HardwareType::ClampA3, HardwareType::ClampB1,
                   HardwareType::ClampB2, HardwareType::ClampB3});
    // Every type an attachment list names for any mount is added, so each of them needs hardware
    // for every cable size.
    for (const char *section : {"StdCableAttach", "CustomCableAttach"})
        for (const QString &mount : d.ini.readSection(S(section)))
            for (const QString &type : d.list(section, mount.toLatin1().constData()))
                if (!sized.contains(type))
                    sized << type;
    // Top: a top jumper's lower end, or without one the antenna's own connector.
    const QStringList topCodes = QStringList{S("NM"), S("DM"), S("UM"), S("NF"), S("DF"), S("UF")};
    // Bottom codes are the radio ends plus every arrestor code and every bottom jumper's upper
    // code. Duplicates stay in the list and are checked again.
    QStringList bottomCodes = {S("NM"), S("DM"), S("NF"), S("DF")};
    // Only arrestors whose part number contains "KVRS" have the feeder connector mounted on them.
    QStringList arrestorCodes; // codes of arrestors the feeder connector sits on
    for (int i = 0; i < c.SurgeLines.size(); ++i) {
        bottomCodes << c.SurgeLines[i].fieldString(SurgeCol::Code);
        if (c.SurgeLines[i].field(SurgeCol::PartNumber).contains(u"KVRS"))
            arrestorCodes << c.SurgeLines[i].fieldString(SurgeCol::Code);
    }
    for (int i = 0; i < c.JumperLines.size(); ++i)
        if (c.JumperLines[i].field(JumperCol::RightAngle).isEmpty())
            bottomCodes << c.JumperLines[i].fieldString(JumperCol::UpperCode);
    ASSERT_FALSE(arrestorCodes.isEmpty());
    // 2.25 has no kits in the weather catalog; the check below expects the N kit to be absent for
    // it.
    const QStringList kitsWithout = {S("2.25")}; // butyl tape only: the traditional kit is counted

    for (const QString &size : sizes) {
        SCOPED_TRACE(str(size));
        for (const QString &type : sized) {
            // These five types are not sold per cable size, so they are left out of the per-size
            // check.
            const bool hasSizes = !typeTexts({HardwareType::AdapterKit, HardwareType::PrePunchedKitA,
                                              HardwareType::PrePunchedKitB, HardwareType::RoundMemberAdapter,
                                              HardwareType::LegAdapter})
                                       .contains(type);
            if (hasSizes) {
                EXPECT_FALSE(hardwareTexts({type}, size).isEmpty()) << "hardware type " << str(type);
            }
        }
        // Three kinds of grounding kit, each with wire lengths and lugs.
        QSet<QString> kinds;
        for (int i = 0; i < c.GroundLines.size(); ++i) {
            const CatalogLine g = c.GroundLines[i];
            if (g.field(GroundCol::CableSize) != size)
                continue;
            const QString name = g.fieldString(GroundCol::KitName);
            // PLUS is tested first: a name holding both EARTHWELL and PLUS gives "2", EARTHWELL
            // alone gives "1", and any other name gives "3".
            const QString code = name.contains(u"PLUS")         ? S("2")
                                 : !name.contains(u"EARTHWELL") ? S("3")
                                                                : S("1");
            EXPECT_EQ(g.fieldString(GroundCol::KitCode), code) << str(name);
            kinds.insert(code);
            // Every grounding line of the size must name at least one lug.
            EXPECT_TRUE(!g.field(GroundCol::FactoryOneHoleLug).isEmpty() ||
                        !g.field(GroundCol::FactoryTwoHoleLug).isEmpty() ||
                        !g.field(GroundCol::FieldOneHoleLug).isEmpty() ||
                        !g.field(GroundCol::FieldTwoHoleLug).isEmpty());
        }
        // All three kit kinds must exist for every size.
        EXPECT_EQ(kinds, (QSet<QString>{S("1"), S("2"), S("3")}));
        // Weatherproofing kits for every jumper connector letter and feeder series.
        if (!kitsWithout.contains(size)) {
            QStringList letters = {S("N"), S("D")};
            // A comparison of texts, not numbers: "0.5" <= "0.875" holds and "1.25" does not,
            // which matches the numeric order for the shipped sizes.
            if (size <= S("0.875"))
                letters << S("U");
            for (const QString &letter : letters)
                for (int column : {WeatherCol::KitE, WeatherCol::KitOther, WeatherCol::KitF})
                    EXPECT_FALSE(weatherKit(size, letter, column).isEmpty())
                        << str(letter) << " column " << column;
        } else {
            EXPECT_TRUE(weatherKit(size, S("N"), WeatherCol::KitOther).isEmpty());
        }
        // Only these sizes have an integrated-arrestor kit, with letter "I".
        if (size == u"0.875" || size == u"1.25" || size == u"1.625") {
            EXPECT_FALSE(weatherKit(size, S("I"), WeatherCol::IntegratedKit).isEmpty())
                << "integrated arrestor";
        }
        // Connectors for every code the feeder's ends can meet.
        auto connectors = [&](const QString &code, const char *end) {
            // Counts the connectors of the current size for a code; end "T" is the top, "B" the
            // bottom, and anything else the arrestor.
            int n = 0;
            for (int i = 0; i < c.ConnectorLines.size(); ++i) {
                const CatalogLine k = c.ConnectorLines[i];
                if (k.field(ConnectorCol::CableSize) != size)
                    continue;
                const QString desc = k.fieldString(ConnectorCol::Description).toUpper();
                const bool onArrestor = k.field(ConnectorCol::TypeCode) == S(ArrestorConnectorType);
                // A top connector mates with the code, does not sit on an arrestor and is not a
                // bulkhead or panel type; the description is upper-cased first, so letter case
                // does not matter.
                if (*end == 'T')
                    n += k.field(ConnectorCol::MatingCode) == code && !onArrestor &&
                         !desc.contains(u"BULKHEAD") && !desc.contains(u"PANEL");
                else if (*end == 'B')
                    n += k.field(ConnectorCol::MatingCode) == code;
                else
                    n += k.field(ConnectorCol::ArrestorMating) == code && onArrestor;
            }
            return n;
        };
        for (const QString &code : topCodes)
            if (!code.startsWith(u'U') || size <= S("0.875")) { // UHF sizes stop at 7/8 in
                // Every top code that applies to the size must have a connector.
                EXPECT_GT(connectors(code, "T"), 0) << "top " << str(code);
            }
        // Every bottom code must have a connector of the size, of any kind.
        for (const QString &code : bottomCodes)
            EXPECT_GT(connectors(code, "B"), 0) << "bottom " << str(code);
        // Connectors sitting on an arrestor match on ArrestorMating instead of MatingCode.
        for (const QString &code : arrestorCodes)
            EXPECT_GT(connectors(code, "S"), 0) << "on arrestor " << str(code);
    }
    // Sized catalogs use the feeder's size texts, nothing else.
    int kinds20 = 0;
    // Ground and weather lines share the size column index, so one index reads both.
    static_assert(GroundCol::CableSize == WeatherCol::CableSize);
    for (const CatalogLines *lines : {&c.GroundLines, &c.WeatherLines})
        for (const QString &s : columnValues(*lines, GroundCol::CableSize))
            EXPECT_TRUE(sizes.contains(s)) << str(lines->name()) << " " << str(s);
    for (const QString &s : columnValues(c.ConnectorLines, ConnectorCol::CableSize))
        EXPECT_TRUE(sizes.contains(s)) << "CONNECT.DAT " << str(s);
    for (int i = 0; i < c.HardwareLines.size(); ++i) {
        const CatalogLine h = c.HardwareLines[i];
        const int type = h.field(HardwareCol::Type).toInt();
        // Leg-adapter lines number their CableSize 1, 2, 3 and so on in file order; the
        // pre-increment starts at 1.
        if (type == HardwareType::LegAdapter) {
            EXPECT_EQ(h.fieldString(HardwareCol::CableSize), QString::number(++kinds20))
                << "leg diameter items in order";
        } else if (sized.contains(h.fieldString(HardwareCol::Type)) && type != HardwareType::AdapterKit &&
                   type != HardwareType::RoundMemberAdapter) {
            EXPECT_TRUE(sizes.contains(h.fieldString(HardwareCol::CableSize))) << str(h.text());
        }
        // A part number names one item type, whichever line holds it.
        for (int j = 0; j < i; ++j)
            for (int col : {HardwareCol::PartNumberFeet, HardwareCol::PartNumberMetres})
                if (c.HardwareLines[j].field(HardwareCol::PartNumberFeet) == h.field(col) ||
                    c.HardwareLines[j].field(HardwareCol::PartNumberMetres) == h.field(col)) {
                    EXPECT_EQ(c.HardwareLines[j].field(HardwareCol::Type).toString(),
                              h.field(HardwareCol::Type).toString())
                        << str(h.fieldString(col));
                }
    }
    // Five leg-adapter items in all.
    EXPECT_EQ(kinds20, 5);
    // Adapter kits: size "0" is the angle adapter (AdapterKitSize0), size "1" the round one
    // (AdapterKitSize1, AdapterKitUncounted).
    QStringList adapterSizes;
    for (int i = 0; i < c.HardwareLines.size(); ++i)
        if (c.HardwareLines[i].field(HardwareCol::Type) == typeText(HardwareType::AdapterKit))
            adapterSizes << c.HardwareLines[i].fieldString(HardwareCol::CableSize);
    // Exactly two adapter kits, sized "0" and "1" in that order.
    EXPECT_EQ(adapterSizes, (QStringList{S("0"), S("1")}));
}

TEST(Settings, DefaultsAreItemsOfTheListsTheyPreselect) {
    const Data &d = data();
    const Catalogs &c = d.cat;
    const QString mount = d.def("TypeMount");
    // The mount's attachment types become the CableAttach list, as on the page.
    QStringList attachTypes = d.list("StdCableAttach", mount.toLatin1().constData());
    QStringList groundKit, wireLengths;
    for (int i = 0; i < c.GroundLines.size(); ++i) {
        groundKit << c.GroundLines[i].fieldString(GroundCol::KitName);
        // Wire lengths are gathered only from the lines of the default grounding kit.
        if (c.GroundLines[i].field(GroundCol::KitName) == d.def("TypeGround"))
            wireLengths << c.GroundLines[i].fieldString(GroundCol::WireInches);
    }
    // The surge list of the default bottom jumper in the default band.
    QStringList surge = {S("None")};
    // Frequency counts bands from 1, so "1" reads FreqLines[0].
    const CatalogLine band = c.FreqLines[d.def("Frequency").toInt() - 1];
    const int low = band.field(FreqCol::LowFrequency).toInt(),
              high = band.field(FreqCol::HighFrequency).toInt();
    for (int i = 0; i < c.JumperLines.size(); ++i) {
        const CatalogLine j = c.JumperLines[i];
        // The page's own filter for the bottom jumper: inside the band, bottom-only, with the
        // default radio connector and grade, and flexible "Y" only when BottomConnectAttachIdx is
        // "1".
        if (!inBand(j, low, high) || !j.field(JumperCol::RightAngle).isEmpty() ||
            j.field(JumperCol::LowerCode) != d.def("RadioConnect") ||
            j.field(JumperCol::Grade) != d.def("BottomJumperGradeIdx") ||
            j.field(JumperCol::Flexible) != (d.def("BottomConnectAttachIdx") == u"1" ? u"Y" : u"N"))
            continue;
        // The default surge choice must be "None" or an in-band arrestor that mates with the
        // assembly's upper end.
        for (int k = 0; k < c.SurgeLines.size(); ++k)
            if (inBand(c.SurgeLines[k], low, high) &&
                surgeMatingCode(c.SurgeLines[k]) == j.field(JumperCol::UpperCode))
                surge << c.SurgeLines[k].fieldString(SurgeCol::Description);
        break; // the page shows the first assembly
    }
    const QStringList none = {S("None")};
    // Each default key with the items its list offers; the default must be one of them, compared
    // as exact text.
    const struct {
        const char *key;
        QStringList items;
    } cases[] = {
        {"Frequency", {S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("7"), S("8")}},
        {"ConnectorIdx", {S("Type N"), S("DIN"), S("UHF")}},
        {"PatternIdx", {S("Omnidirectional"), S("Sector")}},
        {"PolarizationIdx", d.list("Polarization", d.def("PatternIdx").toLatin1().constData())},
        {"MountIdx", {S("No Tilt"), S("Tilt"), S("Tube"), S("MicroSite")}},
        {"WeatherproofingAntIdx", {S("Cold Shrink"), S("Traditional")}},
        {"SiteLocation", {S("0"), S("1"), S("2"), S("3")}},
        {"RadioConnect", {S("NF"), S("DF")}},
        {"JumperUsed", {S("0"), S("1"), S("2"), S("3")}},
        {"TopJumperGradeIdx", {S("0"), S("1"), S("2")}},
        {"BottomJumperGradeIdx", {S("0"), S("1"), S("2")}},
        {"TopConnectAttachIdx", {S("0"), S("1")}},
        {"BottomConnectAttachIdx", {S("0"), S("1")}},
        {"RightAngleConnectIdx", {S("0"), S("1")}},
        {"ConnectorAttachmentIdx", {S("0"), S("1"), S("2"), S("3")}},
        {"SurgeProtectionIdx", surge},
        {"TopJumperLgthF", d.list("JumperLengths", "TopFeet")},
        {"BottomJumperLgthF", d.list("JumperLengths", "Feet")},
        {"TopJumperLgthM", d.list("JumperLengths", "Metres")},
        {"BottomJumperLgthM", d.list("JumperLengths", "Metres")},
        {"TypeMount", d.list("TowerMountType", "VStdMounts")},
        {"CableAttach", hardwareTexts(attachTypes)},
        {"HardwareKit",
         none + hardwareTexts(typeTexts({HardwareType::AdapterKit, HardwareType::PrePunchedKitA,
                                         HardwareType::PrePunchedKitB, HardwareType::TwoRunAdapter,
                                         HardwareType::FourRunAdapter, HardwareType::SixRunAdapter,
                                         HardwareType::RoundMemberAdapter, HardwareType::LegAdapter}))},
        {"AngleAdapter", none + hardwareTexts(typeTexts({HardwareType::AdapterKit}))},
        {"Hoisting", hardwareTexts(typeTexts({HardwareType::HoistingGrip, HardwareType::HoistingGripKit}))},
        {"TypeGround", groundKit},
        {"LugAttach",
         {S("Factory One Hole Lug"), S("Factory Two Hole Lug"), S("Field One Hole Lug"),
          S("Field Two Hole Lug")}},
        {"NumLugHoles", {S("1"), S("2")}},
        {"GroundWireLgth", wireLengths},
        {"WeatherproofingIH", {S("Cold Shrink Kit"), S("Traditional Kit (Butyl Tape)")}},
        {"CableBoot", none + hardwareTexts(typeTexts({HardwareType::CableBootA, HardwareType::CableBootB}))},
        {"EntrancePlate",
         none + hardwareTexts(typeTexts({HardwareType::EntrancePlateA, HardwareType::EntrancePlateB}))},
    };
    for (const auto &k : cases) {
        ASSERT_TRUE(d.ini.valueExists(S("DefSettings"), S(k.key))) << k.key;
        // An absent key has already failed the ASSERT above, so an empty default here means a
        // value written as empty.
        EXPECT_TRUE(k.items.contains(d.def(k.key))) << k.key << "=" << str(d.def(k.key));
    }
    for (const char *key : {"NumberAntenna", "CableBootQuantity", "EntrancePlateQuantity", "RadioOutput"})
        EXPECT_TRUE(isInteger(d.def(key))) << key;
    // At most 18 antennas and a radio output from 1 to 999, both whole numbers.
    EXPECT_TRUE(d.def("NumberAntenna").toInt() >= 1 && d.def("NumberAntenna").toInt() <= 18);
    EXPECT_TRUE(d.def("RadioOutput").toInt() >= 1 && d.def("RadioOutput").toInt() <= 999);
    // "9.99" fits both the limit and the four characters; "10.5" fails the limit and "9.995" the
    // length.
    EXPECT_TRUE(isNumber(d.def("CombinerLoss")) && num(d.def("CombinerLoss")) <= 9.99 &&
                d.def("CombinerLoss").size() <= 4);

    // The user's settings: every key in both sections, with a value the dialog offers.
    QStringList spacing, intervals, hoisting;
    // i = 2 to 20 gives "1", "1.5", "2" up to "10": an odd i adds ".5" to i / 2.
    for (int i = 2; i <= 20; ++i)
        spacing << (i % 2 ? QString::number(i / 2) + S(".5") : QString::number(i / 2));
    // Values 50 to 250 go to intervals and 260 to 300 to the hoisting tail; the next line joins
    // them so hoisting offers 50 to 300.
    for (int i = 50; i <= 300; i += 10)
        (i <= 250 ? intervals : hoisting) << QString::number(i);
    hoisting = intervals + hoisting;
    const QStringList keys = d.ini.readSection(S("NewSettings"));
    // 23 keys in [NewSettings], each of which must also have a valid value in [DefSettings].
    EXPECT_EQ(keys.size(), 23);
    for (const QString &key : keys) {
        // Keys other than the three named ones are spacings and take the half-step list.
        const QStringList &offered = key == u"cboIntervals"  ? intervals
                                     : key == u"cboHoisting" ? hoisting
                                     : key == u"Congrat"     ? QStringList{S("Y"), S("N")}
                                                             : spacing;
        for (const char *section : {"NewSettings", "DefSettings"})
            EXPECT_TRUE(offered.contains(d.ini.readString(S(section), key))) << section << " " << str(key);
    }
    // Every feeder series has its own spacing key.
    for (const char *code : {"CXL4", "CXL45", "CXL5", "CXL6", "CXL7", "CXL12"})
        EXPECT_TRUE(keys.contains(S("cboStd") + S(code))) << code;

    // Polarization lists: both spellings of the omni key, item texts the antenna column indexes.
    for (const char *pattern : {"Omni", "Omnidirectional", "Sector"})
        EXPECT_EQ(d.list("Polarization", pattern), (QStringList{S("Single"), S("Dual")})) << pattern;
    // Compared after toUpper, so any letter case of the value passes.
    EXPECT_EQ(d.ini.readString(S("Company"), S("CoName")).toUpper(), S("CORVANE"));
}

TEST(Settings, EveryMountHasAttachmentsWhoseHardwareExistsAndAPicture) {
    const Data &d = data();
    // The Type texts HARDWARE.DAT actually has; attachment lists may name only these.
    QSet<QString> hardwareTypes;
    for (int i = 0; i < d.cat.HardwareLines.size(); ++i)
        hardwareTypes.insert(d.cat.HardwareLines[i].fieldString(HardwareCol::Type));
    const struct {
        const char *key, *attach;
    } lists[] = {{"VStdMounts", "StdCableAttach"},
                 {"HStdMounts", "StdCableAttach"},
                 {"VCustomMounts", "CustomCableAttach"},
                 {"HCustomMounts", "CustomCableAttach"}};
    // Each of the four site kinds must offer all four mount lists.
    for (const char *section :
         {"TowerMountType", "MonopoleMountType", "RoofTopMountType", "ParapetMountType"})
        for (const auto &l : lists) {
            const QStringList mounts = d.list(section, l.key);
            EXPECT_FALSE(mounts.isEmpty()) << section << " " << l.key;
            for (const QString &mount : mounts) {
                // The mount's own text is the key of its attachment list.
                const QStringList types = d.list(l.attach, mount.toLatin1().constData());
                EXPECT_FALSE(types.isEmpty()) << l.attach << " has no key " << str(mount);
                for (const QString &type : types)
                    EXPECT_TRUE(hardwareTypes.contains(type)) << str(mount) << " type " << str(type);
                // Every mount needs a picture entry in [Graphics].
                EXPECT_TRUE(d.ini.valueExists(S("Graphics"), mount)) << str(mount);
            }
        }
    EXPECT_TRUE(d.list("TowerMountType", "VStdMounts").contains(S("Both")));
    EXPECT_TRUE(d.list("ParapetMountType", "VStdMounts").contains(S("Round/Leg Mount")));
    // The grounding kits and both weatherproofing choices need pictures too.
    for (const QString &kit : columnValues(d.cat.GroundLines, GroundCol::KitName) +
                                  QStringList{S("Cold Shrink Kit"), S("Traditional Kit (Butyl Tape)")})
        EXPECT_TRUE(d.ini.valueExists(S("Graphics"), kit)) << str(kit);
}

TEST(Walkthrough, EveryBandOffersEveryChoice) {
    const Data &d = data();
    const Catalogs &c = d.cat;
    const std::vector<Band> all = bands();
    // The walkthrough expects eight bands, in the order of the caption table below.
    ASSERT_EQ(all.size(), 8u);
    const struct {
        int low, high;
    } captions[] = {{806, 866}, {824, 896}, {890, 960},   {901, 902},
                    {928, 944}, {901, 944}, {1710, 1880}, {1850, 1990}};
    for (int i = 0; i < 8; ++i) {
        // Band ids run from 1 in file order, which Frequency relies on when it indexes FreqLines.
        EXPECT_EQ(c.FreqLines[i].field(FreqCol::Id).toInt(), i + 1);
        EXPECT_EQ(all[i].low, captions[i].low);
        EXPECT_EQ(all[i].high, captions[i].high);
    }
    // The Sector list's size gives the number of polarization indexes an antenna may use.
    const int polarizations = static_cast<int>(d.list("Polarization", "Sector").size());
    const QStringList sizes = columnValues(c.FeederLines, FeederCol::CableSize);
    for (const Band &b : all) {
        SCOPED_TRACE(str(b.name) + " " + std::to_string(b.low));
        // Only a band below 800 MHz offers the UHF connector and the UF top code.
        const bool uhf = b.low < 800;
        // Counts the lines covering the whole band that also match; every choice must have at
        // least one.
        auto count = [&](const CatalogLines &lines, const std::function<bool(const CatalogLine &)> &match) {
            int n = 0;
            for (int i = 0; i < lines.size(); ++i)
                n += inBand(lines[i], b.low, b.high) && match(lines[i]);
            return n;
        };
        // Connector, pattern and polarization indexes, as stored in the antenna columns.
        for (int conn = 0; conn < (uhf ? 3 : 2); ++conn)
            for (int pattern = 0; pattern < 2; ++pattern)
                for (int pol = 0; pol < polarizations; ++pol)
                    EXPECT_GT(count(c.AntennaLines,
                                    [&](const CatalogLine &a) {
                                        return a.field(AntennaCol::Connector).toInt() == conn &&
                                               a.field(AntennaCol::Pattern).toInt() == pattern &&
                                               a.field(AntennaCol::Polarization).toInt() == pol;
                                    }),
                              0)
                        << "antenna " << conn << "/" << pattern << "/" << pol;
        // Every top code, in every grade, flexible or not, with and without a right angle.
        for (const char *code : {"NF", "DF", "UF"}) {
            if (!uhf && *code == 'U')
                continue;
            for (int grade = 0; grade < 3; ++grade)
                for (const char *flex : {"N", "Y"})
                    for (const char *ra : {"0", "1"})
                        EXPECT_GT(count(c.JumperLines,
                                        [&](const CatalogLine &j) {
                                            return j.field(JumperCol::UpperCode) == S(code) &&
                                                   j.field(JumperCol::Grade).toInt() == grade &&
                                                   j.field(JumperCol::Flexible) == S(flex) &&
                                                   j.field(JumperCol::RightAngle) == S(ra);
                                        }),
                                  0)
                            << "top jumper " << code << " grade " << grade << " " << flex << " " << ra;
        }
        // Bottom jumpers for each radio code, grade and flexibility, again inside the band.
        for (const char *radio : {"NF", "DF"})
            for (int grade = 0; grade < 3; ++grade)
                for (const char *flex : {"N", "Y"})
                    EXPECT_GT(count(c.JumperLines,
                                    [&](const CatalogLine &j) {
                                        return j.field(JumperCol::RightAngle).isEmpty() &&
                                               j.field(JumperCol::LowerCode) == S(radio) &&
                                               j.field(JumperCol::Grade).toInt() == grade &&
                                               j.field(JumperCol::Flexible) == S(flex);
                                    }),
                              0)
                        << "bottom jumper " << radio << " grade " << grade << " " << flex;
        for (const QString &size : sizes)
            EXPECT_GT(count(c.FeederLines,
                            [&](const CatalogLine &f) { return f.field(FeederCol::CableSize) == size; }),
                      0)
                << "feeder " << str(size);
        // An arrestor for every bottom assembly's upper end ("None" is always offered as well).
        for (int i = 0; i < c.JumperLines.size(); ++i) {
            const CatalogLine j = c.JumperLines[i];
            // Only bottom assemblies inside the band need an arrestor of the band that mates with
            // their upper end.
            if (j.field(JumperCol::RightAngle).isEmpty() && inBand(j, b.low, b.high)) {
                EXPECT_GT(count(c.SurgeLines,
                                [&](const CatalogLine &s) {
                                    return surgeMatingCode(s) == j.field(JumperCol::UpperCode);
                                }),
                          0)
                    << "arrestor for " << str(j.fieldString(JumperCol::PartNumber));
            }
        }
    }
    // Antenna rules: UHF connectors only below 800 MHz, a mount for every antenna.
    for (int i = 0; i < c.AntennaLines.size(); ++i) {
        const CatalogLine a = c.AntennaLines[i];
        const QString pn = a.fieldString(AntennaCol::PartNumber);
        const QStringView connector = a.field(AntennaCol::Connector);
        // Connector 2 is allowed only on an antenna whose high frequency is below 800 MHz.
        EXPECT_TRUE(connector == u"0" || connector == u"1" ||
                    (connector == u"2" && num(a.field(AntennaCol::HighFrequency)) < 800))
            << str(pn);
        EXPECT_TRUE(a.field(AntennaCol::Pattern) == u"0" || a.field(AntennaCol::Pattern) == u"1") << str(pn);
        EXPECT_LT(a.field(AntennaCol::Polarization).toInt(), polarizations) << str(pn);
        // indexOf gives -1 when there is no 'M', so the mount counts as built in only if 'M' is
        // the seventh character or later.
        const qsizetype m = pn.indexOf(QLatin1Char('M'));
        const bool builtIn = m >= 6;
        const bool mounts =
            !a.field(AntennaCol::TiltMount).isEmpty() || !a.field(AntennaCol::NoTiltMount).isEmpty() ||
            !a.field(AntennaCol::TubeMount).isEmpty() || !a.field(AntennaCol::MicroSiteMount).isEmpty();
        // Exactly one of the two: a built-in mount and a mount column together fail, and so does
        // neither.
        EXPECT_NE(builtIn, mounts) << str(pn) << ": a built-in mount or a mount column";
        EXPECT_TRUE(!a.field(AntennaCol::TraditionalWeatherproofing).isEmpty() ||
                    !a.field(AntennaCol::ColdShrinkKit500).isEmpty())
            << str(pn) << ": weatherproofing";
        // With no dBd given, the dBi must be whole, because dBd is derived from it.
        if (a.field(AntennaCol::GainDbd).isEmpty()) {
            EXPECT_TRUE(isInteger(a.field(AntennaCol::GainDbi)))
                << str(pn) << ": dBd is derived from a whole dBi";
        }
    }
}

TEST(Electrical, FiguresArePhysicallyPlausible) {
    const Catalogs &c = data().cat;
    // Loss per 100 ft is a·√f + b·f; with a = 0.05, b = 0.001 and f = 850 that gives about 1.458 +
    // 0.85 = 2.31.
    auto loss = [](const CatalogLine &l, int a, int b, double f) {
        return num(l.field(a)) * std::sqrt(f) + num(l.field(b)) * f;
    };
    // Foam feeder loss per 100 ft at 850 and 1900 MHz.
    const struct {
        const char *pn;
        double at850, at1900;
    } feeders[] = {
        {"CXL4-50", 2.16, 3.38}, {"CXL45-50", 1.70, 2.70}, {"CXL5-50", 1.23, 1.92},
        {"CXL6-50", 0.94, 1.48}, {"CXL7-50", 0.75, 1.20},  {"CXL12-50", 0.60, 0.98},
    };
    // The table runs from the smallest to the largest size, and each price must be strictly above
    // the one before.
    double lastPrice = 0;
    for (const auto &f : feeders) {
        const auto line = FindCatalogLine(S(f.pn), c.FeederLines);
        ASSERT_TRUE(line) << f.pn;
        EXPECT_NEAR(loss(*line, FeederCol::LossA, FeederCol::LossB, 850), f.at850, 0.01) << f.pn;
        EXPECT_NEAR(loss(*line, FeederCol::LossA, FeederCol::LossB, 1900), f.at1900, 0.01) << f.pn;
        const double price = num(FindCatalogLine(S(f.pn), c.LomLines)->field(LomCol::ListPrice));
        EXPECT_GT(price, lastPrice) << f.pn << ": price per foot grows with size";
        lastPrice = price;
    }
    for (int i = 0; i < c.FeederLines.size(); ++i) {
        const CatalogLine f = c.FeederLines[i];
        // "N/A" marks a feeder without VSWR figures; it is skipped, since num would read it as 0.
        if (f.field(FeederCol::Vswr100) == u"N/A")
            continue;
        const double vswr100 = num(f.field(FeederCol::Vswr100)), vswr200 = num(f.field(FeederCol::Vswr200)),
                     vswrOver200 = num(f.field(FeederCol::VswrOver200));
        // VSWR may only grow from the 100 ft figure through 200 ft to beyond 200 ft, and stays
        // within 1.0 to 1.5.
        EXPECT_TRUE(vswr100 <= vswr200 && vswr200 <= vswrOver200)
            << str(f.fieldString(FeederCol::PartNumber));
        EXPECT_TRUE(vswr100 >= 1.0 && vswrOver200 <= 1.5) << str(f.fieldString(FeederCol::PartNumber));
    }
    // The lookup is by the part-number prefix, as stored in JUMPER.DAT.
    const auto superflex = FindCatalogLine(S("TJN-A-"), c.JumperLines);
    ASSERT_TRUE(superflex);
    EXPECT_NEAR(loss(*superflex, JumperCol::LossA, JumperCol::LossB, 850), 3.5, 0.05);
    EXPECT_NEAR(loss(*superflex, JumperCol::LossA, JumperCol::LossB, 1900), 5.5, 0.05);

    struct Range {
        const CatalogLines *lines;
        int column;
        double low, high;
        const char *what;
    };
    // Both limits are inclusive; an unreadable field reads as 0 and therefore fails every range
    // here.
    const Range ranges[] = {
        {&c.ConnectorLines, ConnectorCol::InsertionLoss, 0.02, 0.10, "connector loss"},
        {&c.SurgeLines, SurgeCol::InsertionLoss, 0.1, 0.2, "arrestor loss"},
        {&c.SurgeLines, SurgeCol::Vswr, 1.0, 1.2, "arrestor VSWR"},
        {&c.AntennaLines, AntennaCol::Vswr, 1.3, 1.5, "antenna VSWR"},
        {&c.JumperLines, JumperCol::Vswr, 1.05, 1.3, "jumper VSWR"},
    };
    for (const Range &r : ranges)
        for (int i = 0; i < r.lines->size(); ++i)
            EXPECT_TRUE(num(r.lines->at(i).field(r.column)) >= r.low &&
                        num(r.lines->at(i).field(r.column)) <= r.high)
                << r.what << ": " << str(r.lines->at(i).fieldString(CatalogCol::PartNumber));
    for (int i = 0; i < c.AntennaLines.size(); ++i) {
        const CatalogLine a = c.AntennaLines[i];
        const QString pn = a.fieldString(AntennaCol::PartNumber);
        const double dbi = num(a.field(AntennaCol::GainDbi));
        const bool omni = a.field(AntennaCol::Pattern) == u"0";
        // Omni antennas lie between 6 and 11 dBi, sector antennas between 12.5 and 18.5.
        EXPECT_TRUE(omni ? dbi >= 6 && dbi <= 11 : dbi >= 12.5 && dbi <= 18.5) << str(pn);
        const double price = num(FindCatalogLine(pn, c.LomLines)->field(LomCol::ListPrice));
        // Each antenna's list price comes from M_LOM.DAT and must lie between 200 and 2500.
        EXPECT_TRUE(price >= 200 && price <= 2500) << str(pn);
    }
    for (int i = 0; i < c.ConnectorLines.size(); ++i) {
        const QString pn = c.ConnectorLines[i].fieldString(ConnectorCol::PartNumber);
        const double price = num(FindCatalogLine(pn, c.LomLines)->field(LomCol::ListPrice));
        // Connector list prices must lie between 10 and 200.
        EXPECT_TRUE(price >= 10 && price <= 200) << str(pn);
    }
}

TEST(Pictures, EveryPictureNamedIsAGifInTheGifFolder) {
    const Data &d = data();
    QDir gif(kApp + S("GIF"));
    // Names are matched ignoring case, so "NA.GIF" and "na.gif" both find one file on disk.
    QHash<QString, QString> files; // lower-case name -> name on disk
    for (const QString &name : gif.entryList(QDir::Files)) {
        // Two files that differ only in letter case would make that match ambiguous.
        EXPECT_FALSE(files.contains(name.toLower())) << "two spellings of " << str(name);
        files.insert(name.toLower(), name);
    }
    QStringList named = {
        // Custom Settings dialog
        S("stanhang.gif"),
        S("snapinhang.gif"),
        S("clickonhang.gif"),
        S("grabfasthang.gif"),
        S("hoist3.gif"),
        // antenna page
        S("429-1.GIF"),
        S("430-1.GIF"),
        S("OMNI.GIF"),
        S("SECTOR.GIF"),
        S("2TO1.GIF"),
        S("3TO2.GIF"),
        S("SEC-TILT.GIF"),
        S("SECFLUSH.GIF"),
        S("SEC-TUBE.GIF"),
        S("MICRO.GIF"),
        S("COLD.GIF"),
        S("P565.GIF"),
        // jumper pages
        S("429-2.GIF"),
        S("430-2.GIF"),
        S("WALLSG2.GIF"),
        S("WALLSIT2.GIF"),
        S("WALLSMI2.GIF"),
        S("BWALLST2.GIF"),
        S("WALLST2.GIF"),
        S("NA.GIF"),
        // installation hardware page
        S("na.gif"),
        S("aport2.gif"),
        S("cold.gif"),
        // site location page
        S("TOWER.GIF"),
        S("MONOPOLE.GIF"),
        S("ROOFTOP.GIF"),
        S("PARAPET.GIF"),
    };
    // The hardware catalog's picture column is optional; only the names that are present are
    // checked.
    for (int i = 0; i < d.cat.HardwareLines.size(); ++i)
        if (!d.cat.HardwareLines[i].field(HardwareCol::Picture).isEmpty())
            named << d.cat.HardwareLines[i].fieldString(HardwareCol::Picture);
    // Every value of [Graphics] is a picture name.
    for (const QString &key : d.ini.readSection(S("Graphics")))
        named << d.ini.readString(S("Graphics"), key);
    QSet<QString> used;
    for (const QString &name : named) {
        // ASSERT, since the header is read next from the file found.
        ASSERT_TRUE(files.contains(name.toLower())) << str(name) << " missing";
        used.insert(name.toLower());
        // The first six bytes must be one of the two GIF signatures.
        const QByteArray head = readBytes(gif.filePath(files.value(name.toLower()))).left(6);
        EXPECT_TRUE(head == "GIF89a" || head == "GIF87a") << str(name);
    }
    // The files not named by any list, column or setting are reported as well.
    for (const QString &file : files.keys())
        EXPECT_TRUE(used.contains(file)) << "picture named nowhere: " << str(files.value(file));
}

TEST(DiscountFile, ReadsBackWithACategoryForEveryDiscountClass) {
    const QByteArray bytes = readBytes(kApp + S("VEMA.DSC"));
    // 16 bytes is the file with no records: a 4-byte version, two 2-byte counts and 8 trailing
    // bytes.
    ASSERT_GE(bytes.size(), 16);
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    qsizetype at = 0;
    // Returns the offset of the next n bytes and moves past them; running past the end is reported
    // without stopping.
    auto take = [&](qsizetype n) {
        EXPECT_LE(at + n, bytes.size());
        const qsizetype from = at;
        at += n;
        return from;
    };
    // A one-byte length followed by the text, clipped to the field's width; a length above the
    // width is reported.
    auto text = [&](qsizetype from, int width) {
        const int length = p[from];
        EXPECT_LE(length, width);
        return QString::fromLatin1(bytes.constData() + from + 1, std::min(length, width));
    };
    // The file starts with a version of 1.
    EXPECT_EQ(qFromLittleEndian<qint32>(p + take(4)), 1);
    const int n = qFromLittleEndian<quint16>(p + take(2));
    // Room is needed for the n 160-byte records, the 6 header bytes and the 2-byte second count.
    ASSERT_EQ(bytes.size() >= 8 + 160 * n, true);
    QStringList codes;
    for (int i = 0; i < n; ++i) {
        const qsizetype record = take(160);
        // The code is the first text of a record, up to 75 characters; the second text starts at
        // byte 76.
        codes << text(record, 75);
        EXPECT_FALSE(text(record + 76, 75).isEmpty());
        double percent = 0;
        // The percentage is the last 8 bytes of a 160-byte record, a little-endian double whose
        // bits are copied into a double.
        const quint64 bits = qFromLittleEndian<quint64>(p + record + 152);
        std::memcpy(&percent, &bits, sizeof percent);
        EXPECT_TRUE(std::isfinite(percent) && percent >= 0 && percent <= 100) << str(codes.last());
    }
    const int m = qFromLittleEndian<quint16>(p + take(2));
    // The exact size is 4 + 2 + 160·n + 2 + 256·m + 8; with n = 3 and m = 1 that is 752 bytes.
    ASSERT_EQ(bytes.size(), 16 + 160 * n + 256 * m);
    for (int i = 0; i < m; ++i)
        EXPECT_FALSE(text(take(256), 255).isEmpty());
    // The 8 trailing bytes are skipped; they are not checked.
    take(8);
    EXPECT_GE(m, 1);

    // Lookup is by code without regard to case; tools (NET) are sold at list price.
    QSet<QString> classes;
    // Every discount class used in either part catalog needs a code in the file.
    for (const CatalogLines *lines : {&data().cat.LomLines, &data().cat.JumperLomLines})
        for (int i = 0; i < lines->size(); ++i)
            classes.insert(lines->at(i).fieldString(LomCol::DiscountClass));
    bool onlyCaseInsensitive = false;
    for (const QString &cls : classes) {
        // NET is sold at list price and has no code.
        if (cls == u"NET")
            continue;
        const bool exact = codes.contains(cls);
        const bool found = codes.contains(cls, Qt::CaseInsensitive);
        EXPECT_TRUE(found) << "discount class " << str(cls);
        // At least one class must be found only when case is ignored, so the lookup must not
        // compare case.
        onlyCaseInsensitive = onlyCaseInsensitive || (found && !exact);
    }
    EXPECT_TRUE(classes.contains(S("NET")));
    EXPECT_TRUE(onlyCaseInsensitive) << "one class is written in small letters in the catalog";
    // A code listed twice makes the list longer than its set of distinct codes.
    EXPECT_GT(codes.size(), QSet<QString>(codes.begin(), codes.end()).size())
        << "one code twice: the first wins";
}

// The shipped data set holds together: every part number a catalog column or a
// setting names is in the catalog its category is read from, every line has the
// columns its readers use, every choice of the wizard leads to a non-empty list,
// every picture named is a GIF and the discount file reads back.
//
// The folders are the source folders data/app and data/common.
#include "common/platform/ini_file.h"
#include "planner/core/catalog.h"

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

QString S(const char *text) {
    return QString::fromLatin1(text);
}
std::string str(const QString &text) {
    return text.toStdString();
}

const QString kApp = QDir(S(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/');
const QString kCommon = QDir(S(VEMA_SHIPPED_DATA "/common")).absolutePath();

// Everything the checks read, loaded once.
struct Data {
    Catalogs cat;
    platform::IniFile ini{kApp + S("VEMA.INI")};
    Data() { cat.LoadCatalogs(CatalogFolders{kApp, QString(), kCommon}); }

    QStringList list(const char *section, const char *key) const {
        const QString value = ini.readString(S(section), S(key));
        return value.isEmpty() ? QStringList() : SplitFields(value, S("|"));
    }
    QString def(const char *key) const { return ini.readString(S("DefSettings"), S(key)); }
};

const Data &data() {
    static const Data d;
    return d;
}

QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a text file, without their CRLF.
QStringList rawLines(const QString &path) {
    QStringList lines = QString::fromLatin1(readBytes(path)).split(S("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isNumber(QStringView text) {
    bool ok = false;
    (void)text.toDouble(&ok);
    return ok;
}
bool isInteger(QStringView text) {
    static const QRegularExpression re(S("^-?[0-9]+$"));
    return re.match(text.toString()).hasMatch();
}
double num(QStringView text) {
    return text.toDouble();
}

// The frequency window of every band-filtered list: the line covers the whole band.
bool inBand(const CatalogLine &line, int low, int high) {
    return num(line.field(0)) <= low && num(line.field(1)) >= high;
}

struct Band {
    QString name;
    int low, high;
};
std::vector<Band> bands() {
    std::vector<Band> out;
    const CatalogLines &freq = data().cat.FreqLines;
    for (int i = 0; i < freq.size(); ++i)
        out.push_back({freq[i].fieldString(1), freq[i].field(2).toInt(), freq[i].field(3).toInt()});
    return out;
}

// The part number a jumper page orders for assembly `p` of length `length`.
QString orderNumber(const QString &p, const QString &length, bool metres, const QSet<QString> &stocked) {
    if (stocked.contains(p + length)) {
        if (!metres)
            return p + length;
        const int dot = length.indexOf(QLatin1Char('.'));
        return dot < 0 ? p + length + S("M") : p + length.left(dot) + S("M") + length.mid(dot + 1);
    }
    if (stocked.contains(p))
        return metres ? p + S("M") : p;
    return p;
}

// The code a surge arrestor presents to the bottom jumper.
QString surgeMatingCode(const CatalogLine &line) {
    if (line.field(8) == u"4")
        return line.field(5) == u"NM" ? S("NF") : S("DF");
    const QStringView c = line.field(6);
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
    const CatalogLines &w = data().cat.WeatherLines;
    for (int i = 0; i < w.size(); ++i)
        if (w[i].field(0) == size && w[i].field(3) == letter && !w[i].field(column).isEmpty())
            return w[i].fieldString(column);
    return {};
}

QStringList hardwareTexts(const QStringList &types, const QString &size = {}) {
    QStringList out;
    const CatalogLines &hw = data().cat.HardwareLines;
    for (int i = 0; i < hw.size(); ++i)
        if (types.contains(hw[i].fieldString(1)) && (size.isEmpty() || hw[i].field(0) == size))
            out << hw[i].fieldString(2);
    return out;
}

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
    QStringList out;
    for (int i = 0; i < jumperLom.size(); ++i) {
        const CatalogLine jumper = jumperLom[i];
        std::optional<CatalogLine> last;
        for (int k = 0; k < lom.size(); ++k)
            if (lom[k].field(2) == jumper.field(2))
                last = lom[k];
        if (!last) {
            out << jumper.fieldString(2) + S(": not in M_LOM.DAT");
            continue;
        }
        for (int col = 0; col < std::max(jumper.fieldCount(), last->fieldCount()); ++col)
            if (last->field(col) != jumper.field(col))
                out << S("%1: column %2 is \"%3\" in M_LOM.DAT, \"%4\" in JUMPERLOM.DAT")
                           .arg(jumper.fieldString(2))
                           .arg(col)
                           .arg(last->fieldString(col), jumper.fieldString(col));
    }
    return out;
}

const QStringList kTextFiles = {S("VEMA.INI"),         S("DAT/FREQ.DAT"),   S("DAT/ANTENNA.DAT"),
                                S("DAT/ANTDBS.DAT"),   S("DAT/JUMPER.DAT"), S("DAT/JUMPERLOM.DAT"),
                                S("DAT/KORAX.DAT"),    S("DAT/SURGE.DAT"),  S("DAT/CONNECT.DAT"),
                                S("DAT/HARDWARE.DAT"), S("DAT/GROUND.DAT"), S("DAT/WEATHER.DAT")};

} // namespace

TEST(DataFiles, AreShippedAsPlainAsciiWithCrlfLineEnds) {
    QStringList paths;
    for (const QString &f : kTextFiles)
        paths << kApp + f;
    paths << kCommon + S("/M_LOM.DAT");
    for (const QString &path : paths) {
        const QByteArray bytes = readBytes(path);
        ASSERT_FALSE(bytes.isEmpty()) << str(path);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            ASSERT_LT(c, 128) << str(path) << " byte " << i;
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << str(path) << " bare LF at byte " << i;
            }
        }
        EXPECT_TRUE(bytes.endsWith("\r\n")) << str(path);
    }
    // The user creates OTHFREQ.DAT; one discount file only (several make start-up pick another).
    EXPECT_FALSE(QFileInfo::exists(kApp + S("DAT/OTHFREQ.DAT")));
    EXPECT_EQ(QDir(kApp).entryList({S("*.dsc"), S("*.DSC")}, QDir::Files), QStringList{S("VEMA.DSC")});
}

TEST(DataFiles, EveryLineHasTheColumnsItsReadersUse) {
    const Catalogs &c = data().cat;
    struct Case {
        const CatalogLines *lines;
        int minFields;
        QList<int> numeric;  // columns read as numbers
        QList<int> required; // columns that must not be empty
    };
    const Case cases[] = {
        {&c.FreqLines, 4, {0, 2, 3}, {0, 1, 2, 3}},
        {&c.AntennaLines, 40, {0, 1, 7, 14}, {2, 4, 7, 14, 18, 37, 38, 39}},
        {&c.JumperLines, 30, {0, 1, 6, 17, 25, 26, 28, 29}, {2, 4, 5, 7, 8, 9, 10, 11, 19, 20, 21}},
        {&c.FeederLines, 36, {0, 1, 32, 33}, {2, 4, 5, 29, 30, 31, 35}},
        {&c.SurgeLines, 11, {0, 1, 9, 10}, {2, 4, 5, 6, 8}},
        {&c.ConnectorLines, 10, {0, 1, 9}, {2, 4, 5, 7, 8}},
        {&c.HardwareLines, 7, {6}, {0, 1, 2, 4, 5, 6}},
        {&c.GroundLines, 9, {3, 4}, {0, 1, 2, 3, 4}},
        {&c.WeatherLines, 19, {}, {0, 3}},
        {&c.LomLines, 12, {5}, {2, 4, 5, 7}},
        {&c.JumperLomLines, 12, {5}, {2, 4, 5, 7}},
    };
    for (const Case &k : cases) {
        ASSERT_GT(k.lines->size(), 0) << str(k.lines->name());
        for (int i = 0; i < k.lines->size(); ++i) {
            const CatalogLine line = k.lines->at(i);
            const std::string where = str(k.lines->name() + S(": ") + line.text());
            ASSERT_GE(line.fieldCount(), k.minFields) << where;
            for (int col : k.numeric)
                EXPECT_TRUE(isNumber(line.field(col))) << where << " column " << col;
            for (int col : k.required)
                EXPECT_FALSE(line.field(col).isEmpty()) << where << " column " << col;
        }
    }
    // Whole numbers where the readers convert strictly.
    for (int i = 0; i < c.HardwareLines.size(); ++i)
        EXPECT_TRUE(isInteger(c.HardwareLines[i].field(6))) << str(c.HardwareLines[i].text());
    for (int i = 0; i < c.GroundLines.size(); ++i)
        EXPECT_TRUE(isInteger(c.GroundLines[i].field(3)) && isInteger(c.GroundLines[i].field(4)))
            << str(c.GroundLines[i].text());
    // Header lines: the antenna titles, and the other makers' titles in digest order.
    ASSERT_EQ(c.AntennaHeader.size(), 1);
    EXPECT_EQ(c.AntennaHeader[0].fieldCount(), 40);
    ASSERT_EQ(c.AntDbsHeader.size(), 1);
    EXPECT_EQ(c.AntDbsHeader[0].fieldCount(), 7);
    EXPECT_EQ(c.AntDbsLines.size(), 1); // no sample rows: the user's own list starts empty
}

TEST(PartCatalogs, EveryPartLineHasTwelvePricedFields) {
    const Catalogs &c = data().cat;
    EXPECT_GE(c.LomLines.size(), 300);
    QSet<QString> customerCodes, customerPrices;
    bool unreadableFrequency = false;
    for (const CatalogLines *lines : {&c.LomLines, &c.JumperLomLines}) {
        QSet<QString> seen;
        for (int i = 0; i < lines->size(); ++i) {
            const CatalogLine l = lines->at(i);
            const std::string where = str(lines->name() + S(": ") + l.text());
            EXPECT_EQ(l.fieldCount(), 12) << where;
            EXPECT_TRUE(isInteger(l.field(7))) << where;
            EXPECT_TRUE(isNumber(l.field(5)) && num(l.field(5)) >= 0) << where;
            const QStringView price = l.field(9);
            EXPECT_TRUE(price.isEmpty() || price == u"x" || isNumber(price)) << where;
            EXPECT_LE(l.field(4).size(), 200) << where;
            EXPECT_LE(l.field(10).size(), 75) << where;
            EXPECT_LE(l.field(11).size(), 75) << where;
            EXPECT_FALSE(seen.contains(l.fieldString(2))) << "part number twice: " << where;
            seen.insert(l.fieldString(2));
            const QString code = l.fieldString(8);
            customerCodes.insert(code == u"x" || code == u"*" || code.isEmpty() ? code : S("real"));
            customerPrices.insert(price == u"x" || price.isEmpty() ? price.toString() : S("number"));
            unreadableFrequency = unreadableFrequency || !isNumber(l.field(0));
        }
    }
    EXPECT_EQ(customerCodes, (QSet<QString>{S("x"), S("*"), S(""), S("real")}));
    EXPECT_EQ(customerPrices, (QSet<QString>{S("x"), S(""), S("number")}));
    EXPECT_TRUE(unreadableFrequency) << "one part should fall back to 0.5/8800 MHz";
}

TEST(PartCatalogs, OutlineHasAllSixLevelsAndEveryHeadingFindsItsOwnSection) {
    const QStringList lines = rawLines(kCommon + S("/M_LOM.DAT"));
    ASSERT_GT(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].startsWith(QLatin1Char(';'))) << "title line " << i;
    const QString markers = S("[{~#`^");
    const QString closers = S("]}~#`^");
    int depth = 0, parts = 0;
    QSet<int> levels;
    std::vector<std::pair<int, int>> sectionParts; // marker line, parts up to the next "["
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')) || l.startsWith(QLatin1Char('B')))
            continue;
        const int level = static_cast<int>(markers.indexOf(l.at(0))) + 1;
        if (level == 0) {
            // A part line, as the browser and the loader both see it.
            EXPECT_FALSE(l.startsWith(QLatin1Char(' '))) << str(l);
            EXPECT_EQ(l.count(QLatin1Char('|')), 11) << str(l);
            ++parts;
            for (auto &s : sectionParts)
                if (s.second >= 0)
                    ++s.second;
            continue;
        }
        levels.insert(level);
        EXPECT_LE(level, depth + 1) << "level skipped at " << str(l);
        depth = level;
        const qsizetype close = l.indexOf(closers.at(level - 1), 1);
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
        sectionParts.push_back({i, 0});
    }
    EXPECT_EQ(levels, (QSet<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(parts, data().cat.LomLines.size()) << "browser and loader see the same parts";
    bool large = false, small = false;
    for (const auto &s : sectionParts) {
        const int count = s.second >= 0 ? s.second : -1 - s.second;
        large = large || count > 11;
        small = small || (count > 0 && count <= 11);
    }
    EXPECT_TRUE(large && small) << "sections with more and with fewer parts than one page";
}

TEST(CrossReferences, EveryNamedPartIsInItsCatalogWithItsCategory) {
    const Catalogs &c = data().cat;
    auto isCustomerHardware = [](const CatalogLine &l) { return l.field(1).toInt() >= 28; };
    struct Ref {
        const CatalogLines *source;
        QList<int> columns;
        QSet<int> categories;
        std::function<bool(const CatalogLine &)> when;
        bool sameDescription; // the pages compare the catalog's description with the part's
    };
    const Ref refs[] = {
        {&c.AntennaLines, {2}, {1}, {}, true},
        {&c.AntennaLines, {33, 34, 35, 36}, {2}, {}, false},
        {&c.AntennaLines, {29}, {11}, {}, false},
        {&c.AntennaLines, {30, 31, 32}, {10, 13}, {}, false},
        {&c.FeederLines, {2}, {3}, {}, true},
        {&c.FeederLines, {35}, {100}, {}, false},
        {&c.ConnectorLines, {2}, {41, 42}, {}, true},
        {&c.SurgeLines, {2}, {8}, {}, true},
        {&c.HardwareLines, {4, 5}, {6}, [&](const CatalogLine &l) { return !isCustomerHardware(l); }, false},
        {&c.HardwareLines, {4, 5}, {102}, isCustomerHardware, false},
        {&c.GroundLines, {5, 6, 7, 8}, {5}, {}, false},
        {&c.WeatherLines, {5, 7, 8, 18}, {12}, {}, false},
    };
    for (const Ref &r : refs)
        for (int i = 0; i < r.source->size(); ++i) {
            const CatalogLine line = r.source->at(i);
            if (r.when && !r.when(line))
                continue;
            for (int col : r.columns) {
                const QString pn = line.fieldString(col);
                if (pn.isEmpty())
                    continue;
                const auto part = FindCatalogLine(pn, c.LomLines);
                ASSERT_TRUE(part) << str(r.source->name()) << " column " << col << ": " << str(pn)
                                  << " not in M_LOM.DAT";
                EXPECT_TRUE(r.categories.contains(part->field(7).toInt()))
                    << str(pn) << " has category " << str(part->fieldString(7));
                if (r.sameDescription) {
                    EXPECT_EQ(str(part->fieldString(4)), str(line.fieldString(4))) << str(pn);
                }
            }
        }
    // The part numbers the pages add by themselves.
    const struct {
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
        EXPECT_EQ(part->field(7).toInt(), f.category) << f.pn;
    }
    // Jumper assemblies: a top assembly has a right-angle index, a bottom one none.
    for (int i = 0; i < c.JumperLines.size(); ++i) {
        const CatalogLine j = c.JumperLines[i];
        const bool top = !j.field(22).isEmpty();
        if (top) {
            EXPECT_TRUE(j.field(22) == u"0" || j.field(22) == u"1") << str(j.text());
            EXPECT_FALSE(j.field(20) == u"NF" || j.field(20) == u"DF")
                << "offered as a bottom jumper too: " << str(j.text());
        }
        const auto part = FindCatalogLine(j.fieldString(2), c.JumperLomLines);
        ASSERT_TRUE(part) << str(j.fieldString(2)) << " not in JUMPERLOM.DAT";
        EXPECT_EQ(part->field(7).toInt(), top ? 71 : 72) << str(j.fieldString(2));
        EXPECT_EQ(str(part->fieldString(4)), str(j.fieldString(4)));
    }
}

TEST(CrossReferences, EveryJumperAssemblyIsInM_LomAsInJumperLom) {
    const Catalogs &c = data().cat;
    EXPECT_EQ(jumpersOutOfStep(c.LomLines, c.JumperLomLines), QStringList()) << "shipped data";

    // The check finds each way a copy can drift apart.
    struct Case {
        const char *what;
        std::function<void(QStringList &)> breakLom;
        const char *reported;
    } cases[] = {
        {"stocked assembly missing",
         [](QStringList &l) { l.removeIf([](const QString &t) { return t.contains(S("|TJN-A-6|")); }); },
         "TJN-A-6: not in M_LOM.DAT"},
        {"another discount class",
         [](QStringList &l) {
             for (QString &t : l)
                 if (t.contains(S("|TJN-A-2M5|")))
                     t.replace(S("|D|71|x|"), S("|C|71|x|"));
         },
         "TJN-A-2M5: column 6 is \"C\""},
        {"a later line with another customer code",
         [](QStringList &l) {
             QStringList fields = SplitFields(l.filter(S("|BJN-B-M|")).first());
             fields[8] = S("VX-J0001");
             l << fields.join(QLatin1Char('|'));
         },
         "BJN-B-M: column 8 is \"VX-J0001\""},
    };
    for (const Case &k : cases) {
        QStringList lom = c.LomLines.texts();
        k.breakLom(lom);
        const QStringList found = jumpersOutOfStep(CatalogLines(S("M_LOM.DAT"), lom), c.JumperLomLines);
        ASSERT_EQ(found.size(), 1) << k.what << ": " << str(found.join(S("; ")));
        EXPECT_TRUE(found.first().startsWith(S(k.reported))) << k.what << ": " << str(found.first());
    }
}

TEST(CrossReferences, StockedAssembliesAndLengthListsGiveOrderableNumbers) {
    const Data &d = data();
    QSet<QString> stocked;
    for (const QString &key : d.ini.readSection(S("Quorvel")))
        stocked.insert(key);
    ASSERT_FALSE(stocked.isEmpty());
    const QStringList metres = d.list("JumperLengths", "Metres");
    const QStringList topFeet = d.list("JumperLengths", "TopFeet");
    const QStringList feet = d.list("JumperLengths", "Feet");
    // The jumper pages refuse a length above the number of items of its list.
    for (const QStringList *list : {&metres, &topFeet, &feet}) {
        ASSERT_FALSE(list->isEmpty());
        for (const QString &item : *list)
            EXPECT_TRUE(isNumber(item) && num(item) >= 0.5 && num(item) <= list->size()) << str(item);
    }
    for (const char *stock : {"1", "2", "2.5", "3"})
        EXPECT_TRUE(metres.contains(S(stock))) << "stocked length " << stock << " m";
    for (const char *stock : {"3", "6", "8", "10"})
        EXPECT_TRUE(topFeet.contains(S(stock)) && feet.contains(S(stock)))
            << "stocked length " << stock << " ft";

    QSet<QString> assemblies;
    bool lengthPriced = false;
    const CatalogLines &jumpers = d.cat.JumperLines;
    for (int i = 0; i < jumpers.size(); ++i) {
        const QString p = jumpers[i].fieldString(2);
        assemblies.insert(p);
        const bool top = !jumpers[i].field(22).isEmpty();
        const int category = top ? 71 : 72;
        for (const auto &[list, inMetres] :
             {std::pair{&metres, true}, std::pair{top ? &topFeet : &feet, false}})
            for (const QString &length : *list) {
                const QString number = orderNumber(p, length, inMetres, stocked);
                lengthPriced = lengthPriced || number == p;
                const auto part = FindCatalogLine(number, d.cat.JumperLomLines);
                ASSERT_TRUE(part) << str(number) << " (" << str(p) << ", " << str(length)
                                  << (inMetres ? " m" : " ft") << ")";
                EXPECT_EQ(part->field(7).toInt(), category) << str(number);
            }
    }
    EXPECT_TRUE(lengthPriced);
    // Each stocked key is an assembly, with or without a listed length.
    for (const QString &key : stocked) {
        bool derived = assemblies.contains(key);
        for (const QString &p : assemblies)
            for (const QStringList *list : {&metres, &topFeet, &feet})
                derived = derived || (key.startsWith(p) && list->contains(key.mid(p.size())));
        EXPECT_TRUE(derived) << str(key);
    }
}

TEST(CrossReferences, EveryCableSizeHasHardwareKitsAndConnectors) {
    const Data &d = data();
    const Catalogs &c = d.cat;
    const QStringList sizes = columnValues(c.FeederLines, 5);
    ASSERT_EQ(sizes.size(), 9);

    // Hardware types listed for a cable size: the attachment sections, the
    // adapters and grips the generators add, and the customer-edition kit.
    QStringList sized = {S("4"), S("9"), S("16"), S("17"), S("18"), S("28")};
    for (int t = 10; t <= 15; ++t)
        sized << QString::number(t);
    for (const char *section : {"StdCableAttach", "CustomCableAttach"})
        for (const QString &mount : d.ini.readSection(S(section)))
            for (const QString &type : d.list(section, mount.toLatin1().constData()))
                if (!sized.contains(type))
                    sized << type;
    const QStringList topCodes = QStringList{S("NM"), S("DM"), S("UM")};
    QStringList bottomCodes = {S("NM"), S("DM"), S("NF"), S("DF")};
    QStringList arrestorCodes; // codes of arrestors the feeder connector sits on
    for (int i = 0; i < c.SurgeLines.size(); ++i) {
        bottomCodes << c.SurgeLines[i].fieldString(5);
        if (c.SurgeLines[i].field(2).contains(u"KVRS"))
            arrestorCodes << c.SurgeLines[i].fieldString(5);
    }
    for (int i = 0; i < c.JumperLines.size(); ++i)
        if (c.JumperLines[i].field(22).isEmpty())
            bottomCodes << c.JumperLines[i].fieldString(19);
    ASSERT_FALSE(arrestorCodes.isEmpty());
    const QStringList kitsWithout = {S("2.25")}; // butyl tape only: the traditional kit is counted

    for (const QString &size : sizes) {
        SCOPED_TRACE(str(size));
        for (const QString &type : sized) {
            const bool hasSizes =
                type != u"1" && type != u"7" && type != u"8" && type != u"19" && type != u"20";
            if (hasSizes) {
                EXPECT_FALSE(hardwareTexts({type}, size).isEmpty()) << "hardware type " << str(type);
            }
        }
        // Three kinds of grounding kit, each with wire lengths and lugs.
        QSet<QString> kinds;
        for (int i = 0; i < c.GroundLines.size(); ++i) {
            const CatalogLine g = c.GroundLines[i];
            if (g.field(0) != size)
                continue;
            const QString name = g.fieldString(2);
            const QString code = name.contains(u"PLUS")         ? S("2")
                                 : !name.contains(u"EARTHWELL") ? S("3")
                                                                : S("1");
            EXPECT_EQ(g.fieldString(1), code) << str(name);
            kinds.insert(code);
            EXPECT_TRUE(!g.field(5).isEmpty() || !g.field(6).isEmpty() || !g.field(7).isEmpty() ||
                        !g.field(8).isEmpty());
        }
        EXPECT_EQ(kinds, (QSet<QString>{S("1"), S("2"), S("3")}));
        // Weatherproofing kits for every jumper connector letter and feeder series.
        if (!kitsWithout.contains(size)) {
            QStringList letters = {S("N"), S("D")};
            if (size <= S("0.875"))
                letters << S("U");
            for (const QString &letter : letters)
                for (int column : {5, 7, 8})
                    EXPECT_FALSE(weatherKit(size, letter, column).isEmpty())
                        << str(letter) << " column " << column;
        } else {
            EXPECT_TRUE(weatherKit(size, S("N"), 7).isEmpty());
        }
        if (size == u"0.875" || size == u"1.25" || size == u"1.625") {
            EXPECT_FALSE(weatherKit(size, S("I"), 18).isEmpty()) << "integrated arrestor";
        }
        // Connectors for every code the feeder's ends can meet.
        auto connectors = [&](const QString &code, const char *end) {
            int n = 0;
            for (int i = 0; i < c.ConnectorLines.size(); ++i) {
                const CatalogLine k = c.ConnectorLines[i];
                if (k.field(8) != size)
                    continue;
                const QString desc = k.fieldString(4).toUpper();
                if (*end == 'T')
                    n += k.field(5) == code && k.field(7) != u"17" && !desc.contains(u"BULKHEAD") &&
                         !desc.contains(u"PANEL");
                else if (*end == 'B')
                    n += k.field(5) == code;
                else
                    n += k.field(6) == code && k.field(7) == u"17";
            }
            return n;
        };
        for (const QString &code : topCodes)
            if (code != u"UM" || size <= S("0.875")) { // UHF sizes stop at 7/8 in
                EXPECT_GT(connectors(code, "T"), 0) << "top " << str(code);
            }
        for (const QString &code : bottomCodes)
            EXPECT_GT(connectors(code, "B"), 0) << "bottom " << str(code);
        for (const QString &code : arrestorCodes)
            EXPECT_GT(connectors(code, "S"), 0) << "on arrestor " << str(code);
    }
    // Sized catalogs use the feeder's size texts, nothing else.
    int kinds20 = 0;
    for (const CatalogLines *lines : {&c.GroundLines, &c.WeatherLines})
        for (const QString &s : columnValues(*lines, 0))
            EXPECT_TRUE(sizes.contains(s)) << str(lines->name()) << " " << str(s);
    for (const QString &s : columnValues(c.ConnectorLines, 8))
        EXPECT_TRUE(sizes.contains(s)) << "CONNECT.DAT " << str(s);
    for (int i = 0; i < c.HardwareLines.size(); ++i) {
        const CatalogLine h = c.HardwareLines[i];
        const int type = h.field(1).toInt();
        if (type == 20) {
            EXPECT_EQ(h.fieldString(0), QString::number(++kinds20)) << "leg diameter items in order";
        } else if (sized.contains(h.fieldString(1)) && type != 1 && type != 19) {
            EXPECT_TRUE(sizes.contains(h.fieldString(0))) << str(h.text());
        }
        // A part number names one item type, whichever line holds it.
        for (int j = 0; j < i; ++j)
            for (int col : {4, 5})
                if (c.HardwareLines[j].field(4) == h.field(col) ||
                    c.HardwareLines[j].field(5) == h.field(col)) {
                    EXPECT_EQ(c.HardwareLines[j].field(1).toString(), h.field(1).toString())
                        << str(h.fieldString(col));
                }
    }
    EXPECT_EQ(kinds20, 5);
    // Adapter kits: size "0" is the angle adapter (code 100), size "1" the round one (101, 102).
    QStringList adapterSizes;
    for (int i = 0; i < c.HardwareLines.size(); ++i)
        if (c.HardwareLines[i].field(1) == u"1")
            adapterSizes << c.HardwareLines[i].fieldString(0);
    EXPECT_EQ(adapterSizes, (QStringList{S("0"), S("1")}));
}

TEST(Settings, DefaultsAreItemsOfTheListsTheyPreselect) {
    const Data &d = data();
    const Catalogs &c = d.cat;
    const QString mount = d.def("TypeMount");
    QStringList attachTypes = d.list("StdCableAttach", mount.toLatin1().constData());
    QStringList groundKit, wireLengths;
    for (int i = 0; i < c.GroundLines.size(); ++i) {
        groundKit << c.GroundLines[i].fieldString(2);
        if (c.GroundLines[i].field(2) == d.def("TypeGround"))
            wireLengths << c.GroundLines[i].fieldString(3);
    }
    // The surge list of the default bottom jumper in the default band.
    QStringList surge = {S("None")};
    const CatalogLine band = c.FreqLines[d.def("Frequency").toInt() - 1];
    const int low = band.field(2).toInt(), high = band.field(3).toInt();
    for (int i = 0; i < c.JumperLines.size(); ++i) {
        const CatalogLine j = c.JumperLines[i];
        if (!inBand(j, low, high) || !j.field(22).isEmpty() || j.field(20) != d.def("RadioConnect") ||
            j.field(21) != d.def("BottomJumperGradeIdx") ||
            j.field(7) != (d.def("BottomConnectAttachIdx") == u"1" ? u"Y" : u"N"))
            continue;
        for (int k = 0; k < c.SurgeLines.size(); ++k)
            if (inBand(c.SurgeLines[k], low, high) && surgeMatingCode(c.SurgeLines[k]) == j.field(19))
                surge << c.SurgeLines[k].fieldString(4);
        break; // the page shows the first assembly
    }
    const QStringList none = {S("None")};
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
         none + hardwareTexts({S("1"), S("7"), S("8"), S("16"), S("17"), S("18"), S("19"), S("20")})},
        {"AngleAdapter", none + hardwareTexts({S("1")})},
        {"Hoisting", hardwareTexts({S("4"), S("9")})},
        {"TypeGround", groundKit},
        {"LugAttach",
         {S("Factory One Hole Lug"), S("Factory Two Hole Lug"), S("Field One Hole Lug"),
          S("Field Two Hole Lug")}},
        {"NumLugHoles", {S("1"), S("2")}},
        {"GroundWireLgth", wireLengths},
        {"WeatherproofingIH", {S("Cold Shrink Kit"), S("Traditional Kit (Butyl Tape)")}},
        {"CableBoot", none + hardwareTexts({S("23"), S("24")})},
        {"EntrancePlate", none + hardwareTexts({S("25"), S("26")})},
    };
    for (const auto &k : cases) {
        ASSERT_TRUE(d.ini.valueExists(S("DefSettings"), S(k.key))) << k.key;
        EXPECT_TRUE(k.items.contains(d.def(k.key))) << k.key << "=" << str(d.def(k.key));
    }
    for (const char *key : {"NumberAntenna", "CableBootQuantity", "EntrancePlateQuantity", "RadioOutput"})
        EXPECT_TRUE(isInteger(d.def(key))) << key;
    EXPECT_TRUE(d.def("NumberAntenna").toInt() >= 1 && d.def("NumberAntenna").toInt() <= 18);
    EXPECT_TRUE(d.def("RadioOutput").toInt() >= 1 && d.def("RadioOutput").toInt() <= 999);
    EXPECT_TRUE(isNumber(d.def("CombinerLoss")) && num(d.def("CombinerLoss")) <= 9.99 &&
                d.def("CombinerLoss").size() <= 4);

    // The user's settings: every key in both sections, with a value the dialog offers.
    QStringList spacing, intervals, hoisting;
    for (int i = 2; i <= 20; ++i)
        spacing << (i % 2 ? QString::number(i / 2) + S(".5") : QString::number(i / 2));
    for (int i = 50; i <= 300; i += 10)
        (i <= 250 ? intervals : hoisting) << QString::number(i);
    hoisting = intervals + hoisting;
    const QStringList keys = d.ini.readSection(S("NewSettings"));
    EXPECT_EQ(keys.size(), 23);
    for (const QString &key : keys) {
        const QStringList &offered = key == u"cboIntervals"  ? intervals
                                     : key == u"cboHoisting" ? hoisting
                                     : key == u"Congrat"     ? QStringList{S("Y"), S("N")}
                                                             : spacing;
        for (const char *section : {"NewSettings", "DefSettings"})
            EXPECT_TRUE(offered.contains(d.ini.readString(S(section), key))) << section << " " << str(key);
    }
    for (const char *code : {"CXL4", "CXL45", "CXL5", "CXL6", "CXL7", "CXL12"})
        EXPECT_TRUE(keys.contains(S("cboStd") + S(code))) << code;

    // Polarization lists: both spellings of the omni key, item texts the antenna column indexes.
    for (const char *pattern : {"Omni", "Omnidirectional", "Sector"})
        EXPECT_EQ(d.list("Polarization", pattern), (QStringList{S("Single"), S("Dual")})) << pattern;
    EXPECT_EQ(d.ini.readString(S("Company"), S("CoName")).toUpper(), S("CORVANE"));
}

TEST(Settings, EveryMountHasAttachmentsWhoseHardwareExistsAndAPicture) {
    const Data &d = data();
    QSet<QString> hardwareTypes;
    for (int i = 0; i < d.cat.HardwareLines.size(); ++i)
        hardwareTypes.insert(d.cat.HardwareLines[i].fieldString(1));
    const struct {
        const char *key, *attach;
    } lists[] = {{"VStdMounts", "StdCableAttach"},
                 {"HStdMounts", "StdCableAttach"},
                 {"VCustomMounts", "CustomCableAttach"},
                 {"HCustomMounts", "CustomCableAttach"}};
    for (const char *section :
         {"TowerMountType", "MonopoleMountType", "RoofTopMountType", "ParapetMountType"})
        for (const auto &l : lists) {
            const QStringList mounts = d.list(section, l.key);
            EXPECT_FALSE(mounts.isEmpty()) << section << " " << l.key;
            for (const QString &mount : mounts) {
                const QStringList types = d.list(l.attach, mount.toLatin1().constData());
                EXPECT_FALSE(types.isEmpty()) << l.attach << " has no key " << str(mount);
                for (const QString &type : types)
                    EXPECT_TRUE(hardwareTypes.contains(type)) << str(mount) << " type " << str(type);
                EXPECT_TRUE(d.ini.valueExists(S("Graphics"), mount)) << str(mount);
            }
        }
    EXPECT_TRUE(d.list("TowerMountType", "VStdMounts").contains(S("Both")));
    EXPECT_TRUE(d.list("ParapetMountType", "VStdMounts").contains(S("Round/Leg Mount")));
    for (const QString &kit : columnValues(d.cat.GroundLines, 2) +
                                  QStringList{S("Cold Shrink Kit"), S("Traditional Kit (Butyl Tape)")})
        EXPECT_TRUE(d.ini.valueExists(S("Graphics"), kit)) << str(kit);
}

TEST(Walkthrough, EveryBandOffersEveryChoice) {
    const Data &d = data();
    const Catalogs &c = d.cat;
    const std::vector<Band> all = bands();
    ASSERT_EQ(all.size(), 8u);
    const struct {
        int low, high;
    } captions[] = {{806, 866}, {824, 896}, {890, 960},   {901, 902},
                    {928, 944}, {901, 944}, {1710, 1880}, {1850, 1990}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c.FreqLines[i].field(0).toInt(), i + 1);
        EXPECT_EQ(all[i].low, captions[i].low);
        EXPECT_EQ(all[i].high, captions[i].high);
    }
    const int polarizations = static_cast<int>(d.list("Polarization", "Sector").size());
    const QStringList sizes = columnValues(c.FeederLines, 5);
    for (const Band &b : all) {
        SCOPED_TRACE(str(b.name) + " " + std::to_string(b.low));
        const bool uhf = b.low < 800;
        auto count = [&](const CatalogLines &lines, const std::function<bool(const CatalogLine &)> &match) {
            int n = 0;
            for (int i = 0; i < lines.size(); ++i)
                n += inBand(lines[i], b.low, b.high) && match(lines[i]);
            return n;
        };
        for (int conn = 0; conn < (uhf ? 3 : 2); ++conn)
            for (int pattern = 0; pattern < 2; ++pattern)
                for (int pol = 0; pol < polarizations; ++pol)
                    EXPECT_GT(count(c.AntennaLines,
                                    [&](const CatalogLine &a) {
                                        return a.field(37).toInt() == conn &&
                                               a.field(38).toInt() == pattern && a.field(39).toInt() == pol;
                                    }),
                              0)
                        << "antenna " << conn << "/" << pattern << "/" << pol;
        for (const char *code : {"NF", "DF", "UF"}) {
            if (!uhf && *code == 'U')
                continue;
            for (int grade = 0; grade < 3; ++grade)
                for (const char *flex : {"N", "Y"})
                    for (const char *ra : {"0", "1"})
                        EXPECT_GT(count(c.JumperLines,
                                        [&](const CatalogLine &j) {
                                            return j.field(19) == S(code) && j.field(21).toInt() == grade &&
                                                   j.field(7) == S(flex) && j.field(22) == S(ra);
                                        }),
                                  0)
                            << "top jumper " << code << " grade " << grade << " " << flex << " " << ra;
        }
        for (const char *radio : {"NF", "DF"})
            for (int grade = 0; grade < 3; ++grade)
                for (const char *flex : {"N", "Y"})
                    EXPECT_GT(count(c.JumperLines,
                                    [&](const CatalogLine &j) {
                                        return j.field(22).isEmpty() && j.field(20) == S(radio) &&
                                               j.field(21).toInt() == grade && j.field(7) == S(flex);
                                    }),
                              0)
                        << "bottom jumper " << radio << " grade " << grade << " " << flex;
        for (const QString &size : sizes)
            EXPECT_GT(count(c.FeederLines, [&](const CatalogLine &f) { return f.field(5) == size; }), 0)
                << "feeder " << str(size);
        // An arrestor for every bottom assembly's upper end ("None" is always offered as well).
        for (int i = 0; i < c.JumperLines.size(); ++i) {
            const CatalogLine j = c.JumperLines[i];
            if (j.field(22).isEmpty() && inBand(j, b.low, b.high)) {
                EXPECT_GT(count(c.SurgeLines,
                                [&](const CatalogLine &s) { return surgeMatingCode(s) == j.field(19); }),
                          0)
                    << "arrestor for " << str(j.fieldString(2));
            }
        }
    }
    // Antenna rules: UHF connectors only below 800 MHz, a mount for every antenna.
    for (int i = 0; i < c.AntennaLines.size(); ++i) {
        const CatalogLine a = c.AntennaLines[i];
        const QString pn = a.fieldString(2);
        EXPECT_TRUE(a.field(37) == u"0" || a.field(37) == u"1" ||
                    (a.field(37) == u"2" && num(a.field(1)) < 800))
            << str(pn);
        EXPECT_TRUE(a.field(38) == u"0" || a.field(38) == u"1") << str(pn);
        EXPECT_LT(a.field(39).toInt(), polarizations) << str(pn);
        const qsizetype m = pn.indexOf(QLatin1Char('M'));
        const bool builtIn = m >= 6;
        const bool mounts = !a.field(33).isEmpty() || !a.field(34).isEmpty() || !a.field(35).isEmpty() ||
                            !a.field(36).isEmpty();
        EXPECT_NE(builtIn, mounts) << str(pn) << ": a built-in mount or a mount column";
        EXPECT_TRUE(!a.field(29).isEmpty() || !a.field(30).isEmpty()) << str(pn) << ": weatherproofing";
        if (a.field(8).isEmpty()) {
            EXPECT_TRUE(isInteger(a.field(7))) << str(pn) << ": dBd is derived from a whole dBi";
        }
    }
}

TEST(Electrical, FiguresArePhysicallyPlausible) {
    const Catalogs &c = data().cat;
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
    double lastPrice = 0;
    for (const auto &f : feeders) {
        const auto line = FindCatalogLine(S(f.pn), c.FeederLines);
        ASSERT_TRUE(line) << f.pn;
        EXPECT_NEAR(loss(*line, 32, 33, 850), f.at850, 0.01) << f.pn;
        EXPECT_NEAR(loss(*line, 32, 33, 1900), f.at1900, 0.01) << f.pn;
        const double price = num(FindCatalogLine(S(f.pn), c.LomLines)->field(5));
        EXPECT_GT(price, lastPrice) << f.pn << ": price per foot grows with size";
        lastPrice = price;
    }
    for (int i = 0; i < c.FeederLines.size(); ++i) {
        const CatalogLine f = c.FeederLines[i];
        if (f.field(29) == u"N/A")
            continue;
        EXPECT_TRUE(num(f.field(29)) <= num(f.field(30)) && num(f.field(30)) <= num(f.field(31)))
            << str(f.fieldString(2));
        EXPECT_TRUE(num(f.field(29)) >= 1.0 && num(f.field(31)) <= 1.5) << str(f.fieldString(2));
    }
    const auto superflex = FindCatalogLine(S("TJN-A-"), c.JumperLines);
    ASSERT_TRUE(superflex);
    EXPECT_NEAR(loss(*superflex, 28, 29, 850), 3.5, 0.05);
    EXPECT_NEAR(loss(*superflex, 28, 29, 1900), 5.5, 0.05);

    struct Range {
        const CatalogLines *lines;
        int column;
        double low, high;
        const char *what;
    };
    const Range ranges[] = {
        {&c.ConnectorLines, 9, 0.02, 0.10, "connector loss"}, {&c.SurgeLines, 9, 0.1, 0.2, "arrestor loss"},
        {&c.SurgeLines, 10, 1.0, 1.2, "arrestor VSWR"},       {&c.AntennaLines, 14, 1.3, 1.5, "antenna VSWR"},
        {&c.JumperLines, 17, 1.05, 1.3, "jumper VSWR"},
    };
    for (const Range &r : ranges)
        for (int i = 0; i < r.lines->size(); ++i)
            EXPECT_TRUE(num(r.lines->at(i).field(r.column)) >= r.low &&
                        num(r.lines->at(i).field(r.column)) <= r.high)
                << r.what << ": " << str(r.lines->at(i).fieldString(2));
    for (int i = 0; i < c.AntennaLines.size(); ++i) {
        const CatalogLine a = c.AntennaLines[i];
        const double dbi = num(a.field(7));
        const bool omni = a.field(38) == u"0";
        EXPECT_TRUE(omni ? dbi >= 6 && dbi <= 11 : dbi >= 12.5 && dbi <= 18.5) << str(a.fieldString(2));
        const double price = num(FindCatalogLine(a.fieldString(2), c.LomLines)->field(5));
        EXPECT_TRUE(price >= 200 && price <= 2500) << str(a.fieldString(2));
    }
    for (int i = 0; i < c.ConnectorLines.size(); ++i) {
        const double price = num(FindCatalogLine(c.ConnectorLines[i].fieldString(2), c.LomLines)->field(5));
        EXPECT_TRUE(price >= 10 && price <= 200) << str(c.ConnectorLines[i].fieldString(2));
    }
}

TEST(Pictures, EveryPictureNamedIsAGifInTheGifFolder) {
    const Data &d = data();
    QDir gif(kApp + S("GIF"));
    QHash<QString, QString> files; // lower-case name -> name on disk
    for (const QString &name : gif.entryList(QDir::Files)) {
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
    for (int i = 0; i < d.cat.HardwareLines.size(); ++i)
        if (!d.cat.HardwareLines[i].field(3).isEmpty())
            named << d.cat.HardwareLines[i].fieldString(3);
    for (const QString &key : d.ini.readSection(S("Graphics")))
        named << d.ini.readString(S("Graphics"), key);
    QSet<QString> used;
    for (const QString &name : named) {
        ASSERT_TRUE(files.contains(name.toLower())) << str(name) << " missing";
        used.insert(name.toLower());
        const QByteArray head = readBytes(gif.filePath(files.value(name.toLower()))).left(6);
        EXPECT_TRUE(head == "GIF89a" || head == "GIF87a") << str(name);
    }
    for (const QString &file : files.keys())
        EXPECT_TRUE(used.contains(file)) << "picture named nowhere: " << str(files.value(file));
}

TEST(DiscountFile, ReadsBackWithACategoryForEveryDiscountClass) {
    const QByteArray bytes = readBytes(kApp + S("VEMA.DSC"));
    ASSERT_GE(bytes.size(), 16);
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    qsizetype at = 0;
    auto take = [&](qsizetype n) {
        EXPECT_LE(at + n, bytes.size());
        const qsizetype from = at;
        at += n;
        return from;
    };
    auto text = [&](qsizetype from, int width) {
        const int length = p[from];
        EXPECT_LE(length, width);
        return QString::fromLatin1(bytes.constData() + from + 1, std::min(length, width));
    };
    EXPECT_EQ(qFromLittleEndian<qint32>(p + take(4)), 1);
    const int n = qFromLittleEndian<quint16>(p + take(2));
    ASSERT_EQ(bytes.size() >= 8 + 160 * n, true);
    QStringList codes;
    for (int i = 0; i < n; ++i) {
        const qsizetype record = take(160);
        codes << text(record, 75);
        EXPECT_FALSE(text(record + 76, 75).isEmpty());
        double percent = 0;
        const quint64 bits = qFromLittleEndian<quint64>(p + record + 152);
        std::memcpy(&percent, &bits, sizeof percent);
        EXPECT_TRUE(std::isfinite(percent) && percent >= 0 && percent <= 100) << str(codes.last());
    }
    const int m = qFromLittleEndian<quint16>(p + take(2));
    ASSERT_EQ(bytes.size(), 16 + 160 * n + 256 * m);
    for (int i = 0; i < m; ++i)
        EXPECT_FALSE(text(take(256), 255).isEmpty());
    take(8);
    EXPECT_GE(m, 1);

    // Lookup is by code without regard to case; tools (NET) are sold at list price.
    QSet<QString> classes;
    for (const CatalogLines *lines : {&data().cat.LomLines, &data().cat.JumperLomLines})
        for (int i = 0; i < lines->size(); ++i)
            classes.insert(lines->at(i).fieldString(6));
    bool onlyCaseInsensitive = false;
    for (const QString &cls : classes) {
        if (cls == u"NET")
            continue;
        const bool exact = codes.contains(cls);
        const bool found = codes.contains(cls, Qt::CaseInsensitive);
        EXPECT_TRUE(found) << "discount class " << str(cls);
        onlyCaseInsensitive = onlyCaseInsensitive || (found && !exact);
    }
    EXPECT_TRUE(classes.contains(S("NET")));
    EXPECT_TRUE(onlyCaseInsensitive) << "one class is written in small letters in the catalog";
    EXPECT_GT(codes.size(), QSet<QString>(codes.begin(), codes.end()).size())
        << "one code twice: the first wins";
}

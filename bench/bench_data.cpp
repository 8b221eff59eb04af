/*
 * Writes a full, self-consistent set of pipe-separated catalogs below a root folder, as Latin-1
 * text with CRLF line ends. Each file starts with fixed entries: the sample design's parts, plus
 * the kit, hardware and grounding part numbers that HARDWARE.DAT, GROUND.DAT and WEATHER.DAT name,
 * each of which also gets a line in M_LOM.DAT. Generated filler rows then bring each catalog up to
 * its benchmark size. The returned record holds the folders and the file paths in read order.
 */
#include "bench/bench_data.h"

#include <QDir>
#include <QFile>

namespace vema::bench {

namespace {

QString L1(const char *s) {
    return QString::fromLatin1(s);
}

// A line of `count` columns with the given values, the rest empty.
QString row(int count, std::initializer_list<std::pair<int, QString>> values) {
    // Builds `count` empty fields and fills the given ones, so row(4, {{1, "x"}}) gives "|x||".
    // Each column index must be below `count`, because cols[c] indexes the list directly, and a
    // repeated index keeps its last value.
    QStringList cols;
    for (int i = 0; i < count; ++i)
        cols.append(QString());
    for (const auto &[c, v] : values)
        cols[c] = v;
    return cols.join(QLatin1Char('|'));
}

// Creates the parent folder, then joins every line, Latin-1 with CRLF, into one buffer for a
// single write. A file that cannot be opened ends the process through qFatal. The reserve assumes
// about 80 bytes a line; longer lines only make the buffer grow.
void writeLines(const QString &path, const QStringList &lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray out;
    out.reserve(lines.size() * 80);
    for (const QString &l : lines) {
        out += l.toLatin1();
        out += "\r\n";
    }
    f.write(out);
}

// One M_LOM.DAT line in the catalog's header layout, always in the 800–2200 band. The four-string
// arg fills %1–%4 and the second arg fills the category, so lom("X", "D", "1.00", 3, "C") gives
// "800|2200|X||D|1.00|C|3|x|x||".
QString lom(const QString &pn, const QString &desc, const char *price, int category,
            const char *discount = "A") {
    return QStringLiteral("800|2200|%1||%2|%3|%4|%5|x|x||")
        .arg(pn, desc, L1(price), L1(discount))
        .arg(category);
}

// These strings are both column values and parts of part numbers such as HW-2-0.875, which is how
// the smaller tables tie to M_LOM.DAT lines.
const char *const kSizes[] = {"0.5", "0.625", "0.875", "1.25", "1.625", "2.25"};

} // namespace

BenchCatalogs WriteBenchCatalogs(const QString &root, int lomLines) {
    BenchCatalogs out;
    out.root = root;
    const QString app = root + QStringLiteral("/app/");
    const QString dat = app + QStringLiteral("DAT/");
    const QString common = root + QStringLiteral("/common");
    QDir().mkpath(dat);
    QDir().mkpath(root + QStringLiteral("/user"));
    QDir().mkpath(common);
    // The app and user paths end in a slash and common does not, so files in common are joined
    // with an explicit '/'.
    out.folders = {app, root + QStringLiteral("/user/"), common};

    // The part catalog: the design's parts first, then many others.
    QStringList m;
    m << L1("; Part catalog (benchmark)") << L1("; generated")
      << L1("; Fmin|Fmax|Part|x|Description|List|Disc|Cat|Cust|CPrice|A|B");
    m << lom(L1(kAntenna), L1("Panel antenna 1900 MHz 90 deg"), "845.00", 1, "ANT");
    m << lom(L1(kFeeder), L1("7/8 inch foam feeder cable"), "4.25", 3, "C");
    m << lom(L1(kTopConnector), L1("N male connector, top"), "28.50", 41);
    m << lom(L1(kBottomConnector), L1("N male connector, bottom"), "28.50", 42);
    m << lom(L1(kArrestor), L1("Bulkhead surge arrestor"), "96.00", 8);
    m << lom(L1("SA-KVRS-1"), L1("KVRS surge arrestor"), "96.00", 8);
    m << lom(L1("FCI-50"), L1("Factory connector attachment"), "35.00", 100);
    m << lom(L1("ANT-TRAD"), L1("Antenna connector weatherproofing"), "12.00", 11);
    m << lom(L1("376504"), L1("Weatherproofing kit, butyl tape"), "18.75", 12);
    for (const char *s : kSizes) {
        const QString sz = L1(s);
        for (const char *letter : {"N", "D", "I"}) {
            m << lom(QStringLiteral("WK-%1-%2-E").arg(sz, L1(letter)), L1("Cold shrink kit"), "22.00", 12);
            m << lom(QStringLiteral("WK-%1-%2-X").arg(sz, L1(letter)), L1("Cold shrink kit"), "22.00", 12);
        }
        m << lom(QStringLiteral("ANT-CS-%1").arg(sz), L1("Antenna cold shrink kit"), "14.00", 13);
        for (int lug = 1; lug <= 4; ++lug)
            for (int kit = 1; kit <= 3; ++kit)
                m << lom(QStringLiteral("GK-%1-%2-%3").arg(sz).arg(kit).arg(lug), L1("Grounding kit"),
                         "31.00", 5);
    }
    // Hardware of every type, for every size (part numbers per size and type).
    for (int type = 1; type <= 30; ++type) {
        // 360 lines, one for each type and size in the HW (feet) and HWM (metres) forms that
        // HARDWARE.DAT's part columns point to.
        for (const char *s : kSizes) {
            m << lom(QStringLiteral("HW-%1-%2").arg(type).arg(L1(s)),
                     QStringLiteral("Hardware type %1").arg(type), "7.40", 6);
            m << lom(QStringLiteral("HWM-%1-%2").arg(type).arg(L1(s)),
                     QStringLiteral("Hardware type %1").arg(type), "7.40", 6);
        }
    }
    // HW-1-0…HW-1-5 and HW-20-0…HW-20-5; the type-1 and type-20 rows of HARDWARE.DAT use some of
    // them.
    for (int i = 0; i < 6; ++i) {
        m << lom(QStringLiteral("HW-1-%1").arg(i), L1("Adapter kit"), "19.00", 6);
        m << lom(QStringLiteral("HW-20-%1").arg(i), L1("Round member adapter"), "9.00", 6);
    }
    const int categories[] = {1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 31, 41, 42, 43, 61, 99, 100, 101, 102};
    // The fixed entries come to 495 part lines, so with lomLines 1000 the filler adds 505 lines
    // after the three comment lines. A lomLines below 495 adds nothing and leaves the file longer
    // than asked.
    while (m.size() < lomLines + 3) {
        const int i = static_cast<int>(m.size());
        const int cat = categories[i % 20];
        // Worked row for i = 498: 498 % 3 is 0, giving band 800–2200; the category is
        // categories[18] = 101; the price is 499.98; the class is 'A' + 3 = D. Each chained arg
        // replaces the lowest remaining placeholder everywhere it occurs, so %3 and %4 fill both
        // of their places. Because i is the line's index, the part numbers are unique.
        m << QStringLiteral(
                 "%1|%2|P%3||Catalog part number %3 of category %4, standard finish|%5.%6|%7|%4|x|x||")
                 .arg(i % 3 == 0 ? 800 : 30)
                 .arg(i % 3 == 0 ? 2200 : 8800)
                 .arg(i, 6, 10, QLatin1Char('0'))
                 .arg(cat)
                 .arg(i % 900 + 1)
                 .arg(i % 100, 2, 10, QLatin1Char('0'))
                 .arg(QChar(QLatin1Char('A' + i % 5)));
    }
    writeLines(common + QStringLiteral("/M_LOM.DAT"), m);

    // Header, the two sample jumpers, then J0…J1999 at prices from 20 to 69, all class J; odd
    // indexes get category 71 and even ones 72.
    QStringList jl;
    jl << L1("Fmin|Fmax|Part|x|Description|List|Disc|Cat|Cust|CPrice|A|B");
    jl << QStringLiteral("800|2200|%1||Top jumper N to DIN|45.00|J|71|x|x||").arg(L1(kTopJumper));
    jl << QStringLiteral("800|2200|%1||Bottom jumper N to N|45.00|J|72|x|x||").arg(L1(kBottomJumper));
    for (int i = 0; i < 2000; ++i)
        jl << QStringLiteral("800|2200|J%1||Jumper %1|%2.00|J|%3|x|x||")
                  .arg(i)
                  .arg(20 + i % 50)
                  .arg(i % 2 ? 71 : 72);
    writeLines(dat + QStringLiteral("JUMPERLOM.DAT"), jl);

    writeLines(dat + QStringLiteral("FREQ.DAT"),
               {L1("1|Cellular|824|894"), L1("2|SMR|806|869"), L1("3|PCS|1850|1990"), L1("4|Paging|929|932"),
                L1("5|GSM|880|960"), L1("6|DCS|1710|1880"), L1("7|UMTS|1920|2170"), L1("8|AWS|1710|2155")});
    writeLines(dat + QStringLiteral("OTHFREQ.DAT"), {L1("9|My band       |1900|1910")});

    // The 2,000 fillers cycle columns 37–39 with periods 3, 2 and 4, so they repeat every 12 rows
    // and cover 12 combinations.
    QStringList ant;
    ant << row(40, {{2, L1("Part Number")}, {4, L1("Description")}, {7, L1("Gain dBi")}});
    // Columns 29–32 name ANT-TRAD and three ANT-CS kits, all of which are in M_LOM.DAT.
    ant << row(40, {{0, L1("800")},
                    {1, L1("2200")},
                    {2, L1(kAntenna)},
                    {4, L1("Panel antenna")},
                    {7, L1("17.5")},
                    {8, L1("15.4")},
                    {14, L1("1.4")},
                    {29, L1("ANT-TRAD")},
                    {30, L1("ANT-CS-0.5")},
                    {31, L1("ANT-CS-0.625")},
                    {32, L1("ANT-CS-0.875")},
                    {37, L1("0")},
                    {38, L1("1")},
                    {39, L1("1")}});
    for (int i = 0; i < 2000; ++i)
        ant << row(40, {{0, L1("800")},
                        {1, L1("2200")},
                        {2, QStringLiteral("A%1").arg(i)},
                        {4, L1("Antenna")},
                        {29, L1("ANT-TRAD")},
                        {37, QString::number(i % 3)},
                        {38, QString::number(i % 2)},
                        {39, QString::number(i % 4)}});
    writeLines(dat + QStringLiteral("ANTENNA.DAT"), ant);

    QStringList jumper;
    jumper << row(30, {{2, L1("Part Number")}});
    jumper << row(30, {{0, L1("800")},
                       {1, L1("2200")},
                       {2, L1(kTopJumper)},
                       {4, L1("Top jumper")},
                       {6, L1("0.5")},
                       {7, L1("N")},
                       {19, L1("NF")},
                       {20, L1("DM")},
                       {21, L1("0")},
                       {22, L1("0")},
                       {25, L1("1.10")},
                       {26, L1("3.60")},
                       {28, L1("0.22")},
                       {29, L1("0.0007")}});
    // These fillers reuse the names J0…J999, which JUMPERLOM.DAT also prices.
    for (int i = 0; i < 1000; ++i)
        jumper << row(30, {{0, L1("800")},
                           {1, L1("2200")},
                           {2, QStringLiteral("J%1").arg(i)},
                           {4, L1("Jumper")},
                           {6, L1("0.5")},
                           {25, L1("1.00")},
                           {26, L1("3.28")}});
    writeLines(dat + QStringLiteral("JUMPER.DAT"), jumper);

    // The sample feeder has size 0.875 to match kFeeder. All 301 rows name FCI-50 in column 35,
    // and the fillers cycle through the six sizes.
    QStringList korax;
    korax << row(36, {{2, L1("Part Number")}});
    korax << row(36, {{0, L1("800")},
                      {1, L1("2200")},
                      {2, L1(kFeeder)},
                      {4, L1("7/8 inch foam feeder cable")},
                      {5, L1("0.875")},
                      {29, L1("1.05")},
                      {30, L1("1.08")},
                      {31, L1("1.1")},
                      {32, L1("0.0668")},
                      {33, L1("0.0005")},
                      {35, L1("FCI-50")}});
    for (int i = 0; i < 300; ++i)
        korax << row(36, {{0, L1("800")},
                          {1, L1("2200")},
                          {2, QStringLiteral("K%1").arg(i)},
                          {4, L1("Cable")},
                          {5, L1(kSizes[i % 6])},
                          {32, L1("0.1")},
                          {33, L1("0.001")},
                          {35, L1("FCI-50")}});
    writeLines(dat + QStringLiteral("KORAX.DAT"), korax);

    QStringList surge;
    surge << row(11, {{2, L1("Part Number")}});
    surge << row(11, {{0, L1("800")},
                      {1, L1("2200")},
                      {2, L1(kArrestor)},
                      {4, L1("Bulkhead surge arrestor")},
                      {5, L1("NM")},
                      {6, L1("NF")},
                      {8, L1("1")},
                      {9, L1("0.1")},
                      {10, L1("1.1")}});
    for (int i = 0; i < 300; ++i)
        surge << row(11, {{0, L1("800")},
                          {1, L1("2200")},
                          {2, QStringLiteral("S%1").arg(i)},
                          {4, L1("Arrestor")},
                          {5, L1("NM")},
                          {6, L1("DF")},
                          {8, QString::number(i % 5)}});
    writeLines(dat + QStringLiteral("SURGE.DAT"), surge);

    QStringList conn;
    conn << row(10, {{2, L1("Part Number")}});
    conn << row(10, {{0, L1("800")},
                     {1, L1("2200")},
                     {2, L1(kTopConnector)},
                     {4, L1("N male connector")},
                     {5, L1("NF")},
                     {7, L1("1")},
                     {8, L1("0.875")},
                     {9, L1("0.05")}});
    conn << row(10, {{0, L1("800")},
                     {1, L1("2200")},
                     {2, L1(kBottomConnector)},
                     {4, L1("N male connector")},
                     {5, L1("NF")},
                     {7, L1("1")},
                     {8, L1("0.875")},
                     {9, L1("0.05")}});
    for (int i = 0; i < 600; ++i)
        conn << row(10, {{0, L1("800")},
                         {1, L1("2200")},
                         {2, QStringLiteral("C%1").arg(i)},
                         {4, L1("Connector")},
                         {5, L1("NF")},
                         {7, L1("1")},
                         {8, L1(kSizes[i % 6])}});
    writeLines(dat + QStringLiteral("CONNECT.DAT"), conn);

    // One row per size for each of types 2–30 except 20. Pieces are 10 for types 2 and 5 and 1
    // otherwise. Type 5 at size 0.5 gives "0.5|5|Hardware type 5 for 0.5
    // inch|hw5.gif|HW-5-0.5|HWM-5-0.5|10". Types 1 and 20 get their own rows below, with a counter
    // rather than a size in the first column.
    QStringList hw;
    hw << L1("Size|Type|Description|Picture|PN Feet|PN Metres|Pieces");
    for (int type = 1; type <= 30; ++type) {
        if (type == 1 || type == 20)
            continue;
        for (const char *s : kSizes)
            hw << QStringLiteral("%1|%2|Hardware type %2 for %1 inch|hw%2.gif|HW-%2-%1|HWM-%2-%1|%3")
                      .arg(L1(s))
                      .arg(type)
                      .arg(type == 2 || type == 5 ? 10 : 1);
    }
    for (int i = 0; i < 2; ++i)
        hw << QStringLiteral("%1|1|Adapter kit %1|kit.gif|HW-1-%1|HW-1-%1|1").arg(i);
    for (int i = 1; i <= 5; ++i)
        hw << QStringLiteral("%1|20|Round member adapter %1|leg.gif|HW-20-%1|HW-20-%1|%2").arg(i).arg(i * 2);
    writeLines(dat + QStringLiteral("HARDWARE.DAT"), hw);

    // 36 rows: every size with kits 1–3 and lengths 24 and 36 (names[0] is never used because kit
    // starts at 1). The four part columns GK-size-kit-1…4 match M_LOM.DAT's grounding lines.
    QStringList ground;
    ground << L1("Size|Code|Name|Inches|mm|F1|F2|L1|L2");
    for (const char *s : kSizes) {
        const QString sz = L1(s);
        const char *names[] = {"", "EARTHWELL Kit", "EARTHWELL PLUS Kit", "Standard Kit"};
        for (int kit = 1; kit <= 3; ++kit)
            for (const char *len : {"24", "36"})
                ground << QStringLiteral("%1|%2|%3|%4|%5|GK-%1-%2-1|GK-%1-%2-2|GK-%1-%2-3|GK-%1-%2-4")
                              .arg(sz)
                              .arg(kit)
                              .arg(L1(names[kit]), L1(len), L1(len) + L1("0"));
    }
    writeLines(dat + QStringLiteral("GROUND.DAT"), ground);

    QStringList weather;
    weather << row(19, {{0, L1("Size")}});
    for (const char *s : kSizes) {
        const QString sz = L1(s);
        for (const char *letter : {"N", "D"})
            weather << row(19, {{0, sz},
                                {3, L1(letter)},
                                {5, QStringLiteral("WK-%1-%2-E").arg(sz, L1(letter))},
                                {7, QStringLiteral("WK-%1-%2-X").arg(sz, L1(letter))},
                                {8, QStringLiteral("WK-%1-%2-X").arg(sz, L1(letter))}});
        weather << row(19, {{0, sz}, {3, L1("I")}, {18, QStringLiteral("WK-%1-I-E").arg(sz)}});
    }
    writeLines(dat + QStringLiteral("WEATHER.DAT"), weather);

    // The header comes from row(12), while the 50 OM lines are written out as literal 12-field
    // text.
    QStringList dbs;
    dbs << row(12, {{2, L1("Part Number")}, {4, L1("Description")}});
    for (int i = 0; i < 50; ++i)
        dbs << QStringLiteral("0|8000|OM%1||Other antenna %1|0|0|98||16.5|14.4|1.5").arg(i);
    writeLines(dat + QStringLiteral("ANTDBS.DAT"), dbs);

    // M_LOM.DAT comes from common and the rest from DAT. ANTENNA.DAT and ANTDBS.DAT appear twice,
    // so the line-reading benchmarks read them twice.
    for (const char *f : {"M_LOM.DAT"})
        out.files << common + QLatin1Char('/') + L1(f);
    for (const char *f : {"JUMPERLOM.DAT", "FREQ.DAT", "OTHFREQ.DAT", "ANTENNA.DAT", "ANTENNA.DAT",
                          "JUMPER.DAT", "KORAX.DAT", "SURGE.DAT", "CONNECT.DAT", "HARDWARE.DAT", "GROUND.DAT",
                          "WEATHER.DAT", "ANTDBS.DAT", "ANTDBS.DAT"})
        out.files << dat + L1(f);
    return out;
}

} // namespace vema::bench

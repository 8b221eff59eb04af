#pragma once
// The catalogs: plain-text files of the maker's parts, one record a line, fields
// separated by "|" and counted from 0. They are read once and kept in memory as
// the lines read; each line is split once when it is read, so lookups do not
// split again.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace vema {

class CatalogLines;

// One line of a catalog, seen through its fields. Valid while its list is
// unchanged.
class CatalogLine {
public:
    const QString &text() const { return *text_; }
    int fieldCount() const { return count_; }
    bool hasField(int column) const { return column >= 0 && column < count_; }
    // The field, or an empty view when the line has no such column.
    QStringView field(int column) const;
    QString fieldString(int column) const { return field(column).toString(); }
    // The field; a line without that column raises a CatalogError naming the
    // catalog and the line.
    QString require(int column) const;
    QStringList fields() const;

private:
    friend class CatalogLines;
    CatalogLine(const CatalogLines *owner, const QString *text, const int *bounds, int count)
        : owner_(owner), text_(text), bounds_(bounds), count_(count) {}
    const CatalogLines *owner_;
    const QString *text_;
    const int *bounds_; // count_ + 1 start positions (the last is one past the end + 1)
    int count_;
};

// An ordered list of catalog lines.
class CatalogLines {
public:
    CatalogLines() = default;
    explicit CatalogLines(QString name) : name_(std::move(name)) {}
    CatalogLines(QString name, const QStringList &lines);

    // The file the lines came from, for messages ("KORAX.DAT").
    const QString &name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

    int size() const { return static_cast<int>(texts_.size()); }
    bool isEmpty() const { return texts_.empty(); }
    CatalogLine at(int index) const;
    CatalogLine operator[](int index) const { return at(index); }
    CatalogLine last() const { return at(size() - 1); }
    const QString &text(int index) const { return texts_.at(static_cast<size_t>(index)); }
    QStringList texts() const;

    void clear();
    void append(const QString &line);
    // Appends a line already split: `delimiters` holds the position of every
    // "|" of `line`, in order (what append would find).
    void appendSplit(QString line, const std::vector<int> &delimiters);
    void reserve(int n);
    // Room for `lines` more lines.
    void reserveMore(int lines);
    // Keeps the first n lines.
    void truncate(int n);

    // Index of the first line whose `column` equals `value`, or -1. A hash of
    // the column is built on first use and kept until the list changes.
    int indexOf(int column, QStringView value) const;

    // The file read was not text (it held NUL bytes): none of it was kept.
    bool notText() const { return notText_; }
    void setNotText(bool notText) { notText_ = notText; }

private:
    QString name_;
    bool notText_ = false;
    std::vector<QString> texts_;
    std::vector<int> bounds_;     // field start positions of all lines, one list after another
    std::vector<int> lineBounds_; // index into bounds_ of each line's first entry; size()+1 entries
    mutable std::vector<std::pair<int, QHash<QString, int>>> columnIndex_;
};

// --- Splitting --------------------------------------------------------------

// Splits catalog bytes (Latin-1, CRLF or LF) into lines in one pass and calls
// f(line, length, bars) for each, `bars` holding the positions of the line's
// "|" (a line end is not part of the line).
template <class F> void ForEachCatalogLine(const QByteArray &bytes, F &&f) {
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    std::vector<int> bars;
    bars.reserve(64);
    qsizetype start = 0;
    while (start < n) {
        bars.clear();
        // The line end and the bars found with memchr, which scans many bytes at a time.
        const void *newline = std::memchr(p + start, '\n', static_cast<size_t>(n - start));
        const qsizetype i = newline ? static_cast<const char *>(newline) - p : n;
        for (const char *bar = p + start;
             (bar = static_cast<const char *>(std::memchr(bar, '|', static_cast<size_t>(p + i - bar)))) !=
             nullptr;
             ++bar)
            bars.push_back(static_cast<int>(bar - (p + start)));
        qsizetype end = i;
        if (end > start && p[end - 1] == '\r')
            --end;
        f(p + start, static_cast<int>(end - start), std::as_const(bars));
        start = i + 1;
    }
}

// The pieces of `text` between occurrences of `delimiter` (which may be longer
// than one character). Empty pieces stay: "a||b|" gives four fields.
void SplitFields(QStringList &fields, const QString &text, const QString &delimiter);
QStringList SplitFields(const QString &text, const QString &delimiter = QStringLiteral("|"));

// The n-th field (from 1) of `text`, only when a delimiter follows it:
// field 3 of "a|b|c" is "", of "a|b|c|" it is "c".
QString NthField(const QString &text, int n, QChar delimiter = QLatin1Char('|'));

// --- Lookups ----------------------------------------------------------------
//
// Each lookup fills `fields` with the first line that matches and returns
// true. When no line matches, `fields` holds the columns of the last line of
// the list (empty when the list is empty) and the result is false: callers that
// use the fields must check the result.

bool FindCatalogFields(const QString &partNumber, const CatalogLines &lines, QStringList &fields);
bool FindCatalogFieldsDescribed(const QString &partNumber, const QString &description, QStringList &fields,
                                const CatalogLines &lines);
bool FindCatalogFieldsBy(const QString &value, int column, QStringList &fields, const CatalogLines &lines);

// The line a lookup matches, or nullopt.
std::optional<CatalogLine> FindCatalogLine(const QString &partNumber, const CatalogLines &lines);
std::optional<CatalogLine> FindCatalogLineBy(const QString &value, int column, const CatalogLines &lines);

// What the design knows of its parts, for the lookups by category.
class PartNumberSource {
public:
    virtual ~PartNumberSource() = default;
    // Part number of the first part of `category` in the design, if any.
    virtual std::optional<QString> firstPartNumberOfCategory(int category) const = 0;
};

// The catalog line of the first part of `category` in the design. False (and
// `fields` cleared) when the design has no part of that category or its part
// number is not in `lines`.
bool CatalogFieldsOfCategory(int category, const CatalogLines &lines, QStringList &fields,
                             const PartNumberSource &design);

// --- Files ------------------------------------------------------------------

// Where the catalogs are read from and written to.
struct CatalogFolders {
    QString appFolder;                // shipped program folder, holds DAT/
    QString userFolder;               // per-user folder; its DAT/ copies are read first and written
    QString commonFiles;              // holds M_LOM.DAT
    static CatalogFolders standard(); // from platform::Folders
};

// The path a catalog is read from: M_LOM.DAT from the common files folder,
// any other name from DAT/ (the user's copy first). Empty when missing.
QString CatalogPath(const QString &fileName, const CatalogFolders &folders);

// Appends the lines of catalog bytes that the catalogs keep: a line whose
// `keyColumn` is empty, or differs from `filterValue` when one is given, is
// passed over, as are a header line (`skipHeader`), M_LOM.DAT's two title
// lines and its marker lines (`fileName` M_LOM.DAT), and a line with "[" in
// its first column. Bytes holding a NUL are not text: nothing is kept and
// `lines` is marked notText.
void ReadCatalogBytes(const QByteArray &bytes, const QString &fileName, int keyColumn,
                      const QString &filterValue, CatalogLines &lines, bool skipHeader);

// Reads the named files in turn into `lines` (cleared first) with the skip and
// filter rules of the catalogs. A file that cannot be opened is skipped.
void ReadCatalogFile(const QStringList &fileNames, int keyColumn, const QString &filterValue,
                     CatalogLines &lines, bool skipHeader,
                     const CatalogFolders &folders = CatalogFolders::standard());

// The part catalog M_LOM.DAT as read into `lomLines`, fit to price a list:
// raises FileError naming the file when it is missing, is not text (it held
// NUL bytes), holds no parts, or has no line in its layout (low and high
// frequency, part number, unit, description, a price that is a number,
// discount class, a whole-number category).
void RequirePartCatalog(const CatalogLines &lomLines,
                        const CatalogFolders &folders = CatalogFolders::standard());

// Writes lines[fromIndex..] to DAT/<fileName> in the user folder, replacing the
// file whole: it is written beside and renamed, so a failed write leaves the
// old file; a file that already holds exactly these lines is not rewritten.
// Raises FileError when the file cannot be written.
void WriteCatalogFile(const CatalogLines &lines, int fromIndex, const QString &fileName,
                      const CatalogFolders &folders = CatalogFolders::standard());

// All catalogs of the planner, loaded once.
struct Catalogs {
    CatalogLines LomLines{QStringLiteral("M_LOM.DAT")};
    CatalogLines JumperLomLines{QStringLiteral("JUMPERLOM.DAT")};
    CatalogLines FreqLines{QStringLiteral("FREQ.DAT")};
    CatalogLines AntennaLines{QStringLiteral("ANTENNA.DAT")};
    CatalogLines AntennaHeader{QStringLiteral("ANTENNA.DAT")};
    CatalogLines JumperLines{QStringLiteral("JUMPER.DAT")};
    CatalogLines FeederLines{QStringLiteral("KORAX.DAT")};
    CatalogLines SurgeLines{QStringLiteral("SURGE.DAT")};
    CatalogLines ConnectorLines{QStringLiteral("CONNECT.DAT")};
    CatalogLines HardwareLines{QStringLiteral("HARDWARE.DAT")};
    CatalogLines GroundLines{QStringLiteral("GROUND.DAT")};
    CatalogLines WeatherLines{QStringLiteral("WEATHER.DAT")};
    CatalogLines AntDbsLines{QStringLiteral("ANTDBS.DAT")};
    CatalogLines AntDbsHeader{QStringLiteral("ANTDBS.DAT")};
    CatalogLines AntDbsDigest{QStringLiteral("ANTDBS.DAT")};
    // How many lines of FreqLines came from FREQ.DAT; the user's bands follow.
    int StandardBandCount = 0;

    void LoadCatalogs(const CatalogFolders &folders = CatalogFolders::standard());
    void BuildAntDbsDigest();

    // The user's own bands (the lines of FreqLines after the standard ones)
    // replace OTHFREQ.DAT.
    void SaveUserBands(const QStringList &userBands,
                       const CatalogFolders &folders = CatalogFolders::standard());
    // The user's own antennas (rows of ANTDBS.DAT without its header) replace
    // lines 1 and up of AntDbsLines and the digest, and the file is written
    // back with its header line unchanged (AntDbsHeaderLine() when there was
    // no file).
    void SaveUserAntennas(const QStringList &rows,
                          const CatalogFolders &folders = CatalogFolders::standard());
};

// The header line ANTDBS.DAT starts with when the program writes it anew
// (column 2 is "Part Number").
QString AntDbsHeaderLine();

// A row of ANTDBS.DAT for an antenna the user enters. Raises FormatError when
// a text holds "|" or a line break, which would break the file's columns.
QString MakeAntDbsRow(const QString &partNumber, const QString &description, const QString &gainDbi,
                      const QString &gainDbd, const QString &vswr);

} // namespace vema

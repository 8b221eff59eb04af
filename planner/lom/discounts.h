#pragma once
// Discount categories and the discount files (".dsc") they come from.
//
// A discount file is a small binary file written by the separate discount
// editor (little-endian, no padding):
//
//   0            int32   version, must be 1
//   4            uint16  N, number of category records
//   6            N x 160 category records: code (length byte + 75), description
//                        (length byte + 75), percent (double)
//   6 + 160N     uint16  M, number of note lines
//   8 + 160N     M x 256 note lines: length byte + 255 bytes
//   8+160N+256M  8       reserved value, kept as read
//
// The file is exactly 16 + 160N + 256M bytes long; anything else is refused.
#include "planner/core/discount_lookup.h"
#include "planner/core/site_file.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace vema::platform {
class IniFile;
}

namespace vema {

class TDiscountSetup;

QString StartupDiscountFile();

// One discount category.
struct TDiscount {
    QString Category;    // at most 75 characters, matched against a part's discount class
    QString Description; // at most 75 characters
    double Percent = 0;  // 25 means 25 %
};

// The contents of a discount file.
struct DiscountFileData {
    std::vector<TDiscount> Categories;
    QStringList Notes;
    QByteArray Reserved = QByteArray(8, '\0'); // the trailing 8 bytes, not interpreted
    // Codes whose percent lies outside 0 to 100 (read, but worth a warning).
    QStringList OutOfRange;
};

inline constexpr int DiscountFileVersion = 1;
inline constexpr int DiscountRecordSize = 160;
inline constexpr int DiscountNoteSize = 256;

// Reads the bytes of a discount file. Raises FileError: "Unable to read file.
// Incompatible file versions" for a version other than 1, and a message naming
// `fileName` for a file of the wrong size, a length byte larger than its field
// or a percent that is not a number.
DiscountFileData ParseDiscountFile(const QByteArray &bytes, const QString &fileName);
// The bytes of a discount file (texts cut to their fields).
QByteArray SerializeDiscountFile(const DiscountFileData &data);

// The discount table: one entry per category in file order, looked up by code
// without regard to letter case, the first entry of a code winning. The site
// model prices its parts through it and loads the design's file into it.
class TDiscounts : public DiscountLookup, public DesignDiscountFile {
public:
    TDiscounts() = default;

    // The edition: with the discount editor the user chooses discount files
    // freely; without it the program's own files are used. Fixed at start-up.
    bool DiscountEditor = false;
    // The global discount set-up (discount-editor edition only), which presets
    // the file question; not owned.
    const TDiscountSetup *Setup = nullptr;

    int Count() const { return static_cast<int>(items_.size()); }
    const TDiscount &Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    const std::vector<TDiscount> &Items() const { return items_; }
    const QStringList &Notes() const { return notes_; }
    const QByteArray &Reserved() const { return reserved_; }
    // The file last loaded successfully; empty before.
    const QString &FileName() const { return fileName_; }
    bool Loaded() const { return loaded_; }
    bool Modified() const { return modified_; }

    // Index of the first category whose code equals `code` (letter case
    // ignored), or -1.
    int IndexOf(const QString &code) const;
    const TDiscount *Find(const QString &code) const;
    // The percent of the category `code`, when the table has it.
    std::optional<double> PercentOf(const QString &code) const;
    // The net unit price of a list unit price: with the category's percent p,
    // (1 - p / 100) x price cut (not rounded) to cents; the price itself when
    // the table has no such category.
    double NetPrice(double unitPrice, const QString &discountClass) const;

    void Add(const TDiscount &discount);
    // Empties the table and its notes; `Loaded` becomes false.
    void Clear();

    // Reads `name` into the table. An empty name returns false and changes
    // nothing. The file is read whole and checked before the table changes: a
    // file that cannot be read raises FileError and leaves the table (and its
    // `FileName`) as it was. Percents outside 0 to 100 are shown as a warning.
    bool LoadFromFile(const QString &name);

    // The discount file a design names, as used when the design is read
    // (ReadSite).
    // Nothing happens when `name` is the table's file. A name that is not an
    // existing ".dsc" file is replaced: without the discount editor by the
    // program's own "VEMA.DSC" (error when that is missing too); with it, the
    // user is told and picks a file (`SelectDiscountFile`; nothing is loaded
    // when the choice is cancelled); an empty name loads nothing and asks
    // nothing.
    void OpenFile(const QString &name);
    // The start-up load of the edition without the discount editor: the file
    // StartupDiscountFile() chooses.
    void LoadStartupFile() { LoadFromFile(StartupDiscountFile()); }

    // --- DiscountLookup / DesignDiscountFile -------------------------------
    std::optional<double> percentFor(const QString &discountClass) const override {
        return PercentOf(discountClass);
    }
    bool loadFromFile(const QString &fileName) override { return LoadFromFile(fileName); }
    QString fileName() const override { return fileName_; }
    std::optional<QString> selectDiscountFile() override;
    void openDesignDiscountFile(const QString &name) override { OpenFile(name); }

    // Writes the table as a discount file (written beside, then renamed).
    void SaveToFile(const QString &name) const;
    DiscountFileData Data() const;

private:
    void rebuildIndex();
    std::vector<TDiscount> items_;
    QHash<QString, int> index_; // case-folded code -> first index
    QStringList notes_;
    QByteArray reserved_ = QByteArray(8, '\0');
    QString fileName_;
    bool loaded_ = false;
    bool modified_ = false;
};

// Whether `name` may be used as a discount file taken from a design: an
// existing regular file whose extension is ".dsc" (any letter case).
bool IsDiscountFile(const QString &name);

// The program's own discount file "VEMA.DSC" (the user's copy first); empty
// when there is none.
QString ProgramDiscountFile();

// The discount file chosen at start-up when there is no discount editor: the
// ".dsc" files of the program folder (and the user's folder), sorted by name
// without regard to case; one file is taken as it is, of several the first that
// is not "VEMA.DSC". Raises FileError "No Discount file found" when there is none.
QString StartupDiscountFile();

// Discount.ini: the discount set-up of the discount-editor edition.
//   [Settings] DefaultApp (default "VEMA")
//   [<DefaultApp> Settings] DefaultDiscountFile (default <AppFolder>VEMA.DSC), AutoLoad (default 0)
// Creating one reads the file; destroying one writes the three values back
// (creating the file when missing) unless it was made with writeBack false
// (the global instance, which lives for the whole run).
class TDiscountSetup {
public:
    explicit TDiscountSetup(bool writeBack = true);
    ~TDiscountSetup();
    TDiscountSetup(const TDiscountSetup &) = delete;
    TDiscountSetup &operator=(const TDiscountSetup &) = delete;

    QString DefaultApp;
    QString DefaultDiscountFile;
    bool AutoLoad = false;

    // Reads DefaultDiscountFile and AutoLoad again (after the editor ran).
    void Reload();
    // Writes the three values.
    void Write();

    static QString IniName() { return QStringLiteral("Discount.ini"); }

private:
    void read(const platform::IniFile &ini);
    bool writeBack_;
};

// The "Select Discount File" question. When `setup` is given, its
// DefaultDiscountFile presets the file name and folder. Returns the chosen
// path, or an empty string when cancelled.
QString SelectDiscountFile(const TDiscountSetup *setup);

// The discount file of a new design. Without the discount editor: the table's
// current file. With it: when the set-up loads a file by itself (AutoLoad),
// the table's file, its DefaultDiscountFile opened first when the table has
// none; otherwise the user's choice, nullopt when cancelled.
std::optional<QString> NewDesignDiscountFile(TDiscounts *table, const TDiscountSetup *setup,
                                             bool discountEditor);

} // namespace vema

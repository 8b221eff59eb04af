/*
 * Reads and writes discount files, holds the discount table the planner prices with, and keeps the
 * setup settings that name a default discount file. A file is an int32 version, a uint16 category
 * count, the category records, a uint16 note count, the notes and 8 reserved bytes.
 * ParseDiscountFile checks that these counts add up to exactly the file's size before it reads any
 * record. TDiscounts::OpenFile decides which file to load: the named one, the program's VEMA.DSC,
 * or one the user picks. LoadFromFile then replaces the whole table, but only after parsing
 * succeeds. TDiscountSetup reads its section when constructed and can write it back when
 * destroyed.
 */
#include "planner/lom/discounts.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/ini_file.h"
#include "common/platform/prompt.h"
#include "planner/core/record_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace vema {

namespace {

// The category and description are text fields 76 bytes apart in a record, so 75 is the character
// width after the length byte.
constexpr int TextWidth = 75;
constexpr int NoteWidth = 255;
// The largest possible file: 16 fixed bytes (4 version, 2 plus 2 counts, 8 reserved) plus the most
// records and notes a uint16 count allows. ReadRegularFile refuses anything bigger before parsing
// starts.
constexpr qsizetype MaxDiscountFileSize = 16 + static_cast<qsizetype>(DiscountRecordSize) * 65535 +
                                          static_cast<qsizetype>(DiscountNoteSize) * 65535;

QString damagedMessage(const QString &fileName) {
    return QStringLiteral("Unable to read file. \"%1\" is not a discount file or is damaged").arg(fileName);
}

QString key(const QString &code) {
    // Case folding makes category lookups ignore case, beyond ASCII letters too.
    return code.toCaseFolded();
}

// The folder part of a path written with "/" or "\" (with its separator).
QString folderPart(const QString &path) {
    // Either separator may end the folder, and the later one wins. For example, "C:\d/x.dsc" gives
    // "C:\d/" here and "x.dsc" from namePart. With no separator, cut is -1, so the folder is empty
    // and the name is the whole path.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString namePart(const QString &path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

// --- File format ---------------------------------------------------------------

DiscountFileData ParseDiscountFile(const QByteArray &bytes, const QString &fileName) {
    // The reader carries the damaged-file message, so fail() and any read outside the bytes raise
    // it.
    const record::RecordReader r(bytes, damagedMessage(fileName));
    if (bytes.size() < 4)
        r.fail();
    // The version is checked before the sizes, so a file of another version gets the
    // incompatible-version message rather than the damaged one.
    if (r.int32At(0) != DiscountFileVersion)
        throw FileError(QStringLiteral("Unable to read file. Incompatible file versions"));
    const int n = r.uint16At(4);
    // The sizes are computed in qsizetype so a count of up to 65535 cannot overflow. For example,
    // with n = 2 the note count sits at 6 + 2 * DiscountRecordSize. With m notes after it, the
    // file must end exactly 8 bytes past the last note, so a cut or padded file is refused.
    const qsizetype notesAt = 6 + static_cast<qsizetype>(n) * DiscountRecordSize;
    if (notesAt + 2 > bytes.size())
        r.fail();
    const int m = r.uint16At(static_cast<int>(notesAt));
    const qsizetype reservedAt = notesAt + 2 + static_cast<qsizetype>(m) * DiscountNoteSize;
    if (reservedAt + 8 != bytes.size())
        r.fail();

    DiscountFileData data;
    data.Categories.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int at = 6 + i * DiscountRecordSize;
        TDiscount d;
        // Each record holds the category at +0, the description at +76 and the percent, a finite
        // double, at +152.
        d.Category = r.textAt(at, TextWidth);
        d.Description = r.textAt(at + 76, TextWidth);
        d.Percent = r.finiteAt(at + 152);
        // A percent outside 0..100 is kept as read. Its category is listed in OutOfRange so that
        // loading can warn about it.
        if (d.Percent < 0 || d.Percent > 100)
            data.OutOfRange.append(d.Category);
        data.Categories.push_back(std::move(d));
    }
    for (int i = 0; i < m; ++i)
        data.Notes.append(r.textAt(static_cast<int>(notesAt) + 2 + i * DiscountNoteSize, NoteWidth));
    data.Reserved = r.bytesAt(static_cast<int>(reservedAt), 8);
    return data;
}

QByteArray SerializeDiscountFile(const DiscountFileData &data) {
    // The counts are written as uint16, so larger tables are refused before any bytes are built.
    if (data.Categories.size() > 65535 || data.Notes.size() > 65535)
        throw FormatError(QStringLiteral("A discount file holds at most 65535 categories and 65535 notes"));
    const int n = static_cast<int>(data.Categories.size());
    const int m = static_cast<int>(data.Notes.size());
    const int notesAt = 6 + n * DiscountRecordSize;
    record::RecordWriter w(notesAt + 2 + m * DiscountNoteSize + 8);
    w.int32At(0, DiscountFileVersion);
    w.uint16At(4, static_cast<std::uint16_t>(n));
    for (int i = 0; i < n; ++i) {
        const TDiscount &d = data.Categories[static_cast<size_t>(i)];
        const int at = 6 + i * DiscountRecordSize;
        w.textAt(at, d.Category, TextWidth);
        w.textAt(at + 76, d.Description, TextWidth);
        w.doubleAt(at + 152, d.Percent);
    }
    w.uint16At(notesAt, static_cast<std::uint16_t>(m));
    for (int i = 0; i < m; ++i)
        w.textAt(notesAt + 2 + i * DiscountNoteSize, data.Notes[i], NoteWidth);
    // Reserved is cut or zero-filled to exactly 8 bytes, so a shorter or empty value still gives a
    // file of the size the reader expects.
    QByteArray reserved = data.Reserved.left(8);
    reserved.append(QByteArray(8 - reserved.size(), '\0'));
    w.bytesAt(notesAt + 2 + m * DiscountNoteSize, reserved);
    return w.bytes();
}

// --- Table ---------------------------------------------------------------------

int TDiscounts::IndexOf(const QString &code) const {
    // -1 for a code that is not in the table, in any case.
    return index_.value(key(code), -1);
}

const TDiscount *TDiscounts::Find(const QString &code) const {
    const int i = IndexOf(code);
    return i < 0 ? nullptr : &items_[static_cast<size_t>(i)];
}

std::optional<double> TDiscounts::PercentOf(const QString &code) const {
    const TDiscount *d = Find(code);
    if (!d)
        return std::nullopt;
    return d->Percent;
}

// An unknown class leaves the price as given. Otherwise the percent is taken off and the result is
// truncated to cents. For example, 19.99 at 10 percent gives 17.991, which becomes 17.99.
double TDiscounts::NetPrice(double unitPrice, const QString &discountClass) const {
    const TDiscount *d = Find(discountClass);
    if (!d)
        return unitPrice;
    return fmt::TruncateCents((1 - d->Percent / 100) * unitPrice);
}

void TDiscounts::Add(const TDiscount &discount) {
    // Duplicate categories are all kept, but the index keeps the first position for each key, the
    // same rule rebuildIndex follows. Find therefore returns the earliest match.
    items_.push_back(discount);
    const QString k = key(discount.Category);
    if (!index_.contains(k))
        index_.insert(k, static_cast<int>(items_.size()) - 1);
    modified_ = true;
}

void TDiscounts::rebuildIndex() {
    index_.clear();
    index_.reserve(static_cast<qsizetype>(items_.size()));
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const QString k = key(items_[static_cast<size_t>(i)].Category);
        if (!index_.contains(k))
            index_.insert(k, i);
    }
}

void TDiscounts::Clear() {
    // Marks the table modified only when it held something to clear.
    if (!items_.empty() || !notes_.isEmpty())
        modified_ = true;
    items_.clear();
    index_.clear();
    notes_.clear();
    loaded_ = false;
}

bool TDiscounts::LoadFromFile(const QString &name) {
    // An empty name returns false and changes nothing.
    if (name.isEmpty())
        return false;
    // Reading and parsing finish before any member changes, so a failing file raises an error and
    // leaves the old table, file name and state in place.
    const QByteArray bytes = platform::ReadRegularFile(name, MaxDiscountFileSize, damagedMessage(name));
    DiscountFileData data = ParseDiscountFile(bytes, name);
    items_ = std::move(data.Categories);
    notes_ = std::move(data.Notes);
    reserved_ = std::move(data.Reserved);
    rebuildIndex();
    fileName_ = name;
    loaded_ = true;
    modified_ = false;
    // The warning about out-of-range percents comes after the table is replaced; the file still
    // loads.
    if (!data.OutOfRange.isEmpty())
        platform::prompt().message(
            platform::MsgKind::Warning,
            QStringLiteral("The discount file \"%1\" gives categories a percent below 0 or above 100: %2")
                .arg(name, data.OutOfRange.join(QStringLiteral(", "))));
    return true;
}

void TDiscounts::OpenFile(const QString &name) {
    // Asking again for the file already loaded does nothing.
    if (!name.isEmpty() && name == fileName_)
        return;
    QString chosen = name;
    // A name that is not an existing .dsc file is replaced by another choice. Without the editor,
    // the program's VEMA.DSC is used, and an error is raised if it is absent. With the editor, the
    // user is told and asked to pick a file.
    if (!IsDiscountFile(chosen)) {
        if (!DiscountEditor) {
            chosen = ProgramDiscountFile();
            if (chosen.isEmpty())
                throw FileError(QStringLiteral(
                    "The file VEMA.DSC cannot be found. \nThis file must be in the same directory as the "
                    "VEMA.EXE file.\nPlease contact Corvane if you cannot find this file"));
        } else if (!name.isEmpty()) {
            platform::prompt().information(
                QStringLiteral("Discount file ") + QLatin1Char('"') + name + QLatin1Char('"') +
                QStringLiteral(" not found. You must select the ") + QStringLiteral("discount file to use."));
            chosen = SelectDiscountFile(Setup);
        } else {
            // A design that names no discount file: nothing to ask about; the
            // design takes the table's file after loading.
            return;
        }
    }
    // A cancelled pick leaves chosen empty. LoadFromFile then returns false and the table stays as
    // it was.
    if (!chosen.isEmpty() && chosen == fileName_)
        return;
    LoadFromFile(chosen);
}

std::optional<QString> TDiscounts::selectDiscountFile() {
    const QString chosen = SelectDiscountFile(Setup);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// A copy of the table's contents, reserved bytes included. SaveToFile serializes it and writes the
// file atomically.
DiscountFileData TDiscounts::Data() const {
    DiscountFileData data;
    data.Categories = items_;
    data.Notes = notes_;
    data.Reserved = reserved_;
    return data;
}

void TDiscounts::SaveToFile(const QString &name) const {
    const QByteArray bytes = SerializeDiscountFile(Data());
    platform::WriteFileAtomically(name, bytes);
}

// --- Choosing the file ---------------------------------------------------------

bool IsDiscountFile(const QString &name) {
    // Only an existing regular file whose extension is "dsc" in any case counts.
    if (name.isEmpty())
        return false;
    const QFileInfo info(name);
    return info.isFile() && info.suffix().compare(QLatin1String("dsc"), Qt::CaseInsensitive) == 0;
}

QString ProgramDiscountFile() {
    return platform::Folders::findAppFile(QStringLiteral("VEMA.DSC"));
}

QString StartupDiscountFile() {
    // The user's folder first, so a user's copy of a shipped file replaces it.
    QStringList names;
    QStringList paths;
    // An empty folder name, when a folder is unknown, is skipped.
    for (const QString &folder : {platform::Folders::userFolder(), platform::Folders::appFolder()}) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        const QFileInfoList entries = dir.entryInfoList(
            {QStringLiteral("*.dsc")}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        for (const QFileInfo &e : entries) {
            // The suffix is checked again, so only files whose extension is exactly "dsc", in any
            // case, are taken.
            if (e.suffix().compare(QLatin1String("dsc"), Qt::CaseInsensitive) != 0)
                continue;
            // A name already taken from the user's folder, compared without case, hides the
            // program folder's file of that name.
            const bool seen = std::any_of(names.begin(), names.end(), [&](const QString &n) {
                return n.compare(e.fileName(), Qt::CaseInsensitive) == 0;
            });
            if (seen)
                continue;
            names.append(e.fileName());
            paths.append(e.filePath());
        }
    }
    if (paths.isEmpty())
        throw FileError(QStringLiteral("No Discount file found"));
    std::vector<int> order(static_cast<size_t>(paths.size()));
    for (int i = 0; i < paths.size(); ++i)
        order[static_cast<size_t>(i)] = i;
    // Names are sorted without case, with ties broken by exact text, so the order is the same on
    // every run.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = names[a].compare(names[b], Qt::CaseInsensitive);
        return c != 0 ? c < 0 : names[a] < names[b];
    });
    // A single file is returned even when it is VEMA.DSC. With more than one, the first name in
    // order other than VEMA.DSC wins; for example, {VEMA.DSC, b.dsc, A.dsc} gives A.dsc.
    if (paths.size() == 1)
        return paths.front();
    for (int i : order)
        if (names[i].compare(QLatin1String("VEMA.DSC"), Qt::CaseInsensitive) != 0)
            return paths[i];
    return paths[order.front()];
}

// --- Discount.ini --------------------------------------------------------------

namespace {

std::unique_ptr<platform::IniFile> openSetupIni() {
    const QString name = TDiscountSetup::IniName();
    // Called for its side effect: the user's folder must exist before the settings file is opened
    // for writing.
    platform::Folders::writableAppFile(name); // creates the user's folder
    return std::make_unique<platform::IniFile>(platform::IniFile::forAppFile(name));
}

QString appSection(const QString &app) {
    return app + QStringLiteral(" Settings");
}

} // namespace

TDiscountSetup::TDiscountSetup(bool writeBack) : writeBack_(writeBack) {
    const auto ini = openSetupIni();
    // DefaultApp is read first because it names the section that read() uses.
    DefaultApp =
        ini->readString(QStringLiteral("Settings"), QStringLiteral("DefaultApp"), QStringLiteral("VEMA"));
    read(*ini);
}

TDiscountSetup::~TDiscountSetup() {
    // Errors from writing are shown as a message and not thrown, since an exception must not leave
    // a destructor.
    if (!writeBack_)
        return;
    try {
        Write();
    } catch (const Error &e) {
        platform::prompt().error(e.message());
    }
}

void TDiscountSetup::read(const platform::IniFile &ini) {
    const QString section = appSection(DefaultApp);
    // When the section names no default file, the default is VEMA.DSC in the program folder.
    // AutoLoad defaults to off.
    DefaultDiscountFile = ini.readString(section, QStringLiteral("DefaultDiscountFile"),
                                         platform::Folders::appFolder() + QStringLiteral("VEMA.DSC"));
    AutoLoad = ini.readBool(section, QStringLiteral("AutoLoad"), false);
}

void TDiscountSetup::Reload() {
    read(*openSetupIni());
}

void TDiscountSetup::Write() {
    auto ini = openSetupIni();
    const QString section = appSection(DefaultApp);
    // The values go under the section named by the current DefaultApp, and DefaultApp itself goes
    // under [Settings].
    ini->writeString(section, QStringLiteral("DefaultDiscountFile"), DefaultDiscountFile);
    ini->writeBool(section, QStringLiteral("AutoLoad"), AutoLoad);
    ini->writeString(QStringLiteral("Settings"), QStringLiteral("DefaultApp"), DefaultApp);
}

QString SelectDiscountFile(const TDiscountSetup *setup) {
    platform::FileDialogOptions o;
    o.title = QStringLiteral("Select Discount File");
    o.filter = QStringLiteral("Discount Files (*.dsc)|*.dsc");
    o.defaultExtension = QStringLiteral("dsc");
    o.mustExist = true;
    // The dialog opens at the folder and name of the setup's default file when a setup is given.
    if (setup) {
        o.initialName = namePart(setup->DefaultDiscountFile);
        o.initialFolder = folderPart(setup->DefaultDiscountFile);
    }
    // A cancelled dialog gives an empty string.
    return platform::prompt().openFile(o).value_or(QString());
}

std::optional<QString> NewDesignDiscountFile(TDiscounts *table, const TDiscountSetup *setup,
                                             bool discountEditor) {
    // With the editor and AutoLoad off, the user picks a file, and cancelling gives nullopt.
    // Otherwise, with the editor and a table that has no file yet, the setup's default file is
    // opened. The result is the table's file name, or an empty string without a table.
    if (discountEditor && !(setup && setup->AutoLoad)) {
        const QString file = SelectDiscountFile(setup);
        if (file.isEmpty())
            return std::nullopt;
        return file;
    }
    if (discountEditor && table && table->FileName().isEmpty())
        table->OpenFile(setup->DefaultDiscountFile);
    return table ? table->FileName() : QString();
}

} // namespace vema

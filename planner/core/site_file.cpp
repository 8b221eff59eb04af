/*
 * Reads, checks and writes design files, each a fixed-size header record followed by one
 * fixed-size record per part. ParseSiteFile checks the version, the exact size and each field's
 * range, and builds a SiteFileData without touching any design. readSiteData then moves that data
 * into a TSite, and replaceDesign wraps the move in a saved DesignState so a failure puts the
 * design back. Writing builds the bytes with SerializeSiteFile through designBytes, then sends
 * them to a stream, to the design's file or to its temporary copy. The temporary copy's path is
 * fixed on first use in TSite::TempFile and reused after that, and GaugeRun reports progress on
 * site.Gauge and resets it to 0 when it leaves scope.
 */
#include "planner/core/site_file.h"

#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/formats.h"
#include "common/platform/progress.h"
#include "common/platform/prompt.h"
#include "planner/core/defaults.h"
#include "planner/core/discount_lookup.h"
#include "planner/core/record_io.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cmath>

namespace vema {

namespace {

// The largest file that can hold MaxPartCount parts. Reads never take more than this, and
// readStream asks for one byte more so that an oversized stream is caught rather than silently
// cut.
constexpr qsizetype MaxSiteFileSize =
    SiteRecord::HeaderSize + static_cast<qsizetype>(PartRecord::Size) * MaxPartCount;

// A stream that is not a file gives an empty name, and the message then leaves out the quoted
// name.
QString damagedMessage(const QString &fileName) {
    if (fileName.isEmpty())
        return QStringLiteral("Unable to read file. It is not a design file or is damaged");
    return QStringLiteral("Unable to read file. \"%1\" is not a design file or is damaged").arg(fileName);
}

QString incompatibleMessage() {
    return QStringLiteral("Unable to read file. Incompatible file versions");
}

// A byte that codes one of `count` choices (0 to count - 1).
std::uint8_t choiceAt(const record::RecordReader &r, int offset, int count) {
    const std::uint8_t v = r.byteAt(offset);
    // With count 3, bytes 0, 1 and 2 pass, and 3 or above marks the file damaged through the
    // reader's fail.
    if (v >= count)
        r.fail();
    return v;
}

// A byte that holds a code; any other value makes the file damaged.
template <typename Code> Code codeAt(const record::RecordReader &r, int offset) {
    // CodeFromValue gives an empty optional for a byte that matches no Code, and that case goes to
    // the reader's fail.
    const std::optional<Code> code = CodeFromValue<Code>(r.byteAt(offset));
    if (!code)
        r.fail();
    return *code;
}

// Shows the progress of a file operation and takes it back to 0 at the end,
// also when the operation fails.
class GaugeRun {
public:
    // A null Progress is allowed; the object then only counts steps and shows nothing.
    explicit GaugeRun(platform::Progress *g) : g_(g) {
        if (g_)
            g_->setValue(0);
    }
    // Runs on normal exit and during exception unwinding, so the progress display is back at 0
    // after a failed read or write too.
    ~GaugeRun() {
        if (g_)
            g_->setValue(0);
    }
    // Callers pass the part count plus 5, which leaves room for the header step, one step per part
    // and the closing steps.
    void range(int maximum) {
        if (g_)
            g_->setRange(maximum);
    }
    void step() {
        ++value_;
        if (g_)
            g_->setValue(value_);
    }

private:
    platform::Progress *g_;
    int value_ = 0;
};

// Gives the file name for a QFileDevice such as QFile, and an empty string for a QBuffer or any
// other device.
QString streamName(const QIODevice &stream) {
    if (auto *f = qobject_cast<const QFileDevice *>(&stream))
        return f->fileName();
    return {};
}

QByteArray readStream(QIODevice &stream, const QString &name) {
    // A valid file can never exceed MaxSiteFileSize, so getting the extra byte proves the stream
    // is too large. A stream 1 byte over and one 1000 bytes over both come back as MaxSiteFileSize
    // + 1 bytes here.
    QByteArray bytes = stream.read(MaxSiteFileSize + 1);
    if (bytes.size() > MaxSiteFileSize)
        throw FileError(damagedMessage(name));
    // Only file devices are checked for a read error here. A short read from any other device
    // reaches ParseSiteFile and fails its exact size check there.
    if (auto *f = qobject_cast<QFileDevice *>(&stream); f && f->error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2").arg(name, f->errorString()));
    return bytes;
}

// Non-owning pointers that stay valid only while site.Parts is unchanged. They keep the design's
// order, so the file stores the parts in that same order.
std::vector<const TPart *> partsOf(const TSite &site) {
    std::vector<const TPart *> parts;
    parts.reserve(site.Parts.size());
    for (const auto &p : site.Parts)
        parts.push_back(p.get());
    return parts;
}

QByteArray designBytes(const TSite &site) {
    // The version written is the program's own, parsed from VersionText. A text that is not a
    // number throws FormatError before any byte is produced.
    return SerializeSiteFile(SiteFileVersion(site.VersionText), site, partsOf(site));
}

// The file name part of a path written with "/" or "\".
QString namePart(const QString &path) {
    // Uses whichever separator comes later. With neither, both searches give -1 and mid(0) returns
    // the whole path. For example "C:\jobs\Site.dsn" gives "Site.dsn".
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Puts a checked file's content into the design.
void applySiteFile(TSite &site, SiteFileData &&data, GaugeRun &gauge) {
    // Assigns only the SiteFields base of TSite. Gauge, FileName, TempFile, Discounts and the
    // other members keep their values.
    static_cast<SiteFields &>(site) = std::move(data.Fields);
    // The run lists are not stored in the file, so they are emptied rather than left describing
    // the old parts.
    site.Runs.clear();
    site.TopConnectorRuns.clear();
    site.BottomConnectorRuns.clear();
    site.Parts.clear();
    site.Parts.reserve(data.Parts.size());
    for (TPart &p : data.Parts) {
        site.Parts.push_back(std::make_unique<TPart>(std::move(p)));
        TPart &part = *site.Parts.back();
        // Each part gets its back pointer to this site before RebuildAfterRead runs on it.
        part.Owner = &site;
        part.RebuildAfterRead();
        // One step per part, which matches the part count the caller gave to range.
        gauge.step();
    }
}

// The design's discount file, attached to the site's discount table.
void attachDiscountFile(TSite &site) {
    // A design without a discount table attaches nothing.
    if (!site.Discounts)
        return;
    // A DesignDiscountFile table is always handed the path. Any other table loads it only when the
    // path differs from the file the table already holds and names an existing regular file, so an
    // empty or missing path leaves that table unchanged.
    if (auto *table = dynamic_cast<DesignDiscountFile *>(site.Discounts)) {
        table->openDesignDiscountFile(site.DiscountFile);
        return;
    }
    if (site.DiscountFile != site.Discounts->fileName() && QFileInfo(site.DiscountFile).isFile())
        site.Discounts->loadFromFile(site.DiscountFile);
}

// Puts a checked file into the design and attaches its discount file
// (ReadSite after the file was read and checked).
void readSiteData(TSite &site, SiteFileData &&data) {
    GaugeRun gauge(site.Gauge);
    const int hint = data.PartCountHint;
    const int n = static_cast<int>(data.Parts.size());
    // The header's PartCount is used only when it lies within 0 to MaxPartCount; otherwise the
    // real record count is used. For example a hint of -1 with 4 parts gives a range of 9.
    gauge.range((hint >= 0 && hint <= MaxPartCount ? hint : n) + 5);
    gauge.step();
    applySiteFile(site, std::move(data), gauge);
    gauge.step();
    attachDiscountFile(site);
    gauge.step();
}

// OpenSiteFile and RestoreFromTemp: the file is checked and replaces the
// design; on any error the design is put back as it was. The file sets every
// saved field, replaces the parts and empties the run lists, so the defaults
// (and the settings file) play no part.
void replaceDesign(TSite &site, const QByteArray &bytes, const QString &name) {
    // Parsing happens before the snapshot and outside the try, so a damaged or incompatible file
    // throws while the design is still untouched.
    SiteFileData data = ParseSiteFile(bytes, SiteFileVersion(site.VersionText), name);
    DesignState before = site.SaveState();
    const FileState fileState = site.FileState;
    try {
        // FileState stays Inactive after a successful move. OpenSiteFile sets Browse afterwards,
        // while RestoreFromTemp leaves it at Inactive.
        site.FileState = FileState::Inactive;
        readSiteData(site, std::move(data));
    } catch (...) {
        // Any exception, including one from attaching the discount file, restores both the saved
        // design and its FileState before being passed on.
        site.RestoreState(before);
        site.FileState = fileState;
        throw;
    }
}

} // namespace

QByteArray ReadSiteFileBytes(const QString &fileName) {
    // Reads the whole file through ReadRegularFile, limited to MaxSiteFileSize, with
    // damagedMessage as the message it is given.
    return platform::ReadRegularFile(fileName, MaxSiteFileSize, damagedMessage(fileName));
}

void ReadDesignFile(TSite &site, const QString &fileName) {
    QByteArray bytes = ReadSiteFileBytes(fileName);
    // This parse only checks the file, and its result is dropped. ReadSite then parses the same
    // bytes again from the buffer.
    ParseSiteFile(bytes, SiteFileVersion(site.VersionText), fileName);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    ReadSite(site, in);
    // The stored name is made absolute, and FileState becomes Browse only after ReadSite returns.
    site.FileName = QFileInfo(fileName).absoluteFilePath();
    site.FileState = FileState::Browse;
}

// --- Bytes --------------------------------------------------------------------

double SiteFileVersion(const QString &versionText) {
    // The version is a double. ParseSiteFile compares it with exact equality, so version texts
    // such as "2.1" and "2.10" give equal values.
    double v = 0;
    if (!fmt::tryToFloat(versionText, v))
        throw FormatError(QStringLiteral("The program's version \"%1\" is not a number").arg(versionText));
    return v;
}

// offset is the start of this part's record in the file, and every field offset is relative to it.
// The padding is one array split over two areas: its first Padding1Size bytes go to Padding1 and
// the rest to Padding2.
void WritePartRecord(record::RecordWriter &w, int offset, const TPart &part) {
    using namespace PartRecord;
    w.textAt(offset + PartRecord::PartNumber, part.PartNumber, Str75);
    w.textAt(offset + PartRecord::Description, part.Description, Str200);
    w.int32At(offset + PartRecord::Category, part.Category);
    w.int32At(offset + PartRecord::Quantity, part.Quantity);
    w.doubleAt(offset + PartRecord::HorizontalLength, part.HorizontalLength);
    w.doubleAt(offset + PartRecord::VerticalLength, part.VerticalLength);
    w.int32At(offset + PartRecord::FactoryAttachment, part.FactoryAttachment);
    w.doubleAt(offset + PartRecord::LengthPriced, part.LengthPriced);
    w.currencyAt(offset + PartRecord::ListPrice, part.ListPrice);
    w.doubleAt(offset + PartRecord::CableSize, part.CableSize);
    w.textAt(offset + PartRecord::LengthLabel, part.LengthLabel, Str75);
    w.textAt(offset + PartRecord::DescriptionSuffix, part.DescriptionSuffix, Str75);
    w.currencyAt(offset + PartRecord::CustomerPrice, part.CustomerPrice);
    w.textAt(offset + PartRecord::Column10, part.Column10, Str75);
    w.textAt(offset + PartRecord::Column11, part.Column11, Str75);
    const auto *padding = reinterpret_cast<const char *>(part.Padding.data());
    w.bytesAt(offset + PartRecord::Padding1, QByteArrayView(padding, PartRecord::Padding1Size));
    w.bytesAt(offset + PartRecord::Padding2,
              QByteArrayView(padding + PartRecord::Padding1Size, PartRecord::Padding2Size));
    // Unused and Padding are written back byte for byte, so a read followed by a write keeps them
    // as they were.
    w.bytesAt(offset + PartRecord::Unused,
              QByteArrayView(reinterpret_cast<const char *>(part.Unused.data()), PartRecord::UnusedSize));
}

// Checks that Quantity is not negative, that FactoryAttachment lies within FirstOff to NeitherOff,
// and that lengths and cable size are finite. ParseSiteFile checks the length range for the part's
// category.
TPart ReadPartRecord(const record::RecordReader &r, int offset) {
    TPart part;
    part.PartNumber = r.textAt(offset + PartRecord::PartNumber, Str75);
    part.Description = r.textAt(offset + PartRecord::Description, Str200);
    part.Category = r.int32At(offset + PartRecord::Category);
    part.Quantity = r.int32At(offset + PartRecord::Quantity);
    if (part.Quantity < 0)
        r.fail();
    part.HorizontalLength = r.finiteAt(offset + PartRecord::HorizontalLength);
    part.VerticalLength = r.finiteAt(offset + PartRecord::VerticalLength);
    part.FactoryAttachment = r.int32At(offset + PartRecord::FactoryAttachment);
    if (part.FactoryAttachment < FirstOff || part.FactoryAttachment > NeitherOff)
        r.fail();
    part.LengthPriced = r.finiteAt(offset + PartRecord::LengthPriced);
    part.ListPrice = r.currencyAt(offset + PartRecord::ListPrice);
    part.CableSize = r.finiteAt(offset + PartRecord::CableSize);
    part.LengthLabel = r.textAt(offset + PartRecord::LengthLabel, Str75);
    part.DescriptionSuffix = r.textAt(offset + PartRecord::DescriptionSuffix, Str75);
    part.CustomerPrice = r.currencyAt(offset + PartRecord::CustomerPrice);
    part.Column10 = r.textAt(offset + PartRecord::Column10, Str75);
    part.Column11 = r.textAt(offset + PartRecord::Column11, Str75);
    const QByteArray unused = r.bytesAt(offset + PartRecord::Unused, PartRecord::UnusedSize);
    std::copy(unused.begin(), unused.end(), reinterpret_cast<char *>(part.Unused.data()));
    // The reverse of WritePartRecord: Padding1 and Padding2 are joined, in that order, back into
    // the single Padding array.
    const QByteArray padding = r.bytesAt(offset + PartRecord::Padding1, PartRecord::Padding1Size) +
                               r.bytesAt(offset + PartRecord::Padding2, PartRecord::Padding2Size);
    std::copy(padding.begin(), padding.end(), reinterpret_cast<char *>(part.Padding.data()));
    return part;
}

QByteArray SerializeSiteFile(double version, const SiteFields &s, const std::vector<const TPart *> &parts) {
    using namespace SiteRecord;
    // Rejecting a count above MaxPartCount keeps every written file within MaxSiteFileSize, the
    // largest size the readers accept.
    if (parts.size() > static_cast<size_t>(MaxPartCount))
        throw FormatError(QStringLiteral("A design file holds at most %1 parts").arg(MaxPartCount));
    const int n = static_cast<int>(parts.size());
    // The buffer is sized exactly. For example 3 parts give HeaderSize + 3 * PartRecord::Size
    // bytes, the same size ParseSiteFile demands.
    record::RecordWriter w(HeaderSize + n * PartRecord::Size);
    w.doubleAt(SiteRecord::Version, version);
    // The count is stored twice: here as a 32-bit PartCount, and below as a 16-bit RecordCount.
    // The reader lays out the file by RecordCount and uses PartCount only as a progress hint.
    w.int32At(SiteRecord::PartCount, n);

    w.textAt(SiteRecord::CompanyName, s.CompanyName, Str75);
    w.textAt(SiteRecord::Author, s.Author, Str75);
    w.doubleAt(SiteRecord::DesignDate, s.DesignDate);
    w.textAt(SiteRecord::SiteName, s.SiteName, Str75);
    w.textAt(SiteRecord::SiteNumber, s.SiteNumber, Str75);
    w.textAt(SiteRecord::JobNumber, s.JobNumber, Str75);
    w.textAt(SiteRecord::ProposalNo, s.ProposalNo, Str75);
    w.textAt(SiteRecord::ShipTo, s.ShipTo, Str75);
    w.textAt(SiteRecord::ShipMethod, s.ShipMethod, Str75);
    w.textAt(SiteRecord::LowFrequency, s.LowFrequency, Str75);
    w.textAt(SiteRecord::HighFrequency, s.HighFrequency, Str75);
    w.byteAt(SiteRecord::FrequencyBand, s.FrequencyBand);
    w.textAt(SiteRecord::Polarization, s.Polarization, Str75);
    w.int32At(SiteRecord::AntennaCount, s.AntennaCount);
    w.boolAt(SiteRecord::OtherMakerAntenna, s.OtherMakerAntenna);
    // Enum fields are stored through StoredByte, and ParseSiteFile reads them back with codeAt.
    w.byteAt(SiteRecord::SiteLocation, StoredByte(s.SiteLocation));
    w.textAt(SiteRecord::RadioConnector, s.RadioConnector, Str75);
    w.textAt(SiteRecord::AntennaConnectorCode, s.AntennaConnectorCode, Str75);
    w.textAt(SiteRecord::TopJumperConnector, s.TopJumperConnector, Str75);
    w.textAt(SiteRecord::BottomJumperConnector, s.BottomJumperConnector, Str75);
    w.byteAt(SiteRecord::JumperUsed, StoredByte(s.JumperUsed));
    w.textAt(SiteRecord::AntennaConnector, s.AntennaConnector, Str75);
    w.textAt(SiteRecord::AntennaPattern, s.AntennaPattern, Str75);
    w.textAt(SiteRecord::AntennaMount, s.AntennaMount, Str75);
    w.textAt(SiteRecord::AntennaWeatherproofing, s.AntennaWeatherproofing, Str75);
    w.byteAt(SiteRecord::TopJumperGrade, s.TopJumperGrade);
    w.byteAt(SiteRecord::BottomJumperGrade, s.BottomJumperGrade);
    w.byteAt(SiteRecord::TopConnectAttach, s.TopConnectAttach);
    w.byteAt(SiteRecord::BottomConnectAttach, s.BottomConnectAttach);
    w.byteAt(SiteRecord::RightAngleConnect, s.RightAngleConnect);
    w.textAt(SiteRecord::SurgeProtection, s.SurgeProtection, Str75);
    w.boolAt(SiteRecord::LinesCustomized, s.LinesCustomized);
    w.byteAt(SiteRecord::Units, StoredByte(s.Units));
    w.boolAt(SiteRecord::QuikQuote, s.QuikQuote);
    w.textAt(SiteRecord::DiscountFile, s.DiscountFile, Str200);
    w.byteAt(SiteRecord::SpareFlag, s.SpareFlag);
    w.boolAt(SiteRecord::RoundLegMount, s.RoundLegMount);
    // The Hardware entries sit back to back, each Str75Size bytes after the last.
    for (int i = 0; i < HardwareEntryCount; ++i)
        w.textAt(SiteRecord::Hardware + i * Str75Size, s.Hardware[static_cast<size_t>(i)], Str75);
    w.textAt(SiteRecord::WeatherproofingKit, s.WeatherproofingKit, Str75);
    w.textAt(SiteRecord::CableBoot, s.CableBoot, Str75);
    w.int32At(SiteRecord::CableBootQuantity, s.CableBootQuantity);
    w.textAt(SiteRecord::EntrancePlate, s.EntrancePlate, Str75);
    w.int32At(SiteRecord::EntrancePlateQuantity, s.EntrancePlateQuantity);
    w.boolAt(SiteRecord::IntegratedEntry, s.IntegratedEntry);
    w.int32At(SiteRecord::IntegratedEntryQuantity, s.IntegratedEntryQuantity);
    w.int32At(SiteRecord::RadioOutput, s.RadioOutput);
    w.doubleAt(SiteRecord::CombinerLoss, s.CombinerLoss);
    w.doubleAt(SiteRecord::MarkUpPercent, s.MarkUpPercent);
    for (int i = 0; i < 3; ++i)
        w.textAt(SiteRecord::SpecialInstructions + i * Str75Size,
                 s.SpecialInstructions[static_cast<size_t>(i)], Str75);
    const auto *spare = reinterpret_cast<const char *>(s.SpareBytes.data());
    // SpareBytes is spread over the SpareAreas in table order, and ParseSiteFile fills it back in
    // the same order.
    for (const Area &a : SpareAreas) {
        w.bytesAt(a.offset, QByteArrayView(spare, a.size));
        spare += a.size;
    }

    // RecordCount is the field ParseSiteFile uses to check the file's size.
    w.int16At(SiteRecord::RecordCount, static_cast<std::int16_t>(n));
    for (int i = 0; i < n; ++i)
        WritePartRecord(w, SiteRecord::Parts + i * PartRecord::Size, *parts[static_cast<size_t>(i)]);
    return w.bytes();
}

SiteFileData ParseSiteFile(QByteArrayView bytes, double expectedVersion, const QString &fileName) {
    using namespace SiteRecord;
    const record::RecordReader r(bytes, damagedMessage(fileName));
    SiteFileData data;
    // The version is read before the size is checked, so a file of another version is reported as
    // incompatible rather than damaged even when its layout differs.
    data.Version = r.doubleAt(SiteRecord::Version);
    if (!(data.Version == expectedVersion))
        throw FileError(incompatibleMessage());
    if (bytes.size() < HeaderSize)
        r.fail();
    const int n = r.int16At(SiteRecord::RecordCount);
    // The size must match exactly. For example n = 2 needs exactly HeaderSize + 2 *
    // PartRecord::Size bytes, and one byte too many or too few marks the file damaged.
    if (n < 0 || bytes.size() != HeaderSize + static_cast<qsizetype>(n) * PartRecord::Size)
        r.fail();
    // PartCount is not checked here; readSiteData uses it only when it is in range.
    data.PartCountHint = r.int32At(SiteRecord::PartCount);

    SiteFields &s = data.Fields;
    s.CompanyName = r.textAt(SiteRecord::CompanyName, Str75);
    s.Author = r.textAt(SiteRecord::Author, Str75);
    s.DesignDate = r.finiteAt(SiteRecord::DesignDate);
    s.SiteName = r.textAt(SiteRecord::SiteName, Str75);
    s.SiteNumber = r.textAt(SiteRecord::SiteNumber, Str75);
    s.JobNumber = r.textAt(SiteRecord::JobNumber, Str75);
    s.ProposalNo = r.textAt(SiteRecord::ProposalNo, Str75);
    s.ShipTo = r.textAt(SiteRecord::ShipTo, Str75);
    s.ShipMethod = r.textAt(SiteRecord::ShipMethod, Str75);
    s.LowFrequency = r.textAt(SiteRecord::LowFrequency, Str75);
    s.HighFrequency = r.textAt(SiteRecord::HighFrequency, Str75);
    s.FrequencyBand = r.byteAt(SiteRecord::FrequencyBand);
    s.Polarization = r.textAt(SiteRecord::Polarization, Str75);
    s.AntennaCount = r.int32At(SiteRecord::AntennaCount);
    if (s.AntennaCount < 0 || s.AntennaCount > MaxAntennaCount)
        r.fail();
    s.OtherMakerAntenna = r.boolAt(SiteRecord::OtherMakerAntenna);
    s.SiteLocation = codeAt<vema::SiteLocation>(r, SiteRecord::SiteLocation);
    s.RadioConnector = r.textAt(SiteRecord::RadioConnector, Str75);
    s.AntennaConnectorCode = r.textAt(SiteRecord::AntennaConnectorCode, Str75);
    s.TopJumperConnector = r.textAt(SiteRecord::TopJumperConnector, Str75);
    s.BottomJumperConnector = r.textAt(SiteRecord::BottomJumperConnector, Str75);
    s.JumperUsed = codeAt<JumperUse>(r, SiteRecord::JumperUsed);
    s.AntennaConnector = r.textAt(SiteRecord::AntennaConnector, Str75);
    s.AntennaPattern = r.textAt(SiteRecord::AntennaPattern, Str75);
    s.AntennaMount = r.textAt(SiteRecord::AntennaMount, Str75);
    s.AntennaWeatherproofing = r.textAt(SiteRecord::AntennaWeatherproofing, Str75);
    // The grade bytes must be 0 to 2, and the attach and right-angle bytes must be 0 or 1.
    s.TopJumperGrade = choiceAt(r, SiteRecord::TopJumperGrade, 3);
    s.BottomJumperGrade = choiceAt(r, SiteRecord::BottomJumperGrade, 3);
    s.TopConnectAttach = choiceAt(r, SiteRecord::TopConnectAttach, 2);
    s.BottomConnectAttach = choiceAt(r, SiteRecord::BottomConnectAttach, 2);
    s.RightAngleConnect = choiceAt(r, SiteRecord::RightAngleConnect, 2);
    s.SurgeProtection = r.textAt(SiteRecord::SurgeProtection, Str75);
    s.LinesCustomized = r.boolAt(SiteRecord::LinesCustomized);
    s.Units = codeAt<vema::Units>(r, SiteRecord::Units);
    s.QuikQuote = r.boolAt(SiteRecord::QuikQuote);
    s.DiscountFile = r.textAt(SiteRecord::DiscountFile, Str200);
    s.SpareFlag = r.byteAt(SiteRecord::SpareFlag);
    s.RoundLegMount = r.boolAt(SiteRecord::RoundLegMount);
    for (int i = 0; i < HardwareEntryCount; ++i)
        s.Hardware[static_cast<size_t>(i)] = r.textAt(SiteRecord::Hardware + i * Str75Size, Str75);
    s.WeatherproofingKit = r.textAt(SiteRecord::WeatherproofingKit, Str75);
    s.CableBoot = r.textAt(SiteRecord::CableBoot, Str75);
    s.CableBootQuantity = r.int32At(SiteRecord::CableBootQuantity);
    s.EntrancePlate = r.textAt(SiteRecord::EntrancePlate, Str75);
    s.EntrancePlateQuantity = r.int32At(SiteRecord::EntrancePlateQuantity);
    s.IntegratedEntry = r.boolAt(SiteRecord::IntegratedEntry);
    s.IntegratedEntryQuantity = r.int32At(SiteRecord::IntegratedEntryQuantity);
    s.RadioOutput = r.int32At(SiteRecord::RadioOutput);
    s.CombinerLoss = r.finiteAt(SiteRecord::CombinerLoss);
    s.MarkUpPercent = r.finiteAt(SiteRecord::MarkUpPercent);
    for (int i = 0; i < 3; ++i)
        s.SpecialInstructions[static_cast<size_t>(i)] =
            r.textAt(SiteRecord::SpecialInstructions + i * Str75Size, Str75);
    auto *spare = reinterpret_cast<char *>(s.SpareBytes.data());
    for (const Area &a : SpareAreas) {
        const QByteArray bytes = r.bytesAt(a.offset, a.size);
        spare = std::copy(bytes.begin(), bytes.end(), spare);
    }

    // n has been checked against the real file size by this point, so the reservation is bounded
    // by MaxPartCount.
    data.Parts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TPart part = ReadPartRecord(r, SiteRecord::Parts + i * PartRecord::Size);
        // No page stores a length below 0 or above MaxPartLength: such a part
        // would price or verify as nonsense.
        const double longest = MaxPartLength(part.Category);
        // Each length must lie within 0 to MaxPartLength for the part's category. The message
        // numbers parts from 1 and cuts the part number to 40 characters.
        for (const double length : {part.VerticalLength, part.HorizontalLength})
            if (length < 0 || length > longest)
                throw FileError(
                    damagedMessage(fileName) +
                    QStringLiteral(": part %1 (%2) has a length of %3, outside 0 to %4")
                        .arg(i + 1)
                        .arg(part.PartNumber.left(40), fmt::general(length), fmt::general(longest)));
        data.Parts.push_back(std::move(part));
    }
    return data;
}

// --- Design operations ----------------------------------------------------------

void WriteSite(TSite &site, QIODevice &stream) {
    GaugeRun gauge(site.Gauge);
    // The bytes are built before anything is written, so an error while serializing leaves the
    // stream untouched.
    const QByteArray bytes = designBytes(site);
    gauge.range(static_cast<int>(site.Parts.size()) + 5);
    gauge.step();
    // The whole file goes out in one write, and a partial write counts as failure.
    if (stream.write(bytes) != bytes.size())
        throw FileError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(streamName(stream), stream.errorString()));
    // These steps only advance the gauge once per part after the write, so its count matches what
    // readSiteData shows when reading.
    for (size_t i = 0; i < site.Parts.size(); ++i)
        gauge.step();
    gauge.step();
}

void ReadSite(TSite &site, QIODevice &stream) {
    const QString name = streamName(stream);
    // The bytes are read, fully checked and only then moved into the design.
    readSiteData(site, ParseSiteFile(readStream(stream, name), SiteFileVersion(site.VersionText), name));
}

void SaveSiteFile(TSite &site, const QString &fileName) {
    GaugeRun gauge(site.Gauge);
    const QByteArray bytes = designBytes(site);
    gauge.range(static_cast<int>(site.Parts.size()) + 5);
    // The write happens before FileName changes, so a failed save leaves the design's name and
    // FileState as they were.
    platform::WriteFileAtomically(fileName, bytes);
    gauge.step();
    // Saving under a new name deletes the temporary copy of the previous file. TempFile keeps its
    // path, so CopyToTemp below writes the new copy to that same path.
    if (fileName != site.FileName && !site.TempFile.isEmpty())
        QFile::remove(site.TempFile);
    site.FileName = fileName;
    site.FileState = FileState::Browse;
    // The design is saved: a temporary copy that cannot be written is
    // reported, not taken for a failed save (a page edit writes it again).
    try {
        // The copy is taken from the file just written, not serialized again from memory.
        CopyToTemp(site, site.FileName);
    } catch (const Error &e) {
        platform::prompt().message(platform::MsgKind::Warning, e.message());
    }
}

void WriteDesignFile(const TSite &site, const QString &fileName) {
    // Writes the design without a gauge, and without changing FileName, FileState or the temporary
    // copy.
    platform::WriteFileAtomically(fileName, designBytes(site));
}

void OpenSiteFile(TSite &site, const QString &fileName) {
    // The file is read before any field changes, so a missing or oversized file leaves the design
    // as it is.
    const QByteArray bytes = ReadSiteFileBytes(fileName);
    const QString previousName = site.FileName;
    const QString previousTemp = site.TempFile;
    // FileName points at the new file while it is read, and both FileName and TempFile go back to
    // their previous values if the read fails.
    site.FileName = fileName;
    try {
        replaceDesign(site, bytes, fileName);
    } catch (...) {
        site.FileName = previousName;
        site.TempFile = previousTemp;
        throw;
    }
    site.FileState = FileState::Browse;
    // The copy serves to undo a page edit; a page edit writes it again first,
    // so a copy that cannot be written now is reported, not fatal.
    try {
        // TempFileName builds a path only while TempFile is empty; otherwise it keeps the path it
        // already has.
        const QString temp = TempFileName(site);
        QDir().mkpath(QFileInfo(temp).absolutePath());
        // The opened file's own bytes are copied unchanged, not serialized again.
        platform::WriteFileAtomically(temp, bytes);
    } catch (const Error &e) {
        platform::prompt().message(platform::MsgKind::Warning, e.message());
    }
}

QString TempFileName(TSite &site) {
    // The path is built once and kept in TempFile. For example "C:/jobs/Tower12.dsn" gives
    // "Tower12." after left(8), then "Tower12" after the dot is cut, then "~Tower12.tws" in the
    // temporary folder. "LongSiteName.dsn" gives "~LongSit.tws", and an unnamed design gives
    // "~New.tws".
    if (site.TempFile.isEmpty()) {
        QString base;
        if (site.FileName.isEmpty()) {
            base = QStringLiteral("New");
        } else {
            base = namePart(site.FileName).left(8);
            const qsizetype dot = base.indexOf(QLatin1Char('.'));
            if (dot >= 0)
                base.truncate(dot);
        }
        const QString name = (QLatin1Char('~') + base).left(8);
        // An empty TempFolder leaves the path relative to the working directory.
        QString folder = site.TempFolder;
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        site.TempFile = folder + name + QStringLiteral(".tws");
    }
    return site.TempFile;
}

QString CopyToTemp(TSite &site, const QString &fileName) {
    // Copies the named file's bytes unchanged into the temporary path, creating its folder first,
    // and returns that path.
    const QString temp = TempFileName(site);
    QDir().mkpath(QFileInfo(temp).absolutePath());
    platform::WriteFileAtomically(temp, ReadSiteFileBytes(fileName));
    return temp;
}

void SaveToTemp(TSite &site) {
    // Unlike CopyToTemp, this writes the design as it is in memory.
    const QString temp = TempFileName(site);
    QDir().mkpath(QFileInfo(temp).absolutePath());
    GaugeRun gauge(site.Gauge);
    const QByteArray bytes = designBytes(site);
    gauge.range(static_cast<int>(site.Parts.size()) + 5);
    platform::WriteFileAtomically(temp, bytes);
    gauge.step();
}

QByteArray DesignFileBytes(const TSite &site) {
    // Exposes designBytes without any gauge, stream or change to the design.
    return designBytes(site);
}

void RestoreFromTemp(TSite &site) {
    const QString temp = TempFileName(site);
    // The design's FileName stays as it was, and FileState is left at the Inactive value that
    // replaceDesign sets.
    replaceDesign(site, ReadSiteFileBytes(temp), temp);
}

} // namespace vema

#pragma once
// The design file (extension "tws") and its temporary copy.
//
// Layout (little-endian; doubles IEEE 754; currency int64 x 10^4; a str75
// field is a length byte and 75 characters, str200 a length byte and 200):
//
//   0      double  file version: the program's VersionText read as a number
//   8      int32   number of parts (sizes the progress gauge only)
//   12     3528    the saved fields of the design (offsets in SiteRecord)
//   3540   int16   n, number of part records
//   3542   n x 1400 the part records (offsets in PartRecord, part.h)
//
// A file is exactly 3542 + 1400 n bytes. Readers check every size, count,
// length byte and coded value before the design changes (a part's quantity
// is never negative): a file that does not fit is refused with a message and
// the design stays as it was. The padding and reserved bytes of the block and
// of the part records are kept as read and written back unchanged.
#include "planner/core/part.h"
#include "planner/core/site.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

class QIODevice;

namespace vema {

namespace record {
class RecordReader;
class RecordWriter;
} // namespace record

// Offsets of the design file.
namespace SiteRecord {
constexpr int Version = 0;
constexpr int PartCount = 8;
constexpr int Block = 12;
constexpr int BlockSize = 3528;
constexpr int RecordCount = 3540;
constexpr int Parts = 3542;
constexpr int HeaderSize = Parts;

constexpr int CompanyName = 12;
constexpr int Author = 88;
constexpr int DesignDate = 164;
constexpr int SiteName = 172;
constexpr int SiteNumber = 248;
constexpr int JobNumber = 324;
constexpr int ProposalNo = 400;
constexpr int ShipTo = 476;
constexpr int ShipMethod = 552;
constexpr int LowFrequency = 628;
constexpr int HighFrequency = 704;
constexpr int FrequencyBand = 780;
constexpr int Polarization = 781;
constexpr int AntennaCount = 860; // after 3 bytes of padding at 857
constexpr int OtherMakerAntenna = 864;
constexpr int SiteLocation = 865;
constexpr int RadioConnector = 866;
constexpr int AntennaConnectorCode = 942;
constexpr int TopJumperConnector = 1018;
constexpr int BottomJumperConnector = 1094;
constexpr int JumperUsed = 1170;
constexpr int AntennaConnector = 1171;
constexpr int AntennaPattern = 1247;
constexpr int AntennaMount = 1323;
constexpr int AntennaWeatherproofing = 1399;
constexpr int TopJumperGrade = 1475;
constexpr int BottomJumperGrade = 1476;
constexpr int TopConnectAttach = 1477;
constexpr int BottomConnectAttach = 1478;
constexpr int RightAngleConnect = 1479;
constexpr int SurgeProtection = 1480;
constexpr int LinesCustomized = 1556;
constexpr int Units = 1557;
constexpr int QuikQuote = 1558;
constexpr int DiscountFile = 1560; // str200, after 1 byte of padding at 1559
constexpr int SpareFlag = 1761;
constexpr int RoundLegMount = 1762;
constexpr int Hardware = 1763; // 13 x str75
constexpr int WeatherproofingKit = 2751;
constexpr int CableBoot = 2827;
constexpr int CableBootQuantity = 2904; // after 1 byte of padding at 2903
constexpr int EntrancePlate = 2908;
constexpr int EntrancePlateQuantity = 2984;
constexpr int IntegratedEntry = 2988;
constexpr int IntegratedEntryQuantity = 2992; // after 3 bytes of padding at 2989
constexpr int RadioOutput = 2996;
constexpr int CombinerLoss = 3004; // after 4 bytes of padding at 3000
constexpr int MarkUpPercent = 3012;
constexpr int SpecialInstructions = 3020; // 3 x str75
constexpr int Reserved = 3248;            // 292 bytes
constexpr int Str75Size = 76;

// The bytes of the block that hold no field, in file order; together they are
// SiteFields::SpareBytes.
struct Area {
    int offset;
    int size;
};
constexpr Area SpareAreas[] = {{857, 3}, {1559, 1}, {2903, 1}, {2989, 3}, {3000, 4}, {Reserved, 292}};
constexpr int spareSize() {
    int n = 0;
    for (const Area &a : SpareAreas)
        n += a.size;
    return n;
}
static_assert(spareSize() == SiteBlockSpareSize);
} // namespace SiteRecord

// The whole content of a design file.
struct SiteFileData {
    double Version = 0;
    std::int32_t PartCountHint = 0; // the int32 count of offset 8
    SiteFields Fields;
    std::vector<TPart> Parts; // stored fields only; Owner not set
};

// The version number a program writes for its VersionText ("1.0" gives 1.0).
double SiteFileVersion(const QString &versionText);

// The bytes of a design file, read whole; FileError when it is missing, not a
// file, unreadable or larger than any design can be.
QByteArray ReadSiteFileBytes(const QString &fileName);

// Reads the design file `fileName` into `site` as a tool without windows does:
// the file is checked whole first (nothing changes on an error), no temporary
// copy is made; the design is then saved and unchanged.
void ReadDesignFile(TSite &site, const QString &fileName);

// The bytes of a design file.
QByteArray SerializeSiteFile(double version, const SiteFields &fields,
                             const std::vector<const TPart *> &parts);
// Reads and checks a whole design file. `fileName` names it in messages.
// Raises FileError: "Unable to read file. Incompatible file versions" when its
// version is not `expectedVersion`, a "damaged" message for anything that
// does not fit the layout.
SiteFileData ParseSiteFile(QByteArrayView bytes, double expectedVersion, const QString &fileName);

// The 1400-byte record of a part at `offset`.
void WritePartRecord(record::RecordWriter &w, int offset, const TPart &part);
TPart ReadPartRecord(const record::RecordReader &r, int offset);

// What a design's discount file is attached with when the design is read: the
// discount table's OpenFile (falls back on the program's file or asks). A
// table that is not one only loads the named file when it exists.
class DesignDiscountFile {
public:
    virtual ~DesignDiscountFile() = default;
    virtual void openDesignDiscountFile(const QString &name) = 0;
};

// --- The design's file operations -------------------------------------------

// Writes the design as a whole file to `stream`.
void WriteSite(TSite &site, QIODevice &stream);
// Reads a whole file from `stream` into the design: the file is read and
// checked first; only a good file replaces the design's saved fields, parts
// and run lists (the parts' catalog values and the run lists are rebuilt from
// the catalogs). Then the design's discount file is attached to the site's
// discount table, when it has one.
void ReadSite(TSite &site, QIODevice &stream);

// Saves the design as `fileName`: written beside and renamed, so a failed save
// leaves the old file whole and the design's file name and state unchanged.
// Once the file is saved, a temporary copy that cannot be written is reported
// as a warning; the save stands.
void SaveSiteFile(TSite &site, const QString &fileName);
// Writes the design to `fileName` as Save writes it, as a tool without
// windows does: written beside and renamed (a failed write leaves no file or
// the old one whole), no temporary copy; the design's file name and state
// stay as they are.
void WriteDesignFile(const TSite &site, const QString &fileName);
// Opens a design: the file is read and checked, becomes the temporary copy and
// replaces the design. A file that cannot be read leaves the design, its file
// name and state as they were.
void OpenSiteFile(TSite &site, const QString &fileName);

// The temporary copy's path: "~" and the first characters of the design file's
// name (up to its first ".", at most 7), ".tws", in the Temp folder; "~New.tws"
// for a design without a file. Computed once per design (TempFile).
QString TempFileName(TSite &site);
// Copies `fileName` to the temporary copy; returns the copy's path.
QString CopyToTemp(TSite &site, const QString &fileName);
// Writes the design to the temporary copy.
void SaveToTemp(TSite &site);
// The bytes Save would write for the design now (to tell whether an edit
// changed anything).
QByteArray DesignFileBytes(const TSite &site);
// Reads the design back from the temporary copy (the design stays as it is
// when the copy cannot be read).
void RestoreFromTemp(TSite &site);

} // namespace vema

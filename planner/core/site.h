#pragma once
// The site model: the whole current design. The site and order data, every
// choice of the wizard pages, the parts those choices produced, the catalogs
// the choices are made from and the summary lists of the list of materials.
// The main window holds the one instance, `Site`, for the whole run; a new
// design resets it, opening a file overwrites it.
//
// Pages read and write the saved fields directly (texts are cut to their
// field's width when stored: FitField). The design file is a byte image of
// the saved fields (SiteFields, in file order) followed by the part records.
// The list-of-materials generators work on this class from generation.h.
#include "common/platform/formats.h"
#include "planner/core/catalog.h"
#include "planner/core/codes.h"
#include "planner/core/part.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vema {

namespace platform {
class Progress;
}
class TDefault;
class DiscountLookup;

// Entries of TSite::Hardware.
enum HardwareEntry {
    HwVerticalMount = 0,
    HwVerticalCableAttach = 1,
    HwVerticalHardwareKit = 2,
    HwVerticalAngleAdapter = 3,
    HwVerticalHoisting = 4,
    HwHorizontalMount = 5,
    HwHorizontalCableAttach = 6,
    HwHorizontalHardwareKit = 7,
    HwHorizontalAngleAdapter = 8,
    HwGroundingKitType = 9,
    HwLugAttachment = 10,
    HwLugHoles = 11,
    HwGroundWireLength = 12,
    HardwareEntryCount = 13
};

// Part categories.
namespace Cat {
constexpr int Antenna = 1;
constexpr int AntennaMount = 2;
constexpr int Feeder = 3;
constexpr int GroundingKit = 5;
constexpr int Hardware = 6;
constexpr int SurgeArrestor = 8;
constexpr int Tools = 9;
constexpr int EntryWeatherproofing = 10;
constexpr int ConnectorWeatherproofing = 11;
constexpr int WeatherproofingKit = 12;
constexpr int AntennaEntryKit = 13;
constexpr int GpsCable = 31;
constexpr int TopConnector = 41;
constexpr int BottomConnector = 42;
constexpr int GpsConnector = 43;
constexpr int GpsKit = 61;
constexpr int TopJumper = 71;
constexpr int BottomJumper = 72;
constexpr int GpsJumper = 73;
constexpr int OtherMakerAntenna = 98;
constexpr int ByHand = 99;
constexpr int FactoryConnector = 100;
constexpr int AntennaExtra = 101;
constexpr int HardwareExtra = 102;
} // namespace Cat

// The most parts a design holds (the design file counts them in 16 bits).
constexpr int MaxPartCount = 32767;
// The longest length a part of `category` can hold: a grounding kit's wire
// length in inches or millimetres (GROUND.DAT's longest is 1524 mm) below
// 10000; every other length in the design's unit, the pages taking feeder
// lengths up to 500 and jumper and GPS cable lengths below that.
constexpr double MaxPartLength(int category) {
    return category == Cat::GroundingKit ? 10000 : 500;
}

// Bytes of the design file's saved block that hold no field: 12 bytes of
// padding between fields and 292 reserved bytes at its end.
constexpr int SiteBlockSpareSize = 12 + 292;

// The saved fields of a design, in the order of the design file. Texts are
// str75 unless marked (str200); "byte" fields are 0..255 in the file.
struct SiteFields {
    QString CompanyName;            //  1
    QString Author;                 //  2
    double DesignDate = 0;          //  3 days since 30 December 1899
    QString SiteName;               //  4
    QString SiteNumber;             //  5
    QString JobNumber;              //  6
    QString ProposalNo;             //  7
    QString ShipTo;                 //  8
    QString ShipMethod;             //  9
    QString LowFrequency;           // 10 whole MHz as text
    QString HighFrequency;          // 11
    std::uint8_t FrequencyBand = 0; // 12 band id, 0 none
    QString Polarization;           // 13 "Single" or "Dual" (anything but "Single" is dual)
    std::int32_t AntennaCount = 0;  // 14 antennas = feeder runs
    bool OtherMakerAntenna = false; // 15 byte
    vema::SiteLocation SiteLocation = vema::SiteLocation::Tower; // 16 byte
    QString RadioConnector;                                      // 17 "NF" or "DF"
    QString AntennaConnectorCode;                                // 18 "NF", "DF", "UF"
    QString TopJumperConnector;                                  // 19 e.g. "NM"
    QString BottomJumperConnector;                               // 20
    JumperUse JumperUsed = JumperUse::TopAndBottom;              // 21 byte
    QString AntennaConnector;                                    // 22 "Type N", "DIN", "UHF"
    QString AntennaPattern;                                      // 23 "Omnidirectional", "Sector"
    QString AntennaMount;                                        // 24
    QString AntennaWeatherproofing;                              // 25 "Cold Shrink", "Traditional"
    std::uint8_t TopJumperGrade = 0;                             // 26
    std::uint8_t BottomJumperGrade = 0;                          // 27
    std::uint8_t TopConnectAttach = 0;                           // 28 0 regular, 1 flexible
    std::uint8_t BottomConnectAttach = 0;                        // 29
    std::uint8_t RightAngleConnect = 0;                          // 30
    QString SurgeProtection;                                     // 31
    bool LinesCustomized = false;                                // 32 byte
    vema::Units Units = vema::Units::Feet;                       // 33 byte
    bool QuikQuote = false;                                      // 34 byte
    QString DiscountFile;                                        // 35 str200
    std::uint8_t SpareFlag = 0;                                  // 36
    bool RoundLegMount = false;                                  // 37 byte
    std::array<QString, HardwareEntryCount> Hardware;            // 38 13 x str75 (HardwareEntry)
    QString WeatherproofingKit;                                  // 39
    QString CableBoot;                                           // 40
    std::int32_t CableBootQuantity = 0;                          // 41
    QString EntrancePlate;                                       // 42
    std::int32_t EntrancePlateQuantity = 0;                      // 43
    bool IntegratedEntry = false;                                // 44 byte
    std::int32_t IntegratedEntryQuantity = 0;                    // 45
    std::int32_t RadioOutput = 0;                                // 46
    double CombinerLoss = 0;                                     // 47
    double MarkUpPercent = 10.0;                                 // 48
    std::array<QString, 3> SpecialInstructions; // 49 3 x str75 (SpecialInstructionsText joins them)
    // The padding and reserved bytes of the saved block (their places in
    // SiteRecord::SpareAreas), kept as the file had them so that a design
    // opened and saved writes them back unchanged; zeros in a new design.
    std::array<std::uint8_t, SiteBlockSpareSize> SpareBytes{};
};

// The WEATHER.DAT kit column for a feeder cable, by the first letter of its
// part number ("E", "F" or another).
int WeatherKitColumn(const QString &feederPartNumber);

// What a site model is made from: where the catalogs and settings are, the
// folder of temporary copies and the program's version text.
struct SiteEnvironment {
    CatalogFolders folders;
    QString shippedIni; // VEMA.INI as shipped ("" = the program folder's)
    QString userIni;    // the user's copy ("" = the standard one)
    QString tempFolder; // with a trailing "/"
    QString versionText;
    // The program's folders, the user's Temp folder and the build version.
    static SiteEnvironment standard();
};

// A copy of a design's content (saved fields, parts, run lists), to put back
// when a step that changes the design fails.
struct DesignState {
    SiteFields fields;
    std::vector<TPart> parts;
    QStringList runs, topConnectorRuns, bottomConnectorRuns;
};

class TSite : public SiteFields, public Catalogs, public PartNumberSource {
public:
    // Create(gauge, quikQuote): loads every catalog, reads the defaults.
    TSite(platform::Progress *gauge, bool quikQuote,
          const SiteEnvironment &env = SiteEnvironment::standard());
    ~TSite() override;
    TSite(const TSite &) = delete;
    TSite &operator=(const TSite &) = delete;

    // --- Run-time fields ----------------------------------------------------
    std::vector<std::unique_ptr<TPart>> Parts;
    QString FileName;                // "" none; "New" for an unsaved design of the full wizard
    QString TempFile;                // name of the temporary copy, computed once
    QString TempFolder;              // with a trailing "/"
    QStringList Runs;                // part number|vertical|horizontal|description
    QStringList TopConnectorRuns;    // description|part number
    QStringList BottomConnectorRuns; // description|part number
    SummaryList SumAntennas, SumFeeder, SumRunConnectors, SumAntennaMounts, SumTools, SumAccessories,
        SumWeatherproofing, SumSurge, SumHardware, SumGrounding, SumTopJumpers, SumBottomJumpers, SumGps;
    platform::Progress *Gauge = nullptr; // not owned
    QString VersionText;
    vema::FileState FileState = vema::FileState::Inactive;
    bool FrequencyChanged = false;
    int HoistingSpacing = 0;             // "cboHoisting" as read by hardware generation
    DiscountLookup *Discounts = nullptr; // the discount table (not owned)
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    const SiteEnvironment &Environment() const { return env_; }
    TDefault &Defaults() { return *defaults_; }
    const TDefault &Defaults() const { return *defaults_; }

    void LoadCatalogs();

    // Reloads the defaults (saving the user's settings first), applies them
    // to a new design and removes the parts of `category` (0: all). A bad
    // setting raises ConversionError before any field changes.
    void ResetToDefaults(int category);
    // No design: removes every part and the run lists and sets FileState to
    // Inactive, without reading the defaults (a failed Open or a cancelled new
    // design; the next New or Open sets every saved field).
    void ClearDesign();

    DesignState SaveState() const;
    void RestoreState(const DesignState &state);

    // --- Parts ----------------------------------------------------------------
    // A part of `category` from its catalog, appended; returns its index.
    // Refused with vema::Error past MaxPartCount parts (nothing changes).
    int AddPart(const QString &partNumber, const QString &description, int category);
    int AddBlankPart();
    // The part at `index`; vema::Error when there is none.
    TPart &Part(int index);
    const TPart &Part(int index) const;
    // Parts of `category`; 0 counts all.
    int PartCount(int category) const;
    int FirstPartIndex(int category) const;
    int IndexOfPart(const QString &partNumber) const;
    int IndexOfPartDescribed(const QString &partNumber, const QString &fullDescription) const;
    // The first part of `category`, or null.
    TPart *FirstPart(int category);
    const TPart *FirstPart(int category) const;
    // Removes every part of `category` (0: all), keeping the order of the rest.
    void RemoveParts(int category);
    // The catalog parts of `category` are made from.
    const CatalogLines &CatalogForCategory(int category) const;

    std::optional<QString> firstPartNumberOfCategory(int category) const override;

    // --- Option lists ---------------------------------------------------------
    // Lists marked "in band" keep the catalog lines whose frequency window
    // holds the design's band; they raise ConversionError when the band edges
    // are not numbers, and a catalog line that lacks a column raises
    // CatalogError. ListAntennas, ListHardware and ListGroundingKits pass over
    // such a line instead.
    void ListAntennas(OptionList &items, int polarizationIndex, int patternIndex, int connectorIndex) const;
    // Mode 0 by the jumper connector codes, 1 up to "0.875", 2 "0.875" to
    // "1.625" without the alternative series, 3 "0.875" only.
    void ListFeederCables(OptionList &items, int mode) const;
    // `end` "T" or "B"; `flexible` "Y" or "N".
    void ListJumpers(OptionList &items, const QString &end, int grade, const QString &flexible,
                     const QString &connectorCode, int rightAngle) const;
    // `end` "T", "S" (on a surge arrestor) or "B".
    void ListConnectors(OptionList &items, const QString &typeCode, const QString &connectorCode,
                        const QString &cableSize, const QString &end) const;
    void ListSurgeArrestors(OptionList &items, const QString &connectorCode) const;
    // Appends; the part number is the feet or metres one by Units.
    void ListHardware(OptionList &items, const QString &itemType, const QString &cableSize = {}) const;
    // Appends. With `wireLength`: the lug part numbers of the kit; with only
    // `kitType`: the wire lengths (inches or millimetres, no part number);
    // with neither: the kit type names for the size.
    void ListGroundingKits(OptionList &items, const QString &cableSize, const QString &wireLength = {},
                           const QString &kitType = {}) const;
    // The lug part number of `lugKind` (0 factory one-hole, 1 factory two-hole,
    // 2 field one-hole, 3 field two-hole: GROUND.DAT columns 5 to 8) on the
    // first line of the kit (size, kit type, wire length as ListGroundingKits
    // matches them) whose column of that kind is not empty; "" when no line
    // has one, the kind is none of the four or the wire length is empty.
    QString GroundingLug(const QString &cableSize, const QString &wireLength, const QString &kitType,
                         int lugKind) const;
    // Appends "Cold Shrink Kit" and "Traditional Kit (Butyl Tape)", or the
    // latter alone, by the kits WEATHER.DAT has for the runs.
    void ListWeatherproofingKits(OptionList &items) const;

    // The kit of WEATHER.DAT for a cable size text and connector letter: the
    // first line with both and a kit in the integrated arrestor's column
    // (`integrated`) or `column`; "" when none.
    QString FindWeatherKit(const QString &size, const QString &letter, bool integrated, int column) const;

    // True when the catalog line's frequency window holds the design's band.
    bool InBand(const CatalogLine &line) const;

    // The last M_LOM.DAT line with that part number (what a part read from a
    // design file takes its catalog values from).
    std::optional<CatalogLine> LastLomLine(const QString &partNumber) const;

    // --- Derived values -------------------------------------------------------
    // (HighFrequency + LowFrequency) / 2; ConversionError unless both are whole numbers.
    double CenterFrequency() const;
    // Loss in dB per 100 feet: a * sqrt(f) + b * f at the centre frequency.
    double CableLoss(double a, double b) const;
    double JumperLoss(double k) const;
    QString LengthUnitName() const;
    QString SmallUnitName() const;
    double ToFeet(double x) const;
    double ToInches(double x) const;
    // 2 unless Polarization is "Single".
    int DualFactor() const;
    // Lines of Runs times the dual factor.
    int RunCount() const;
    // AntennaCount times the dual factor.
    int AntennaFactor() const;
    QString CableLengthsText() const;
    static QString ConnectorName(const QString &code);
    QString SpecialInstructionsText() const;
    // Keeps the first 225 characters, in three pieces of 75.
    void SetSpecialInstructions(const QString &text);
    // Makes `name` the design's discount file, loaded into the discount
    // table. When it does not exist (or cannot be loaded, or is too long to
    // store) the user picks one; cancelling leaves the design's file and the
    // table as they were and returns false.
    bool SetDiscountFile(const QString &name);
    static int RoundUp(double x) { return fmt::RoundUp(x); }

private:
    SiteEnvironment env_;
    std::unique_ptr<TDefault> defaults_;
    mutable QHash<QString, int> lomLastIndex_;
    mutable int lomLastIndexSize_ = -1;
    mutable const QString *lomLastIndexFirst_ = nullptr;
};

} // namespace vema

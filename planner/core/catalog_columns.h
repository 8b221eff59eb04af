#pragma once
// The columns of the catalogs that the planner reads, by name, and the item
// type codes of HARDWARE.DAT. Columns count from 0 after splitting a line at
// "|"; a column not named here is not read.
namespace vema {

// Every catalog but HARDWARE.DAT, GROUND.DAT, WEATHER.DAT and FREQ.DAT starts
// with the frequency window (MHz) and keeps the part number and description
// in the same places.
namespace CatalogCol {
constexpr int LowFrequency = 0;
constexpr int HighFrequency = 1;
constexpr int PartNumber = 2;
constexpr int Description = 4;
} // namespace CatalogCol

// M_LOM.DAT, the parts with their prices; JUMPERLOM.DAT has the same layout.
namespace LomCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int ListPrice = 5; // per foot for feeder cable
constexpr int DiscountClass = 6;
constexpr int Category = 7; // must be present: the key column
constexpr int CustomerCode = 8;
constexpr int CustomerPrice = 9; // "x" none; per foot for feeder cable
constexpr int ExtraText1 = 10;   // shown in the customer edition's list
constexpr int ExtraText2 = 11;
} // namespace LomCol

// FREQ.DAT and OTHFREQ.DAT, the frequency bands.
namespace FreqCol {
constexpr int Id = 0;
constexpr int Name = 1;
constexpr int LowFrequency = 2;
constexpr int HighFrequency = 3;
} // namespace FreqCol

// ANTENNA.DAT, the maker's antennas.
namespace AntennaCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int GainDbi = 7;
constexpr int GainDbd = 8; // empty: derived from the dBi gain
constexpr int Vswr = 14;
constexpr int InputType = 18;
constexpr int TraditionalWeatherproofing = 29; // connector weatherproofing item
constexpr int ColdShrinkKit500 = 30;           // cold shrink kit for a 0.375 or 0.5 inch cable
constexpr int ColdShrinkKit625 = 31;           // for a 0.625 inch cable
constexpr int ColdShrinkKit875 = 32;           // for a 0.875 inch cable
constexpr int TiltMount = 33;
constexpr int NoTiltMount = 34;
constexpr int TubeMount = 35;
constexpr int MicroSiteMount = 36;
constexpr int Connector = 37;    // "0" Type N, "1" DIN, "2" UHF
constexpr int Pattern = 38;      // "0" omnidirectional, "1" sector
constexpr int Polarization = 39; // place in the pattern's polarization list
} // namespace AntennaCol

// ANTDBS.DAT, the antennas of other makers the user enters (line 0 is the header).
namespace AntDbsCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int Category = 7; // 98
constexpr int GainDbi = 9;
constexpr int GainDbd = 10;
constexpr int Vswr = 11;
} // namespace AntDbsCol

// JUMPER.DAT, the jumper assemblies.
namespace JumperCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int Type = 5;
constexpr int CableSize = 6;
constexpr int Flexible = 7; // "Y" or "N"
constexpr int UpperConnectorType = 8;
constexpr int UpperGender = 9;
constexpr int LowerConnectorType = 10;
constexpr int LowerGender = 11;
constexpr int Vswr = 17;
constexpr int UpperCode = 19;  // meets the antenna (top) or the feeder or arrestor (bottom)
constexpr int LowerCode = 20;  // meets the feeder (top) or the radio (bottom)
constexpr int Grade = 21;      // "0", "1", "2"
constexpr int RightAngle = 22; // "0" or "1"; empty on a bottom jumper
constexpr int PricePerFoot = 25;
constexpr int PricePerMetre = 26;
constexpr int LossA = 28; // dB per 100 ft per square root of MHz
constexpr int LossB = 29; // dB per 100 ft per MHz
} // namespace JumperCol

// KORAX.DAT, the main feeder cables.
namespace FeederCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int CableSize = 5;
constexpr int Vswr100 = 29; // runs up to 100 length units
constexpr int Vswr200 = 30; // up to 200
constexpr int VswrOver200 = 31;
constexpr int LossA = 32; // dB per 100 ft per square root of MHz
constexpr int LossB = 33; // dB per 100 ft per MHz
constexpr int FactoryConnector = 35;
} // namespace FeederCol

// SURGE.DAT, the surge arrestors.
namespace SurgeCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int Code = 5;      // one side's connector code
constexpr int OtherCode = 6; // the other side's
constexpr int Mounting = 8;  // MountingByCode: matched by Code
constexpr int InsertionLoss = 9;
constexpr int Vswr = 10;
} // namespace SurgeCol

// The mounting type of an arrestor matched by its Code column (the others by
// the mate of their OtherCode).
inline constexpr char SurgeMountingByCode[] = "4";

// CONNECT.DAT, the connectors of the main feeder's ends.
namespace ConnectorCol {
constexpr int LowFrequency = CatalogCol::LowFrequency;
constexpr int HighFrequency = CatalogCol::HighFrequency;
constexpr int PartNumber = CatalogCol::PartNumber;
constexpr int Description = CatalogCol::Description;
constexpr int MatingCode = 5;     // top end and plain bottom end
constexpr int ArrestorMating = 6; // on a surge arrestor
constexpr int TypeCode = 7;       // ArrestorConnectorType: sits on an arrestor
constexpr int CableSize = 8;
constexpr int InsertionLoss = 9;
} // namespace ConnectorCol

// The type code of the connectors that sit on a surge arrestor.
inline constexpr char ArrestorConnectorType[] = "17";

// HARDWARE.DAT, the installation hardware.
namespace HardwareCol {
constexpr int CableSize = 0;
constexpr int Type = 1; // HardwareType
constexpr int Description = 2;
constexpr int Picture = 3;
constexpr int PartNumberFeet = 4;
constexpr int PartNumberMetres = 5;
constexpr int PiecesPerUnit = 6;
} // namespace HardwareCol

// GROUND.DAT, the grounding kits.
namespace GroundCol {
constexpr int CableSize = 0;
constexpr int KitCode = 1;
constexpr int KitName = 2;
constexpr int WireInches = 3;
constexpr int WireMillimetres = 4;
constexpr int FactoryOneHoleLug = 5; // the four lug part numbers follow in this order
constexpr int FactoryTwoHoleLug = 6;
constexpr int FieldOneHoleLug = 7;
constexpr int FieldTwoHoleLug = 8;
} // namespace GroundCol

// WEATHER.DAT, the weatherproofing kits.
namespace WeatherCol {
constexpr int CableSize = 0;
constexpr int Letter = 3; // the connector letter the kit fits, "I" an integrated arrestor
constexpr int KitE = 5;   // for a feeder whose part number starts with "E"
constexpr int KitOther = 7;
constexpr int KitF = 8; // starts with "F"
constexpr int IntegratedKit = 18;
} // namespace WeatherCol

// The item types of HARDWARE.DAT (HardwareCol::Type), and the codes the
// hardware page passes for items looked up under another type and size.
namespace HardwareType {
constexpr int AdapterKit = 1; // angle and round member adapter kits, sized "0" and "1"
constexpr int StandardHanger = 2;
constexpr int RoundMemberHanger = 3;
constexpr int HoistingGrip = 4;
constexpr int ClickOnHanger = 5;
constexpr int Clamp = 6; // for any number of runs
constexpr int PrePunchedKitA = 7;
constexpr int PrePunchedKitB = 8;
constexpr int HoistingGripKit = 9;
constexpr int ClampA1 = 10; // clamp family A for one, two and three runs
constexpr int ClampA2 = 11;
constexpr int ClampA3 = 12;
constexpr int ClampB1 = 13; // clamp family B
constexpr int ClampB2 = 14;
constexpr int ClampB3 = 15;
constexpr int TwoRunAdapter = 16; // click-on adapters
constexpr int FourRunAdapter = 17;
constexpr int SixRunAdapter = 18;
constexpr int RoundMemberAdapter = 19;
constexpr int LegAdapter = 20; // by leg diameter, sized "1" to "5"
constexpr int SnapInHanger = 21;
constexpr int CableBootA = 23;
constexpr int CableBootB = 24;
constexpr int EntrancePlateA = 25;
constexpr int EntrancePlateB = 26;
constexpr int IntegratedEntry = 27;
constexpr int CustomerHardware = 28; // customer edition, one per cable size
constexpr int CustomerExtraA = 29;
constexpr int CustomerExtraB = 30;

// Codes that look up another type and size.
constexpr int AdapterKitSize0 = 100;     // AdapterKit of size "0"
constexpr int AdapterKitSize1 = 101;     // AdapterKit of size "1"
constexpr int AdapterKitUncounted = 102; // AdapterKit of size "1", quantity 0
constexpr int FirstLegAdapter = 201;     // LegAdapter of size "1" ...
constexpr int LastLegAdapter = 205;      // ... to "5"
} // namespace HardwareType

} // namespace vema

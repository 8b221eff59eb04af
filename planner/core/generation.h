#pragma once
// The list of materials made from the design's choices: the feeder cable of
// every run with its connectors and factory connector items, the antenna
// connector weatherproofing, the installation hardware along the runs, the
// grounding and weatherproofing kits, and the thirteen summary lists the
// list-of-materials windows show.
//
// Every generator first works out all the parts it will make, from the run
// lists, the catalogs and the settings, without touching the design. Only when
// everything was found does it remove and add parts.
//
// A part number that the price catalog of its category (M_LOM.DAT, or
// JUMPERLOM.DAT for jumpers) lacks is reported as AddPart reports it ("Part
// Number - <pn> - <description> not found in the M_LOM.DAT") and that one
// item is left out; the rest of the step is made.
//
// An option catalog with nothing to take (a feeder cable KORAX.DAT lacks, no
// hardware item of a type, no lug of a grounding kit, an empty kit or item
// column) or a catalog value that is not the number it must be raises
// CatalogError; a run length, wire length or type code that is not a whole
// number raises ConversionError; a quantity that would leave 0 to
// MaxQuantity (worked out in 64 bits) raises FormatError naming the part.
// Either way the design is left exactly as it was before the call. Should
// adding the parts fail after all (the part limit, a price column that is not
// a number), the design is put back as it was before the call too.
#include "planner/core/site.h"

#include <QString>

namespace vema {

// Suffixes of the factory connector item by attachment (0 "First Off", 1
// "Last Off", 2 "Both"); "" for any other.
QString FactoryAttachmentSuffix(int attachment);
// Factory connector items per run cable by attachment: 1, 1, 2, else 0.
int FactoryAttachmentCount(int attachment);

// Builds the feeder run parts (category 3), their factory connector items
// (100) and the connectors at the ends of the runs (41, 42), and, without a
// top jumper, the antenna connector weatherproofing (11 or 13). `attachment`
// is the factory connector attachment (0 "First Off", 1 "Last Off", 2
// "Both", 3 "Neither"), or -1 to keep the one of the existing runs.
// The run lists are first brought to `AntennaCount` lines (surplus lines
// dropped from the end, missing ones copied from each list's first line; a
// list with no line to copy stays short). Raises vema::Error when the design
// has no antenna or no run.
void GenerateFeederParts(TSite &site, int attachment);

// One factory connector item (category 100) for a run: the part, its
// description suffix by `attachment` and the quantity per run cable.
void AddRunConnectorItem(TSite &site, const QString &partNumber, int attachment);

// The cold-shrink kit for the antenna connector (ANTENNA.DAT column 30 for a
// cable of 0.375 or 0.5 inch, 31 for 0.625, 32 for 0.875) as a part of
// `category` with quantity 1. Nothing for another maker's antenna or another
// size. Raises CatalogError when the design's antenna is not in ANTENNA.DAT or
// the antenna has no kit for the size.
void AddAntennaEntryItem(TSite &site, int category, double cableSize);

// The antenna-end weatherproofing of a top jumper of `cableSize` inches, for
// the maker's antenna: with AntennaWeatherproofing "Traditional" the antenna's
// connector weatherproofing item (ANTENNA.DAT column 29) as a part of category
// 11, otherwise the cold-shrink kit of AddAntennaEntryItem as a part of
// category 10; quantity 1. Nothing for another maker's antenna. Raises
// CatalogError when the design's antenna is not in ANTENNA.DAT or lacks the
// item (nothing is added then).
void AddTopJumperWeatherproofing(TSite &site, double cableSize);

// Installation hardware of one HARDWARE.DAT item type along all runs
// (category 6). `typeCode` is the item type, extended for the leg and adapter
// kits (100 to 102: type 1 with size 0 or 1; 201 to 205: type 20 with sizes 1
// to 5); `kind` the hanger spacing setting of the per-run rule (0 standard,
// 2 click-on, 3 clamp); `horizontal` 1 measures the horizontal lengths, 0 the
// vertical ones. Adds to what the design has (the caller removes the
// categories it regenerates). Sets site.HoistingSpacing for hoisting grips.
void GenerateHardwareParts(TSite &site, const QString &typeCode, int kind, int horizontal);

// Grounding kits (category 5) for all runs: kit `kitType` with a wire of
// `wireLength` (inches, millimetres in a metric design) and the lug of kind
// `lugIndex` (0 factory one-hole, 1 factory two-hole, 2 field one-hole, 3
// field two-hole), the part number of that kind's own GROUND.DAT column
// (TSite::GroundingLug); the first lug offered when the kit has no such lug.
void GenerateGroundingParts(TSite &site, const QString &kitType, const QString &wireLength, int lugIndex);

// Weatherproofing kits (category 12) for all runs: cold-shrink kits by cable
// size and connector where WEATHER.DAT has them, and the traditional kit
// "376504" for every connector left without one.
void GenerateWeatherproofingParts(TSite &site, bool coldShrink);

// Rebuilds the thirteen summary lists from the parts: each part joins the list
// of its category under its part number with the category's multiplier, parts
// with the same part number in one list merging into one line. Surge arrestors
// whose part number contains "KVRS" are left out. A line quantity outside 0 to
// MaxQuantity raises FormatError naming the part (the lists are then left
// empty).
void BuildSummaryLists(TSite &site);

// Adds multiplier times the part's quantity to the line of `key`, or appends a
// new line made from the part.
void AddSummaryLine(SummaryList &list, const QString &key, const TPart &part, int multiplier);

// The summary list a category joins and the multiplier of its parts' quantities;
// null for categories no list shows (0, 98 and unknown ones).
struct SummaryPlace {
    SummaryList *list = nullptr;
    int multiplier = 1;
};
SummaryPlace SummaryPlaceOf(TSite &site, int category);

// Several steps that must succeed or fail together (a page that removes its
// categories and then runs several generators): the design is put back as it
// was when the step began unless Commit() was called.
class GenerationStep {
public:
    explicit GenerationStep(TSite &site);
    ~GenerationStep();
    GenerationStep(const GenerationStep &) = delete;
    GenerationStep &operator=(const GenerationStep &) = delete;
    void Commit() { committed_ = true; }

private:
    TSite &site_;
    DesignState saved_;
    bool committed_ = false;
};

} // namespace vema

#pragma once
// The coded values of a design, by name. Each is kept as one byte (in the
// design file, the settings file or the main window's state); the enumerator
// is the stored value, so the file layout does not depend on these names.
#include <cstdint>
#include <optional>

namespace vema {

// The design's length unit: lengths typed on the pages, prices per length,
// the hardware and grounding part numbers chosen.
enum class Units : std::uint8_t {
    Feet = 0,
    Metres = 1,
};

// Where the design stands; the status bar shows it ("Inactive", "Browse",
// "Edit", "Insert").
enum class FileState : std::uint8_t {
    Inactive = 0, // no design
    Browse = 1,   // loaded or saved, unchanged since
    Edit = 2,     // a page edit runs or has changed it
    Insert = 3,   // a new design, never saved
};

// Which jumpers connect the main feeder runs: a top jumper to the antenna, a
// bottom jumper to the radio.
enum class JumperUse : std::uint8_t {
    TopAndBottom = 0,
    BottomOnly = 1,
    TopOnly = 2,
    None = 3,
};

// The kind of installation; it decides the hardware offered.
enum class SiteLocation : std::uint8_t {
    Tower = 0,
    Monopole = 1,
    RoofTop = 2,
    Parapet = 3,
};

// How many values a code has: a stored value at or above it codes nothing.
template <typename Code> constexpr int CodeCount = 0;
template <> inline constexpr int CodeCount<Units> = 2;
template <> inline constexpr int CodeCount<FileState> = 4;
template <> inline constexpr int CodeCount<JumperUse> = 4;
template <> inline constexpr int CodeCount<SiteLocation> = 4;

// The stored value of a code.
template <typename Code> constexpr std::uint8_t StoredByte(Code code) {
    static_assert(CodeCount<Code> > 0, "not a stored code");
    return static_cast<std::uint8_t>(code);
}

// The code a stored value holds; nullopt when it holds none.
template <typename Code> constexpr std::optional<Code> CodeFromValue(int value) {
    static_assert(CodeCount<Code> > 0, "not a stored code");
    if (value < 0 || value >= CodeCount<Code>)
        return std::nullopt;
    return static_cast<Code>(value);
}

constexpr bool HasTopJumper(JumperUse use) {
    return use == JumperUse::TopAndBottom || use == JumperUse::TopOnly;
}

constexpr bool HasBottomJumper(JumperUse use) {
    return use == JumperUse::TopAndBottom || use == JumperUse::BottomOnly;
}

} // namespace vema

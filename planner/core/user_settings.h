#pragma once
// The user settings of the planner: section [General] of VEMA.INI, the
// units of the regional settings, and the discount edition.
//
//   [General] Units      the user's copy's "Metres" or "Feet" decides; without
//                        one (the first start) the regional setting decides;
//                        written "Metres" or "Feet" with the units in use
//             InputMode  "System Designer" (default) or any other text;
//                        written back "Rire Rovir" or "System Designer"
//             ShowHints  boolean, default true, written back as read
#include "planner/core/codes.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vema {

struct TUserSettings {
    QString IniPath; // the VEMA.INI read (the user's copy first)
    bool ShowHints = true;
    bool InputMode = false; // false "System Designer"
    vema::Units Units = vema::Units::Feet;
    bool DiscountEditor = false; // "DISCOUNT.EXE" lies in the program folder

    // Reads [General] and the regional units, and whether the discount editor is there.
    void Load();
    // Writes [General] to the user's copy of VEMA.INI (only when a value changed).
    void Save() const;

    // The regional measurement setting: the registry store's
    // "Control Panel\International" value "iMeasure" when present ("0"
    // metres, anything else feet), else the desktop locale's measurement system.
    static bool RegionalMetric();

    // The discount editor program in the program folder, or "" when absent.
    static QString DiscountEditorProgram();
    // The program's own discount file "VEMA.DSC" is there (the user's copy or the shipped one).
    static bool ProgramDiscountFileExists();
    // Without the discount editor the program needs "VEMA.DSC": when it is
    // missing, says "File VEMA.DSC not found. Unable to load." and returns
    // false (the program stops).
    bool CheckProgramFiles() const;
};

} // namespace vema

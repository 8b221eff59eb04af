/*
 * Holds the fixed wording of the planner's own windows as inline functions that each build and
 * return a QString and read no state, so they can be called in any order. The web and support
 * addresses are not written out here; they come from macros in build_config.h, so a build sets
 * them in one place and every text that uses them follows.
 */
#pragma once
// Texts of the planner's own windows that are ours to word: product name,
// About and Getting Help texts, the support and web addresses.
#include "build_config.h"

#include <QString>

namespace vema::app::texts {

inline QString ProductName() {
    return QStringLiteral("Corvane Towerwise");
}
inline QString MainCaption() {
    return QStringLiteral("Corvane Corporation Towerwise");
}
// Starts with a space and a dash, so it reads correctly when appended directly to another caption
// with nothing in between.
inline QString CustomerCaptionSuffix() {
    return QStringLiteral(" - Veltrix Technologies");
}
// QStringLiteral accepts only a string literal, so VEMA_WEB_SERVER must expand to one or this line
// does not compile.
inline QString WebAddress() {
    return QStringLiteral(VEMA_WEB_SERVER);
}

inline QString Notice() {
    return QStringLiteral("Copyright Corvane Corporation. All rights reserved.");
}

inline QString AboutDescription() {
    return QStringLiteral(
        "Towerwise leads you through the design of a base-station site's antenna system: the site and "
        "frequency band, antennas, jumpers, surge protection, main feeder runs, installation hardware, "
        "grounding, weatherproofing and an optional GPS kit. It checks the electrical performance of "
        "each run and turns the design into a priced list of materials.");
}

// The two-string arg() fills %1 with the support address and %2 with the web address by their
// numbers, not by where they appear in the text.
inline QString GettingHelpText() {
    return QStringLiteral(
               "Help with Towerwise\n\n"
               "The user guide is in the Information menu (User Guide).\n\n"
               "For questions about the program, the catalogs or your pricing, write to the Corvane "
               "support desk:\n    %1\n\n"
               "New catalogs, the pricing database and program updates can be downloaded with Live "
               "Update (Information menu) or from:\n    %2\n\n"
               "Please give the program version (Information, About) and, for a design, send the design "
               "file (.tws) with your question.")
        .arg(QStringLiteral(VEMA_SUPPORT_EMAIL), QStringLiteral(VEMA_WEB_SERVER));
}

} // namespace vema::app::texts

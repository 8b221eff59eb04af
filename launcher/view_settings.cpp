/*
 * Maps the view-style enum to and from its menu caption, and loads and saves the three view
 * options in the "ViewStyle" section of the application's ini file. Load and Save each open the
 * file themselves, so no state is shared between calls.
 */
#include "launcher/view_settings.h"

#include "common/platform/ini_file.h"

namespace vema::launcher {

namespace {
const QString iniName = QStringLiteral("Kitbench.ini");
const QString section = QStringLiteral("ViewStyle");
} // namespace

QString ViewStyleCaption(ViewStyle style) {
    switch (style) {
    case ViewStyle::Icon:
        return QStringLiteral("&Icon");
    case ViewStyle::List:
        return QStringLiteral("&List");
    case ViewStyle::Details:
        // Details breaks out of the switch, so the return after it serves both Details and any
        // value outside the enum.
        break;
    }
    return QStringLiteral("&Details");
}

ViewStyle ViewStyleOf(const QString &caption) {
    if (caption == QLatin1String("&Icon"))
        return ViewStyle::Icon;
    if (caption == QLatin1String("&List"))
        return ViewStyle::List;
    return ViewStyle::Details;
}

QString DesktopCaption() {
    return QStringLiteral("Kitbench Desktop");
}

TViewSettings TViewSettings::Load() {
    const platform::IniFile ini = platform::IniFile::forAppFile(iniName);
    TViewSettings s;
    s.Group = ini.readString(section, QStringLiteral("Group"), s.Group);
    bool ok = false;
    // The page text is trimmed before parsing, so " 3 " reads as 3 while "x" or an empty value
    // gives 0.
    const int page = ini.readString(section, QStringLiteral("Page")).trimmed().toInt(&ok);
    s.Page = ok ? page : 0;
    // The style text is stored as read, with no check. ViewStyleOf decides what it means later.
    s.ViewStyle = ini.readString(section, QStringLiteral("ViewStyle"), s.ViewStyle);
    return s;
}

void TViewSettings::Save() const {
    platform::IniFile ini = platform::IniFile::forAppFile(iniName);
    ini.writeString(section, QStringLiteral("Group"), Group);
    ini.writeString(section, QStringLiteral("Page"), QString::number(Page));
    ini.writeString(section, QStringLiteral("ViewStyle"), ViewStyle);
}

} // namespace vema::launcher

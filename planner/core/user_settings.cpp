#include "planner/core/user_settings.h"

#include "common/platform/folders.h"
#include "common/platform/ini_file.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"

#include <QFileInfo>
#include <QLocale>

namespace vema {

namespace {
const QString General = QStringLiteral("General");
const QString IniName = QStringLiteral("VEMA.INI");
} // namespace

bool TUserSettings::RegionalMetric() {
    const auto measure = platform::Registry::user().readValue(QStringLiteral("Control Panel\\International"),
                                                              QStringLiteral("iMeasure"));
    if (measure)
        return *measure == QLatin1String("0");
    // Without the value, the desktop's measurement setting; a desktop with no
    // locale of its own (C/POSIX) has none, which means feet.
    const QLocale system = QLocale::system();
    return system.language() != QLocale::C && system.measurementSystem() == QLocale::MetricSystem;
}

QString TUserSettings::DiscountEditorProgram() {
    const QString path =
        platform::Folders::resolveExisting(platform::Folders::appFolder(), QStringLiteral("DISCOUNT.EXE"));
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

bool TUserSettings::ProgramDiscountFileExists() {
    return !platform::Folders::findAppFile(QStringLiteral("VEMA.DSC")).isEmpty();
}

bool TUserSettings::CheckProgramFiles() const {
    if (DiscountEditor || ProgramDiscountFileExists())
        return true;
    platform::prompt().error(QStringLiteral("File VEMA.DSC not found. Unable to load."));
    return false;
}

void TUserSettings::Load() {
    DiscountEditor = !DiscountEditorProgram().isEmpty();
    IniPath = platform::Folders::findAppFile(IniName);
    const platform::IniFile ini = platform::IniFile::forAppFile(IniName);
    InputMode = ini.readString(General, QStringLiteral("InputMode"), QStringLiteral("System Designer")) !=
                QLatin1String("System Designer");
    ShowHints = ini.readBool(General, QStringLiteral("ShowHints"), true);
    // The units the user last worked in, kept in the user's own copy of the
    // settings; before the first exit (no choice of the user's yet) the
    // regional setting decides. The shipped file's value is no choice.
    const platform::IniFile own(platform::Folders::resolve(platform::Folders::userFolder(), IniName));
    const QString units = own.readString(General, QStringLiteral("Units")).trimmed();
    if (units.compare(QLatin1String("Metres"), Qt::CaseInsensitive) == 0)
        Units = Units::Metres;
    else if (units.compare(QLatin1String("Feet"), Qt::CaseInsensitive) == 0)
        Units = Units::Feet;
    else
        Units = RegionalMetric() ? Units::Metres : Units::Feet;
}

void TUserSettings::Save() const {
    // The user's copy keeps the user's [General] whatever the shipped file
    // says; it is written once, and only when it does not hold these values yet.
    platform::IniFile ini(platform::Folders::resolve(platform::Folders::userFolder(), IniName));
    ini.writeChanged(General,
                     {{QStringLiteral("Units"),
                       Units == Units::Metres ? QStringLiteral("Metres") : QStringLiteral("Feet")},
                      {QStringLiteral("InputMode"),
                       InputMode ? QStringLiteral("Rire Rovir") : QStringLiteral("System Designer")},
                      {QStringLiteral("ShowHints"), ShowHints ? QStringLiteral("1") : QStringLiteral("0")}});
}

} // namespace vema

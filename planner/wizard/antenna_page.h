#pragma once
// The rules of the antenna page: the site's antenna and the number of
// antennas. The maker's antennas are narrowed by connector, pattern and
// polarization and listed when their frequency window covers the design's
// whole band; the chosen antenna's specifications are shown label beside
// value, and its catalog line names the mounts and weatherproofing offered.
// Antennas of other makers come from the user's own list (ANTDBS.DAT).
// Next stores the choices, writes the antenna, its mount and the customer
// edition's extra as parts, and the number of antennas sets the feeder runs.
#include "planner/core/antenna_program.h"
#include "planner/core/part.h"
#include "planner/wizard/page_rules.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <variant>

namespace vema::wizard {

// One row of the non-maker dialog's grid, as typed.
struct CustomAntennaRow {
    QString partNumber;
    QString description;
    QString gainDbi;
    QString gainDbd;
    QString vswr;
};

// The rows of the non-maker dialog for the design's list (line 1 onward of
// ANTDBS.DAT).
QVector<CustomAntennaRow> CustomAntennaRows(const TSite &site);
// Checks the dialog's rows on OK: rows with an empty part number are dropped;
// every other row needs numeric gains, a VSWR of at least 1 and no "|" or
// line break in any cell. Gives the ANTDBS.DAT rows, or the message naming
// the first row refused (counted from 1).
std::variant<QStringList, QString> CheckCustomAntennas(const QVector<CustomAntennaRow> &rows);
// The non-maker list has its header line (or no file yet: the header is
// written first).
bool AntDbsHeaderPresent(const TSite &site);
// The dialog's OK: replaces the non-maker antennas of ANTDBS.DAT (its header
// line kept) and of the design's lists. Nothing is written and the message is
// returned when a row is refused or the file has no header line.
std::optional<QString> SaveCustomAntennas(TSite &site, const QVector<CustomAntennaRow> &rows);

// The built-in labels of ANTENNA.DAT's columns, used when the file has no
// header line.
QString AntennaHeaderLine();

class AntennaPage : public PageRules {
public:
    AntennaPage(TSite &site, PageList &pages);

    static QString Title() { return QStringLiteral("Antenna Information"); }

    void Show() override;
    std::optional<PageMessage> Check() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // --- Lists offered and choices (-1: nothing selected) ----------------------
    const QStringList &Connectors() const { return connectors_; }
    const QStringList &Patterns() const { return patterns_; }
    const QStringList &Polarizations() const { return polarizations_; }
    const QStringList &AntennaCounts() const { return counts_; }
    // The antennas listed (narrowed by the part-number filter).
    const OptionList &Antennas() const { return antennas_; }
    const OptionList &Mounts() const { return mounts_; }
    const QStringList &Weatherproofings() const { return weatherproofings_; }
    int Connector() const { return connector_; }
    int Pattern() const { return pattern_; }
    int Polarization() const { return polarization_; }
    int AntennaCount() const { return count_; }
    int Antenna() const { return antenna_; }
    int Mount() const { return mount_; }
    int Weatherproofing() const { return weather_; }
    QString ConnectorText() const { return textAt(connectors_, connector_); }
    QString PatternText() const { return textAt(patterns_, pattern_); }
    QString PolarizationText() const { return textAt(polarizations_, polarization_); }
    QString AntennaCountText() const { return textAt(counts_, count_); }
    QString MountText() const;
    QString WeatherproofingText() const { return textAt(weatherproofings_, weather_); }
    // The selected antenna's part number, "" when none.
    QString AntennaPartNumber() const;
    const QString &PartNumberFilter() const { return filter_; }

    // --- State of the controls ---------------------------------------------------
    bool NonMaker() const { return nonMaker_; }
    bool MountNotApplicable() const { return mountNotApplicable_; }
    bool Changed() const { return changed_; }
    bool MountEnabled() const { return mountEnabled_; }
    bool WeatherproofingEnabled() const { return weatherEnabled_; }
    bool AntennaCountEnabled() const { return countEnabled_; }
    bool OtherAntennasEnabled() const { return otherEnabled_; }
    // The caption of the source button: "Non-Corvane Antennas" in maker mode,
    // "Corvane Antennas" in non-maker mode.
    QString OtherAntennasCaption() const;
    // The antenna's specifications: label and value, one row per label.
    const QVector<QPair<QString, QString>> &Specifications() const { return specs_; }
    // The selected antenna's description ("" when none): lblDesc and the list's hint.
    const QString &Description() const { return description_; }
    // A catalog's missing header line, said once when the page is shown.
    const std::optional<QString> &Notice() const { return notice_; }

    // --- Click steps ---------------------------------------------------------------
    void SetConnector(int index);
    void SetPattern(int index);
    void SetPolarization(int index);
    void SetAntennaCount(int index);
    // lstAntennasClick.
    void SelectAntenna(int index);
    void SetMount(int index);
    void SetWeatherproofing(int index);
    // The source button: maker antennas <-> the non-maker list.
    void ToggleSource();
    // Narrows the antenna list to the part numbers holding `text` (any case).
    void SetPartNumberFilter(const QString &text);
    // After the non-maker dialog saved its list: the page shows that list.
    void ShowCustomAntennas();

    // --- Pictures and the pattern program ------------------------------------------
    struct Picture {
        QString file;
        int width = 0;
        int height = 0;
    };
    // The picture of a list's current selection; nullopt when it has none.
    std::optional<Picture> ConnectorPicture() const;
    std::optional<Picture> PatternPicture() const;
    std::optional<Picture> PolarizationPicture() const;
    std::optional<Picture> MountPicture() const;
    std::optional<Picture> WeatherproofingPicture() const;

    // "View/Export Pattern Information": runs the antenna selection program's
    // SPECS.EXE with the selected part number as its one argument and waits.
    // The message for the user when the program cannot be found or started.
    std::optional<QString> PatternInformation(const ProgramRunner &run) const;

private:
    static QString textAt(const QStringList &list, int index) {
        return index >= 0 && index < list.size() ? list.at(index) : QString();
    }
    void BuildAntennaList();
    void AntennaSelection(int index);
    void FillNonMakerList();
    void Filter(const QString &keepPartNumber);
    void Options(const QStringList &values);
    void NotApplicableOptions();
    void MountRule();
    void PageListRule();
    QString StoredAntennaPartNumber() const;
    void RefillPolarizations(const QString &key);

    QStringList connectors_, patterns_, polarizations_, counts_, weatherproofings_;
    OptionList allAntennas_, antennas_, mounts_;
    int connector_ = -1, pattern_ = -1, polarization_ = -1, count_ = -1, antenna_ = -1, mount_ = -1,
        weather_ = -1;
    bool nonMaker_ = false;
    bool mountNotApplicable_ = false;
    bool changed_ = false;
    bool showing_ = false; // Show runs: the page-list rule waits for its end
    bool mountEnabled_ = true, weatherEnabled_ = true, countEnabled_ = true, otherEnabled_ = true;
    QString filter_;
    QVector<QPair<QString, QString>> specs_;
    QString description_;
    std::optional<QString> notice_;
};

} // namespace vema::wizard

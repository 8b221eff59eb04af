#pragma once
// The programs the update dialog offers: the maker's programs registered in
// the registry store (one subkey of "Software\Corvane" each) that name an
// installer on the server ("UpdateExe"), and the colours of their rows.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vema::update {

// "Software\Corvane".
QString CorvaneKey();

struct TUpdateProgram {
    QString Key;         // the subkey
    QString MenuCaption; // "Program Name"
    QString UpdateExe;   // the installer's file name on the server
    QString ExePath;     // "Path" and "ExeName" joined
    QString UpdateDate;  // "UpdateDate", may be empty
    QString LastUpdate;  // the "Last Update" column (LastUpdateText)
};

// Every subkey of "Software\Corvane", in registry order, whose "MenuCaption"
// and "UpdateExe" are both set.
QList<TUpdateProgram> ReadUpdatePrograms();

// The update date when set, else the modification date of the executable as
// "mm/dd/yyyy"; empty when there is neither.
QString LastUpdateText(const QString &exePath, const QString &updateDate);

// The row selected when the dialog opens: the last one named `defaultProgram`; -1 for none.
int DefaultProgramRow(const QList<TUpdateProgram> &programs, const QString &defaultProgram);

// The first subkey of "Software\Corvane" whose "MenuCaption" is `caption`; empty when none.
QString FindProgramKey(const QString &caption);

// The colour of a row's text (RowColor).
enum class RowTone { Highlight, Grey, Red, Normal };
// Age at which a last update shows red.
inline constexpr int StaleDays = 90;
RowTone RowColor(bool selected, bool pricingOnly, const QString &lastUpdate, const QDate &today);

// The installer name of a registry value, accepted only as a plain file name:
// letters, digits, ".", "-" and "_", not starting with "." or "-", at most 255
// characters. Anything else could name another address or another folder.
bool IsPlainFileName(const QString &name);

} // namespace vema::update

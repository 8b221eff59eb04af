#pragma once
// The calculator on the command line:
//
//   vema-cli calc vertical-isolation|horizontal-isolation|wavelength|downtilt [--name value ...]
//
// runs one tab of the calculator with the window's ranges and initial values
// and prints each result field as the window shows it, one "label: value" a
// line. A value outside a control's range is refused (vema::Error naming the
// range); an unknown calculation or option, or a value that is not a number,
// is a mistake in the command line (vema::UsageError).
#include <QString>
#include <QStringList>

class QTextStream;

namespace vema::calc {

QString CalcUsage();
int RunCalc(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace vema::calc

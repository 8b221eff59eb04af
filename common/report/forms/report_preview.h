#pragma once
// The print preview of a banded report: zoom, page through, print (the
// printer dialog), and save as PDF. Modal.
#include "common/report/banded_report.h"

class QPrinter;
class QWidget;

namespace vema::report {

void PreviewReport(QWidget *owner, const BandedReport &report);
// The same on a printer the window keeps (its print set-up chosen before).
void PreviewReport(QWidget *owner, const BandedReport &report, QPrinter &printer);

} // namespace vema::report

#pragma once
// The print preview of a banded report: zoom, page through, print (the
// printer dialog), and save as PDF. Modal.
#include "common/report/banded_report.h"

class QWidget;

namespace vema::report {

void PreviewReport(QWidget *owner, const BandedReport &report);

} // namespace vema::report

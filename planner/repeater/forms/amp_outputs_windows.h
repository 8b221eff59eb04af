#pragma once
// The repeater designer's output windows, opened modally from its last page:
//
// TfrmAmpLOM "List of Materials for Null Fill Site": the repeater list of
// materials (built when the window opens) in a grid under a header bar whose
// sections size the columns; the total in the status line; "&File" with
// "&Print...", "P&rint Setup..." and "&Close".
//
// TfrmAmpSpecs "Specifications": the donor antenna's, the null antenna's and
// the repeater's data sheet, one tab each (the repeater's first). A data
// sheet missing from its file stops the window before it opens.
//
// TfrmAmpSumm "System Summary": the title "Link Budgets Summary" over a grid
// of the budget lines (headings bold, items in two columns); "Print" and the
// menu "File" print the summary report with the drawing of the site.
#include "planner/repeater/repeater_design.h"
#include "planner/repeater/report/repeater_report.h"

#include <QDialog>
#include <QPrinter>

#include <functional>

class QHeaderView;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;

namespace vema::widgets {
class TImpGrid;
}

namespace vema::repeater {

class TfrmAmpLOM : public QDialog {
    Q_OBJECT
public:
    // Builds the design's list of materials (RepeaterMaterials).
    explicit TfrmAmpLOM(TRepeaterDesign &design, QWidget *parent = nullptr);

    widgets::TImpGrid *Grid() const { return grdLOM_; }
    QString TotalText() const;
    // The height of a grid row with `description` for a description column
    // `width` pixels wide: (length / (width / 6) + 2) x 15, or 15 without one.
    static int RowHeight(const QString &description, int width);

    using Preview = std::function<void(QWidget *owner, const TfrmAmpLOMRpt &report)>;
    void SetPreview(Preview preview) { preview_ = std::move(preview); }
    void miPrintClick();
    void miPrintSetupClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FillGrid();
    void SizeRows();
    TRepeaterDesign &design_;
    QHeaderView *HeaderControl1_;
    QScrollArea *ScrollBox1_;
    widgets::TImpGrid *grdLOM_;
    QLabel *StatusBar1_;
    std::vector<std::pair<int, QLineEdit *>> quantities_; // row, box
    QPrinter printer_{QPrinter::HighResolution};
    Preview preview_;
};

class TfrmAmpSpecs : public QDialog {
    Q_OBJECT
public:
    // Raises ERecordNotFound when a data sheet is missing.
    explicit TfrmAmpSpecs(const TRepeaterDesign &design, QWidget *parent = nullptr);

    QTabWidget *Tabs() const { return PageControl1_; }

private:
    QTabWidget *PageControl1_;
};

class TfrmAmpSumm : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAmpSumm(const TRepeaterDesign &design, QWidget *parent = nullptr);

    widgets::TImpGrid *Grid() const { return grdSummary_; }
    const QStringList &Lines() const { return lines_; }

    using Preview = std::function<void(QWidget *owner, const TfrmAmpReport &report)>;
    void SetPreview(Preview preview) { preview_ = std::move(preview); }
    void btnPrintClick();

private:
    const TRepeaterDesign &design_;
    QStringList lines_;
    widgets::TImpGrid *grdSummary_;
    QPrinter printer_{QPrinter::HighResolution};
    Preview preview_;
};

} // namespace vema::repeater

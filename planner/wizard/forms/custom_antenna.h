#pragma once
// TfrmCustomAntenna: "Enter Non-Corvane Antenna Information", the user's own
// list of other makers' antennas (ANTDBS.DAT). One grid row per antenna: part
// number, manufacturer and description, the two gains and the VSWR. OK checks
// every row and writes the list (its header line kept); a refused row is
// named and the dialog stays open with nothing written.
#include <QDialog>

class QPushButton;

namespace vema {
class TSite;
namespace widgets {
class TImpGrid;
}
} // namespace vema

namespace vema::wizard {

class TfrmCustomAntenna : public QDialog {
    Q_OBJECT
public:
    TfrmCustomAntenna(TSite &site, QWidget *parent = nullptr);

    void FormShow();
    void btnAddClick();
    void btnOKClick();

private:
    TSite &site_;
    widgets::TImpGrid *grdCustomAntennas_;
    QPushButton *btnAdd_, *btnOK_, *btnCancel_;
};

} // namespace vema::wizard

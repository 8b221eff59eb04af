#pragma once
// The discount windows: "Discounts By Category" (the read-only table of the
// discount file in use) and "Enter Mark Up Percent" (the customer edition's
// mark-up of a design).
#include <QDialog>

class QLineEdit;
class QPushButton;
class QLabel;

namespace vema {
class TDiscounts;
}
namespace vema::widgets {
class TImpGrid;
}

namespace vema::lom {

class TfrmDiscount : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDiscount(const TDiscounts &table, QWidget *parent = nullptr);

private:
    // Controls, named as their object names without the "_".
    widgets::TImpGrid *grdDiscount_;
    QPushButton *btnOK_;
};

class TfrmMarkUp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMarkUp(double markUpPercent, QWidget *parent = nullptr);
    // The entered mark-up (valid after OK).
    double MarkUp() const { return markUp_; }

    // OK: the text must be a number; otherwise the error is shown and the
    // dialog stays open.
    void btnOKClick();

private:
    // Controls, named as their object names without the "_".
    QLabel *lblMarkUp_;
    QLineEdit *txtMarkUp_;
    QPushButton *btnOK_;
    double markUp_;
};

} // namespace vema::lom

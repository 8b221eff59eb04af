#pragma once
// The calculator window TfrmVovozidov: four tabs of quick RF formulas
// (vertical and horizontal isolation, wavelength, downtilt coverage), built
// from the tab table of calculator_tabs.h. Each tab computes its results when
// it is shown and whenever one of its inputs changes. The window plays the
// start sound "dat\sfintro.wav" while it is open.
#include "common/platform/sound.h"
#include "planner/calc/calculator_tabs.h"

#include <QDialog>
#include <QList>

class QAbstractSpinBox;
class QLineEdit;
class QTabWidget;

namespace vema::calc {

class TDowntiltView;

class TfrmVovozidov : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVovozidov(QWidget *parent = nullptr);
    ~TfrmVovozidov() override;

    QTabWidget *PageControl() const { return PageControl1_; }
    // Whether the start sound is playing.
    bool SoundPlaying() const { return sound_.isPlaying(); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Tab {
        CalcTab tab;
        QList<QAbstractSpinBox *> inputs;
        QList<QLineEdit *> outputs;
    };
    QWidget *buildTab(Tab &t);
    QWidget *inputRow(QWidget *parent, Tab &t, int input);
    QAbstractSpinBox *spinBox(QWidget *parent, const CalcInput &input);
    // Recalculates tab `tab` whenever `box` (its input `input`) changes.
    void connectInput(QAbstractSpinBox *box, int tab, int input);
    QList<double> values(const Tab &t) const;
    // Recomputes the tab's fields that follow `input`, or those computed on
    // show when `input` is -1.
    void recalculate(int tab, int input);
    void PageControl1Change(int index);

    QTabWidget *PageControl1_ = nullptr;
    TDowntiltView *imgDowntilt_ = nullptr;
    QList<Tab> tabs_;
    platform::WaveSound sound_;
};

// Opens the calculator modally on its first tab; it is freed when it closes.
void ShowCalculator(QWidget *owner);

// Whether the program runs without a screen (the offscreen or minimal
// platform): no sound is played then.
bool HeadlessRun();

} // namespace vema::calc

#pragma once
// The splash window shown while the planner starts.
#include <QWidget>

namespace vema::app {

// Borderless picture window shown while the program starts.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    // Shows the window and paints it at once.
    void ShowNow();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vema::app

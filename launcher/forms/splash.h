#pragma once
// The launcher's splash window, shown while it starts.
#include <QWidget>

namespace vema::launcher {

// Borderless picture window, centred on the screen.
class TfSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfSplash(QWidget *parent = nullptr);
    // Shows the window and paints it at once.
    void ShowNow();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vema::launcher

#pragma once
// The main window's design area: a sketch of a site with the design buttons
// placed at the parts of the site they open.
#include <QMap>
#include <QPointF>
#include <QWidget>

class QPushButton;

namespace vema::app {

class TDesignPanel : public QWidget {
    Q_OBJECT
public:
    explicit TDesignPanel(QWidget *parent = nullptr);
    // Places `button` at the spot of the sketch named `role` (the button's name).
    void AddButton(QPushButton *button, const QString &role);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();
    QMap<QPushButton *, QPointF> spots_;
};

} // namespace vema::app

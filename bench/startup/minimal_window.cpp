// The yardstick of the start-up benchmark: the least a Qt Widgets program does
// to show one main window. It shows the window and quits once the window has
// been painted, as "vema --self-test" does.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

class MainWindow : public QMainWindow {
protected:
    bool event(QEvent *e) override {
        const bool result = QMainWindow::event(e);
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("minimal: main window \"%s\"\n", qPrintable(windowTitle()));
                close();
            });
        }
        return result;
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    MainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(780, 560);
    window.show();
    return app.exec();
}

#pragma once
// The planner's small windows: the splash, the start dialog, About, Getting
// Help and the picture-help dialog of the wizard pages.
#include <QDialog>
#include <QWidget>

class QLabel;
class QMovie;
class QPlainTextEdit;
class QToolButton;
class QPushButton;

namespace vema::core {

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

// The start dialog: what would the user like to do?
class TfrmStart : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStart(QWidget *parent = nullptr);

    // The button pressed: 0 none (closed), 1 new design, 2 open, 3 base station
    // antenna selection, 4 repeater designer, 5 Rire Rovir.
    int StartChoice() const { return startChoice_; }
    // Buttons whose command is not available in this program are disabled.
    void SetChoiceEnabled(int choice, bool enabled);

    QToolButton *btnNewDesign, *btnOpenDesign, *btnAntennaUtility, *btnRepeater, *btnRireRovir;
    QPushButton *btnClose;

private:
    QToolButton *choiceButton(int choice) const;
    int startChoice_ = 0;
};

// Closes on a key press or a click on any of its parts.
class ClickToCloseDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClickToCloseDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

protected:
    // Watches the dialog's parts for clicks and keys.
    void watchChildren();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

class TfrmAboutBox : public ClickToCloseDialog {
    Q_OBJECT
public:
    TfrmAboutBox(const QString &versionText, QWidget *parent = nullptr);
    QLabel *ProductName, *ProgramIcon, *Copyright, *Version;
    QPlainTextEdit *Comments;
};

class TfrmGettingHelp : public ClickToCloseDialog {
    Q_OBJECT
public:
    explicit TfrmGettingHelp(QWidget *parent = nullptr);
    QLabel *ProductName, *Copyright;
    QPlainTextEdit *Memo1;
};

// "Graphic Help": one picture, closed by a key or a click on the picture.
class TfrmDlg : public ClickToCloseDialog {
    Q_OBJECT
public:
    explicit TfrmDlg(QWidget *parent = nullptr);
    // Loads the picture; false when it cannot be read.
    bool LoadPicture(const QString &path);
    QLabel *Image1, *Panel1, *Panel2;

protected:
    // A click closes the dialog only on the picture (a key anywhere).
    void mousePressEvent(QMouseEvent *event) override;

private:
    QMovie *movie_ = nullptr;
};

// Shows <AppFolder>GIF\fileName in the "Graphic Help" dialog, sized `width` by
// `height` + 52 pixels; "Graphic file was not found. Unable to display." when
// the picture is missing.
void ShowGraphicHelp(const QString &fileName, int width, int height);

// The program's icon.
QIcon ProgramIcon();

} // namespace vema::core

#pragma once
// "Custom Settings": the user's rules of thumb kept in section "NewSettings"
// of the settings file (hanger spacing per cable size, grounding-kit and
// hoisting-grip intervals, whether a new design ends with the
// congratulations page). Each combo box and radio button carries the tag of
// its tab (1 to 7); its name is its settings key.
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vema {
class TDefault;
class KeyValueList;
} // namespace vema

namespace vema::wizard {

class TfrmCustomize : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCustomize(TDefault &defaults, QWidget *parent = nullptr);

    // Loads the pictures (raises FileError when one cannot be read: the
    // dialog does not open), opens the first tab and fills every control from
    // NewSettings; then runs the dialog.
    int exec() override;
    void FormShow();

    // Fills the controls of `tag` (0 all) from `source`.
    void Fill(const KeyValueList &source, int tag);
    void btnResetClick();
    void btnOKClick();

    // The values each kind of list offers.
    static QStringList SpacingChoices();  // "1" to "10" in steps of 0.5
    static QStringList IntervalChoices(); // "50" to "250" in steps of 10
    static QStringList HoistingChoices(); // "50" to "300" in steps of 10

private:
    // As wide as its row of tabs at the font in use.
    void fitTabs();
    QComboBox *addCombo(QWidget *parent, const QString &name, int tag, const QStringList &items);
    QLabel *addPicture(QWidget *parent, const QString &name);
    // A tab of one spacing setting: the default rule's lines, the choice of
    // another spacing and a picture (reparented into the tab).
    QWidget *spacingTab(const QString &objectName, int tag, const QString &heading, const QStringList &lines,
                        const QString &choiceLabel, const QString &comboName, const QStringList &choices,
                        QWidget *picture);
    QWidget *hangerTab(int tag, const QString &prefix, const QStringList &codes, const QString &caption,
                       const QString &picture);

    // Controls, named as their object names without the "_".
    QTabWidget *PageControl1_;
    QRadioButton *radCongratYes_, *radCongratNo_;
    QPushButton *btnReset_, *btnOK_, *btnCancel_;

    TDefault &defaults_;
    QList<QComboBox *> combos_;
    QList<QPair<QLabel *, QString>> pictures_;
    QButtonGroup *congratGroup_;
};

} // namespace vema::wizard

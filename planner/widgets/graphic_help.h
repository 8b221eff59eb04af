#pragma once
// "Graphic Help": the picture dialog of the wizard pages.
#include "planner/widgets/click_to_close_dialog.h"

class QLabel;
class QMovie;

namespace vema::widgets {

// "Graphic Help": one picture, closed by a key or a click on the picture.
class TfrmDlg : public ClickToCloseDialog {
    Q_OBJECT
public:
    explicit TfrmDlg(QWidget *parent = nullptr);
    // Loads the picture; false when it cannot be read.
    bool LoadPicture(const QString &path);

protected:
    // A click closes the dialog only on the picture (a key anywhere).
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Controls, named as their object names without the "_".
    QLabel *Image1_, *Panel1_, *Panel2_;
    QMovie *movie_ = nullptr;
};

// Shows <AppFolder>GIF\fileName in the "Graphic Help" dialog, sized `width` by
// `height` + 52 pixels; "Graphic file was not found. Unable to display." when
// the picture is missing.
void ShowGraphicHelp(const QString &fileName, int width, int height);

} // namespace vema::widgets

#pragma once
// TfrmNews ("Corvane News Headlines"): the spotlight in a one-line box and the
// press-release headlines one per line; a click on a headline opens its page
// in the desktop's browser. Below them, whether and when to show the news
// again.
#include "planner/online/news.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vema::online {

class TfrmNews : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNews(QWidget *parent = nullptr);

    // Opens a headline's page (default: the desktop's browser).
    std::function<void(const QUrl &)> OpenLink;

    // Fills the two boxes.
    void SetHeadlines(const THeadlines &headlines);
    void SetDays(int days);
    // The days box as a whole number from 1 to 60, or nothing.
    std::optional<int> Days() const;
    bool DisplayAgain() const;

    // A click in the spotlight box, and one at `pos` (viewport coordinates)
    // of the headline box: line n opens press release n; below the last
    // headline nothing opens.
    void edtSpotlightClick();
    void memHeadlinesClick(const QPoint &pos);
    // "&Close": closes when the days box can be saved.
    void btnCloseClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const THeadline &headline);

    THeadlines headlines_;
    QLabel *imgNews_, *lblSpotlight_, *lblReleases_, *lblDays_;
    QLineEdit *edtSpotlight_;
    QPlainTextEdit *memHeadlines_;
    QCheckBox *chkDisplayAgain_;
    QComboBox *cboDays_;
    QPushButton *btnClose_;
};

} // namespace vema::online

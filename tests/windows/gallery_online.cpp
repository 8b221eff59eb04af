// Gallery: the update dialog with the pricing database chosen, with program
// files chosen (one program last updated over 90 days ago), and while it
// downloads; the reminder question; the news window on the fixture pages.
#include "common/platform/download.h"
#include "common/update/forms/update_dialog.h"
#include "common/update/program_list.h"
#include "planner/online/forms/news_window.h"
#include "planner/online/news.h"
#include "tests/windows/gallery.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>

using namespace vema;

namespace {

// Reads a fixture file from the test data's online folder. If the file cannot be opened, `readAll`
// gives an empty array.
QByteArray fixture(const char *name) {
    QFile f(QStringLiteral(VEMA_TEST_DATA "/online/") + QString::fromLatin1(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Dates are 12, 120 and 30 days before today in MM/dd/yyyy, so only Repeater Designer is over 90
// days old. Each setup name is the lower-cased caption plus "setup.exe", so for example "Kitbench"
// becomes "kitbenchsetup.exe".
QList<update::TUpdateProgram> samplePrograms() {
    const QDate today = QDate::currentDate();
    const auto program = [](const char *caption, const QString &date) {
        update::TUpdateProgram p;
        p.MenuCaption = QString::fromLatin1(caption);
        p.UpdateExe = p.MenuCaption.toLower() + QStringLiteral("setup.exe");
        p.LastUpdate = date;
        return p;
    };
    return {program("Kitbench", today.addDays(-12).toString(QStringLiteral("MM/dd/yyyy"))),
            program("Repeater Designer", today.addDays(-120).toString(QStringLiteral("MM/dd/yyyy"))),
            program("VEMA", today.addDays(-30).toString(QStringLiteral("MM/dd/yyyy")))};
}

// A download that stops where the picture is taken.
class PictureDownloader : public platform::Downloader {
public:
    explicit PictureDownloader(QWidget *dialog) : dialog_(dialog) {}
    // Reports 3 MiB of 8 MiB to the observer, saves the dialog mid-download, and then throws
    // `DownloadCancelled` so the update stops there. The destination device and the size argument
    // are ignored.
    void fetch(const QUrl &url, QIODevice &, qint64, platform::DownloadObserver *observer) override {
        if (observer)
            observer->progress(3 * 1024 * 1024, 8 * 1024 * 1024);
        gallery::save(dialog_, QStringLiteral("update_dialog_downloading"));
        throw platform::DownloadCancelled(url.toString() + QStringLiteral(": cancelled"));
    }
    // The last-modified time is always a null date-time.
    QDateTime lastModified(const QUrl &) override { return {}; }

private:
    QWidget *dialog_;
};

const gallery::GallerySection onlineWindows("online", [] {
    {
        update::TfrmUpdate dialog;
        dialog.FillProgramList(samplePrograms(), QStringLiteral("VEMA"));
        gallery::save(&dialog, QStringLiteral("update_dialog_pricing"));
        // Program files are shown for the second picture and then switched back off before the
        // download starts.
        dialog.SetProgramFiles(true);
        gallery::save(&dialog, QStringLiteral("update_dialog_programs"));
        dialog.SetProgramFiles(false);
        // Every downloader the dialog asks for is a `PictureDownloader` bound to this dialog.
        dialog.Downloaders = [&dialog](const platform::DownloadConfig &) {
            return std::make_unique<PictureDownloader>(&dialog);
        };
        // Clicking Update Now takes the downloading picture from inside `fetch`.
        dialog.btnUpdateNowClick();
    }
    {
        QMessageBox box(
            QMessageBox::Question, QStringLiteral("Corvane Updrift"),
            QStringLiteral("It appears that you have not updated your pricing database in a while.\n"
                           "Running the Corvane Updrift utility will ensure that you have the\nlatest "
                           "pricing information in all of your programs within minutes.\n\nWould you "
                           "like to run Updrift now?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The check box is parented to the box, so it is deleted with the box.
        box.setCheckBox(new QCheckBox(QStringLiteral("Don't ask me again."), &box));
        gallery::save(&box, QStringLiteral("update_reminder"));
    }
    {
        // This base address is passed with both fixture pages when building the headlines.
        const QString server = QStringLiteral("https://www.corvane.example");
        online::TfrmNews news;
        news.SetHeadlines(online::BuildHeadlines(online::PageLines(fixture("press_releases.htm")),
                                                 online::PageLines(fixture("home.htm")), server));
        gallery::save(&news, QStringLiteral("news_window"));
    }
});

} // namespace

// The congratulations page in the wizard frame: its texts and the toolbar's
// list-of-materials icon, Finish with and without "Don't display this message
// again" (keyboard only), and the next new design's page list.
#include "planner/app/planner_windows.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/program_icon.h"
#include "planner/wizard/forms/congrat_wizard.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/support/design_builder.h"
#include "tests/support/qt_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace vema;
using test::child;
using wizard::PageId;

// Each test starts from a fresh site built from the shipped settings reset to their defaults, and
// shows the congratulations page alone in a new wizard frame.
class CongratPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowTestEnv> env;
    std::unique_ptr<TSite> site;
    // cleanup resets the frame first, while vema::Site still points at the site the page was built
    // on.
    std::unique_ptr<wizard::TfrmWizard> wizardWindow;
    // Points at a child of wizardWindow, so it is valid only until the frame is reset; every
    // showPage call sets it again.
    wizard::TfrmCongratWizard *page = nullptr;

    void showPage() {
        app::registerPlannerPages();
        const wizard::PageClass *cls = wizard::FindPageClass(PageId::Congratulations);
        QVERIFY(cls);
        wizardWindow = std::make_unique<wizard::TfrmWizard>();
        // The global is set before the page is added and started, and cleanup clears it again once
        // the frame is gone.
        wizard::WizardWindow = wizardWindow.get();
        wizardWindow->AddPage(cls);
        wizardWindow->StartPage(cls);
        wizardWindow->show();
        wizardWindow->activateWindow();
        // The tests drive this page by keyboard, so showPage waits until the frame is the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(wizardWindow.get()));
        page = child<wizard::TfrmCongratWizard>(wizardWindow.get(), QStringLiteral("TfrmCongratWizard"));
    }

private slots:
    void init() {
        env = std::make_unique<test::WindowTestEnv>();
        site = test::DesignBuilder().shippedSettings().resetToDefaults().build();
        vema::Site = site.get();
    }
    void cleanup() {
        wizardWindow.reset();
        wizard::WizardWindow = nullptr;
        vema::Site = nullptr;
        site.reset();
        // Skips the prompt check when init left no env.
        if (env)
            VEMA_VERIFY_PROMPT(*env);
        env.reset();
    }

    void textsAndTheToolbarIcon() {
        showPage();
        QCOMPARE(page->Title(), QStringLiteral("Congratulations!"));
        QStringList texts;
        // Only non-empty label texts are kept, and QStringList::contains matches whole entries, so
        // each expected line must be exactly one label's text.
        for (const QLabel *l : page->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                texts << l->text();
        for (const char *line :
             {"You have just created a complete", "Communications System",
              "To view a complete bill of materials for your system,", "click on the", "icon on the toolbar"})
            QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
        // Comparing the two images shows that the page's picture is the toolbar icon drawn at 24
        // by 24.
        const QImage shown = child<QLabel>(page, QStringLiteral("imgLOM"))->pixmap().toImage();
        const QImage toolbar = widgets::ListOfMaterialsIcon().pixmap(24, 24).toImage();
        QCOMPARE(shown, toolbar);
        QVERIFY(!child<QRadioButton>(page, QStringLiteral("radCongrat"))->isChecked());
    }

    void finishWithAndWithoutTheRadioButton() {
        // The frame is reset at the end of each pass, so each pass starts from a new frame.
        for (bool dontDisplay : {false, true}) {
            showPage();
            if (dontDisplay) {
                auto *radio = child<QRadioButton>(page, QStringLiteral("radCongrat"));
                // Focus and a Space key press check the radio button by keyboard alone.
                radio->setFocus();
                QTest::keyClick(radio, Qt::Key_Space);
                QVERIFY(radio->isChecked());
            }
            auto *next = child<QPushButton>(wizardWindow.get(), QStringLiteral("btnNext"));
            QCOMPARE(next->text(), QStringLiteral("&Finish"));
            // Return reaches the frame's default button, which this page labels &Finish.
            QTest::keyClick(wizardWindow.get(), Qt::Key_Return); // the default button
            QCOMPARE(wizardWindow->result(), int(wizard::mrOk));
            // The radio button stores "N" under Congrat when checked, and "Y" otherwise.
            QCOMPARE(site->Defaults().NewSettings.value(QStringLiteral("Congrat")),
                     dontDisplay ? QStringLiteral("N") : QStringLiteral("Y"));
            wizardWindow.reset();
        }
        // The next new design ends with the configuration page.
        site->ResetToDefaults(0);
        QVERIFY(!site->Defaults().ShowCongratulations());
        QCOMPARE(wizard::NewDesignPages(site->Defaults().ShowCongratulations()).back(),
                 PageId::Configuration);
    }
};

QTEST_MAIN(CongratPageTest)
#include "congrat_page_test.moc"

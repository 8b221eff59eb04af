/*
 * Checks that qtFilter turns '|'-separated description and pattern pairs into Qt's ';;'-joined
 * filters, adding an upper-case twin of each pattern; "*.*" gets no twin, and a pattern already
 * shown in its description is not repeated.
 */
#include "common/platform/qt/qt_prompt.h"

#include <gtest/gtest.h>

using vema::platform::QtPrompt;

TEST(QtPrompt, FiltersMatchBothCasesAndNameTheirPatternsOnce) {
    struct Case {
        const char *filter;
        const char *qt;
    } cases[] = {
        {"VEMA Files|*.tws", "VEMA Files (*.tws *.TWS)"},
        {"Discount Files (*.dsc)|*.dsc", "Discount Files (*.dsc *.DSC)"},
        {"Excel (*.xls)|*.xls|Text (*.txt)|*.txt", "Excel (*.xls *.XLS);;Text (*.txt *.TXT)"},
        {"All|*.*", "All (*.*)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QtPrompt::qtFilter(QString::fromLatin1(c.filter)).toStdString(), c.qt) << c.filter;
}

// The main of GoogleTest programs whose code waits in Qt event loops
// (downloads, started programs): a Qt Core application around the tests.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

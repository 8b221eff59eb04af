// Registers the planner and the launcher in the per-user registry store, as an
// installer would: the common files folder and one tool entry for each program,
// with its icon (common/platform/registration.h).
// The planner makes missing entries itself at its first start; this program
// writes them all again (a repair, or a program folder that moved).
#include "common/platform/registration.h"
#include "common/platform/registry.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    vema::platform::Registry &reg = vema::platform::Registry::user();
    vema::platform::registerPrograms(reg, QCoreApplication::applicationDirPath());
    std::printf("Registered in %s\n", qPrintable(reg.file()));
    return 0;
}

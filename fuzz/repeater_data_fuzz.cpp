// Fuzz target: the repeater data files. The first byte chooses one of the
// fifteen files, the rest replaces it (as the user's copy, which is read
// first); the PCS and the dual cellular examples are then walked through the
// pages. Whatever the file holds, a page refuses it with an Error or the
// design is made: no crash, no endless loop, no undefined behaviour.
#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "fuzz/silent_prompt.h"
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/repeater/repeater_data.h"
#include "planner/repeater/repeater_design.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const char *const Files[] = {"1900.dat",    "1900Null.dat", "806.dat",     "806Null.dat",  "824.dat",
                             "824Null.dat", "890.dat",      "890Null.dat", "AMPFreq.dat",  "AmpAnts.Dat",
                             "Select.dat",  "amp.dat",      "amplom.dat",  "freq2amp.dat", "s_amp.dat"};

QString example(const char *name) {
    QFile f(QStringLiteral(VEMA_SHIPPED_DATA "/../examples/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static vema::fuzz::SilentPrompt silent;
    static QTemporaryDir user;
    static const QString examples[] = {example("repeater-pcs.ini"),
                                       example("repeater-cellular-dual-metric.ini")};
    if (size < 1)
        return 0;
    vema::platform::setPrompt(&silent);
    using namespace vema::repeater;
    QDir().mkpath(user.path() + QStringLiteral("/DAT"));
    const QString file = QString::fromLatin1(Files[data[0] % std::size(Files)]);
    for (const char *name : Files)
        QFile::remove(user.path() + QStringLiteral("/DAT/") + QString::fromLatin1(name));
    vema::platform::WriteFileAtomically(
        user.path() + QStringLiteral("/DAT/") + file,
        QByteArray(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1)));
    const auto files = std::make_shared<const RepeaterData>(vema::CatalogFolders{
        QDir(QStringLiteral(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/'),
        user.path() + QLatin1Char('/'), QDir(QStringLiteral(VEMA_SHIPPED_DATA "/common")).absolutePath()});
    for (const QString &answers : examples) {
        try {
            TRepeaterDesign design(files, false);
            RunRepeaterAnswers(design, ParseRepeaterAnswers(answers, QStringLiteral("a.ini")));
            AmpLomTabText(design.BuildMaterials());
        } catch (const vema::Error &) {
        }
    }
    return 0;
}

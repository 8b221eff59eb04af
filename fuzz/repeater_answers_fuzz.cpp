// Fuzz target: repeater answers files (vema-cli repeater, saved repeater
// designs) walked through the seven pages on the shipped data. Any text is
// either refused with an Error, or makes a design whose own answers file
// makes the same design again: the same answers, budget and list of materials.
#include "common/platform/errors.h"
#include "fuzz/silent_prompt.h"
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/repeater/repeater_data.h"
#include "planner/repeater/repeater_design.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::shared_ptr<const vema::repeater::RepeaterData> shippedData() {
    static const auto data = std::make_shared<const vema::repeater::RepeaterData>(
        vema::CatalogFolders{QDir(QStringLiteral(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/'),
                             QString(), QDir(QStringLiteral(VEMA_SHIPPED_DATA "/common")).absolutePath()});
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static vema::fuzz::SilentPrompt silent;
    vema::platform::setPrompt(&silent);
    using namespace vema::repeater;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString saved;
    QStringList budget;
    QString list;
    try {
        TRepeaterDesign design(shippedData(), false);
        RunRepeaterAnswers(design, ParseRepeaterAnswers(text, QStringLiteral("a.ini")));
        saved = RepeaterAnswersText(design);
        budget = design.RepeaterAmp.BudgetLines;
        list = AmpLomTabText(design.BuildMaterials());
    } catch (const vema::Error &) {
        return 0;
    }
    // What a design saves makes the same design again.
    try {
        TRepeaterDesign again(shippedData(), false);
        RunRepeaterAnswers(again, ParseRepeaterAnswers(saved, QStringLiteral("saved.ini")));
        if (RepeaterAnswersText(again) != saved || again.RepeaterAmp.BudgetLines != budget ||
            AmpLomTabText(again.BuildMaterials()) != list)
            std::abort();
    } catch (const vema::Error &) {
        std::abort();
    }
    return 0;
}

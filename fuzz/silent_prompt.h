#pragma once
// The prompt of fuzz targets that walk pages: every note and question is
// answered as a closed box would be, silently (OK, or No to a question).
#include "common/platform/prompt.h"

namespace vema::fuzz {

class SilentPrompt : public platform::Prompt {
public:
    platform::Answer message(platform::MsgKind, const QString &, platform::Buttons buttons,
                             const QString &) override {
        return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::No;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(const platform::FileDialogOptions &) override { return {}; }
    std::optional<QString> saveFile(const platform::FileDialogOptions &) override { return {}; }
};

} // namespace vema::fuzz

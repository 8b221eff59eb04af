// Fuzz target: the settings file VEMA.INI through TDefault, as New reads it.
// Any content either gives every default a new design takes (values out of
// their range replaced and named in one warning) or is refused with a
// ConversionError naming the key; the numeric settings read as numbers or
// not at all.
#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "planner/core/defaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Questions and warnings are answered silently.
class QuietPrompt : public vema::platform::Prompt {
public:
    vema::platform::Answer message(vema::platform::MsgKind, const QString &, vema::platform::Buttons,
                                   const QString &) override {
        return vema::platform::Answer::Cancel;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(const vema::platform::FileDialogOptions &) override { return {}; }
    std::optional<QString> saveFile(const vema::platform::FileDialogOptions &) override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir dir;
    static QuietPrompt quiet;
    vema::platform::setPrompt(&quiet);
    const QString shipped = dir.filePath(QStringLiteral("VEMA.INI"));
    const QString user = dir.filePath(QStringLiteral("user/VEMA.INI"));
    QFile::remove(user);
    {
        QFile f(shipped);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    try {
        vema::TDefault d(shipped, user);
        try {
            const vema::DefaultValues v = d.ReadDefaults();
            if (v.NumberAntenna < 1 || v.NumberAntenna > vema::MaxAntennaCount ||
                !std::isfinite(v.CombinerLoss))
                std::abort();
        } catch (const vema::ConversionError &) {
        }
        for (const char *prefix : {"cboStd", "cboSnap", "cboCO", "cboGF"})
            if (const auto s = d.HangerSpacing(QString::fromLatin1(prefix), QStringLiteral("CXL5"));
                s && !std::isfinite(*s))
                std::abort();
        d.ShowCongratulations();
        d.IsCustomerEdition();
    } catch (const vema::FileError &) {
    }
    vema::platform::setPrompt(nullptr);
    return 0;
}

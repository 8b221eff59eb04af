/*
 * Builds the fourth page's repeater list from freq2amp.dat and keeps the design's repeater and
 * accessory choices consistent with it. Show resets the page state, checks the file, filters its
 * lines by the base link's frequency text and the null antenna's tag, then selects the design's
 * repeater or the first line. Select loads that line's amp.dat record and sets the caption and
 * maximum output power. listProblem_ holds a file or list failure that lasts across selections,
 * while problem_ can also hold a failed record load. Answer checks a scripted key and value, then
 * calls the same setters the window uses.
 */
#include "planner/repeater/amp_repeat_acc_page.h"

#include "common/platform/formats.h"

namespace vema::repeater {

// Lines are matched by text, so a file's frequency field must read exactly as this printing of the
// frequency.
QString AmpRepeatAccPage::FrequencyKey() const {
    return fmt::general(double(design_.BaseLink.Frequency));
}

bool AmpRepeatAccPage::MountingKitOffered() const {
    // The comparison is strict: at exactly 1900 MHz no kit is offered.
    return design_.BaseLink.Frequency > 1900;
}

// The checks run in order, so a caption holding both "-1H" and "CDMA" gets 39. A caption with only
// "CDMA" gets 33, and any other gets 38.
int AmpRepeatAccPage::MaxOutputPowerOf(const QString &caption) {
    if (caption.contains(QLatin1String("-1H")))
        return 39;
    if (caption.contains(QLatin1String("CDMA")))
        return 33;
    return 38;
}

void AmpRepeatAccPage::Show() {
    // All page state is cleared first, so a band or antenna changed since the last visit leaves no
    // stale captions or selection.
    captions_.clear();
    keys_.clear();
    selected_ = -1;
    listProblem_.clear();
    problem_.clear();
    const QString file = QStringLiteral("freq2amp.dat");
    // The tag depends on the null antenna loaded on the antenna page, so that page's choice must
    // already be in the design.
    const bool dual = design_.NullAntenna.IsDual();
    const QString tag = dual ? QStringLiteral("-1HD") : QStringLiteral("Single");
    try {
        const QStringList &lines = design_.Data().Lines(file);
        // Each non-blank line needs at least three '|' separators. The first bad line stops the
        // scan, and its 1-based number goes into the message.
        for (int i = 0; i < lines.size(); ++i)
            if (!lines.at(i).trimmed().isEmpty() && lines.at(i).count(QLatin1Char('|')) < 3) {
                listProblem_ =
                    QStringLiteral("%1, line %2: a repeater line is frequency|tag|caption|amp.dat key.")
                        .arg(file)
                        .arg(i + 1);
                break;
            }
        // Filtering runs only on a well-formed file. keys_ is filled alongside the captions.
        if (listProblem_.isEmpty())
            captions_ = FillCaptions(FilterTagged(FilterLines(lines, FrequencyKey()), tag), keys_);
        if (listProblem_.isEmpty() && captions_.isEmpty())
            listProblem_ = QStringLiteral("No repeater fits this band and antenna: %1 has no \"%2\" repeater "
                                          "for %3 MHz.")
                               .arg(file, tag, FrequencyKey());
    } catch (const Error &e) {
        // A read failure becomes the list problem instead of escaping Show.
        listProblem_ = e.message();
    }
    // This runs even when the list failed, so a kit chosen earlier at a higher frequency is
    // dropped once the band is 1900 MHz or below.
    if (!MountingKitOffered())
        design_.RepeaterAmp.WithMountingKit = false;
    design_.RepeaterCable.HangerKitCount(design_.MetricUnits);
    // problem_ starts as the list problem. Select may replace it with a record-load error.
    problem_ = listProblem_;
    if (!listProblem_.isEmpty())
        return;
    // Reselecting by exact caption keeps the earlier choice on return. When the band changed and
    // that caption is gone, the first line is taken.
    const qsizetype found = captions_.indexOf(design_.RepeaterAmp.Caption);
    // Select stores a load failure in problem_ before rethrowing, so swallowing it here still
    // makes Check refuse.
    try {
        Select(found >= 0 ? static_cast<int>(found) : 0);
    } catch (const Error &) {
        // Shown as the page's problem.
    }
}

void AmpRepeatAccPage::Select(int index) {
    // Out-of-range indexes change neither the selection nor the design.
    if (index < 0 || index >= captions_.size())
        return;
    selected_ = index;
    TAmp &amp = design_.RepeaterAmp;
    try {
        // On failure the message goes to problem_ and the exception propagates. Caption and
        // MaxOutputPower are then not updated.
        amp.Load(design_.Data(), keys_.at(index));
    } catch (const Error &e) {
        problem_ = e.message();
        throw;
    }
    // A successful load clears an earlier load error but keeps any list problem.
    problem_ = listProblem_;
    amp.Caption = captions_.at(index);
    // The power is derived from the caption just set, so it follows the selected line.
    amp.MaxOutputPower = MaxOutputPowerOf(amp.Caption);
}

void AmpRepeatAccPage::SetWithMountingKit(bool on) {
    // Asking for the kit where it is not offered stores false silently. Answer reports that case
    // instead.
    design_.RepeaterAmp.WithMountingKit = on && MountingKitOffered();
}

void AmpRepeatAccPage::SetGroundingType(const QString &text) {
    // Text that is not an offered item is ignored, and the previous type stays.
    if (GroundingTypes().contains(text))
        design_.RepeaterCable.GroundingType = text;
}

void AmpRepeatAccPage::SetSurgeType(const QString &text) {
    if (SurgeTypes().contains(text))
        design_.RepeaterCable.SurgeType = text;
}

void AmpRepeatAccPage::SetHardwareType(const QString &text) {
    if (HardwareTypes().contains(text))
        design_.RepeaterCable.HardwareType = text;
}

int AmpRepeatAccPage::HardwareKits() const {
    return design_.RepeaterCable.HangerKitCount(design_.MetricUnits);
}

std::optional<PageMessage> AmpRepeatAccPage::Answer(const QString &key, const QString &value) {
    // The lambda checks membership before calling the setter, so a rejected value gets a refusal
    // instead of being ignored as the setters would do.
    auto choose = [&](const QStringList &items,
                      void (AmpRepeatAccPage::*set)(const QString &)) -> std::optional<PageMessage> {
        if (!items.contains(value))
            return NotOffered(key, value);
        (this->*set)(value);
        return std::nullopt;
    };
    if (key == QLatin1String("GroundingType"))
        return choose(GroundingTypes(), &AmpRepeatAccPage::SetGroundingType);
    if (key == QLatin1String("SurgeArrestorType"))
        return choose(SurgeTypes(), &AmpRepeatAccPage::SetSurgeType);
    if (key == QLatin1String("HardwareType"))
        return choose(HardwareTypes(), &AmpRepeatAccPage::SetHardwareType);
    if (key == QLatin1String("MountingKit")) {
        // Only the exact strings "Y" and "N" are accepted, so "y" or "Yes" is refused.
        if (value != QLatin1String("Y") && value != QLatin1String("N"))
            return NotOffered(key, value);
        if (value == QLatin1String("Y") && !MountingKitOffered())
            return PageMessage{QStringLiteral("The mounting kit is offered above 1900 MHz only."),
                               platform::MsgKind::Error, key};
        SetWithMountingKit(value == QLatin1String("Y"));
        return std::nullopt;
    }
    if (key == QLatin1String("Repeater")) {
        // With a broken or empty list no repeater can be chosen, so the list problem is returned
        // under this key.
        if (!listProblem_.isEmpty())
            return PageMessage{listProblem_, platform::MsgKind::Error, key};
        // Captions are tried on every line first, then the first '|' field of each amp.dat key.
        // The file's text is trimmed; the given value is not.
        int index = -1;
        for (int i = 0; i < captions_.size() && index < 0; ++i)
            if (captions_.at(i).trimmed() == value)
                index = i;
        for (int i = 0; i < keys_.size() && index < 0; ++i)
            if (keys_.at(i).section(QLatin1Char('|'), 0, 0).trimmed() == value)
                index = i;
        if (index < 0)
            return NotOffered(key, value);
        Select(index);
        return std::nullopt;
    }
    return UnknownKey(key);
}

QStringList AmpRepeatAccPage::AnswerKeys() const {
    return {
        QStringLiteral("Repeater: a repeater freq2amp.dat offers for the band and antenna, by its caption "
                       "or its part number (the first unless given)"),
        QStringLiteral("GroundingType: ") + GroundingTypes().join(QStringLiteral(", ")) +
            QStringLiteral(" (Standard unless given)"),
        QStringLiteral("SurgeArrestorType: ") + SurgeTypes().join(QStringLiteral(", ")) +
            QStringLiteral(" (KSeries unless given)"),
        QStringLiteral("HardwareType: ") + HardwareTypes().join(QStringLiteral(", ")) +
            QStringLiteral(" (1\" Hardware unless given)"),
        QStringLiteral("MountingKit: Y or N (offered above 1900 MHz only; N unless given)")};
}

} // namespace vema::repeater

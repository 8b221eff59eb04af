/*
 * Reads the band's donor and null antenna lists and keeps the design's two antennas in step with
 * the selected lines. Load fills one List from its file. Select loads an antenna record, takes the
 * connector and configuration from the line's other fields, and recomputes the cable runs.
 * UpdateProblem then reports the first problem across both lists, donor before null. Show must run
 * before Select or Answer, because they read the lists it fills.
 */
#include "planner/repeater/amp_repeater_page.h"

namespace vema::repeater {

TAntenna &AmpRepeaterPage::Antenna(Side side) const {
    return side == Donor ? design_.DonorAntenna : design_.NullAntenna;
}

void AmpRepeaterPage::Load(Side side) {
    List &list = lists_[side];
    // Resetting the List means a reload after a band change drops the old captions, selection and
    // errors.
    list = List();
    // For band key K the files are K.dat and KNull.dat.
    list.file = design_.BandKey + (side == Donor ? QStringLiteral(".dat") : QStringLiteral("Null.dat"));
    const QString what = side == Donor ? QStringLiteral("donor") : QStringLiteral("null");
    QStringList lines;
    try {
        lines = design_.Data().Lines(list.file);
    } catch (const Error &e) {
        list.problem = e.message();
        return;
    }
    QStringList kept;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        // One line with fewer than three '|' separators rejects the whole list, not just that
        // line, and the message gives its 1-based number.
        if (lines.at(i).count(QLatin1Char('|')) < 3) {
            list.problem =
                QStringLiteral("%1, line %2: an antenna line is caption|key|connector|configuration.")
                    .arg(list.file)
                    .arg(i + 1);
            return;
        }
        kept << lines.at(i);
    }
    // list.rest receives the remaining fields of each kept line, index for index with the
    // captions.
    list.captions = FillCaptions(kept, list.rest);
    if (list.captions.isEmpty())
        list.problem =
            QStringLiteral("No %1 antenna is offered for this band (%2 lists none).").arg(what, list.file);
}

void AmpRepeaterPage::Show() {
    for (Side side : {Donor, Null}) {
        Load(side);
        List &list = lists_[side];
        if (!list.problem.isEmpty())
            continue;
        // An exact caption match keeps the antenna chosen before; otherwise the first line is
        // taken.
        const qsizetype found = list.captions.indexOf(Antenna(side).Caption);
        try {
            Select(side, found >= 0 ? static_cast<int>(found) : 0);
        } catch (const Error &) {
            // Shown as the page's problem.
        }
    }
    UpdateProblem();
}

void AmpRepeaterPage::Select(Side side, int index) {
    List &list = lists_[side];
    if (index < 0 || index >= list.captions.size())
        return;
    list.selected = index;
    // Field 0 is the record key and field 1 the connector. Everything after is rejoined with '|'
    // as the configuration, so a configuration that contains '|' is kept whole.
    const QStringList fields = SplitFields(list.rest.at(index), QStringLiteral("|"));
    TAntenna &antenna = Antenna(side);
    try {
        antenna.Load(design_.Data(), fields.at(0));
    } catch (const Error &e) {
        // The error is recorded and the problem refreshed before rethrowing, so the page refuses
        // Next even if the caller swallows the exception.
        list.failed = e.message();
        UpdateProblem();
        throw;
    }
    list.failed.clear();
    antenna.Caption = list.captions.at(index);
    antenna.ConnectorType = fields.at(1);
    antenna.Configuration = fields.mid(2).join(QLatin1Char('|'));
    // The cable runs depend on both antennas, so they are recomputed after each successful load.
    design_.UpdateRuns();
    UpdateProblem();
}

void AmpRepeaterPage::UpdateProblem() {
    problem_.clear();
    // The donor list is checked first. Within one list, a file problem outranks a load failure.
    for (const List &list : lists_)
        if (problem_.isEmpty())
            problem_ = !list.problem.isEmpty() ? list.problem : list.failed;
}

void AmpRepeaterPage::Write() {
    // Recomputing on leaving makes the runs match the final pair of antennas.
    design_.UpdateRuns();
}

std::optional<PageMessage> AmpRepeaterPage::Answer(const QString &key, const QString &value) {
    Side side = Donor;
    if (key == QLatin1String("NullAntenna"))
        side = Null;
    else if (key != QLatin1String("DonorAntenna"))
        return UnknownKey(key);
    const List &list = lists_[side];
    if (!list.problem.isEmpty())
        return PageMessage{list.problem, platform::MsgKind::Error, key};
    int index = -1;
    // Captions are tried on every line first, then the key field at the start of each line's rest.
    // Only the file's text is trimmed.
    for (int i = 0; i < list.captions.size() && index < 0; ++i)
        if (list.captions.at(i).trimmed() == value)
            index = i;
    for (int i = 0; i < list.rest.size() && index < 0; ++i)
        if (list.rest.at(i).section(QLatin1Char('|'), 0, 0).trimmed() == value)
            index = i;
    if (index < 0)
        return NotOffered(key, value);
    Select(side, index);
    return std::nullopt;
}

QStringList AmpRepeaterPage::AnswerKeys() const {
    return {
        QStringLiteral("DonorAntenna: a line of the band's donor list (<band>.dat), by its caption or its "
                       "part number (the first line unless given)"),
        QStringLiteral("NullAntenna: a line of the band's null list (<band>Null.dat), by its caption or "
                       "its part number (the first line unless given)")};
}

} // namespace vema::repeater

#pragma once
// The rules of the third page, the antennas (TfrmAmpRepeaterWizard): a donor
// antenna from <band key>.dat and a null antenna from <band key>Null.dat.
//
// Show: both lists are read; each selects the design's antenna by its caption
// (the first line when it is not in the list) and runs its click step, so the
// antennas follow the band. A click loads the antenna's record, its connector
// and configuration; the cable runs follow (a Dual null antenna has two null
// runs). A list that is empty or has a line without its four fields, and an
// antenna whose record cannot be read, keep the page from going on.
#include "planner/repeater/amp_page_rules.h"

namespace vema::repeater {

class AmpRepeaterPage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;

    enum Side { Donor, Null };

    void Show() override;
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // The captions of a list, and its selected line (-1: none).
    const QStringList &Captions(Side side) const { return lists_[side].captions; }
    int Selected(Side side) const { return lists_[side].selected; }
    // The user clicks line `index` of a list. Raises the record's error when
    // the antenna cannot be loaded (the antenna keeps what it had; the page
    // cannot go on until a line loads).
    void Select(Side side, int index);

private:
    struct List {
        QString file;
        QStringList captions;
        QStringList rest; // AmpAnts.Dat key | connector | configuration
        int selected = -1;
        QString problem; // the list's file cannot be used
        QString failed;  // the selected antenna could not be loaded
    };
    void Load(Side side);
    void UpdateProblem();
    TAntenna &Antenna(Side side) const;
    List lists_[2];
};

} // namespace vema::repeater

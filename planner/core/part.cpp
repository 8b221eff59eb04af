#include "planner/core/part.h"

#include "planner/core/site.h"

namespace vema {

QString FitField(const QString &text, int width) { return text.left(width); }

TPart TPart::CreateFromCatalog(const CatalogLines &, int, const QString &, const QString &, TSite *owner) {
    TPart p;
    p.Owner = owner;
    return p;
}
void TPart::RebuildAfterRead() {}
void TPart::RebuildCatalogValues() {}
QString TPart::FullDescription() const { return Description; }
QString TPart::LengthLabelText() const { return LengthLabel; }
double TPart::LengthPrice() const { return 0; }
bool TPart::LengthPriceMissing() const { return lengthPriceMissing_; }
fmt::Currency TPart::UnitPrice() const { return ListPrice; }
double TPart::ListExtended() const { return 0; }
double TPart::NetUnitPrice() const { return 0; }
double TPart::NetExtended() const { return 0; }
double TPart::CustomerExtended() const { return 0; }
int TPart::GroundKitCount() const { return 3; }
int TPart::HangerCount(int, int, double, double) const { return 0; }
QString TPart::CableCode(double) { return {}; }
QString TPart::ItemText() const { return PartNumber; }
QString TPart::CustomerCodeText(bool) const { return {}; }

TLOM TLOM::CreateScaled(const TPart &, int) { return {}; }
TLOM TLOM::CreateCopy(const TPart &) { return {}; }
void AddQuantity(TLOM &line, const TPart &part, int multiplier) { line.Quantity += multiplier * part.Quantity; }

int SummaryList::indexOf(const QString &key) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key)
            return static_cast<int>(i);
    return -1;
}
void SummaryList::append(const QString &key, TLOM line) {
    keys_.push_back(key);
    lines_.push_back(std::move(line));
}

QStringList OptionList::texts() const {
    QStringList out;
    for (const auto &i : *this)
        out << i.Text;
    return out;
}
int OptionList::indexOfText(const QString &text) const {
    for (int i = 0; i < count(); ++i)
        if ((*this)[static_cast<size_t>(i)].Text == text)
            return i;
    return -1;
}

} // namespace vema

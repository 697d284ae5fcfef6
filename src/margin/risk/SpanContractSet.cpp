/*
 * Packs each risk-parameter row into one 64-bit key and looks it up in an open-addressed table, to
 * tell a new contract from a repeated one. Each distinct series is given a number, which forms the
 * key's upper bits above the kind and the strike. Nothing is removed, so a number once given stays
 * valid for the life of the set.
 */
#include "SpanContractSet.h"

#include "common/Rounding.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace velto::margin::spanfile {

ContractSet::Added ContractSet::add(const RiskParameterRow& row) {
    if (size_ >= kContractLimit)
        return Added::Full;
    const QString& callPut = row.callPut;
    const quint64 kind = callPut.isEmpty()               ? 0
                         : callPut == QLatin1String("C") ? 1
                         : callPut == QLatin1String("P") ? 2
                                                         : 3;
    // Only a marker other than "C", "P" or empty goes into the series text, since kind 3 alone
    // would not tell two such markers apart.
    const std::optional<quint64> series = seriesOf(row, kind == 3 ? callPut : QString());
    if (!series)
        return Added::Full;
    // A strike is kept to 2 places below a million: 28 bits with its sign.
    const quint64 strike = quint64(velto::paise(row.strike.value_or(0))) & ((quint64(1) << 38) - 1);
    return insert(*series << 40 | kind << 38 | strike) ? Added::New : Added::Repeated;
}

// Consecutive contracts are mostly of one series: the last is kept at hand.
std::optional<quint64> ContractSet::seriesOf(const RiskParameterRow& row, const QString& callPut) {
    const Series series{row.symbol, row.indexType, callPut, row.expiry};
    if (lastId_ && series == last_)
        return lastId_;
    const QString text =
        QStringList{series.symbol, series.indexType, series.callPut, QString::number(series.expiry.toJulianDay())}.join(
            QChar(0x1F));
    auto id = ids_.constFind(text);
    if (id == ids_.cend()) {
        if (size_t(ids_.size()) >= kSeriesLimit)
            return std::nullopt;
        id = ids_.insert(text, quint64(ids_.size()));
    }
    last_ = series;
    lastId_ = *id;
    return lastId_;
}

bool ContractSet::insert(quint64 key) {
    // At most half the slots are filled, so the probe below meets an empty one and ends: 1024
    // slots take 512 keys, and the 513th doubles them first.
    if ((size_ + 1) * 2 > slots_.size())
        grow();
    for (size_t at = slotOf(key);; at = (at + 1) & (slots_.size() - 1)) {
        if (slots_[at] == key)
            return false;
        if (slots_[at] == kEmpty) {
            slots_[at] = key;
            ++size_;
            return true;
        }
    }
}

size_t ContractSet::slotOf(quint64 key) const {
    key ^= key >> 31;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 29;
    return size_t(key) & (slots_.size() - 1);
}

void ContractSet::grow() {
    std::vector<quint64> old =
        std::exchange(slots_, std::vector<quint64>(std::max<size_t>(1024, slots_.size() * 2), kEmpty));
    // insert counts the keys again as it places them. It cannot come back to grow from here, as
    // the old keys fill at most a quarter of the new table.
    size_ = 0;
    for (const quint64 key : old)
        if (key != kEmpty)
            insert(key);
}

}  // namespace velto::margin::spanfile

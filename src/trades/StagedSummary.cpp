/*
 * Gathers distinct mapping keys with their row counts, and distinct contract names, as rows pass
 * by. Each row is checked against the first row's exchange and date, then its key is found or
 * added through an open-addressed hash table whose slots point into the key list. A row that does
 * not fit, or one key or name too many, drops everything for good.
 */
#include "StagedSummary.h"

#include <cstring>

namespace velto::trades {

namespace {

QString nullIfEmpty(QStringView text) { return text.isEmpty() ? QString() : text.toString(); }

constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ull;

// A few multiplications over the text's words: the keys are short.
quint64 mixed(quint64 hash, QStringView text) {
    // The length goes in first, so that "AB", "C" and "A", "BC" hash differently although their
    // joined text is the same.
    hash = (hash ^ quint64(text.size())) * kMultiplier;
    const char* bytes = reinterpret_cast<const char*>(text.utf16());
    std::size_t left = std::size_t(text.size()) * sizeof(char16_t);
    for (; left >= 8; bytes += 8, left -= 8) {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        quint64 tail = 0;
        std::memcpy(&tail, bytes, left);
        hash = (hash ^ tail) * kMultiplier;
        hash ^= hash >> 29;
    }
    return hash;
}

}  // namespace

quint64 StagedSummary::hashOf(const Row& row) {
    quint64 hash = 0;
    for (const QStringView part : {row.userId, row.orgClientId, row.tmId, row.ctclId, row.cpCode, row.clientCode})
        hash = mixed(hash, part);
    // Multiplying carries bits only upwards, while a slot is picked by the low bits, so the high
    // half is folded down.
    return hash ^ (hash >> 32);
}

// An empty view equals the null text a key stores for it, so NULL parts match.
bool StagedSummary::sameKey(const Key& key, const Row& row) {
    return key.userId == row.userId && key.orgClientId == row.orgClientId && key.tmId == row.tmId &&
           key.ctclId == row.ctclId && key.cpCode == row.cpCode && key.clientCode == row.clientCode;
}

void StagedSummary::growSlots() {
    std::vector<Slot> old = std::move(slots_);
    // The size stays a power of two, which the mask relies on.
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.key < 0)
            continue;
        std::size_t at = std::size_t(slot.hash) & mask;
        // The keys are already distinct, so a free slot is enough and no texts are compared.
        while (slots_[at].key >= 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

void StagedSummary::add(const Row& row) {
    if (gaveUp_)
        return;
    if (rows_ == 0) {
        exchange_ = row.exchange.toString();
        date_ = row.tradeDate;
    }
    if (!row.waiting || row.exchange != exchange_ || row.tradeDate != date_) {
        forget();
        return;
    }
    ++rows_;
    // Growing comes before the probe, since it moves slots and guarantees the free one that ends
    // the search: 1024 slots double once 512 keys are held.
    if (std::size_t(keys_.size()) * 2 >= slots_.size())
        growSlots();
    const quint64 hash = hashOf(row);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = std::size_t(hash) & mask;
    while (slots_[at].key >= 0 && !(slots_[at].hash == hash && sameKey(keys_[slots_[at].key], row)))
        at = (at + 1) & mask;
    if (slots_[at].key >= 0) {
        ++keys_[slots_[at].key].rows;
    } else {
        // The limit stops only a new key; rows of known keys still count.
        if (keys_.size() == kMostKeys) {
            forget();
            return;
        }
        slots_[at] = {hash, keys_.size()};
        keys_.append({nullIfEmpty(row.userId), nullIfEmpty(row.orgClientId), nullIfEmpty(row.tmId),
                      nullIfEmpty(row.ctclId), nullIfEmpty(row.cpCode), nullIfEmpty(row.clientCode), 1});
    }
    // A file gives a contract's trades line after line: most rows repeat
    // the name last met.
    if (!names_.isEmpty() && QStringView(names_.constLast()) == row.securityName)
        return;
    const QString name = nullIfEmpty(row.securityName);
    if (nameAt_.contains(name))
        return;
    if (names_.size() == kMostNames) {
        forget();
        return;
    }
    nameAt_.insert(name, names_.size());
    names_.append(name);
}

void StagedSummary::forget() {
    gaveUp_ = true;
    keys_.clear();
    slots_.clear();
    names_.clear();
    nameAt_.clear();
}

bool StagedSummary::tells(const QString& exchange, const QDate& date) const {
    // With no rows added, it answers for whichever exchange and date is asked.
    return !gaveUp_ && (rows_ == 0 || (exchange == exchange_ && date == date_));
}

}  // namespace velto::trades

#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::brokerage {

// The identity of a slab: owner (a client, "COMMON" or a slab id),
// exchange, slab type, range, instrument type and symbol. An empty symbol
// is a value of its own (stored NULL, matched with IS NULL).
struct SlabKey {
    QString owner, exchange, slabType;
    QDate from, to;
    QString instrument, symbol;
};

// The rates a save writes; a blank box is nullopt.
struct SlabRates {
    QString side;   // "B" or "S" for a same-day slab
    QString basis;  // BROKTYPE: "Value", "Unit", "Trade", "Order"
    double fixedBrok = 0;
    std::optional<double> fixMin, optionExpiry, fixedBrokSale, fixBrokNew, fixMinNew, shareRate;
    bool slabId = false;  // the owner is a slab id: CODETYPE "SLAB"
};

// Who wrote and when: the user in upper case, the workstation's address
// with its host in parentheses (the address alone on log rows copied from
// the table), one reading of the database clock per save.
struct SlabAudit {
    QString user, address, host;
    QDateTime when;
    static SlabAudit now(Session& s);
    QString machine() const { return address + QLatin1Char('(') + host + QLatin1Char(')'); }
};

// CUBROKSLAB and its log CUBROKSLAB_LOG, for the brokerage master and the
// slab copy. Each save and delete is one transaction of its own.
class SlabStore {
public:
    explicit SlabStore(Session& s) : s_(s) {}

    enum class Saved { Added, Updated, NewRange };
    // A first slab of the key ("INSERT"), a change of its rows ("UPDATE",
    // the rows as changed), or with `newFrom` a new range: the key's rows
    // logged ("UPDATE") and closed on the day before, the new row added
    // ("ADD"), running to `newTo`.
    Saved save(const SlabKey& key, const SlabRates& rates, const std::optional<QDate>& newFrom = std::nullopt,
               const QDate& newTo = QDate(2050, 12, 31));
    // Deletes exactly the rows of the key, each logged ("DELETE") with its
    // symbol and side. Returns how many.
    int remove(const SlabKey& key);
    bool exists(const SlabKey& key);

private:
    QString keyWhere() const;
    db::Params keyParams(const SlabKey& key) const;
    void insert(const SlabKey& key, const SlabRates& rates, const SlabAudit& audit, const char* status);

    Session& s_;
};

}  // namespace velto::brokerage

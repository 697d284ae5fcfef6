/*
 * Reads delivery brokerage from the CUBROKSLAB table in two independent ways. One gives a
 * percentage without looking at day or symbol; the other gives a signed amount for a quantity on a
 * given day, and needs the market lot from the contract master as well. Neither calls the other,
 * so a change to one order of lookups leaves the other as it was.
 */
#include "DeliveryBrokerage.h"

#include "common/Rounding.h"

#include <cmath>

namespace velto::commodity {

namespace {

const QString kDeliverySlab = QStringLiteral("DL");

}  // namespace

double deliveryBrokerageRate(const Session& s, const QString& client, const QString& exchange) {
    const QString slabs = s.table(tables::CUBROKSLAB);
    // A row of the client's own with a rate of 0 still counts as found, so the default row is not
    // read for him.
    if (const auto own = s.db().queryRow(
            QStringLiteral("SELECT FIXEDBROK FROM %1 WHERE SLB_CLIENTCD = ? AND EXCHANGE = ? AND SLB_BROKTYPE = ?")
                .arg(slabs),
            {client.trimmed(), exchange, kDeliverySlab}))
        return own->number(0);
    if (const auto common = s.db().queryRow(
            QStringLiteral("SELECT FIXEDBROK FROM %1 WHERE SLB_CLIENTCD = 'ZZZZZZ' AND EXCHANGE = ?").arg(slabs),
            {exchange}))
        return common->number(0);
    return 0;
}

double Bcaldl(const Session& s, const QString& account, const QDate& day, const QString& exchange,
              const DeliveryBrokerageInputs& in) {
    // Stays 0 when no contract matches, which makes the result 0 whatever the slabs hold. A
    // contract whose MKTLOT is NULL counts as a lot of 1.
    double lot = 0;
    if (const auto contract =
            s.db().queryRow(QStringLiteral("SELECT MKTLOT FROM %1 WHERE CONTNAME = ? AND EXCHANGE = ?")
                                .arg(s.table(tables::COCONTRACTS)),
                            {in.contractName, exchange}))
        lot = contract->isNull(0) ? 1 : contract->number(0);

    struct Lookup {
        QString client;
        bool bySymbol;
        const char* type;
    };
    const QString common = QStringLiteral("COMMON");
    // The loop tests entries 2 and 3 by position, so moving an entry means changing those tests
    // too.
    const Lookup lookups[] = {{account, true, "Value"},
                              {account, true, "Unit"},
                              {account, false, "Value"},
                              {common, true, "Value"},
                              {common, false, "Value"}};
    double rate = 0;
    bool ownForEverySymbol = false;
    for (int i = 0; i < 5; ++i) {
        const Lookup& l = lookups[i];
        // The firm's rate of the symbol gives way to the client's own rate for every symbol.
        if (i == 3 && ownForEverySymbol)
            continue;
        QString sql = QStringLiteral(
                          "SELECT FIXEDBROK, FIXMIN FROM %1 WHERE SLB_BROKTYPE = ? AND EXCHANGE = ? AND "
                          "SLBFROM <= ? AND SLBTO >= ? AND SLB_CLIENTCD = ? AND BROKTYPE = ? AND ")
                          .arg(s.table(tables::CUBROKSLAB));
        // The day is bound twice, against SLBFROM and SLBTO; both ends are included.
        db::Params params{kDeliverySlab, exchange, day, day, l.client, QLatin1String(l.type)};
        if (l.bySymbol) {
            sql += QStringLiteral("SLB_SYMBOL = ?");
            params.add(in.symbol);
        } else {
            sql += QStringLiteral("SLB_SYMBOL IS NULL");
        }
        const auto slab = s.db().queryRow(sql, params);
        if (!slab)
            continue;
        if (i == 2)
            ownForEverySymbol = true;
        const double fixed = slab->number(0);
        if (QLatin1String(l.type) == QLatin1String("Unit")) {
            if (lot != 0)
                rate = fixed * std::abs(in.quantity) / lot;
        } else {
            // At a price of 5000 a FIXEDBROK of 0.1 gives 5 a unit, and a FIXMIN of 6 raises it to
            // 6. A quantity of -10 with multiplier 1 then comes to -60.
            rate = in.price * fixed / 100;
            if (rate < slab->number(1))
                rate = slab->number(1);
        }
    }
    return lot == 0 ? 0 : roundDecimal(in.quantity * rate * in.multiplier, 2);
}

}  // namespace velto::commodity

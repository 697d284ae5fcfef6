/*
 * Works out stamp duty per client and writes it to his bills, in two variants. Both sum the
 * charged, priced trade groups in SQL, turn the sums into one amount per client in memory, and
 * hand that map to a shared step that loads a work table and updates the bills from it. One
 * variant applies a single rate to a client's buy value, the other runs each contract's two sides
 * through slabs. The groups are made ready before they are read.
 */
#include "StampDuty.h"

#include "Tax4Split.h"
#include "WorkTables.h"
#include "common/BrokerageMethod.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>

namespace velto::billing::StampDuty {

namespace {

const QString kStamp = QStringLiteral("STAMP");

bool isNo(const std::optional<QString>& value) { return chargeSwitch(value) == QLatin1String("N"); }

// The service tax on a rewritten stamp.
double staxOnStamp(const BillSetup& setup, const QString& client, const std::optional<double>& stamp) {
    // An empty stamp gives 0 here, not an empty tax, so STAX_STAMP is a number on every bill
    // rewritten.
    if (!stamp || isNo(setup.settingsOf(client).staxStampFlag))
        return 0;
    // The stamp arrives already rounded to 2 decimals, so the tax agrees with the stored amount:
    // 12.00 at 18 gives 2.16.
    return roundDecimal(*stamp * setup.day.stampStaxRate() / 100, 2);
}

// The charged, priced trades' groups of the bill, as the set-based stamps take them.
SqlCondition pricedGroups(Session& s, const BillSetup& setup, BillType type, const QString& client,
                          TradeGroupsState groups) {
    useTradeGroups(s, setup, type, client, groups);
    SqlCondition from = tradeGroupsSql(s, setup.day);
    // The text ends in a WHERE clause, so callers put it after FROM and may follow it with GROUP
    // BY; they name the columns through R.
    from.sql = QStringLiteral("(%1) R WHERE R.CH = 1").arg(from.sql);
    return from;
}

// Writes the per-client stamps into `work` and sets every selected bill's
// STAMP and STAX_STAMP from it: empty for a bill whose client has no row.
void apply(Session& s, const BillSetup& setup, BillType type, const QString& client, const WorkTable& work,
           const QString& codeColumn, const QMap<QString, std::optional<double>>& stamps) {
    db::Connection& c = s.db();
    // Rows left from an earlier bill type or client would otherwise be read as stamps of this one.
    emptyWorkTable(s, work);
    {
        loader::TableWriter writer(c, {QString(), QLatin1String(work.name)},
                                   {codeColumn, QStringLiteral("STAMP"), QStringLiteral("STAX_STAMP")});
        for (auto it = stamps.constBegin(); it != stamps.constEnd(); ++it) {
            // Rounding happens before both columns are written, so the service tax is taken on the
            // stamp as stored. An empty stamp stays empty and is kept apart from 0.
            const std::optional<double> stamp =
                it.value() ? std::optional<double>(roundDecimal(*it.value(), 2)) : std::nullopt;
            writer.text(it.key());
            if (stamp)
                writer.number(*stamp);
            else
                writer.null();
            writer.number(staxOnStamp(setup, it.key(), stamp));
            writer.endRow();
        }
        writer.finish();
    }
    c.dialect().analyzeWorkTable(c, QLatin1String(work.name));
    const SqlCondition bills = billRows(type, QStringLiteral("b"), setup.day.tradeDate, setup.day.exchange, client);
    // When the bill already holds its stamp inside TAX4, rewriteCharge puts the new amount in the
    // control column and leaves the charge at 0. The service tax comes from the work table in
    // either case. The subqueries carry no placeholders, so the bill condition's parameters are
    // the only ones bound.
    c.execute(
        QStringLiteral("UPDATE %1 AS b SET %5, "
                       "STAX_STAMP = COALESCE((SELECT w.STAX_STAMP FROM %2 w WHERE w.%3 = b.CLIENTID), 0) WHERE %4")
            .arg(s.table(tables::CUBILL), QLatin1String(work.name), codeColumn, bills.sql,
                 rewriteCharge(kStampInTax4, QStringLiteral("b"),
                               QStringLiteral("(SELECT w.STAMP FROM %1 w WHERE w.%2 = b.CLIENTID)")
                                   .arg(QLatin1String(work.name), codeColumn))),
        bills.params);
}

}  // namespace

void UpdateBillStamp(Session& s, const BillSetup& setup, BillType type, const QString& client,
                     TradeGroupsState groups) {
    requireTransaction(s, "The buy-side stamp duty");
    const BillDay& day = setup.day;
    db::Connection& c = s.db();
    const SqlCondition where = pricedGroups(s, setup, type, client, groups);
    const QString value = QStringLiteral("R.QA * R.M");
    // Sums each side twice, over all the trades and over those of status '11' alone, because the
    // choice between them depends on the bill type and is made per client below.
    const QString sql = QStringLiteral(
                            "SELECT R.CODE, SUM(CASE WHEN R.SIDE = 1 THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN R.SIDE = -1 THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN R.SIDE = 1 AND R.TRADESTATUS = '11' THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN R.SIDE = -1 AND R.TRADESTATUS = '11' THEN %1 ELSE 0 END) "
                            "FROM %2 GROUP BY R.CODE")
                            .arg(value, where.sql);
    QMap<QString, std::optional<double>> stamps;
    {
        auto q = c.query(sql, where.params);
        while (q.next()) {
            const QString code = q.text(0);
            // A client without settings or place gets no entry in the map, so his bill ends with
            // an empty STAMP and a STAX_STAMP of 0.
            auto settings = setup.settings.constFind(code);
            if (settings == setup.settings.constEnd() || !setup.places.contains(code))
                continue;
            double buys = q.number(1), buys11 = q.number(3);
            // The negated sales make the stamp itself negative: sales of 100000 at 0.002 per cent
            // give -2.00.
            if (brokerageMethodOf(settings->brokerageMethod) == BrokerageMethod::Pay) {
                buys = -q.number(2);
                buys11 = -q.number(4);
            }
            const ClientPlace place = setup.placeOf(code);
            const bool options = isOptionBill(type);
            // Option bills look for the option rate and the others for the futures rate, so the
            // level that answers can differ between two bills of one client.
            const std::optional<double> rate =
                setup.rates.nearest(day.exchange, kStamp, place, kAllLevels,
                                    [options](const RateRow& r) { return options ? r.optionRate() : r.futuresRate(); });
            // Stays empty when no level has a rate, which is not the same as the 0 of a client who
            // pays none. On a DlyExp bill without stamp on expiry only status '11' buys count: of
            // 500000 bought, 200000 with that status, 0.002 per cent gives 4.00 and not 10.00.
            std::optional<double> stamp;
            // No stamp for a client who pays none, nor on an option expiry without it.
            if (isNo(settings->stampDutyApplied) || (type == BillType::OptExp && !day.stampOnExpiry))
                stamp = 0;
            else if (rate)
                stamp = (type == BillType::DlyExp && !day.stampOnExpiry ? buys11 : buys) * *rate / 100;
            // Rounded before the service tax is worked out, so that tax is on whole rupees too:
            // 12.40 becomes 12.
            if (stamp && day.stampRound == QLatin1String("Y"))
                stamp = roundDecimal(*stamp, 0);
            stamps.insert(code, stamp);
        }
    }
    apply(s, setup, type, client, kBuyStampWork, QStringLiteral("CODE"), stamps);
}

void UpdateBillSlabStamp(Session& s, const BillSetup& setup, BillType type, const QString& client,
                         TradeGroupsState groups) {
    requireTransaction(s, "The slab stamp duty");
    const BillDay& day = setup.day;
    db::Connection& c = s.db();

    struct Slab {
        bool fixed;
        double from, to, per;
    };
    QList<Slab> slabs;
    {
        // Both ends of a slab's period count, so it applies on its first and on its last day.
        auto q = c.query(QStringLiteral("SELECT STAMP_TYPE, TURNFR, TURNTO, PER FROM %1 WHERE DATEFR <= ? AND "
                                        "DATETO >= ? AND STAMP_TYPE IN ('F', 'P')")
                             .arg(s.table(tables::STAMP_MASTER)),
                         {day.tradeDate, day.tradeDate});
        while (q.next())
            slabs.append(
                {q.text(0) == QLatin1String("F"), decimalValue(q.number(1)), decimalValue(q.number(2)), q.number(3)});
    }
    // The value and the slab limits pass through the same decimalValue, so a value lying on a
    // limit is compared like with like.
    auto sideStamp = [&slabs](double value) {
        value = decimalValue(value);
        double stamp = 0;
        // Without this a fixed slab starting at 0 would charge a side that has no trades.
        if (value == 0)
            return stamp;
        // Both limits belong to the slab and all matches add up. With a fixed 10 for 0 to 100000
        // and a factor of 0.0001 from 100000 on, a value of exactly 100000 takes 10 + 10 = 20. PER
        // is a plain factor here, not a per cent.
        for (const Slab& slab : slabs)
            if (value >= slab.from && value <= slab.to)
                stamp += slab.fixed ? slab.per : value * slab.per;
        return stamp;
    };

    const SqlCondition where = pricedGroups(s, setup, type, client, groups);
    const QString value = QStringLiteral("R.QA * R.M");
    // Groups by contract but selects only the client code, so a client comes back once per
    // contract and the slabs see each contract's value, not his total.
    const QString sql = QStringLiteral(
                            "SELECT R.CODE, SUM(CASE WHEN R.SIDE = 1 THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN R.SIDE = -1 THEN %1 ELSE 0 END) FROM %2 "
                            "GROUP BY R.CODE, R.SYMBOL, R.EXPIRYDATE, R.OPTIONTYPE, R.STRIKEPRICE")
                            .arg(value, where.sql);
    QMap<QString, std::optional<double>> stamps;
    {
        auto q = c.query(sql, where.params);
        while (q.next()) {
            // The first contract creates an empty entry that counts as 0, later ones add to it. A
            // client with trades but no matching slab therefore ends at 0, not empty.
            std::optional<double>& stamp = stamps[q.text(0)];
            stamp = stamp.value_or(0) + sideStamp(q.number(1)) + sideStamp(q.number(2));
        }
    }
    apply(s, setup, type, client, kSlabStampWork, QStringLiteral("CLIENTID"), stamps);
}

}  // namespace velto::billing::StampDuty

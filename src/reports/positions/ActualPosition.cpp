/*
 * Prints a client's position per contract as a fixed-width text: what was squared, what is still
 * open and the profit on both. The contract names, their bought and sold totals and their trades
 * are read by three queries built on the same conditions, then each contract is matched in memory
 * and written as one line. Matching goes through the trades in serial order, so the order given by
 * the trade query is part of the result. The contract names lead: a name may have no totals or
 * trades and still gets its line.
 */
#include "ActualPosition.h"

#include "PriceMatch.h"
#include "TradeSelection.h"
#include "common/BrokerageMethod.h"
#include "common/ContractMultiplier.h"
#include "common/Lookups.h"
#include "common/NumberFormat.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/Session.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <cmath>
#include <map>

namespace velto::reports::positions {

namespace {

// Quantities are doubles, so sums are compared within a small tolerance: 0.1 + 0.2 counts as 0.3,
// though the two differ in binary.
bool same(double a, double b) { return std::abs(a - b) < 1e-9; }

}  // namespace

// Expects the trades of one contract in serial order, with `bought` and `sold` as that contract's
// totals, both positive. The smaller total is the squared quantity, and the rest is the balance,
// valued at the average price of the trades that make it up.
ActualFigures matchActual(const std::vector<ActualTrade>& trades, double bought, double sold) {
    ActualFigures f;
    // Closing rate and multiplier are taken from the first trade and stand for the whole contract.
    if (!trades.empty()) {
        f.closingRate = trades.front().closeRate;
        f.multiplier = trades.front().multiplier;
    }
    // Tax is summed over every trade, squared or not, and before the early return below, so a
    // fully squared contract carries it too.
    for (const ActualTrade& t : trades)
        f.serviceTax += t.serviceTax;
    // Equal totals leave no balance, so every trade's value counts whole and no average is needed.
    // A contract without totals or trades also ends here, as 0 equals 0.
    if (same(bought, sold)) {
        for (const ActualTrade& t : trades) {
            f.purchaseValue += t.boughtValue;
            f.saleValue += t.soldValue;
        }
        f.squaredQty = bought;
        return f;
    }
    int balanceTrades = 0;
    double prices = 0;
    const auto inBalance = [&](const ActualTrade& t) {
        ++balanceTrades;
        prices += t.tradePrice;
    };
    const bool longBalance = bought > sold;
    const double matched = longBalance ? sold : bought;
    // Signed: 40 bought and 100 sold give -60, a short balance, with 40 squared.
    f.balanceQty = bought - sold;
    // With nothing on the smaller side no trade is squared, so all of them make up the balance and
    // its average.
    if (same(matched, 0)) {
        for (const ActualTrade& t : trades)
            inBalance(t);
    } else {
        // The larger side's trades are squared in serial order up to the
        // smaller side's quantity; the smaller side is squared whole.
        double& largerValue = longBalance ? f.purchaseValue : f.saleValue;
        // References let one loop serve both directions: for a long balance the purchases are cut
        // off at the matched quantity, for a short one the sales.
        double& smallerValue = longBalance ? f.saleValue : f.purchaseValue;
        double cumulative = 0;
        bool squared = false;
        const ActualTrade* crossing = nullptr;
        // Say purchases of 10 at 100 and 10 at 110 stand against a sale of 15, so 15 is matched.
        // The first brings the running quantity to 10, the second to 20, which crosses 15: its
        // excess of 5 is taken out again. No purchase follows, so the balance of 5 stands at 110.
        for (const ActualTrade& t : trades) {
            const double side = longBalance ? t.boughtQty : t.soldQty;
            cumulative += side;
            // Tested before the squared point is updated below, so the trade that reaches or
            // crosses it is still added, and only its excess comes off afterwards.
            if (!squared)
                largerValue += longBalance ? t.boughtValue : t.soldValue;
            smallerValue += longBalance ? t.soldValue : t.boughtValue;
            // This also looks at the state before the current trade: the one that reaches the
            // squared point is not part of the balance, only later ones of the larger side are.
            // Trades of the smaller side have a quantity of 0 here and are passed over.
            if (squared && side != 0)
                inBalance(t);
            // An exact hit leaves no excess and no crossing trade: with 10 matched and purchases
            // of 10 and 5, the second alone forms the balance.
            if (same(cumulative, matched)) {
                squared = true;
            } else if (!squared && cumulative > matched) {
                // The crossing trade: its excess is not squared.
                squared = true;
                largerValue -= t.tradePrice * (cumulative - matched) * t.multiplier;
                crossing = &t;
            }
        }
        // The average is the plain mean of the trades wholly past the
        // squared point, as the desks have always read it; a balance left by
        // the crossing trade alone stands at that trade's price, not at none.
        if (balanceTrades == 0 && crossing)
            inBalance(*crossing);
        f.squaredQty = matched;
    }
    // The divisor of 1 avoids a division by zero when no trade is in the balance; the average is
    // then 0. A short balance has a negative value, as its quantity is negative.
    f.averageRate = prices / (balanceTrades > 0 ? balanceTrades : 1);
    f.balanceValue = f.balanceQty * f.averageRate * f.multiplier;
    return f;
}

namespace {

const QString kAsOnDate = QStringLiteral("dd-MM-yyyy");

// The trades of the period: a range's days, or as on a day every trade up
// to the last day in the contracts running on the first; carried trades
// never, and as on a day no closing trade where `closingToo` is false.
SqlText period(const Session& s, const ActualPositionRequest& r, bool closingToo) {
    // The conditions are appended straight after "WHERE 1 = 1", so each further one here begins
    // with AND.
    TradeSelection t(s);
    t.exchange(r.exchange).equals(QStringLiteral("T.CLIENTCODE"), r.client);
    SqlText sql = t.conditions();
    if (r.range) {
        sql.bind(QStringLiteral(" AND T.TRADE_DATE BETWEEN ?"), dateValue(r.from));
        sql.bind(QStringLiteral(" AND ?"), dateValue(r.to));
        // The null test is needed because NOT IN is not true for a null status, and ordinary
        // trades without one would vanish.
        sql << QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF'))");
    } else {
        // As on a day the two dates do different work: the first sets the earliest expiry still
        // running, the second the last trade day counted.
        sql.bind(QStringLiteral(" AND T.EXPIRYDATE >= ?"), dateValue(r.from));
        sql.bind(QStringLiteral(" AND T.TRADE_DATE <= ?"), dateValue(r.to));
        sql << (closingToo ? QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF'))")
                           : QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('BF', 'CF', 'CL'))"));
    }
    return sql;
}

// The client's trades of the exchange on the first day, or only those brought forward.
SqlText firstDay(const Session& s, const ActualPositionRequest& r, bool broughtForwardOnly) {
    TradeSelection t(s);
    t.exchange(r.exchange).equals(QStringLiteral("T.CLIENTCODE"), r.client);
    SqlText sql = t.conditions();
    sql.bind(QStringLiteral(" AND T.TRADE_DATE = ?"), dateValue(r.from));
    // These are the very trades that the period leaves out, so joining the two counts none of them
    // twice.
    if (broughtForwardOnly)
        sql << QStringLiteral(" AND T.TRADESTATUS = 'BF'");
    return sql;
}

struct Totals {
    double bought = 0, sold = 0;
};

// What the three queries bring back, keyed by contract name. `names` is the full list; either map
// may lack a name, and each contract's trades are kept in serial order.
struct Contracts {
    QStringList names;
    std::map<QString, Totals> totals;
    std::map<QString, std::vector<ActualTrade>> trades;
};

Contracts readContracts(const Session& s, const ActualPositionRequest& r) {
    const auto& d = s.db().dialect();
    const QString book = s.table(tables::COTRNMAST);
    // Brought-forward trades matter only for a range of days; as on a day the flag is ignored.
    const bool firstBf = r.range && r.firstBf;
    Contracts c;

    SqlText list;
    // Closing trades are let in here but not in the sums and trades below. As on a day, a contract
    // with nothing but closing trades is therefore still listed, with no quantities. UNION removes
    // names found by both halves.
    list << QStringLiteral("SELECT DISTINCT T.SECURITYNAME FROM %1 T WHERE 1 = 1").arg(book) << period(s, r, true);
    if (firstBf)
        list << QStringLiteral(" UNION SELECT T.SECURITYNAME FROM %1 T WHERE 1 = 1").arg(book) << firstDay(s, r, false);
    auto names = s.db().query(list.text, list.params);
    while (names.next())
        c.names << names.text(0);
    c.names.sort();

    SqlText sums;
    // The sign of the quantity tells the side: -30 becomes 0 bought and 30 sold. The second half
    // is added with UNION ALL, since plain UNION would merge two trades of equal contract and
    // quantity into one.
    sums << QStringLiteral(
                "SELECT A.NAME, SUM(A.BOUGHT), SUM(A.SOLD) FROM (SELECT T.SECURITYNAME AS NAME, CASE WHEN T.TRN_QTY > "
                "0 THEN T.TRN_QTY ELSE 0 END AS BOUGHT, CASE WHEN T.TRN_QTY < 0 THEN 0 - T.TRN_QTY ELSE 0 END AS "
                "SOLD FROM %1 T WHERE 1 = 1")
                .arg(book)
         << period(s, r, false);
    if (firstBf)
        sums << QStringLiteral(
                    " UNION ALL SELECT T.SECURITYNAME, CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END, CASE WHEN "
                    "T.TRN_QTY < 0 THEN 0 - T.TRN_QTY ELSE 0 END FROM %1 T WHERE 1 = 1")
                    .arg(book)
             << firstDay(s, r, true);
    sums << QStringLiteral(") A GROUP BY A.NAME");
    auto summed = s.db().query(sums.text, sums.params);
    while (summed.next())
        c.totals[summed.text(0)] = {summed.number(1), summed.number(2)};

    // Each trade with its settings' service tax at the rate the bills charge
    // on its day; the carried-in trades of the first day bear none.
    const QString multiplier = QStringLiteral("T.MULTIPLIER");
    // Both sides come out positive: a sale's negative value is turned round like its quantity. A
    // missing closing price reads as 0.
    const QString values =
        QStringLiteral(
            "T.SECURITYNAME, T.TRN_SLNO, CASE WHEN T.TRN_QTY > 0 THEN T.TRN_QTY ELSE 0 END, CASE WHEN T.TRN_QTY > 0 "
            "THEN %1 ELSE 0 END, CASE WHEN T.TRN_QTY < 0 THEN 0 - T.TRN_QTY ELSE 0 END, CASE WHEN T.TRN_QTY < 0 THEN "
            "0 - %1 ELSE 0 END, T.TRADEPRICE, COALESCE(R.CLOSPRICE, 0), %2")
            .arg(tradeValueSql(QStringLiteral("T.NETPRICE"), QStringLiteral("T.TRN_QTY"), multiplier),
                 multiplierSql(multiplier));
    // Brokerage counts as a plus for 'Charge', a minus for 'Pay' and nothing for other methods,
    // then is multiplied by the rate; the query divides by 100. Brokerage of 200 at a rate of 10
    // gives 20, or -20 for 'Pay'.
    const QString tax =
        d.decimalSql(QStringLiteral("CASE %1 WHEN 'Charge' THEN COALESCE(T.TRN_BROK, 0) WHEN 'Pay' THEN 0 - "
                                    "COALESCE(T.TRN_BROK, 0) ELSE 0 END * %2")
                         .arg(serviceTaxMethodOfSql(QStringLiteral("P1.STAXMETHOD")),
                              staxRateSql(QStringLiteral("T.TRADE_DATE"), QStringLiteral("X"))));
    SqlText rows;
    rows << QStringLiteral(
                "SELECT %1, %2 / 100 FROM %3 T JOIN %4 X ON X.EXCHANGE = T.EXCHANGE JOIN %5 P1 ON "
                "P1.PARTY_CD = T.CLIENTCODE AND P1.EXCHANGE = T.EXCHANGE")
                .arg(values, tax, book, s.table(tables::CUPARA), settingsJoinSql(s, {QStringLiteral("STAXMETHOD")}))
         << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("T"), r.closingDate, tables::CODAILYPRICE)
         << QStringLiteral(" WHERE 1 = 1") << period(s, r, false);
    if (firstBf)
        rows << QStringLiteral(" UNION ALL SELECT %1, 0 FROM %2 T JOIN %3 X ON X.EXCHANGE = T.EXCHANGE")
                    .arg(values, book, s.table(tables::CUPARA))
             << closingPriceJoin(s, QStringLiteral("R"), QStringLiteral("T"), r.closingDate, tables::CODAILYPRICE)
             << QStringLiteral(" WHERE 1 = 1") << firstDay(s, r, true);
    // By position, contract then serial number, as the order applies to the whole union. Matching
    // depends on it: another order would square other trades and change the average.
    rows << QStringLiteral(" ORDER BY 1, 2");
    auto read = s.db().query(rows.text, rows.params);
    // The serial number in column 1 serves only the ordering and is skipped. The rest fill the
    // trade by position, so the select list and the trade's fields must keep the same order.
    while (read.next())
        c.trades[read.text(0)].push_back({read.number(2), read.number(3), read.number(4), read.number(5),
                                          read.number(6), read.number(7), read.number(8), read.number(9)});
    return c;
}

// A tie goes to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
double twoPlaces(double v) { return roundDecimal(v, 2, RoundingRule::HalfEven); }

// The shortest plain form, as the fields' padding writes it: 12.5, 100, -3.75.
QString plain(double v) { return same(v, 0) ? QStringLiteral("0") : QString::number(v, 'g', 15); }

}  // namespace

QString actualPositionText(const Session& s, const ActualPositionRequest& r) {
    const Contracts contracts = readContracts(s, r);
    const QString rule(117, QLatin1Char('-'));
    const QString blanks41(41, QLatin1Char(' ')), blanks45(45, QLatin1Char(' '));
    QStringList out{QString(), QString()};
    out << blanks41 + QStringLiteral("Client Net Position On Actual Basis") + blanks45;
    out << s.vars.compPrefix + QString(13, QLatin1Char(' ')) + QStringLiteral("For Client: ") + r.client +
               QLatin1Char('(') + GetPartyName(s, r.client) + QString(44, QLatin1Char(' '));
    out << blanks41 +
               (r.range ? QStringLiteral("From %1 To %2").arg(r.from.toString(kAsOnDate), r.to.toString(kAsOnDate)) +
                              QString(10, QLatin1Char(' ')) + QStringLiteral("Print Date:") +
                              r.printDate.toString(kAsOnDate)
                        : QStringLiteral("As on Date :") + r.from.toString(kAsOnDate)) +
               blanks45;
    out << rule
        << QStringLiteral(
               "Contract                   Squared   Purchase    Sale       Actual Balance    Balance   "
               "Avgerage   Closing    Profit/")
        << QStringLiteral(
               "                             Qty      Value      Value       P/L      Qty      Value      "
               "Rate      Rate       Loss")
        << rule;

    double purchases = 0, sales = 0, actual = 0, exposure = 0, profit = 0, tax = 0;
    // Stands in for the trades of a contract that has none, so that a reference can be passed
    // without copying the others' lists.
    static const std::vector<ActualTrade> kNone;
    for (QString name : contracts.names) {
        // Looked up with find, since a listed contract may be in neither map; missing totals then
        // count as 0.
        const auto totals = contracts.totals.find(name);
        const auto trades = contracts.trades.find(name);
        const ActualFigures f = matchActual(trades == contracts.trades.end() ? kNone : trades->second,
                                            totals == contracts.totals.end() ? 0 : totals->second.bought,
                                            totals == contracts.totals.end() ? 0 : totals->second.sold);
        out << PadString(name, 25) + PadLong(qRound(f.squaredQty), 6) + PadDouble(twoPlaces(f.purchaseValue), 10) +
                   PadDouble(twoPlaces(f.saleValue), 10) + PadDouble(twoPlaces(f.actualProfit()), 10) +
                   PadLong(qRound(f.balanceQty), 6) + PadDouble(twoPlaces(f.balanceValue), 10) +
                   PadDouble(twoPlaces(f.averageRate), 9) + PadDouble(twoPlaces(f.closingRate), 9) +
                   PadDouble(twoPlaces(f.balanceProfit()), 10);
        // These totals are rounded after every addition, so they add up in steps of two places.
        // The tax is summed unrounded and rounded once at the end: three contracts with 0.004 each
        // give 0.01, where rounding each step would leave 0.
        purchases = twoPlaces(purchases + f.purchaseValue);
        sales = twoPlaces(sales + f.saleValue);
        exposure = twoPlaces(exposure + f.exposure());
        actual = twoPlaces(actual + f.actualProfit());
        profit = twoPlaces(profit + f.balanceProfit());
        tax += f.serviceTax;
    }
    const double roundedTax = twoPlaces(tax);
    out << rule << QString();
    out << QStringLiteral("Purchase Value  ") + plain(purchases) + QStringLiteral("   Sale Value  ") + plain(sales) +
               QStringLiteral("  Actual P/L ") + plain(actual) + QStringLiteral("   Exposure   ") + plain(exposure) +
               QStringLiteral("     Profit/Loss  ") + plain(profit);
    // Net amount is both profits less the tax: 500 actual, -120 on the balance and 30 tax give
    // 350. Exposure does not enter it.
    out << QString(67, QLatin1Char(' ')) + QStringLiteral("S.Tax") + QString(3, QLatin1Char(' ')) + plain(roundedTax) +
               QString(15, QLatin1Char(' ')) + QStringLiteral("Net Amount") + QString(2, QLatin1Char(' ')) +
               plain(actual + profit - roundedTax);
    out << QString() << rule;
    // Lines end in CR LF, the last one included.
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace velto::reports::positions

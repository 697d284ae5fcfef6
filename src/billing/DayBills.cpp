#include "DayBills.h"

#include "BillReplacement.h"
#include "BillSetup.h"
#include "ChargeRates.h"
#include "DayBillFigures.h"
#include "RateBook.h"
#include "ScripSummary.h"
#include "Tax4Split.h"
#include "TradeGroups.h"
#include "WorkTables.h"
#include "common/Rounding.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <vector>

namespace velto::billing {

namespace {

// One client of the day's aggregate, with what the masters say of him.
struct ClientRow {
    QString code;
    bool inMaster = false;
    bool hasSettings = false;
    QString branch, state;
    ClientDayTotals totals;
    DaySwitches switches;
};

const char* const kSwitchColumns[] = {"STAMPDUTYAPPLIED", "TRANSACTIONFEEAPPLIED", "TAX1APPLIED",     "TAX2APPLIED",
                                      "TAX3APPLIED",      "TAX4APPLIED",           "STAXSTAMPFLAG",   "STAXTURNFLAG",
                                      "STAXTAX1APPLIED",  "STAXTAX2APPLIED",       "STAXTAX3APPLIED", "STAXMETHOD",
                                      "BROKERAGEMETHOD"};

// The stamp of the client's other bills that counts towards a maximum held
// across the day: of the bills before this one in the day's order, where
// the exchange holds the maximum for the bills together; none where it
// holds for each bill alone.
SqlCondition stampCountedSql(const BillDay& day, BillType type) {
    QStringList earlier;
    db::Params params;
    if (day.stampCapAcrossBills)
        for (BillType before : kBillTypes) {
            if (before == type)
                break;
            earlier << QStringLiteral("B.BILLNO LIKE ?");
            params.add(billTypeCode(before) + u'%');
        }
    if (earlier.isEmpty())
        return {QStringLiteral("0"), {}};
    return {QStringLiteral("CASE WHEN %1 THEN COALESCE(B.STAMP, 0) + COALESCE(B.CONTROL_STAMP, 0) ELSE 0 END")
                .arg(earlier.join(QStringLiteral(" OR "))),
            params};
}

// Every client's day totals in one statement from the bill's trade groups,
// a row per client and kind of trade (TradeMark): the turnovers of every
// trade neither brought nor carried forward, at a price or not, on which
// the charges are taken, the bill's turnover and brokerage as the stock
// lines carry them, and the amount over the whole set; and a row of kind
// -1 with the stamp (inside TAX4 or not) and TAX3 already on the client's
// other bills of the day that their maxima count. With the client's
// branch, state and switches on every row.
db::Query dayTotals(Session& s, const BillDay& day, BillType type, const QString& client) {
    const SqlCondition groups = tradeGroupsSql(s, day);
    const SqlCondition stampCounted = stampCountedSql(day, type);
    // Exercise and assignment turn over at the strike.
    db::Params params{QStringLiteral("EX"), QStringLiteral("AS")};
    params.append(groups.params);
    params.append(stampCounted.params);
    const QString sql =
        QStringLiteral(
            "SELECT A.CODE, P.PAR_CODE, P.BRANCHIND, P.STATECODE, F.PARTY_CD, "
            "F.STAMPDUTYAPPLIED, F.TRANSACTIONFEEAPPLIED, F.TAX1APPLIED, F.TAX2APPLIED, F.TAX3APPLIED, "
            "F.TAX4APPLIED, F.STAXSTAMPFLAG, F.STAXTURNFLAG, F.STAXTAX1APPLIED, F.STAXTAX2APPLIED, "
            "F.STAXTAX3APPLIED, F.STAXMETHOD, F.BROKERAGEMETHOD, "
            "A.KIND, A.P, A.S, A.SP, A.PO, A.TURN, A.BROK, A.AMT, A.STMP, A.TX3 FROM ("
            "SELECT U.CODE, U.KIND, SUM(U.P) AS P, SUM(U.S) AS S, SUM(U.SPT) AS SP, SUM(U.PO) AS PO, "
            "SUM(U.TV) AS TURN, SUM(U.B) AS BROK, SUM(U.AM) AS AMT, ABS(SUM(U.STMP)) AS STMP, "
            "ABS(SUM(U.TX3)) AS TX3 FROM ("
            "SELECT R.CODE, R.KIND, R.NB * R.QA * R.M AS P, R.NB * R.AQ * R.STRIKEPRICE * R.M AS S, "
            "R.NB * (R.QA + R.AQ * R.STRIKEPRICE) * R.M AS SPT, R.NB * R.OPN * R.QA * R.M AS PO, "
            "R.NB * CASE WHEN R.TRADESTATUS IN (?, ?) THEN R.AQ * R.STRIKEPRICE ELSE R.QA END * R.M AS TV, "
            "R.NB * R.BR AS B, 0 - R.SIDE * R.QA * R.M AS AM, 0 AS STMP, 0 AS TX3 FROM (%1) R "
            "UNION ALL SELECT B.CLIENTID, -1, 0, 0, 0, 0, 0, 0, 0, %6, B.TAX3 FROM %2 B "
            "WHERE B.BDATE = ? AND B.EXCHANGE = ?%3) U GROUP BY U.CODE, U.KIND) A "
            "LEFT JOIN %4 P ON P.PAR_CODE = A.CODE "
            "LEFT JOIN %5 F ON F.PARTY_CD = A.CODE AND F.EXCHANGE = ? ORDER BY A.CODE, A.KIND")
            .arg(groups.sql, s.table(tables::CUBILL),
                 client.isEmpty() ? QString() : QStringLiteral(" AND B.CLIENTID = ?"), s.table(tables::CUPARTYMST),
                 settingsJoinSql(s), stampCounted.sql);
    params.add(day.tradeDate).add(day.exchange);
    if (!client.isEmpty())
        params.add(client);
    params.add(day.exchange);
    return s.db().query(sql, params);
}

std::vector<ClientRow> readClients(Session& s, const BillDay& day, BillType type, const QString& client) {
    std::vector<ClientRow> clients;
    db::Query q = dayTotals(s, day, type, client);
    while (q.next()) {
        // One copy of the row: a server's driver describes every column anew on each value read.
        const db::Row row = q.row();
        const QString code = row.text(0);
        if (clients.empty() || clients.back().code != code) {
            ClientRow r;
            r.code = code;
            r.inMaster = !row.isNull(1);
            r.branch = row.text(2);
            r.state = row.text(3);
            r.hasSettings = !row.isNull(4);
            for (int i = 0; i < kDayCharges; ++i)
                r.switches.applied[i] = row.text(5 + i);
            r.switches.staxStamp = row.text(11);
            r.switches.staxTurn = row.text(12);
            r.switches.staxTax1 = row.text(13);
            r.switches.staxTax2 = row.text(14);
            r.switches.staxTax3 = row.text(15);
            r.switches.staxMethod = row.text(16);
            r.switches.brokerageMethod = row.text(17);
            clients.push_back(std::move(r));
        }
        ClientDayTotals& t = clients.back().totals;
        const int kind = int(row.number(18));
        if (kind < 0) {
            t.stampBilled = row.number(26);
            t.tax3Billed = row.number(27);
            continue;
        }
        Turnovers& k = t.kinds.at(std::size_t(kind));
        k.p = row.number(19);
        k.s = row.number(20);
        k.sp = row.number(21);
        k.open = row.number(22);
        t.turnover += row.number(23);
        t.brok += row.number(24);
        t.amount += row.number(25);
        t.traded = true;
    }
    return clients;
}

// Each charge's rates for one client, as the one reading of the rate rows gives them.
std::array<DayChargeRate, kDayCharges> ratesOf(const RateBook& book, const QString& exchange, BillType type,
                                               const ClientRow& r) {
    const ClientPlace place{r.code, r.state, r.branch.isEmpty() ? QStringLiteral("HO") : r.branch};
    std::array<DayChargeRate, kDayCharges> rates;
    for (int i = 0; i < kDayCharges; ++i)
        rates[i] = chargeRate(book, exchange, DayCharge(i), place, type);
    return rates;
}

// Two decimals half away from zero, as the bill's columns keep them on
// every engine (a negated nothing is stored as 0, not -0).
double stored(double v) { return roundDecimal(v, 2) + 0.0; }
QVariant stored(const std::optional<double>& v) { return v ? QVariant(stored(*v)) : QVariant(); }

// The bill with its TAX4 split as the client's flags say when he is
// charged any; otherwise the whole TAX4 is its own charge.
void writeBill(loader::TableWriter& w, const ClientRow& r, const ClientDayBill& b, const QString& tax4Flags,
               double staxRate) {
    const auto charge = [&](DayCharge c) { return stored(b.charge[int(c)]); };
    const QVariant tax4 = charge(DayCharge::Tax4);
    Tax4Columns charges = splitColumns(!tax4.isNull() && tax4.toDouble() != 0, tax4, charge(DayCharge::Stamp),
                                       charge(DayCharge::TurnTax), charge(DayCharge::Tax1), tax4Flags, staxRate);
    if (charges.controlTax4.isNull())
        charges.controlTax4 = tax4;
    w.text(r.code);
    w.text(r.branch);
    w.number(stored(b.brok));
    w.number(stored(b.amount));
    for (const QVariant& v :
         {charges.stamp, charges.turnoverTax, charges.tax1, charge(DayCharge::Tax2), charge(DayCharge::Tax3), tax4})
        w.value(v);
    w.value(stored(b.staxStamp));
    w.value(stored(b.staxTurn));
    w.value(stored(b.staxTax1));
    w.value(stored(b.staxTax2));
    w.value(stored(b.staxTax3));
    w.number(stored(b.stax));
    w.number(stored(b.turnover));
    for (const QVariant* control : {&charges.controlStamp, &charges.controlTrnx, &charges.controlTax1,
                                    &charges.controlTax4, &charges.controlStaxTax4})
        w.value(*control);
    w.endRow();
}

const QStringList kWorkColumns = {
    QStringLiteral("CODE"),     QStringLiteral("BRCODE"),   QStringLiteral("BROK"),      QStringLiteral("AMT"),
    QStringLiteral("STAMP"),    QStringLiteral("NSETAX"),   QStringLiteral("TAX1"),      QStringLiteral("TAX2"),
    QStringLiteral("TAX3"),     QStringLiteral("TAX4"),     QStringLiteral("STAXSTAMP"), QStringLiteral("STAXTURN"),
    QStringLiteral("STAXTAX1"), QStringLiteral("STAXTAX2"), QStringLiteral("STAXTAX3"),  QStringLiteral("STAX"),
    QStringLiteral("TURN"),     QStringLiteral("CSTAMP"),   QStringLiteral("CTRNX"),     QStringLiteral("CTAX1"),
    QStringLiteral("CTAX4"),    QStringLiteral("CSTAXTAX4")};

}  // namespace

DayBillsOutcome BuildBillsAll(Session& s, const BillSetup& setup, const QString& client, BillType type,
                              const QDate& billDate, bool staxOnTurnoverTax) {
    const BillDay& day = setup.day;
    db::Connection& c = s.db();
    requireTransaction(s, "The day's bills");
    fillTradeGroups(s, setup, type, client);
    DeleteScripSummary(s, day.tradeDate, client, type, day.exchange);
    BuildScripSummary(s, setup, type, billDate);
    deleteBills(s, day.tradeDate, day.exchange, type, client);

    DayBillsOutcome outcome;
    const std::vector<ClientRow> clients = readClients(s, day, type, client);
    const DayBillRules rules = DayBillRules::of(day, type, staxOnTurnoverTax);
    emptyWorkTable(s, kBillWork);
    {
        loader::TableWriter w(c, {{}, QString::fromLatin1(kBillWork.name)}, kWorkColumns);
        for (const ClientRow& r : clients) {
            // A client whose only part in the day is an earlier bill has no
            // bill of this type: a bill of nothing is never kept.
            if (!r.totals.traded)
                continue;
            if (!r.inMaster) {
                outcome.notInMaster << r.code;
                continue;
            }
            if (!r.hasSettings)
                outcome.withoutSettings << r.code;
            const ClientDayBill bill =
                dayBill(r.totals, ratesOf(setup.rates, day.exchange, type, r), r.switches, rules);
            writeBill(w, r, bill, tax4Flags(setup, r.code), day.brokerageStaxRate);
        }
        w.finish();
    }
    c.dialect().analyzeWorkTable(c, QLatin1String(kBillWork.name));
    const QString prefix = billTypeCode(type) + u'/';
    const QString suffix = u'-' + day.tradeDate.toString(QStringLiteral("ddMM"));
    outcome.bills = c.execute(
        QStringLiteral(
            "INSERT INTO %1 (BDATE, CLIENTID, BRCODE, BILLNO, EXCHANGE, BILLTYPE, BILLDATE, GROSSAMT, "
            "STAX_TURN, STAX_STAMP, STAX_TAX1, STAX_TAX2, STAX_TAX3, TURNOVER, STAX, NSETAX, BROK, STAMP, "
            "TAX1, TAX2, TAX3, TAX4, CONTROL_STAMP, CONTROL_TRNX, CONTROL_TAX1, CONTROL_TAX4, CONTROL_STAX_TAX4) "
            "SELECT ?, W.CODE, W.BRCODE, CAST(? AS VARCHAR(10)) || W.CODE || CAST(? AS VARCHAR(10)), ?, ?, ?, "
            "W.AMT, W.STAXTURN, W.STAXSTAMP, W.STAXTAX1, W.STAXTAX2, W.STAXTAX3, W.TURN, W.STAX, "
            "W.NSETAX, W.BROK, W.STAMP, W.TAX1, W.TAX2, W.TAX3, W.TAX4, W.CSTAMP, W.CTRNX, W.CTAX1, W.CTAX4, "
            "W.CSTAXTAX4 FROM %2 W")
            .arg(s.table(tables::CUBILL), QLatin1String(kBillWork.name)),
        {day.tradeDate, prefix, suffix, day.exchange, billTypeCode(type), billDate});
    return outcome;
}

}  // namespace velto::billing

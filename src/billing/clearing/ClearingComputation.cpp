#include "ClearingComputation.h"

#include "SlabCharge.h"
#include "common/ContractMultiplier.h"
#include "common/Dictionary.h"
#include "common/LatestRow.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>
#include <cmath>
#include <stdexcept>

namespace velto::billing::clearing {

namespace {

double rnd2(double x) { return roundDecimal(x, 2); }

struct ClientTurnover {
    double fut = 0, opt = 0, futBuy = 0, futSell = 0, optBuy = 0, optSell = 0;
};

int workingDays(const Session& s, const ChargeRequest& r) {
    return s.db()
        .scalar(QStringLiteral("SELECT COUNT(DISTINCT BDATE) FROM %1 WHERE BDATE >= ? AND BDATE <= ?")
                    .arg(s.table(tables::CUBILL)),
                {r.from, r.to})
        .toInt();
}

// Billed clients of a "TM" branch without a slab row of the exchange; the
// screen's client does not narrow it.
QStringList undefinedClients(const Session& s, const ChargeRequest& r) {
    db::Query q =
        s.db().query(QStringLiteral("SELECT DISTINCT b.CLIENTID FROM %1 b JOIN %2 c ON c.PAR_CODE = b.CLIENTID "
                                    "WHERE b.BDATE >= ? AND b.BDATE <= ? AND b.EXCHANGE = ? AND c.BRANCHIND LIKE 'TM%' "
                                    "AND NOT EXISTS (SELECT 1 FROM %3 x WHERE x.EXCD = ? AND x.OOWNCODE = b.CLIENTID) "
                                    "ORDER BY b.CLIENTID")
                         .arg(s.table(tables::CUBILL), s.table(tables::CUPARTYMST), s.table(tables::TXNCHARGES)),
                     {r.from, r.to, r.exchange, r.exchange});
    QStringList codes;
    while (q.next())
        codes << q.text(0);
    return codes;
}

// The trades of the request of the given statuses whose client is in the
// client master, and the value of each: |quantity| x rnd4(price x reference
// rate) x multiplier, the rate and the multiplier 1 where missing.
struct TradeSelection {
    QString value;  // of a trade `t`
    QString from;   // FROM ... WHERE ...
    db::Params params;
};

TradeSelection tradeSelection(const Session& s, const ChargeRequest& r, const QString& statuses) {
    const QString value =
        QStringLiteral("ABS(t.TRN_QTY) * %1 * %2")
            .arg(s.db().dialect().roundSql(QStringLiteral("t.TRADEPRICE * COALESCE(t.REF_PRICE, 1)"), 4),
                 multiplierSql(QStringLiteral("t.MULTIPLIER")));
    QString sql = QStringLiteral(
                      "FROM %1 t WHERE t.EXCHANGE = ? AND t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? "
                      "AND t.TRADESTATUS IN (%2) AND EXISTS (SELECT 1 FROM %3 c WHERE c.PAR_CODE = "
                      "t.CLIENTCODE)")
                      .arg(s.table(tables::CUTRNMAST), statuses, s.table(tables::CUPARTYMST));
    db::Params params{r.exchange, r.from, r.to};
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(r.client);
    }
    return {value, sql, params};
}

QMap<QString, ClientTurnover> turnovers(const Session& s, const ChargeRequest& r) {
    QMap<QString, ClientTurnover> found;
    {
        const TradeSelection traded = tradeSelection(s, r, QStringLiteral("'11', '17', 'CL'"));
        const QString fut = QStringLiteral("SUBSTR(t.INSTRUMENT_TYPE, 1, 1) = 'F'");
        const QString opt = QStringLiteral("SUBSTR(t.INSTRUMENT_TYPE, 1, 1) = 'O'");
        db::Query q = s.db().query(
            QStringLiteral("SELECT t.CLIENTCODE, SUM(CASE WHEN %2 THEN %1 ELSE 0 END), "
                           "SUM(CASE WHEN %3 THEN %1 ELSE 0 END), SUM(CASE WHEN %2 AND t.TRN_QTY > 0 THEN %1 ELSE 0 "
                           "END), SUM(CASE WHEN %2 AND t.TRN_QTY < 0 THEN %1 ELSE 0 END), SUM(CASE WHEN %3 AND "
                           "t.TRN_QTY > 0 THEN %1 ELSE 0 END), SUM(CASE WHEN %3 AND t.TRN_QTY < 0 THEN %1 ELSE 0 "
                           "END) %4 GROUP BY t.CLIENTCODE")
                .arg(traded.value, fut, opt, traded.from),
            traded.params);
        while (q.next())
            found[q.text(0)] = {rnd2(q.number(1)), rnd2(q.number(2)), rnd2(q.number(3)),
                                rnd2(q.number(4)), rnd2(q.number(5)), rnd2(q.number(6))};
    }
    // Exercised and assigned options count by their net per series: the
    // assigned value less the exercised.
    const TradeSelection settled = tradeSelection(s, r, QStringLiteral("'EX', 'AS'"));
    db::Query q = s.db().query(
        QStringLiteral("SELECT t.CLIENTCODE, SUM(CASE WHEN t.TRADESTATUS = 'AS' THEN %1 ELSE -(%1) END) %2 "
                       "GROUP BY t.CLIENTCODE, t.STRIKEPRICE, t.OPTIONTYPE, t.SECURITYNAME")
            .arg(settled.value, settled.from),
        settled.params);
    while (q.next()) {
        ClientTurnover& t = found[q.text(0)];
        const double net = q.number(1);
        t.opt += std::abs(net);
        (net > 0 ? t.optBuy : t.optSell) += std::abs(net);
    }
    return found;
}

// Each own code's slab row of an exchange in `table`: its latest date of
// transaction, of rows tied on it the one stored last (where the table
// keeps a row identity).
QHash<QString, SlabRow> slabRows(const Session& s, const QString& table, const QString& exchange, bool identity) {
    const QStringList perInstrument = {"%1",
                                       "%1_DAILY_TOE1",
                                       "%1_DAILY_TOE2",
                                       "%1_DAILY_TOE3",
                                       "%1_DAILY_TOP1",
                                       "%1_DAILY_TOP2",
                                       "%1_DAILY_TOP3",
                                       "%1_DAILY_TOP4",
                                       "%1_MONTHLY_TOE1",
                                       "%1_MONTHLY_TOP1",
                                       "%1_MONTHLY_TOP2"};
    QStringList columns;
    for (const char* family : {"FUT", "OPT"})
        for (const QString& c : perInstrument)
            columns << QStringLiteral("COALESCE(x.%1, 0)").arg(c.arg(QLatin1String(family)));
    for (const char* c : {"FUT_IRF", "MINPMONTH", "MAXPMONTH", "FIXPMONTH", "DLYCHRG"})
        columns << QStringLiteral("COALESCE(x.%1, 0)").arg(QLatin1String(c));
    const QString later = laterRowSql(QStringLiteral("y"), QStringLiteral("x"), QStringLiteral("DTOFTRAN"),
                                      identity ? QStringList{QLatin1String(db::kRowIdColumn)} : QStringList{});
    db::Query q = s.db().query(
        QStringLiteral("SELECT x.OOWNCODE, %1 FROM %2 x WHERE x.EXCD = ? AND NOT EXISTS (SELECT 1 FROM %2 y "
                       "WHERE y.EXCD = ? AND y.OOWNCODE = x.OOWNCODE AND (%3))")
            .arg(columns.join(QStringLiteral(", ")), table, later),
        {exchange, exchange});
    QHash<QString, SlabRow> rows;
    while (q.next()) {
        SlabRow row;
        int i = 1;
        for (InstrumentSlabs* in : {&row.futures, &row.options}) {
            in->flat = q.number(i++);
            for (double& e : in->dailyEnds)
                e = q.number(i++);
            for (double& p : in->dailyRates)
                p = q.number(i++);
            in->periodEnd = q.number(i++);
            for (double& p : in->periodRates)
                p = q.number(i++);
        }
        row.interestRateFutures = q.number(i++);
        row.minimum = q.number(i++);
        row.maximum = q.number(i++);
        row.fixed = q.number(i++);
        row.delivery = q.number(i++);
        rows.insert(q.text(0), row);
    }
    return rows;
}

void writeWork(const Session& s, const ChargeRequest& r, const QMap<QString, ClientTurnover>& found,
               const QHash<QString, SlabRow>& slabs, int wd) {
    db::Connection& c = s.db();
    c.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(kChargeWorkTable)));
    loader::TableWriter w(c, {{}, QString::fromLatin1(kChargeWorkTable)}, kChargeWorkColumns);
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const ClientTurnover& t = it.value();
        const auto slab = slabs.constFind(it.key());
        const std::optional<SlabRow> row = slab == slabs.cend() ? std::nullopt : std::optional<SlabRow>(slab.value());
        const ClearingCharge charge = clearingCharge({t.fut, t.opt, 0}, row, wd);
        // A client without a slab row keeps his turnover; his slab values
        // and partial charges stay empty.
        const auto slabValue = [&](double v) { row ? w.number(v) : w.null(); };
        w.text(it.key());
        w.number(t.fut);
        w.number(rnd2(t.fut / wd));
        w.number(t.opt);
        w.number(rnd2(t.opt / wd));
        w.number(0);  // FUT_IR: the currency book has no interest-rate futures of its own here
        slabValue(row ? row->interestRateFutures : 0);
        slabValue(row ? row->futures.flat : 0);
        slabValue(row ? row->options.flat : 0);
        slabValue(row ? row->minimum : 0);
        slabValue(row ? row->maximum : 0);
        slabValue(row ? row->fixed : 0);
        slabValue(charge.futures.flat);
        slabValue(charge.options.flat);
        for (const InstrumentCharges* in : {&charge.futures, &charge.options}) {
            for (const double d : in->daily)
                slabValue(d);
            slabValue(in->period);
        }
        w.number(charge.total);
        w.number(0);  // DL_CHRG
        w.number(0);  // JOBB_CHRG
        w.number(0);  // DL_TURN
        w.number(t.futBuy);
        w.number(t.futSell);
        w.number(t.optBuy);
        w.number(t.optSell);
        w.text(r.exchange);
        w.endRow();
    }
    w.finish();
}

// The commodity back office's turnovers per client: its trades of "TM"
// branch clients, interest-rate futures apart, and its physical deliveries.
QMap<QString, Turnovers> commodityTurnovers(const Session& s, const SiblingDatabase& com, const ChargeRequest& r) {
    QString client;
    db::Params params{r.exchange, r.from, r.to};
    if (!r.client.isEmpty()) {
        client = QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(r.client);
    }
    const QString v =
        QStringLiteral("ABS(t.TRN_QTY) * t.TRADEPRICE * %1").arg(multiplierSql(QStringLiteral("t.MULTIPLIER")));
    QMap<QString, Turnovers> found;
    {
        db::Query q = s.db().query(
            QStringLiteral(
                "SELECT t.CLIENTCODE, SUM(CASE WHEN SUBSTR(t.INSTRUMENT_TYPE, 1, 1) = 'F' THEN %1 ELSE 0 END), "
                "SUM(CASE WHEN SUBSTR(t.INSTRUMENT_TYPE, 1, 1) = 'O' THEN %1 ELSE 0 END), "
                "SUM(CASE WHEN t.INSTRUMENT_TYPE LIKE 'FUTIR%' THEN %1 ELSE 0 END) FROM %2 t "
                "JOIN %3 p ON p.PAR_CODE = t.CLIENTCODE WHERE t.EXCHANGE = ? AND t.TRADE_DATE >= ? "
                "AND t.TRADE_DATE <= ? AND t.TRADESTATUS = '11' AND p.BRANCHIND LIKE 'TM%'%4 "
                "GROUP BY t.CLIENTCODE")
                .arg(v, com.table(QStringLiteral("COTRNMAST")), com.table(QStringLiteral("PARTYMST")), client),
            params);
        while (q.next())
            found[q.text(0)] = {rnd2(q.number(1)), rnd2(q.number(2)), rnd2(q.number(3)), 0};
    }
    db::Query q = s.db().query(
        QStringLiteral(
            "SELECT t.PARTY_CD, SUM(ABS(t.QTY) * t.TRADEPRICE * t.MULT) FROM %1 t WHERE t.CONNECTED_EXCH = ? "
            "AND t.ENTRYDATE >= ? AND t.ENTRYDATE <= ? AND t.PARTY_CD IN (SELECT PAR_CODE FROM %2 "
            "WHERE BRANCHIND LIKE 'TM%')%3 GROUP BY t.PARTY_CD")
            .arg(com.table(QStringLiteral("PHY_ENTRY")), com.table(QStringLiteral("PARTYMST")),
                 QString(client).replace(QStringLiteral("t.CLIENTCODE"), QStringLiteral("t.PARTY_CD"))),
        params);
    while (q.next())
        found[q.text(0)].delivery = rnd2(q.number(1));
    return found;
}

void writeCommodityWork(const Session& s, const ChargeRequest& r, const QMap<QString, Turnovers>& found,
                        const QHash<QString, SlabRow>& slabs, int wd) {
    db::Connection& c = s.db();
    c.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(kChargeWorkTable)));
    // The older computation's layout: no daily slabs past the second, no
    // jobbing, no buys and sells.
    QStringList columns = kChargeWorkColumns;
    for (const char* absent :
         {"FUT_CHRG_DAILY1", "FUT_CHRG_DAILY2", "FUT_CHRG_DAILY3", "OPT_CHRG_DAILY1", "OPT_CHRG_DAILY2",
          "OPT_CHRG_DAILY3", "JOBB_CHRG", "FUT_BUY", "FUT_SELL", "OPT_BUY", "OPT_SELL"})
        columns.removeOne(QString::fromLatin1(absent));
    loader::TableWriter w(c, {{}, QString::fromLatin1(kChargeWorkTable)}, columns);
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const auto slab = slabs.constFind(it.key());
        if (slab == slabs.cend())
            continue;  // the commodity back office charges only clients with a slab row
        const Turnovers& t = it.value();
        const ClearingCharge charge = commodityCharge(t, slab.value(), wd);
        w.text(it.key());
        for (const double v : {t.futures,
                               charge.futures.dailyAverage,
                               t.options,
                               charge.options.dailyAverage,
                               t.interestRateFutures,
                               slab->interestRateFutures,
                               slab->futures.flat,
                               slab->options.flat,
                               slab->minimum,
                               slab->maximum,
                               slab->fixed,
                               charge.futures.flat,
                               charge.options.flat,
                               charge.futures.daily[0],
                               charge.futures.period,
                               charge.options.daily[0],
                               charge.options.period,
                               charge.total,
                               t.delivery * slab->delivery / 100,
                               t.delivery})
            w.number(v);
        w.text(r.exchange);
        w.endRow();
    }
    w.finish();
}

// The checks of both computations, before anything is written: days billed
// in the period, and a slab row for every billed client.
bool refused(const Session& s, const ChargeRequest& r, ClearingShow& show) {
    if (show.workingDays == 0) {
        show.outcome = ClearingShow::Outcome::NoWorkingDays;
        return true;
    }
    show.undefined = undefinedClients(s, r);
    if (show.undefined.isEmpty())
        return false;
    show.outcome = ClearingShow::Outcome::ChargesNotDefined;
    return true;
}

}  // namespace

ClearingShow showCommodityClearingCharges(const Session& s, const ChargeRequest& request) {
    const std::optional<SiblingDatabase> com = s.siblings.of(QStringLiteral("COM"));
    if (!com)
        throw std::runtime_error(
            "The commodity back office (COM) is not registered: its clearing charges cannot be "
            "worked out.");
    if (!TableExistsForOwner(s, tables::COMMON_TXNCHARGES.text(), s.owner(tables::COMMON_TXNCHARGES)))
        throw std::runtime_error(QStringLiteral("The common table %1 is missing: the commodity clearing charges "
                                                "cannot be worked out.")
                                     .arg(s.table(tables::COMMON_TXNCHARGES))
                                     .toStdString());
    ClearingShow show;
    show.workingDays =
        s.db()
            .scalar(QStringLiteral("SELECT COUNT(DISTINCT BDATE) FROM %1 WHERE BDATE >= ? AND BDATE <= ?")
                        .arg(com->table(QStringLiteral("COBILL"))),
                    {request.from, request.to})
            .toInt();
    if (refused(s, request, show))
        return show;
    const QMap<QString, Turnovers> found = commodityTurnovers(s, *com, request);
    const QHash<QString, SlabRow> slabs = slabRows(s, s.table(tables::COMMON_TXNCHARGES), request.exchange, false);
    db::Transaction transaction(s.db());
    writeCommodityWork(s, request, found, slabs, show.workingDays);
    transaction.commit();
    show.rows = chargeWorkRows(s);
    show.work = {QStringLiteral("TXN"), request};
    return show;
}

ClearingShow showClearingCharges(const Session& s, const ChargeRequest& request) {
    ClearingShow show;
    show.workingDays = workingDays(s, request);
    if (refused(s, request, show))
        return show;
    const QMap<QString, ClientTurnover> found = turnovers(s, request);
    const QHash<QString, SlabRow> slabs = slabRows(s, s.table(tables::TXNCHARGES), request.exchange, true);
    db::Transaction transaction(s.db());
    writeWork(s, request, found, slabs, show.workingDays);
    transaction.commit();
    show.rows = chargeWorkRows(s);
    show.work = {QStringLiteral("TXN"), request};
    return show;
}

}  // namespace velto::billing::clearing

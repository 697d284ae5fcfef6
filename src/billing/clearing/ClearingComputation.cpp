#include "ClearingComputation.h"

#include "SlabCharge.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>
#include <cmath>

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
        QStringLiteral("ABS(t.TRN_QTY) * %1 * COALESCE(t.MULTIPLIER, 1)")
            .arg(s.db().dialect().roundSql(QStringLiteral("t.TRADEPRICE * COALESCE(t.REF_PRICE, 1)"), 4));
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

// Each own code's slab row of "NSE": its latest date of transaction, of
// rows tied on it the one stored last.
QHash<QString, SlabRow> slabRows(const Session& s) {
    const QString t = s.table(tables::TXNCHARGES);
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
    for (const char* c : {"FUT_IRF", "MINPMONTH", "MAXPMONTH", "FIXPMONTH"})
        columns << QStringLiteral("COALESCE(x.%1, 0)").arg(QLatin1String(c));
    db::Query q = s.db().query(
        QStringLiteral("SELECT x.OOWNCODE, %1 FROM %2 x WHERE x.EXCD = 'NSE' AND NOT EXISTS (SELECT 1 FROM %2 y "
                       "WHERE y.EXCD = 'NSE' AND y.OOWNCODE = x.OOWNCODE AND (y.DTOFTRAN > x.DTOFTRAN OR "
                       "(y.DTOFTRAN = x.DTOFTRAN AND y.ROW_ID > x.ROW_ID) OR (x.DTOFTRAN IS NULL AND "
                       "(y.DTOFTRAN IS NOT NULL OR y.ROW_ID > x.ROW_ID))))")
            .arg(columns.join(QStringLiteral(", ")), t));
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

}  // namespace

ClearingShow showClearingCharges(const Session& s, const ChargeRequest& request) {
    ClearingShow show;
    show.workingDays = workingDays(s, request);
    if (show.workingDays == 0) {
        show.outcome = ClearingShow::Outcome::NoWorkingDays;
        return show;
    }
    show.undefined = undefinedClients(s, request);
    if (!show.undefined.isEmpty()) {
        show.outcome = ClearingShow::Outcome::ChargesNotDefined;
        return show;
    }
    const QMap<QString, ClientTurnover> found = turnovers(s, request);
    const QHash<QString, SlabRow> slabs = slabRows(s);
    db::Transaction transaction(s.db());
    writeWork(s, request, found, slabs, show.workingDays);
    transaction.commit();
    show.rows = chargeWorkRows(s);
    show.work = {QStringLiteral("TXN"), request};
    return show;
}

}  // namespace velto::billing::clearing

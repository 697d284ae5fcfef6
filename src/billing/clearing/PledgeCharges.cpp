/*
 * Works out pledge and re-pledge charges from the commodity securities ledger and leaves one total
 * per client in the session's work table. For pledge, the common tables and the clients' rates are
 * checked first, then chargeDays writes a row per holding and day into PLEDGE_DATEWISE, and
 * showPledgeCharges sums those rows. Re-pledge needs neither rates nor daily rows and counts
 * ledger entries straight into the work table. Both empty and refill that table in one transaction
 * and then read the grid's rows back from it.
 */
#include "PledgeCharges.h"

#include "common/Dictionary.h"
#include "common/LatestRow.h"
#include "common/Rounding.h"
#include "platform/loader/BulkLoader.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>
#include <QHash>
#include <stdexcept>

namespace velto::billing::clearing {

namespace {

double rnd2(double x) { return roundDecimal(x, 2); }

// Run for the three common tables before anything is written, so a missing one ends the request by
// name and not in a failed statement midway.
void requireCommon(const Session& s, const schema::Table& t) {
    if (!TableExistsForOwner(s, t.text(), s.owner(t)))
        throw std::runtime_error(
            QStringLiteral("The common table %1 is missing: the pledge charges cannot be worked out.")
                .arg(s.table(t))
                .toStdString());
}

// The holdings that bear a pledge charge.
const QString kHoldings = QStringLiteral("d.TRXTYPE = 'B' AND (d.REMARK IS NULL OR d.REMARK NOT LIKE 'CORP%')");

// Any row under a firm number with the prefix makes a client defined, whatever its date. The
// search covers the holders of the whole exchange and period, not just the client of the request,
// so one client's missing rate stops a request for another.
QStringList undefinedClients(const Session& s, const ChargeRequest& r, const PledgeSettings& settings) {
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT d.CLIENTTO FROM %1 d WHERE d.DDATE >= ? AND d.DDATE <= ? AND d.EXCHANGE = ? "
                       "AND %2 AND NOT EXISTS (SELECT 1 FROM %3 p WHERE p.FIRMNUMBER LIKE ? AND p.OOWNCODE = "
                       "d.CLIENTTO) ORDER BY d.CLIENTTO")
            .arg(s.table(tables::DEMATLGR_COMM), kHoldings, s.table(tables::COMMON_PLEDGECHARGES)),
        {r.from, r.to, r.exchange, settings.firmPrefix + QLatin1Char('%')});
    QStringList codes;
    while (q.next())
        codes << q.text(0);
    return codes;
}

// Each trimmed own code's latest rate row of the firm.
struct Rate {
    // An empty term is kept apart from 0: an empty PER falls back to 0.025 in chargeDays, while a
    // stored 0 stays 0.
    std::optional<double> per, flat, minimum, maximum, limit, fixed;
};

// The common table keeps no row identity: rows of one date go by their
// terms, the greater first, so that every engine takes the same row.
const QStringList kRateTerms{"PER", "FLAT_C", "MIN_C", "MAX_C", "CHRG_LIMIT", "FIXPERMONTH"};

// A row stays when the same own code has no later one. The firm prefix is bound twice, for x and
// for y; without it on y, a later row of another firm would hide this firm's rate.
QHash<QString, Rate> rates(const Session& s, const PledgeSettings& settings) {
    const QString t = s.table(tables::COMMON_PLEDGECHARGES);
    const QString firm = settings.firmPrefix + QLatin1Char('%');
    db::Query q = s.db().query(
        QStringLiteral("SELECT TRIM(x.OOWNCODE), x.PER, x.FLAT_C, x.MIN_C, x.MAX_C, x.CHRG_LIMIT, x.FIXPERMONTH "
                       "FROM %1 x WHERE x.FIRMNUMBER LIKE ? AND NOT EXISTS (SELECT 1 FROM %1 y WHERE "
                       "y.FIRMNUMBER LIKE ? AND TRIM(y.OOWNCODE) = TRIM(x.OOWNCODE) AND %2)")
            .arg(t, laterRowSql(QStringLiteral("y"), QStringLiteral("x"), QStringLiteral("DTOFTRAN"), kRateTerms)),
        {firm, firm});
    QHash<QString, Rate> found;
    const auto optional = [&](int c) { return q.isNull(c) ? std::nullopt : std::optional<double>(q.number(c)); };
    while (q.next())  // rows alike in every term are one rate
        found.insert(q.text(0), {optional(1), optional(2), optional(3), optional(4), optional(5), optional(6)});
    return found;
}

// The latest rate date of a common table on or before the day.
QVariant latestDate(const Session& s, const schema::Table& t, const QString& column, const QDate& day) {
    // The latest date of the whole table, not of one security. When there is none, MAX gives NULL,
    // and a price lookup by that date matches nothing.
    return s.db().scalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 <= ?").arg(column, s.table(t)), {day});
}

// Reads all it needs into memory, then deletes the period's rows and writes them anew, so a second
// run over the same days doubles nothing. It opens no transaction and relies on that of
// showPledgeCharges to keep the delete and the new rows together.
void chargeDays(const Session& s, const ChargeRequest& r, const PledgeSettings& settings) {
    db::Connection& c = s.db();
    const QString daily = s.table(tables::PLEDGE_DATEWISE);
    QString clientOnly;
    db::Params range{r.from, r.to, r.exchange};
    if (!r.client.isEmpty()) {
        clientOnly = QStringLiteral(" AND CLIENTTO = ?");
        range.add(r.client);
    }
    QList<QDate> days;
    {
        db::Query q =
            c.query(QStringLiteral("SELECT DISTINCT d.DDATE FROM %1 d WHERE d.DDATE >= ? AND d.DDATE <= ? "
                                   "AND d.EXCHANGE = ? AND %2%3 ORDER BY d.DDATE")
                        .arg(s.table(tables::DEMATLGR_COMM), kHoldings,
                             QString(clientOnly).replace(QStringLiteral("CLIENTTO"), QStringLiteral("d.CLIENTTO"))),
                    range);
        while (q.next())
            days << q.date(0);
    }
    // Read once for the period: each day is charged at the client's latest rate row, even one
    // dated after that day. Prices, in contrast, go by the day.
    const QHash<QString, Rate> rateRows = rates(s, settings);
    struct Holding {
        QString client, scrip;
        QDate day;
        double credit, debit;
        std::optional<double> market;
    };
    QList<Holding> holdings;
    for (const QDate& day : days) {
        const QVariant rateDay = latestDate(s, tables::COMMON_RATEFILE, QStringLiteral("RDATE"), day);
        const QVariant clearingDay = latestDate(s, tables::COMMON_CLGRATE, QStringLiteral("CDATE"), day);
        // The two price dates come first because their placeholders stand in the SELECT list,
        // ahead of the WHERE.
        db::Params params{rateDay, clearingDay, day, r.exchange};
        if (!r.client.isEmpty())
            params.add(r.client);
        db::Query q = c.query(
            QStringLiteral("SELECT d.CLIENTTO, d.SCRIPCD, COALESCE(d.CREDIT, 0), COALESCE(d.DEBIT, 0), "
                           "COALESCE((SELECT MAX(f.CLOS) FROM %1 f WHERE f.RATE_CODE = d.SCRIPCD AND f.RDATE = ?), "
                           "(SELECT MAX(g.CLG_RATE) FROM %2 g WHERE g.CLG_SCRIPCD = d.SCRIPCD AND g.CDATE = ?)) "
                           "FROM %3 d WHERE d.DDATE = ? AND d.EXCHANGE = ? AND %4%5")
                .arg(s.table(tables::COMMON_RATEFILE), s.table(tables::COMMON_CLGRATE), s.table(tables::DEMATLGR_COMM),
                     kHoldings, QString(clientOnly).replace(QStringLiteral("CLIENTTO"), QStringLiteral("d.CLIENTTO"))),
            params);
        while (q.next())
            holdings.append({q.text(0), q.text(1), day, q.number(2), q.number(3),
                             q.isNull(4) ? std::nullopt : std::optional<double>(q.number(4))});
    }
    // Clears by period and not by the days found, so rows of a day that no longer has holdings go
    // too.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE DDATE >= ? AND DDATE <= ? AND EXCH = ?%2").arg(daily, clientOnly),
              range);
    loader::TableWriter w(c, {s.owner(tables::PLEDGE_DATEWISE), tables::PLEDGE_DATEWISE.text()},
                          {"CLIENTTO", "DDATE", "SCRIPCD", "CREDIT", "DEBIT", "MARKET", "VALUE", "CHRG", "PER",
                           "FLAT_C", "MIN_C", "MAX_C", "CHRG_LIMIT", "CHRG_NEW", "FIXPERMONTH", "EXCH"});
    for (const Holding& h : holdings) {
        // The map is keyed by trimmed codes, so the lookup trims too; the written row keeps the
        // code as the ledger has it.
        const Rate rate = rateRows.value(h.client.trimmed());
        const double per = rate.per.value_or(0.025), flat = rate.flat.value_or(0), minimum = rate.minimum.value_or(25);
        const double limit = rate.limit.value_or(0);
        w.text(h.client);
        w.date(h.day.startOfDay());
        w.text(h.scrip);
        w.number(rnd2(h.credit));
        w.number(rnd2(h.debit));
        if (h.market) {
            const double quantity = h.credit + h.debit;
            const double charge = rnd2(quantity * *h.market * per / 100);
            // 100 units at 250 and a PER of 0.025 give 25000 * 0.025 / 100 = 6.25. With limit 0
            // the flat charge is taken only when the charge rounds to 0, so here the minimum of 25
            // wins; with a limit of 5, 6.25 reaches it and the flat charge is taken instead.
            const bool flatApplies = limit == 0 ? charge == 0 : charge >= limit;
            w.number(rnd2(*h.market));
            w.number(rnd2(quantity * *h.market));
            w.number(charge);
            w.number(rnd2(per));
            w.number(rnd2(flat));
            w.number(rnd2(minimum));
            w.number(rnd2(rate.maximum.value_or(0)));
            w.number(rnd2(limit));
            w.number(rnd2(flatApplies ? flat : std::max(minimum, charge)));
        } else {
            // Without a price, MARKET, VALUE and CHRG are NULL. Both branches must write nine
            // fields, since values go to the columns by position.
            for (int i = 0; i < 3; ++i)
                w.null();
            w.number(rnd2(per));
            w.number(rnd2(flat));
            w.number(rnd2(minimum));
            w.number(rnd2(rate.maximum.value_or(0)));
            w.number(rnd2(limit));
            w.null();
        }
        w.number(rate.fixed.value_or(0));
        w.text(r.exchange);
        w.endRow();
    }
    w.finish();
}

PledgeShow filled(const Session& s, const QString& type, const ChargeRequest& r) {
    PledgeShow show;
    show.rows = chargeWorkRows(s);
    show.work = {type, r};
    return show;
}

}  // namespace

PledgeSettings PledgeSettings::read(const QString& applicationFolder) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    PledgeSettings p;
    p.firmPrefix = ini.value(QStringLiteral("PledgeCharges"), QStringLiteral("FirmPrefix"), p.firmPrefix);
    // "A1, ,B2" gives A1 and B2; an empty part kept here would become one more placeholder in
    // showRepledgeCharges.
    for (const QString& code :
         ini.value(QStringLiteral("PledgeCharges"), QStringLiteral("RepledgeExcluded")).split(QLatin1Char(',')))
        if (!code.trimmed().isEmpty())
            p.repledgeExcluded << code.trimmed();
    return p;
}

PledgeShow showPledgeCharges(const Session& s, const ChargeRequest& r, const PledgeSettings& settings) {
    for (const schema::Table& t : {tables::COMMON_PLEDGECHARGES, tables::COMMON_RATEFILE, tables::COMMON_CLGRATE})
        requireCommon(s, t);
    PledgeShow show;
    show.undefined = undefinedClients(s, r, settings);
    // A refusal returns before the transaction starts, so the daily rows and the work table stay
    // as they were.
    if (!show.undefined.isEmpty()) {
        show.outcome = PledgeShow::Outcome::ChargesNotDefined;
        return show;
    }
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    chargeDays(s, r, settings);
    c.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kChargeWorkTable)));
    db::Params params{r.exchange, r.from, r.to, r.exchange};
    QString clientOnly;
    if (!r.client.isEmpty()) {
        clientOnly = QStringLiteral(" AND CLIENTTO = ?");
        params.add(r.client);
    }
    // The minimum was applied to each daily row, so two days at 6.25 with a minimum of 25 add up
    // to 50. SUM passes over NULL charges; a client with none but unpriced holdings still gets a
    // row, with a NULL total.
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, TOT_CHRG, EXCH) SELECT CLIENTTO, SUM(CHRG_NEW), ? FROM %2 "
                             "WHERE DDATE >= ? AND DDATE <= ? AND EXCH = ?%3 GROUP BY CLIENTTO")
                  .arg(QLatin1String(kChargeWorkTable), s.table(tables::PLEDGE_DATEWISE), clientOnly),
              params);
    transaction.commit();
    return filled(s, QStringLiteral("PLEDGE"), r);
}

PledgeShow showRepledgeCharges(const Session& s, const ChargeRequest& r, const PledgeSettings& settings) {
    QString excluded;
    db::Params params{r.exchange};
    // The dates and excluded codes are bound once for each half of the UNION ALL: two codes make 1
    // + 2 * (2 + 2) = 9 values.
    for (int part = 0; part < 2; ++part) {  // by kind, then by mark
        params.add(r.from).add(r.to);
        for (const QString& code : settings.repledgeExcluded)
            params.add(code);
    }
    if (!settings.repledgeExcluded.isEmpty())
        excluded =
            QStringLiteral(" AND CLIENTTO NOT IN (%1)")
                .arg(QStringList(settings.repledgeExcluded.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    const QString ledger = s.table(tables::DEMATLGR_COMM);
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    c.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kChargeWorkTable)));
    // Each entry counts 2, and one that matches by both kind and mark is found in both halves and
    // counts 4. A plain UNION would merge a client's entries into one row and lose the count.
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, TOT_CHRG, EXCH) SELECT x.CLIENTTO, COUNT(*) * 2, ? FROM ("
                             "SELECT CLIENTTO FROM %2 WHERE DDATE >= ? AND DDATE <= ? AND TRXTYPE IN ('M', 'R')%3 "
                             "UNION ALL SELECT CLIENTTO FROM %2 WHERE DDATE >= ? AND DDATE <= ? "
                             "AND TRX_FLAG IN ('M', 'R')%3) x GROUP BY x.CLIENTTO")
                  .arg(QLatin1String(kChargeWorkTable), ledger, excluded),
              params);
    transaction.commit();
    return filled(s, QStringLiteral("P-RPLG"), r);
}

}  // namespace velto::billing::clearing

#include "RecalcDriver.h"

#include "BrokerageSettings.h"
#include "ClassicNormalPass.h"
#include "IgnoredBrokerage.h"
#include "MissingValues.h"
#include "NetPrice.h"
#include "RangeBrokerage.h"
#include "ReferencePrices.h"
#include "SameDayPass.h"
#include "SlabLookup.h"
#include "SqlMath.h"
#include "TradeOrderBrokerage.h"
#include "WorkTables.h"
#include "common/CompanySwitch.h"
#include "common/ContractMultiplier.h"
#include "common/DataLock.h"
#include "common/Dictionary.h"
#include "common/ErrorReporter.h"
#include "common/ParameterRow.h"
#include "common/TradeDayLock.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

using trades::joined;

namespace {
const char* const kTrigger = "COMTRN_BROK";
}

RecalcDriver::RecalcDriver(Session& s, RecalcRequest request) : s_(s), request_(std::move(request)) {
    scope_.exchange = request_.exchange;
    scope_.from = request_.from;
    scope_.to = request_.to;
    scope_.client = request_.client;
    // The same-day pass does not look at the symbol.
    if (request_.pass == RecalcPass::Normal)
        scope_.symbol = request_.symbol;
}

void RecalcDriver::show(const QString& status, const QString& client) const {
    if (progress)
        progress(status, client);
}

RecalcResult RecalcDriver::run() {
    RecalcResult result;
    try {
        if (!request_.from.isValid() || !request_.to.isValid())
            throw db::DbError(db::ora::Other, QStringLiteral("the dates to recalculate are no dates"));
        const QString user = request_.userId.isEmpty() ? s_.vars.loginUserId : request_.userId;
        if (IsDateLocked(s_, request_.from, user, request_.exchange)) {
            result.outcome = Outcome::Refused;
            result.message = {QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical,
                              ui::Buttons::Ok};
            return result;
        }
        // Older installations price in a trigger of their own; the
        // recalculation replaces it for good.
        if (TriggerExists(s_, QString::fromLatin1(kTrigger)))
            s_.db().dialect().disableTrigger(s_.db(), s_.user, QStringLiteral("CUTRNMAST"),
                                             QString::fromLatin1(kTrigger));
        prepareWorkTables(s_);
        // A day just imported is new to the server's planner, which would
        // take its trades for a handful and join each group of them to the
        // client master row by row: a day of a hundred thousand trades then
        // waits half a minute on its pricing sets. These plans need the
        // day's size and its clients' count, which a brief sample tells at a
        // fifteenth of the cost of the full one over the book's sixty columns.
        s_.db().dialect().refreshStatistics(s_.db(), s_.owner(tables::CUTRNMAST), QStringLiteral("CUTRNMAST"),
                                            db::Dialect::Sample::Brief);

        db::Transaction work(s_.db());
        // The run's lock, then the days': see TradeDayLock.h for the order.
        s_.db().lock(QStringLiteral("brokerage:") + request_.exchange);
        if (!holdTradeDaysForChange(s_, request_.exchange, request_.from, request_.to)) {
            result.outcome = Outcome::Refused;
            result.message = {QStringLiteral("Validate"), billPostingBusyMessage(request_.exchange),
                              ui::Icon::Information, ui::Buttons::Ok};
            return result;
        }
        emptyWorkTables(s_);
        if (request_.pass == RecalcPass::SameDay)
            sameDayPass();
        else
            normalPass();
        waiveIgnoredBrokerage(s_, scope_);
        work.commit();
    } catch (const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.error = errorDescription(e);
        result.message = {QStringLiteral("Error"), result.error, ui::Icon::Critical, ui::Buttons::Ok};
        return result;
    }
    result.outcome = Outcome::Done;
    if (!request_.batchMode && !request_.igmsg)
        result.notices << RecalcNotice{
            ui::Message{QStringLiteral("Information"), QStringLiteral("Brokerage Calculated Successfully"),
                        ui::Icon::Information, ui::Buttons::Ok},
            std::nullopt};
    gatherChecks(result);
    return result;
}

void RecalcDriver::fill(const MissingValues& missing) {
    if (missing.units)
        fillUnits();
    if (missing.referencePrices)
        fillReferencePrices(s_, scope_);
}

void RecalcDriver::fillUnits() {
    const SqlMath m(s_.db().dialect());
    const QString trades = s_.table(tables::CUTRNMAST);
    const QString contracts = s_.table(tables::CUCONTRACTS);
    // A contract named twice on the exchange, or of lot 0, has no one lot
    // count: the run stops naming it, on both engines.
    const auto bad = s_.db().queryRow(
        QStringLiteral("SELECT T.SECURITYNAME, COUNT(DISTINCT C.ROW_ID), MIN(C.MKTLOT) FROM %1 T JOIN %2 C ON "
                       "C.CONTNAME = T.SECURITYNAME AND C.EXCHANGE = T.EXCHANGE WHERE T.UNIT IS NULL AND %3 "
                       "GROUP BY T.SECURITYNAME HAVING COUNT(DISTINCT C.ROW_ID) > 1 OR MIN(C.MKTLOT) = 0")
            .arg(trades, contracts, scope_.where(QStringLiteral("T"))),
        scope_.params());
    if (bad) {
        if (bad->integer(1) > 1)
            throw db::DbError(QStringLiteral("ORA-01427"),
                              QStringLiteral("single-row subquery returns more than one row: the contract %1 has %2 "
                                             "rows on %3")
                                  .arg(bad->text(0))
                                  .arg(bad->integer(1))
                                  .arg(request_.exchange));
        throw db::DbError(
            QStringLiteral("ORA-01476"),
            QStringLiteral("divisor is equal to zero: the contract %1 has a market lot of 0").arg(bad->text(0)));
    }
    s_.db().execute(QStringLiteral("UPDATE %1 AS T SET UNIT = %2 FROM %3 C WHERE C.CONTNAME = T.SECURITYNAME AND "
                                   "C.EXCHANGE = T.EXCHANGE AND T.UNIT IS NULL AND %4")
                        .arg(trades, m.round(m.dec("T.TRN_QTY") + " / " + m.dec("COALESCE(C.MKTLOT, 1000)"), 0),
                             contracts, scope_.where(QStringLiteral("T"))),
                    scope_.params());
}

void RecalcDriver::normalPass() {
    const OwnAccount own = OwnAccount::read(s_, request_.exchange);
    const SlabLookup slabs =
        SlabLookup::load(s_, request_.exchange, QStringLiteral("NN"), request_.from, request_.to, request_.client);
    fill(missingValues(s_, scope_));
    if (request_.newSystem1) {
        RangeBrokerage(s_, scope_, own, slabs).run();
        show({}, {});
    } else {
        ClassicNormalPass pass(s_, scope_, own, slabs, request_.newSystem);
        pass.progress = [this](const QString& client) { show({}, client); };
        pass.run();
    }
    TradeOrderBrokerage(s_, scope_, slabs).run();
    show({}, {});
    discount();
}

void RecalcDriver::sameDayPass() {
    fill(missingValues(s_, scope_));
    SameDayPass pass(s_, scope_);
    pass.progress = [this](const QString& phase) { show(QStringLiteral("Same Day : ") + phase, {}); };
    pass.run();
}

void RecalcDriver::discount() {
    if (!matchesCompany(s_.vars, {QStringLiteral("PAVRU*")}))
        return;
    // Ten per cent off the rate of flagged clients' trades from two terminal
    // families. A rate per unit moves the net price by the client's method;
    // a trade whose rate is no rate per unit (trade basis, BROKROUND 0; a
    // lot-basis trade priced trade by trade, whose BROKROUND is its whole
    // amount) has its amount cut by ten per cent, and the brokerage its net
    // price holds with it.
    const SqlMath m(s_.db().dialect());
    const QString b = m.dec("COALESCE(T.BROKROUND, 0)");
    const QString cut = m.dec(b + " - " + b + " * 0.1");
    // Only the trade-by-trade engine keeps a lot-basis trade's whole amount
    // in BROKROUND ("U"); the range engine's amounts always carry the
    // multiplier, the set engines' only on the value basis ("V").
    const bool tradeByTrade = !request_.newSystem1 && !request_.newSystem;
    const QString perUnit = tradeByTrade ? QStringLiteral("(%1 <> 0 AND COALESCE(T.BROKTYPE, ' ') <> 'U')").arg(b)
                                         : QStringLiteral("(%1 <> 0)").arg(b);
    const QString pay = QStringLiteral("%1 = 'Pay'").arg(BrokerageSettings::methodSql(QStringLiteral("F")));
    const QString multiplier = request_.newSystem1 ? m.dec(multiplierSql(QStringLiteral("T.MULTIPLIER")))
                                                   : QStringLiteral("CASE WHEN T.BROKTYPE = 'V' THEN %1 ELSE 1 END")
                                                         .arg(m.dec(multiplierSql(QStringLiteral("T.MULTIPLIER"))));
    const QString amount = m.round(QStringLiteral("ABS(%1) * %2 * %3").arg(m.dec("T.TRN_QTY"), cut, multiplier), 2);
    const QString cutNet =
        m.round(QStringLiteral("%1 + (%2 - %1) * 0.9").arg(m.dec("T.TRADEPRICE"), m.dec("T.NETPRICE")), 4);
    s_.db().execute(
        QStringLiteral(
            "UPDATE %1 AS T SET BROKROUND = %2, "
            "NETPRICE = CASE WHEN %3 THEN %4 ELSE %11 END, "
            "TRN_BROK = CASE WHEN %3 THEN (CASE WHEN %5 THEN 0 - %6 ELSE %6 END) ELSE %7 END, BROKRECAL = 'Y' "
            "FROM %8 P %9 WHERE P.PAR_CODE = T.CLIENTCODE AND P.BROK_10_DISC = 'Y' AND T.TRADEPRICE <> 0 AND "
            "(SUBSTR(T.CTCLID, 1, 12) = '111111111111' OR SUBSTR(T.CTCLID, 1, 12) = '333333333333') AND %10")
            .arg(s_.table(tables::CUTRNMAST), m.round(cut, 6), perUnit,
                 m.round(QStringLiteral("%1 + CASE WHEN (T.TRN_QTY < 0) = (%2) THEN %3 ELSE 0 - %3 END")
                             .arg(m.dec("T.TRADEPRICE"), pay,
                                  pairRateSql(s_.db().dialect(),
                                              priceRateSql(s_.db().dialect(), cut + QStringLiteral(" * ") + multiplier,
                                                           multiplierSql(QStringLiteral("T.MULTIPLIER"))),
                                              QStringLiteral("T.REF_PRICE"))),
                         4),
                 pay, amount, m.round(m.dec("T.TRN_BROK") + " * 0.9", 2), s_.table(tables::CUPARTYMST),
                 BrokerageSettings::joinSql(s_, QStringLiteral("F"), QStringLiteral("P.PAR_CODE")),
                 scope_.where(QStringLiteral("T")), cutNet),
        joined({{request_.exchange}, scope_.params()}));
}

void RecalcDriver::gatherChecks(RecalcResult& result) {
    const QString trades = s_.table(tables::CUTRNMAST);
    QStringList marks(TradeScope::recalculationStatuses().size(), QStringLiteral("?"));
    // A day's lists read the day's trades in the order of the day index,
    // which is already that of their client-days.
    const bool oneDay = request_.from == request_.to;
    QString where =
        QStringLiteral(
            "T.EXCHANGE = ? AND %1 AND "
            "(T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN (%2))")
            .arg(oneDay ? QStringLiteral("T.TRADE_DATE = ?") : QStringLiteral("T.TRADE_DATE BETWEEN ? AND ?"),
                 marks.join(u','));
    db::Params params{request_.exchange, request_.from};
    if (!oneDay)
        params.add(request_.to);
    for (const QString& status : TradeScope::recalculationStatuses())
        params.add(status);
    // Without an own clearing-member code nobody is left out.
    QString own;
    if (const auto row = ParameterRow::of(s_, request_.exchange, {QStringLiteral("COMCMID")}))
        own = row->text(QStringLiteral("COMCMID"));
    if (!own.isEmpty()) {
        where += QStringLiteral(" AND T.CLIENTCODE <> ?");
        params.add(own);
    }
    const bool variant = matchesCompany(s_.vars, {QStringLiteral("XUPEN*"), QStringLiteral("QUTAV*")});
    // Whether the two lists have rows, from one pass over the day's trades
    // (each list's own query would read them all again): a client-day with
    // an unpriced trade, one whose brokerage sums to nothing. The firms that
    // leave their terminals' clients out of the second list ask it apart.
    const db::Row found = s_.db().singleRow(
        QStringLiteral("SELECT MAX(G.UNPRICED), MAX(CASE WHEN G.BROK = 0 THEN 1 ELSE 0 END) FROM (SELECT "
                       "MAX(CASE WHEN T.BROKRECAL IS NULL THEN 1 ELSE 0 END) AS UNPRICED, SUM(T.TRN_BROK) AS BROK "
                       "FROM %1 T WHERE %2 GROUP BY T.CLIENTCODE, T.TRADE_DATE) G")
            .arg(trades, where),
        params);
    const auto keep = [&](CheckList list, std::optional<bool> hasRows) {
        if (hasRows ? *hasRows : s_.db().exists(list.sql, list.params))
            result.notices << RecalcNotice{std::nullopt, list};
    };
    keep({QStringLiteral("SELECT DISTINCT T.CLIENTCODE, 'Brokerage Not Defined' FROM %1 T WHERE %2 AND "
                         "T.BROKRECAL IS NULL ORDER BY 1")
              .arg(trades, where),
          params,
          {QStringLiteral("Code"), QStringLiteral("Reason")},
          {}},
         found.integer(0) == 1);
    QString zeroWhere = where;
    if (variant)
        zeroWhere +=
            QStringLiteral(" AND T.CLIENTCODE NOT IN (SELECT M.CLIENTID FROM %1 M WHERE M.CLIENTID IS NOT NULL)")
                .arg(s_.table(tables::TMMASTER));
    keep({QStringLiteral("SELECT T.CLIENTCODE, T.TRADE_DATE, SUM(T.TRN_BROK) FROM %1 T WHERE %2 GROUP BY "
                         "T.CLIENTCODE, T.TRADE_DATE HAVING SUM(T.TRN_BROK) = 0 ORDER BY 1, 2")
              .arg(trades, zeroWhere),
          params,
          {QStringLiteral("Code"), QStringLiteral("Date")},
          {{1, 1500}}},
         variant ? std::nullopt : std::optional<bool>(found.integer(1) == 1));
    if (variant)
        return;
    const CheckList wrong{QStringLiteral("SELECT DISTINCT SLB_CLIENTCD, EXCHANGE FROM %1 WHERE BROKTYPE = 'Value' AND "
                                         "(FIXMIN > 5 OR FIXEDBROK > 5) ORDER BY 1, 2")
                              .arg(s_.table(tables::CUBROKSLAB)),
                          {},
                          {QStringLiteral("Code"), QStringLiteral("Exchange")},
                          {}};
    if (s_.db().exists(wrong.sql)) {
        result.notices << RecalcNotice{ui::Message{QStringLiteral("Validate"), QStringLiteral("Wrong Brok Defined"),
                                                   ui::Icon::Information, ui::Buttons::Ok},
                                       std::nullopt}
                       << RecalcNotice{std::nullopt, wrong};
    }
}

RecalcResult BrokerageRecalculation(Session& s, const RecalcRequest& request) {
    if (!request.allTypes)
        return RecalcDriver(s, request).run();
    // Two passes, two transactions: the normal pass, then the same-day pass.
    RecalcRequest normal = request;
    normal.pass = RecalcPass::Normal;
    RecalcResult result = RecalcDriver(s, normal).run();
    if (result.outcome != Outcome::Done)
        return result;
    RecalcRequest sameDay = request;
    sameDay.pass = RecalcPass::SameDay;
    RecalcResult second = RecalcDriver(s, sameDay).run();
    second.notices = result.notices + second.notices;
    return second;
}

}  // namespace velto::brokerage

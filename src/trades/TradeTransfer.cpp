#include "TradeTransfer.h"

#include "RowIdRun.h"
#include "TradingExchange.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::trades {

namespace {

// A column of a trade-book row and the value the select gives it.
struct Column {
    QString name;
    QString value;
    db::Params params = {};
};
using Columns = QList<Column>;

const char* const kCopied[] = {"TRADENO",      "TRADE_DATE", "INSTRUMENT_TYPE", "SYMBOL",       "EXPIRYDATE",
                               "STRIKEPRICE",  "OPTIONTYPE", "TRADEPRICE",      "TRADE_TIME",   "BRANCHID",
                               "USERID",       "ORDERNO",    "ORGCLIENTID",     "SECURITYNAME", "BOOKTYPE",
                               "BOOKTYPENAME", "MKT_TYPE",   "OPENCLOSFLAG",    "NETPRICE",     "IMP_FLAG",
                               "TMID",         "MULTIPLIER"};

const QString kParties = QStringLiteral("VT_PARTIES");
const QString kSwapped = QStringLiteral("CASE T.BUYSELLIND WHEN '1' THEN '2' WHEN '2' THEN '1' END");
const QStringList kCrossPairs = {QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY")};

// The columns of `names` copied from the staged row.
Columns copiedColumns(std::initializer_list<const char*> names) {
    Columns columns;
    for (const char* name : names)
        columns.append({QString::fromLatin1(name), QStringLiteral("T.") + QLatin1String(name)});
    return columns;
}

Columns copied() {
    Columns columns;
    for (const char* name : kCopied)
        columns.append({QString::fromLatin1(name), QStringLiteral("T.") + QLatin1String(name)});
    return columns;
}

[[noreturn]] void ambiguous(const QString& what) {
    throw db::DbError(db::ora::SubqueryManyRows,
                      QStringLiteral("single-row subquery returns more than one row (%1)").arg(what));
}

// One INSERT ... SELECT: the staged rows of the scope that pass `filter`,
// each under the client code `code` gives it, with that client's settings.
struct RowKind {
    RowKind(QString intoBook, Columns taken) : book(std::move(intoBook)), columns(std::move(taken)) {}
    QString book;
    Columns columns;
    QString code = QStringLiteral("T.CLIENTCODE");
    db::Params codeParams{};
    QString filter{};
    db::Params filterParams{};
    QString joins{};  // further joins, after the client's
    db::Params joinParams{};
    bool ownRows = false;  // `filter` takes the own rows
};

}  // namespace

ValidationResult transferOutcome(const TransferCounts& counts) {
    ValidationResult result;
    result.transferred = counts.taken;
    result.waiting = counts.waiting;
    if (counts.waiting > 0) {
        result.outcome = TransferOutcome::Incomplete;
        result.message = QStringLiteral(
                             "%1 trade(s) could not be transferred and wait in the staging table! "
                             "Transfer is Incomplete")
                             .arg(counts.waiting);
        result.missing = counts.waitingCodes;
    } else {
        result.outcome = TransferOutcome::Transferred;
    }
    return result;
}

TradeTransfer::TradeTransfer(Session& s, const FirmVariants& variants, std::function<void(const QString&)> caption)
    : s_(s), variants_(variants), caption_(std::move(caption)) {}

void TradeTransfer::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kParties));
    c.dialect().createTempTable(
        c, kParties,
        db::parseColumnList(
            QStringLiteral("(PAR_CODE VARCHAR2(10), BRANCHIND VARCHAR2(10), RMCODE VARCHAR2(10), "
                           "CLIENT_STATECD VARCHAR2(10), DEALING_STATECD VARCHAR2(10), ROWS_OF_CODE NUMBER)")));
    c.execute(QStringLiteral("CREATE INDEX VT_PARTIES_IDX ON %1 (PAR_CODE)").arg(kParties));
}

TransferCounts TradeTransfer::transfer(const TradeScope& scope, const QString& counterCode, const QString& ownTmId) {
    return run(scope, counterCode, ownTmId, false);
}

TransferCounts TradeTransfer::transferOld(const TradeScope& scope, const QString& counterCode, const QString& ownTmId) {
    return run(scope, counterCode, ownTmId, true);
}

TransferCounts TradeTransfer::run(const TradeScope& scope, const QString& counterCode, const QString& ownTmId,
                                  bool old) {
    db::Connection& c = s_.db();
    const QString day = scope.sql(s_);
    const QString fixes = s_.table(tables::CUPARTYMST_FIXES);
    const QString branches = s_.table(tables::CUBRANCHFILE);
    const QString counter = counterCode.trimmed();
    const QVariant counterValue = counter.isEmpty() ? QVariant() : QVariant(counter);

    // Trades are booked under the clearing house from its start date on.
    const bool clearing = IsClearingStarted(s_, scope.date);
    const QString house = s_.vars.clearingHouse;
    const QString bookedExchange = clearing ? house : scope.exchange;

    // Reverse codes and ignored users come with the trade-editing tables; an
    // installation without them has none.
    if (!old && variants_.reverseCodes) {
        const db::Dialect& d = c.dialect();
        if (d.tableExists(c, s_.user, tables::CUREVERSE_CODE.text())) {
            const QString reverse = s_.table(tables::CUREVERSE_CODE);
            // The user id's rule runs last, so that it wins over the client code's.
            for (const auto& [column, source] : {std::pair{"CODE", "ORGCLIENTID"}, std::pair{"USERID", "USERID"}})
                c.execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MAX(R.REVERSE) FROM %2 R WHERE "
                                         "R.EXCHANGE = 'NSE' AND R.%3 = %1.%4) WHERE %5 AND EXISTS (SELECT 1 FROM %2 R "
                                         "WHERE R.EXCHANGE = 'NSE' AND R.%3 = %1.%4)")
                              .arg(day, reverse, QLatin1String(column), QLatin1String(source), scope.where()),
                          scope.params());
        }
        if (d.tableExists(c, s_.user, tables::IGNORE_USER.text()))
            c.execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y' WHERE %2 AND USERID IN (SELECT I.USERID FROM %3 I)")
                          .arg(day, scope.where(), s_.table(tables::IGNORE_USER)),
                      scope.params());
    }

    // Which waiting rows go where, on the columns of the alias that stands for {T}.
    QString own, custodial, skipped = QStringLiteral("1 = 0");
    db::Params ownParams, custodialParams;
    const bool routing = !old && variants_.custodialRouting;
    if (routing) {
        own = QStringLiteral(
                  "{T}.CLIENTCODE IN (SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND "
                  "(F.CUSTODIAN IS NULL OR F.CUSTODIAN = 'N'))")
                  .arg(fixes);
        ownParams.add(scope.exchange);
        custodial = QStringLiteral(
                        "{T}.CLIENTCODE IN (SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND "
                        "F.CUSTODIAN = 'Y')")
                        .arg(fixes);
        custodialParams.add(scope.exchange);
    } else if (old) {
        // An empty member id is taken by neither book.
        own = QStringLiteral("{T}.TMID = ?");
        custodial = QStringLiteral("{T}.TMID <> ?");
        ownParams.add(ownTmId);
        custodialParams.add(ownTmId);
    } else {
        own = (ownTmId.isEmpty() ? QStringLiteral("{T}.TMID IS NULL")
                                 : QStringLiteral("({T}.TMID = ? OR {T}.TMID IS NULL)")) +
              QStringLiteral(" AND ({T}.TRADESTATUS IS NULL OR {T}.TRADESTATUS NOT IN ('17', '19'))");
        custodial = ownTmId.isEmpty()
                        ? QStringLiteral("({T}.TMID IS NOT NULL OR {T}.CPCODE IS NOT NULL)")
                        : QStringLiteral("(({T}.TMID IS NOT NULL AND {T}.TMID <> ?) OR {T}.CPCODE IS NOT NULL)");
        if (!ownTmId.isEmpty()) {
            ownParams.add(ownTmId);
            custodialParams.add(ownTmId);
        }
        skipped = QStringLiteral("{T}.TRADESTATUS IN ('17', '19')");
    }

    const auto on = [](QString filter, const QString& alias) { return filter.replace(QStringLiteral("{T}"), alias); };

    // The clients once, with their branch, relationship manager and GST state
    // codes: the trade-book rows take them by one join on a unique code.
    const QVariant defaultState =
        c.scalar(QStringLiteral("SELECT MAX(DEF_STCODE) FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA)),
                 {bookedExchange});
    const QString parties = s_.table(tables::CUPARTYMST);
    c.execute(QStringLiteral("DELETE FROM %1").arg(kParties));
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, BRANCHIND, RMCODE, CLIENT_STATECD, ROWS_OF_CODE) SELECT "
                             "M.PAR_CODE, MIN(M.BRANCHIND), MIN(M.RMCODE), COALESCE(MIN(M.GSTSTATECODE), ?), COUNT(*) "
                             "FROM %2 M WHERE M.PAR_CODE IS NOT NULL GROUP BY M.PAR_CODE")
                  .arg(kParties, parties),
              {defaultState});
    // A code held by two clients would book its trades twice.
    if (const std::optional<db::Row> twice =
            c.queryRow(QStringLiteral("SELECT MIN(P.PAR_CODE) FROM %1 P WHERE P.ROWS_OF_CODE > 1 AND EXISTS "
                                      "(SELECT 1 FROM %2 T WHERE %3 AND T.CLIENTCODE = P.PAR_CODE) HAVING COUNT(*) > 0")
                           .arg(kParties, day, scope.where(QStringLiteral("T"))),
                       scope.params()))
        ambiguous(QStringLiteral("clients of the code %1").arg(twice->text(0)));
    const QString branchMaster = s_.table(tables::BRANCHMST);
    c.execute(
        QStringLiteral("UPDATE %1 SET DEALING_STATECD = (SELECT COALESCE(MIN(B.STCODE), ?) FROM %2 B "
                       "WHERE B.CODE = %1.BRANCHIND) WHERE EXISTS (SELECT 1 FROM %2 B WHERE B.CODE = %1.BRANCHIND)")
            .arg(kParties, branchMaster),
        {defaultState});
    c.dialect().refreshStatistics(c, {}, kParties);

    // The reference rates of the cross pairs on the day, once.
    QMap<QString, QVariant> rates;
    {
        db::Query q = c.query(QStringLiteral("SELECT SYMB, MAX(REF_RATE) FROM %1 WHERE TRDATE = ? AND SYMB IN "
                                             "('EURUSD', 'GBPUSD', 'USDJPY') GROUP BY SYMB")
                                  .arg(s_.table(tables::RBIREFRATE)),
                              {scope.date});
        while (q.next())
            rates.insert(q.text(0), q.value(1));
    }
    Column refPrice{QStringLiteral("REF_PRICE"), QStringLiteral("CASE T.SYMBOL")};
    for (const QString& pair : kCrossPairs) {
        refPrice.value += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC)");
        refPrice.params.add(pair).add(rates.value(pair));
    }
    refPrice.value += QStringLiteral(" END");

    // The terminal's remark, for one firm: of the terminal rows of the run's
    // exchange by user id and CTCL key, at most one may give it.
    QString remarkJoin;
    db::Params remarkParams;
    const bool remarks = !old && variants_.terminalRemarks;
    if (remarks) {
        const int length = scope.exchange == QLatin1String("BSE") ? 13 : 12;
        const auto ctclKey = [&](const char* alias) {
            return QStringLiteral("SUBSTR(%1.CTCLID, 1, %2)").arg(QLatin1String(alias)).arg(length);
        };
        const QString terminals =
            QStringLiteral(
                "(SELECT B.BRANCHCODE, %1 AS CTCLKEY, COUNT(*) AS ROWS_OF_KEY, MAX(LENGTH(B.REMARKS)) AS "
                "LONGEST, MIN(B.REMARKS) AS REMARKS FROM %2 B WHERE B.REMARKS IS NOT NULL AND "
                "B.EXCHANGE = ? AND B.BRANCHCODE IS NOT NULL AND B.CTCLID IS NOT NULL "
                "GROUP BY B.BRANCHCODE, %1)")
                .arg(ctclKey("B"), branches);
        db::Query faults = c.query(
            QStringLiteral("SELECT R.BRANCHCODE, R.ROWS_OF_KEY FROM %1 R WHERE (R.ROWS_OF_KEY > 1 OR R.LONGEST > 6) "
                           "AND EXISTS (SELECT 1 FROM %2 T WHERE %3 AND (%4) AND T.USERID = R.BRANCHCODE AND "
                           "%5 = R.CTCLKEY)")
                .arg(terminals, day, scope.where(QStringLiteral("T")), on(own, QStringLiteral("T")), ctclKey("T")),
            joined({{scope.exchange}, scope.params(), ownParams}));
        if (faults.next()) {
            const QString userId = faults.text(0);
            if (faults.integer(1) > 1)
                ambiguous(QStringLiteral("terminal remarks of the user id %1").arg(userId));
            throw db::DbError(
                db::ora::ValueTooLarge,
                QStringLiteral("value too large for column REMARK (the remark of the user id %1)").arg(userId));
        }
        remarkJoin =
            QStringLiteral("LEFT JOIN %1 R ON R.BRANCHCODE = T.USERID AND R.CTCLKEY = %2").arg(terminals, ctclKey("T"));
        remarkParams.add(scope.exchange);
    }

    // The columns every row kind shares.
    const auto exchangeColumns = [&](Columns& columns, bool withNew) {
        if (clearing)
            columns.append({QStringLiteral("EXCHANGE"), QStringLiteral("?"), {house}});
        else
            columns.append({QStringLiteral("EXCHANGE"), QStringLiteral("T.EXCHANGE")});
        if (withNew)
            columns.append(
                {QStringLiteral("EXCH_NEW"), clearing ? QStringLiteral("T.EXCHANGE") : QStringLiteral("T.EXCH_NEW")});
    };
    // Stamps of the trade book: GST state codes, reference price, remark.
    const auto stamps = [&](Columns& columns, bool dealing) {
        columns.append({QStringLiteral("CLIENT_STATECD"), QStringLiteral("P.CLIENT_STATECD")});
        if (dealing)
            columns.append({QStringLiteral("DEALING_STATECD"), QStringLiteral("P.DEALING_STATECD")});
        columns.append(refPrice);
        if (remarks) {
            const QString effective = clearing ? QStringLiteral("T.EXCHANGE") : tradingExchangeSql(QStringLiteral("T"));
            columns.append({QStringLiteral("REMARK"),
                            QStringLiteral("CASE WHEN %1 = ? THEN R.REMARKS END").arg(effective),
                            {scope.exchange}});
        }
    };
    // Each row kind takes some of the waiting rows: serials are drawn for at
    // most that many (an embedded database reserves them all at once). Most
    // days have no custodial trade, and their two statements would each read
    // the whole day for nothing.
    qint64 waiting = 0;
    bool custodialWaiting = false;
    RowIdRun ownRun(c, scope);
    if (const std::optional<db::Row> waitingRows =
            c.queryRow(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN %1 THEN 1 ELSE 0 END)%2 FROM %3 T WHERE %4")
                           .arg(on(custodial, QStringLiteral("T")), ownRun.columns(on(own, QStringLiteral("T"))), day,
                                scope.where(QStringLiteral("T"))),
                       joined({custodialParams, ownRun.params(ownParams), scope.params()}))) {
        waiting = waitingRows->integer(0);
        custodialWaiting = waitingRows->integer(1) > 0;
        ownRun.read(*waitingRows, 2);
    }
    // `anyRows` false: the kind takes none, but its block of serials is
    // reserved all the same, so that what is drawn after it is unchanged.
    const auto insert = [&](const RowKind& kind, bool anyRows = true) -> qint64 {
        if (waiting == 0)
            return 0;
        const db::Params whereParams = joined({scope.params(), kind.filterParams});
        const QString rows =
            QStringLiteral("FROM %1 T WHERE %2 AND %3").arg(day, scope.where(QStringLiteral("T")), kind.filter);
        QStringList names, values;
        db::Params params;
        for (const Column& column : kind.columns) {
            names << column.name;
            values << column.value;
            params = joined({params, column.params});
        }
        names << QStringLiteral("TRN_SLNO");
        QString serials = c.dialect().nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), waiting);
        if (!anyRows)
            return 0;
        const QString scanId = kind.ownRows && ownRun.numbers(serials, QStringLiteral("T.VT_SCAN_ID"))
                                   ? QStringLiteral(", T.rowid AS VT_SCAN_ID")
                                   : QString();
        values << serials;
        return c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (SELECT T.*, %4 AS BOOK_CODE%8 %5) T "
                                        "LEFT JOIN %6 P ON P.PAR_CODE = T.BOOK_CODE %7")
                             .arg(kind.book, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                  kind.code, rows, kParties, kind.joins, scanId),
                         joined({params, kind.codeParams, whereParams, kind.joinParams}));
    };
    const auto negatedMirror = [&](Columns& columns) {
        columns.append({QStringLiteral("TRN_QTY"), QStringLiteral("-T.TRN_QTY")});
        columns.append({QStringLiteral("TRN_BROK"), QStringLiteral("0")});
        columns.append({QStringLiteral("BROKROUND"), QStringLiteral("0")});
        columns.append({QStringLiteral("BUYSELLIND"), kSwapped});
        columns.append({QStringLiteral("CLIENTCODE"), QStringLiteral("T.BOOK_CODE")});
    };

    const QString book = s_.table(tables::CUTRNMAST);
    const QString custodialBook = s_.table(tables::CUCTRNMAST);

    // Own trades.
    RowKind ownRows{book, copied()};
    ownRows.columns += copiedColumns(
        {"TRN_QTY", "CLIENTCODE", "TRADESTATUS", "TRN_BROK", "BROKROUND", "BUYSELLIND", "ORDER_TIME", "UNIT"});
    if (!old) {
        ownRows.columns += copiedColumns({"CTCLID", "REVERSECODE", "APFLAG", "CPCODE"});
        ownRows.columns.append({QStringLiteral("BRCODE"), QStringLiteral("P.BRANCHIND")});
        ownRows.columns.append({QStringLiteral("RM_CODE"), QStringLiteral("P.RMCODE")});
    }
    exchangeColumns(ownRows.columns, true);
    stamps(ownRows.columns, !old);
    ownRows.filter = on(own, QStringLiteral("T"));
    ownRows.filterParams = ownParams;
    ownRows.ownRows = true;
    ownRows.joins = remarkJoin;
    ownRows.joinParams = remarkParams;
    insert(ownRows);

    // Mirror rows on the counter account.
    if (old || GetNotCrContra(s_) != QLatin1String("Y")) {
        if (caption_)
            caption_(QStringLiteral("Importing Exchange Trades"));
        RowKind mirror{book, copied()};
        mirror.columns += copiedColumns({"TRADESTATUS", "ORDER_TIME"});
        negatedMirror(mirror.columns);
        if (old) {
            mirror.columns.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
            mirror.code = QStringLiteral(
                              "COALESCE((SELECT MIN(B.BROKERCODE) FROM %1 B WHERE B.RECORDTYPE IS NULL "
                              "AND B.BRANCHCODE = T.USERID), ?)")
                              .arg(branches);
        } else if (variants_.validCodeMirrors) {
            mirror.columns += copiedColumns({"CTCLID", "CPCODE"});
            mirror.code = QStringLiteral(
                              "COALESCE((SELECT MIN(B.BROKERCODE) FROM %1 B WHERE B.RECORDTYPE = 'V' "
                              "AND B.BRANCHCODE = T.ORGCLIENTID), ?)")
                              .arg(branches);
        } else {
            mirror.columns.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
            mirror.columns += copiedColumns({"CTCLID", "APFLAG", "CPCODE"});
            mirror.code = QStringLiteral("COALESCE(T.REVERSECODE, ?)");
        }
        mirror.codeParams = {counterValue};
        exchangeColumns(mirror.columns, true);
        stamps(mirror.columns, false);
        mirror.filter = on(own, QStringLiteral("T"));
        mirror.filterParams = ownParams;
        mirror.ownRows = true;
        mirror.joins = remarkJoin;
        mirror.joinParams = remarkParams;
        insert(mirror);
    }

    // Custodial trades and their mirrors, whatever NOT_CR_CONTRA says.
    if (caption_)
        caption_(old ? QStringLiteral("Importing Custodian Trades") : QStringLiteral(" Importing Custodian Trades "));
    const QString custodialStatus = old ? QStringLiteral("T.TRADESTATUS") : QStringLiteral("'11'");
    RowKind custodialRows{custodialBook, copied()};
    custodialRows.columns += copiedColumns({"TRN_QTY", "CLIENTCODE", "TRN_BROK", "BROKROUND", "BUYSELLIND", "UNIT"});
    custodialRows.columns.append({QStringLiteral("TRADESTATUS"), custodialStatus});
    if (!old) {
        custodialRows.columns += copiedColumns({"APFLAG", "CPCODE"});
        custodialRows.columns.append({QStringLiteral("BRCODE"), QStringLiteral("P.BRANCHIND")});
        custodialRows.columns.append({QStringLiteral("RM_CODE"), QStringLiteral("P.RMCODE")});
    }
    exchangeColumns(custodialRows.columns, !old);
    custodialRows.filter = on(custodial, QStringLiteral("T"));
    custodialRows.filterParams = custodialParams;
    insert(custodialRows, custodialWaiting);

    RowKind custodialMirror{custodialBook, copied()};
    negatedMirror(custodialMirror.columns);
    custodialMirror.columns.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
    custodialMirror.columns.append({QStringLiteral("TRADESTATUS"), custodialStatus});
    if (!old)
        custodialMirror.columns += copiedColumns({"APFLAG", "CPCODE"});
    exchangeColumns(custodialMirror.columns, !old);
    custodialMirror.code = QStringLiteral("?");
    custodialMirror.codeParams = {counterValue};
    custodialMirror.filter = on(custodial, QStringLiteral("T"));
    custodialMirror.filterParams = custodialParams;
    insert(custodialMirror, custodialWaiting);

    // A cross pair booked before the bank's rate of the day was entered
    // holds none: every unposted trade of the day and exchange takes it now,
    // so that its brokerage and bill are worked out in rupees.
    QString rated;
    db::Params ratedParams;
    for (auto it = rates.cbegin(); it != rates.cend(); ++it) {
        if (it.value().isNull())
            continue;
        rated += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC)");
        ratedParams.add(it.key()).add(it.value());
    }
    if (!rated.isEmpty()) {
        const QString rate = QStringLiteral("CASE SYMBOL%1 END").arg(rated);
        c.execute(QStringLiteral("UPDATE %1 SET REF_PRICE = %2 WHERE TRADE_DATE = ? AND POSTINGFLAG IS NULL AND "
                                 "%3 = ? AND %2 IS NOT NULL AND (REF_PRICE IS NULL OR REF_PRICE <> %2)")
                      .arg(book, rate, tradingExchangeSql()),
                  joined({ratedParams, {scope.date, scope.exchange}, ratedParams, ratedParams}));
    }

    // Marked: what a step took, and what is skipped by design.
    TransferCounts counts;
    const QString taken = on(QStringLiteral("(%1) OR (%2) OR (%3)").arg(own, custodial, skipped), day);
    QString set = QStringLiteral("IMP_FLAG = 'Y'");
    db::Params setParams;
    if (clearing) {
        set += QStringLiteral(", EXCH_NEW = EXCHANGE, EXCHANGE = ?");
        setParams.add(house);
    }
    counts.taken = c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND (%4)").arg(day, set, scope.where(), taken),
                             joined({setParams, scope.params(), ownParams, custodialParams}));

    // A marked row has left the waiting rows; a row set keeps its rows whatever their mark.
    counts.waiting =
        scope.rowSet
            ? c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE %2").arg(day, scope.where(QStringLiteral("T"))),
                       scope.params())
                  .toLongLong()
            : waiting - counts.taken;
    if (counts.waiting > 0) {
        db::Query codes = c.query(QStringLiteral("SELECT DISTINCT T.CLIENTCODE FROM %1 T WHERE %2 ORDER BY 1")
                                      .arg(day, scope.where(QStringLiteral("T"))),
                                  scope.params());
        while (codes.next())
            counts.waitingCodes << codes.text(0);
    }
    return counts;
}

}  // namespace velto::trades

#include "TradeTransfer.h"

#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::trades {

namespace {

using Columns = QList<std::pair<QString, QString>>;

const char* const kCopied[] = {"TRADENO",     "TRADE_DATE",   "INSTRUMENT_TYPE", "SYMBOL",     "EXPIRYDATE",
                               "STRIKEPRICE", "OPTIONTYPE",   "TRADEPRICE",      "TRADE_TIME", "BRANCHID",
                               "USERID",      "ORDERNO",      "ORGCLIENTID",     "SECURITYNAME", "BOOKTYPE",
                               "BOOKTYPENAME", "MKT_TYPE",    "OPENCLOSFLAG",    "NETPRICE",   "IMP_FLAG",
                               "TMID",        "MULTIPLIER"};

Columns copied() {
    Columns columns;
    for (const char* name : kCopied)
        columns.append({QString::fromLatin1(name), QStringLiteral("T.") + QLatin1String(name)});
    return columns;
}

const QString kSwapped = QStringLiteral("CASE T.BUYSELLIND WHEN '1' THEN '2' WHEN '2' THEN '1' END");

void remove(Columns& columns, const QStringList& names) {
    columns.removeIf([&](const auto& c) { return names.contains(c.first); });
}

}  // namespace

struct TradeTransfer::Filters {
    QString own, custodial, skipped;
    db::Params ownParams, custodialParams;
};

TradeTransfer::TradeTransfer(Session& s, const FirmVariants& variants, std::function<void(const QString&)> caption)
    : s_(s), variants_(variants), caption_(std::move(caption)) {}

TransferCounts TradeTransfer::transfer(const TradeScope& scope, const QString& counterCode, const QString& ownTmId) {
    return run(scope, counterCode, ownTmId, false);
}

TransferCounts TradeTransfer::transferOld(const TradeScope& scope, const QString& counterCode,
                                          const QString& ownTmId) {
    return run(scope, counterCode, ownTmId, true);
}

qint64 TradeTransfer::insert(const QString& book, const Columns& columns, const db::Params& selectParams,
                             const QString& from, const db::Params& fromParams) {
    db::Connection& c = s_.db();
    const qint64 rows = c.scalar(QStringLiteral("SELECT COUNT(*) %1").arg(from), fromParams).toLongLong();
    db::Params params = selectParams;
    for (const auto& item : fromParams.items())
        params.add(item.second);
    if (rows == 0)
        return 0;
    QStringList names, values;
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    names << QStringLiteral("TRN_SLNO");
    values << c.dialect().nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), rows);
    return c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 %4")
                         .arg(book, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), from),
                     params);
}

TransferCounts TradeTransfer::run(const TradeScope& scope, const QString& counterCode, const QString& ownTmId,
                                  bool old) {
    db::Connection& c = s_.db();
    const QString day = scope.sql(s_);
    const QString book = s_.table(tables::CUTRNMAST);
    const QString custodialBook = s_.table(tables::CUCTRNMAST);
    const QString fixes = s_.table(tables::CUPARTYMST_FIXES);
    const QString parties = s_.table(tables::CUPARTYMST);
    const QString branches = s_.table(tables::CUBRANCHFILE);
    const QString counter = counterCode.trimmed();

    const bool clearing = IsClearingStarted(s_, scope.date);
    const QString clearingHouse = s_.vars.clearingHouse;

    // Reverse codes and ignored users come with the trade-editing tables; an
    // installation without them has none.
    if (!old && variants_.reverseCodes) {
        const db::Dialect& d = c.dialect();
        if (d.tableExists(c, s_.user, tables::CUREVERSE_CODE.text())) {
            const QString reverse = s_.table(tables::CUREVERSE_CODE);
            for (const char* column : {"CODE", "USERID"}) {
                const QString source = QLatin1String(column) == QLatin1String("CODE") ? QStringLiteral("ORGCLIENTID")
                                                                                      : QStringLiteral("USERID");
                c.execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MAX(R.REVERSE) FROM %2 R WHERE "
                                         "R.EXCHANGE = 'NSE' AND R.%3 = %1.%4) WHERE %5 AND EXISTS (SELECT 1 FROM %2 R "
                                         "WHERE R.EXCHANGE = 'NSE' AND R.%3 = %1.%4)")
                              .arg(day, reverse, QLatin1String(column), source, scope.where()),
                          scope.params());
            }
        }
        if (d.tableExists(c, s_.user, tables::IGNORE_USER.text()))
            c.execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y' WHERE %2 AND USERID IN (SELECT I.USERID FROM %3 I)")
                          .arg(day, scope.where(), s_.table(tables::IGNORE_USER)),
                      scope.params());
    }

    // Which waiting rows go where.
    Filters f;
    const bool routing = !old && variants_.custodialRouting;
    if (routing) {
        f.own = QStringLiteral("T.CLIENTCODE IN (SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND "
                               "(F.CUSTODIAN IS NULL OR F.CUSTODIAN = 'N'))")
                    .arg(fixes);
        f.ownParams.add(scope.exchange);
        f.custodial = QStringLiteral("T.CLIENTCODE IN (SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND "
                                     "F.CUSTODIAN = 'Y')")
                          .arg(fixes);
        f.custodialParams.add(scope.exchange);
        f.skipped = QStringLiteral("1 = 0");
    } else if (old) {
        f.own = ownTmId.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("T.TMID = ?");
        f.custodial = ownTmId.isEmpty() ? QStringLiteral("T.TMID IS NOT NULL")
                                        : QStringLiteral("T.TMID IS NOT NULL AND T.TMID <> ?");
        if (!ownTmId.isEmpty()) {
            f.ownParams.add(ownTmId);
            f.custodialParams.add(ownTmId);
        }
        f.skipped = QStringLiteral("1 = 0");
    } else {
        f.own = (ownTmId.isEmpty() ? QStringLiteral("T.TMID IS NULL") : QStringLiteral("(T.TMID = ? OR T.TMID IS NULL)")) +
                QStringLiteral(" AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN ('17', '19'))");
        f.custodial = (ownTmId.isEmpty() ? QStringLiteral("(T.TMID IS NOT NULL") : QStringLiteral("((T.TMID IS NOT NULL AND T.TMID <> ?)")) +
                      QStringLiteral(" OR T.CPCODE IS NOT NULL)");
        if (!ownTmId.isEmpty()) {
            f.ownParams.add(ownTmId);
            f.custodialParams.add(ownTmId);
        }
        f.skipped = QStringLiteral("T.TRADESTATUS IN ('17', '19')");
    }
    const auto from = [&](const QString& filter, const db::Params& filterParams, bool withParties) {
        db::Params params = scope.params();
        for (const auto& item : filterParams.items())
            params.add(item.second);
        return std::pair{QStringLiteral("FROM %1 T %2 WHERE %3 AND %4")
                             .arg(day,
                                  withParties ? QStringLiteral("LEFT JOIN %1 M ON M.PAR_CODE = T.CLIENTCODE").arg(parties)
                                              : QString(),
                                  scope.where(QStringLiteral("T")), filter),
                         params};
    };
    const auto exchangeColumns = [&](Columns& columns, bool withNew) {
        if (clearing) {
            columns.append({QStringLiteral("EXCHANGE"), QStringLiteral("?")});
            if (withNew)
                columns.append({QStringLiteral("EXCH_NEW"), QStringLiteral("T.EXCHANGE")});
        } else {
            columns.append({QStringLiteral("EXCHANGE"), QStringLiteral("T.EXCHANGE")});
            if (withNew)
                columns.append({QStringLiteral("EXCH_NEW"), QStringLiteral("T.EXCH_NEW")});
        }
    };
    // The clearing house stands first in the select lists.
    const db::Params house = clearing ? db::Params{clearingHouse} : db::Params{};

    const qint64 lastRowId =
        c.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(QLatin1String(db::kRowIdColumn), book))
            .toLongLong();

    // Own trades.
    Columns own = copied();
    own.append({QStringLiteral("TRN_QTY"), QStringLiteral("T.TRN_QTY")});
    own.append({QStringLiteral("CLIENTCODE"), QStringLiteral("T.CLIENTCODE")});
    own.append({QStringLiteral("TRADESTATUS"), QStringLiteral("T.TRADESTATUS")});
    own.append({QStringLiteral("TRN_BROK"), QStringLiteral("T.TRN_BROK")});
    own.append({QStringLiteral("BROKROUND"), QStringLiteral("T.BROKROUND")});
    own.append({QStringLiteral("BUYSELLIND"), QStringLiteral("T.BUYSELLIND")});
    own.append({QStringLiteral("ORDER_TIME"), QStringLiteral("T.ORDER_TIME")});
    own.append({QStringLiteral("UNIT"), QStringLiteral("T.UNIT")});
    if (!old) {
        own.append({QStringLiteral("CTCLID"), QStringLiteral("T.CTCLID")});
        own.append({QStringLiteral("REVERSECODE"), QStringLiteral("T.REVERSECODE")});
        own.append({QStringLiteral("APFLAG"), QStringLiteral("T.APFLAG")});
        own.append({QStringLiteral("BRCODE"), QStringLiteral("M.BRANCHIND")});
        own.append({QStringLiteral("RM_CODE"), QStringLiteral("M.RMCODE")});
        own.append({QStringLiteral("CPCODE"), QStringLiteral("T.CPCODE")});
    }
    exchangeColumns(own, !old);
    const auto [ownFrom, ownParams] = from(f.own, f.ownParams, !old);
    TransferCounts counts;
    insert(book, own, house, ownFrom, ownParams);

    // Mirror rows on the counter account.
    const bool mirrors = old || GetNotCrContra(s_) != QLatin1String("Y");
    if (mirrors) {
        if (caption_)
            caption_(QStringLiteral("Importing Exchange Trades"));
        Columns mirror = own;
        remove(mirror, {QStringLiteral("TRN_QTY"), QStringLiteral("CLIENTCODE"), QStringLiteral("TRN_BROK"),
                        QStringLiteral("BROKROUND"), QStringLiteral("BUYSELLIND"), QStringLiteral("UNIT"),
                        QStringLiteral("REVERSECODE"), QStringLiteral("BRCODE"), QStringLiteral("RM_CODE")});
        mirror.append({QStringLiteral("TRN_QTY"), QStringLiteral("-T.TRN_QTY")});
        mirror.append({QStringLiteral("TRN_BROK"), QStringLiteral("0")});
        mirror.append({QStringLiteral("BROKROUND"), QStringLiteral("0")});
        mirror.append({QStringLiteral("BUYSELLIND"), kSwapped});
        db::Params extra;
        if (old) {
            mirror.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
            mirror.append({QStringLiteral("CLIENTCODE"),
                           QStringLiteral("COALESCE((SELECT MIN(B.BROKERCODE) FROM %1 B WHERE B.RECORDTYPE IS NULL "
                                          "AND B.BRANCHCODE = T.USERID), ?)")
                               .arg(branches)});
        } else if (variants_.validCodeMirrors) {
            remove(mirror, {QStringLiteral("APFLAG")});
            mirror.append({QStringLiteral("CLIENTCODE"),
                           QStringLiteral("COALESCE((SELECT MIN(B.BROKERCODE) FROM %1 B WHERE B.RECORDTYPE = 'V' "
                                          "AND B.BRANCHCODE = T.ORGCLIENTID), ?)")
                               .arg(branches)});
        } else {
            mirror.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
            mirror.append({QStringLiteral("CLIENTCODE"), QStringLiteral("COALESCE(T.REVERSECODE, ?)")});
        }
        // The counter code stands after the clearing house in the select list.
        remove(mirror, {QStringLiteral("EXCHANGE"), QStringLiteral("EXCH_NEW")});
        Columns ordered;
        exchangeColumns(ordered, !old);
        ordered += mirror;
        db::Params params = house;
        params.add(counter.isEmpty() ? QVariant() : QVariant(counter));
        const auto [mirrorFrom, mirrorParams] = from(f.own, f.ownParams, false);
        insert(book, ordered, params, mirrorFrom, mirrorParams);
    }

    // Custodial trades and their mirrors.
    if (caption_)
        caption_(old ? QStringLiteral("Importing Custodian Trades") : QStringLiteral(" Importing Custodian Trades "));
    Columns custodial = copied();
    custodial.append({QStringLiteral("TRN_QTY"), QStringLiteral("T.TRN_QTY")});
    custodial.append({QStringLiteral("CLIENTCODE"), QStringLiteral("T.CLIENTCODE")});
    custodial.append({QStringLiteral("TRADESTATUS"), old ? QStringLiteral("T.TRADESTATUS") : QStringLiteral("'11'")});
    custodial.append({QStringLiteral("TRN_BROK"), QStringLiteral("T.TRN_BROK")});
    custodial.append({QStringLiteral("BROKROUND"), QStringLiteral("T.BROKROUND")});
    custodial.append({QStringLiteral("BUYSELLIND"), QStringLiteral("T.BUYSELLIND")});
    custodial.append({QStringLiteral("UNIT"), QStringLiteral("T.UNIT")});
    if (!old) {
        custodial.append({QStringLiteral("APFLAG"), QStringLiteral("T.APFLAG")});
        custodial.append({QStringLiteral("BRCODE"), QStringLiteral("M.BRANCHIND")});
        custodial.append({QStringLiteral("RM_CODE"), QStringLiteral("M.RMCODE")});
        custodial.append({QStringLiteral("CPCODE"), QStringLiteral("T.CPCODE")});
    }
    Columns custodialOrdered;
    exchangeColumns(custodialOrdered, !old);
    custodialOrdered += custodial;
    const auto [custodialFrom, custodialParams] = from(f.custodial, f.custodialParams, !old);
    insert(custodialBook, custodialOrdered, house, custodialFrom, custodialParams);

    Columns custodialMirror = custodial;
    remove(custodialMirror, {QStringLiteral("TRN_QTY"), QStringLiteral("CLIENTCODE"), QStringLiteral("TRN_BROK"),
                             QStringLiteral("BROKROUND"), QStringLiteral("BUYSELLIND"), QStringLiteral("UNIT"),
                             QStringLiteral("BRCODE"), QStringLiteral("RM_CODE")});
    custodialMirror.append({QStringLiteral("TRN_QTY"), QStringLiteral("-T.TRN_QTY")});
    custodialMirror.append({QStringLiteral("TRN_BROK"), QStringLiteral("0")});
    custodialMirror.append({QStringLiteral("BROKROUND"), QStringLiteral("0")});
    custodialMirror.append({QStringLiteral("BUYSELLIND"), kSwapped});
    custodialMirror.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
    custodialMirror.append({QStringLiteral("CLIENTCODE"), QStringLiteral("?")});
    Columns custodialMirrorOrdered;
    exchangeColumns(custodialMirrorOrdered, !old);
    custodialMirrorOrdered += custodialMirror;
    db::Params mirrorParams = house;
    mirrorParams.add(counter.isEmpty() ? QVariant() : QVariant(counter));
    const auto [cmFrom, cmParams] = from(f.custodial, f.custodialParams, false);
    insert(custodialBook, custodialMirrorOrdered, mirrorParams, cmFrom, cmParams);

    // Marked: what a step took, and what is skipped by design.
    QString taken = QStringLiteral("(%1) OR (%2) OR (%3)").arg(f.own, f.custodial, f.skipped);
    taken.replace(QStringLiteral("T."), day + QLatin1Char('.'));
    db::Params markParams;
    QString set = QStringLiteral("IMP_FLAG = 'Y'");
    if (clearing) {
        set += QStringLiteral(", EXCH_NEW = EXCHANGE, EXCHANGE = ?");
        markParams.add(clearingHouse);
    }
    for (const auto& item : scope.params().items())
        markParams.add(item.second);
    for (const auto& item : f.ownParams.items())
        markParams.add(item.second);
    for (const auto& item : f.custodialParams.items())
        markParams.add(item.second);
    counts.taken = c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND (%4)").arg(day, set, scope.where(), taken),
                             markParams);

    db::Query waiting = c.query(QStringLiteral("SELECT COUNT(*), MIN(T.CLIENTCODE) FROM %1 T WHERE %2")
                                    .arg(day, scope.where(QStringLiteral("T"))),
                                scope.params());
    if (waiting.next())
        counts.waiting = waiting.integer(0);
    if (counts.waiting > 0) {
        db::Query codes = c.query(QStringLiteral("SELECT DISTINCT T.CLIENTCODE FROM %1 T WHERE %2 ORDER BY 1")
                                      .arg(day, scope.where(QStringLiteral("T"))),
                                  scope.params());
        while (codes.next())
            counts.waitingCodes << codes.text(0);
    }
    stampInserted(scope, lastRowId);
    return counts;
}

// GST state codes, reference prices and remarks of the rows this transfer inserted.
void TradeTransfer::stampInserted(const TradeScope& scope, qint64 lastRowId) {
    db::Connection& c = s_.db();
    const QString book = s_.table(tables::CUTRNMAST);
    const QString inserted = QStringLiteral("%1 > ? AND TRADE_DATE = ?").arg(QLatin1String(db::kRowIdColumn));
    const db::Params params{lastRowId, scope.date};
    const QString parameters = s_.table(tables::CUPARA);
    c.execute(
        QStringLiteral(
            "UPDATE %1 SET CLIENT_STATECD = CASE WHEN EXISTS (SELECT 1 FROM %2 M WHERE M.PAR_CODE = %1.CLIENTCODE) "
            "THEN COALESCE((SELECT M.GSTSTATECODE FROM %2 M WHERE M.PAR_CODE = %1.CLIENTCODE), "
            "(SELECT P.DEF_STCODE FROM %3 P WHERE P.EXCHANGE = %1.EXCHANGE)) END, "
            "DEALING_STATECD = CASE WHEN EXISTS (SELECT 1 FROM %4 B WHERE B.CODE = %1.BRCODE) "
            "THEN COALESCE((SELECT B.STCODE FROM %4 B WHERE B.CODE = %1.BRCODE), "
            "(SELECT P.DEF_STCODE FROM %3 P WHERE P.EXCHANGE = %1.EXCHANGE)) END WHERE %5")
            .arg(book, s_.table(tables::CUPARTYMST), parameters, s_.table(tables::BRANCHMST), inserted),
        params);
    const QString rates = s_.table(tables::RBIREFRATE);
    c.execute(QStringLiteral("UPDATE %1 SET REF_PRICE = (SELECT MAX(R.REF_RATE) FROM %2 R WHERE R.TRDATE = ? AND "
                             "R.SYMB = %1.SYMBOL) WHERE %3 AND SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY') AND EXISTS "
                             "(SELECT 1 FROM %2 R WHERE R.TRDATE = ? AND R.SYMB = %1.SYMBOL)")
                  .arg(book, rates, inserted),
              {scope.date, lastRowId, scope.date, scope.date});
    if (variants_.terminalRemarks) {
        const int key = scope.exchange == QLatin1String("BSE") ? 13 : 12;
        const QString match =
            QStringLiteral("FROM %1 B WHERE B.REMARKS IS NOT NULL AND B.EXCHANGE = ? AND "
                           "B.EXCHANGE = COALESCE(%2.EXCH_NEW, %2.EXCHANGE) AND B.BRANCHCODE = %2.USERID AND "
                           "SUBSTR(B.CTCLID, 1, %3) = SUBSTR(%2.CTCLID, 1, %3)")
                .arg(s_.table(tables::CUBRANCHFILE), book)
                .arg(key);
        if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND (SELECT COUNT(*) %3) > 1").arg(book, inserted, match),
                     {lastRowId, scope.date, scope.exchange}))
            throw db::DbError(db::ora::SubqueryManyRows,
                              QStringLiteral("single-row subquery returns more than one row (terminal remarks)"));
        c.execute(QStringLiteral("UPDATE %1 SET REMARK = (SELECT B.REMARKS %2) WHERE %3 AND "
                                 "COALESCE(EXCH_NEW, EXCHANGE) = ?")
                      .arg(book, match, inserted),
                  {scope.exchange, lastRowId, scope.date, scope.exchange});
    }
}

}  // namespace velto::trades

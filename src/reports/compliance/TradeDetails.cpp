/*
 * Lists the imported trades of an exchange and date range and turns them into text for the grid or
 * an export file. tradeDetails does the whole selection in one query; gridFields and fileFields
 * then share one field order and differ in how the day is written. writeTradeDetailFile checks
 * every field against the file's encoding before it opens the file, so a refusal leaves nothing
 * behind.
 */
#include "TradeDetails.h"

#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/files/UnwrittenLetters.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"

#include <QLocale>

namespace velto::reports::compliance {

namespace {

// The house accounts the exchanges' files carry beside the firm's own codes.
const QStringList kHouseCodes{QStringLiteral("CNSE"), QStringLiteral("CBSE"), QStringLiteral("CMCX")};

// A missing rate stays blank, while a real zero is written as a number; that is why TradeDetail
// keeps these three as QVariant.
QString number(const QVariant& value) { return value.isNull() ? QString() : format::plainForm(value.toDouble()); }

// The order here must match the 15 headings in writeTradeDetailFile, which pairs the two lists by
// index.
QStringList fields(const TradeDetail& t, const QString& day) {
    return {t.orderTime,
            t.tradeTime,
            day,
            t.orderNo,
            t.tradeNo,
            t.contractNo,
            t.code,
            t.name,
            t.contract,
            format::plainForm(t.bought),
            format::plainForm(t.sold),
            format::plainForm(t.net),
            number(t.marketRate),
            number(t.netRate),
            number(t.brokerage)};
}

}  // namespace

QList<TradeDetail> tradeDetails(const Session& s, const TradeDetailRequest& r) {
    const db::Dialect& d = s.db().dialect();
    // An empty or zero market lot is read as the import reads it.
    const QString lots =
        d.decimalSql(QStringLiteral("T.TRN_QTY")) + QStringLiteral(" / COALESCE(NULLIF(C.MKTLOT, 0), 1000)");
    // A trade's EXCH_NEW, where set, takes the place of its EXCHANGE in the joins as well as in
    // the filter.
    const QString exchange = QStringLiteral("COALESCE(T.EXCH_NEW, T.EXCHANGE)");
    // Values are bound by position: the exchange assumed for a contract note without one, the
    // trade status, the exchange, the two dates, then the client if given, and the house codes
    // last.
    db::Params params{QStringLiteral("NSE"), QStringLiteral("11"), r.exchange, r.from, r.to};
    QString client;
    if (!r.client.isEmpty()) {
        client = QStringLiteral(" AND T.CLIENTCODE = ?");
        params.add(r.client);
    }
    // The query has three question marks for these codes, so a change to the length of kHouseCodes
    // needs the same change there.
    for (const QString& code : kHouseCodes)
        params.add(code);
    // Client, settings and contract are inner joins, so a trade lacking one of them is not listed;
    // a missing contract note only leaves its number blank. CODE shows the short code where there
    // is one, but the client filter and the exclusions compare CLIENTCODE.
    auto q = s.db().query(
        QStringLiteral(
            "SELECT T.ORDER_TIME, T.TRADE_TIME, T.TRADE_DATE, T.ORDERNO, T.TRADENO, N.CONTNO, "
            "COALESCE(F.SHORTCODE, T.CLIENTCODE) AS CODE, P.PAR_NAME, T.SECURITYNAME, "
            "CASE WHEN T.TRN_QTY > 0 THEN %1 ELSE 0 END, CASE WHEN T.TRN_QTY < 0 THEN %1 ELSE 0 END, %1, "
            "T.TRADEPRICE, T.NETPRICE, T.TRN_BROK FROM %2 T JOIN %3 P ON P.PAR_CODE = T.CLIENTCODE "
            "JOIN %4 F ON F.PARTY_CD = T.CLIENTCODE AND F.EXCHANGE = %5 "
            "JOIN %6 C ON C.CONTNAME = T.SECURITYNAME AND C.EXCHANGE = %5 "
            "LEFT JOIN %7 N ON N.PARTY_CD = T.CLIENTCODE AND N.PDATE = T.TRADE_DATE "
            "AND COALESCE(N.EXCHANGE, ?) = %5 "
            "WHERE T.TRADESTATUS = ? AND %5 = ? AND T.TRADE_DATE >= ? AND T.TRADE_DATE <= ?%8 "
            "AND NOT EXISTS (SELECT 1 FROM %9 A WHERE A.COMCMID = T.CLIENTCODE) AND T.CLIENTCODE NOT IN (?, ?, ?) "
            "ORDER BY CODE, T.SECURITYNAME, T.TRADE_TIME")
            .arg(lots, s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), settingsJoinSql(s), exchange,
                 s.table(tables::CUCONTRACTS), s.table(tables::CUPARTYCONT), client, s.table(tables::CUPARA)),
        params);
    QList<TradeDetail> trades;
    while (q.next()) {
        TradeDetail t;
        t.orderTime = q.text(0);
        t.tradeTime = q.text(1);
        t.tradeDate = q.date(2);
        t.orderNo = q.text(3);
        t.tradeNo = q.text(4);
        t.contractNo = q.text(5);
        t.code = q.text(6);
        t.name = q.text(7);
        t.contract = q.text(8);
        // Quantities keep their sign: -2000 with a market lot of 1000 gives bought 0, sold -2 and
        // net -2. With a lot of 0 the divisor is also 1000.
        t.bought = q.number(9);
        t.sold = q.number(10);
        t.net = q.number(11);
        t.marketRate = q.value(12);
        t.netRate = q.value(13);
        t.brokerage = q.value(14);
        trades << t;
    }
    return trades;
}

QStringList gridFields(const TradeDetail& t) { return fields(t, t.tradeDate.toString(QStringLiteral("dd-MM-yyyy"))); }

QStringList fileFields(const TradeDetail& t) {
    // The C locale keeps the month name in English whatever the user's language.
    return fields(t, QLocale::c().toString(t.tradeDate, QStringLiteral("dd-MMM-yyyy")));
}

QString writeTradeDetailFile(const QString& path, const QList<TradeDetail>& trades) {
    const QStringList heading{QStringLiteral("TRADE_ORDERTIME"),
                              QStringLiteral("TRADE_TRADETIME"),
                              QStringLiteral("TRADE_DATE"),
                              QStringLiteral("ORDER_NO"),
                              QStringLiteral("TRADE_NO"),
                              QStringLiteral("CONTRACT_NOTE_NO"),
                              QStringLiteral("CODE"),
                              QStringLiteral("NAME"),
                              QStringLiteral("SCRIP_NAME"),
                              QStringLiteral("PURQTY"),
                              QStringLiteral("SALEQTY"),
                              QStringLiteral("TOTAL_QTY"),
                              QStringLiteral("TRN_MKTRATE"),
                              QStringLiteral("TRN_NETRATE"),
                              QStringLiteral("TRN_BROK")};
    constexpr files::Encoding kEncoding = files::Encoding::Windows1252;
    // Told before the file is made: an inspector's file is whole or not there.
    files::UnwrittenLetters unwritten(kEncoding);
    // All trades are checked before any is written, so the refusal can cover every one of them.
    // The headings are plain ASCII and need no check.
    for (const TradeDetail& t : trades) {
        const QStringList fields = fileFields(t);
        for (qsizetype i = 0; i < fields.size(); ++i)
            unwritten.check(t.code, heading[i], fields[i]);
    }
    if (unwritten.any())
        return unwritten.refusal();
    files::TextFileWriter out(path, kEncoding);
    out.writeLine(format::csvLine(heading));
    for (const TradeDetail& t : trades)
        out.writeLine(format::csvLine(fileFields(t)));
    out.commit();
    return {};
}

}  // namespace velto::reports::compliance

/*
 * Reads the trades of one custodial day with their contract numbers, charges and party
 * particulars, and sets them as the data of the report layout CONTFO_CUST_RP. noteReport calls
 * noteReportData, which runs the statement from noteReportQuery and rewrites two of its columns
 * row by row. It finds columns by name, so the names in the SELECT and the lookups have to change
 * together.
 */
#include "CustodianNoteReport.h"

#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QLocale>

namespace velto::contracts::custodian {

namespace {

// A contract line of the register matches a trade's: the side from the
// quantity's sign, the strike the book keeps to four decimals to the
// register's two (a future's none to 0), NULL option types alike.
QString registerLine(const db::Dialect& dialect, const QString& alias) {
    // Relies on the trades having the alias t in the statement around it; the other alias goes
    // into the SQL as it stands. A trade's strike of 82.5000 meets a register strike of 82.50.
    return QStringLiteral(
               "%1.EXCHANGE = t.EXCHANGE AND %1.CONTNAME = t.SECURITYNAME AND COALESCE(%1.OPTIONTYPE, ' ') = "
               "COALESCE(t.OPTIONTYPE, ' ') AND COALESCE(%1.STRIKEPRICE, 0) = COALESCE(%2, 0) AND %1.BSFLAG = "
               "CASE WHEN t.TRN_QTY > 0 THEN 'BUY' ELSE 'SELL' END")
        .arg(alias, dialect.roundSql(QStringLiteral("t.STRIKEPRICE"), 2));
}

}  // namespace

// Question marks are filled by position: the exchange for the parameter row, the exchange and day
// for the trades, then the client. The client's condition stands last in the text, so its value is
// added last, and an empty client adds neither.
BoundQuery noteReportQuery(const Session& s, const CustodianDay& day) {
    const auto& dialect = s.db().dialect();
    BoundQuery out;
    // The parameters' row comes before the trades' conditions in the text.
    out.params = {day.exchange, day.exchange, day.day};
    QString client;
    if (!day.client.isEmpty()) {
        client = QStringLiteral(" AND t.CLIENTCODE = ?");
        out.params.add(day.client);
    }
    const QString orderNo = QStringLiteral("CAST(t.ORDERNO AS VARCHAR(30))");
    // TRN_QTY is among the grouped columns, so only equal quantities merge: three purchases of
    // 1000 give '3000   Buy', while purchases of 1000 and 2000 give two rows. Charges are joined
    // on the left, so a trade without them stays with null amounts; one without a register, party
    // or parameter row drops out. COALESCE keeps trades with a null status, which NOT IN alone
    // would lose. Order numbers longer than eight characters are cut to their last eight.
    out.sql =
        QStringLiteral(
            "SELECT t.TRADE_DATE AS TRADE_DATE, t.CLIENTCODE AS CLIENTCODE, p.PAR_NAME AS PAR_NAME, "
            "t.SYMBOL AS SYMBOL, t.EXPIRYDATE AS EXPIRYDATE, t.SECURITYNAME AS SECURITYNAME, "
            "t.OPTIONTYPE AS OPTIONTYPE, t.STRIKEPRICE AS STRIKEPRICE, CASE WHEN t.TRN_QTY > 0 THEN "
            "CAST(SUM(t.TRN_QTY) AS VARCHAR(20)) || '   Buy' ELSE CAST(-SUM(t.TRN_QTY) AS VARCHAR(20)) || '   Sale' "
            "END AS QTY, SUM(CASE WHEN t.TRN_QTY > 0 THEN t.TRN_QTY ELSE 0 END) AS BUYQTY, "
            "SUM(CASE WHEN t.TRN_QTY < 0 THEN -t.TRN_QTY ELSE 0 END) AS SALEQTY, "
            "ABS(SUM(t.TRN_QTY * t.TRADEPRICE)) AS VALUE, MIN(t.TRADE_TIME) AS TRADE_TIME, "
            "MIN(t.TRADENO) AS TRADENO, MIN(CASE WHEN LENGTH(%1) > 8 THEN SUBSTR(%1, LENGTH(%1) - 7) ELSE %1 END) "
            "AS ORDERNO, MIN(t.ORDER_TIME) AS ORDER_TIME, c.DEBIT AS BROK_STAX, c.BROK AS BROK, c.STAX AS STAX, "
            "r.CONTSLNO AS CONTSLNO, p.PAR_ADD1 AS PAR_ADD1, p.PAR_ADD2 AS PAR_ADD2, p.PAR_ADD3 AS PAR_ADD3, "
            "p.PAR_ADD4 AS PAR_ADD4, p.ITAXNO AS ITAXNO, p.CITY AS CITY, p.STATE AS STATE, p.PINCODE AS PINCODE, "
            "CAST(NULL AS VARCHAR(1)) AS STAXREGNO, pa.PANNO AS PANNO, 0 AS TOTALSTT, "
            "CAST(NULL AS VARCHAR(6)) AS SETTNO, SUBSTR(t.INSTRUMENT_TYPE, 1, 3) AS CONTRACT, c.MKTRATE AS MKTRATE, "
            "CAST(NULL AS VARCHAR(1)) AS MAPIN, c.CUST_TRXN AS CUST_TRXN, c.CUST_SEBI AS CUST_SEBI, "
            "c.CUST_STAMP AS CUST_STAMP "
            "FROM %2 t JOIN %3 r ON r.PDATE = t.TRADE_DATE AND r.PARTY_CD = t.CLIENTCODE AND %4 "
            "LEFT JOIN %5 c ON c.TRADE_DATE = t.TRADE_DATE AND c.CLIENTCD = t.CLIENTCODE AND %6 "
            "JOIN %7 p ON p.PAR_CODE = t.CLIENTCODE JOIN %8 pa ON pa.EXCHANGE = ? "
            "WHERE t.EXCHANGE = ? AND t.TRADE_DATE = ? AND COALESCE(t.TRADESTATUS, ' ') NOT IN ('BF', 'CF', 'CL')%9 "
            "GROUP BY t.TRN_QTY, t.TRADE_DATE, t.CLIENTCODE, p.PAR_NAME, t.SYMBOL, t.EXPIRYDATE, t.SECURITYNAME, "
            "t.OPTIONTYPE, t.STRIKEPRICE, c.DEBIT, c.BROK, c.STAX, r.CONTSLNO, p.PAR_ADD1, p.PAR_ADD2, p.PAR_ADD3, "
            "p.PAR_ADD4, p.ITAXNO, p.CITY, p.STATE, p.PINCODE, pa.PANNO, t.INSTRUMENT_TYPE, c.MKTRATE, "
            "c.CUST_TRXN, c.CUST_SEBI, c.CUST_STAMP ")
            .arg(orderNo, s.table(tables::CUCTRNMAST), s.table(tables::CUCPARTYCONT),
                 registerLine(dialect, QStringLiteral("r")), s.table(tables::CUST_CUCHARGES),
                 registerLine(dialect, QStringLiteral("c")), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                 client);
    // Negative quantities sort first, so where the other keys are equal, sales come before
    // purchases.
    out.sql += QStringLiteral("ORDER BY %1, t.STRIKEPRICE, %2, t.CLIENTCODE, r.CONTSLNO, t.TRN_QTY")
                   .arg(dialect.binaryText(QStringLiteral("t.SECURITYNAME")),
                        dialect.binaryText(QStringLiteral("COALESCE(t.OPTIONTYPE, ' ')")));
    return out;
}

report::ReportData noteReportData(const Session& s, const CustodianDay& day) {
    db::Query q = noteReportQuery(s, day).open(s.db());
    report::ReportData data;
    // Upper case lets the lookups below work whatever case the database returns the names in.
    for (int i = 0; i < q.columnCount(); ++i)
        data.fields << q.columnName(i).toUpper();
    const int expiry = int(data.fields.indexOf(QStringLiteral("EXPIRYDATE")));
    const int settlement = int(data.fields.indexOf(QStringLiteral("SETTNO")));
    const int contract = int(data.fields.indexOf(QStringLiteral("CONTRACT")));
    const int symbol = int(data.fields.indexOf(QStringLiteral("SYMBOL")));
    while (q.next()) {
        if (data.kinds.empty())
            for (int i = 0; i < q.columnCount(); ++i)
                data.kinds.push_back(q.fieldKind(i));
        QVariantList row;
        for (int i = 0; i < q.columnCount(); ++i)
            row << q.value(i);
        const QDate expires = q.date(expiry);
        QString month;
        // Without a valid expiry SETTNO stays null and CONTRACT gets no month. The C locale keeps
        // the month names English on every machine.
        if (expires.isValid()) {
            row[settlement] = expires.toString(QStringLiteral("MMyyyy"));
            month = expires.toString(QStringLiteral("yy")) +
                    QLocale::c().monthName(expires.month(), QLocale::ShortFormat).toUpper();
        }
        // For symbol USDINR, expiry 25 August 2023 and an instrument type beginning with FUT,
        // SETTNO becomes "082023" and CONTRACT "USDINR23AUGFUT".
        row[contract] = q.text(symbol) + month + q.text(contract);
        data.rows.push_back(std::move(row));
    }
    // The kinds were read before the two columns were rewritten, so they are set to text here.
    // With no rows the list is empty and must not be indexed.
    if (!data.kinds.empty())
        data.kinds[settlement] = data.kinds[contract] = db::FieldKind::Text;
    return data;
}

// The data is read in full before the report is returned, so a later change in the book does not
// reach it.
std::shared_ptr<report::Report> noteReport(const Session& s, const CustodianDay& day) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("CONTFO_CUST_RP")));
    r->setDataSource(noteReportData(s, day));
    return r;
}

}  // namespace velto::contracts::custodian

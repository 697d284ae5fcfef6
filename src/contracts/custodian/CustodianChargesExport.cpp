/*
 * Writes one client's custodial charges of a day as a CSV file. writeChargesFile has the database
 * add up the GST and the totals, turns the rows into text in memory, and opens the file only once
 * there is at least one line. The small helpers give the GST expression and the forms of dates and
 * numbers.
 */
#include "CustodianChargesExport.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include "contracts/NoteEncoding.h"
#include "platform/format/Csv.h"
#include "platform/format/Format.h"
#include "schema/Tables.h"

#include <QLocale>
#include <stdexcept>

namespace velto::contracts::custodian {

namespace {

// Every GST part of a charge row: the brokerage's, the transaction
// charges' and the SEBI fee's, each of CGST, SGST, IGST and UTT.
QString gstParts() {
    // Three prefixes by four taxes make twelve terms, from c.CGST to c.SEBI_CHRG_UTT. Each is
    // coalesced because one null would make the whole sum null. The sum has no brackets of its
    // own, so it fits inside SUM or between plus signs, but not beside a multiplication.
    QStringList parts;
    for (const char* prefix : {"", "TRXN_CHRG_", "SEBI_CHRG_"})
        for (const char* tax : {"CGST", "SGST", "IGST", "UTT"})
            parts << QStringLiteral("COALESCE(c.%1%2, 0)").arg(QLatin1String(prefix), QLatin1String(tax));
    return parts.join(QStringLiteral(" + "));
}

// "12-AUG-23": the date as the database wrote it into text.
QString databaseDateText(const QDate& day) {
    // The month comes from the C locale, so it stays English whatever the user's settings.
    return day.toString(QStringLiteral("dd-")) + QLocale::c().monthName(day.month(), QLocale::ShortFormat).toUpper() +
           day.toString(QStringLiteral("-yy"));
}

// A null gives an empty field, which keeps it distinct from a stored 0.
QString numberField(const QVariant& value) {
    return value.isNull() ? QString() : format::databaseNumberText(value.toDouble());
}

}  // namespace

ui::Message noCharges(const CustodianDay& day) {
    return {QStringLiteral("Message"),
            QStringLiteral("No custodial charges of %1 on %2.")
                .arg(day.client, day.day.toString(QStringLiteral("dd-MM-yyyy"))),
            ui::Icon::Information};
}

qint64 writeChargesFile(const Session& s, const CustodianDay& day, const QString& path) {
    const QString gst = gstParts();
    // Option type and strike are coalesced on both sides of the join, as two nulls would not
    // compare equal and such contracts would be lost. Brokerage 100, transaction charges 20, SEBI
    // fee 1, GST 21.78 and stamp duty 5 give a total of 147.78. CONTSLNO is grouped by because the
    // order needs it.
    db::Query q = s.db().query(
        QStringLiteral(
            "SELECT c.CLIENTCD, p.PAR_NAME, c.TRADE_DATE, c.CONTNAME, c.STRIKEPRICE, c.OPTIONTYPE, c.BSFLAG, "
            "c.CUST_QTY, c.MKTRATE, c.TURNOVER, c.BROK, c.CUST_TRXN, c.CUST_SEBI, SUM(%1), SUM(COALESCE(c.BROK, 0) + "
            "COALESCE(c.CUST_TRXN, 0) + COALESCE(c.CUST_SEBI, 0) + %1 + COALESCE(c.CUST_STAMP, 0)), r.CONTNO, "
            "c.CUST_STAMP FROM %2 c JOIN %3 p ON p.PAR_CODE = c.CLIENTCD JOIN %4 r ON r.EXCHANGE = c.EXCHANGE AND "
            "r.PARTY_CD = c.CLIENTCD AND r.PDATE = c.TRADE_DATE AND r.CONTNAME = c.CONTNAME AND r.BSFLAG = c.BSFLAG "
            "AND COALESCE(r.OPTIONTYPE, ' ') = COALESCE(c.OPTIONTYPE, ' ') AND COALESCE(r.STRIKEPRICE, 0) = "
            "COALESCE(c.STRIKEPRICE, 0) WHERE c.EXCHANGE = ? AND c.TRADE_DATE = ? AND c.CLIENTCD = ? "
            "GROUP BY c.CLIENTCD, p.PAR_NAME, c.TRADE_DATE, c.CONTNAME, c.STRIKEPRICE, c.OPTIONTYPE, c.BSFLAG, "
            "c.CUST_QTY, c.MKTRATE, c.TURNOVER, c.BROK, c.CUST_TRXN, c.CUST_SEBI, r.CONTNO, r.CONTSLNO, c.CUST_STAMP "
            "ORDER BY r.CONTSLNO, c.CUST_QTY")
            .arg(gst, s.table(tables::CUST_CUCHARGES), s.table(tables::CUPARTYMST), s.table(tables::CUCPARTYCONT)),
        {day.exchange, day.day, day.client});
    QString text;
    qint64 lines = 0;
    while (q.next()) {
        // The fields follow the order of kChargesHeader, so a change to either needs the same
        // change in the other and in the SELECT list.
        const QStringList fields{q.text(0),
                                 q.text(1),
                                 databaseDateText(q.date(2)),
                                 q.text(3),
                                 numberField(q.value(4)),
                                 q.text(5),
                                 q.text(6),
                                 numberField(q.value(7)),
                                 numberField(q.value(8)),
                                 numberField(q.value(9)),
                                 numberField(q.value(10)),
                                 numberField(q.value(11)),
                                 numberField(q.value(12)),
                                 numberField(q.value(13)),
                                 numberField(q.value(14)),
                                 q.text(15),
                                 numberField(q.value(16))};
        text += format::csvLine(fields) + QLatin1String("\r\n");
        ++lines;
    }
    // Returning before the file is opened leaves an existing file at `path` untouched.
    if (lines == 0)
        return 0;
    const QByteArray bytes = toWindows1252(QLatin1String(kChargesHeader) + QLatin1String("\r\n") + text);
    // The steps run in order and stop at the first failure. A short write counts as one, so commit
    // is reached only after all bytes were accepted.
    files::SaveFile file(path);
    if (!files::openPrivate(file) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
    return lines;
}

}  // namespace velto::contracts::custodian

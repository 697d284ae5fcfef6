/*
 * Turns the bills of one exchange and trading day into GST invoice rows and prints them through a
 * named layout. The invoice statement groups and sums the bills, readInvoices turns each result
 * row into a report row, and gstInvoiceRows wraps both in a row source. exportInvoices opens that
 * same source once, cuts the stream wherever the client changes, and hands on a report for each
 * client that invoiceExportClients also lists. The cutting relies on the statement's order by
 * client, and the field names, field kinds and row values must keep one common order.
 */
#include "GstInvoice.h"

#include "common/ParameterRow.h"
#include "common/SettingsRows.h"
#include "common/TitleCase.h"

#include <QSet>

namespace velto::billing {

namespace {

// The order is a contract with readInvoices, which fills a row by position: the first 14 fields
// are the statement's columns 0 to 13 unchanged, the other 21 are appended one by one. A field
// added, dropped or moved here needs the same change there.
const QStringList kFields{QStringLiteral("PARTY_CD"),
                          QStringLiteral("UCC_CODE"),
                          QStringLiteral("PAR_NAME"),
                          QStringLiteral("PAR_ADD1"),
                          QStringLiteral("PAR_ADD2"),
                          QStringLiteral("PAR_ADD3"),
                          QStringLiteral("STATE"),
                          QStringLiteral("CITY"),
                          QStringLiteral("PINCODE"),
                          QStringLiteral("ITAXNO"),
                          QStringLiteral("CLIENT_GSTREGNO"),
                          QStringLiteral("TRADEDATE"),
                          QStringLiteral("INVOICEDATE"),
                          QStringLiteral("INVOICENO"),
                          QStringLiteral("BROKNAR"),
                          QStringLiteral("BROK"),
                          QStringLiteral("NSETAXNARR"),
                          QStringLiteral("NSETAX"),
                          QStringLiteral("STAMPNARR"),
                          QStringLiteral("STAMPDUTY"),
                          QStringLiteral("TAX1NARR"),
                          QStringLiteral("TAX1"),
                          QStringLiteral("TAX2NARR"),
                          QStringLiteral("TAX2"),
                          QStringLiteral("TAX3NARR"),
                          QStringLiteral("TAX3"),
                          QStringLiteral("TAX4NARR"),
                          QStringLiteral("TAX4"),
                          QStringLiteral("CGST"),
                          QStringLiteral("SGST"),
                          QStringLiteral("IGST"),
                          QStringLiteral("UTT"),
                          QStringLiteral("GST"),
                          QStringLiteral("TOTALCHRG"),
                          QStringLiteral("SEGMENT")};

std::vector<db::FieldKind> kinds() {
    using Kind = db::FieldKind;
    // Every field starts as text, and the dates and numbers are then marked by name. A name looked
    // up below must stand in kFields: indexOf gives -1 for an unknown one, which would index far
    // outside the vector.
    std::vector<Kind> out(kFields.size(), Kind::Text);
    for (const char* f : {"TRADEDATE", "INVOICEDATE"})
        out[size_t(kFields.indexOf(QLatin1String(f)))] = Kind::Date;
    for (const char* f : {"BROK", "NSETAX", "STAMPDUTY", "TAX1", "TAX2", "TAX3", "TAX4", "CGST", "SGST", "IGST", "UTT",
                          "GST", "TOTALCHRG"})
        out[size_t(kFields.indexOf(QLatin1String(f)))] = Kind::Number;
    return out;
}

// The five charge names, worked out once: stamp duty, then TAX1 to TAX4.
QStringList chargeNames(const Session& s, const QString& exchange) {
    // Columns and defaults pair up by index, and readInvoices picks the names by the same index: 0
    // for stamp duty, 1 to 4 for the four taxes.
    const QStringList columns{QStringLiteral("STAMPDUTYNARR"), QStringLiteral("TAX1NARR"), QStringLiteral("TAX2NARR"),
                              QStringLiteral("TAX3NARR"), QStringLiteral("TAX4NARR")};
    const QStringList defaults{QStringLiteral("Stamp Duty"), QStringLiteral("Tax1Narr"), QStringLiteral("Tax2Narr"),
                               QStringLiteral("Tax3Narr"), QStringLiteral("Tax4Narr")};
    const std::optional<ParameterRow> pa = ParameterRow::of(s, exchange, columns);
    QStringList names;
    for (int i = 0; i < columns.size(); ++i) {
        // A missing parameter row and an empty name both fall back to the default, and the default
        // passes through titleCase as well.
        const QString name = pa ? pa->text(columns[i]) : QString();
        names << titleCase(name.isEmpty() ? defaults[i] : name);
    }
    return names;
}

// The invoices' statement over the clients `clientCondition` names.
QString invoiceSql(const Session& s, const QString& clientCondition) {
    // Bills of a client that share bill date and GST bill number fall into one group and so make
    // one invoice. HAVING tests the group's summed GST, so parts of 9 and -9 cancel out and give
    // no row. The joins are inner: a client lacking a party or settings row drops out. The extra
    // condition lands right after the WHERE terms and must therefore start with " AND", or be
    // empty.
    return QStringLiteral(
               "SELECT d.CLIENTID, p1.SHORTCODE, p.PAR_NAME, p.PAR_ADD1, p.PAR_ADD2, p.PAR_ADD3, p.STATE, p.CITY, "
               "p.PINCODE, p.ITAXNO, p.GSTREGNO, d.BDATE, d.BILLDATE, d.GSTBILLNO, SUM(COALESCE(d.BROK, 0)), "
               "SUM(COALESCE(d.NSETAX, 0)), SUM(COALESCE(d.STAMP, 0)), SUM(COALESCE(d.TAX1, 0)), "
               "SUM(COALESCE(d.TAX2, 0)), SUM(COALESCE(d.TAX3, 0)), SUM(COALESCE(d.TAX4, 0)), "
               "SUM(COALESCE(d.CGST, 0)), SUM(COALESCE(d.SGST, 0)), SUM(COALESCE(d.IGST, 0)), "
               "SUM(COALESCE(d.UTT, 0)), SUM(COALESCE(d.TOTAL_CHRG, 0)) FROM %1 d JOIN %2 p ON p.PAR_CODE = "
               "d.CLIENTID JOIN %3 p1 ON p1.PARTY_CD = d.CLIENTID AND p1.EXCHANGE = d.EXCHANGE WHERE d.BDATE = ? AND "
               "d.EXCHANGE = ?%4 GROUP BY d.CLIENTID, p1.SHORTCODE, p.PAR_NAME, p.PAR_ADD1, p.PAR_ADD2, p.PAR_ADD3, "
               "p.STATE, p.CITY, p.PINCODE, p.ITAXNO, p.GSTREGNO, d.BDATE, d.BILLDATE, d.GSTBILLNO HAVING "
               "SUM(COALESCE(d.CGST, 0) + COALESCE(d.SGST, 0) + COALESCE(d.IGST, 0) + COALESCE(d.UTT, 0)) <> 0 "
               "ORDER BY d.CLIENTID, d.BILLDATE, d.GSTBILLNO")
        .arg(s.table(tables::CUBILL), s.table(tables::CUPARTYMST), settingsJoinSql(s), clientCondition);
}

// Reads the invoices of `sql` into rows of kFields.
void readInvoices(const Session& s, const QString& sql, const db::Params& params, const QStringList& names,
                  const report::RowSource::Sink& sink) {
    db::Query q = s.db().query(sql, params);
    while (q.next()) {
        // Columns 0 to 13 are copied as they come, with a null kept as an empty QVariant. From
        // column 14 on the sums are read as numbers, each placed behind its printed name.
        QVariantList row;
        for (int i = 0; i < 14; ++i)
            row << (q.isNull(i) ? QVariant() : q.value(i));
        const double cgst = q.number(21), sgst = q.number(22), igst = q.number(23), utt = q.number(24);
        // The GST field is added up from the four parts shown beside it, so parts of 9, 9, 0 and 0
        // give 18 and the printed total agrees with them.
        row << QStringLiteral("Brokerage") << q.number(14) << QStringLiteral("Exchange Transation Charges")
            << q.number(15) << names[0] << q.number(16) << names[1] << q.number(17) << names[2] << q.number(18)
            << names[3] << q.number(19) << names[4] << q.number(20) << cgst << sgst << igst << utt
            << (cgst + sgst + igst + utt) << q.number(25) << QStringLiteral("RIR");
        sink(row);
    }
}

}  // namespace

report::RowSource gstInvoiceRows(const Session& s, const GstInvoiceRequest& r) {
    // The request is captured by copy but the session by reference, so the session must outlive
    // the row source. Charge names and invoices are read inside the callback, not when the source
    // is built.
    return report::RowSource(
        kFields,
        [&s, r](const report::RowSource::Sink& sink) {
            const QStringList names = chargeNames(s, r.exchange);
            // Values follow the order of the placeholders: day, exchange, then the client, whose
            // condition comes last in the WHERE clause.
            db::Params params{r.day, r.exchange};
            QString client;
            if (!r.client.isEmpty()) {
                client = QStringLiteral(" AND p.PAR_CODE = ?");
                params.add(r.client);
            }
            readInvoices(s, invoiceSql(s, client), params, names, sink);
        },
        kinds());
}

QStringList invoiceExportClients(const Session& s, const GstInvoiceRequest& r) {
    // DISTINCT is needed because the join yields a client once per bill. GST is not looked at
    // here, so a listed client may still have no invoice; exportInvoices writes only those found
    // in both.
    QString sql = QStringLiteral(
                      "SELECT DISTINCT p.PAR_CODE FROM %1 p JOIN %2 b ON b.CLIENTID = p.PAR_CODE WHERE b.BDATE = ? "
                      "AND b.EXCHANGE = ? AND p.BRANCHIND IS NOT NULL AND p.BRANCHIND NOT LIKE 'TM%' AND p.BRANCHIND "
                      "NOT LIKE 'H.O.%' AND p.BRANCHIND NOT LIKE 'PURC%' AND p.GROUPCODE LIKE 'Sundry%' AND EXISTS "
                      "(SELECT 1 FROM %3 x WHERE x.EXCHANGE = b.EXCHANGE)")
                      .arg(s.table(tables::CUPARTYMST), s.table(tables::CUBILL), s.table(tables::CUPARTYMST_FIXES));
    db::Params params{r.day, r.exchange};
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND p.PAR_CODE = ?");
        params.add(r.client);
    }
    QStringList clients;
    db::Query q = s.db().query(sql + QStringLiteral(" ORDER BY p.PAR_CODE"), params);
    while (q.next())
        clients << q.text(0);
    return clients;
}

std::shared_ptr<report::Report> gstInvoiceReport(report::RowSource rows) {
    // The report takes over the row source, and the caller shares ownership of the report.
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kInvoiceLayout)));
    r->setDataSource(std::move(rows));
    return r;
}

QStringList exportInvoices(const Session& s, const GstInvoiceRequest& r,
                           const std::function<void(const QString&, const report::Report&)>& write) {
    const QStringList list = invoiceExportClients(s, r);
    const QSet<QString> listed(list.begin(), list.end());
    QStringList written;
    QString client;
    std::vector<QVariantList> rows;
    // Ends one client's run of rows. The empty client guards the first call, made before any row
    // was collected, and a client not on the export list is passed over without a report.
    auto flush = [&] {
        if (client.isEmpty() || rows.empty() || !listed.contains(client))
            return;
        // The report is a temporary that lives only until `write` returns, so the callback must
        // finish with it and not keep the reference.
        write(client, *gstInvoiceReport(report::RowSource::held(kFields, rows, kinds())));
        written << client;
    };
    // Every invoice of the day in one query, split by client as they pass.
    report::RowSource all = gstInvoiceRows(s, r);
    // For rows A, A, B the first A flushes nothing, B flushes the two rows of A, and the call
    // after the loop writes B. Flushing has to come before the client and rows are reset.
    all.open([&](const QVariantList& row) {
        if (row[0].toString() != client) {
            flush();
            client = row[0].toString();
            rows.clear();
        }
        rows.push_back(row);
    });
    // No further change of client follows the last one, so his rows are written here.
    flush();
    return written;
}

}  // namespace velto::billing

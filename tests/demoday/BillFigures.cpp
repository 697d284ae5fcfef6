/*
 * Reads one day's postings back from the bill, ledger and stock tables and flattens them into a
 * single sorted map of text figures, so that two ways of posting the same day can be compared key
 * by key. Bills give one entry per column; ledger and stock lines are summed first, so the number
 * of lines behind a total does not matter. The words "ledger" and "stock" after the bar keep the
 * three kinds of key apart in the shared map.
 */
#include "BillFigures.h"
#include "DemoBook.h"

namespace velto::test {

namespace {

// The fixed two decimals matter because callers compare the text itself: a null gives "0.00", and
// 1234.5 becomes 123450 paise and then "1234.50".
QString amount(const db::Row& row, int i) {
    // To the paisa; an empty amount is none.
    return QString::number(double(paise(row.isNull(i) ? 0 : row.number(i))) / 100, 'f', 2);
}

}  // namespace

BillFigures billFigures(Session& s, const QDate& day) {
    // This list builds both the select list and the keys, so a column added here needs no other
    // change.
    static const QStringList kColumns = {"GROSSAMT",
                                         "BROK",
                                         "TURNOVER",
                                         "NSETAX",
                                         "STAMP",
                                         "STAX",
                                         "STAX_TURN",
                                         "STAX_STAMP",
                                         "TAX1",
                                         "TAX2",
                                         "TAX3",
                                         "TAX4",
                                         "STAX_TAX1",
                                         "STAX_TAX2",
                                         "STAX_TAX3",
                                         "SBC_STAX",
                                         "KKC_STAX",
                                         "CGST",
                                         "SGST",
                                         "IGST",
                                         "UTT",
                                         "TOT",
                                         "TOTAL_CHRG",
                                         "NETAMT",
                                         "CONTROL_STAMP",
                                         "CONTROL_TRNX",
                                         "CONTROL_TAX1",
                                         "CONTROL_TAX4",
                                         "CONTROL_STAX_TAX4"};
    BillFigures out;
    {
        db::Query q = s.db().query(QStringLiteral("SELECT BILLNO, %1 FROM %2 WHERE BDATE = ?")
                                       .arg(kColumns.join(QStringLiteral(", ")), s.table(tables::CUBILL)),
                                   {day});
        while (q.next()) {
            // BILLNO sits at index 0, so column i of the list is read at i + 1: GROSSAMT, the
            // first, comes from index 1.
            const db::Row row = q.row();
            for (int i = 0; i < kColumns.size(); ++i)
                out[row.text(0) + u'|' + kColumns[i]] = amount(row, i + 1);
        }
    }
    {
        // Each side is coalesced on its own, since a null debit would make the whole difference
        // null and SUM would skip the line. A client debited 500 and credited 120 under one bill
        // reads "-380.00".
        db::Query q = s.db().query(
            QStringLiteral("SELECT BILLNO, PARTY_CD, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE "
                           "TR_DATE = ? AND BILLNO IS NOT NULL GROUP BY BILLNO, PARTY_CD")
                .arg(s.table(tables::PARTYTRN)),
            {day});
        while (q.next()) {
            const db::Row row = q.row();
            out[row.text(0) + QStringLiteral("|ledger ") + row.text(1)] = amount(row, 2);
        }
    }
    {
        db::Query q = s.db().query(
            QStringLiteral("SELECT BILLNO, SYMBOL, EXPIRYDATE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)), "
                           "SUM(COALESCE(BROK, 0)) FROM %1 WHERE VALUE_DATE = ? GROUP BY BILLNO, SYMBOL, EXPIRYDATE")
                .arg(s.table(tables::CUSTOCKTRN)),
            {day});
        while (q.next()) {
            const db::Row row = q.row();
            // The expiry is part of the key, so two months of one symbol stay separate. The client
            // is not: lines of one bill number, symbol and expiry fall together.
            const QString key = row.text(0) + QStringLiteral("|stock ") + row.text(1) + u' ' +
                                row.value(2).toDate().toString(Qt::ISODate);
            out[key] = amount(row, 3);
            out[key + QStringLiteral(" brokerage")] = amount(row, 4);
        }
    }
    return out;
}

}  // namespace velto::test

#pragma once

#include "BooksFixture.h"
#include "common/LedgerPosting.h"
#include "common/Session.h"

namespace velto::contracts {

// A day's bill in the ledger, as the bill postings leave it: the client's
// line against the service-tax account's line kept for him, both dated and
// carrying the bill's service tax and exchange charges.
inline void postBillLine(Session& s, const QString& client, const QString& exchange, const QString& billNo,
                         const QDate& day, double stax, double charges) {
    {
        db::Transaction work(s.db());
        LedgerEntry entry;
        entry.key = billNo;
        entry.date = day;
        entry.numbering = ControlNumbers::None;
        LedgerLine line;
        line.account = client;
        line.exchange = exchange;
        line.billNo = billNo;
        line.debit = stax + charges;
        LedgerLine tax = line;
        tax.account = QStringLiteral("ETAX");
        tax.counterAccount = client;
        tax.debit = 0;
        tax.credit = stax + charges;
        entry.lines = {line, tax};
        postLedgerEntry(s, work, entry);
        work.commit();
    }
    s.db().execute(QStringLiteral("UPDATE %1 SET TR_DATE = WDATE, STAX = ?, WNSETAX = ? WHERE BILLNO = ?")
                       .arg(test::booksTable(s, tables::PARTYTRN)),
                   {stax, charges, billNo});
}

}  // namespace velto::contracts

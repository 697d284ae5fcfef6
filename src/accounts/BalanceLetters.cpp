/*
 * Turns account balances into balance confirmation letters: one row per account that passes the
 * request's filters, each repeating the company's heading, handed to a report layout. The sums
 * come from Balances in paise, and a balance is credit less debit, so a debtor's is negative.
 */
#include "BalanceLetters.h"

#include "Balances.h"

namespace velto::accounts {

report::RowSource balanceLetterRows(const Session& s, const BalanceLetterRequest& r) {
    BalanceOptions o;
    o.to = r.asOn;
    o.exchange = r.exchange;
    o.masterOnly = true;
    o.subGroup = r.subGroup;
    o.branch = r.branch;
    o.groupClient = r.groupClient;
    // A range from the code to itself limits the balances to one client.
    if (!r.client.isEmpty())
        o.firstCode = o.lastCode = r.client;
    const Balances::Select balances = Balances(s, o).perAccount();
    std::vector<QVariantList> rows;
    const auto company =
        s.db().queryRow(QStringLiteral("SELECT COMPANY, ADD1, ADD2, ADD3, ADD4 FROM %1 WHERE EXCHANGE = ?")
                            .arg(s.table(tables::CUPARA)),
                        {r.companyExchange});
    // Without a company row the five heading fields stay empty strings, so the later columns keep
    // their places.
    QVariantList heading;
    for (int c = 0; c < 5; ++c)
        heading << (company ? company->text(c) : QString());
    const Paise filter = Paise::fromAmount(r.filter.value_or(0));
    auto q = s.db().query(QStringLiteral("SELECT b.PARTY_CD, b.DR_P, b.CR_P, m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, "
                                         "m.PAR_ADD3, m.PAR_ADD4 FROM (%1) b JOIN %2 m ON m.PAR_CODE = b.PARTY_CD "
                                         "ORDER BY b.PARTY_CD")
                              .arg(balances.sql, s.table(tables::CUPARTYMST)),
                          balances.params);
    while (q.next()) {
        // Debits of 150000 and credits of 50000 paise give -100000, a debtor of 1000.00.
        const Paise balance = Paise{q.integer(2)} - Paise{q.integer(1)};
        using Side = BalanceLetterRequest::Side;
        // The filter is strict and ignores the sign: at 1000, a balance of -1000.00 is dropped and
        // -1000.01 kept.
        if ((r.ignoreNil && balance.isZero()) || (r.side == Side::Debtors && !(balance < Paise{})) ||
            (r.side == Side::Creditors && !(balance > Paise{})) || (r.filter && !(balance.abs() > filter)))
            continue;
        QVariantList row = heading;
        row << q.text(0) << q.text(3) << q.text(4) << q.text(5) << q.text(6) << q.text(7) << balance.amount();
        rows.push_back(row);
    }
    // Names match values by position: five of the company, six of the account, then the balance.
    return report::RowSource::held(
        {QStringLiteral("company"), QStringLiteral("add1"), QStringLiteral("add2"), QStringLiteral("add3"),
         QStringLiteral("add4"), QStringLiteral("par_code"), QStringLiteral("par_name"), QStringLiteral("par_add1"),
         QStringLiteral("par_add2"), QStringLiteral("par_add3"), QStringLiteral("par_add4"), QStringLiteral("Bal")},
        std::move(rows));
}

std::shared_ptr<report::Report> balanceLetterReport(const Session& s, const BalanceLetterRequest& r) {
    const report::RowSource rows = balanceLetterRows(s, r);
    // No report when nil balances are ignored and nothing is left; otherwise an empty one is still
    // built.
    if (rows.heldRows()->empty() && r.ignoreNil)
        return nullptr;
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("BalConfRp")));
    report->setDataSource(rows);
    report->setText(QStringLiteral("asOn"), r.asOnText);
    report->setText(QStringLiteral("printDate"), QStringLiteral("Print Date: ") + r.printDate);
    report->setUserPaperSize(2400, 3500);
    return report;
}

}  // namespace velto::accounts

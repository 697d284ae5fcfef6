#include "LedgerReports.h"

#include "FinalAccounts.h"

namespace velto::accounts {

namespace {

// The parameter row of an exchange, or the first one when `exchange` is empty.
std::optional<db::Row> companyRow(const Session& s, const QString& exchange) {
    const QString table = s.table(tables::CUPARA);
    if (exchange.isEmpty())
        return s.db().queryRow(
            QStringLiteral("SELECT COMPANY, ADD1, ADD2, ADD3, ADD4, PHNOS FROM %1 ORDER BY EXCHANGE").arg(table));
    return s.db().queryRow(
        QStringLiteral("SELECT COMPANY, ADD1, ADD2, ADD3, ADD4, PHNOS FROM %1 WHERE EXCHANGE = ?").arg(table),
        {exchange});
}

// The rows are read anew, and laid out as they pass, by each rendering.
std::shared_ptr<report::Report> laidOut(const char* layout, const report::RowSource& rows) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QString::fromLatin1(layout)));
    r->setDataSource(rows);
    return r;
}

// Company, the two address lines ("ADD1,ADD2", "ADD3,ADD4") and the phones.
void statementHeading(report::Report& r, const Session& s, const QString& exchange, const QString& title) {
    const auto row = companyRow(s, exchange);
    const auto text = [&](int column) { return row ? row->text(column) : QString(); };
    r.setText(QStringLiteral("company"), text(0));
    r.setText(QStringLiteral("address1"), text(1) + QLatin1Char(',') + text(2));
    r.setText(QStringLiteral("address2"), text(3) + QLatin1Char(',') + text(4));
    r.setText(QStringLiteral("phone"), text(5));
    r.setText(QStringLiteral("title"), title);
}

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

std::shared_ptr<report::Report> balanceSheetReport(const Session& s, const QString& exchange, const QDate& asOn) {
    auto r = laidOut("RptBalSheet", balanceSheetRows(s, exchange, asOn));
    statementHeading(*r, s, exchange, QStringLiteral("Balance Sheet as on ") + dayText(asOn));
    return r;
}

std::shared_ptr<report::Report> profitLossReport(const Session& s, const QString& exchange, const QDate& asOn) {
    auto r = laidOut("RptProfitLossAc", profitLossRows(s, exchange, asOn));
    // The heading is the NSE row's, whichever exchange is shown.
    statementHeading(*r, s, QStringLiteral("NSE"), QStringLiteral("Profit & Loss A/c as on ") + dayText(asOn));
    const Paise net = profitLossResult(s, exchange, asOn);
    r->setText(QStringLiteral("result"), net < Paise{} ? QStringLiteral("Net Loss") : QStringLiteral("Net Profit"));
    r->setText(QStringLiteral("net"), net.abs().text());
    return r;
}

std::shared_ptr<report::Report> debtorsReport(const Session& s, const DebtorsRequest& request) {
    auto r = laidOut("CODCLIST", debtorsList(s, request));
    if (const auto row = companyRow(s, {})) {
        const char* objects[] = {"company", "address1", "address2", "address3", "address4"};
        for (int i = 0; i < 5; ++i)
            if (!row->isNull(i))
                r->setText(QString::fromLatin1(objects[i]), row->text(i));
    }
    return r;
}

std::shared_ptr<report::Report> ageWiseReport(const Session& s, const AgeWiseRequest& request) {
    auto r = laidOut("AgeDCListRP2", ageWiseList(s, request));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setUserPaperSize(2400, 3500);
    return r;
}

std::shared_ptr<report::Report> journalBookReport(const Session& s, const JournalBookRequest& request) {
    auto r = laidOut(request.newFormat ? "JBook_new" : "JBook", journalBook(s, request));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("period"), journalBookPeriod(request.from, request.to));
    return r;
}

std::shared_ptr<report::Report> financialLedgerReport(const Session& s, const FinLedgerRequest& request) {
    auto r = laidOut("ComFinled", financialLedger(s, request));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("acknowledgement"),
               request.acknowledgement
                   ? QStringLiteral("Received the statement and confirm the balance.  Signature: ____________")
                   : QString());
    r->setUserPaperSize(2400, 3500);
    return r;
}

}  // namespace velto::accounts

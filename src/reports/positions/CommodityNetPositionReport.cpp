/*
 * Turns a commodity net position request into a printed report or a mail run with one report per
 * client. Both ways share layOut, which picks one of two layouts by the request's dates and fills
 * in its headings, and commodityNetPositionRows, which supplies the rows. The mail run lists its
 * recipients first, then reads the company lines, and only then opens a single row stream for all
 * reports. That order matters because a connection holds one open read at a time.
 */
#include "CommodityNetPositionReport.h"

#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/mail/Mail.h"
#include "platform/reports/ReportSite.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

namespace {

// Layout, heading fields and filler fields all hang on this one test, so they cannot disagree
// about which query supplied the rows.
bool withCharges(const CommodityNetPositionRequest& r) { return r.dates == CommodityDates::RangeWithCharges; }

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// The company name with the non-blank address lines, in the order they are printed.
struct CompanyLines {
    QString company;
    QStringList address;
};

// The heading's company lines: the parameter row of the chosen exchange, or
// of the main window's exchange when every exchange is asked for. Read
// before any rows stream, since one connection holds one open read.
CompanyLines companyLines(const Session& s, const CommodityNetPositionRequest& r) {
    const QString exchange =
        r.exchange.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0 ? s.currentExchange : r.exchange;
    // The session's company name stands unless the parameter row has a non-blank one, so a missing
    // row still gives a heading, only without an address.
    CompanyLines lines{s.vars.companyName, {}};
    if (auto row = s.db().queryRow(QStringLiteral("SELECT COMPANY, ADD1, ADD2, ADD3, ADD4, PHNOS FROM %1 WHERE "
                                                  "EXCHANGE = ?")
                                       .arg(s.table(tables::CUPARA)),
                                   {exchange})) {
        if (!row->text(0).trimmed().isEmpty())
            lines.company = row->text(0).trimmed();
        // Columns 1 to 5 are the four address lines and the phone numbers. Blank ones are skipped,
        // so that joining them leaves no empty places between commas.
        for (int i = 1; i < 6; ++i)
            if (!row->text(i).trimmed().isEmpty())
                lines.address << row->text(i).trimmed();
    }
    return lines;
}

// Takes the rows by value and moves them into the report, so a row source serves one report. The
// request is read for dates, exchange and options alone; the client range has no effect here.
std::shared_ptr<report::Report> layOut(const CommodityNetPositionRequest& r, const CompanyLines& lines,
                                       const std::vector<report::PrinterInfo>& installed, report::RowSource rows) {
    auto out = std::make_shared<report::Report>(
        report::namedLayout(withCharges(r) ? QStringLiteral("CoNetPosDT") : QStringLiteral("COMNETPOS")));
    out->setText(QStringLiteral("company"), lines.company);
    out->setText(
        QStringLiteral("title"),
        r.dates == CommodityDates::AsOn
            ? QStringLiteral("Client Wise Net Position As On %1").arg(dayText(r.dateFrom))
            : QStringLiteral("Client Wise Net Position From %1 To %2").arg(dayText(r.dateFrom), dayText(r.dateTo)));
    out->setText(QStringLiteral("exchange"),
                 QStringLiteral("Exchange : %1   Closing Rates of %2").arg(r.exchange, dayText(r.closingDate)));
    if (withCharges(r)) {
        // openOnly is tested first, as in the query's own filter, so the heading names the filter
        // that applied. With neither flag set the text is cleared.
        out->setText(QStringLiteral("openPosition"), r.openOnly   ? QStringLiteral("Open Position Only")
                                                     : r.zeroOnly ? QStringLiteral("Zero Position Only")
                                                                  : QString());
    } else {
        out->setText(QStringLiteral("address"), lines.address.join(QStringLiteral(", ")));
        // The charge and balance lines are the currency book's.
        out->setSuppressed(QStringLiteral("ClientBalances"), true);
        out->setSuppressed(QStringLiteral("ClientCharges"), true);
        out->setSuppressed(QStringLiteral("ClientTotals"), !r.clientTotals);
    }
    // The paper size is set only when choosePrinter names a printer; otherwise the layout keeps
    // its own paper.
    if (!report::choosePrinter(*out, report::kDotMatrixAndPlotterPrinters, false, installed).isEmpty())
        out->setUserPaperSize(3500, 2400);
    out->setDataSource(std::move(rows));
    return out;
}

}  // namespace

// The query description is extended before it is run. The charges path has its own layout, so the
// fillers are added only for the other one.
report::RowSource commodityNetPositionRows(const Session& s, const CommodityNetPositionRequest& r) {
    PositionQuery q = commodityNetPositionOf(s, r);
    if (!withCharges(r)) {
        // Names and values are appended in pairs, after the constants the query already carries,
        // so that both lists keep equal length and order. Texts are empty and numbers 0.0.
        for (const char* text : {"userid", "STAMPDUTY", "TAX1NARR", "TAX2NARR", "TAX3NARR", "TAX4NARR", "ReportMsg"}) {
            q.constantFields << QLatin1String(text);
            q.constantValues << QString();
        }
        for (const char* number : {"margin", "finbal", "tstamp", "tstax1", "tstax2", "TSTAX3", "TAX4", "nsetax",
                                   "tstax", "CGST", "SGST", "IGST", "UTT"}) {
            q.constantFields << QLatin1String(number);
            q.constantValues << 0.0;
        }
    }
    return q.rows(s);
}

// Rows handed in are moved out of the optional and no position query is run; without them the
// request's own rows are read.
std::shared_ptr<report::Report> commodityNetPositionReport(const Session& s, const CommodityNetPositionRequest& r,
                                                           const std::vector<report::PrinterInfo>& installed,
                                                           std::optional<report::RowSource> rows) {
    return layOut(r, companyLines(s, r), installed, rows ? std::move(*rows) : commodityNetPositionRows(s, r));
}

ClientMailResult mailCommodityNetPositions(const Session& s, const CommodityNetPositionRequest& r,
                                           const MailAgain& again) {
    // The run is identified by report name, exchange and dates. An as-on request passes an empty
    // last date, so a dateTo left in the request cannot make the same day look like a different
    // run.
    const MailRun run = MailRun::start(s, {QStringLiteral("Net Position Report"), r.exchange, r.dateFrom,
                                           r.dates == CommodityDates::AsOn ? QDate() : r.dateTo});
    ClientMailResult result;
    const mail::SmtpAccount account = mail::companyMailAccount(s.db(), s.user);
    // Without a mail host the run ends here, before any client or position is read.
    if (account.host.isEmpty()) {
        result.title = QStringLiteral("Validate");
        result.text = QStringLiteral("SMTP Details are Imcomplete!");
        return result;
    }
    // The recipients: the clients who take mail among those with trades of
    // the selection; the narrower choices (group, user id, symbol, the
    // report options) narrow only what each is sent.
    SqlText who;
    // The inner join drops trades whose client has no master row, and the grouping at the end
    // leaves one line per client and address however many trades he has.
    who << QStringLiteral(
               "SELECT T.CLIENTCODE, P.EMAILNO FROM %1 T JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE WHERE "
               "P.EMAILENABLED = 'Y' AND P.EMAILNO IS NOT NULL AND T.CLIENTCODE IS NOT NULL")
               .arg(s.table(tables::COTRNMAST), s.table(tables::CUPARTYMST));
    TradeSelection t(s);
    t.exchange(r.exchange)
        .equals(QStringLiteral("T.EXPIRYDATE"), r.expiry)
        .branch(QStringLiteral("P.BRANCHIND"), r.branch, false)
        .equals(QStringLiteral("T.SECURITYNAME"), r.contract)
        .clients(r.clientFrom, r.clientTo);
    // The same period rule as the main part's, applied to the alias T, which the trade table must
    // therefore keep in this statement.
    who << periodOf(t, r).conditions();
    // The same binary ordering of the client code as commodityNetPosition uses, so recipients and
    // position rows run in one sequence. A database collation could order mixed-case codes
    // differently.
    who << QStringLiteral(" GROUP BY T.CLIENTCODE, P.EMAILNO ORDER BY %1")
               .arg(s.db().dialect().binaryText(QStringLiteral("T.CLIENTCODE")));
    std::vector<std::pair<QString, QString>> recipients;
    auto listed = s.db().query(who.text, who.params);
    // The list is read to its end into memory, which frees the connection for the reads that
    // follow.
    while (listed.next())
        recipients.emplace_back(listed.text(0), listed.text(1));
    if (recipients.empty()) {
        result.title = QStringLiteral("Validate");
        result.text = QStringLiteral("No Client Found!");
        return result;
    }

    // Every report in one read. The ledger-charge dates narrow to one
    // client by the first client box alone, so that read takes every client.
    CommodityNetPositionRequest everyone = r;
    // With the box set to the first of several clients, the charges query would return that
    // client's rows alone and leave the other recipients without any.
    if (withCharges(r))
        everyone.clientFrom.clear();
    ClientMail how;
    how.fileName = QStringLiteral("NetPos_%1.txt");
    how.subject = QStringLiteral("Net Position Report - %1");
    how.done = QStringLiteral("Net Position Report Emailed to Clients Successfully");
    how.what = QStringLiteral("Net Position Report");
    how.form = kCommodityNetPositionText;
    // Read once for the whole run and before the position rows are opened; the layout function
    // below reuses it for each client.
    const CompanyLines lines = companyLines(s, r);
    // The function captures the request and the company lines by reference, so it must not be kept
    // beyond this call. It builds each report on a copy of the request, leaving the caller's
    // client range untouched.
    how.layout = [&](const QString& code, report::RowSource his) {
        CommodityNetPositionRequest one = r;
        one.clientFrom = one.clientTo = code;
        // No printers are passed, since this report goes out as text.
        return layOut(one, lines, {}, std::move(his));
    };
    // The row stream is opened here, after the other reads of this function are done.
    return mailEachClient(run, account, recipients, commodityNetPositionRows(s, everyone), how, again);
}

}  // namespace velto::reports::positions

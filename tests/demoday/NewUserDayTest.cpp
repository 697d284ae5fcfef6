#include "DemoBillsTest.h"
#include "billing/BillReport.h"
#include "contracts/ContractNoteReport.h"
#include "platform/format/Format.h"
#include "reports/turnover/TurnoverQuery.h"

// What a new user meets on the generated demo days once the daily batch has
// taken in the ordinary day and the March expiry: each window's figures are
// the ones the engines posted.
namespace velto::test {
namespace {

class NewUserDayTest : public DemoBillsTest {
protected:
    // The two days through every step of the daily batch; answers the second.
    QDate twoBatchDays() {
        const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
        for (const QDate& date : days) {
            const demo::DemoDay day(21, kTrades, date);
            const demo::DayFiles files = day.writeFiles(folder.filePath(date.toString(Qt::ISODate)));
            demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
            EXPECT_EQ(road.importMasters().outcome, Outcome::Done);
            const QString stopped = road.run();
            EXPECT_TRUE(stopped.isEmpty()) << stopped.toStdString();
        }
        return days.last();
    }
};

// The daily MTM bill as printed: each bill's trade lines, valued as the bill
// values them, add up to its gross amount less its brokerage; its charges
// taken from them leave the net it posted to the client's account, which it
// states as payable or receivable.
TEST_F(NewUserDayTest, TheDailyMtmBillPrintsTheFiguresItPosted) {
    const QDate day = twoBatchDays();
    ASSERT_FALSE(HasFailure());
    const QStringList& fields = billing::billReportFields();
    const auto at = [&](const char* field) { return fields.indexOf(QLatin1String(field)); };
    for (const char* field : {"NETAMT", "NETCAPTION", "NETABS"})
        ASSERT_GE(at(field), 0) << field << " is printed";
    struct Printed {
        double lines = 0;  // sales less purchases
        double charges = 0;
        double net = 0;
        QString caption;
        double shown = 0;
    };
    QMap<QString, Printed> bills;
    const billing::BillReportRequest request{
        QStringLiteral("NSE"), day, day, billing::BillReportKind::FutureMtm, {}, {}, {}, {}};
    billing::billReportRows(session, request).open([&](const QVariantList& row) {
        Printed& p = bills[row[at("BILLNO")].toString()];
        p.lines += row[at("SVALUE")].toDouble() - row[at("PVALUE")].toDouble();
        p.charges = 0;
        for (const char* charge :
             {"STAX", "NSETAX", "STAMP", "STAX_TURN", "STAX_STAMP", "TAX1", "TAX2", "STAX_TAX1", "STAX_TAX2", "TAX3",
              "STAX_TAX3", "TAX4", "SBC_STAX", "KKC_STAX", "CGST", "SGST", "IGST", "UTT"})
            p.charges += row[at(charge)].toDouble();
        p.net = row[at("NETAMT")].toDouble();
        p.caption = row[at("NETCAPTION")].toString();
        p.shown = row[at("NETABS")].toDouble();
    });
    ASSERT_GT(bills.size(), 30);
    db::Query posted = db().query(
        QStringLiteral("SELECT b.BILLNO, b.GROSSAMT, b.BROK, (SELECT SUM(COALESCE(l.CREDIT, 0) - COALESCE(l.DEBIT, 0)) "
                       "FROM %1 l WHERE l.BILLNO = b.BILLNO AND l.PARTY_CD = b.CLIENTID AND l.ETAX_CLIENT IS NULL), "
                       "f.BROKERAGEMETHOD FROM %2 b JOIN %3 f ON f.PARTY_CD = b.CLIENTID AND f.EXCHANGE = b.EXCHANGE "
                       "WHERE b.BDATE = ? AND b.EXCHANGE = 'NSE' AND b.BILLNO LIKE 'DLYMTM%'")
            .arg(table(tables::PARTYTRN), table(tables::CUBILL), table(tables::CUPARTYMST_FIXES)),
        {day});
    int checked = 0;
    while (posted.next()) {
        const QString bill = posted.text(0);
        SCOPED_TRACE(bill.toStdString());
        ASSERT_TRUE(bills.contains(bill));
        const Printed& p = bills[bill];
        const double ledger = posted.number(3);
        const bool withBrokerage = posted.text(4) == QLatin1String("Pay") || posted.text(4) == QLatin1String("Charge");
        EXPECT_EQ(paise(p.lines), paise(posted.number(1) - (withBrokerage ? posted.number(2) : 0)));
        EXPECT_EQ(paise(p.net), paise(ledger)) << "the net is the client's ledger line";
        if (withBrokerage) {
            EXPECT_EQ(paise(p.lines - p.charges), paise(p.net)) << "the printed lines and charges add up to the net";
        }
        EXPECT_EQ(p.caption,
                  ledger < 0 ? QStringLiteral("Net Amount Payable") : QStringLiteral("Net Amount Receivable"));
        EXPECT_EQ(paise(p.shown), paise(std::fabs(ledger)));
        ++checked;
    }
    EXPECT_EQ(checked, bills.size());

    billing::BillReportRequest one = request;
    one.fromClient = one.toClient = QStringLiteral("C0001");
    const QString page = billing::billReport(session, one, QStringLiteral("Daily MTM Bills"))->text(billing::kBillText);
    EXPECT_TRUE(page.contains(QStringLiteral("Net Amount Payable"))) << page.toStdString();
}

// The turnover-brokerage statement of the expiry day: each client's
// brokerage is what his bills charged and the trade book holds, the
// assigned and exercised options' brokerage among it.
TEST_F(NewUserDayTest, TheTurnoverStatementsBrokerageIsTheBrokerageCharged) {
    const QDate day = twoBatchDays();
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(count(tables::CUTRNMAST,
                    QStringLiteral("TRADE_DATE = ? AND TRADESTATUS IN ('AS', 'EX') AND "
                                   "TRN_BROK <> 0"),
                    {day}),
              0)
        << "the day charges brokerage on options settled at expiry";
    reports::turnover::TurnoverSelection selection;
    selection.dateFrom = selection.dateTo = day;
    selection.exchange = QStringLiteral("NSE");
    const reports::turnover::TurnoverStatement statement =
        reports::turnover::TurnoverQuery::statement(session, reports::turnover::TurnoverKind::ClientWise, selection);
    // Each client's brokerage in paise, where he has any.
    using ByClient = QMap<QString, qint64>;
    const auto byClient = [&](const QString& sql, const db::Params& params) {
        ByClient out;
        db::Query q = db().query(sql, params);
        while (q.next())
            if (paise(q.number(1)) != 0)
                out.insert(q.text(0), paise(q.number(1)));
        return out;
    };
    const ByClient stated =
        byClient(QStringLiteral("SELECT PAR_CODE, BROK FROM (%1) x").arg(statement.sql), statement.params);
    EXPECT_GT(stated.size(), 30);
    EXPECT_EQ(stated, byClient(QStringLiteral("SELECT CLIENTID, SUM(BROK) FROM %1 WHERE BDATE = ? AND EXCHANGE = "
                                              "'NSE' GROUP BY CLIENTID")
                                   .arg(table(tables::CUBILL)),
                               {day}))
        << "by the bills";
    EXPECT_EQ(stated, byClient(QStringLiteral("SELECT CLIENTCODE, SUM(TRN_BROK) FROM %1 WHERE TRADE_DATE = ? AND "
                                              "EXCHANGE = 'NSE' AND TRADESTATUS NOT IN ('BF', 'CF') GROUP BY "
                                              "CLIENTCODE")
                                   .arg(table(tables::CUTRNMAST)),
                               {day}))
        << "by the trade book";
}

// The contract note of the report view, on screen and on paper: each trade
// under its full order number, each option with its call or put and
// strike, and each client's brokerage and net as his bills posted them.
TEST_F(NewUserDayTest, TheContractNoteStatesOrderNumbersSeriesAndTheBillsNet) {
    const QDate day = twoBatchDays();
    ASSERT_FALSE(HasFailure());
    contracts::NoteReportRequest request;
    request.from = request.to = day;
    request.exchange = QStringLiteral("NSE");
    const QString text = contracts::showcontnew(session, request)
                             ->text({.linesPerPage = contracts::kStandardLinesPerPage,
                                     .charactersPerInch = contracts::kNoteCharactersPerInch});
    const QString simplified = text.simplified();
    db::Query trades = db().query(QStringLiteral("SELECT t.ORDERNO, t.SECURITYNAME, t.OPTIONTYPE, t.STRIKEPRICE, "
                                                 "t.INSTRUMENT_TYPE FROM %1 t WHERE t.TRADE_DATE = ? AND "
                                                 "t.EXCHANGE = 'NSE' AND t.TRADESTATUS NOT IN ('BF', 'CF')")
                                      .arg(table(tables::CUTRNMAST)),
                                  {day});
    int ordered = 0, options = 0;
    while (trades.next()) {
        // Trades the expiry settles carry no order of the exchange.
        if (trades.number(0) == 0)
            continue;
        const QString order = QString::number(qint64(trades.number(0)));
        ++ordered;
        EXPECT_TRUE(text.contains(QStringLiteral("\n") + order + QLatin1Char(' '))) << order.toStdString();
        if (trades.text(4).startsWith(QLatin1String("OPT"))) {
            ++options;
            const QString series =
                QStringLiteral("%1 %2 %3").arg(trades.text(1), trades.text(2)).arg(format::plainForm(trades.number(3)));
            EXPECT_TRUE(simplified.contains(series)) << series.toStdString();
        }
    }
    EXPECT_GT(ordered, 100);
    EXPECT_GT(options, 0);
    // The bills of the clients who traded that day and have a note of it.
    db::Query bills = db().query(QStringLiteral("SELECT SUM(BROK), SUM(NETAMT) FROM %1 WHERE BDATE = ? AND "
                                                "EXCHANGE = 'NSE' AND CLIENTID IN (SELECT CLIENTCODE FROM %2 WHERE "
                                                "TRADE_DATE = ? AND EXCHANGE = 'NSE' AND TRADESTATUS NOT IN "
                                                "('BF', 'CF')) AND CLIENTID IN (SELECT PARTY_CD FROM %3 WHERE "
                                                "PDATE = ? AND EXCHANGE = 'NSE') GROUP BY CLIENTID")
                                     .arg(table(tables::CUBILL), table(tables::CUTRNMAST), table(tables::CUPARTYCONT)),
                                 {day, day, day});
    int noted = 0;
    while (bills.next()) {
        const double net = bills.number(1);
        const QString netLine =
            QStringLiteral("%1 %2")
                .arg(net < 0 ? QStringLiteral("Net Amount Payable") : QStringLiteral("Net Amount Receivable"))
                .arg(std::fabs(net), 0, 'f', 2);
        EXPECT_TRUE(simplified.contains(netLine)) << netLine.toStdString();
        EXPECT_TRUE(simplified.contains(QStringLiteral("Brokerage %1").arg(bills.number(0), 0, 'f', 2)));
        ++noted;
    }
    EXPECT_GT(noted, 10);
}

}  // namespace
}  // namespace velto::test

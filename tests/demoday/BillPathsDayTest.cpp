#include "DemoBillsTest.h"
#include "UnattendedBatch.h"
#include "billing/FuturesBillRun.h"
#include "billing/OptionBillRun.h"
#include "billing/screens/Option_Posting.h"
#include "billing/screens/posting.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>

// The generated days billed by the posting windows, as staff post them, and
// by the daily batch: the same bills, charges and ledger and stock lines,
// to the paisa, client by client.
namespace velto::test {
namespace {

class BillPathsDayTest : public DemoBillsTest {
protected:
    using Figures = QMap<QString, QString>;  // "BILLNO|WHAT" -> value

    explicit BillPathsDayTest(const QDate& firstDay = demo::DemoDay::kFirstDay)
        : DemoBillsTest(firstDay), firstDay_(firstDay) {
        session.applicationFolder = folder.filePath(QStringLiteral("app"));
        QDir().mkpath(session.applicationFolder);
        settleBatch(session, folder.filePath(QStringLiteral("batch")));
        // As the log-in leaves them: the windows open on the company's exchanges.
        session.exchanges = {QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("NSE");
    }

    static QString amount(const db::Row& row, int i) {
        // To the paisa; an empty amount is none.
        return QString::number(double(paise(row.isNull(i) ? 0 : row.number(i))) / 100, 'f', 2);
    }

    // Every figure of the day's bills, their ledger lines per account and
    // their stock lines per contract.
    Figures figures(const QDate& day) {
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
        Figures out;
        {
            db::Query q = db().query(QStringLiteral("SELECT BILLNO, %1 FROM %2 WHERE BDATE = ?")
                                         .arg(kColumns.join(QStringLiteral(", ")), table(tables::CUBILL)),
                                     {day});
            while (q.next()) {
                const db::Row row = q.row();
                for (int i = 0; i < kColumns.size(); ++i)
                    out[row.text(0) + u'|' + kColumns[i]] = amount(row, i + 1);
            }
        }
        {
            db::Query q = db().query(
                QStringLiteral("SELECT BILLNO, PARTY_CD, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE "
                               "TR_DATE = ? AND BILLNO IS NOT NULL GROUP BY BILLNO, PARTY_CD")
                    .arg(table(tables::PARTYTRN)),
                {day});
            while (q.next()) {
                const db::Row row = q.row();
                out[row.text(0) + QStringLiteral("|ledger ") + row.text(1)] = amount(row, 2);
            }
        }
        {
            db::Query q = db().query(
                QStringLiteral(
                    "SELECT BILLNO, SYMBOL, EXPIRYDATE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)), "
                    "SUM(COALESCE(BROK, 0)) FROM %1 WHERE VALUE_DATE = ? GROUP BY BILLNO, SYMBOL, EXPIRYDATE")
                    .arg(table(tables::CUSTOCKTRN)),
                {day});
            while (q.next()) {
                const db::Row row = q.row();
                const QString key = row.text(0) + QStringLiteral("|stock ") + row.text(1) + u' ' +
                                    row.value(2).toDate().toString(Qt::ISODate);
                out[key] = amount(row, 3);
                out[key + QStringLiteral(" brokerage")] = amount(row, 4);
            }
        }
        return out;
    }

    bool expires(const QDate& day, const char* instruments) {
        return db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = 'NSE' AND "
                                          "INSTRUMENT_TYPE LIKE ? AND EXPIRYDATE = TRADE_DATE")
                               .arg(table(tables::CUTRNMAST)),
                           {day, QString::fromLatin1(instruments)});
    }

    // One window's "Proceed(F9)" for the day in "Trade Date", the window as
    // staff leave it, answered as they answer: go on, and "OK" at the day's
    // trial difference.
    template <class Window, class Run>
    void proceed(Window& w, const QDate& day, bool expiry) {
        (expiry ? w.Option2 : w.Option1)->click();
        w.Combo1->setCurrentText(QStringLiteral("NSE"));
        w.DTP1->setDate(day);
        w.DTP1_LostFocus();
        w.DTP2->setDate(day);
        Run run(session);
        billing::BillRunAnswers answers;
        const billing::RangePostingResult posted = w.proceed(session, run, answers, w.request().type);
        ASSERT_TRUE(posted.last) << day.toString().toStdString();
        EXPECT_EQ(posted.last->end, billing::BillRunEnd::Committed)
            << posted.last->message.text.toStdString()
            << (answers.masterChecks.isEmpty() ? QString() : answers.masterChecks.first().join(u' ')).toStdString();
        EXPECT_EQ(answers.trialDifferences.size(), 1) << "staff see the day's trial difference";
    }

    // The futures window's daily MTM and, on a day a month expires, its
    // expiry bills; then the option window's, alike.
    Figures byTheWindows(const QDate& day) {
        session.vars.batchMode = false;
        {
            billing::posting futures(session, nullptr);
            proceed<billing::posting, billing::FuturesBillRun>(futures, day, false);
            if (expires(day, "FUT%"))
                proceed<billing::posting, billing::FuturesBillRun>(futures, day, true);
            billing::Option_Posting options(session);
            proceed<billing::Option_Posting, billing::OptionBillRun>(options, day, false);
            if (expires(day, "OPT%"))
                proceed<billing::Option_Posting, billing::OptionBillRun>(options, day, true);
        }
        session.vars.batchMode = true;
        return figures(day);
    }

    // The daily batch with its bill steps alone.
    Figures byTheBatch(demo::DayRoad& road, const QDate& day) {
        batch::BatchPlan p = road.batchPlan();
        p.trades = p.closingPrices = p.margins = p.brokerage = p.schemeBrokerage = p.contractNumbers = p.marginPosting =
            p.htmlNotes = p.optionMtm = false;
        const Ran ran = runUnattended(session, p, folder.filePath(QStringLiteral("work")));
        EXPECT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();
        return figures(day);
    }

    // The first two days, each billed by the windows and by the batch: the
    // same figures to the paisa. Answers the batch's figures of both days.
    Figures billBothWays() {
        Figures all;
        for (const QDate& d : demo::tradingDays(2, firstDay_)) {
            const demo::DemoDay day(21, kTrades, d);
            SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
            demo::DayRoad road = takeIn(day);
            const Figures windows = byTheWindows(d);
            const Figures batch = byTheBatch(road, d);
            EXPECT_GT(batch.size(), 100);
            EXPECT_EQ(windows.keys(), batch.keys());
            for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
                EXPECT_EQ(windows.value(it.key()), it.value()) << it.key().toStdString();
                all.insert(d.toString(Qt::ISODate) + u' ' + it.key(), it.value());
            }
        }
        return all;
    }

    // How many bills carry a figure other than 0 in `column`.
    static int carrying(const Figures& figures, const char* column) {
        int n = 0;
        for (auto it = figures.cbegin(); it != figures.cend(); ++it)
            n += it.key().endsWith(u'|' + QLatin1String(column)) && it.value() != QLatin1String("0.00");
        return n;
    }

    QDate firstDay_;
};

// The GST year's twin of the demo days, with every charge of its rate
// rows: stamp duty (with a maximum), turnover tax, TAX1 to TAX4, the
// minimum brokerage and GST.
class BillPathsGstDayTest : public BillPathsDayTest {
protected:
    BillPathsGstDayTest() : BillPathsDayTest(demo::DemoDay::kGstFirstDay) {}
};

TEST_F(BillPathsGstDayTest, TheWindowsAndTheBatchBillEveryChargeAlike) {
    const Figures figures = billBothWays();
    for (const char* column : {"STAMP", "NSETAX", "TAX1", "TAX2", "TAX3", "TAX4", "TOT", "CGST", "SGST", "IGST", "UTT",
                               "CONTROL_TRNX", "CONTROL_TAX4"})
        EXPECT_GT(carrying(figures, column), 0) << column;
}

// The 2012 days, before GST and the tax master: brokerage and its service
// tax, which the demo's clients, naming no service-tax method, are charged.
TEST_F(BillPathsDayTest, TheWindowsAndTheBatchBillTheGeneratedDaysAlike) {
    EXPECT_GT(carrying(billBothWays(), "STAX"), 0);
}

}  // namespace
}  // namespace velto::test

/*
 * Checks that moving a contract expiry rewrites the expiry dates, and the dates inside contract
 * names, across seven tables while neighbouring rows stay as they were. The fixture fills the
 * tables with rows that must move and rows that must not; state() turns them into a list of text
 * lines, and the tests compare the lists taken before and after a run. A refused run must leave
 * the list and the activity log untouched, a killed run must leave one of the two whole states,
 * and the window must ask before it changes anything.
 */
#include "UtilityFixture.h"
#include "utilities/ExpiryChange.h"
#include "utilities/screens/expupdate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using utilities::ExpiryChange;
using utilities::ExpiryChangeRequest;

namespace {

const QDate kOld(2024, 6, 26);
const QDate kNew(2024, 6, 27);
const QDate kTradeDay(2024, 6, 10);
// The trade book, the custodial clients' book and the book's summary.
const char* const kBooks[] = {"CUTRNMAST", "CUCTRNMAST", "CUTRNMAST_SUMM"};

// Called bare, it asks for the NSE futures of 26 June to move to 27 June. A null QDate() in either
// place makes the request of a missing-date refusal.
ExpiryChangeRequest futures(const QDate& from = kOld, const QDate& to = kNew) {
    return {QStringLiteral("NSE"), QStringLiteral("FUTCUR"), from, to};
}

// The kill test finds this body by the text "expiry-change", so the two must be renamed together.
// It runs the same request as the parent process, on a session of its own, and the callback given
// to run() offers a kill point whenever run() calls it.
const test::ChildBody changing("expiry-change", [] {
    Session s = test::childSession();
    ExpiryChange(s).run(futures(), [](const QString&) { test::killPoint(); });
});

class ExpiryChangeTest : public test::UtilityFixture {
protected:
    ExpiryChangeTest() {
        // Two pairs' futures of the expiry, an option of it, and a future of
        // it on another exchange, in every table that carries the expiry.
        for (auto [exchange, type, symbol] :
             {std::tuple{"NSE", "FUTCUR", "USDINR"}, std::tuple{"NSE", "FUTCUR", "EURINR"},
              std::tuple{"NSE", "OPTCUR", "USDINR"}, std::tuple{"BSE", "FUTCUR", "USDINR"}}) {
            const QString x = QString::fromLatin1(exchange), t = QString::fromLatin1(type),
                          sym = QString::fromLatin1(symbol);
            // The date is written by hand and must agree with kOld: type, symbol and day give
            // "FUTCURUSDINR26JUN2024", and the tests expect the last part to become "27JUN2024".
            const QString name = t + sym + QStringLiteral("26JUN2024");
            insert(
                "CUCONTRACTS",
                {{"EXCHANGE", x}, {"INSTRUMENT_TYPE", t}, {"SYMBOL", sym}, {"EXPIRYDATE", kOld}, {"CONTNAME", name}});
            for (const char* book : kBooks)
                insert(book, {{"EXCHANGE", x},
                              {"INSTRUMENT_TYPE", t},
                              {"SYMBOL", sym},
                              {"EXPIRYDATE", kOld},
                              {"SECURITYNAME", name},
                              {"TRADE_DATE", kTradeDay},
                              {"TRADESTATUS", "11"}});
            // These rows are given no instrument type and no symbol, so a future's price can be
            // told from an option's by CONTNAME alone.
            insert("CUDAILYPRICE", {{"EXCHANGE", x}, {"EXPIRYDATE", kOld}, {"CONTNAME", name}, {"WDATE", kTradeDay}});
            insert(
                "CUSTOCKTRN",
                {{"EXCHANGE", x}, {"INSTRUMENT_TYPE", t}, {"SYMBOL", sym}, {"EXPIRYDATE", kOld}, {"WDATE", kTradeDay}});
            // Here the expiry column is EXPIRY_DATE, with an underscore, and state() has to name
            // it the same way.
            insert("CUPOSITION", {{"EXCHANGE", x},
                                  {"INSTRUMENT_TYPE", t},
                                  {"SYMBOL", sym},
                                  {"EXPIRY_DATE", kOld},
                                  {"CONTNAME", name},
                                  {"PDATE", kTradeDay}});
        }
        // A price whose name holds no symbol of the master: only its date part changes.
        insert("CUDAILYPRICE",
               {{"EXCHANGE", "NSE"}, {"EXPIRYDATE", kOld}, {"CONTNAME", "FUTCURXYZ26JUN2024"}, {"WDATE", kTradeDay}});
    }

    // Every row's exchange, name (or symbol) and expiry, table by table.
    QStringList state() {
        QStringList shown;
        // Rows come table by table, then by exchange and name, so an index means the same row
        // before and after a move: the symbols differ ahead of the date part, and a new date
        // cannot reorder them. CUSTOCKTRN is given no contract name here, so type and symbol
        // joined take its place and just the date of its lines can change.
        for (auto [t, name, expiry] : {std::tuple{"CUCONTRACTS", "CONTNAME", "EXPIRYDATE"},
                                       std::tuple{"CUTRNMAST", "SECURITYNAME", "EXPIRYDATE"},
                                       std::tuple{"CUCTRNMAST", "SECURITYNAME", "EXPIRYDATE"},
                                       std::tuple{"CUTRNMAST_SUMM", "SECURITYNAME", "EXPIRYDATE"},
                                       std::tuple{"CUDAILYPRICE", "CONTNAME", "EXPIRYDATE"},
                                       std::tuple{"CUSTOCKTRN", "INSTRUMENT_TYPE || SYMBOL", "EXPIRYDATE"},
                                       std::tuple{"CUPOSITION", "CONTNAME", "EXPIRY_DATE"}})
            for (const QString& row :
                 rows(QStringLiteral("SELECT EXCHANGE, %1, %2 FROM %3 ORDER BY EXCHANGE, %1")
                          .arg(QLatin1String(name), QLatin1String(expiry), table(QLatin1String(t)))))
                shown << QLatin1String(t) + QLatin1Char('|') + row;
        for (QString& row : shown)
            row.remove(QStringLiteral(" 00:00:00"));  // the date as either engine gives it
        return shown;
    }
};

TEST_F(ExpiryChangeTest, MovesTheTypesContractsOfTheExchangeWithTheirNames) {
    const QStringList before = state();
    const auto result = ExpiryChange(session).run(futures());
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.message.text, QStringLiteral("Expiry Date Changes Successfully"));
    EXPECT_EQ(result.message.title, QStringLiteral("Message"));
    // Two futures move in each of the seven tables; the fifth figure is 3 because the price named
    // FUTCURXYZ26JUN2024 moves with the two known pairs.
    EXPECT_EQ(result.stepRows, (QList<int>{2, 2, 2, 2, 3, 2, 2}));
    const QStringList after = state();
    EXPECT_TRUE(after.contains(QStringLiteral("CUCONTRACTS|NSE|FUTCURUSDINR27JUN2024|2024-06-27")))
        << after.join(QLatin1Char('\n')).toStdString();
    for (const char* expected :
         {"CUCONTRACTS|NSE|FUTCUREURINR27JUN2024|2024-06-27", "CUTRNMAST|NSE|FUTCURUSDINR27JUN2024|2024-06-27",
          "CUCTRNMAST|NSE|FUTCURUSDINR27JUN2024|2024-06-27", "CUTRNMAST_SUMM|NSE|FUTCUREURINR27JUN2024|2024-06-27",
          "CUDAILYPRICE|NSE|FUTCURXYZ27JUN2024|2024-06-27", "CUSTOCKTRN|NSE|FUTCUREURINR|2024-06-27",
          "CUPOSITION|NSE|FUTCUREURINR27JUN2024|2024-06-27", "CUCONTRACTS|NSE|OPTCURUSDINR26JUN2024|2024-06-26",
          "CUDAILYPRICE|BSE|FUTCURUSDINR26JUN2024|2024-06-26"})
        EXPECT_TRUE(after.contains(QString::fromLatin1(expected))) << expected;
    int changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    // Two futures in seven tables are 14 lines, and the XYZ price is the fifteenth. The list holds
    // 29 lines, so 14 must stay equal: the option and the BSE future, once per table.
    EXPECT_EQ(changed, 15) << "the option and the other exchange's rows keep theirs";
    EXPECT_EQ(activityRows(QStringLiteral("Expiry Date Change")), 1);

    // The same day again rewrites the names in the same form.
    EXPECT_EQ(ExpiryChange(session).run(futures(kNew, kNew)).outcome, Outcome::Done);
    // The contracts already stand on 27 June here, yet moving them to their own day is not refused
    // as a clash with existing contracts.
    EXPECT_EQ(state(), after);
}

struct RefusalCase {
    const char* name;
    ExpiryChangeRequest request;
    const char* prepare;  // a statement on the fixture's rows first, "%1" the table
    const char* table;
    QDate bound;  // its value, if any
    const char* text;
    ui::Icon icon;
};

// GoogleTest builds a new fixture for every case, so a statement run by one case does not reach
// the next.
class ExpiryChangeRefusals : public ExpiryChangeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ExpiryChangeRefusals, ChangeNothing) {
    const RefusalCase& c = GetParam();
    // The statement runs before the first state() call, so its own effect is part of the state
    // that must survive. Without a valid bound date the parameter list is empty, which suits the
    // statements that have no "?".
    if (c.prepare)
        db().execute(QString::fromLatin1(c.prepare).arg(table(QString::fromLatin1(c.table))),
                     c.bound.isValid() ? db::Params{c.bound} : db::Params{});
    // The lock ends on 9 June, one day before kTradeDay, so the fixture's own rows lie on an open
    // day. The two lock cases move one table's rows to 1 June, and that table alone must bring the
    // refusal.
    lockUpTo(QStringLiteral("NSE"), kTradeDay.addDays(-1));
    const QStringList before = state();
    const auto result = ExpiryChange(session).run(c.request);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(result.message.text, QString::fromLatin1(c.text));
    EXPECT_EQ(result.message.icon, c.icon);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(activityRows(QStringLiteral("Expiry Date Change")), 0);
}

// For NoSuchExpiry the old expiry becomes 27 June, which no row holds yet. NewExists inserts a
// master row without a CONTNAME, so the clash has to be found by exchange, type, symbol and
// expiry.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpiryChangeRefusals,
    ::testing::Values(
        RefusalCase{
            "NoOld", futures(QDate()), nullptr, "", {}, "Current Expiry Date is Missing!", ui::Icon::Information},
        RefusalCase{
            "NoNew", futures(kOld, QDate()), nullptr, "", {}, "New Expiry Date is Missing", ui::Icon::Information},
        // An expiry that matches nothing must not report a change.
        RefusalCase{"NoSuchExpiry",
                    futures(kOld.addDays(1)),
                    nullptr,
                    "",
                    {},
                    "Given Expiry Date Does not Exist!",
                    ui::Icon::Information},
        // An option closed out at the expiry holds the futures too.
        RefusalCase{"ClosedOut",
                    futures(),
                    "UPDATE %1 SET TRADESTATUS = 'CL' WHERE INSTRUMENT_TYPE = 'OPTCUR'",
                    "CUTRNMAST",
                    {},
                    "Trades already Posted for this Expiry!",
                    ui::Icon::Critical},
        // The custodial book and the summary are closed out with the trade book.
        RefusalCase{"CustodialClosedOut",
                    futures(),
                    "UPDATE %1 SET TRADESTATUS = 'CL' WHERE INSTRUMENT_TYPE = 'OPTCUR'",
                    "CUCTRNMAST",
                    {},
                    "Trades already Posted for this Expiry!",
                    ui::Icon::Critical},
        RefusalCase{"SummaryClosedOut",
                    futures(),
                    "UPDATE %1 SET TRADESTATUS = 'CL' WHERE INSTRUMENT_TYPE = 'OPTCUR'",
                    "CUTRNMAST_SUMM",
                    {},
                    "Trades already Posted for this Expiry!",
                    ui::Icon::Critical},
        // The master would hold one name twice.
        RefusalCase{
            "NewExists", futures(),
            "INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE) VALUES ('NSE', 'FUTCUR', 'EURINR', ?)",
            "CUCONTRACTS", kNew, "Contracts already Exist for the New Expiry Date!", ui::Icon::Information},
        RefusalCase{"Locked", futures(), "UPDATE %1 SET WDATE = ?", "CUDAILYPRICE", QDate(2024, 6, 1),
                    "Data is Locked for this date! Contact ADMIN to Release Lock ", ui::Icon::Critical},
        // The stock ledger's own lines of a locked day, beside trades and
        // prices of an open one: the door into the books refuses them.
        RefusalCase{"StockLocked", futures(), "UPDATE %1 SET WDATE = ?", "CUSTOCKTRN", QDate(2024, 6, 1),
                    "Data is Locked for this date! Contact ADMIN to Release Lock ", ui::Icon::Critical}),
    [](const auto& test) { return std::string(test.param.name); });

// Killed anywhere before its commit, the change leaves every table on the old expiry.
TEST_F(ExpiryChangeTest, AKilledChangeMovesAllOrNothing) {
    const QStringList before = state();
    ExpiryChange(session).run(futures());
    const QStringList after = state();
    // The way back puts the tables as the child must find them. The option still standing on 26
    // June does not block it, since the clash check concerns the futures' own type.
    ExpiryChange(session).run(futures(kNew, kOld));
    ASSERT_EQ(state(), before);
    // Both lists are accepted, because the child may die before its commit or after it; a mixture
    // of the two fails.
    expectAllOrNothing("expiry-change", [this] { return state(); }, {before, after});
}

TEST_F(ExpiryChangeTest, TheWindowChecksTheOldExpiryAndAsksFirst) {
    // The option type goes in first, yet the box must open on FUTCUR, so being inserted first is
    // not enough to be chosen.
    insert("CUINSTRUMENTS", {{"EXCHANGE", "NSE"}, {"INSTRUMENT_TYPE", "OPTCUR"}});
    insert("CUINSTRUMENTS", {{"EXCHANGE", "NSE"}, {"INSTRUMENT_TYPE", "FUTCUR"}});
    ScreenRegistry registry;
    utilities::expupdate window(session, registry);
    EXPECT_EQ(window.Combo2->currentText(), QStringLiteral("FUTCUR"));
    // Six digits typed without separators are read as day, month and two-digit year, so 250624
    // becomes 25-06-2024. No row expires that day, so leaving the box already brings the message,
    // before the button is pressed.
    window.Text5->setText(QStringLiteral("250624"));
    window.Text5_LostFocus();
    EXPECT_EQ(window.Text5->text(), QStringLiteral("25-06-2024"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Given Expiry Date Does not Exist!"));
    window.Text5->setText(QStringLiteral("26-06-2024"));
    window.Text6->setText(QStringLiteral("27-06-2024"));
    const QStringList before = state();
    // The answer has to be in place before the click, which asks at once. After a No the question
    // is still the last dialog, so nothing followed it.
    dialogs.answers = {ui::Answer::No};
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are You Sure to Change Expiry"));
    EXPECT_EQ(state(), before);
    dialogs.answers = {ui::Answer::Yes};
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Expiry Date Changes Successfully"));
    EXPECT_NE(state(), before);
}

}  // namespace

/*
 * Checks the import of an exchange's active/passive flag file into the trade books, both through
 * the import class and through its screen. The fixture books a fixed set of trades in a test
 * database, writes small CSV files into a temporary folder and runs the import on them. The tests
 * then read back two things: the flags on the day's trades and the rows the import keeps in
 * TRN_ACTIVEPASSIVE. Several tests run imports one after another on the same data, so expected
 * values late in a test include what earlier runs left.
 */
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "trades/ActivePassiveImport.h"
#include "trades/screens/Active_Passive_Imp.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace velto::test {
namespace {

using trades::ActivePassiveImport;
using trades::ActivePassiveRequest;

// Must agree with the 20120326 in the default file name: a request carries no date, so the import
// takes the day from the name of the file.
const QDate kDay{2012, 3, 26};

// A day of trades on two exchanges whose trade and order numbers meet, as
// the exchanges number their trades each on its own: NSE trades 1 to 3 (the
// first with its mirror on the broker's account, the third flagged passive
// already), a BSE trade numbered as NSE trade 2, a custodial NSE trade, and
// an NSE trade of the day before.
class ActivePassiveTest : public DatabaseTest {
protected:
    ActivePassiveTest() {
        book(tables::CUTRNMAST, 1, "NSE", "CL001");
        book(tables::CUTRNMAST, 1, "NSE", "BROKER");
        book(tables::CUTRNMAST, 2, "NSE", "CL002");
        book(tables::CUTRNMAST, 3, "NSE", "CL001", "P");
        // Shares trade number, order number and instrument with NSE trade 2, so no field of a file
        // line tells the two apart; the exchange of the request has to.
        book(tables::CUTRNMAST, 2, "BSE", "CL001");
        book(tables::CUCTRNMAST, 4, "NSE", "CUST1");
        // Same numbers, exchange and client as trade 1 of kDay: a match that left out the date
        // would change this flag too.
        book(tables::CUTRNMAST, 1, "NSE", "CL001", "A", kDay.addDays(-1));
    }
    // The order number follows from the trade number by the formula line() uses, so a booked trade
    // and its file line agree on both.
    void book(const schema::Table& t, int no, const char* exchange, const char* client, const char* flag = "A",
              QDate date = kDay) {
        insert(t, {{"TRADENO", no},
                   {"ORDERNO", 1100000000000000LL + no},
                   {"TRADE_DATE", date},
                   {"INSTRUMENT_TYPE", "FUTCUR"},
                   {"EXCHANGE", exchange},
                   {"CLIENTCODE", client},
                   {"APFLAG", flag}});
    }
    // The exchange's file: a header, then one line per trade.
    QString file(const QStringList& lines, const QString& name = QStringLiteral("CD_APFLAGS__20120326.csv")) {
        // A second call with the same name overwrites the first file, so import one before writing
        // the next.
        const QString path = folder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("Instrument,Symbol,Expiry,Trade No,Order No,Flag\r\n");
        for (const QString& line : lines)
            f.write(line.toLatin1() + "\r\n");
        return path;
    }
    // For example, line(2, "P") gives FUTCUR,USDINR,28MAR2012,2,1100000000000002,P.
    static QString line(int no, const char* flag) {
        return QStringLiteral("FUTCUR,USDINR,28MAR2012,%1,%2,%3").arg(no).arg(1100000000000000LL + no).arg(flag);
    }
    RunResult run(const QString& path, const QString& exchange = QStringLiteral("NSE")) {
        return ActivePassiveImport(session).run({exchange, path, false});
    }
    // "book:exchange:trade:client=flag" of every trade, "~" for an empty flag.
    QStringList flags() {
        // Rows of CUTRNMAST come first, then those of CUCTRNMAST, and a row reads like
        // CUTRNMAST:NSE|1|BROKER|P. The expected lists depend on this order.
        QStringList all;
        for (const schema::Table* t : {&tables::CUTRNMAST, &tables::CUCTRNMAST})
            for (const QString& row :
                 rows(QStringLiteral("SELECT EXCHANGE, TRADENO, CLIENTCODE, APFLAG FROM %1 WHERE TRADE_DATE = ? "
                                     "ORDER BY EXCHANGE, TRADENO, CLIENTCODE")
                          .arg(table(*t)),
                      {kDay}))
                all << t->text() + QLatin1Char(':') + row;
        return all;
    }
    // Reads the rows of all dates. COALESCE puts a row without an exchange in front, since
    // databases differ on where NULL sorts.
    QStringList stored() {
        return rows(QStringLiteral("SELECT EXCHANGE, TR_ID, FLG FROM %1 ORDER BY COALESCE(EXCHANGE, ''), TR_ID")
                        .arg(table(tables::TRN_ACTIVEPASSIVE)));
    }

    QTemporaryDir folder;
};

TEST_F(ActivePassiveTest, FlagsTheListedTradesOfItsExchangeOnly) {
    const RunResult result = run(file({line(1, "P"), line(2, "Passive"), line(4, "P")}));
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // Counts the lines of the file, while the message counts trades: trade 1 is booked for both
    // CL001 and BROKER, so three lines flag four trades.
    EXPECT_EQ(result.rows, 3);
    EXPECT_EQ(result.message.title, QStringLiteral("Import"));
    EXPECT_EQ(result.message.text, QStringLiteral("Successfully Imported the File\n\n4 trade(s) flagged."));
    EXPECT_EQ(result.message.icon, ui::Icon::Information);
    // Older versions emptied the flag of every unlisted trade of the date,
    // the other exchange's trade 2 and NSE's trade 3 among them.
    EXPECT_EQ(flags(), (QStringList{"CUTRNMAST:BSE|2|CL001|A", "CUTRNMAST:NSE|1|BROKER|P", "CUTRNMAST:NSE|1|CL001|P",
                                    "CUTRNMAST:NSE|2|CL002|P", "CUTRNMAST:NSE|3|CL001|P", "CUCTRNMAST:NSE|4|CUST1|P"}));
    EXPECT_EQ(value(QStringLiteral("SELECT APFLAG FROM %1 WHERE TRADE_DATE = ?").arg(table(tables::CUTRNMAST)),
                    {kDay.addDays(-1)}),
              QStringLiteral("A"))
        << "another day's trade";
    EXPECT_EQ(stored(), (QStringList{"NSE|1|P", "NSE|2|P", "NSE|4|P"}));

    // Each exchange's file replaces its own rows of the date; again, the same.
    ASSERT_EQ(run(file({line(2, "A")}), QStringLiteral("BSE")).outcome, Outcome::Done);
    // Trade 4 is no longer listed: its row leaves TRN_ACTIVEPASSIVE, yet the trade keeps the P of
    // the first run. The empty flag of trade 2 is written to the trade, not skipped.
    ASSERT_EQ(run(file({line(1, "A"), line(2, "")})).outcome, Outcome::Done);
    ASSERT_EQ(run(file({line(1, "A"), line(2, "")})).outcome, Outcome::Done);
    EXPECT_EQ(stored(), (QStringList{"BSE|2|A", "NSE|1|A", "NSE|2|~"}));
    EXPECT_EQ(flags(), (QStringList{"CUTRNMAST:BSE|2|CL001|A", "CUTRNMAST:NSE|1|BROKER|A", "CUTRNMAST:NSE|1|CL001|A",
                                    "CUTRNMAST:NSE|2|CL002|~", "CUTRNMAST:NSE|3|CL001|P", "CUCTRNMAST:NSE|4|CUST1|P"}));
}

TEST_F(ActivePassiveTest, ReadingStopsAtTheFirstEmptyLine) {
    ASSERT_EQ(run(file({line(1, "P"), QString(), line(2, "P")})).outcome, Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"NSE|1|P"});

    ASSERT_EQ(run(file({})).outcome, Outcome::Done);
    EXPECT_TRUE(stored().isEmpty()) << "a file of its header alone empties the date's rows";
    EXPECT_TRUE(flags().contains(QStringLiteral("CUTRNMAST:NSE|1|CL001|P"))) << "the trades keep their flags";
}

TEST_F(ActivePassiveTest, AFileWithABadLineChangesNothing) {
    // Gives the table a row and trade 1 a P, so that a refused run which had already deleted or
    // written something would show in the checks below.
    ASSERT_EQ(run(file({line(1, "P")})).outcome, Outcome::Done);
    const QStringList before = flags();
    const struct {
        const char* name;
        QStringList lines;
        const char* says;
    } cases[] = {
        {"too few fields", {line(2, "P"), QStringLiteral("FUTCUR,USDINR,28MAR2012,3")}, "Line 3: 4 fields"},
        {"a trade number that is no number",
         {QStringLiteral("FUTCUR,USDINR,28MAR2012,X1,5,P")},
         "Line 2: TR_ID: \"X1\" is no number"},
        {"one trade twice",
         {line(2, "P"), line(2, "A")},
         "Trade No. 2 (Order No. 1100000000000002, FUTCUR) is "
         "flagged more than once in the file!"},
    };
    // The first case has a valid line for trade 2 ahead of the bad one; that trade must still keep
    // its A.
    for (const auto& c : cases) {
        const RunResult result = run(file(c.lines));
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.name;
        EXPECT_EQ(result.message.title, QStringLiteral("Error")) << c.name;
        EXPECT_EQ(result.message.icon, ui::Icon::Critical) << c.name;
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.says)))
            << c.name << ": " << result.message.text.toStdString();
        EXPECT_EQ(stored(), QStringList{"NSE|1|P"}) << c.name;
        EXPECT_EQ(flags(), before) << c.name;
        // An open transaction left by a refusal would take in the work of the next case.
        EXPECT_FALSE(db().inTransaction());
    }
    // The name holds a date but there is no such file, so reading fails (Failed); the name without
    // a date further down is turned down as input (Refused).
    const RunResult missing = run(folder.filePath(QStringLiteral("CD_APFLAGS__20120327.csv")));
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_EQ(missing.message.title, QStringLiteral("Error"));
    const RunResult undated = run(file({line(1, "P")}, QStringLiteral("flags.csv")));
    EXPECT_EQ(undated.outcome, Outcome::Refused);
    EXPECT_TRUE(undated.message.text.contains(QLatin1String("carries no trade date")));
    EXPECT_EQ(run(file({line(1, "A")}), QString()).message.text, QStringLiteral("Please Select Exchange"));
    EXPECT_EQ(stored(), QStringList{"NSE|1|P"});
}

// From the clearing start date on, a trade holds the clearing house in
// EXCHANGE and its trading exchange in EXCH_NEW: the exchange's file flags
// it, the clearing house's code flags nothing and says so.
TEST_F(ActivePassiveTest, TradesClearedThroughTheClearingHouseAreFlaggedByTheirTradingExchange) {
    // The right-hand sides read the row as it was, so EXCH_NEW receives the old NSE or BSE
    // although EXCHANGE becomes NCL in the same statement.
    db().execute(QStringLiteral("UPDATE %1 SET EXCH_NEW = EXCHANGE, EXCHANGE = 'NCL' WHERE TRADE_DATE = ?")
                     .arg(table(tables::CUTRNMAST)),
                 {kDay});
    // Two lines flag one trade, because BSE has a trade 2 but no trade 1.
    const RunResult cleared = run(file({line(1, "P"), line(2, "P")}), QStringLiteral("BSE"));
    ASSERT_EQ(cleared.outcome, Outcome::Done) << cleared.message.text.toStdString();
    EXPECT_EQ(cleared.message.text, QStringLiteral("Successfully Imported the File\n\n1 trade(s) flagged."));
    EXPECT_EQ(value(QStringLiteral("SELECT APFLAG FROM %1 WHERE EXCH_NEW = 'BSE'").arg(table(tables::CUTRNMAST))),
              QStringLiteral("P"));
    EXPECT_EQ(rows(QStringLiteral("SELECT APFLAG FROM %1 WHERE EXCH_NEW = 'NSE' AND TRADENO IN (1, 2) "
                                  "ORDER BY TRADENO, CLIENTCODE")
                       .arg(table(tables::CUTRNMAST))),
              (QStringList{"A", "A", "A"}))
        << "the other exchange's trades of the same numbers";
    // The day's trades in CUTRNMAST now hold NCL in EXCHANGE, so a plain match on that column
    // would flag both rows of trade 1.
    const RunResult none = run(file({line(1, "P")}), QStringLiteral("NCL"));
    EXPECT_EQ(none.message.text, QStringLiteral("Successfully Imported the File\n\n0 trade(s) flagged."));
}

// An older company's table has no exchange: the import adds it before its
// transaction, and the rows it kept of other days stay.
TEST_F(ActivePassiveTest, AddsTheExchangeToAnOlderTable) {
    const QString flagsTable = table(tables::TRN_ACTIVEPASSIVE);
    db().execute(QStringLiteral("DROP TABLE %1").arg(flagsTable));
    // The table without its EXCHANGE column. stored() selects that column, so the check at the end
    // could not even read the table if the import had not added it.
    db().execute(QStringLiteral("CREATE TABLE %1 (TR_DATE DATE, INSTRU VARCHAR(50), TR_ID NUMERIC(22), "
                                "OR_ID NUMERIC(22), FLG VARCHAR(1))")
                     .arg(flagsTable));
    insert(tables::TRN_ACTIVEPASSIVE,
           {{"TR_DATE", kDay.addDays(-1)}, {"INSTRU", "FUTCUR"}, {"TR_ID", 9}, {"FLG", "P"}});
    ASSERT_EQ(run(file({line(1, "P")})).outcome, Outcome::Done);
    // The old row shows "~" for its exchange, and it survives because its date is the day before
    // the imported one.
    EXPECT_EQ(stored(), (QStringList{"~|9|P", "NSE|1|P"}));
}

TEST_F(ActivePassiveTest, TheScreenImportsForTheExchangeShown) {
    // Set before the screen is built, which takes its list and its choice from the session. BSE
    // stands second, so seeing it selected rules out a default to the first entry.
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    session.currentExchange = QStringLiteral("BSE");
    trades::Active_Passive_Imp w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("A/P Imp"));
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("BSE")) << "the main window's exchange";
    EXPECT_EQ(w.cboExchange->count(), 2);
    // Queues the answer of the file dialog, which has to be there before the click that asks for
    // it.
    dialogs.files.push_back(file({line(2, "P")}));
    w.cmdFile->click();
    const ActivePassiveRequest request = w.request();
    EXPECT_EQ(request.exchange, QStringLiteral("BSE"));
    EXPECT_EQ(request.path, folder.filePath(QStringLiteral("CD_APFLAGS__20120326.csv")));
    EXPECT_FALSE(request.batchMode);
    w.cmdImport->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Imported the File\n\n1 trade(s) flagged."));
    EXPECT_EQ(w.lblRecords->text(), QStringLiteral("1"));
    EXPECT_TRUE(flags().contains(QStringLiteral("CUTRNMAST:BSE|2|CL001|P")));
    EXPECT_TRUE(flags().contains(QStringLiteral("CUTRNMAST:NSE|2|CL002|A")));
}

}  // namespace
}  // namespace velto::test

/*
 * Feeds exchange position files to the open position import and checks the rows it leaves in
 * POS_OPN and COTRNMAST. Lines built field by field are written to a file, a request names that
 * file, and `press` runs the import with a scripted answer to its question. The query helpers then
 * turn the day's positions and generated trades into text to compare. The constructor lays down
 * the contracts and codes these results depend on. Within a test the later presses build on rows
 * left by the earlier ones, so their order matters. The last test goes through the window instead.
 */
#include "TradeFixture.h"
#include "common/DataLock.h"
#include "masters/ContractName.h"
#include "trades/positions/OpenPositionImport.h"
#include "trades/screens/PS03_OpnPos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <map>

namespace velto::test {
namespace {

using trades::OpenPositionImport;
using trades::OpenPositionRequest;
using trades::OpenPositionResult;

// The line builders spell these two dates again as text, such as 05JAN2024 and 05-Feb-2024, so a
// change here must be made there and in the expected contract names too.
const QDate kPositionDay{2024, 1, 5};
const QDate kContractExpiry{2024, 2, 5};

// A line of `count` fields "0" with these fields (from 1, as the exchanges
// number them) set.
QString lineOf(int count, const std::map<int, QString>& fields) {
    // Fields not named stay "0" and not blank, so a quantity left out counts as zero. Numbers must
    // lie between 1 and `count`, since each is used as an index less one.
    QStringList f(count, QStringLiteral("0"));
    for (const auto& [number, value] : fields)
        f[number - 1] = value;
    return f.join(QLatin1Char(','));
}

// MCX's line of a GOLD future: long field 11, short field 13, closing price 29.
QString mcxLine(const QString& client, const QString& longQty, const QString& shortQty,
                const QString& day = QStringLiteral("05JAN2024"), const QString& month = QStringLiteral("05Feb2024")) {
    // The symbol is in lower case on purpose: the stored contract name is expected with GOLD.
    // Field 32 comes back as MTMSETT_VAL, while the 99 of field 15 appears in no expected row, so
    // a reader that took the wrong column would show.
    return lineOf(32, {{1, day},
                       {2, "CM1"},
                       {3, "TM1"},
                       {4, "C"},
                       {5, client},
                       {6, "FUTCOM"},
                       {7, "gold"},
                       {8, month},
                       {11, longQty},
                       {13, shortQty},
                       {15, "99"},
                       {29, "61000.5"},
                       {32, "-12.5"}});
}

// NCDEX's: account type field 7, expiry with separators in field 11, the
// net quantity from fields 29 and 31, the closing price in 33.
QString ncdexLine(const QString& actype, const QString& client, const QString& longQty, const QString& shortQty) {
    // No field here supplies a settlement price, and the expected rows show "~" in that place,
    // where MCX rows repeat the closing price.
    return lineOf(35, {{1, "05-01-2024"},
                       {4, "CM2"},
                       {6, "TM2"},
                       {7, actype},
                       {8, client},
                       {9, "FUTCOM"},
                       {10, "GUARSEED"},
                       {11, "05-Feb-2024"},
                       {29, longQty},
                       {31, shortQty},
                       {33, "5200"}});
}

class OpenPositionImportTest : public TradeFixture {
protected:
    // Runs before each test, as gtest builds a new fixture object for every one. SILVER gets no
    // contract here, which the MCX test relies on.
    OpenPositionImportTest() {
        for (const char* exchange : {"MCX", "NCDEX"}) {
            insert(tables::COCONTRACTS,
                   {{"EXCHANGE", exchange},
                    {"CONTNAME", masters::contractName("FUTCOM", exchange == QLatin1String("MCX") ? "GOLD" : "GUARSEED",
                                                       kContractExpiry)},
                    {"COMULTIPLIER", exchange == QLatin1String("MCX") ? 100 : 10}});
        }
        // The UPDATE below changes existing rows only, so NCDEX needs its row first. MCX is not
        // inserted here and must already have one.
        if (!value("SELECT COUNT(*) FROM " + table(tables::CUPARA) + " WHERE EXCHANGE = 'NCDEX'").toInt())
            insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"}});
        db().execute("UPDATE " + table(tables::CUPARA) + " SET COMCMID = 'OWN' WHERE EXCHANGE IN ('MCX', 'NCDEX')");
        // Ties the short code X100 of an NCDEX file to the party C100.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C100"}, {"EXCHANGE", "NCDEX"}, {"SHORTCODE", "X100"}});
    }

    // Gives a complete request, so that a test changes just the field it is about.
    OpenPositionRequest request(const QString& exchange, const QString& path, bool generate = true) const {
        OpenPositionRequest r;
        r.exchange = exchange;
        r.date = kPositionDay;
        r.path = path;
        r.proCode = QStringLiteral("PRO01");
        r.exchangeCode = QStringLiteral("EX1");
        r.generate = generate;
        return r;
    }
    // Runs a new import object on each call, so nothing carries over between presses except what
    // the database and session hold. `yes` is the answer given if the import asks its question.
    OpenPositionResult press(const OpenPositionRequest& r, bool yes = true) {
        // Cleared first, so that `asked` speaks of this press alone and a refusal before the
        // question leaves it false.
        asked = false;
        return OpenPositionImport(session).run(r, [&] {
            asked = true;
            return yes;
        });
    }
    QStringList texts(const OpenPositionResult& r) {
        QStringList out;
        for (const ui::Message& m : r.messages)
            out << m.text;
        return out;
    }
    // CLIENTCD, CONTNAME, NETQTY, CLOSPRICE, SETTPRICE of the day's positions.
    QStringList positions(const QString& exchange) {
        // Each row has a sixth part, MTMSETT_VAL. The order by client makes value(0) a fixed row,
        // C1 in the MCX tests.
        return rows(QStringLiteral("SELECT CLIENTCD, CONTNAME, NETQTY, CLOSPRICE, SETTPRICE, MTMSETT_VAL FROM %1 "
                                   "WHERE PDATE = ? AND EXCHANGE = ? ORDER BY CLIENTCD")
                        .arg(table(QStringLiteral("POS_OPN"))),
                    {kPositionDay, exchange});
    }
    // CLIENTCODE, BUYSELLIND, TRN_QTY, TRADEPRICE, MULTIPLIER of the generated trades.
    QStringList generated(const QString& exchange) {
        // ORGCLIENTID comes second in each row. Sorting by quantity within a client settles the
        // order of the own code's two trades: -4 stands before 10.
        return rows(
            QStringLiteral("SELECT CLIENTCODE, ORGCLIENTID, BUYSELLIND, TRN_QTY, TRADEPRICE, MULTIPLIER FROM %1 "
                           "WHERE TRADE_DATE = ? AND EXCHANGE = ? AND TRADESTATUS = 'CF' AND REMARK = 'PS03' "
                           "ORDER BY CLIENTCODE, TRN_QTY")
                .arg(table(tables::COTRNMAST)),
            {kPositionDay, exchange});
    }
    // Counts over the whole table, whatever the exchange or day, so it equals the number of
    // generated trades only while no other trades are there and no two share a serial.
    qint64 serials() { return value("SELECT COUNT(DISTINCT TRN_SLNO) FROM " + table(tables::COTRNMAST)).toLongLong(); }

    bool asked = false;
};

TEST_F(OpenPositionImportTest, McxPositionsBecomeClientAndReverseTrades) {
    // Four cases in one file: long 10, short 4, 5 against 5 which nets to 0, and SILVER, which has
    // no contract master.
    const QString file = writeLines(
        {mcxLine("C1", "10", "0"), mcxLine("C2", "0", "4"), mcxLine("C3", "5", "5"),
         lineOf(32, {{1, "05JAN2024"}, {5, "C4"}, {6, "FUTCOM"}, {7, "SILVER"}, {8, "05FEB2024"}, {11, "2"}})},
        QStringLiteral("mcx.csv"));
    const OpenPositionResult r = press(request("MCX", file));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    // Nothing is stored for the day yet, so there is nothing to ask about.
    EXPECT_FALSE(asked);
    EXPECT_EQ(texts(r), QStringList{QStringLiteral("Open Position Generated Successfully")});
    EXPECT_EQ(r.messages.value(0).icon, ui::Icon::Information);
    // The one closing price of 61000.5 fills both price columns.
    EXPECT_EQ(positions("MCX").value(0), QStringLiteral("C1|FUTCOMGOLD05FEB2024|10|61000.5|61000.5|-12.5"));
    // A long 10 and a short 4; a flat position and a contract without
    // master give nothing.
    const QStringList trades{"C1|C1|1|-10|61000.5|100", "C2|C2|2|4|61000.5|100", "OWN|OWN|1|-4|61000.5|100",
                             "OWN|OWN|2|10|61000.5|100"};
    // Each open position gives a client trade and its reverse under the own code. C1's long 10
    // becomes -10 with indicator 1, and OWN gets 10 with indicator 2; C2's short 4 becomes 4 with
    // indicator 2, and OWN gets -4 with indicator 1. The four quantities add up to 0.
    EXPECT_EQ(generated("MCX"), trades);
    EXPECT_EQ(serials(), 4);

    // Imported and generated again: replaced, never doubled; a declined
    // question keeps the positions and still replaces the trades.
    EXPECT_EQ(press(request("MCX", file)).outcome, Outcome::Done);
    EXPECT_TRUE(asked);
    EXPECT_EQ(generated("MCX"), trades);
    EXPECT_EQ(press(request("MCX", file), false).outcome, Outcome::Done);
    EXPECT_EQ(generated("MCX"), trades);
    // The flat C3 and the SILVER line of C4 are still stored as positions, though they give no
    // trades.
    EXPECT_EQ(positions("MCX").size(), 4);
    EXPECT_EQ(serials(), 4);

    // Declined without the generation ticked, nothing ran and nothing is said.
    const OpenPositionResult idle = press(request("MCX", file, false), false);
    EXPECT_TRUE(idle.messages.isEmpty());

    // A removal needs no file, so the path is empty. It takes away the day's positions and the
    // generated trades together.
    OpenPositionRequest removal = request("MCX", QString(), false);
    removal.deleteOnly = true;
    const OpenPositionResult removed = press(removal);
    EXPECT_EQ(texts(removed), QStringList{QStringLiteral("Import Cancelled Successfully")});
    EXPECT_TRUE(positions("MCX").isEmpty());
    EXPECT_TRUE(generated("MCX").isEmpty());
}

TEST_F(OpenPositionImportTest, NcdexCodesMappedToTheProCodeAndTheClients) {
    const QString file = writeLines(
        {ncdexLine("P", "OWNACC", "3", "0"), ncdexLine("C", "X100", "0", "2"), ncdexLine("C", "UNKNOWN", "1", "0")},
        QStringLiteral("ncdex.csv"));
    const OpenPositionResult r = press(request("NCDEX", file));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    // Account type P swaps the file's OWNACC for the request's PRO01, X100 becomes C100 through
    // its short code, and a code without a match is kept as it stands. The net is long less short:
    // 0 - 2 gives -2.
    EXPECT_EQ(positions("NCDEX"),
              (QStringList{"C100|FUTCOMGUARSEED05FEB2024|-2|5200|~|0", "PRO01|FUTCOMGUARSEED05FEB2024|3|5200|~|0",
                           "UNKNOWN|FUTCOMGUARSEED05FEB2024|1|5200|~|0"}));
    // Three open positions with two trades each.
    EXPECT_EQ(generated("NCDEX").size(), 6);
}

TEST_F(OpenPositionImportTest, RefusalsLeaveTheEarlierImportWhole) {
    const QString good = writeLines({mcxLine("C1", "10", "0")}, QStringLiteral("good.csv"));
    ASSERT_EQ(press(request("MCX", good)).outcome, Outcome::Done);
    // The state every refusal below must leave untouched, although `press` answers yes to
    // replacing it.
    const QStringList kept = positions("MCX"), keptTrades = generated("MCX");
    QString textInPrice = mcxLine("C1", "10", "0");
    textInPrice.replace(QLatin1String("61000.5"), QLatin1String("12.5abc"));
    // Two of the cases put a good line before the bad one, so an import that stored lines as it
    // read them would be caught by the comparison with `kept`. 31FEB2024 has the right form but is
    // no day of the calendar.
    const struct {
        const char* name;
        QStringList lines;
        const char* says;
    } cases[] = {
        {"a short line", {mcxLine("C1", "10", "0"), lineOf(20, {{1, "05JAN2024"}})}, "faulty line"},
        {"an expiry that does not read",
         {mcxLine("C1", "10", "0"), mcxLine("C2", "1", "0", "05JAN2024", "31FEB2024")},
         "faulty line"},
        {"a code wider than its column", {mcxLine(QString(30, u'C'), "1", "0")}, "faulty line"},
        // Older versions read "12.5abc" as its leading number.
        {"a price with text in it", {textInPrice}, "faulty line"},
        {"another first date", {mcxLine("C1", "10", "0", "04JAN2024")}, "File Doesn't Belong to given Date"},
    };
    for (const auto& c : cases) {
        const OpenPositionResult r = press(request("MCX", writeLines(c.lines, QStringLiteral("bad.csv"))));
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.name;
        EXPECT_TRUE(r.message.text.contains(QLatin1String(c.says))) << c.name << ": " << r.message.text.toStdString();
        EXPECT_EQ(positions("MCX"), kept) << c.name;
        EXPECT_EQ(generated("MCX"), keptTrades) << c.name;
    }
    // A lower-case month reads as its month, a blank figure as 0.
    QString lax = mcxLine("C1", "10", " ", "05jan2024");
    ASSERT_EQ(press(request("MCX", writeLines({lax}, "lax.csv"))).outcome, Outcome::Done);
    // Part 3, counted from 0, is the closing price.
    EXPECT_EQ(positions("MCX").value(0).section(u'|', 3, 3), QStringLiteral("61000.5"));

    // A locked date's generated trades are neither written nor, by a new
    // reading of its file, taken away.
    db().execute("UPDATE " + table(tables::CUPARA) + " SET DATABLOCKDATE = ? WHERE EXCHANGE = 'MCX'", {kPositionDay});
    const QStringList lockedTrades = generated("MCX");
    // Without this check, two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(lockedTrades.isEmpty());
    // Both settings are tried because reading the file again is refused on a locked date even when
    // no trades are to be generated.
    for (bool generate : {true, false}) {
        const OpenPositionResult locked = press(request("MCX", good, generate));
        EXPECT_EQ(locked.outcome, Outcome::Refused) << generate;
        EXPECT_EQ(locked.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(locked.message.text, QLatin1String(kDataLockedMessage));
        EXPECT_EQ(generated("MCX"), lockedTrades);
    }
    // The lock must go first, or the next press could be refused for it and not for the missing
    // own code.
    db().execute("UPDATE " + table(tables::CUPARA) + " SET DATABLOCKDATE = NULL WHERE EXCHANGE = 'MCX'");

    // The own code missing: refused before anything, naming the exchange.
    db().execute("UPDATE " + table(tables::CUPARA) + " SET COMCMID = NULL WHERE EXCHANGE = 'MCX'");
    const OpenPositionResult noOwn = press(request("MCX", good));
    EXPECT_EQ(noOwn.message.text, QStringLiteral("Own Clearing Member Code of MCX is Missing!"));
    EXPECT_FALSE(asked);
    // The own code is still missing here, yet the message names the PRO code, so the request's
    // codes are checked first. One empty code of the two is enough.
    const OpenPositionResult noCodes = press([&] {
        OpenPositionRequest r = request("MCX", good);
        r.proCode.clear();
        return r;
    }());
    EXPECT_EQ(noCodes.message.text, QStringLiteral("PRO Code or Exchange Code is Missing!"));
}

TEST_F(OpenPositionImportTest, TheWindowPressesAsTheUserDoes) {
    // The session is filled before the window is built, since the window takes its exchange from
    // it.
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
    session.currentExchange = QStringLiteral("MCX");
    trades::PS03_OpnPos w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Generate Open Position"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX"));
    w.DTP1->setDate(kPositionDay);
    w.Text1->setText(writeLines({mcxLine("C1", "10", "0")}, QStringLiteral("mcx.csv")));
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("PRO Code or Exchange Code is Missing!")});
    w.Text3->setText(QStringLiteral("PRO01"));
    w.Text4->setText(QStringLiteral("EX1"));
    w.Check2->setChecked(true);
    // The recorded messages pile up, so they are cleared before each press whose texts are
    // compared.
    dialogs.messages.clear();
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Open Position Generated Successfully")});
    dialogs.messages.clear();
    // The answer is queued before the click because the question is put and answered inside the
    // handler.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Position File Already Imported for this Date!", "Open Position Generated Successfully"}));
    // One position gives two trades, still two after the second import.
    EXPECT_EQ(generated("MCX").size(), 2);
    EXPECT_TRUE(w.Text2->text().isEmpty());
}

}  // namespace
}  // namespace velto::test

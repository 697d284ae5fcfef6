/*
 * Works the trade import window the way a user does: date, file, codes, then Proceed. The outcome
 * is read from the messages shown, the number of booked rows and the day's task record. One test
 * takes the path the window proposes, one empties a code before proceeding, and the last runs the
 * file layouts through a table of cases. Handlers such as Text1_LostFocus are called directly,
 * because setting a widget from code does not raise the user's event.
 */
#include "CommodityFixture.h"
#include "commodity/screens/tradeimp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::test {
namespace {

using commodity::tradeimp;

// "Daily Trade Import" as a new user meets it: the exchange, the day, "Csv
// File", the file and the codes typed, then Proceed.
class TradeImpScreenTest : public CommodityFixture {
protected:
    // The only PARA record added here is for MCX, with an own code and a PRO code. The window is
    // expected to show both as soon as it opens with MCX as the current exchange.
    TradeImpScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("MCX");
        insert(tables::PARA, {{"EXCHANGE", QStringLiteral("MCX")},
                              {"COMCMID", QStringLiteral("OWNCM")},
                              {"PROCODE", QStringLiteral("PRO01")},
                              {"DEFTRADETYPE", QStringLiteral("C")}});
    }
    // The date handler must run before the path is set, because leaving the date can propose a
    // path of its own in Text2 and would replace the one given.
    void fill(tradeimp& w, const QString& path) {
        w.Text1->setText(QStringLiteral("26-03-2012"));
        w.Text1_LostFocus();
        w.Text2->setText(path);
    }
};

// The day's file lies in the exchange's import folder under the exchange's
// name for it: the proposed path finds it without browsing.
TEST_F(TradeImpScreenTest, ProceedImportsTheProposedFileAndTellsWhatItDid) {
    // The folder has to be known before the date field is left, since that is when the path is
    // proposed.
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)),
                 {folder.path()});
    const QString path = write({{}, {.tradeNo = "1002", .side = "2"}});
    tradeimp w(session, trades::ImportPricing::none());
    EXPECT_EQ(w.Text5->text(), QStringLiteral("OWNCM"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("PRO01"));
    EXPECT_TRUE(w.Option3->isChecked());
    w.Text1->setText(QStringLiteral("26-03-2012"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text2->text(), path);
    w.Command2_Click();
    EXPECT_TRUE(w.ImportOk);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Trade Imported Successfully")});
    // The window counts the two trades of the file, while the table holds four rows, because each
    // trade is booked together with its mirror on the own code.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("2"));
    EXPECT_EQ(count(tables::COTRNMAST), 4);
    EXPECT_EQ(count(tables::DAYTASK, QStringLiteral("TRDIMP = 'OK'")), 1);
}

TEST_F(TradeImpScreenTest, ProceedChecksTheCodesAgain) {
    tradeimp w(session, trades::ImportPricing::none());
    fill(w, write({{}}));
    // The window filled this code itself when it opened. Emptying it afterwards shows that Proceed
    // looks at the field as it stands, stops with one message and books nothing.
    w.Text5->clear();
    w.Command2_Click();
    EXPECT_FALSE(w.ImportOk);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Invalid Client Code!")});
    EXPECT_EQ(count(tables::COTRNMAST), 0);
}

// Each of the seven layouts as a new user imports it: the exchange, the file
// type (and the loader), the day and the file, the codes typed, Proceed.
TEST_F(TradeImpScreenTest, ProceedImportsEachLayout) {
    // Added before the windows are built, so that the exchanges can be chosen in them.
    session.exchanges << QStringLiteral("NCDEX") << QStringLiteral("NMCE");
    for (const auto& [exchange, name, symbol, expiry] :
         {std::tuple{"NCDEX", "FUTCOMGUARSEED20APR2012", "GUARSEED", QDate(2012, 4, 20)},
          std::tuple{"NCDEX", "FUTCOMSOYBEAN20APR2012", "SOYBEAN", QDate(2012, 4, 20)},
          std::tuple{"NMCE", "FUTCOMPEPPER15APR2012", "PEPPER", QDate(2012, 4, 15)}})
        insert(tables::COCONTRACTS, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                     {"INSTRUMENT_TYPE", QStringLiteral("FUTCOM")},
                                     {"SYMBOL", QString::fromLatin1(symbol)},
                                     {"EXPIRYDATE", expiry},
                                     {"CONTNAME", QString::fromLatin1(name)},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 10}});
    enum class Type { Csv, Text, Neat };
    const struct {
        const char* name;
        const char* exchange;
        Type type;
        bool loader;
        QStringList lines;
        const char* shown;
        // Rows expected in the trade table, a trade and its mirror making two. The one NCDEX
        // comma-separated line books four, and the MCX text file books none because its trades
        // stay staged. The heading line of NMCE adds nothing.
        qint64 booked;
    } cases[] = {
        {"MCX, comma-separated",
         "MCX",
         Type::Csv,
         false,
         {McxLine{.tradeNo = "1001"}.text()},
         "Trade Imported Successfully",
         2},
        {"MCX, through the loader",
         "MCX",
         Type::Csv,
         true,
         {McxLine{.tradeNo = "1002"}.text()},
         "Trade Imported Successfully",
         2},
        {"MCX, text",
         "MCX",
         Type::Text,
         false,
         {McxLine{.tradeNo = "1003"}.text(true)},
         "Trades Staged, NOT Transferred!",
         0},
        {"NCDEX, comma-separated",
         "NCDEX",
         Type::Csv,
         false,
         {NcdexCsvLine{}.text()},
         "Trade Imported Successfully",
         4},
        {"NCDEX, text", "NCDEX", Type::Text, false, {NcdexTextLine{}.text()}, "Trade Imported Successfully", 2},
        {"NCDEX, NEAT",
         "NCDEX",
         Type::Neat,
         false,
         {NcdexTextLine{.tradeNo = "2002"}.text()},
         "Trade Imported Successfully",
         2},
        {"NMCE",
         "NMCE",
         Type::Csv,
         false,
         {QStringLiteral("NMCE TRADES"), NmceLine{}.text()},
         "Trade Imported Successfully",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Table and messages are emptied for each case, so the row count and the last message
        // belong to it alone. The task records are kept for the check at the end.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        dialogs.messages.clear();
        tradeimp w(session, trades::ImportPricing::none());
        w.Combo1->setCurrentText(QString::fromLatin1(c.exchange));
        QRadioButton* type = c.type == Type::Csv ? w.Option3 : c.type == Type::Text ? w.Option4 : w.Option5;
        type->setChecked(true);
        // setChecked does not emit clicked, so the click handler is called by hand. The
        // comma-separated and NEAT choices both go through Option3_Click.
        c.type == Type::Text ? w.Option4_Click() : w.Option3_Click();
        fill(w, writeLines(c.lines, QStringLiteral("TRADES_%1.TXT").arg(QLatin1String(c.exchange))));
        w.Check2->setChecked(c.loader);
        // Typed in for every case, because the fixture adds default codes for MCX only.
        w.Text4->setText(QStringLiteral("PRO01"));
        w.Text5->setText(QStringLiteral("OWNCM"));
        w.Command2_Click();
        // Fatal, since last() must not be called on an empty list.
        ASSERT_FALSE(dialogs.texts().isEmpty());
        EXPECT_EQ(dialogs.texts().last(), QLatin1String(c.shown)) << dialogs.texts().join('\n').toStdString();
        EXPECT_EQ(count(tables::COTRNMAST), c.booked);
    }
    // One record for each exchange, although MCX and NCDEX were imported three times each. The MCX
    // text run, which only staged its trades, did not take the earlier OK away.
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE FROM %1 WHERE TRDIMP = 'OK' ORDER BY EXCHANGE")
                       .arg(table(tables::DAYTASK))),
              (QStringList{"MCX", "NCDEX", "NMCE"}));
}

}  // namespace
}  // namespace velto::test

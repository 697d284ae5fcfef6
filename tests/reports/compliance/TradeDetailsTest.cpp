/*
 * Checks the list of a day's trades in lots and the window that shows it and writes it as CSV,
 * text and workbook. The fixture sets up clients, contracts and the member's own code, and each
 * test adds trades before it asks for the list or clicks Show. The exports write what Show last
 * loaded, into a file chosen through queued dialog answers. The last test covers names that the
 * text encoding cannot hold, where the export must leave no file at all.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "reports/compliance/TradeDetails.h"
#include "reports/screens/Trade_Detail_RIR.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using reports::compliance::TradeDetailRequest;
using reports::compliance::tradeDetails;

const QDate kDay(2026, 12, 4);

class TradeDetailsTest : public DatabaseTest {
protected:
    TradeDetailsTest() {
        session.applicationFolder = folder.path();
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        for (const char* code : {"A01", "OWN", "CNSE"})
            client(code);
        // OWN becomes the member's own code on NSE, which keeps his trades off the list. The
        // update after it matters because in SQL a NOT IN over a list that holds a NULL is never
        // true, so one exchange without a code could empty the whole result.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("OWN"), QStringLiteral("NSE")});
        // Another exchange's parameters without an own code: it must not
        // hide every client.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE <> ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("NSE")});
        contract("USDINR26DEC2026", 1000);
        contract("EURINR26DEC2026", 0);  // no lot: read as 1,000
    }
    // Without a name the code serves as the name. The second row carries the short code for NSE,
    // empty unless a test gives one.
    void client(const char* code, const char* name = nullptr, const QVariant& shortCode = {}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", name ? name : code}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"SHORTCODE", shortCode}});
    }
    void contract(const char* name, const QVariant& lot) {
        insert(tables::CUCONTRACTS, {{"CONTNAME", name}, {"EXCHANGE", "NSE"}, {"MKTLOT", lot}});
    }
    // A positive quantity is a purchase and a negative one a sale. The braced list is evaluated
    // from left to right, so the serial is raised at TRN_SLNO before the order and trade numbers
    // use it: the first trade gets 1, 1001 and 2001. Moving TRN_SLNO below them would break that
    // match.
    void trade(const char* client, qint64 qty, const char* time, const QVariant& brokerage = 1.5,
               const char* status = "11", const char* contract = "USDINR26DEC2026") {
        insert(tables::CUTRNMAST, {{"EXCHANGE", "NSE"},
                                   {"CLIENTCODE", client},
                                   {"TRADE_DATE", kDay},
                                   {"TRN_SLNO", ++serial_},
                                   {"ORDERNO", 1000 + serial_},
                                   {"TRADENO", 2000 + serial_},
                                   {"ORDER_TIME", time},
                                   {"TRADE_TIME", time},
                                   {"SECURITYNAME", contract},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", 83.2525},
                                   {"NETPRICE", 83.2625},
                                   {"TRN_BROK", brokerage},
                                   {"TRADESTATUS", status}});
    }
    // The last field, the client, is empty, which asks for everyone.
    TradeDetailRequest day() { return {QStringLiteral("NSE"), kDay, kDay, {}}; }
    QTemporaryDir folder;
    int serial_ = 0;
};

TEST_F(TradeDetailsTest, TheImportedTradesOfTheClientsInLotsWithTheirContractNotes) {
    trade("A01", 5000, "10:00:00");
    trade("A01", -5000, "11:00:00", QVariant());
    trade("A01", 2500, "12:00:00", 1, "11", "EURINR26DEC2026");
    for (const char* status : {"BF", "CF", "CL"})
        trade("A01", 1000, "13:00:00", 1, status);
    // Neither of these belongs in the list, though both clients are in the master: OWN is the
    // member's own code and CNSE is left out as well.
    trade("OWN", 1000, "10:00:00");
    trade("CNSE", 1000, "10:00:00");
    insert(tables::CUPARTYCONT, {{"PARTY_CD", "A01"}, {"PDATE", kDay}, {"EXCHANGE", QVariant()}, {"CONTNO", "NSE/7"}});
    const auto trades = tradeDetails(session, day());
    // Seven status and code variants beside A01's three ordinary trades add nothing: BF, CF and CL
    // rows are skipped, and so are the trades of OWN and CNSE.
    ASSERT_EQ(trades.size(), 3);
    // By contract, then time: the euro contract first.
    EXPECT_EQ(trades.at(0).contract, "EURINR26DEC2026");
    // The contract's lot is 0, so 2500 is divided by 1,000 and gives 2.5 instead of a division by
    // zero.
    EXPECT_DOUBLE_EQ(trades.at(0).bought, 2.5);
    EXPECT_DOUBLE_EQ(trades.at(1).bought, 5);
    EXPECT_DOUBLE_EQ(trades.at(1).sold, 0);
    // A sale keeps its sign in lots, -5000 / 1000 = -5, and the net figure is the same because
    // nothing was bought in that trade.
    EXPECT_DOUBLE_EQ(trades.at(2).sold, -5);
    EXPECT_DOUBLE_EQ(trades.at(2).net, -5);
    EXPECT_EQ(trades.at(1).contractNo, "NSE/7");  // a note without an exchange is NSE's

    // A short code names and orders the client.
    client("B02", "Shah, Mehta & Co", "A00");
    trade("B02", 1000, "09:00:00");
    TradeDetailRequest one = day();
    // The request takes the client's own code, B02, while the rows come back under the short code
    // A00.
    one.client = QStringLiteral("B02");
    EXPECT_EQ(tradeDetails(session, one).at(0).code, "A00");
    // A00 sorts ahead of A01, and the client counts before the contract: this dollar trade now
    // comes before A01's euro trade.
    EXPECT_EQ(tradeDetails(session, day()).at(0).code, "A00");
    // A range that starts after it ends gives an empty list, not an error.
    EXPECT_TRUE(tradeDetails(session, {QStringLiteral("NSE"), kDay.addDays(1), kDay, {}}).isEmpty());
}

TEST_F(TradeDetailsTest, TheWindowShowsAndWritesEveryForm) {
    client("B02", "Shah, Mehta & Co");
    trade("A01", 5000, "10:00:00");
    trade("B02", -2000, "10:30:00", QVariant());
    trade("B02", 1000, "10:45:00");
    reports::Trade_Detail_RIR w(session);
    EXPECT_EQ(w.windowTitle(), "Trade Details RIR");
    EXPECT_EQ(w.Grid1->rows(), 13);
    w.Text1->setText("04-12-2026");
    w.Text2->setText("04-12-2026");
    w.Command1->click();
    // Showing rebuilds the grid from its opening 13 rows to 11. The three trades fill rows 1 to 3,
    // so row 4 is blank.
    EXPECT_EQ(w.Grid1->rows(), 11);
    EXPECT_EQ(w.Grid1->text(1, 3), "04-12-2026");
    EXPECT_EQ(w.Grid1->text(2, 8), "Shah, Mehta & Co");
    EXPECT_TRUE(w.Grid1->text(4, 1).isEmpty());

    // Each export asks for its file, proposing the report's own day in the
    // user's export folder: none replaces the application folder's last one.
    w.Text1->setText("01-12-2026");
    const QString exports = folder.filePath("my exports");
    report::setSite({folder.path(), folder.filePath("print"), QString(), exports});
    // The date box was changed to 1 December after Show, yet the proposed name carries the 4th,
    // because it follows the rows loaded and not what the box now says.
    const QString csv = QDir(exports).filePath("TradeDetailReport 04-12-2026.csv");
    const QString txt = QDir(exports).filePath("TradeDetailReport 04-12-2026.txt");
    // An empty answer stands for a cancelled chooser. The proposal is recorded all the same, but
    // no file may appear.
    dialogs.files.push_back(QString());
    w.Command4->click();
    EXPECT_EQ(dialogs.chooserStarts, QStringList{csv});
    EXPECT_TRUE(QDir(exports).isEmpty()) << "cancelled: nothing written";
    dialogs.files.push_back(csv);
    w.Command4->click();
    EXPECT_EQ(dialogs.last().text, "File " + QDir::toNativeSeparators(csv) + " Exported");
    // The name is given without an ending; the file is then read under .txt, so the export adds
    // it.
    dialogs.files.push_back(QDir(exports).filePath("TradeDetailReport 04-12-2026"));
    w.Command5->click();
    // The proposals are recorded in order, the cancelled one included: 0 and 1 for the CSV, 2 for
    // the text, 3 for the workbook. value() gives an empty string when an entry is absent, so the
    // check fails without stopping the test program.
    EXPECT_EQ(dialogs.chooserStarts.value(2), txt);
    EXPECT_EQ(read(csv), read(txt));
    // An independent CSV reader proves the quoting: a heading and three trades, 15 fields in each
    // row, with the comma in the client's name kept inside one field. The trade without brokerage
    // ends in an empty field.
    const QByteArray checked = python(QStringLiteral(R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="", encoding="cp1252")))
print(len(rows), set(len(r) for r in rows), rows[2][7], rows[2][2], repr(rows[2][14]))
)"),
                                      {csv});
    EXPECT_EQ(checked.trimmed(), "4 {15} Shah, Mehta & Co 04-Dec-2026 ''");

    const QString xls = QDir(exports).filePath("TradeDetailReport 04-12-2026.xlsx");
    dialogs.files.push_back(QDir(exports).filePath("TradeDetailReport 04-12-2026.csv"));
    w.Command3->click();
    EXPECT_EQ(dialogs.chooserStarts.value(3), xls);
    EXPECT_EQ(dialogs.last().text, "File Successfully Exported : " + QDir::toNativeSeparators(xls))
        << "a workbook typed as .csv is an .xlsx";
    report::setSite({});
    EXPECT_EQ(spreadsheetRows(xls).at(0).toArray().at(14).toString(), "Brok");
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("123.log")));
}

// A name the file's code page cannot hold would reach the inspector as "?":
// the export names the client and the field and leaves no file; a letter
// the code page has is written.
TEST_F(TradeDetailsTest, AnExportNamesTheLetterItCannotWriteAndWritesNothing) {
    // The accented letter has a place in Windows-1252, so this client must not be named in the
    // refusal.
    client("B02", "RAM\u00c9 & SONS");
    client("C03", nullptr, "S03");
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_NAME = ? WHERE PAR_CODE = 'C03'",
                 {QStringLiteral("\u0420\u0410\u041c \u092d\u0930\u0924")});
    client("D04", nullptr);
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET PAR_NAME = ? WHERE PAR_CODE = 'D04'",
                 {QStringLiteral("\u0141ukasz")});
    trade("B02", 1000, "10:00:00");
    // Each client and field is named once, however many trades carry it,
    // so that none is hidden behind another's.
    for (int n = 0; n < 11; ++n)
        trade("C03", 1000, "10:30:00");
    trade("D04", 1000, "10:45:00");
    reports::Trade_Detail_RIR w(session);
    w.Text1->setText("04-12-2026");
    w.Text2->setText("04-12-2026");
    const QString csv = folder.filePath("TradeDetailReport 04-12-2026.csv");
    dialogs.files.push_back(csv);
    w.Command4->click();
    EXPECT_EQ(dialogs.last().title, "Validate");
    // The message lists the letters that do not fit, not the whole name: one letter for D04, and
    // for S03 six letters without the space between the words. C03 goes by his short code, and his
    // eleven trades give one entry.
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "D04 NAME \"\u0141\", S03 NAME \"\u0420\u0410\u041c\u092d\u0930\u0924\"."));
    EXPECT_FALSE(QFile::exists(csv));

    // B02 keeps his accented name, so the second export shows that such a letter is written and
    // not merely that plain names pass.
    db().execute("UPDATE " + table(tables::CUPARTYMST) +
                 " SET PAR_NAME = 'RAM BHARAT' WHERE PAR_CODE = 'C03' OR PAR_CODE = 'D04'");
    dialogs.files.push_back(csv);
    w.Command4->click();
    // The letter is one byte in the file, C9 in hexadecimal. The space after it also ends the
    // escape in this literal, which would otherwise take in following hexadecimal digits.
    EXPECT_TRUE(read(csv).contains("RAM\xc9 & SONS"));
}

}  // namespace
}  // namespace velto::test

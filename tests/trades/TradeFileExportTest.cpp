/*
 * Runs the trade file export on trades inserted around one day and checks the files it writes. A
 * test inserts trades, alters a default request and runs it; the file is then compared by its
 * trade numbers or lines, or read back through the import layouts. The trade number ties a line of
 * the file to its row in the trade book. Requests share one path in the fixture's folder, so a
 * refused run can be checked against the file that was there before. The last test goes through
 * the window, which proposes a path of its own.
 */
#include "DataCase.h"
#include "RegistersFixture.h"
#include "TestFiles.h"
#include "common/Rounding.h"
#include "trades/readers/LineLayouts.h"
#include "trades/readers/McxLineReaders.h"
#include "trades/registers/TradeFileExport.h"
#include "trades/screens/TradeExp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using trades::TradeFileExport;
using trades::TradeFileExportRequest;

namespace {

using Values = std::vector<std::pair<QString, QVariant>>;

class TradeFileExportTest : public test::TradeFixture {
protected:
    TradeFileExportTest() {
        // The group code ends in a blank, and two choice cases depend on it: a request for "G1 "
        // finds this party, one for "G1" does not.
        insert(tables::CUPARTYMST, {{"PAR_CODE", QStringLiteral("GRP01")}, {"GROUPCLIENT", QStringLiteral("G1 ")}});
        listContract(QStringLiteral("FUTCURUSDINR28MAR2012"), "FUTCUR", "USDINR", 1000, 1, "MCX");
    }

    // One NSE USDINR future of the fixture's day, two contracts of CL001
    // bought by dealer 777; `values` replace the defaults (an invalid QVariant
    // is NULL). The trade number tells the lines apart.
    void trade(qint64 no, const Values& values = {}, const schema::Table& book = tables::CUTRNMAST) {
        // Three layers, the later one winning: the booked trade, these defaults, then the caller's
        // values. UNIT and TRN_QTY are independent here: a test that passes only TRN_QTY -3000
        // still has UNIT 2.
        const Values defaults =
            overridden(test::RegistersFixture::bookedTrade(no), {{"TRADENO", no},
                                                                 {"EXCH_NEW", QVariant()},
                                                                 {"UNIT", 2},
                                                                 {"TRN_QTY", 2000},
                                                                 {"TRADEPRICE", 51.2575},
                                                                 {"CTCLID", QStringLiteral("111111111111")}});
        insert(book, overridden(defaults, values));
    }

    TradeFileExportRequest request(const QString& exchange) const {
        TradeFileExportRequest r;
        r.exchange = exchange;
        r.from = r.to = kDay;
        r.path = folder.filePath(QStringLiteral("export.csv"));
        return r;
    }

    QByteArray file(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList lines(const QString& path) {
        // The CR LF after the last line leaves an empty piece behind the split, so two lines give
        // three pieces. That piece is checked and dropped; a file whose last line lacks its CR LF
        // fails here.
        QStringList all = QString::fromLatin1(file(path)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(all.takeLast(), QString()) << "every line ends in CR LF";
        return all;
    }
    // The trade numbers the export wrote, in order.
    QStringList exported(const TradeFileExportRequest& r) {
        // Removed first, so that the numbers read below can only come from this run.
        QFile::remove(r.path);
        const RunResult result = TradeFileExport(session).run(r);
        // A run that is not done returns its message as the single entry, which lets a choice case
        // expect "No Trades Found" where others expect trade numbers.
        if (result.outcome != Outcome::Done)
            return {result.message.text};
        QStringList numbers;
        for (const QString& line : lines(r.path))
            numbers << line.section(QLatin1Char(','), 0, 0);
        // Sorted as text, so 16 comes before 2; the expected lists are written in that order.
        numbers.sort();
        return numbers;
    }
};

// A case states only how its request differs from the one-day NSE request. An empty change has to
// be tested before the call, as calling an empty std::function throws.
struct ChoiceCase {
    const char* name;
    std::function<void(TradeFileExportRequest&)> change;
    QStringList tradeNos;
};

class TradeFileExportChoiceTest : public TradeFileExportTest, public ::testing::WithParamInterface<ChoiceCase> {};

// One book of every kind of trade; each case asks for another slice of it.
TEST_P(TradeFileExportChoiceTest, ExportsTheTradesTheFieldsChoose) {
    trade(1);
    trade(2, {{"EXCH_NEW", QStringLiteral("NSE")}});
    trade(3, {{"EXCH_NEW", QStringLiteral("BSE")}});  // booked under NSE, executed on BSE
    trade(4, {{"EXCHANGE", QStringLiteral("BSE")}});  // no execution exchange: its booking code
    trade(5, {{"EXCHANGE", QStringLiteral("USE")}, {"EXCH_NEW", QStringLiteral("NSE")}});
    // Under NSE a client without a master record keeps the trade out, while the same client under
    // MCX is exported.
    trade(6, {{"CLIENTCODE", QStringLiteral("NOMASTER")}});
    trade(7, {{"EXCHANGE", QStringLiteral("MCX")}, {"CLIENTCODE", QStringLiteral("NOMASTER")}});
    trade(8, {{"CLIENTCODE", QStringLiteral("BROKER")}});  // the member's own clearing id
    trade(9, {{"EXCHANGE", QStringLiteral("MCX")}, {"CLIENTCODE", QStringLiteral("BROKER")}});
    // The position in the string gives the number: CF stands at 3, and 10 + 3 / 3 makes it trade
    // 11; EX at 12 becomes 14. No expected list holds 10 to 15, so these statuses and a NULL one
    // stay out of the file.
    for (const char* status : {"BF", "CF", "CL", "AS", "EX"})
        trade(10 + QByteArray("BF CF CL AS EX").indexOf(status) / 3, {{"TRADESTATUS", QString::fromLatin1(status)}});
    trade(15, {{"TRADESTATUS", QVariant()}});
    trade(16, {{"CLIENTCODE", QStringLiteral("CL002")}, {"ORGCLIENTID", QStringLiteral("X9")}});
    trade(17, {{"USERID", QStringLiteral("888")}});
    trade(18, {{"CLIENTCODE", QStringLiteral("GRP01")}});
    trade(19, {{"TRADE_DATE", kDay.addDays(1)}});
    trade(20, {{"TRADE_DATE", kDay.addDays(-1)}});
    trade(21, {}, tables::CUCTRNMAST);
    trade(22, {{"EXCHANGE", QStringLiteral("MCX")}, {"TRADE_DATE", kDay.addDays(1)}}, tables::CUCTRNMAST);

    TradeFileExportRequest r = request(QStringLiteral("NSE"));
    if (GetParam().change)
        GetParam().change(r);
    EXPECT_EQ(exported(r), GetParam().tradeNos);
}

// The last argument names each test after its case; GoogleTest accepts only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, TradeFileExportChoiceTest,
    ::testing::Values(
        // A trade booked under USE but executed on NSE goes out with NSE's too.
        ChoiceCase{"Nse", {}, {"1", "16", "17", "18", "2", "5"}},
        ChoiceCase{"BseByItsExecutionExchange", [](auto& r) { r.exchange = QStringLiteral("BSE"); }, {"3", "4"}},
        ChoiceCase{"UseByItsBookingCodeAlone", [](auto& r) { r.exchange = QStringLiteral("USE"); }, {"5"}},
        // The exchange's parameters name no own id: nothing is left out for it.
        ChoiceCase{"McxWithoutTheClientMaster", [](auto& r) { r.exchange = QStringLiteral("MCX"); }, {"7", "9"}},
        ChoiceCase{"TheClientTrimmed", [](auto& r) { r.clientCode = QStringLiteral(" CL002 "); }, {"16"}},
        ChoiceCase{
            "TheOwnIdEvenWhenAskedFor", [](auto& r) { r.clientCode = QStringLiteral("BROKER"); }, {"No Trades Found"}},
        ChoiceCase{"TheExchangesClientIdTrimmed", [](auto& r) { r.orgClientId = QStringLiteral(" X9"); }, {"16"}},
        ChoiceCase{"TheUserId", [](auto& r) { r.userId = QStringLiteral("888"); }, {"17"}},
        ChoiceCase{"TheGroupAsTyped", [](auto& r) { r.group = QStringLiteral("G1 "); }, {"18"}},
        ChoiceCase{"TheGroupNotTrimmed", [](auto& r) { r.group = QStringLiteral("G1"); }, {"No Trades Found"}},
        ChoiceCase{"ThePeriod", [](auto& r) { r.from = r.from.addDays(-1); }, {"1", "16", "17", "18", "2", "20", "5"}},
        ChoiceCase{"TheCustodialBook", [](auto& r) { r.custodial = true; }, {"21"}},
        ChoiceCase{"TheCustodialMcxBook",
                   [](auto& r) {
                       r.custodial = true;
                       r.exchange = QStringLiteral("MCX");
                       r.to = r.to.addDays(1);
                   },
                   {"22"}},
        ChoiceCase{"AnotherExchange",
                   [](auto& r) { r.exchange = QStringLiteral("NCDEX"); },
                   {"Trade File Export is not available for NCDEX"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& c) { return std::string(c.param.name); });

// What the NSE layout writes, our own "Corvex Backoffice" reader takes back:
// every field as it went out, the price to four places.
TEST_F(TradeFileExportTest, EveryNseBseAndUseLineReadsBackThroughTheCorvexLayout) {
    trade(1);
    trade(2, {{"UNIT", -3}, {"TRN_QTY", -3000}, {"TRADEPRICE", 0.05}, {"CTCLID", QVariant()}});
    // The file carries the first five characters of the member id, so 123456789 has to come back
    // as 12345.
    trade(3, {{"EXCHANGE", QStringLiteral("BSE")}, {"TMID", QStringLiteral("123456789")}});
    // Eighteen digits are more than a double holds exactly, so an order number passed through one
    // would come back altered. The query below casts it to text for the same reason.
    trade(4, {{"EXCHANGE", QStringLiteral("USE")}, {"ORDERNO", QVariant::fromValue(123456789012345678LL)}});
    const trades::LineLayout corvex = trades::FOimport_corvex().layoutFor({});
    for (const char* exchange : {"NSE", "BSE", "USE"})
        for (const bool clientCode : {false, true}) {
            TradeFileExportRequest r = request(QString::fromLatin1(exchange));
            r.clientCodeInFile = clientCode;
            // Done also means that trades were found, since an empty choice ends otherwise; the
            // loop below therefore has lines to check.
            ASSERT_EQ(TradeFileExport(session).run(r).outcome, Outcome::Done) << exchange;
            for (const QString& line : lines(r.path)) {
                const auto read = trades::LineTradeFrame::readLine(corvex, line.split(QLatin1Char(',')),
                                                                   QString::fromLatin1(exchange));
                ASSERT_TRUE(read && read->has_value()) << line.toStdString() << ": " << read.reason().toStdString();
                const trades::StagedTrade& t = **read;
                const auto row = db().queryRow(
                    QStringLiteral(
                        "SELECT UNIT, TRADEPRICE, ORGCLIENTID, CLIENTCODE, TMID, CAST(ORDERNO AS VARCHAR(30)), USERID, "
                        "TRADE_DATE, CTCLID FROM %1 WHERE TRADENO = ?")
                        .arg(table(tables::CUTRNMAST)),
                    {t.tradeNo.toLongLong()});
                ASSERT_TRUE(row) << line.toStdString();
                const double units = row->number(0);
                EXPECT_EQ(t.buySell, units < 0 ? QStringLiteral("2") : QStringLiteral("1")) << line.toStdString();
                // The sign stays on the units beside the buy/sell code: a sale of 3 comes back as
                // code 2 and units -3. The fallback -1 equals none of the stored units, so a
                // missing value fails.
                EXPECT_EQ(t.units.value_or(-1), units) << line.toStdString();
                EXPECT_DOUBLE_EQ(t.tradePrice.value_or(-1), roundDecimal(row->number(1), 4)) << line.toStdString();
                EXPECT_EQ(t.orgClientId, row->text(clientCode ? 3 : 2)) << line.toStdString();
                EXPECT_EQ(t.tmId, row->text(4).left(5)) << line.toStdString();
                EXPECT_EQ(t.orderNo, row->text(5)) << line.toStdString();
                EXPECT_EQ(t.userId, row->text(6)) << line.toStdString();
                EXPECT_EQ(t.tradeDate, row->date(7)) << line.toStdString();
                EXPECT_EQ(t.tradeTime, QStringLiteral("10:15:01")) << line.toStdString();
                EXPECT_EQ(t.orderTime, QStringLiteral("10:15:00")) << line.toStdString();
                EXPECT_EQ(t.ctclId, row->text(8)) << line.toStdString();
                EXPECT_EQ(t.symbol, QStringLiteral("USDINR"));
                EXPECT_EQ(t.expiryDate, kExpiry);
            }
        }
}

// The MCX layouts as the exchange's takers read them, from the trade book's
// rows to the bytes of the file.
TEST_F(TradeFileExportTest, McxFilesAreWrittenInTheirLayouts) {
    const Values mcx{{"EXCHANGE", QStringLiteral("MCX")}, {"ORGCLIENTID", QStringLiteral("M1")}};
    trade(1, overridden(mcx, {{"TRN_QTY", 2500}, {"TRADEPRICE", 83.12345}}));
    trade(2, overridden(mcx, {{"TRN_QTY", -3000}, {"TRADEPRICE", 0.05}, {"CTCLID", QVariant()}}));
    // This quantity is below the lot of 1000 and the strike is NULL, yet the run must end in Done
    // and not be refused.
    trade(3, overridden(mcx, {{"TRN_QTY", 400}, {"STRIKEPRICE", QVariant()}}));
    for (const bool ftp : {true, false}) {
        TradeFileExportRequest r = request(QStringLiteral("MCX"));
        r.ftpFormat = ftp;
        ASSERT_EQ(TradeFileExport(session).run(r).outcome, Outcome::Done);
        QStringList got = lines(r.path);
        // Only the export's lines are sorted. The expected file has to hold its lines in text
        // order already, with CR LF after each, because lines() reads it too.
        got.sort();
        const QString expected = test::dataFolder(QStringLiteral("trades/registers/")) +
                                 (ftp ? QStringLiteral("mcx-ftp.csv") : QStringLiteral("mcx-plain.csv"));
        QStringList want = lines(expected);
        EXPECT_EQ(got, want) << (ftp ? "FTP" : "plain");
    }
}

// The FTP layout's futures lines are what MCX-SX's TWS front end writes:
// our "Trade TXT (TWS)" reader takes them back.
TEST_F(TradeFileExportTest, McxFtpFuturesReadBackThroughTheTwsLayout) {
    const Values mcx{{"EXCHANGE", QStringLiteral("MCX")}, {"ORGCLIENTID", QStringLiteral("M1")}};
    // The contracts in the file come from TRN_QTY and the lot, not from UNIT, which is 2 in both
    // trades: -3000 / 1000 gives -3, and 2500 / 1000 gives 2, without the odd half.
    trade(1, overridden(mcx, {{"TRN_QTY", 2500}, {"TRADEPRICE", 83.12345}}));
    trade(2, overridden(mcx, {{"TRN_QTY", -3000}, {"TRADEPRICE", 0.05}}));
    TradeFileExportRequest r = request(QStringLiteral("MCX"));
    r.ftpFormat = true;
    ASSERT_EQ(TradeFileExport(session).run(r).outcome, Outcome::Done);
    const trades::LineLayout tws = trades::McxTerminalFile::layout(trades::McxTerminalFile::Terminal::Tws);
    QStringList read;
    for (const QString& line : lines(r.path)) {
        const auto trade = trades::LineTradeFrame::readLine(tws, line.split(QLatin1Char(',')), QStringLiteral("MCX"));
        ASSERT_TRUE(trade && trade->has_value()) << line.toStdString() << ": " << trade.reason().toStdString();
        const trades::StagedTrade& t = **trade;
        // Fifteen significant digits print 83.12345 and 0.05 without the tail of their binary
        // values, and show that all five decimals survived.
        read << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(t.tradeNo, t.symbol, t.expiryDate.toString(Qt::ISODate), t.userId, t.orgClientId)
                    .arg(t.units.value_or(0))
                    .arg(t.tradePrice.value_or(0), 0, 'g', 15);
        EXPECT_EQ(t.tradeDate, kDay) << line.toStdString();
    }
    read.sort();
    EXPECT_EQ(read, (QStringList{"1 USDINR 2012-03-28 777 M1 2 83.12345", "2 USDINR 2012-03-28 777 M1 -3 0.05"}));
}

TEST_F(TradeFileExportTest, NothingFoundOrRefusedLeavesTheLastFileAsItWas) {
    const TradeFileExportRequest nse = request(QStringLiteral("NSE"));
    // Written to the path that request() gives for every exchange, so each run below would replace
    // this file if it got as far as writing.
    writeLines({QStringLiteral("yesterday's file")}, QStringLiteral("export.csv"));
    const QByteArray before = file(nse.path);

    EXPECT_EQ(TradeFileExport(session).run(nse).message.text, QStringLiteral("No Trades Found"));
    EXPECT_EQ(file(nse.path), before);

    // An MCX trade whose contract has no lot cannot be counted in contracts.
    trade(1, {{"EXCHANGE", QStringLiteral("MCX")}});
    // Trade 1 could be exported by itself; one contract without a lot refuses the whole run, and
    // no partial file is written.
    trade(2, {{"EXCHANGE", QStringLiteral("MCX")}, {"SECURITYNAME", QStringLiteral("FUTCUREURINR28MAR2012")}});
    const RunResult refused = TradeFileExport(session).run(request(QStringLiteral("MCX")));
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(refused.message.text, QStringLiteral("Contract Size Missing for: FUTCUREURINR28MAR2012"));
    EXPECT_EQ(file(nse.path), before);
    // Listing the contract is not enough: a lot of 0 gives nothing to divide by, and the run is
    // refused as before.
    listContract(QStringLiteral("FUTCUREURINR28MAR2012"), "FUTCUR", "EURINR", 0, 1, "MCX");
    EXPECT_EQ(TradeFileExport(session).run(request(QStringLiteral("MCX"))).outcome, Outcome::Refused);
    EXPECT_EQ(file(nse.path), before);
}

// Through the window: the proposed file, the user ids of the first date
// only, the records counted and the closing message.
TEST_F(TradeFileExportTest, TheWindowExportsWhatItsFieldsAsk) {
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NSE")};
    session.currentExchange = QStringLiteral("NSE");
    session.applicationFolder = folder.path();
    trade(1);
    trade(2, {{"USERID", QStringLiteral("888")}, {"TRADE_DATE", kDay.addDays(1)}});
    trades::TradeExp screen(session);
    // At first the name holds today's date; once DTP1 is set and Combo1 clicked, it holds the
    // chosen one, as in NSE26032012.csv.
    EXPECT_EQ(screen.Text4->text(),
              QDir(folder.path())
                  .filePath(QStringLiteral("NSE") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                            QStringLiteral(".csv")));
    screen.DTP1->setDate(kDay);
    // Setting the date does not leave the field, so the handler is called here. It carries the
    // date over to DTP2, which limits the export to one day.
    screen.DTP1_LostFocus();
    EXPECT_EQ(screen.DTP2->date(), kDay);
    screen.Combo1_Click();
    EXPECT_EQ(screen.Text4->text(), folder.filePath(QStringLiteral("NSE26032012.csv")));
    // The list is filled on entering the box, so the dates have to be set before. User 888 traded
    // a day later and is not offered.
    screen.Combo2_GotFocus();
    QStringList ids;
    for (int i = 0; i < screen.Combo2->count(); ++i)
        ids << screen.Combo2->itemText(i);
    EXPECT_EQ(ids, (QStringList{QString(), QStringLiteral("777")}));
    screen.Check2->setChecked(true);
    screen.Command2->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trades Exported Successfully"));
    EXPECT_EQ(screen.Text5->text(), QStringLiteral("1"));
    const QStringList written = lines(screen.Text4->text());
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].section(QLatin1Char(','), 18, 18), QStringLiteral("CL001"));

    // The file is there now: it is replaced only when the user says so.
    test::write(screen.Text4->text(), "kept\r\n");
    dialogs.answers.push_back(ui::Answer::No);
    screen.Command2->click();
    EXPECT_EQ(dialogs.last().text, QDir::toNativeSeparators(screen.Text4->text()) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"));
    // The text differs from an exported line, so finding it here shows that the answer No left the
    // file alone.
    EXPECT_EQ(lines(screen.Text4->text()), QStringList{QStringLiteral("kept")});
    dialogs.answers.push_back(ui::Answer::Yes);
    screen.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trades Exported Successfully"));
    EXPECT_EQ(lines(screen.Text4->text()), written);
}

}  // namespace

/*
 * Runs whole imports of clearing corporation files and checks what each leaves behind: the result
 * with its message, the rows in the day's table and the trades in the book. A test takes trades
 * from line(), bends single fields, writes them with write() or writeLines() and passes the path
 * through tr() to import(). Where a test imports more than once, the later imports meet the rows
 * of the earlier ones, so their order is part of the check. The last test runs no import and
 * compares the loader's control texts with stored ones.
 */
#include "ClearingFixture.h"
#include "DataCase.h"
#include "demo/files/OrderLogFile.h"
#include "trades/readers/ClearingLayout.h"

#include <QFile>

// The clearing corporations' TR01 and TR02 files, imported as a new user
// would: files in the layout the clearing corporation writes, both sides of
// a trade on one line, through the run, on both engines.
namespace velto::test {
namespace {

using trades::FileType;

class ClearingFileTest : public ClearingFixture {};

// Two lines give three sides: both of trade 1, and the buy side alone of trade 2, whose sell side
// names no member. Trade number CD26031212340001 is staged as 12340001 and client cl001 as CL001.
// A sell side of quantity 2 becomes UNIT -2 and TRN_QTY -2000, at a lot of 1000. An empty column
// prints as ~ in the expected rows.
TEST_F(ClearingFileTest, BothSidesAreStagedMappedTransferredWithMirrorsAndNothingTwice) {
    demo::ClearingTradeLine quoted = line(2);
    // The quotes are part of the field in the file; the staged row must read CL001 without them,
    // or the client would not be found.
    quoted.buy.clientCode = QStringLiteral("\"CL001\"");
    quoted.sell.tmId = QString();  // the counterparty's side is no member's of ours
    quoted.sell.cpCode = QStringLiteral("O'NEIL");
    // A line without an option type is still staged with FX, as the third expected row shows.
    quoted.optionType = QString();
    // Fields 28 to 30 run to 20 characters, which the loader's copies in
    // TEMP21 to TEMP23 once refused with the line.
    QStringList wide = QString::fromLatin1(demo::clearingTradeLine(line(1))).split(QLatin1Char(','));
    // The list counts from 0, so index 27 is field 28. The value has 15 characters, within the 20
    // the field may run to.
    wide[27] = QStringLiteral("BRANCHREF000001");
    // This file ends its lines with a bare line feed, while write() uses carriage return and line
    // feed by default; both must be read alike.
    const QString path = writeLines({wide.join(QLatin1Char(',')), QString::fromLatin1(demo::clearingTradeLine(quoted))},
                                    QStringLiteral("CD_NSE_TR02_26032012.csv"), "\n");
    const auto result = import(tr(path));
    // The assertion ends the test here on a failure, before the reader's counts are read, and
    // prints the run's message to show the cause.
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.reader->imported, 3);
    EXPECT_EQ(stagedRows(), (QStringList{"12340001|FUTCUR|USDINR|0|FX|51.25|51.25|10:15:01|10:14:01|2000|2|"
                                         "777|CL001|CL001|FUTCURUSDINR28MAR2012|12345|1|11|~|CPB01|TR02|NSE",
                                         "12340001|FUTCUR|USDINR|0|FX|51.25|51.25|10:15:01|10:14:01|-2000|-2|"
                                         "778|CL002|CL002|FUTCURUSDINR28MAR2012|12345|2|11|~|~|TR02|NSE",
                                         "12340002|FUTCUR|USDINR|0|FX|51.25|51.25|10:15:02|10:14:02|2000|2|"
                                         "777|CL001|CL001|FUTCURUSDINR28MAR2012|12345|1|11|~|CPB01|TR02|NSE"}));
    // The staged columns compared above leave out the two dates, so they are checked by a query
    // that binds them as dates.
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay),
                    QStringLiteral("TRADE_DATE = ? AND EXPIRYDATE = ?"), {kDay, kExpiry}),
              3);
    EXPECT_EQ(bookRows(), 6);  // each side and its mirror on the broker's account
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'BROKER'")), 3);

    // The file again, and its trades in the day's TR01 file, book nothing.
    const struct {
        // The same trades come back first as TR02 and then as TR01, so a side must be known again
        // by its trade and not by the file's name or type.
        const char* name;
        FileType type;
    } again[] = {{"CD_NSE_TR02_26032012.csv", FileType::Tr02}, {"CD_NSE_TR01_26032012.csv", FileType::Tr01}};
    for (const auto& a : again) {
        SCOPED_TRACE(a.name);
        const auto second = import(tr(write({line(1), quoted}, QLatin1String(a.name)), QStringLiteral("NSE"), a.type));
        ASSERT_EQ(second.outcome, Outcome::Done) << second.message.text.toStdString();
        EXPECT_EQ(second.reader->imported, 0);
        // Sides already staged count as rejected, and the run still ends as Done: 2 sides of trade
        // 1 and 1 of trade 2 make 3.
        EXPECT_EQ(second.reader->rejected, 3);
        EXPECT_EQ(bookRows(), 6);
    }
}

TEST_F(ClearingFileTest, CancelLeavesNothingOfTheRun) {
    // The second argument answers the run's question with a refusal. The run must then take back
    // its staged rows as well as book nothing, which is why both counts are checked.
    const auto result = import(tr(write({line(1)}, QStringLiteral("NSE_TR02.csv"))), false);
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.message.text, QStringLiteral("Trade Import is Cancelled!"));
    EXPECT_EQ(bookRows(), 0);
    EXPECT_EQ(staged(), 0);
}

TEST_F(ClearingFileTest, EachRefusalNamesItsCauseAndStagesNothing) {
    // With the contract on MCX's list too, a missing contract cannot be the cause of an MCX
    // refusal below.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "MCX"}, {"CONTNAME", kContract}, {"MKTLOT", 1000}});
    demo::ClearingTradeLine otherDay = line(1);
    otherDay.tradeDate = kDay.addDays(1);
    demo::ClearingTradeLine wide = line(1);
    // Without its beginning CD260312 the number is 12340001 followed by nine more digits, which
    // makes the 17.
    wide.tradeNo += QStringLiteral("123456789");  // 17 digits: more than the book's trade number holds
    demo::ClearingTradeLine badQuantity = line(2);
    badQuantity.quantity = 0;
    // The quantity is a number and cannot hold a letter, so the finished line is edited instead.
    // Quantity 0 gives the pattern ,0,, to search for, and the field becomes 2x.
    const QString noQuantity = QString::fromLatin1(demo::clearingTradeLine(badQuantity)).replace(",0,,", ",2x,,");
    demo::ClearingTradeLine undated = line(1);
    const QString noDate =
        QString::fromLatin1(demo::clearingTradeLine(undated)).replace(",26 Mar 2012,", ",26 Xyz 2012,");
    const QString good = QString::fromLatin1(demo::clearingTradeLine(line(1)));
    // Fields 0 to 30 are kept, which is 31 of the layout's 36. The line stands second in its file,
    // because a first line of 31 fields, as the order log has, is refused with the layout's
    // message and not as an aborted import.
    const QString shortLine = good.section(QLatin1Char(','), 0, 30);
    demo::ClearingTradeLine dated = line(3);
    dated.tradeNo = QStringLiteral("32 MAR 2012");  // its tail is no trade number
    demo::OrderLogLine order;
    order.expiry = kExpiry;
    // Each case changes one thing and expects the message of that cause alone. What stands between
    // message and says is not compared, so a text such as "The file ... is empty" can be checked
    // without its middle. Two kinds of refusal differ here: "import Aborted" is for a record the
    // loader rejects, and "Nothing is imported" counts lines that were loaded but hold a value the
    // import cannot take.
    const struct {
        const char* what;
        const char* exchange;
        FileType type;
        QStringList lines;
        const char* name;
        const char* message;    // its beginning
        const char* says = "";  // and what it says of the file
    } cases[] = {
        {"TR02 named TR01", "NSE", FileType::Tr02, {good}, "NSE_TR01.csv", "Trade File is Invalid"},
        {"TR01 named TR02", "NSE", FileType::Tr01, {good}, "NSE_TR02.csv", "Trade File is Invalid"},
        {"MCX TR02 named TR01", "MCX", FileType::Tr02, {good}, "MCX_TR01.csv", "Trade File is Invalid"},
        {"BSE TR01 named TR02", "BSE", FileType::Tr01, {good}, "BSE_TR02.csv", "Trade File is Invalid"},
        {"NSE without NSE", "NSE", FileType::Tr02, {good}, "nse_tr02.csv", "Wrong Exch Selected"},
        {"NSE TR01 with BSE", "NSE", FileType::Tr01, {good}, "NSE_BSE.csv", "NOT Belong to given Exchange"},
        {"BSE TR01 with NSE", "BSE", FileType::Tr01, {good}, "BSE_NSE.csv", "Trade File NOT Belong to Given Exchange "},
        {"another day",
         "NSE",
         FileType::Tr02,
         {QString::fromLatin1(demo::clearingTradeLine(otherDay))},
         "NSE_TR02.csv",
         "File Doesn't belong to given date"},
        {"no date", "NSE", FileType::Tr02, {noDate}, "NSE_TR02.csv", "Nothing is imported: 1 line(s)"},
        {"short line", "NSE", FileType::Tr02, {good, shortLine}, "NSE_TR02.csv", "import Aborted"},
        {"quantity no number", "MCX", FileType::Tr02, {good, noQuantity}, "MCX_TR02.csv", "import Aborted"},
        {"trade number too long",
         "NSE",
         FileType::Tr02,
         {good, QString::fromLatin1(demo::clearingTradeLine(wide))},
         "NSE_TR02.csv",
         "Nothing is imported: 1 line(s)"},
        {"trade number a date",
         "NSE",
         FileType::Tr02,
         {good, QString::fromLatin1(demo::clearingTradeLine(dated))},
         "NSE_TR02.csv",
         "Nothing is imported: 1 line(s)"},
        // Neither of another day: what the file is.
        {"no byte", "NSE", FileType::Tr02, {}, "NSE_TR02.csv", "The file ", "is empty; nothing was imported."},
        {"blank lines",
         "NSE",
         FileType::Tr02,
         {"", "  "},
         "NSE_TR02.csv",
         "The file ",
         "is empty; nothing was imported."},
        {"an order log",
         "NSE",
         FileType::Tr02,
         {QString::fromLatin1(demo::orderLogLine(order))},
         "NSE_TR02.csv",
         "The file ",
         "is not a NSEIMPORTTR01_New file: its line 1 has 31 field(s), where the layout has 36."},
    };
    // The cases share one database, so a case that left a row staged or booked would also spoil
    // the counts of those after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeLines(c.lines, QLatin1String(c.name));
        const auto result = import(tr(path, QLatin1String(c.exchange), c.type));
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.message))) << result.message.text.toStdString();
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.says))) << result.message.text.toStdString();
        // A refused import sets impFlag and leaves committed unset; the two are checked together
        // because neither follows from the message.
        EXPECT_TRUE(result.impFlag);
        EXPECT_FALSE(result.committed);
        EXPECT_EQ(staged(QLatin1String(c.exchange)), 0);
        EXPECT_EQ(bookRows(), 0);
        // Many cases use the name NSE_TR02.csv, so each takes its file away before the next one
        // writes its own.
        QFile::remove(path);
    }
    // A bad line names its file, line and field.
    const auto wideResult = import(
        tr(writeLines({good, QString::fromLatin1(demo::clearingTradeLine(wide))}, QStringLiteral("NSE_TR02.csv"))));
    // The reader's result is reached through a pointer-like member in the next lines, so the test
    // stops here if the run ended before it had one.
    ASSERT_TRUE(wideResult.reader);
    // Exactly one entry is needed before first() is used below. The good line in front must not be
    // listed.
    ASSERT_EQ(wideResult.reader->badLines.count(), 1);
    EXPECT_EQ(wideResult.reader->badLines.kept().first().line, 2);
    EXPECT_TRUE(wideResult.reader->badLines.kept().first().reason.startsWith(QLatin1String("TRADENO")))
        << wideResult.reader->badLines.kept().first().reason.toStdString();
    // This file was never written. Its name holds NSE, so the check for the exchange in the name
    // cannot be what refuses it.
    EXPECT_TRUE(import(tr(folder.filePath(QStringLiteral("none_NSE.csv")))).message.text ==
                QLatin1String("Trade File is Missing or Invalid"));
}

TEST_F(ClearingFileTest, AContractNoListHoldsStopsTheRunAndKeepsWhatEarlierImportsStaged) {
    keepStaged();
    // The first import leaves the two sides of trade 1 in the day's table, which the failed import
    // after it must not touch.
    ASSERT_EQ(import(tr(write({line(1)}, QStringLiteral("NSE_TR02_a.csv")))).outcome, Outcome::Done);
    ASSERT_EQ(staged(), 2);
    demo::ClearingTradeLine euro = line(2);
    euro.symbol = QStringLiteral("EURINR");
    const QString path = write({euro}, QStringLiteral("NSE_TR02_b.csv"));
    // The contract name is put together from instrument, symbol and expiry: FUTCUR, EURINR and
    // 28MAR2012. No list holds it yet, so the run stops after reading the file and must remove
    // just the rows it added itself.
    const auto result = import(tr(path));
    EXPECT_EQ(result.message.text, QStringLiteral("Trade Import is Cancelled,Some Contracts are Missing. Import "
                                                  "Contract Master then Import Trade File Again"));
    EXPECT_EQ(result.message.title, QStringLiteral("Message"));
    EXPECT_TRUE(result.impFlag);
    // Both are needed for the next line: the reader's result, and within it the validation that
    // lists the missing contracts.
    ASSERT_TRUE(result.reader && result.reader->validation);
    EXPECT_EQ(result.reader->validation->missing, QStringList{QStringLiteral("FUTCUREURINR28MAR2012")});
    EXPECT_EQ(staged(), 2) << "the day's earlier rows stay";

    // Once the contract master has it, the same file books once.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", "FUTCUREURINR28MAR2012"}, {"MKTLOT", 1000}});
    // The file imports in full now, which also shows that the stopped run left none of its sides
    // behind; they would have been rejected as known.
    EXPECT_EQ(import(tr(path)).reader->imported, 2);
    EXPECT_EQ(import(tr(path)).reader->imported, 0);
    // Two sides of trade 1 and two of the EURINR trade.
    EXPECT_EQ(staged(), 4);
}

TEST_F(ClearingFileTest, BseTradesPassOnEitherContractList) {
    const QString bseOnly = QStringLiteral("FUTCURGBPINR28MAR2012");
    const QString neither = QStringLiteral("FUTCURJPYINR28MAR2012");
    // GBPINR goes on BSE's list alone. USDINR is on the list the fixture fills and JPYINR is on
    // none, so the three cases cover one list, the other list and neither.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "BSE"}, {"CONTNAME", bseOnly}, {"MKTLOT", 1000}});
    const struct {
        const char* symbol;
        bool books;
    } cases[] = {{"USDINR", true}, {"GBPINR", true}, {"JPYINR", false}};
    int no = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // Each case takes the next trade number, so that no side is turned away as one already
        // staged by the case before.
        demo::ClearingTradeLine t = line(++no);
        t.symbol = QLatin1String(c.symbol);
        const auto result = import(tr(write({t}, QStringLiteral("BSE_TR02_%1.csv").arg(no)), QStringLiteral("BSE")));
        EXPECT_EQ(result.committed, c.books) << result.message.text.toStdString();
    }
    // Two trades pass with two sides each. The mirrors on the broker's account are left out of the
    // count.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'BSE' AND CLIENTCODE <> 'BROKER'")), 4);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("SECURITYNAME = ?"), {neither}), 0);
}

TEST_F(ClearingFileTest, SidesStagedBeforeAndSidesWithoutOrdersAreNotStagedAgain) {
    keepStaged();
    // The first trade lacks the order number of one side and the second lacks both, so a
    // comparison by order number alone could not tell these sides again.
    demo::ClearingTradeLine noOrder = line(1);
    noOrder.sell.orderNo = QString();
    demo::ClearingTradeLine neitherOrder = line(2);
    neitherOrder.buy.orderNo = neitherOrder.sell.orderNo = QString();
    const QString path = write({noOrder, neitherOrder}, QStringLiteral("NSE_TR02.csv"));
    // Missing order numbers do not keep a side out: two trades with two sides each give 4.
    EXPECT_EQ(import(tr(path)).reader->imported, 4);
    // Again, and again with one more trade: only the new trade's sides.
    EXPECT_EQ(import(tr(path)).reader->imported, 0);
    const auto grown = import(tr(write({noOrder, neitherOrder, line(3)}, QStringLiteral("NSE_TR02_2.csv"))));
    // Trade 3 brings 2 new sides, and the 4 sides of the first two trades are rejected as known.
    EXPECT_EQ(grown.reader->imported, 2);
    EXPECT_EQ(grown.reader->rejected, 4);
    // Another client's side of the same trade number is another side.
    demo::ClearingTradeLine other = noOrder;
    other.sell.clientCode = QStringLiteral("CL009");
    // The buy side is unchanged and known; the sell side is new because its client is now CL009
    // and not CL002.
    EXPECT_EQ(import(tr(write({other}, QStringLiteral("NSE_TR02_3.csv")))).reader->imported, 1);
    // 4 sides from the first import, 2 of trade 3 and 1 of client CL009.
    EXPECT_EQ(staged(), 7);
}

TEST_F(ClearingFileTest, ListsAdmitTheirTerminalsAndCodes) {
    keepStaged();
    terminal({{"RECORDTYPE", "A"}, {"BRANCHCODE", "0777"}});
    terminal({{"RECORDTYPE", "V"}, {"BRANCHCODE", "CL001"}});
    terminal({{"RECORDTYPE", "V"}, {"BRANCHCODE", "CL002"}});
    demo::ClearingTradeLine zeros = line(2);
    // The list's 0777 is compared as 777, which the file's 0777 does not equal, so this side stays
    // out.
    zeros.buy.userId = QStringLiteral("0777");  // the list's zeros are stripped, not the file's
    demo::ClearingTradeLine lower = line(3);
    lower.buy.clientCode = QStringLiteral("cl002");  // compared in capitals
    lower.sell.userId = QStringLiteral("777");
    // The terminal is listed and the client is not, so this side is refused by the second list
    // alone.
    lower.sell.clientCode = QStringLiteral("CL003");
    import(tr(write({line(1), zeros, lower}, QStringLiteral("NSE_TR02.csv"))));
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, USERID, ORGCLIENTID FROM %1 ORDER BY 1, 2").arg(day())),
              (QStringList{"12340001|777|CL001", "12340003|777|CL002"}));
}

TEST_F(ClearingFileTest, ClientsAreMappedByTheFirmsRules) {
    keepStaged();
    // Sides whose codes the client master does not know, so that only the
    // masters below name their clients.
    const auto side = [&](int no, const char* tm, const char* ucc, const char* cp) {
        // Only the buy side carries a member, so each trade stages one row, and clients() returns
        // the rows in the order of the trade numbers given here.
        demo::ClearingTradeLine t = line(no);
        t.buy = {QLatin1String(tm), QStringLiteral("777"), QString::number(1100000000000000LL + no), QLatin1String(ucc),
                 QLatin1String(cp)};
        t.sell.tmId = QString();
        return t;
    };
    // One CP code belongs to member 12345 and one to another member, 99999. Trade 7 carries CPO
    // under member 12345 and so shows which firms look past the member.
    for (const auto& [tm, ucc, cp, client] :
         {std::tuple{"12345", "", "CPX", "XCP"}, std::tuple{"99999", "", "CPO", "XOTHER"}}) {
        insert(tables::TM_CUST,
               {{"TMID", tm}, {"EXCHANGE", "NSE"}, {"UCC", ucc}, {"CPCODE", cp}, {"CLIENTID", client}});
    }
    insert(tables::CP_TMMST,
           {{"EXCHANGE", "NSE"}, {"TMID", "12345"}, {"UCC", "U1"}, {"CP_CODE", "CPQ"}, {"CLIENTCD", "QCPUCC"}});
    insert(tables::CP_TMMST,
           {{"EXCHANGE", "NSE"}, {"TMID", "12345"}, {"UCC", "U2"}, {"CP_CODE", "CPR"}, {"CLIENTCD", "QTMCP"}});
    // A row with a UCC names one client's code; the row after it, without a UCC, is the member's
    // default. U3 must get TMUCC and not TMALL under each company name.
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "NSE"}, {"UCC", "U3"}, {"CLIENTID", "TMUCC"}});
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "NSE"}, {"CLIENTID", "TMALL"}});
    // Sides 1 to 7 are of member 12345, so they can fall back on its default TMALL. Side 8 is of
    // member 09142, for which no master has a row: it stays empty, printed as ~, unless a fixed
    // code applies.
    const QList<demo::ClearingTradeLine> file = {
        side(1, "12345", "U9", "CPX"), side(2, "12345", "U1", "CPQ"),
        side(3, "12345", "U2", "CPR"), side(4, "12345", "U3", ""),
        side(5, "12345", "U4", ""),    side(6, "12345", "3861", "QUTAV0000107"),
        side(7, "12345", "U5", "CPO"), side(8, "09142", "3861", "QUTAV0005293")};
    // The expected entries are ORGCLIENTID and the mapped CLIENTCODE of sides 1 to 8 in turn. The
    // file and the masters stay the same for each company, so a difference between two rows of
    // this table comes from the company name alone.
    const struct {
        const char* company;
        QStringList clients;
    } cases[] = {
        // The member's own CP row; another member's CP code empties the row, which the member's default takes.
        {"XUPEN BROKING",
         {"U9|XCP", "U1|TMALL", "U2|TMALL", "U3|TMUCC", "U4|TMALL", "3861|TMALL", "U5|TMALL", "3861|~"}},
        // CP code and UCC; member and CP code; then the CP code alone replaces, whoever the member.
        {"QUTAV SECURITIES",
         {"U9|XCP", "U1|QCPUCC", "U2|QTMCP", "U3|TMUCC", "U4|TMALL", "3861|TMALL", "U5|XOTHER", "3861|~"}},
        // The two participants' fixed codes, whatever the masters gave; the
        // second only for its member. CP codes of twelve characters are staged whole.
        {"QUTAVS LTD",
         {"U9|XCP", "U1|QCPUCC", "U2|QTMCP", "U3|TMUCC", "U4|TMALL", "3861|RG2895", "U5|XOTHER", "3861|IT0012"}},
        {"ACME", {"U9|TMALL", "U1|TMALL", "U2|TMALL", "U3|TMUCC", "U4|TMALL", "3861|TMALL", "U5|TMALL", "3861|~"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        // The run takes the firm's rules from the session's company name, so it has to be set
        // before the import.
        session.vars.companyName = QLatin1String(c.company);
        import(tr(write(file, QStringLiteral("NSE_TR02.csv"))));
        EXPECT_EQ(clients(), c.clients);
        // The next company imports the same trades. If these rows stayed, the sides would be
        // rejected as known and keep the mapping of the company before.
        db().execute(QStringLiteral("DELETE FROM %1").arg(day()));
    }
}

TEST_F(ClearingFileTest, TwoClientsForOneCpCodeAreADuplicateEntry) {
    keepStaged();
    // A firm that looks clients up in TM_CUST is needed; under ACME, for example, those rows are
    // not used and could not clash.
    session.vars.companyName = QStringLiteral("QUTAV SECURITIES");
    // The rows differ in their UCC alone and even name the same client, yet the member and CP code
    // of the buy side now match two rows, and that is enough for the refusal.
    for (const char* ucc : {"U1", "U2"})
        insert(tables::TM_CUST,
               {{"TMID", "12345"}, {"EXCHANGE", "NSE"}, {"UCC", ucc}, {"CPCODE", "CPB01"}, {"CLIENTID", "CL001"}});
    const auto result = import(tr(write({line(1)}, QStringLiteral("NSE_TR02.csv"))));
    EXPECT_EQ(result.message.text, QStringLiteral("Duplicate Entry Exist in Data!"));
    EXPECT_TRUE(result.duplicates);
    EXPECT_TRUE(result.impFlag);
    // The clash is found once the file has been read, so the rows of this run must be gone again.
    EXPECT_EQ(staged(), 0);
}

// BSE's TRCM file: the member code of the line is both sides' member.
TEST_F(ClearingFileTest, TheTrcmFileStagesBothSidesUnderTheLinesMemberCode) {
    // The pound contract is put on BSE's list; the USDINR one passes on the list the fixture
    // fills.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "BSE"}, {"CONTNAME", "FUTCURGBPINR28MAR2012"}, {"MKTLOT", 1000}});
    demo::ClearingTradeLine t = line(1);
    // Both sides name CM1 here, while the line's own member code is 12345. The staged TMID must be
    // 12345.
    t.buy.tmId = t.sell.tmId = QStringLiteral("CM1");
    t.buy.cpCode = QStringLiteral("CP'B01");
    demo::ClearingTradeLine pound = line(2);
    pound.symbol = QStringLiteral("GBPINR");
    // The side's own member still decides whether it is staged: without one, the sell side is left
    // out although the line has its member code.
    pound.sell.tmId = QString();
    const QStringList lines{QString::fromLatin1(demo::trcmTradeLine(t, QStringLiteral("12345"))),
                            QString::fromLatin1(demo::trcmTradeLine(pound, QStringLiteral("12345")))};
    // Writes the lines under one fixed name and imports them as BSE's TRCM type, so the repeated
    // import below differs from the first in nothing.
    const auto trcm = [&](const QStringList& file) {
        trades::ImportParams p =
            tr(writeLines(file, QStringLiteral("TRCM_26032012.csv")), QStringLiteral("BSE"), FileType::Trcm);
        return import(p);
    };
    const auto result = trcm(lines);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // The apostrophe in CP'B01 is staged as a blank, and the order time is the line's own, one
    // minute before the trade.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, TMID, UNIT, CPCODE, ORDER_TIME, FILETYPE FROM %1 ORDER BY TRADENO, "
                                  "BUYSELLIND")
                       .arg(day(QStringLiteral("BSE")))),
              (QStringList{"12340001|12345|2|CP B01|10:14:01|TRCM", "12340001|12345|-2|~|10:14:01|TRCM",
                           "12340002|12345|2|CPB01|10:14:02|TRCM"}));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'BSE' AND CLIENTCODE <> 'BROKER'")), 3);
    EXPECT_EQ(trcm(lines).reader->imported, 0);
    // A line without its member code is refused by the loader, and nothing of the file is taken.
    const auto aborted = trcm({QString::fromLatin1(demo::trcmTradeLine(line(3), QStringLiteral("12345"))),
                               QString::fromLatin1(demo::trcmTradeLine(line(4), {})).section(QLatin1Char(','), 0, 45)});
    // The second line loses its member code and all after field 46. The first line is good and
    // new, so the count below shows that it is not taken either.
    EXPECT_TRUE(aborted.message.text.startsWith(QLatin1String("import Aborted"))) << aborted.message.text.toStdString();
    EXPECT_EQ(staged(QStringLiteral("BSE")), 3);
}

TEST_F(ClearingFileTest, TheControlFileIsTheOneOlderVersionsWrote) {
    QFile expected(dataFolder(QStringLiteral("platform/loader/")) + QStringLiteral("trcu_tr01.sql"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // Line ends are made alike first, so the comparison does not depend on how the stored file was
    // checked out.
    const QString text = QString::fromLatin1(expected.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The path and the owner have to be those written in the stored file. The function returns the
    // text that comes before the data, so the stored file is cut at BEGINDATA too.
    EXPECT_EQ(trades::sqlfile_TR01(QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt"), QStringLiteral("ACME")),
              text.section(QStringLiteral("BEGINDATA"), 0, 0));
    QFile trcm(dataFolder(QStringLiteral("platform/loader/")) + QStringLiteral("bsetrcm01.sql"));
    ASSERT_TRUE(trcm.open(QIODevice::ReadOnly));
    EXPECT_EQ(trades::sqlimpBSETMCM_NEW(QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt"), QStringLiteral("ACME")),
              QString::fromLatin1(trcm.readAll())
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                  .section(QStringLiteral("BEGINDATA"), 0, 0));
    // A path's apostrophe is doubled, so that it cannot end the file's name.
    EXPECT_TRUE(trades::sqlfile_TR01(QStringLiteral("/x/o'neil.txt"), QStringLiteral("ACME"))
                    .contains(QStringLiteral(" INFILE '/x/o''neil.txt'\n")));
}

}  // namespace
}  // namespace velto::test

/*
 * Small generated trade files go through the import one layout at a time, and the tests then
 * compare the day's staging table, the books, the reader's counts and the message with what was
 * written. The fixture supplies each layout with its field numbers, and lines are built from a
 * trade number, client, side and lots plus changes keyed by field number. Runs inside one test
 * share the database, so trade numbers and the order of the files decide what counts as already
 * known. Most tests take the trade as far as the commit; others stop at the staged row or at the
 * refusal.
 */
#include "OtherDayText.h"
#include "UseBseFixture.h"

#include "DataCase.h"
#include "trades/readers/UseSpeedyImports.h"

namespace velto::test {
namespace {

using UseBseLineFileTest = UseBseFixture;

// Four runs per layout go into the same tables: a CRLF file, the same file again, an LF file with
// new trade numbers, and that one again. The totals after the inner loop therefore cover both line
// endings together.
TEST_F(UseBseLineFileTest, EveryLayoutImportsWithMirrorRowsAndBooksNothingTwice) {
    for (const UseBseLayout& l : layouts()) {
        SCOPED_TRACE(l.procedure);
        clearBooks(l);
        for (const char* end : {"\r\n", "\n"}) {
            // The length of the line ending, 2 or 1, goes into the name, so the two files of a
            // layout do not overwrite each other.
            const QString name = QString::fromLatin1(l.procedure) + QString::number(qstrlen(end)) + ".txt";
            // The LF file needs numbers of its own. With trades 1 and 2 again, all its lines would
            // be known from the CRLF file and nothing would show that LF lines are read.
            const qint64 first = end[0] == '\r' ? 1 : 11;
            // The third line repeats the first trade inside the same file, which gives 2 imported
            // and 1 rejected. The empty line at the end counts as neither.
            const QString path = writeLines(
                {l.trade(first, "CL001"), l.trade(first + 1, "CL002", false, 3), l.trade(first, "CL001"), QString()},
                name, end);
            const Ran ran = import(l, path);
            ASSERT_TRUE(ran.committed) << ran.message.toStdString();
            EXPECT_EQ(ran.reader.imported, 2);
            EXPECT_EQ(ran.reader.rejected, 1);
            // The validation result is optional, so it is asserted before the next line
            // dereferences it.
            ASSERT_TRUE(ran.reader.validation);
            EXPECT_EQ(ran.reader.validation->outcome, trades::TransferOutcome::Transferred);
            const Ran again = import(l, path);
            ASSERT_TRUE(again.committed) << again.message.toStdString();
            EXPECT_EQ(again.reader.imported, 0);
            // Now all three trade lines are known from the first run, the repeated one included.
            EXPECT_EQ(again.reader.rejected, 3);
        }
        // Each trade and its mirror, the lots in units.
        EXPECT_EQ(books(), 8);
        // Three lots sold at 1000 units a lot are -3000, once for each line ending.
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")), 2);
        // Two trades for each of the two endings. Rejected repeats leave no staged row, and the
        // mirror rows are in the books only.
        EXPECT_EQ(count(day(l), QStringLiteral("IMP_FLAG = 'Y' AND EXCHANGE = ?"), {QString::fromLatin1(l.exchange)}),
                  4);
    }
}

// BSE's exchange file through the loader knows a line that gives one side's
// order number only again by its trade and order numbers, whatever its
// quantity; a line of both sides by trade, order and signed contracts.
// The line reader keys every side by trade, symbol and order.
TEST_F(UseBseLineFileTest, BsesOneSidedLineIsKnownByTradeAndOrderAlone) {
    // Both procedures read the same kind of file but recognise a repeated trade by different keys,
    // so the same pair of files gives different counts.
    const struct {
        const char* procedure;
        qint64 again;  // sides the second file stages
    } cases[] = {{"BSEimportCSV", 2}, {"BSEImport", 0}};
    contract(QStringLiteral("BSE"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        const UseBseLayout& l = layoutOf(c.procedure);
        clearBooks(l);
        // These fields fill in the selling member, order and client beside the buy side that the
        // line has anyway. The sell order number differs from the buy's, so the two sides cannot
        // be taken for one.
        const std::map<int, QString> bothSides{{l.sides.sellTm, QStringLiteral("12345")},
                                               {l.sides.sellOrder, QString::number(l.orders + 7)},
                                               {l.sides.sellClient, QStringLiteral("CL002")}};
        const Ran first = import(l, writeLines({l.trade(1, "CL001"), l.trade(2, "CL001", true, 2, bothSides)},
                                               QString::fromLatin1(c.procedure) + "-first.txt"));
        ASSERT_TRUE(first.committed) << first.message.toStdString();
        // One row for trade 1 and two for trade 2, its buy and its sell side.
        EXPECT_EQ(count(day(l)), 3);
        // The second file changes only the quantity, from 2 lots to 5. Trade 1 has one side and
        // stays known to both readers. Trade 2 has both sides, so the loader, which compares
        // signed contracts, sees 5 against 2 and -5 against -2 and stages both sides once more.
        const Ran again = import(l, writeLines({l.trade(1, "CL001", true, 5), l.trade(2, "CL001", true, 5, bothSides)},
                                               QString::fromLatin1(c.procedure) + "-again.txt"));
        ASSERT_TRUE(again.committed) << again.message.toStdString();
        EXPECT_EQ(again.reader.imported, c.again);
        EXPECT_EQ(count(day(l), QStringLiteral("TRADENO = 1")), 1);
        // Four rows for the loader, the old pair and the new one, and still two for the line
        // reader.
        EXPECT_EQ(count(day(l), QStringLiteral("TRADENO = 2")), 2 + c.again);
    }
}

// The file has one good line and six bad ones. The reader has to go on after the first bad line to
// collect them all, and the good line must not be staged either.
TEST_F(UseBseLineFileTest, EveryKindOfBadLineIsReportedAndNothingIsStaged) {
    for (const UseBseLayout& l : layouts()) {
        SCOPED_TRACE(l.procedure);
        if (l.speedy)
            continue;  // the loader refuses such records first
        const QStringList lines{
            l.trade(1, "CL001"),
            QStringLiteral("5,11,USDINR"),
            l.trade(2, "CL001", true, 2, {{l.price, "5O.25"}}),
            l.trade(3, "CL001", true, 2, {{l.date, "99 XYZ 2012 10:00:00"}}),
            l.trade(4, "CL001", true, 2, {{l.userId, "ABCDEFGHIJKLM"}}),
            l.trade(5, "CL001", true, 2, {{l.tradeNo, "12A"}}),
            // Read by its leading digits it would book 5 lots.
            l.trade(6, "CL001", true, 2, {{l.quantity, "5x1.25"}}),
        };
        const Ran ran = import(l, writeLines(lines, QString::fromLatin1(l.procedure) + "-bad.txt"));
        EXPECT_FALSE(ran.committed);
        // The flag is set when the import has failed, so it is true here together with a run that
        // did not commit.
        EXPECT_TRUE(ran.reader.impFlag);
        const auto& bad = ran.reader.badLines.kept();
        // An assertion rather than an expectation, because the code below takes the first element
        // of the list.
        ASSERT_EQ(bad.size(), 6) << ran.message.toStdString();
        QStringList reasons;
        for (const files::BadLine& b : bad) {
            EXPECT_FALSE(b.file.isEmpty());
            reasons << b.reason;
        }
        // The reasons are joined and searched as one text, so the checks do not depend on the
        // order of the reports. Each of the six bad lines has its own phrase to find.
        const QString all = reasons.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QLatin1String("found"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("is no date"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("USERID: \"ABCDEFGHIJKLM\" is longer than"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("\"12A\" is no number"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("\"5O.25\" is no number"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("\"5x1.25\" is no number"))) << all.toStdString();
        EXPECT_EQ(bad.first().line, 2);
        EXPECT_EQ(bad.first().text, lines[1]);
        EXPECT_EQ(count(day(l)), 0);
    }
}

// An option's strike read by its leading digits would be 8, a strike no
// position or price knows.
TEST_F(UseBseLineFileTest, AnOptionsStrikeWithTextInItRefusesTheFile) {
    // The field numbers differ from layout to layout, and in USEimportOMNI the option type even
    // stands before the strike. The option type must be changed along with the strike, since a
    // future's strike is not read and its text would pass.
    const struct {
        const char* procedure;
        int strike, optionType;
    } cases[] = {{"USEimportOld", 10, 11},     {"USEimportTXT", 6, 7}, {"USEimportOMNI", 7, 6},
                 {"USEimport_Manual", 10, 12}, {"USE_NOW", 6, 7},      {"FOimport_BSE", 6, 7},
                 {"BSEImport", 8, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        const UseBseLayout& l = layoutOf(c.procedure);
        const Ran ran =
            import(l, writeLines({l.trade(1, "CL001"),
                                  l.trade(2, "CL001", true, 2, {{c.strike, "8x1.5"}, {c.optionType, "CE"}})}));
        EXPECT_FALSE(ran.committed);
        const auto& bad = ran.reader.badLines.kept();
        ASSERT_EQ(bad.size(), 1) << ran.message.toStdString();
        EXPECT_EQ(bad[0].line, 2);
        // The reason quotes the field's number and the text as it stands in the file, so a user
        // can find the place.
        EXPECT_EQ(bad[0].reason, QStringLiteral("field %1: \"8x1.5\" is no number").arg(c.strike));
        EXPECT_EQ(count(day(l)), 0);
    }
}

// Two refusals are told apart: a readable date of the wrong day, and a date field that holds no
// date at all, which points to a file of another layout.
TEST_F(UseBseLineFileTest, AFileOfAnotherDayIsRefused) {
    for (const UseBseLayout& l : layouts()) {
        SCOPED_TRACE(l.procedure);
        // One layout, known here by its 29 fields and its date in field 24, writes month, day and
        // year with the time directly behind. Both texts mean 27 March, a day after the one being
        // imported.
        const QString other = l.date == 24 && l.fields == 29 ? QStringLiteral("03/27/201210:00:00")
                                                             : QStringLiteral("27 MAR 2012 10:00:00");
        // Only the first line is of the other day. The second carries the layout's usual date and
        // still must not be staged, since the file is refused as a whole.
        const QString path = writeLines({l.trade(1, "CL001", true, 2, {{l.date, other}}), l.trade(2, "CL001")});
        const Ran ran = import(l, path);
        EXPECT_EQ(ran.message, test::otherDayShown(path));
        EXPECT_FALSE(ran.committed);
        EXPECT_EQ(count(day(l)), 0);
        // A file of another layout with as many fields is named so, by the
        // line-by-line readers and the loader's alike.
        const Ran wrong = import(l, writeLines({l.trade(1, "CL001", true, 2, {{l.date, "USDINR"}}),
                                                l.trade(2, "CL001", true, 2, {{l.date, "EURINR"}})}));
        // The message must name the field as well as the layout, because the number shows that the
        // reader looked where this layout keeps its date.
        EXPECT_TRUE(wrong.message.contains(QStringLiteral("is not of the layout")) &&
                    wrong.message.contains(QStringLiteral("line 1 has no date in field %1").arg(l.date)))
            << wrong.message.toStdString();
        EXPECT_FALSE(wrong.committed);
        EXPECT_EQ(count(day(l)), 0);
    }
    // USE's exchange file has more fields than BSE's and its date where
    // BSE's is, but no member's side where BSE has them: read as BSE's it
    // booked nothing and said nothing. Its product code stands where BSE
    // writes the expiry.
    const UseBseLayout& use = layoutOf("USEimportOld");
    // Two ordinary trades in USE's layout. Nothing in the lines is damaged, so the refusal below
    // comes from the choice of layout alone.
    const QString useFile =
        writeLines({use.trade(1, "CL001"), use.trade(2, "CL002", false, 3)}, QStringLiteral("use-ftp.txt"));
    for (const char* bse : {"BSEImport", "BSEimportCSV"}) {
        SCOPED_TRACE(bse);
        const Ran wrong = import(layoutOf(bse), useFile);
        // The trade date passes, being in the same place in both layouts. It is the expiry, field
        // 7 in BSE's, that gives the file away, so the reader has to check that date too.
        EXPECT_EQ(wrong.message, QStringLiteral("The file %1 is not of the layout \"FTP File\": line 1 has no date in "
                                                "field 7 (\"CURFUT\"). Nothing was imported.")
                                     .arg(QDir::toNativeSeparators(useFile)));
        EXPECT_FALSE(wrong.committed);
        EXPECT_TRUE(wrong.reader.impFlag);
        EXPECT_EQ(count(day(layoutOf(bse))), 0);
    }
}

// A line can carry the member on the buy side, on the sell side, on both or on neither, and each
// side is staged and recognised on its own.
TEST_F(UseBseLineFileTest, TheExchangeFileStagesBothSidesOfACrossTrade) {
    const UseBseLayout& use = layoutOf("USEimportOld");
    // Both sides the member's: one line, two trades. Then a line whose buy
    // side an earlier file staged, and one without members.
    const QString cross =
        use.trade(1, "cl001", true, 2, {{14, "123456"}, {35, "1100000000009001"}, {37, "CL002"}, {33, "778"}});
    const Ran first = import(use, writeLines({cross}, QStringLiteral("cross.txt")));
    ASSERT_TRUE(first.committed) << first.message.toStdString();
    // Imported counts sides, not lines: one line gives 2.
    EXPECT_EQ(first.reader.imported, 2);
    const QString d = day(use);
    // Each row comes back as one text with its columns parted by bars. The sell side has negative
    // units and its own member, user, client and CTCL id, while the contract and the times are
    // common to both. The client written as "cl001" is stored in capitals.
    EXPECT_EQ(rows(QStringLiteral("SELECT BUYSELLIND, UNIT, TMID, USERID, ORGCLIENTID, CTCLID, SYMBOL, "
                                  "SECURITYNAME, OPTIONTYPE, STRIKEPRICE, TRADESTATUS, TRADE_TIME, ORDER_TIME FROM %1 "
                                  "ORDER BY BUYSELLIND")
                       .arg(table(d))),
              (QStringList{"1|2|12345|777|CL001|1111111111110|USDINR|FUTCURUSDINR28MAR2012|FX|0|11|"
                           "10:15:01|10:15:01",
                           "2|-2|123456|778|CL002|2222222222220|USDINR|FUTCURUSDINR28MAR2012|FX|0|11|"
                           "10:15:01|10:15:01"}));

    // Each side must keep its own order number, because a later file is compared with it to
    // recognise the side.
    EXPECT_EQ(count(d, QStringLiteral("BUYSELLIND = '1' AND ORDERNO = 1100000000000001")), 1);
    EXPECT_EQ(count(d, QStringLiteral("BUYSELLIND = '2' AND ORDERNO = 1100000000009001")), 1);

    // The same trade again with the buy order unchanged, but with a sell order ending in 9002
    // instead of 9001. The buy side is therefore known and the sell side is new.
    const QString again =
        use.trade(1, "CL001", true, 2, {{14, "123456"}, {35, "1100000000009002"}, {37, "CL002"}, {33, "778"}});
    // With the buying member blanked no side belongs to a member, and the line counts neither as
    // imported nor as rejected.
    const QString none = use.trade(2, "CL001", true, 2, {{13, " "}});
    const Ran second = import(use, writeLines({again, none}, QStringLiteral("again.txt")));
    ASSERT_TRUE(second.committed) << second.message.toStdString();
    EXPECT_EQ(second.reader.imported, 1);  // the sell side of another order
    EXPECT_EQ(second.reader.rejected, 1);
    // The two sides of the first file and the one new sell side.
    EXPECT_EQ(count(d), 3);
}

TEST_F(UseBseLineFileTest, BseExchangeFileKnowsItsTradesBySymbolAndStagesBothSides) {
    const UseBseLayout& bse = layoutOf("BSEImport");
    const QString cross = bse.trade(1, "CL001", true, 2, {{12, "12345"}, {34, "1100000000009001"}, {36, "CL002"}});
    // Trade and order numbers are the same as in the cross trade's buy side, only the currency
    // pair differs. Without the symbol in the key this line would be rejected as a repeat.
    const QString otherPair = bse.trade(1, "CL001", true, 2, {{6, "EURINR"}});
    const Ran first = import(bse, writeLines({cross, otherPair}, QStringLiteral("bse.txt")));
    ASSERT_TRUE(first.committed) << first.message.toStdString();
    EXPECT_EQ(first.reader.imported, 3);  // both legs, and the same numbers of another pair
    EXPECT_EQ(count(day(bse), QStringLiteral("BUYSELLIND = '2' AND UNIT = -2 AND ORGCLIENTID = 'CL002'")), 1);
    const Ran again = import(bse, writeLines({cross, otherPair}, QStringLiteral("bse2.txt")));
    EXPECT_EQ(again.reader.imported, 0);
    // Rejections count sides as well: two of the cross trade and one of the other pair.
    EXPECT_EQ(again.reader.rejected, 3);
}

// The same file is imported twice, first without and then with the contract it needs. The failed
// run must take back its own new trade but keep the one transferred before it.
TEST_F(UseBseLineFileTest, BseSpeedyImportStopsOnAMissingContractAndBooksNothingTwiceAfterward) {
    const UseBseLayout& bse = layoutOf("BSEimportCSV");
    contract(QStringLiteral("BSE"));
    const QString known = bse.trade(1, "CL001");
    const Ran first = import(bse, writeLines({known}, QStringLiteral("known.txt")));
    ASSERT_TRUE(first.committed) << first.message.toStdString();
    EXPECT_EQ(books(), 2);

    // Only the expiry moves, to 30 March, which is enough to make it a contract the database does
    // not have.
    const QString later = bse.trade(2, "CL002", false, 3, {{7, "30-Mar-2012"}});
    const QString both = writeLines({known, later}, QStringLiteral("both.txt"));
    const Ran missing = import(bse, both);
    EXPECT_FALSE(missing.committed);
    EXPECT_TRUE(missing.reader.impFlag);
    EXPECT_TRUE(missing.message.startsWith(QLatin1String("Trade Import is Cancelled,Some Contracts are Missing. ")))
        << missing.message.toStdString();
    ASSERT_TRUE(missing.reader.validation);
    // The missing contract is reported by the name built from instrument, symbol and expiry, the
    // same name the row inserted below has to carry.
    EXPECT_EQ(missing.reader.validation->missing, QStringList{QStringLiteral("FUTCURUSDINR30MAR2012")});
    // The day's earlier, transferred trade stays known.
    EXPECT_EQ(count(day(bse), QStringLiteral("IMP_FLAG = 'Y'")), 1);
    // The later trade is no longer staged. If it had stayed, the next run would reject it as known
    // and it would never reach the books.
    EXPECT_EQ(count(day(bse)), 1);

    insert(tables::CUCONTRACTS, {{"EXCHANGE", "BSE"},
                                 {"CONTNAME", "FUTCURUSDINR30MAR2012"},
                                 {"INSTRUMENT_TYPE", "FUTCUR"},
                                 {"SYMBOL", "USDINR"},
                                 {"EXPIRYDATE", QDate(2012, 3, 30)},
                                 {"COMULTIPLIER", 1},
                                 {"MKTLOT", 1000}});
    const Ran again = import(bse, both);
    ASSERT_TRUE(again.committed) << again.message.toStdString();
    // The later trade comes in now that its contract exists, and the known one is rejected.
    EXPECT_EQ(again.reader.imported, 1);
    EXPECT_EQ(again.reader.rejected, 1);
    // Two trades, each with its mirror row.
    EXPECT_EQ(books(), 4);
}

TEST_F(UseBseLineFileTest, BseSpeedyImportMapsByTheMembersDefaultClientFirstAndDropsIgnoredTrades) {
    const UseBseLayout& bse = layoutOf("BSEimportCSV");
    contract(QStringLiteral("BSE"));
    // This row maps one client code of the member, CL001, to PRO01. The row inserted further down
    // has no UCC and so serves as the member's default.
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "BSE"}, {"UCC", "CL001"}, {"CLIENTID", "PRO01"}});
    insert(tables::TRADEIGNORE, {{"TMID", "12345"}, {"CODE", "IGN1"}, {"EXCHANGE", "BSE"}});
    const auto runOf = [&](const char* name) {
        return import(bse, writeLines({bse.trade(1, "CL001"), bse.trade(2, "IGN1")}, QString::fromLatin1(name)));
    };
    const Ran byUcc = runOf("ucc.txt");
    ASSERT_TRUE(byUcc.committed) << byUcc.message.toStdString();
    // The client from the file is kept beside the mapped one, so both can be checked in the same
    // row.
    EXPECT_EQ(count(day(bse), QStringLiteral("ORGCLIENTID = 'CL001' AND CLIENTCODE = 'PRO01'")), 1);
    EXPECT_EQ(count(day(bse), QStringLiteral("ORGCLIENTID = 'IGN1'")), 0);

    // With the member's default row, the default comes before the UCC.
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "BSE"}, {"CLIENTID", "CL002"}});
    // Trade 3 is used because trade 1 is already staged and would be rejected before any mapping
    // could be seen. Both rows fit its client, so CL002 instead of PRO01 shows which one wins.
    const Ran byDefault = import(bse, writeLines({bse.trade(3, "CL001")}, QStringLiteral("default.txt")));
    ASSERT_TRUE(byDefault.committed) << byDefault.message.toStdString();
    EXPECT_EQ(count(day(bse), QStringLiteral("TRADENO = 3 AND CLIENTCODE = 'CL002'")), 1);
}

TEST_F(UseBseLineFileTest, BseSpeedyImportTakesReverseCodesByClientForItsFirms) {
    const UseBseLayout& bse = layoutOf("BSEimportCSV");
    contract(QStringLiteral("BSE"));
    terminal({{"EXCHANGE", "BSE"}, {"BRANCHCODE", "CL001"}, {"BROKERCODE", "RV1"}});
    // The third name is the second with one letter less and gets no reverse code, so a nearly
    // equal name is not enough.
    const struct {
        const char* company;
        qint64 reversed;
    } cases[] = {{"PEQUOD FX", 1}, {"K BLENTOX CAPITAL", 1}, {"K BLENTO CAPITAL", 0}, {"ACME", 0}};
    qint64 no = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        session.vars.companyName = QString::fromLatin1(c.company);
        db().execute(
            QStringLiteral("UPDATE %1 SET TRFMAIN = 'N' WHERE EXCHANGE = 'BSE'").arg(session.table(tables::CUPARA)));
        // A new number for each company. With the same one the second case would be rejected as a
        // repeat and leave no row to look at.
        ++no;
        const auto result =
            trades::TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsOf(bse, writeLines({bse.trade(no, "CL001")}, QStringLiteral("rev%1.txt").arg(no))),
                     answering(true));
        // The reader is tested for presence before it is used. What matters here is that reading
        // completed, as only the staged row is examined.
        ASSERT_TRUE(result.reader && result.reader->completed) << result.message.text.toStdString();
        EXPECT_EQ(count(day(bse), QStringLiteral("TRADENO = ? AND REVERSECODE = 'RV1'"), {no}), c.reversed);
    }
}

TEST_F(UseBseLineFileTest, StagedValuesFollowEachLayoutsRules) {
    // Each case changes a few fields of an ordinary trade and names one staged column to look at.
    // An expected value left empty as QVariant() means the column must be NULL. For example, " 1"
    // as the side in USEimportOMNI leaves BUYSELLIND at "1" while the default 2 lots become -2.
    const struct {
        const char* procedure;
        std::map<int, QString> changes;
        bool buy;
        const char* column;
        QVariant expected;
    } cases[] = {
        // A future however the NOW front end pads or cases "CF"; the user id before its "-".
        {"USE_NOW", {{4, " cf"}}, true, "INSTRUMENT_TYPE", "FUTCUR"},
        {"USE_NOW", {{4, "CE"}, {7, "CE"}}, true, "INSTRUMENT_TYPE", "OPTCUR"},
        {"USE_NOW", {}, true, "USERID", "777"},
        {"USE_NOW", {}, true, "ORGCLIENTID", "CL001"},
        {"USE_NOW", {{13, " 1"}}, true, "UNIT", -2},
        // The OmniSys sign follows the side exactly as written; halves go to the even lot.
        {"USEimportOMNI", {{17, " 1"}}, true, "UNIT", -2},
        {"USEimportOMNI", {{17, " 1"}}, true, "BUYSELLIND", "1"},
        {"USEimportOMNI", {{18, "2.5"}}, true, "UNIT", 2},
        {"USEimportOMNI", {{18, "1000.6"}}, true, "UNIT", 1001},
        {"USEimportOMNI", {{15, "cl001"}}, true, "ORGCLIENTID", "cl001"},
        {"USEimportOMNI", {}, true, "SECURITYNAME", "FUTCURUSD28MAR2012"},
        // The manual file: "CF" is a future, the time its characters 11 to 18.
        {"USEimport_Manual", {}, true, "OPTIONTYPE", "FX"},
        {"USEimport_Manual", {}, true, "TRADE_TIME", "10:15:01"},
        {"USEimport_Manual", {{28, "cl001"}}, true, "ORGCLIENTID", "CL001"},
        {"USEimport_Manual", {}, false, "UNIT", -2},
        // The BSE front end: one contract name however the instrument is padded.
        {"FOimport_BSE", {{4, "FUTCUR "}}, true, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
        {"FOimport_BSE", {{7, ""}}, true, "OPTIONTYPE", QVariant()},
        {"FOimport_BSE", {{18, "1234567"}}, true, "TMID", "12345"},
        {"USEimportOld", {{13, "123456"}}, true, "TMID", "123456"},
        {"USEimportOld", {{11, "CE"}, {10, "52.5"}}, true, "OPTIONTYPE", "CE"},
        {"USEimportCSV", {{3, "7"}}, true, "TRADESTATUS", "7"},
        {"BSEimportCSV", {{17, "1234567890123456"}}, true, "CTCLID", "1234567890123456"},
        {"BSEimportCSV", {{21, "CP0000000001"}}, true, "CPCODE", "CP0000000001"},
        {"BSEimportCSV", {{23, "CP0000000002"}}, false, "CPCODE", "CP0000000002"},
        {"BSEimportCSV", {}, true, "FILETYPE", "TR01"},
        {"BSEimportCSV", {{43, "1"}}, false, "APFLAG", "P"},
        // BSE's exchange file: a passive order, CTCL ids cut to 13 characters.
        {"BSEImport", {{43, " 1"}}, true, "APFLAG", "P"},
        {"BSEImport", {}, false, "APFLAG", "A"},
        {"BSEImport", {{17, "1234567890123456"}}, true, "CTCLID", "1234567890123"},
        {"BSEImport", {{35, "cl001"}}, true, "ORGCLIENTID", "CL001"},
        {"BSEImport", {{7, "28-Dec-2026"}}, true, "SECURITYNAME", "FUTCURUSDINR28DEC2026"},
        {"BSEImport", {}, false, "UNIT", -2},
        {"USEimportCSV", {{13, " 123456 "}}, true, "TMID", "123456"},
        {"USEimportCSV", {{36, " cl001 "}}, true, "ORGCLIENTID", "CL001"},
        // The single-terminal file: sides and kinds of account are numbers;
        // a pro trade's client is the member; the user id is the part before "-".
        {"USEimportTXT", {{13, "01"}}, true, "UNIT", 2},
        {"USEimportTXT", {{13, "02"}}, true, "UNIT", -2},
        {"USEimportTXT", {{13, "01"}}, true, "BUYSELLIND", "1"},
        {"USEimportTXT", {{16, "02"}}, true, "ORGCLIENTID", "12345"},
        {"USEimportTXT", {}, true, "USERID", "CL001"},
        {"USEimportTXT", {}, true, "ORGCLIENTID", "CL001"},
        {"USEimportTXT", {{17, "cl001"}}, true, "ORGCLIENTID", QVariant()},
        {"USEimportTXT", {{17, "-x"}}, true, "USERID", "-X"},
        {"USEimportTXT", {{22, "-55"}}, true, "ORDERNO", "55"},
        {"USEimportTXT", {}, true, "CTCLID", QVariant()},
        // A future's strike is not read, whatever the front end writes in
        // it; an option's is a number.
        {"USEimportTXT", {{6, "n/a"}}, true, "STRIKEPRICE", 0},
        {"USEimport_Manual", {{10, "n/a"}}, true, "STRIKEPRICE", 0},
        {"USE_NOW", {{6, "-"}}, true, "STRIKEPRICE", 0},
        {"BSEImport", {{8, "n/a"}}, true, "STRIKEPRICE", 0},
        {"BSEImport", {{8, " 52.5 "}, {9, "CE"}}, true, "STRIKEPRICE", 52.5},
    };
    // Several cases use the same layout, and so the same day's table. A trade number of its own
    // keeps each line from being a repeat and lets the query find exactly its row.
    qint64 no = 0;
    for (const auto& c : cases) {
        const UseBseLayout& l = layoutOf(c.procedure);
        SCOPED_TRACE(std::string(c.procedure) + " " + c.column);
        ++no;
        const Ran ran =
            import(l, writeLines({l.trade(no, "CL001", c.buy, 2, c.changes)}, QStringLiteral("value%1.txt").arg(no)));
        ASSERT_TRUE(ran.reader.completed) << ran.message.toStdString();
        ASSERT_EQ(ran.reader.imported, 1);
        const QVariant staged =
            value(QStringLiteral("SELECT %1 FROM %2 WHERE TRADENO = ?").arg(c.column, table(day(l))), {no});
        // Values are compared as text, so numbers and strings fit in one table. NULL needs a check
        // of its own because as text it would look like an empty string.
        if (c.expected.isValid())
            EXPECT_EQ(staged.toString(), c.expected.toString());
        else
            EXPECT_TRUE(staged.isNull()) << staged.toString().toStdString();
    }
}

TEST_F(UseBseLineFileTest, OnlyFuturesAndOptionsLinesOfTheFrontEndsAreTrades) {
    qint64 no = 0;
    for (const char* procedure : {"USEimportOMNI", "USEimport_Manual"}) {
        const UseBseLayout& l = layoutOf(procedure);
        SCOPED_TRACE(procedure);
        // The product code is field 4 in the layout of 27 fields and field 8 in the other.
        const int code = l.fields == 27 ? 4 : 8;
        // Each file takes three numbers in a row, so steps of ten keep the two layouts apart.
        no += 10;
        const Ran ran =
            import(l, writeLines({l.trade(no, "CL001"), l.trade(no + 1, "CL001", true, 2, {{code, " USDFUT"}}),
                                  l.trade(no + 2, "CL001", true, 2, {{code, "USDSPT"}})},
                                 QString::fromLatin1(procedure) + ".txt"));
        ASSERT_TRUE(ran.committed) << ran.message.toStdString();
        // Of the three lines only the unchanged one is a trade. The code with a space in front
        // fails the comparison just as the spot code does, and both are passed over without
        // counting as rejected.
        EXPECT_EQ(ran.reader.imported, 1);
        EXPECT_EQ(ran.reader.rejected, 0);
    }
}

TEST_F(UseBseLineFileTest, ValidListsCompareCodesAsEachLayoutSays) {
    // One list entry and one line per case, with the count telling whether the entry admits the
    // line. In FOimport_BSE the entry "0777" becomes "777" and matches the default user id, but
    // the same entry does not match a file that writes "0777", since the file's side is not
    // stripped.
    const struct {
        const char* procedure;
        const char* recordType;
        const char* code;
        std::map<int, QString> changes;
        qint64 imported;
    } cases[] = {
        // USE's lists compare the codes as stored; BSE's front end strips the list's zeros.
        {"USEimportOld", "A", "00777", {}, 0},
        {"USEimportOld", "A", "777", {}, 1},
        {"USE_NOW", "A", "777", {}, 1},
        {"USEimportOMNI", "A", "0777", {}, 0},
        {"FOimport_BSE", "A", "0777", {}, 1},
        {"FOimport_BSE", "A", "0777", {{11, "0777"}}, 0},
        // The valid-code list compares the client as the file writes it.
        {"USEimportOld", "V", "cl001", {{36, "cl001"}}, 1},
        {"USEimportOld", "V", "CL001", {{36, "cl001"}}, 0},
        {"USEimport_Manual", "V", "cl001", {{28, "cl001"}}, 1},
        {"USE_NOW", "V", "CL001", {{17, "CL001-N"}}, 1},
        // The single-terminal file's terminal list compares the whole user id.
        {"USEimportTXT", "A", "CL001-T1", {}, 1},
        {"USEimportTXT", "A", "CL001", {}, 0},
        {"USEimportTXT", "V", "CL001", {}, 1},
        {"USEimportCSV", "A", "00777", {}, 1},
        {"BSEImport", "A", "00777", {}, 0},
        {"BSEImport", "A", "00777", {{31, "00777"}}, 1},
        {"BSEImport", "V", "cl001", {{35, "cl001"}}, 1},
        {"BSEimportCSV", "A", "00777", {}, 1},
        {"BSEimportCSV", "V", "CL001", {{35, "cl001"}}, 1},
        // The CTCL list, its zeros stripped.
        {"BSEimportCSV", "C", "00123", {{17, "123"}}, 1},
        {"BSEimportCSV", "C", "999", {{17, "123"}}, 0},
    };
    qint64 no = 100;
    for (const auto& c : cases) {
        const UseBseLayout& l = layoutOf(c.procedure);
        SCOPED_TRACE(std::string(c.procedure) + " " + c.code);
        // The lists are emptied first, because an entry left from an earlier case could admit a
        // line that the current one must keep out.
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUBRANCHFILE)));
        // A list's code: its BRANCHCODE, or the CTCL list's CTCLID.
        terminal({{"EXCHANGE", QString::fromLatin1(l.exchange)},
                  {"RECORDTYPE", QString::fromLatin1(c.recordType)},
                  {"BRANCHCODE", QString::fromLatin1(c.code)},
                  {"CTCLID", QString::fromLatin1(c.code)}});
        const Ran ran =
            import(l, writeLines({l.trade(++no, "CL001", true, 2, c.changes)}, QStringLiteral("list%1.txt").arg(no)));
        ASSERT_TRUE(ran.reader.completed) << ran.message.toStdString();
        // A line that the list keeps out is neither imported nor rejected, so 0 and 0 is a
        // completed run here and not a failure.
        EXPECT_EQ(ran.reader.imported, c.imported);
        EXPECT_EQ(ran.reader.rejected, 0);
    }
}

// The trade is a good one and would be booked on OK, so the empty tables come from the answer
// alone. Staging and books are both checked, as the cancel has to undo the whole run.
TEST_F(UseBseLineFileTest, CancelLeavesNothingOfTheRun) {
    for (const char* procedure : {"USEimportCSV", "USEimportOld", "USE_NOW"}) {
        const UseBseLayout& l = layoutOf(procedure);
        SCOPED_TRACE(procedure);
        const auto result =
            trades::TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsOf(l, writeLines({l.trade(1, "CL001")}, QString::fromLatin1(procedure) + ".txt")),
                     answering(false));
        EXPECT_FALSE(result.committed);
        EXPECT_EQ(result.message.text, QStringLiteral("Trade Import is Cancelled!"));
        EXPECT_EQ(count(day(l)), 0);
        EXPECT_EQ(books(), 0);
    }
}

// An ordinary line of this layout passes with the option on, so its symbol has three letters,
// while USDINR has six and is left out.
TEST_F(UseBseLineFileTest, IgnoreSpreadLeavesOutSymbolsOfOtherThanThreeLetters) {
    const UseBseLayout& l = layoutOf("USEimportTXT");
    const QString path = writeLines({l.trade(1, "CL001"), l.trade(2, "CL001", true, 2, {{3, "USDINR"}})});
    // The order is part of the test. With the option on only trade 1 is staged. With it off trade
    // 2 comes in and trade 1 is rejected as known, so both runs import one.
    for (const bool ignore : {true, false}) {
        trades::ImportParams p = paramsOf(l, path);
        p.ignoreSpread = ignore;
        const auto result = trades::TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
        ASSERT_TRUE(result.reader) << result.message.text.toStdString();
        // The second run finds the first's trade staged.
        EXPECT_EQ(result.reader->imported, 1);
        // A symbol left out by the option is not counted as rejected, hence 0 in the first run.
        EXPECT_EQ(result.reader->rejected, ignore ? 0 : 1);
    }
    EXPECT_EQ(count(day(l), QStringLiteral("SYMBOL = 'USDINR'")), 1);
}

TEST_F(UseBseLineFileTest, TheLoaderRefusesARecordAndTheImportAborts) {
    for (const char* procedure : {"USEimportCSV", "USEimportTXT"}) {
        const UseBseLayout& l = layoutOf(procedure);
        SCOPED_TRACE(procedure);
        // Only the second record is damaged, in its quantity. The first would load, yet it must
        // not stay in the day's table once the loader has refused the other.
        const Ran ran = import(l, writeLines({l.trade(1, "CL001"), l.trade(2, "CL001", true, 2, {{l.quantity, "2x"}})},
                                             QString::fromLatin1(procedure) + ".txt"));
        EXPECT_FALSE(ran.committed);
        EXPECT_TRUE(ran.reader.impFlag);
        // The count covers the refused record only, not both lines of the file. Just the start is
        // compared because more text may follow it.
        EXPECT_TRUE(ran.message.startsWith(QLatin1String("import Aborted\n\n1 record(s)")))
            << ran.message.toStdString();
        EXPECT_EQ(ran.reader.message.title, ui::applicationTitle());
        EXPECT_EQ(count(day(l)), 0);
    }
}

TEST_F(UseBseLineFileTest, TheControlFilesAreTheAcceptanceFilesLineForLine) {
    const QString path = QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt");
    // The control texts are built for one fixed path and company, which have to be the ones in the
    // stored files, or the comparison fails.
    const struct {
        QString written;
        const char* file;
    } cases[] = {{trades::sqlfileuse(trades::UseLayout::TwoSided, path, "ACME"), "truse.sql"},
                 {trades::sqlfileuse(trades::UseLayout::SingleTerminal, path, "ACME"), "truse_single_term.sql"},
                 {trades::sqlfilebse(path, "ACME"), "trbse.sql"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(dataFolder(QStringLiteral("platform/loader")) + QLatin1Char('/') + QLatin1String(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both texts are split at line feeds so that a failure shows the differing line. The file
        // is opened without text conversion, so a stray carriage return would count as a
        // difference.
        EXPECT_EQ(c.written.split(QLatin1Char('\n')), QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')));
    }
    // The path stands between single quotes in the control file, and an apostrophe in a folder
    // name would end it early unless doubled. The backslashes stay single.
    EXPECT_TRUE(trades::sqlfileuse(trades::UseLayout::TwoSided, QStringLiteral("C:\\O'Neil\\t.txt"), "ACME")
                    .contains(QLatin1String(" INFILE 'C:\\O''Neil\\t.txt'\n")));
}

}  // namespace
}  // namespace velto::test

/*
 * Checks the import of the Greek front end's file from written lines to staged and booked rows.
 * The same layout goes through two paths: the line reader, which the fixture's import helper uses,
 * and the loader, chosen by setting speedy. Both are tried with good files, a cancelled run,
 * repeated files and bad records, and in each path a failed run has to leave the day's table
 * empty. The tests differ in what they expect of a bad line, since the line reader names it with a
 * reason while the loader aborts with a message.
 */
#include "McxFixture.h"

namespace velto::test {
namespace {

using trades::TradeImportRun;

const LayoutSample& greek() { return mcxGreekSample(); }

// The line the front end ends its file with.
const QString kTrailer = QStringLiteral("TOTAL TRADES,3");

// Runs the import without pricing, so the rows checked come from reading, mapping and transfer
// alone.
class McxGreekFileTest : public McxFixture {
protected:
    // Takes the line reader's path, as speedy is left unset. With ok false the run's question is
    // answered by a refusal, and nothing is to be committed.
    trades::TradeImportResult import(const QString& path, bool ok = true) {
        return TradeImportRun(session, trades::ImportPricing::none()).run(mcxParams(greek(), path), answering(ok));
    }
};

TEST_F(McxGreekFileTest, TheFileIsStagedMappedAndTransferredOnceItsTrailerSkipped) {
    const LayoutSample& s = greek();
    // Trade 2 is a sale of 3 and moves to terminal 778, the one the fixture gives to CL002.
    const QString path =
        writeLines({s.trade(1, QStringLiteral("CL001")),
                    s.trade(2, QStringLiteral("CL002"), false, 3, {{11, QStringLiteral("778")}}), kTrailer});
    // Cancelling comes first: had the run left rows behind, the next one would reject the trades
    // as repeats instead of importing 2.
    const auto cancelled = import(path, false);
    EXPECT_EQ(cancelled.procedure, QStringLiteral("MCXIMPORTTXT_GREEK"));
    EXPECT_FALSE(cancelled.committed);
    EXPECT_EQ(mcxRows(), 0);
    const auto first = import(path);
    ASSERT_TRUE(first.committed) << first.message.text.toStdString();
    EXPECT_EQ(first.reader->imported, 2);
    // A sale is booked as a negative quantity times the lot: 3 lots of 1000 give -3000.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")), 1);
    const qint64 booked = bookRows();
    // A repeated file is no failure. The run commits, but both trades are rejected and the book
    // keeps its row count.
    const auto again = import(path);
    ASSERT_TRUE(again.committed);
    EXPECT_EQ(again.reader->imported, 0);
    EXPECT_EQ(again.reader->rejected, 2);
    EXPECT_EQ(bookRows(), booked);
}

TEST_F(McxGreekFileTest, StagedValuesFollowTheFrontEndsLayout) {
    setTransfer(false);
    // Each case pairs changed fields with the SQL condition the staged row must meet. Halves in
    // the quantity go to the even number, so 2.5 becomes 2 and 3.5 becomes 4. Lower case and
    // trailing blanks in the instrument or expiry are evened out before the security name is
    // built.
    const std::vector<std::pair<std::map<int, QString>, const char*>> cases = {
        {{},
         "STRIKEPRICE = 0 AND OPTIONTYPE = 'FX' AND TRADESTATUS = '11' AND BROKFLAG = 'NN' AND TRN_BROK IS NULL "
         "AND ORDER_TIME IS NULL AND TRADE_TIME = '10:15:01' AND TMID = '12345'"},
        {{{5, "75.5"}}, "STRIKEPRICE = 75.5 AND OPTIONTYPE = 'FX'"},
        {{{4, "28mar2012"}}, "SECURITYNAME = 'FUTCURUSDINR28MAR2012'"},
        {{{2, "FUTCUR "}}, "INSTRUMENT_TYPE = 'FUTCUR'"},
        {{{2, "futcur"}}, "INSTRUMENT_TYPE = 'FUTCUR' AND SECURITYNAME = 'FUTCURUSDINR28MAR2012'"},
        {{{13, "2"}, {14, "3"}}, "UNIT = -3 AND TRN_QTY = -3000 AND BUYSELLIND = '2'"},
        {{{14, "2.5"}}, "UNIT = 2"},
        {{{14, "3.5"}}, "UNIT = 4"},
    };
    for (const auto& [changes, expected] : cases) {
        SCOPED_TRACE(expected);
        // Every case imports trade 1001 again, which would be rejected as a repeat if the last
        // case's row were still there.
        clearDay();
        const auto result = import(writeLines({greek().line(changes).join(QLatin1Char(',')), kTrailer}));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(mcxRows(QString::fromLatin1(expected) + QStringLiteral(" AND CLIENTCODE = 'CL001'")), 1);
    }
    clearDay();
    // Other instruments are no trades of this segment.
    const auto other = import(writeLines(
        {greek().line().join(QLatin1Char(',')), greek().line({{0, "1002"}, {2, "FUTIDX"}}).join(QLatin1Char(','))}));
    // The FUTIDX line is left out without failing the run, so only trade 1001 is staged.
    ASSERT_TRUE(other.committed);
    EXPECT_EQ(mcxRows(), 1);
}

TEST_F(McxGreekFileTest, BadLinesAreNamedAndABlankClientRollsTheRunBack) {
    const LayoutSample& s = greek();
    // One good trade is followed by four bad lines: one cut to 22 of its 24 fields, then a bad
    // price, quantity and strike. The trailer must not be counted as a fifth.
    const auto bad =
        import(writeLines({s.trade(1, QStringLiteral("CL001")), s.line().mid(0, 22).join(QLatin1Char(',')),
                           s.trade(3, QStringLiteral("CL001"), true, 2, {{15, QStringLiteral("5X")}}),
                           s.trade(4, QStringLiteral("CL001"), true, 2, {{14, QStringLiteral("5x1.25")}}),
                           // A future keeps its strike here: it is read as an option's is.
                           s.trade(5, QStringLiteral("CL001"), true, 2, {{5, QStringLiteral("7x5")}}), kTrailer}));
    EXPECT_FALSE(bad.committed);
    EXPECT_TRUE(bad.impFlag);
    ASSERT_TRUE(bad.reader);
    ASSERT_EQ(bad.reader->badLines.kept().size(), 4);
    // Reasons count fields from 1 while the samples count from 0, so position 14 is reported as
    // field 15 and position 5 as field 6.
    EXPECT_EQ(bad.reader->badLines.kept()[2].reason, QStringLiteral("field 15: \"5x1.25\" is no number"));
    EXPECT_EQ(bad.reader->badLines.kept()[3].reason, QStringLiteral("field 6: \"7x5\" is no number"));
    // The good first trade is not kept either: a file goes in whole or not at all.
    EXPECT_EQ(mcxRows(), 0);

    // No terminal 999 is set up, so trade 2 finds no client, and the valid trade 1 is rolled back
    // with it.
    const auto blank =
        import(writeLines({s.trade(1, QStringLiteral("CL001")),
                           s.trade(2, QStringLiteral("NOBODY"), true, 2, {{11, QStringLiteral("999")}}), kTrailer}));
    EXPECT_FALSE(blank.committed);
    EXPECT_EQ(blank.message.text, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
    EXPECT_EQ(mcxRows(), 0);

    const auto unnamed = import(QString());
    EXPECT_EQ(unnamed.message.text, QStringLiteral("Specify the file to import."));
}

// Through the loader the file's last line, when it is no futures or options
// trade, is the front end's trailer whatever its form: passed over as the
// line reader passes it over. Any other line the loader rejects aborts.
TEST_F(McxGreekFileTest, TheLoaderPassesOverTheTrailerAloneWhateverItsForm) {
    const LayoutSample& s = greek();
    // Added without a CTCLID, because this file has none for the loader's path to match with the
    // fixture's own terminal rows.
    terminal({{"EXCHANGE", QStringLiteral("MCX")},
              {"BRANCHCODE", QStringLiteral("777")},
              {"CLIENTID", QStringLiteral("CL001")}});
    const QString one = s.trade(1, QStringLiteral("CL001")), two = s.trade(2, QStringLiteral("CL001"));
    const QString badTrade = s.trade(3, QStringLiteral("CL001"), true, 2, {{14, QStringLiteral("2X")}});
    // The position decides, not the text: kTrailer is accepted as the last line and aborts the run
    // anywhere else, even if it also ends the file. A last line that is a FUTCUR trade with a bad
    // quantity is still a trade, so it aborts too.
    const struct {
        const char* name;
        QStringList lines;
        bool imports;
    } cases[] = {
        {"the count of trades", {one, two, QStringLiteral("2")}, true},
        {"a text the loader rejects", {one, two, kTrailer}, true},
        {"a text as wide as no column", {one, two, QStringLiteral("TOTAL,N,") + QString(40, QLatin1Char('X'))}, true},
        {"a trailer in the middle of the file", {one, kTrailer, two}, false},
        {"the trailer's text twice", {one, kTrailer, two, kTrailer}, false},
        {"a bad trade last", {one, two, badTrade}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearDay();
        trades::ImportParams p = mcxParams(s, writeLines(c.lines));
        // Selects the loader in place of the line reader.
        p.speedy = true;
        const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
        EXPECT_EQ(result.committed, c.imports) << result.message.text.toStdString();
        // An aborted file leaves 0 rows, although it holds one or two good trades before the bad
        // record.
        EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y'")), c.imports ? 2 : 0);
        if (!c.imports) {
            EXPECT_TRUE(result.impFlag);
            EXPECT_TRUE(result.message.text.startsWith(QLatin1String("import Aborted")))
                << result.message.text.toStdString();
        }
    }
}

TEST_F(McxGreekFileTest, TheLoaderPathStagesMapsAndTransfersOnceAndAbortsOnARejectedRecord) {
    const LayoutSample& s = greek();
    // The Greek file carries no CTCL id: the terminals' rows without one map it.
    for (const auto& [user, client] : {std::pair{"777", "CL001"}, std::pair{"778", "CL002"}})
        terminal({{"EXCHANGE", QStringLiteral("MCX")},
                  {"BRANCHCODE", QString::fromLatin1(user)},
                  {"CLIENTID", QString::fromLatin1(client)}});
    // Does what import does, but through the loader.
    const auto run = [&](const QString& path, bool ok = true) {
        trades::ImportParams p = mcxParams(s, path);
        p.speedy = true;
        return TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(ok));
    };
    // Trade 3 carries "16" in field 1 where the sample has "N", and it is not staged: the counts
    // below stay at 2. The closing "3" is the trailer.
    const QString path =
        writeLines({s.trade(1, QStringLiteral("CL001")),
                    s.trade(2, QStringLiteral("CL002"), false, 3, {{11, QStringLiteral("778")}}),
                    s.trade(3, QStringLiteral("CL001"), true, 2, {{1, QStringLiteral("16")}}), QStringLiteral("3")});
    const auto cancelled = run(path, false);
    // The loader's path reports a procedure name of its own, unlike the line reader's
    // MCXIMPORTTXT_GREEK.
    EXPECT_EQ(cancelled.procedure, QStringLiteral("mcximportCSV_NewGreek"));
    EXPECT_FALSE(cancelled.committed);
    EXPECT_EQ(mcxRows(), 0);
    const auto first = run(path);
    ASSERT_TRUE(first.committed) << first.message.text.toStdString();
    EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y'")), 2);
    // BROKFLAG stays null on this path, where the line reader writes 'NN'.
    EXPECT_EQ(mcxRows(QStringLiteral("TRADENO = 2 AND UNIT = -3 AND TRN_QTY = -3000 AND BROKFLAG IS NULL")), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")), 1);
    const qint64 booked = bookRows();
    // A contract whose lot is not the pair's usual one is not booked again.
    db().execute(QStringLiteral("UPDATE %1 SET MKTLOT = 2000").arg(session.table(tables::CUCONTRACTS)));
    ASSERT_TRUE(run(path).committed);
    EXPECT_EQ(mcxRows(), 2);
    EXPECT_EQ(bookRows(), booked);

    // Without this the rows of the earlier runs would still be there, and the final count of 0
    // could not show what the aborted run left.
    clearDay();
    const auto aborted = run(writeLines({s.trade(1, QStringLiteral("CL001")),
                                         s.trade(2, QStringLiteral("CL001"), true, 2, {{14, QStringLiteral("2X")}})}));
    EXPECT_FALSE(aborted.committed);
    EXPECT_TRUE(aborted.impFlag);
    EXPECT_TRUE(aborted.message.text.startsWith(QLatin1String("import Aborted"))) << aborted.message.text.toStdString();
    EXPECT_EQ(mcxRows(), 0);
}

}  // namespace
}  // namespace velto::test

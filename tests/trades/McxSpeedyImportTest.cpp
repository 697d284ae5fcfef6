/*
 * Runs MCX trade files through the speedy import and checks what reaches the day's table and the
 * trade book. The fixture tests write a file from the first layout sample with a few fields
 * changed, run it through a fresh TradeImportRun, then count or read rows in SQL. Changes number
 * the fields from 0, while reasons for bad lines number them from 1. A later import in the same
 * test meets the rows, terminals and contracts left by the earlier ones, so the order of steps
 * matters.
 */
#include "DataCase.h"
#include "McxFixture.h"
#include "OtherDayText.h"

#include "trades/readers/McxControlFiles.h"

#include <QFile>

namespace velto::test {
namespace {

using trades::TradeImportRun;

// Opened without QIODevice::Text, so line ends come back as stored and a CRLF turned into LF fails
// the comparison. A missing file throws instead of giving empty bytes.
QByteArray acceptance(const char* name) {
    QFile file(dataFolder(QStringLiteral("platform/loader/")) + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("no acceptance file ") + name);
    return file.readAll();
}

TEST(McxControlFiles, TheWritersEqualTheAcceptanceFilesAndDoubleAnApostrophe) {
    const QString path = QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt");
    EXPECT_EQ(trades::sqlfile_MCX(path, QStringLiteral("ACME")).toLatin1(), acceptance("trmcx.sql"));
    EXPECT_EQ(trades::sqlfile_MCXGREEK(path, QStringLiteral("ACME")).toLatin1(), acceptance("trmcx_greek.sql"));
    // A quote inside an SQL string is written twice. Left single, it would end the file name after
    // /d/o. The match takes in the CRLF, so the clause must also close its line.
    for (const QString& text : {trades::sqlfile_MCX(QStringLiteral("/d/o'neil.csv"), QStringLiteral("ACME")),
                                trades::sqlfile_MCXGREEK(QStringLiteral("/d/o'neil.csv"), QStringLiteral("ACME"))})
        EXPECT_TRUE(text.contains(QLatin1String(" INFILE '/d/o''neil.csv'\r\n")));
}

class McxSpeedyImportTest : public McxFixture {
protected:
    const LayoutSample& csv() const { return mcxSamples()[0]; }
    trades::ImportParams speedy(const QString& path) const {
        trades::ImportParams p = mcxParams(csv(), path);
        p.speedy = true;
        return p;
    }
    // Two imports in one test share nothing but the session and the database. ok goes to
    // answering() as the reply to the run's questions; false cancels the import.
    trades::TradeImportResult import(const QString& path, bool ok = true) {
        return TradeImportRun(session, trades::ImportPricing::none()).run(speedy(path), answering(ok));
    }
    // A line as the exchange may write it, every field in quotes.
    QString quoted(const QString& line) const {
        // The split does not know quotes: a field that already holds a quoted comma would be cut
        // in two.
        QStringList fields = line.split(QLatin1Char(','));
        for (QString& f : fields)
            f = QLatin1Char('"') + f + QLatin1Char('"');
        return fields.join(QLatin1Char(','));
    }
};

TEST_F(McxSpeedyImportTest, TheLoaderPathStagesMapsAndTransfersOnceAndCancelKeepsNothing) {
    const LayoutSample& s = csv();
    // Two of the three are to be staged: trade 1, quoted throughout, and trade 2, a sale of 3.
    // Trade 3 has status 16 and is left out.
    const QString path = writeLines({quoted(s.trade(1, QStringLiteral("CL001"))),
                                     s.trade(2, QStringLiteral("CL002"), false, 3, {{13, QStringLiteral("778")}}),
                                     s.trade(3, QStringLiteral("CL001"), true, 2, {{1, QStringLiteral("16")}})});
    // The cancelled run comes first, while the day is empty, so the count of 0 shows that it left
    // no staged row behind.
    const auto cancelled = import(path, false);
    EXPECT_EQ(cancelled.procedure, QStringLiteral("mcximportCSV_New"));
    EXPECT_FALSE(cancelled.committed);
    EXPECT_EQ(mcxRows(), 0);

    const auto first = import(path);
    ASSERT_TRUE(first.committed) << first.message.text.toStdString();
    EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y'")), 2);
    // A sale makes both figures negative: 3 contracts at a lot of 1000 give UNIT -3 and TRN_QTY
    // -3000.
    EXPECT_EQ(mcxRows(QStringLiteral("TRADENO = 2 AND UNIT = -3 AND TRN_QTY = -3000 AND BROKFLAG IS NULL AND "
                                     "TRN_BROK = 0 AND TRADESTATUS = '11'")),
              1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")), 1);
    const qint64 booked = bookRows();

    // A contract whose lot is not the pair's usual one is not booked again.
    db().execute(QStringLiteral("UPDATE %1 SET MKTLOT = 2000").arg(session.table(tables::CUCONTRACTS)));
    // At the new lot of 2000 trade 2 would come to -6000, so a check for known trades that
    // compared quantities would miss the -3000 already booked and add a second row.
    const auto again = import(path);
    ASSERT_TRUE(again.committed) << again.message.text.toStdString();
    EXPECT_EQ(mcxRows(), 2);
    EXPECT_EQ(bookRows(), booked);
}

// The staged rows are held in the session while the pipeline works on them:
// trades kept at the blank-client question reach the day's table all the
// same, and once the user id's terminal is known the next run of the file
// transfers them without staging anything twice.
TEST_F(McxSpeedyImportTest, TradesKeptAtTheBlankClientQuestionWaitForTheNextRun) {
    const LayoutSample& s = csv();
    const QString path = writeLines({s.trade(1, QStringLiteral("CL001")),
                                     s.trade(2, QStringLiteral("NOBODY"), true, 2, {{13, QStringLiteral("999")}})});
    bool asked = false;
    trades::ImportQuestions questions = answering(true);
    // Replaces this one answer and keeps the rest. The lambda holds asked by reference, so asked
    // must outlive run().
    questions.staged = [&asked](const trades::ValidationResult& v) {
        asked = v.message == QLatin1String("Blank Client Code Exist! Transfer is Cancelled");
        return true;
    };
    const auto kept = TradeImportRun(session, trades::ImportPricing::none()).run(speedy(path), questions);
    EXPECT_TRUE(asked);
    ASSERT_TRUE(kept.committed) << kept.message.text.toStdString();
    // One trade without a client holds back the whole file: trade 1 has its client, yet it too
    // stays unflagged and unbooked. Returning true keeps the staged rows but does not force the
    // transfer.
    EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG IS NULL")), 2);
    EXPECT_EQ(mcxRows(QStringLiteral("TRADENO = 1 AND CLIENTCODE = 'CL001'")), 1);
    EXPECT_EQ(bookRows(), 0);

    terminal({{"EXCHANGE", QStringLiteral("MCX")},
              {"BRANCHCODE", QStringLiteral("999")},
              {"CLIENTID", QStringLiteral("CL002")},
              {"PROCLIENT", QStringLiteral("CL002")},
              {"CTCLID", QStringLiteral("111111111111000")}});
    const auto mended = import(path);
    ASSERT_TRUE(mended.committed) << mended.message.text.toStdString();
    // Still 2 rows, now flagged: the second run recognised both staged trades, gave trade 2 its
    // client from the new terminal row and booked them.
    EXPECT_EQ(mcxRows(), 2);
    EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y'")), 2);
    EXPECT_EQ(mcxRows(QStringLiteral("TRADENO = 2 AND CLIENTCODE = 'CL002'")), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE IN ('CL001', 'CL002')")), 2);
}

TEST_F(McxSpeedyImportTest, StagedValuesFollowTheLoadersRule) {
    setTransfer(false);
    // Each pair is a set of changed fields and the SQL condition the one staged row must then
    // meet. A quantity halfway between two whole numbers goes to the even one, so 2.5 gives 2 and
    // 3.5 gives 4. A blank strike becomes 0 and a blank option type FX.
    const std::vector<std::pair<std::map<int, QString>, const char*>> cases = {
        {{{15, "2"}, {16, "3"}}, "UNIT = -3 AND BUYSELLIND = '2'"},
        {{{15, "S"}}, "UNIT = 2"},  // anything but 2 buys
        {{{7, ""}, {8, ""}}, "STRIKEPRICE = 0 AND OPTIONTYPE = 'FX'"},
        {{{16, "2.5"}}, "UNIT = 2"},
        {{{16, "3.5"}}, "UNIT = 4"},
        {{{5, "28 MAR 2012"}}, "SECURITYNAME = 'FUTCURUSDINR28MAR2012'"},
        {{{3, " FUTCUR "}, {4, " USDINR "}}, "INSTRUMENT_TYPE = 'FUTCUR' AND SYMBOL = 'USDINR'"},
        {{}, "TRADE_TIME = '10:15:01' AND ORDER_TIME = '10:15:00' AND CTCLID = '111111111111000'"},
    };
    for (const auto& [changes, expected] : cases) {
        SCOPED_TRACE(expected);
        // No case changes the trade number, so the row of the pass before would otherwise stand in
        // the way of the new one.
        clearDay();
        const auto result = import(writeLines({csv().line(changes).join(QLatin1Char(','))}));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(mcxRows(QString::fromLatin1(expected) + QStringLiteral(" AND CLIENTCODE = 'CL001'")), 1);
    }
}

TEST_F(McxSpeedyImportTest, RecordsTheLoaderRejectsAbortTheImport) {
    const LayoutSample& s = csv();
    // One bad value and eleven must end alike, so the outcome does not hang on their number. The
    // sound trade 1 must go too.
    for (int rejected : {1, 11}) {
        SCOPED_TRACE(rejected);
        QStringList lines{s.trade(1, QStringLiteral("CL001"))};
        for (int i = 0; i < rejected; ++i)
            lines << s.trade(10 + i, QStringLiteral("CL001"), true, 2, {{17, QStringLiteral("51.2X")}});
        lines << s.line().mid(0, 30).join(QLatin1Char(','));            // a short record, refused too
        lines << s.trade(1234567890123456LL, QStringLiteral("CL001"));  // a trade number of sixteen digits
        const auto result = import(writeLines(lines));
        EXPECT_FALSE(result.committed);
        EXPECT_TRUE(result.impFlag);
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String("import Aborted")))
            << result.message.text.toStdString();
        EXPECT_EQ(mcxRows(), 0);
    }
}

TEST_F(McxSpeedyImportTest, LinesTheDaysTableCannotHoldAreBadAndNothingIsStaged) {
    const LayoutSample& s = csv();
    const QStringList lines{
        s.trade(1, QStringLiteral("CL001")),
        s.trade(3, QStringLiteral("CL001"), true, 2, {{24, QStringLiteral("99 XYZ 2012 10:00:00")}}),
        // The loader takes the strike as text; a future's too is a number.
        s.trade(6, QStringLiteral("CL001"), true, 2, {{7, QStringLiteral("7x5")}}),
        s.trade(5, QStringLiteral("CL001"), true, 2, {{13, QStringLiteral("ABCDEFGHIJKLM")}})};
    const auto result = import(writeLines(lines));
    EXPECT_FALSE(result.committed);
    EXPECT_TRUE(result.impFlag);
    ASSERT_TRUE(result.reader);
    // Reading goes on past a bad line, so three are kept, in file order. Entry 1 is the strike:
    // index 7 in the change, field 8 in the reason.
    ASSERT_EQ(result.reader->badLines.kept().size(), 3) << result.message.text.toStdString();
    EXPECT_EQ(result.reader->badLines.kept()[1].reason, QStringLiteral("field 8: \"7x5\" is no number"));
    EXPECT_EQ(mcxRows(), 0);
}

TEST_F(McxSpeedyImportTest, RefusedFilesTouchNothing) {
    const LayoutSample& s = csv();
    const QString late =
        writeLines({s.trade(1, QStringLiteral("CL001"), true, 2, {{24, QStringLiteral("27 MAR 2012 10:15:01")}})});
    const auto otherDay = import(late);
    EXPECT_EQ(otherDay.message.text, test::otherDayShown(late));
    const QString emptyFile = writeLines({});
    const auto empty = import(emptyFile);
    EXPECT_EQ(empty.message.text,
              QStringLiteral("The file %1 is empty; nothing was imported.").arg(QDir::toNativeSeparators(emptyFile)));
    const auto missing = import(folder.filePath(QStringLiteral("none.csv")));
    EXPECT_EQ(missing.message.text, QStringLiteral("Missing or Invalid Trade File!"));
    for (const auto* r : {&otherDay, &empty, &missing}) {
        EXPECT_FALSE(r->committed);
        EXPECT_TRUE(r->impFlag);
    }
    EXPECT_EQ(mcxRows(), 0);
}

TEST_F(McxSpeedyImportTest, FiltersStripZerosAndTakeTheTerminalRows) {
    setTransfer(false);
    const LayoutSample& s = csv();
    // User 123 matches the terminal's 00123 once leading zeros are dropped. Trade 3's 124 has no
    // row and trade 4's user is blank, so neither is staged.
    const QString path = writeLines({s.trade(1, QStringLiteral("CL001")),
                                     s.trade(2, QStringLiteral("CL002"), true, 2, {{13, QStringLiteral("123")}}),
                                     s.trade(3, QStringLiteral("CL002"), true, 2, {{13, QStringLiteral("124")}}),
                                     s.trade(4, QStringLiteral("CL002"), true, 2, {{13, QStringLiteral("  ")}})});
    // The row of record type A makes the terminal list a filter. In tests that add no such row, an
    // unlisted user such as 999 is staged all the same.
    terminal({{"EXCHANGE", QStringLiteral("MCX")},
              {"RECORDTYPE", QStringLiteral("A")},
              {"BRANCHCODE", QStringLiteral("00123")}});
    ASSERT_TRUE(import(path).committed);
    // 777 has a terminal row of empty record type; 124 is listed nowhere.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO FROM %1 ORDER BY TRADENO").arg(table(mcxDay()))),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(McxSpeedyImportTest, TheMemberMastersClientComesFirst) {
    setTransfer(false);
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "MCX"}, {"CLIENTID", "CL002"}});
    // This row has a UCC and the first has none. The import takes CL002 from the first and sees no
    // duplicate here.
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "MCX"}, {"CLIENTID", "CL001"}, {"UCC", "U1"}});
    const LayoutSample& s = csv();
    const QString path = writeLines({s.trade(1, QStringLiteral("CL001")),
                                     s.trade(2, QStringLiteral("CL001"), true, 2, {{13, QStringLiteral("999")}})});
    for (const auto& [basis, unmapped] :
         {std::pair{trades::ImportBasis::ShortName, "CL002"}, {trades::ImportBasis::ActualCode, "CL001"}}) {
        clearDay();
        trades::ImportParams p = speedy(path);
        p.basis = basis;
        ASSERT_TRUE(TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true)).committed);
        // User 777's terminal row does not replace the member's client; the
        // file's code does where no terminal row names one, by actual code.
        EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE FROM %1 ORDER BY TRADENO").arg(table(mcxDay()))),
                  (QStringList{QStringLiteral("CL002"), QString::fromLatin1(unmapped)}));
    }
    // A second row without a UCC leaves member 12345 with two clients, CL002 and CL001, and the
    // import stops with nothing staged.
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "MCX"}, {"CLIENTID", "CL001"}});
    clearDay();
    const auto twice = import(path);
    EXPECT_EQ(twice.message.text, QStringLiteral("Duplicate Entry Exist in Data!"));
    EXPECT_EQ(mcxRows(), 0);
}

}  // namespace
}  // namespace velto::test

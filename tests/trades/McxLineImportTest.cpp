/*
 * Runs small generated MCX trade files through TradeImportRun and checks the returned result, the
 * day's staging table and the books. A LayoutSample supplies a line of one layout; a test changes
 * fields of it by index, writes the lines to a file and hands the path to import(), which answers
 * the run's questions with yes unless told otherwise. Tests about staged values or filters switch
 * the transfer off first. Passes of a loop share the same tables, so those that must start empty
 * call clearDay(), while tests of repeated imports leave the earlier rows in place on purpose.
 */
#include "McxFixture.h"

#include "trades/ImportDefaults.h"

namespace velto::test {
namespace {

using trades::TradeImportRun;

class McxLineImportTest : public McxFixture {
protected:
    // Compares the text and not the pointers, since equal literals may have different addresses.
    // An unknown name throws, so a misspelt procedure fails the test instead of silently using
    // another layout. The result refers into what mcxSamples() returns, which must therefore
    // outlive this call.
    const LayoutSample& sample(const char* procedure) const {
        for (const LayoutSample& s : mcxSamples())
            if (QLatin1String(s.procedure) == QLatin1String(procedure))
                return s;
        throw std::logic_error(procedure);
    }
    // Adds the custodial clients' book to bookRows(), because the single terminal's trades are
    // booked there. A check on one book alone would miss them for that layout.
    qint64 books() { return bookRows() + count(tables::CUCTRNMAST); }
    // Builds a new TradeImportRun for each call, so what a second import knows of the first comes
    // from the session and the database. Passing ok = false makes answering() refuse, which is how
    // a test cancels a run.
    trades::TradeImportResult import(const LayoutSample& s, const QString& path, bool ok = true) {
        return TradeImportRun(session, trades::ImportPricing::none()).run(mcxParams(s, path), answering(ok));
    }
};

// The order of the three runs matters. The cancelled one comes first, so rows it left behind would
// turn the next run's two imports into rejections; the last one then reads the same file against a
// day that already holds both trades.
TEST_F(McxLineImportTest, EveryLayoutStagesMapsAndTransfersItsTradesOnceAndCancelKeepsNothing) {
    for (const LayoutSample& s : mcxSamples()) {
        SCOPED_TRACE(s.procedure);
        clearDay();
        // No heading, a final line break; the second trade a sell of another terminal.
        const QString path =
            writeLines({s.trade(1, QStringLiteral("CL001")),
                        s.trade(2, QStringLiteral("CL002"), false, 3, {{s.userId, QStringLiteral("778")}})},
                       QString::fromLatin1(s.procedure) + QStringLiteral(".csv"));
        const auto cancelled = import(s, path, false);
        EXPECT_FALSE(cancelled.committed);
        EXPECT_EQ(cancelled.message.text, QStringLiteral("Trade Import is Cancelled!"));
        EXPECT_EQ(mcxRows(), 0);
        EXPECT_EQ(books(), 0);

        const auto first = import(s, path);
        ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
        EXPECT_EQ(first.procedure, QString::fromLatin1(s.procedure));
        // Stops here when either part is absent, because the lines below dereference both.
        ASSERT_TRUE(first.reader && first.reader->validation);
        EXPECT_EQ(first.reader->imported, 2);
        EXPECT_EQ(first.reader->validation->outcome, trades::TransferOutcome::Transferred);
        // Both trades must carry the transfer's mark in the staging table. The books are then
        // checked by signed quantity: 2 lots bought give 2000 and 3 lots sold give -3000, at 1000
        // to the lot. The counts of the two books are added, so a trade booked in both would give
        // 2 and fail.
        EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y' AND MULTIPLIER = 1")), 2);
        // The single terminal's member id is its client field: the transfer
        // books such trades in the custodial clients' book.
        for (const char* booked :
             {"CLIENTCODE = 'CL001' AND TRN_QTY = 2000", "CLIENTCODE = 'CL002' AND TRN_QTY = -3000 AND UNIT = -3"})
            EXPECT_EQ(count(tables::CUTRNMAST, QString::fromLatin1(booked)) +
                          count(tables::CUCTRNMAST, QString::fromLatin1(booked)),
                      1)
                << booked;
        // Taken after the first transfer, so the comparison at the end shows that reading the file
        // again books nothing more.
        const qint64 booked = books();

        const auto again = import(s, path);
        // Repeated trades are no error: the run still ends as Done and counts both lines as
        // rejected.
        ASSERT_EQ(again.outcome, Outcome::Done) << again.message.text.toStdString();
        EXPECT_EQ(again.reader->imported, 0);
        EXPECT_EQ(again.reader->rejected, 2);
        EXPECT_EQ(books(), booked);
    }
}

// One line of a layout, with changes, and what the day's table holds of it.
struct StagedCase {
    const char* name;
    const char* procedure;
    // Keys are zero-based field positions, while the reader's messages count from one: key 16, the
    // lots, is "field 17" in an error. Fields not listed keep the sample's values.
    std::map<int, QString> changes;
    // The test appends a further AND term to this text, so join conditions with AND only. A bare
    // OR would tie the added term to its last branch.
    const char* expected;  // a condition the one staged row meets
};

// One changed field per case shows how the reader turns text into a stored value, so a case's
// condition names just the columns it is about. The checks read only the day's table, hence no
// transfer.
TEST_F(McxLineImportTest, StagedValuesFollowEachLayout) {
    setTransfer(false);
    // The lot cases come in pairs because one alone would not settle the rounding. 2.5 gives 2 and
    // 3.5 gives 4, so a half goes to the even neighbour; rounding halves up would give 3 and 4,
    // cutting off the fraction 2 and 3.
    const std::vector<StagedCase> cases = {
        {"a sell is negative and keeps its side",
         "mcximportCSV",
         {{15, "2"}, {16, "3"}},
         "UNIT = -3 AND TRN_QTY = -3000 AND BUYSELLIND = '2'"},
        {"any side but 1 sells", "mcximportCSV", {{15, "S"}}, "UNIT = -2 AND BUYSELLIND = 'S'"},
        {"no option type: FX and 0 whatever the strike",
         "mcximportCSV",
         {{7, "75"}},
         "OPTIONTYPE = 'FX' AND STRIKEPRICE = 0"},
        {"a future's strike is not read", "mcximportCSV", {{7, "7x5"}}, "OPTIONTYPE = 'FX' AND STRIKEPRICE = 0"},
        {"an option's strike is",
         "mcximportCSV",
         {{7, "75.25"}, {8, "CE"}},
         "OPTIONTYPE = 'CE' AND STRIKEPRICE = 75.25"},
        {"terminal: a future's strike is not read", "TWS_mcximportTXT", {{7, "n/a"}}, "STRIKEPRICE = 0"},
        {"the times from the 13th character",
         "mcximportCSV",
         {},
         "TRADE_TIME = '10:15:01' AND ORDER_TIME = '10:15:00' AND TRADESTATUS = '11' AND BROKFLAG = 'NN' AND "
         "TRN_BROK = 0 AND CTCLID = '111111111111000' AND TMID = '12345'"},
        {"2.5 lots are 2", "mcximportCSV", {{16, "2.5"}}, "UNIT = 2"},
        {"3.5 lots are 4", "mcximportCSV", {{16, "3.5"}}, "UNIT = 4 AND TRN_QTY = 4000"},
        {"the spaced expiry names the same contract",
         "mcximportCSV",
         {{5, "28 MAR 2012"}},
         "SECURITYNAME = 'FUTCURUSDINR28MAR2012' AND MULTIPLIER = 1"},
        {"blanks around the instrument make no contract of their own",
         "mcximportCSV",
         {{3, " FUTCUR "}},
         "SECURITYNAME = 'FUTCURUSDINR28MAR2012' AND INSTRUMENT_TYPE = 'FUTCUR'"},
        {"a member id longer than five characters is kept whole",
         "mcximportCSV",
         {{22, "1234567"}},
         "TMID = '1234567'"},
        {"terminal: 2.5 lots are 2", "ODIN_mcximportTXT", {{16, "2.5"}}, "UNIT = 2"},
        {"terminal: 3.5 lots are 4", "TWS_mcximportTXT", {{16, "3.5"}}, "UNIT = 4"},
        {"terminal: status 11, no brokerage, no order time",
         "ODIN_mcximportTXT",
         {{7, "75"}},
         "TRADESTATUS = '11' AND TRN_BROK IS NULL AND ORDER_TIME IS NULL AND CTCLID IS NULL AND STRIKEPRICE = 0 "
         "AND OPTIONTYPE = 'FX' AND TMID = '12345'"},
        {"single terminal: the client field is the member id", "mcximportTXT", {}, "TMID = 'CL001'"},
        {"back office: strike and option type as written",
         "MCXIMPORT_CORVEX",
         {},
         "STRIKEPRICE IS NULL AND OPTIONTYPE IS NULL AND TRADESTATUS = '11' AND TRN_BROK = 0"},
        {"back office: order time from the trade's field",
         "MCXIMPORT_CORVEX",
         {},
         "TRADE_TIME = '10:15:01' AND ORDER_TIME = '10:15:01' AND TMID = '12345'"},
        {"back office: 3.5 lots are 4", "MCXIMPORT_CORVEX", {{16, "3.5"}}, "UNIT = 4"},
    };
    // The day is emptied before each case because the cases build on the same sample line, and a
    // trade still present from the case before would be rejected as a repeat.
    for (const StagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearDay();
        const LayoutSample& s = sample(c.procedure);
        // Fields are joined without quoting, so a changed value must not contain a comma or it
        // would shift all later fields.
        const QString path = writeLines({s.line(c.changes).join(QLatin1Char(','))});
        const auto result = import(s, path);
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        // The plain count comes first so that the conditional count after it speaks of the only
        // row there is. Without it, an extra row that misses the condition would go unnoticed.
        EXPECT_EQ(mcxRows(), 1);
        EXPECT_EQ(mcxRows(QString::fromLatin1(c.expected) + QStringLiteral(" AND CLIENTCODE IS NOT NULL")), 1);
    }
}

// Puts three different values where a member id may come from: the client field holds CL001, field
// 20 holds 22222 and field 22 holds 33333. The stored TMID then tells which of them an entry has
// read.
TEST_F(McxLineImportTest, OneTerminalLineReadByEachEntryDiffersOnlyInItsMemberId) {
    setTransfer(false);
    // Depends on the order of mcxSamples(): the second sample must be a terminal layout, as its
    // line is fed to all three terminal entries.
    std::map<int, QString> line = mcxSamples()[1].values;
    line[20] = QStringLiteral("22222");
    line[22] = QStringLiteral("33333");
    // Creates 27 empty fields, so positions without a value still produce their comma. Each index
    // in the map must be below 27.
    QStringList fields(27);
    for (const auto& [index, value] : line)
        fields[index] = value;
    const QString path = writeLines({fields.join(QLatin1Char(','))});
    const auto single = import(sample("mcximportTXT"), path);
    ASSERT_TRUE(single.committed) << single.message.text.toStdString();
    EXPECT_EQ(mcxRows(QStringLiteral("TMID = 'CL001'")), 1);
    // No clearDay() before this loop: the row staged by the single terminal must still be there.
    // Its TMID is CL001 while these entries would store 22222 or 33333, yet the line is rejected,
    // so a different member id does not make it a new trade.
    for (const char* other : {"ODIN_mcximportTXT", "TWS_mcximportTXT"}) {
        SCOPED_TRACE(other);
        const auto again = import(sample(other), path);
        ASSERT_TRUE(again.committed) << again.message.text.toStdString();
        EXPECT_EQ(again.reader->imported, 0);
        EXPECT_EQ(again.reader->rejected, 1);
    }
    // The day has to be empty now, otherwise the line would be rejected again and no TMID of these
    // entries could be seen.
    clearDay();
    // The first element spells out std::pair so that the list gets its element type; the later
    // ones can then be bare braces.
    for (const auto& [procedure, member] : {std::pair{"ODIN_mcximportTXT", "22222"}, {"TWS_mcximportTXT", "33333"}}) {
        ASSERT_TRUE(import(sample(procedure), path).committed);
        EXPECT_EQ(mcxRows(QStringLiteral("TMID = ?"), {QString::fromLatin1(member)}), 1) << procedure;
        clearDay();
    }
}

// The bad lines stand together in one file to show that reading goes on after the first of them
// and that all are reported. One good line leads the file, and it must not be staged either.
TEST_F(McxLineImportTest, EveryKindOfBadLineIsNamedAndNothingIsStaged) {
    for (const LayoutSample& s : mcxSamples()) {
        SCOPED_TRACE(s.procedure);
        // The back office writes its strike and option type a field earlier.
        const int strike = qstrcmp(s.procedure, "MCXIMPORT_CORVEX") == 0 ? 6 : 7;
        // Order matters here, as the checks below go by position. The line at index 0 is good and
        // those at 1 to 7 are bad, each for one reason: too few fields, price, date, lots, strike,
        // a trade number of 16 digits and a user id of 13 characters.
        const QStringList lines{
            s.trade(1, QStringLiteral("CL001")),
            QStringLiteral("5,11,CUR,FUTCUR,USDINR"),
            s.trade(2, QStringLiteral("CL001"), true, 2, {{17, QStringLiteral("51.2X")}}),
            s.trade(3, QStringLiteral("CL001"), true, 2, {{s.date, QStringLiteral("99 XYZ 2012 10:00:00")}}),
            // Read by its leading digits it would book 5 lots.
            s.trade(6, QStringLiteral("CL001"), true, 2, {{16, QStringLiteral("5x1.25")}}),
            // An option's strike read by its leading digits would be 8.
            s.trade(7, QStringLiteral("CL001"), true, 2, {{strike, QStringLiteral("8x1.5")}, {strike + 1, "CE"}}),
            s.trade(1234567890123456LL, QStringLiteral("CL001")),
            s.trade(5, QStringLiteral("CL001"), true, 2, {{s.userId, QStringLiteral("ABCDEFGHIJKLM")}}),
        };
        const QString path = writeLines(lines, QString::fromLatin1(s.procedure) + QStringLiteral("-bad.csv"));
        const auto result = import(s, path);
        EXPECT_FALSE(result.committed);
        EXPECT_TRUE(result.impFlag);
        ASSERT_TRUE(result.reader);
        // A reference into result, which therefore has to stay alive until the checks are done.
        const auto& bad = result.reader->badLines.kept();
        // Must be an ASSERT, since the loop and the checks after it index up to bad[6].
        ASSERT_EQ(bad.size(), 7) << result.message.text.toStdString();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(bad[i].line, i + 2);
            EXPECT_EQ(bad[i].file, path);
        }
        EXPECT_TRUE(bad[0].reason.contains(QLatin1String("5 found"))) << bad[0].reason.toStdString();
        EXPECT_TRUE(bad[1].reason.contains(QLatin1String("field 18"))) << bad[1].reason.toStdString();
        EXPECT_TRUE(bad[2].reason.contains(QLatin1String("is no date"))) << bad[2].reason.toStdString();
        EXPECT_EQ(bad[3].reason, QStringLiteral("field 17: \"5x1.25\" is no number"));
        // The strike's index differs by layout, and so does the number in the message: index 6 is
        // reported as field 7, index 7 as field 8.
        EXPECT_EQ(bad[4].reason, QStringLiteral("field %1: \"8x1.5\" is no number").arg(strike + 1));
        EXPECT_TRUE(bad[5].reason.startsWith(QLatin1String("TRADENO"))) << bad[5].reason.toStdString();
        EXPECT_TRUE(bad[6].reason.startsWith(QLatin1String("USERID"))) << bad[6].reason.toStdString();
        EXPECT_EQ(mcxRows(), 0);
    }
}

// A file a reader refuses before staging, and what it says.
struct Refusal {
    const char* name;
    const char* procedure;
    // An empty list is not the same as none: it writes a file without lines, which is refused as
    // empty and not as missing.
    std::optional<QStringList> lines;  // none: no file at the path
    // Clears the path after it was chosen, so the run is given no file name at all.
    bool unnamed;
    const char* title;
    // A %1 in the text stands for the path in the platform's own notation, filled in when the case
    // is checked.
    const char* text;
};

// The wording depends on the layout as well as on the fault: a request without a file name is
// answered under "Validate" by the back office and under "Information" by the terminal entry.
// Nothing is staged by any case, so the loop needs no clearDay().
TEST_F(McxLineImportTest, RefusedFilesStageNothing) {
    const LayoutSample& csv = sample("mcximportCSV");
    // A line dated one day after the day being imported. The terminal case cuts the same line down
    // to fields 0 to 26, the 27 fields that a terminal line has.
    const QString otherDay =
        csv.trade(1, QStringLiteral("CL001"), true, 2, {{24, QStringLiteral("27 MAR 2012 10:15:01")}});
    const std::vector<Refusal> cases = {
        {"another first-line date", "mcximportCSV", QStringList{otherDay}, false, "Message",
         "File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
        {"another first-line date, terminal", "mcximportTXT", QStringList{otherDay.section(',', 0, 26)}, false,
         "Message", "File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
        {"an empty file", "mcximportCSV", QStringList{}, false, "Information",
         "The file %1 is empty; nothing was imported."},
        {"an empty file, back office", "MCXIMPORT_CORVEX", QStringList{}, false, "Information",
         "The file %1 is empty; nothing was imported."},
        {"an empty file, terminal", "ODIN_mcximportTXT", QStringList{}, false, "Information",
         "The file %1 is empty; nothing was imported."},
        {"no file", "mcximportCSV", std::nullopt, false, "Validate", "Missing or Invalid Trade File!"},
        {"no file, terminal", "TWS_mcximportTXT", std::nullopt, false, "Validate", "Missing or Invalid Trade File!"},
        {"no name", "MCXIMPORT_CORVEX", std::nullopt, true, "Validate", "Missing or Invalid Trade File!"},
        {"no name, terminal", "ODIN_mcximportTXT", std::nullopt, true, "Information", "Specify the file to import."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // No case may write a file called none.csv, because the cases without lines rely on its
        // absence.
        QString path = c.lines ? writeLines(*c.lines, QStringLiteral("refused.csv")) : folder.filePath("none.csv");
        if (c.unnamed)
            path.clear();
        const auto result = import(sample(c.procedure), path);
        EXPECT_FALSE(result.committed);
        EXPECT_TRUE(result.impFlag);
        EXPECT_EQ(result.message.title, QString::fromLatin1(c.title));
        EXPECT_EQ(result.message.text, QString::fromLatin1(c.text).arg(QDir::toNativeSeparators(path)));
        EXPECT_EQ(mcxRows(), 0);
    }
}

// Three steps on one day: a first file is transferred, a second one with a contract nobody knows
// is refused, and the second is read again once the contract exists. The refusal must undo its own
// run only.
TEST_F(McxLineImportTest, AMissingContractStopsTheRunAndKeepsWhatEarlierRunsTransferred) {
    for (const char* procedure : {"mcximportCSV", "mcximportTXT", "MCXIMPORT_CORVEX"}) {
        SCOPED_TRACE(procedure);
        clearDay();
        // The pass before ended by inserting this contract, so it has to go first or the second
        // file would be accepted.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE CONTNAME = 'FUTCUREURINR28MAR2012'")
                         .arg(session.table(tables::CUCONTRACTS)));
        const LayoutSample& s = sample(procedure);
        ASSERT_TRUE(
            import(s, writeLines({s.trade(1, QStringLiteral("CL001"))}, QStringLiteral("first.csv"))).committed);
        // Kept as the expected count for the checks at the end because it depends on the layout.
        // The single terminal books its trade in the custodial clients' book, which bookRows()
        // leaves out, so no fixed 1 would fit all three.
        const qint64 booked = bookRows();
        // Trade 1 repeats the first file and trade 2 moves to EURINR. Instrument, symbol and
        // expiry make up the contract name, here FUTCUR, EURINR and 28MAR2012.
        const QString second =
            writeLines({s.trade(1, QStringLiteral("CL001")),
                        s.trade(2, QStringLiteral("CL001"), true, 2, {{4, QStringLiteral("EURINR")}})},
                       QStringLiteral("second.csv"));
        const auto refused = import(s, second);
        EXPECT_FALSE(refused.committed);
        EXPECT_TRUE(refused.impFlag);
        EXPECT_EQ(refused.message.title, QStringLiteral("Message"));
        EXPECT_EQ(refused.message.text, QStringLiteral("Trade Import is Cancelled,Some Contracts are Missing. "
                                                       "Import Contract Master then Import Trade File Again"));
        ASSERT_TRUE(refused.reader && refused.reader->validation);
        EXPECT_EQ(refused.reader->validation->missing, QStringList{QStringLiteral("FUTCUREURINR28MAR2012")});
        // The row marked as transferred is trade 1 of the first file. As the total is also 1,
        // trade 2 was taken back out of the staging table.
        EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG = 'Y'")), 1);
        EXPECT_EQ(mcxRows(), 1);

        // The name must equal the one reported as missing, character for character, for the next
        // run to find the contract.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "MCX"},
                                     {"CONTNAME", "FUTCUREURINR28MAR2012"},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "EURINR"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 1000}});
        const auto again = import(s, second);
        ASSERT_TRUE(again.committed) << again.message.text.toStdString();
        // Trade 2 counts as imported only because the refused run left no trace of it; trade 1 is
        // rejected as already present.
        EXPECT_EQ(again.reader->imported, 1);
        EXPECT_EQ(again.reader->rejected, 1);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = 1")), booked);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = 2")), booked);
    }
}

// The two outcomes are opposites. Where `keeps` is true the run asks, goes on and leaves both
// trades staged but not transferred; otherwise it puts no such question, ends with an error and
// takes the good trade back as well.
TEST_F(McxLineImportTest, ABlankClientCodeStagesOrRollsBackAsTheReaderDoes) {
    // User 999 has no terminal and the file's code is no client (the single
    // terminal's would be its own member id, an own-account trade).
    for (const auto& [procedure, keeps] : {std::pair{"mcximportCSV", true},
                                           {"MCXIMPORT_CORVEX", true},
                                           {"ODIN_mcximportTXT", false},
                                           {"TWS_mcximportTXT", false}}) {
        SCOPED_TRACE(procedure);
        clearDay();
        const LayoutSample& s = sample(procedure);
        const QString path = writeLines({s.trade(1, QStringLiteral("CL001")),
                                         s.trade(2, QStringLiteral("NOBODY"), true, 2, {{13, QStringLiteral("999")}})});
        bool asked = false;
        trades::ImportQuestions questions = answering(true);
        // Replaces just this one answer and keeps the others from answering(). The lambda writes
        // to `asked` by reference, so the variable must live as long as the run. Returning true
        // lets the run go on and commit.
        questions.staged = [&asked](const trades::ValidationResult& v) {
            asked = v.message == QLatin1String("Blank Client Code Exist! Transfer is Cancelled");
            return true;
        };
        // Does not use import(), because that would build its own answers and lose the replaced
        // question.
        const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(mcxParams(s, path), questions);
        EXPECT_EQ(bookRows(), 0);
        if (keeps) {
            EXPECT_TRUE(asked);
            EXPECT_TRUE(result.committed);
            // IMP_FLAG stays empty on both rows: one trade without a client holds back the
            // transfer of the other, which did get CL001.
            EXPECT_EQ(mcxRows(QStringLiteral("IMP_FLAG IS NULL")), 2);
            EXPECT_EQ(mcxRows(QStringLiteral("CLIENTCODE = 'CL001'")), 1);
            trades::ImportParams batch = mcxParams(s, path);
            batch.batchMode = true;
            // The same file in batch mode and without any answers. What was a question before is
            // now reported as a failure, so an unattended run does not pass over the blank code.
            const auto unattended = TradeImportRun(session, trades::ImportPricing::none()).run(batch);
            EXPECT_TRUE(unattended.impFlag);
            EXPECT_TRUE(unattended.failed());
        } else {
            EXPECT_FALSE(asked);
            EXPECT_FALSE(result.committed);
            EXPECT_TRUE(result.impFlag);
            EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
            EXPECT_EQ(result.message.text, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
            EXPECT_EQ(mcxRows(), 0);
        }
    }
}

// The seeded trade 900 has no client code and does not come from the imported file. The warning is
// therefore about the whole day's book, and it does not stop the import.
TEST_F(McxLineImportTest, TheTerminalFilesWarnOfBlankCodesInTheDaysBook) {
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 900}, {"TRADENO", 900}, {"TRADE_DATE", kDay}, {"EXCHANGE", "MCX"}});
    for (const auto& [procedure, warns] : {std::pair{"mcximportTXT", true}, {"mcximportCSV", false}}) {
        SCOPED_TRACE(procedure);
        const LayoutSample& s = sample(procedure);
        const auto result = import(s, writeLines({s.trade(1, QStringLiteral("CL001"))}));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, warns ? QStringLiteral("Blank Client Codes Exist. To Change Blank Codes Goto "
                                                              "Trade Edit ")
                                             : QString());
        clearDay();
        // Put back after clearDay(), so that the next layout starts from the same book as the
        // first.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", 900}, {"TRADENO", 900}, {"TRADE_DATE", kDay}, {"EXCHANGE", "MCX"}});
    }
}

// A line left out by a filter is neither imported nor rejected, so both counts are checked
// together. User ids are compared as text: a listed 00777 does not let user 777 through, although
// both are the same number.
TEST_F(McxLineImportTest, FiltersCompareTheFilesValuesAsStored) {
    setTransfer(false);
    struct Filter {
        const char* name;
        // Null means that no listing row is inserted, as in the blank user id case, where the line
        // is left out all the same.
        const char* recordType;
        const char* code;
        std::map<int, QString> changes;
        bool staged;
    };
    const std::vector<Filter> cases = {
        {"a listed user id", "A", "777", {}, true},
        {"a user id listed with leading zeros", "A", "00777", {}, false},
        {"a listed client", "V", "CL001", {}, true},
        {"a client not listed", "V", "CL002", {}, false},
        {"a blank user id", nullptr, nullptr, {{13, QStringLiteral("  ")}}, false},
    };
    for (const LayoutSample& s : mcxSamples())
        for (const Filter& f : cases) {
            SCOPED_TRACE(std::string(s.procedure) + ": " + f.name);
            clearDay();
            // Removes the listing of the case before, which could otherwise let a line through
            // that this case expects to be left out. Rows without a RECORDTYPE stay, as they are
            // not listings.
            db().execute(
                QStringLiteral("DELETE FROM %1 WHERE RECORDTYPE IS NOT NULL").arg(session.table(tables::CUBRANCHFILE)));
            if (f.recordType)
                terminal({{"EXCHANGE", QStringLiteral("MCX")},
                          {"RECORDTYPE", QString::fromLatin1(f.recordType)},
                          {"BRANCHCODE", QString::fromLatin1(f.code)}});
            const auto result = import(s, writeLines({s.line(f.changes).join(QLatin1Char(','))}));
            ASSERT_TRUE(result.reader);
            EXPECT_EQ(mcxRows(), f.staged ? 1 : 0);
            EXPECT_EQ(result.reader->imported + result.reader->rejected, f.staged ? 1 : 0);
        }
}

// The daily batch's request: the exchange's file under its day name, the
// screen's default layout without the loader, the exchange's defaults.
TEST_F(McxLineImportTest, TheDailyBatchImportsTheExchangesFileUnattendedAndGoesOn) {
    const LayoutSample& s = sample("mcximportCSV");
    const QString path = writeLines({s.trade(1, QStringLiteral("CL001")),
                                     s.trade(2, QStringLiteral("CL002"), false, 1, {{13, QStringLiteral("778")}})},
                                    QStringLiteral("MCX-SX_Trd20120326.CSV"));
    // Starts from params() and sets the fields one by one, so the codes come from ImportDefaults
    // and not from the values mcxParams() would choose.
    trades::ImportParams p = params(path);
    const trades::ImportDefaults defaults = trades::ImportDefaults::of(session, QStringLiteral("MCX"));
    p.exchange = QStringLiteral("MCX");
    p.proCode = defaults.proCode;
    p.brokerCode = defaults.brokerCode;
    p.memberId = defaults.memberId;
    p.fileType = trades::FileType::FtpFile;
    p.speedy = false;
    p.batchMode = true;
    // Passes no answers, as nobody is there to give them; the run must reach Done without any.
    const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(p);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.procedure, QStringLiteral("mcximportCSV"));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE IN ('CL001', 'CL002')")), 2);
}

// Adds one more terminal for user 777, the user of the sample lines. The runs keep nothing, so the
// layouts can follow one another without clearDay().
TEST_F(McxLineImportTest, TwoTerminalsOfOneUserIdAreADuplicateEntryAndNothingIsKept) {
    terminal({{"EXCHANGE", QStringLiteral("MCX")},
              {"BRANCHCODE", QStringLiteral("777")},
              {"CLIENTID", QStringLiteral("CL002")},
              {"CTCLID", QStringLiteral("111111111111000")}});
    for (const LayoutSample& s : mcxSamples()) {
        SCOPED_TRACE(s.procedure);
        const auto result = import(s, writeLines({s.trade(1, QStringLiteral("CL001"))}));
        EXPECT_EQ(result.outcome, Outcome::Failed);
        EXPECT_EQ(result.message.text, QStringLiteral("Duplicate Entry Exist in Data!"));
        EXPECT_TRUE(result.duplicates);
        EXPECT_EQ(mcxRows(), 0);
        EXPECT_EQ(books(), 0);
    }
}

// All three trades are own trades, with the member id 12345 as client, and differ in the CTCL id
// alone. Trade 1 has an unknown one, trade 2 none, and trade 3 differs from the known
// 111111111111000 in its last three digits only, which still counts as known.
TEST_F(McxLineImportTest, TheQajFirmLeavesOutOwnTradesOfCtclIdsNoTerminalKnows) {
    setTransfer(false);
    const LayoutSample& s = sample("mcximportCSV");
    const auto own = [&](qint64 no, const char* ctcl) {
        return s.trade(no, QStringLiteral("12345"), true, 2,
                       {{13, QStringLiteral("555")}, {34, QString::fromLatin1(ctcl)}});
    };
    const QString path = writeLines({own(1, "999999999999000"), own(2, ""), own(3, "111111111111999")});
    // `left` is the number of trades that remain, not of those left out: 2 under the prefix QAJ
    // and 3 under another one.
    for (const auto& [prefix, left] : {std::pair{"QAJ", 2}, {"ABC", 3}}) {
        SCOPED_TRACE(prefix);
        clearDay();
        // Has to be set before import(), since the run works on this session.
        session.vars.compPrefix = QString::fromLatin1(prefix);
        ASSERT_TRUE(import(s, path).committed);
        EXPECT_EQ(mcxRows(), left);
        // Trades 2 and 3 must be there under both prefixes, which shows that the one missing under
        // QAJ is trade 1.
        EXPECT_EQ(mcxRows(QStringLiteral("TRADENO IN (2, 3)")), 2);
    }
}

}  // namespace
}  // namespace velto::test

/*
 * Posts small penalty files through PenaltyPosting and compares the ledger lines in PARTYTRN and
 * the rows in PENALTY_TB with expected text. Covered are the tax split and its rounding, bill
 * serials, the mapping of file codes to clients, the file layouts, re-runs, refusals and deletion.
 * The last test corrects posted lines with showPenaltyLines() and savePenaltyCodes(). Posting a
 * day again for the same exchange and file type replaces the earlier posting, and many tests rely
 * on this when they post several times in a row. A refused run must leave both tables as they
 * were.
 */
#include "PenaltyFixture.h"
#include "margin/penalty/PenaltyEdit.h"
#include "margin/penalty/PenaltyLetters.h"

#include <functional>

using namespace velto;
using namespace velto::margin::penalty;

namespace {

class PenaltyPostingTest : public test::PenaltyTest {};

// The client is debited twice, for the penalty and for its GST, and the credits go to the control
// account and to tax accounts named after the dealing state. For 1000 at 9% and 9% that is 1000 +
// 180 against 1000 + 90 + 90. Each tax is rounded by itself and the client pays their sum: 9% of
// 10.05 is 0.9045, so 0.90 twice and 1.80, where 18% in one step would give 1.81. A penalty of 0
// gets no tax lines.
TEST_F(PenaltyPostingTest, TaxesByStateOnOneRecordEach) {
    struct Case {
        QString record;
        QStringList lines;  // PARTY_CD|DEBIT|CREDIT in control-number order
    };
    const Case cases[] = {
        {nse("C01", "100000", "1000"), {"C01|180|0", "C01|1000|0", "CGST-27|0|90", "PENCTRL|0|1000", "SGST-27|0|90"}},
        {nse("C02", "100000", "1000"), {"C02|180|0", "C02|1000|0", "IGST-07|0|180", "PENCTRL|0|1000"}},
        {nse("C03", "100000", "1000"), {"C03|180|0", "C03|1000|0", "CGST-04|0|90", "PENCTRL|0|1000", "UTT-04|0|90"}},
        {nse("C04", "100000", "1000"), {"C04|180|0", "C04|1000|0", "CGST-27|0|90", "PENCTRL|0|1000", "SGST-27|0|90"}},
        {nse("C01", "1", "10.05"), {"C01|1.8|0", "C01|10.05|0", "CGST-27|0|0.9", "PENCTRL|0|10.05", "SGST-27|0|0.9"}},
        {nse("C01", "0", "0"), {"C01|0|0", "C01|0|0", "PENCTRL|0|0"}},
    };
    // All cases share date, exchange and file type, so each run replaces the last and
    // penaltyLines() shows the current case alone.
    for (const Case& c : cases) {
        const PenaltyPostingResult r = post(request(penaltyFile({c.record})));
        ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
        EXPECT_EQ(penaltyLines(), c.lines) << c.record.toStdString();
    }
    EXPECT_EQ(penaltyRows(), QStringList{"C01|0|0|1"}) << "each run replaced the one before";

    // Each record's lines share its control number and balance.
    post(request(penaltyFile({nse("C02", "100000", "1000")})));
    // Only the client's penalty line carries GST_TAXABLE_AMT and the tax amount, so later tests
    // use "GST_TAXABLE_AMT IS NOT NULL" to pick one line for each record. ETAX_CLIENT names the
    // client on the tax and control lines and is null on his own. CBILLNO holds the file type.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, NARR, BILLNO, CLIENT_STATECD, DEALING_STATECD, SEGMENT, CBILLNO, "
                            "GST_TAXABLE_AMT, P_IGST, ETAX_CLIENT, SETTNO, GSTBILLNO FROM %1 "
                            "WHERE SCRIPCD = 'PEN' ORDER BY PARTY_CD, DEBIT")
                 .arg(table(tables::PARTYTRN))),
        (QStringList{"C02|PENALTY FOR SHORTFALL(15-01-2025)(NSE)-GST|PEN/C02-1501|27|07|NSE-SX|1|~|~|~|F|PND07JAN25/1",
                     "C02|PENALTY FOR SHORTFALL(15-01-2025)(NSE)|PEN/C02-1501|27|07|NSE-SX|1|1000|180|~|F|"
                     "PND07JAN25/1",
                     "IGST-07|CLNT: C02|PEN/C02-1501|27|07|NSE-SX|1|~|~|C02|F|PND07JAN25/1",
                     "PENCTRL|CLNT: C02-NAME C02-(NSE)|PEN/C02-1501|27|07|NSE-SX|1|~|~|C02|F|PND07JAN25/1"}));
    // Looks for postings that break the rule, so an empty result is the pass. The four lines are
    // two client debits, 180 and 1000, against IGST 180 and the control account 1000.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE SCRIPCD = 'PEN' GROUP BY CONTROLNO "
                                  "HAVING SUM(DEBIT) <> SUM(CREDIT) OR COUNT(*) <> 4")
                       .arg(table(tables::PARTYTRN))),
              QStringList{});
}

// Older data holds C01's settings twice: his penalty and its GST post once,
// found by his code and by his short code alike.
TEST_F(PenaltyPostingTest, TwinSettingsRowsPostAPenaltyOnce) {
    twinSettingsRow(QStringLiteral("C01"), QStringLiteral("NSE"));
    // The second pass finds the client by S01 and must give the same five lines. A lookup that
    // returned both settings rows would double them.
    for (const bool shortBasis : {false, true}) {
        PenaltyPostingRequest r = request(penaltyFile({nse(shortBasis ? "S01" : "C01", "100000", "1000")}));
        r.shortBasis = shortBasis;
        const PenaltyPostingResult result = post(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(penaltyLines(),
                  (QStringList{"C01|180|0", "C01|1000|0", "CGST-27|0|90", "PENCTRL|0|1000", "SGST-27|0|90"}))
            << shortBasis;
    }
}

TEST_F(PenaltyPostingTest, HalvesOfAPaisaGoToTheEvenNeighbour) {
    rates("NSE", 12.5, 12.5, 25, 12.5);
    // 12.5% of 1 is 0.125 and goes down to 0.12, while 12.5% of 3 is 0.375 and goes up to 0.38.
    // Two records are needed: rounding halves up would turn the first into 0.13, and rounding them
    // down would turn the second into 0.37.
    post(request(penaltyFile({nse("C01", "0", "1"), nse("C01", "0", "3")})));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_CGST FROM %1 WHERE GST_TAXABLE_AMT IS NOT NULL ORDER BY P_CGST")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"0.12", "0.38"}));
}

TEST_F(PenaltyPostingTest, SerialsRunOnFromTheMonthsLastOnePerDealingState) {
    // An earlier January bill with serial 14 in state 27. It has no taxable amount and no SCRIPCD,
    // so the queries below leave it out.
    insert(tables::PARTYTRN, {{"PARTY_CD", "X"},
                              {"WDATE", QDate(2025, 1, 2)},
                              {"DEALING_STATECD", "27"},
                              {"GSTNO", 14},
                              {"GSTBILLNO", "PND27JAN25/14"},
                              {"DEBIT", 0},
                              {"CREDIT", 0},
                              {"EXCHANGE", "NSE"}});
    // State 27 goes on with 15, 16 and 17 in file order. C02 deals through state 07, which has no
    // bill this month, and starts at 1.
    post(request(
        penaltyFile({nse("C01", "0", "10"), nse("C02", "0", "10"), nse("C01", "0", "20"), nse("AB'12", "0", "5")})));
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, GSTBILLNO FROM %1 WHERE GST_TAXABLE_AMT IS NOT NULL "
                                  "ORDER BY GSTBILLNO")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"C02|PND07JAN25/1", "C01|PND27JAN25/15", "C01|PND27JAN25/16", "AB12|PND27JAN25/17"}))
        << "the same client twice gets two serials; AB'12 is charged as AB12";
    // Each record gets its own control number, even when the same client comes twice.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE SCRIPCD = 'PEN'")
                        .arg(table(tables::PARTYTRN)))
                  .toInt(),
              4);
}

TEST_F(PenaltyPostingTest, MembersCpCodesAndTheOwnAccountMapToClients) {
    // The file writes this member as "00123", so the match with TMID "123" has to ignore leading
    // zeros.
    insert(tables::TMMASTER, {{"TMID", "123"}, {"CLIENTID", "C02"}, {"EXCHANGE", "NSE"}});
    insert(tables::TM_CUST, {{"CPCODE", "CP'9"}, {"CLIENTID", "C03"}, {"EXCHANGE", "NSE"}});
    const QString type2 = penaltyFile({record({{0, "15-01-2025"}, {1, "00123"}, {2, "900"}, {3, "10"}}),
                                       record({{0, "15-01-2025"}, {1, "CP'9"}, {2, "900"}, {3, "20"}}),
                                       record({{0, "15-01-2025"}, {1, "C04"}, {2, "900"}, {3, "30"}}),
                                       record({{0, "15-01-2025"}, {1, "OWN1"}, {2, "900"}, {3, "40"}})});
    // Unmapped codes do not refuse the file: the run ends as Done, posts the other records and
    // lists these in `skipped`.
    PenaltyPostingResult r = post(request(type2, 2));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    EXPECT_EQ(penaltyRows(), (QStringList{"C02|900|10|2", "C04|900|30|2"}));
    ASSERT_EQ(r.skipped.size(), 2) << "another company's CP code is no client; the own account is never charged";
    EXPECT_EQ(r.skipped[0].code, QStringLiteral("CP9"));
    EXPECT_EQ(r.skippedMessage.title, QStringLiteral("Validate"));
    EXPECT_TRUE(r.skippedMessage.text.contains(QStringLiteral("Line 5: OWN1 40.00")));

    // The company name decides whether CP codes are looked up, so it is changed before the next
    // run. CP'9 then resolves to C03 instead of being skipped.
    session.vars.companyName = QStringLiteral("QUTAV SECURITIES");
    // In this layout the penalty stands at position 2, where type 2 has the shortfall. The stored
    // shortfall is therefore null, shown as "~", and not 0.
    const QString type3 = penaltyFile(
        {record({{0, "15-01-2025"}, {1, "123"}, {2, "10"}}), record({{0, "15-01-2025"}, {1, "CP'9"}, {2, "20"}})});
    r = post(request(type3, 3));
    EXPECT_TRUE(r.skipped.isEmpty());
    EXPECT_EQ(penaltyRows(), (QStringList{"C02|900|10|2", "C02|~|10|3", "C03|~|20|3", "C04|900|30|2"}))
        << "type 3 carries no shortfall and leaves type 2 alone";
}

TEST_F(PenaltyPostingTest, ShortBasisAndALaterRecordsDate) {
    // Only one of the two records fits each run: S01 is found on short basis, C01 on client-code
    // basis. The first record carries the trade date and the second is a day later.
    PenaltyPostingRequest r = request(penaltyFile({nse("S01", "500", "5"), nse("C01", "500", "6", "16-01-2025")}));
    r.shortBasis = true;
    const PenaltyPostingResult result = post(r);
    // VALUE_DATE is the trade date of the request. The bill number ends in day and month of the
    // record's own date, here 1501.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, BILLNO FROM %1 WHERE GST_TAXABLE_AMT IS NOT NULL AND VALUE_DATE = ?")
                 .arg(table(tables::PARTYTRN)),
             {kTrade}),
        QStringList{"C01|PEN/C01-1501"});
    ASSERT_EQ(result.skipped.size(), 1) << "C01 is no short code";
    // Now S01 is no client code and drops out, so the bill of the 16th is the only one left from
    // the same file.
    r.shortBasis = false;
    post(r);
    EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO FROM %1 WHERE GST_TAXABLE_AMT IS NOT NULL AND VALUE_DATE = ?")
                       .arg(table(tables::PARTYTRN)),
                   {kTrade}),
              QStringList{"PEN/C01-1601"})
        << "a later record's own date goes into its bill number alone";
}

TEST_F(PenaltyPostingTest, WithoutGstTheFileTypeMarksTheLinesAndEveryExchangeKeepsItsRows) {
    // The quote is dropped from the code and the sign from the amount, so this posts 150 to AB12.
    const QString nseFile = penaltyFile({nse("AB'12", "15000", "-150")});
    for (int type : {1, 2, 3}) {
        PenaltyPostingRequest r = request(nseFile, type);
        r.includeGst = false;
        ASSERT_EQ(post(r).outcome, Outcome::Done);
        ASSERT_EQ(post(r).outcome, Outcome::Done) << "a re-run replaces the posting of its type";
    }
    // Without GST the same record serves all three types: type 3 also takes the shortfall from
    // position 2 and the penalty from position 3, unlike its layout with GST.
    EXPECT_EQ(penaltyRows(), (QStringList{"AB12|15000|150|1", "AB12|15000|150|2", "AB12|15000|150|3"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CBILLNO, PARTY_CD, NARR, DEBIT, CREDIT, SEGMENT, ETAX_CLIENT FROM %1 "
                                  "WHERE SCRIPCD = 'PEN' AND CBILLNO = '2' ORDER BY PARTY_CD")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"2|AB12|PENALTY FOR F&O SHORTFALL(15-01-2025)(NSE)|150|0|~|~",
                           "2|PENCTRL|CLNT: AB12-NAME AB12-(NSE)|0|150|~|AB12"}));
    // Two lines for each of three types, client and control account. The second run of each type
    // added none.
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'PEN'"), 6);

    // The MCX layout has the client at position 5 and, for this type, the penalty at position 13.
    PenaltyPostingRequest mcx = request(penaltyFile({record({{0, "15-01-2025"}, {5, "C01"}, {13, "75"}})}), 1, "MCX");
    mcx.includeGst = false;
    const auto mcxRows = [&] {
        return rows(QStringLiteral("SELECT CODE, SHORTFAL_AMT, PENALTY_AMT, FILETYPE FROM %1 WHERE EXCHANGE = 'MCX'")
                        .arg(table(tables::PENALTY_TB)));
    };
    ASSERT_EQ(post(mcx).outcome, Outcome::Done);
    EXPECT_EQ(mcxRows(), QStringList{"C01|~|75|1"}) << "the MCX file carries no shortfall";
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'MCX' AND DEBIT = 75"), 1);
    EXPECT_TRUE(PenaltyLetters(session)
                    .letters(kTrade, "MCX", "C01")
                    ->text({.linesPerPage = 60, .charactersPerInch = 10})
                    .contains(QStringLiteral("75.00")))
        << "the client gets his letter";
    // The rates are still there for the period but all are 0, which counts as having no rate.
    rates("MCX", 0, 0, 0, 0);
    mcx.includeGst = true;
    ASSERT_EQ(post(mcx).outcome, Outcome::Done) << "no rate on the posting date: posted without GST";
    // Still two lines: with no rate, the client gets no separate GST line of 0 either.
    EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'MCX' AND SCRIPCD = 'PEN'"), 2);
    EXPECT_EQ(mcxRows(), QStringList{"C01|~|75|1"}) << "the re-run replaced the row";
}

TEST_F(PenaltyPostingTest, RePostingEachLayoutLeavesOnePosting) {
    // The MCX files of types 2 and 3 below hold a member's code, so C02 needs an entry that maps
    // it to the client of the same code.
    insert(tables::TMMASTER, {{"TMID", "C02"}, {"CLIENTID", "C02"}, {"EXCHANGE", "MCX"}});
    struct Case {
        const char* exchange;
        int type;
        QString record;
    };
    const Case cases[] = {
        {"NSE", 1, nse("C01", "100", "10")},
        {"NSE", 2, nse("C02", "100", "10")},
        {"NSE", 3, record({{0, "15-01-2025"}, {1, "C03"}, {2, "10"}})},
        {"MCX", 1, record({{0, "15-01-2025"}, {5, "C01"}, {13, "100"}, {18, "10"}})},
        {"MCX", 2, record({{0, "15-01-2025"}, {2, "100"}, {5, "C02"}, {13, "10"}})},
        {"MCX", 3, record({{0, "15-01-2025"}, {5, "C02"}, {13, "10"}})},
    };
    for (const bool gst : {true, false})
        for (const Case& c : cases) {
            PenaltyPostingRequest r = request(penaltyFile({c.record}), c.type, QString::fromLatin1(c.exchange));
            r.includeGst = gst;
            ASSERT_EQ(post(r).outcome, Outcome::Done) << c.exchange << c.type << gst;
            // The counts cover the whole tables, and the postings of earlier cases stay in them.
            // The second run is therefore compared with the state after the first and not with
            // fixed numbers.
            const qint64 lines = count(tables::PARTYTRN), kept = count(tables::PENALTY_TB);
            ASSERT_EQ(post(r).outcome, Outcome::Done);
            EXPECT_EQ(count(tables::PARTYTRN), lines) << c.exchange << c.type << gst;
            EXPECT_EQ(count(tables::PENALTY_TB), kept) << c.exchange << c.type << gst;
        }
}

TEST_F(PenaltyPostingTest, RefusalsLeaveTheEarlierPostingUntouched) {
    // A valid posting for the same day and type comes first, so that a refused run has something
    // it could wrongly delete or replace.
    ASSERT_EQ(post(request(penaltyFile({nse("C01", "100", "10")}))).outcome, Outcome::Done);
    const QStringList before = penaltyLines(), kept = penaltyRows();
    struct Case {
        std::function<void(PenaltyPostingRequest&)> change;
        const char* text;
    };
    // The cases run in this order against one database, and some change CUPARA and leave the
    // repair to the next one. Moving or removing a case can make a later one fail for a different
    // reason than the one it expects.
    const Case cases[] = {
        {[&](PenaltyPostingRequest& r) {
             // A good record comes before the bad one, so the refusal has to cover the whole file
             // and not just the records from the bad line on.
             r.fileName = penaltyFile({nse("C01", "1", "1"), "15-01-2025,C02"});
         },
         "2 fields where this layout reads 4"},
        {[&](PenaltyPostingRequest& r) {
             r.fileName = penaltyFile({nse("C01", "1", "1"), "", nse("C02", "1", "1")});
         },
         "empty line before the end of the records"},
        {[&](PenaltyPostingRequest& r) {
             r.fileName = penaltyFile({nse("C01", "1", "1"), nse("C02", "1", "1", "x")});
         },
         "is no date"},
        {[&](PenaltyPostingRequest& r) { r.fileName = penaltyFile({nse("C01", "1", "1", "14-01-2025")}); },
         "File Does not Belong to Give Date!"},
        {[&](PenaltyPostingRequest& r) { r.fileName = penaltyFile({}); }, "The penalty file holds no records."},
        {[&](PenaltyPostingRequest& r) { r.fileName = folder.filePath("missing.csv"); }, "File doesn't exist"},
        {[&](PenaltyPostingRequest& r) {
             // Both tables must survive a refusal that comes from the settings too: the file
             // itself is valid here.
             r.fileName = penaltyFile({nse("C01", "1", "1")});
             db().execute(QStringLiteral("UPDATE %1 SET SHORTCONTROLCD = NULL WHERE EXCHANGE = 'NSE'")
                              .arg(table(tables::CUPARA)));
         },
         "Penalty Control Code Not defined: set \"ShortFall Control Code\" in \"Master\" > \"Parameters\", \"Parameter "
         "Group3\"."},
        {[&](PenaltyPostingRequest& r) {
             // Restores the control account that the case before cleared, so that only the tax
             // account is missing.
             r.fileName = penaltyFile({nse("C01", "1", "1")});
             db().execute(
                 QStringLiteral("UPDATE %1 SET SHORTCONTROLCD = 'PENCTRL', STAXCD = NULL WHERE EXCHANGE = 'NSE'")
                     .arg(table(tables::CUPARA)));
         },
         "Service Tax Control Code Not defined"},
        {[&](PenaltyPostingRequest& r) {
             // The lock date equals the posting date, so the locked day itself is included in the
             // lock.
             r.fileName = penaltyFile({nse("C01", "1", "1")});
             db().execute(QStringLiteral("UPDATE %1 SET STAXCD = 'STAX', DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'")
                              .arg(table(tables::CUPARA)),
                          {kPosting});
         },
         "Data is Locked for this date! Contact ADMIN to Release Lock "},
        {[&](PenaltyPostingRequest& r) {
             // Lifts the lock first, otherwise the run could be refused for that. 1 April 2025 is
             // the first day after the financial year.
             db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL").arg(table(tables::CUPARA)));
             r.fileName = penaltyFile({nse("C01", "1", "1")});
             r.postingDate = QDate(2025, 4, 1);
         },
         "Posting Date should be in Financial Year!"},
        {[&](PenaltyPostingRequest& r) {
             // The posting date stays valid here, so this shows that the provisional date is
             // checked against the year as well.
             r.fileName = penaltyFile({nse("C01", "1", "1")});
             r.provisionalDate = QDate(2025, 4, 2);
         },
         "Posting Date should be in Financial Year!"},
        {[&](PenaltyPostingRequest& r) { r.tradeDate = {}; }, "Enter the Margin Date"},
        {[&](PenaltyPostingRequest& r) { r.postingDate = {}; }, "Enter the Posting Date"},
    };
    for (const Case& c : cases) {
        // Starts without a file name, and most cases set one. The last two do not, so a missing
        // date is reported even when no file is named.
        PenaltyPostingRequest r = request({});
        c.change(r);
        const PenaltyPostingResult result = post(r);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.text;
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.text))) << result.message.text.toStdString();
        EXPECT_EQ(penaltyLines(), before) << c.text;
        EXPECT_EQ(penaltyRows(), kept) << c.text;
    }
}

// A garbled amount is a bad line naming its field, counted from 1: older
// versions posted "1x000" as a penalty of 1.00 and "--5" as none.
TEST_F(PenaltyPostingTest, AnAmountThatIsNoNumberRefusesTheFileNamingItsField) {
    ASSERT_EQ(post(request(penaltyFile({nse("C01", "100", "10")}))).outcome, Outcome::Done);
    const QStringList before = penaltyLines(), kept = penaltyRows();
    const struct {
        QString record;
        const char* text;
    } cases[] = {
        {nse("C02", "100", "1x000"), "Line 3: field 4: \"1x000\" is no number"},
        {nse("C02", "100", "--5"), "Line 3: field 4: \"--5\" is no number"},
        {nse("C02", "100", QStringLiteral("\uFF11\uFF10\uFF10\uFF10")), "Line 3: field 4: "},
        {nse("C02", "1 000", "10"), "Line 3: field 3: \"1 000\" is no number"},
        {nse("C02", "N/A", "10"), "Line 3: field 3: \"N/A\" is no number"},
        {QStringLiteral("15-0l-2025,C02,100,10"), "Line 3: field 1: \"15-0l-2025\" is no date"},
    };
    for (const auto& c : cases) {
        const PenaltyPostingResult result = post(request(penaltyFile({nse("C01", "1", "1"), c.record})));
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.text;
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.text))) << result.message.text.toStdString();
        EXPECT_EQ(penaltyLines(), before) << c.text;
        EXPECT_EQ(penaltyRows(), kept) << c.text;
    }
    // A blank amount is 0, and the file's debits are penalties of their size.
    ASSERT_EQ(post(request(penaltyFile({nse("C01", "", "-1000")}))).outcome, Outcome::Done);
    // The refused files left 100 and 10 in place; this valid one replaces them.
    EXPECT_EQ(penaltyRows(), QStringList{"C01|0|1000|1"});
}

TEST_F(PenaltyPostingTest, DeletePostingRemovesTheDaysPostingOfItsTypeAlone) {
    post(request(penaltyFile({nse("C01", "100", "10")})));
    // The same day and exchange under type 2, so that only the file type separates the two
    // postings.
    post(request(penaltyFile({nse("C02", "100", "10")}), 2));
    // The request still names a file with a record for C01, but with deleteOnly nothing from it is
    // posted.
    PenaltyPostingRequest r = request(penaltyFile({nse("C01", "100", "10")}));
    r.deleteOnly = true;
    const PenaltyPostingResult result = post(r);
    EXPECT_EQ(result.message.text, QStringLiteral("Successfully  Deleted Posting"));
    EXPECT_EQ(penaltyRows(), QStringList{"C02|100|10|2"});
    // Ledger lines are told apart by CBILLNO, which holds the file type, and the rows of
    // PENALTY_TB by FILETYPE. Both must be limited to type 1.
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'PEN' AND CBILLNO = '1'"), 0);
    EXPECT_GT(count(tables::PARTYTRN, "SCRIPCD = 'PEN' AND CBILLNO = '2'"), 0);
}

TEST_F(PenaltyPostingTest, ShowAndSaveCorrectTheClientOfTheDaysGstLines) {
    post(request(penaltyFile({nse("C01", "100", "10"), nse("C02", "200", "20")})));
    const PenaltyDay day{"NSE", kTrade, 1};
    // The last argument decides how the code is shown: "EXC01" with false, "C01" with true. The
    // grid is loaded in the first form, which the save further down does not accept as a client
    // code.
    QList<PenaltyEditRow> grid = showPenaltyLines(session, day, false);
    // The two records post nine lines, five for C01 and four for C02, but each gives a single row
    // to edit.
    ASSERT_EQ(grid.size(), 2) << "the client's penalty line alone of each record";
    EXPECT_EQ(grid[0].code, QStringLiteral("EXC01"));
    EXPECT_EQ(showPenaltyLines(session, day, true)[0].code, QStringLiteral("C01"));
    const QStringList before = penaltyLines();

    EXPECT_EQ(savePenaltyCodes(session, day, grid).message.text, QStringLiteral("Invalid Client Code!"));
    EXPECT_EQ(penaltyLines(), before);

    // One row gets a new client. The other goes back to its stored code, which makes it valid and
    // leaves it unchanged.
    grid[0].code = QStringLiteral("C04");
    grid[1].code = grid[1].storedCode;
    // The codes are now valid, so the lock on the posting date is the only reason left to refuse
    // the save.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kPosting});
    EXPECT_EQ(savePenaltyCodes(session, day, grid).message.text,
              QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(penaltyLines(), before);
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL").arg(table(tables::CUPARA)));

    EXPECT_EQ(savePenaltyCodes(session, day, grid).message.text, QStringLiteral("Updated Successfully"));
    // The client's two debits move to C04 together, so the penalty and its GST stay with one
    // client. The tax and control lines keep their accounts and amounts, and their ETAX_CLIENT
    // still names C01.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT FROM %1 WHERE CONTROLNO = ? "
                                  "ORDER BY PARTY_CD, DEBIT")
                       .arg(table(tables::PARTYTRN)),
                   {grid[0].controlNo}),
              (QStringList{"C04|1.8|0|~", "C04|10|0|~", "CGST-27|0|0.9|C01", "PENCTRL|0|10|C01", "SGST-27|0|0.9|C01"}));
    // The row in PENALTY_TB follows the new client with its amounts unchanged, while C02's row
    // stays as it was.
    EXPECT_EQ(penaltyRows(), (QStringList{"C02|200|20|1", "C04|100|10|1"}));
}

}  // namespace

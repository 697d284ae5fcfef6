#include "BatchFakes.h"
#include "TestDatabase.h"
#include "batch/BatchProposal.h"

#include <QDir>

using namespace velto;
using namespace velto::batch;

namespace {

// Thursday 28-03-2024 is followed by a holiday of NSE on the Friday.
const QDate kThursday(2024, 3, 28);
const QDate kHoliday(2024, 3, 29);
const QDate kMonday(2024, 4, 1);

QString native(const char* path) { return QDir::toNativeSeparators(QString::fromLatin1(path)); }

class BatchProposalTest : public test::DatabaseTest {
protected:
    BatchProposalTest() {
        insert(tables::HOLIDAY, {{"HDATE", kHoliday}, {"REASON", "closed"}, {"EXCHANGE", "NSE"}});
        db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = '12345', FOLDERS = ?").arg(table(tables::CUPARA)),
                     {native("/imp/")});
    }
    // A settings row ticking trades, closing, bills and HTML notes, nothing else.
    void settings(const char* exchange) {
        insert(tables::CUBATCH_PATH, {{"EXCH", exchange},
                                      {"IMP_TRADE", 1},
                                      {"IMP_CLOS", 1},
                                      {"IMP_POS", 0},
                                      {"CALC_BILL", 1},
                                      {"CALC_BROK", 0},
                                      {"CONT_HTML", "1"},
                                      {"CALC_SCH", "0"},
                                      {"PATH", native("/data/batch/")},
                                      {"CONT_HTML_PATH", native("/data/notes")}});
    }
    void mtmDays(const char* exchange, int days) {
        db().execute(QStringLiteral("UPDATE %1 SET MTMDAYS = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {days, exchange});
    }
    // What the screen shows before the proposal: file boxes it may keep.
    static BatchPlan shown(BatchVariant variant) {
        BatchPlan p = initialPlan(variant);
        p.tradeFile = QStringLiteral("/keep/trades.csv");
        p.bseTradeFile = QStringLiteral("/keep/bse.csv");
        p.htmlFolder = QStringLiteral("/keep/html");
        return p;
    }
};

struct ProposalCase {
    const char* name;
    const char* exchange;
    BatchVariant variant;
    const char* company;
    bool settingsRow;
    int mtmDays;
    QDate date;
    // Expected:
    const char* tradeFile;  // native separators
    const char* bseTradeFile;
    const char* htmlFolder;
    QDate billPosting, previousDay, marginPosting;
    bool tradesTicked, positionsTicked, schemeTicked;
    const char* note;  // a note the plan carries, or nullptr for none
};

TEST_F(BatchProposalTest, NamesDatesAndSwitchesOfTheDay) {
    const QList<ProposalCase> cases{
        {"NseWithSettings", "NSE", BatchVariant::Standard, "TEST CURRENCY BROKING LTD", true, 1, kThursday,
         "/data/batch/NSE/28032024/FINAL_X_28032024_12345.txt", "/keep/bse.csv", "/data/notes/NSE/", kMonday,
         QDate(2024, 3, 27), kMonday, true, false, false, nullptr},
        {"NseNoMtmDaysPostsOnTheDay", "NSE", BatchVariant::Standard, "TEST CURRENCY BROKING LTD", true, 0, kThursday,
         "/data/batch/NSE/28032024/FINAL_X_28032024_12345.txt", "/keep/bse.csv", "/data/notes/NSE/", kThursday,
         QDate(2024, 3, 27), kThursday, true, false, false, nullptr},
        {"AfterAHolidayThePreviousDaySkipsIt", "NSE", BatchVariant::Standard, "TEST CURRENCY BROKING LTD", true, 1,
         kMonday, "/data/batch/NSE/01042024/FINAL_X_01042024_12345.txt", "/keep/bse.csv", "/data/notes/NSE/",
         QDate(2024, 4, 2), kThursday, QDate(2024, 4, 2), true, false, false, nullptr},
        {"ZowPostsMarginsOnTheDay", "NSE", BatchVariant::Standard, "ZOW SECURITIES", true, 1, kThursday,
         "/data/batch/NSE/28032024/FINAL_X_28032024_12345.txt", "/keep/bse.csv", "/data/notes/NSE/", kMonday,
         QDate(2024, 3, 27), kThursday, true, false, false, nullptr},
        {"YkuToo", "NSE", BatchVariant::Standard, "YKUTHA LTD", true, 1, kThursday,
         "/data/batch/NSE/28032024/FINAL_X_28032024_12345.txt", "/keep/bse.csv", "/data/notes/NSE/", kMonday,
         QDate(2024, 3, 27), kThursday, true, false, false, nullptr},
        // Without a settings row NSE names no file, yet its dates are proposed.
        {"NseWithoutSettings", "NSE", BatchVariant::Standard, "TEST CURRENCY BROKING LTD", false, 1, kThursday,
         "/keep/trades.csv", "/keep/bse.csv", "/keep/html", kMonday, QDate(2024, 3, 27), kMonday, true, true, true,
         "NSE has no batch settings: its files are not named."},
        // MCX names the import folder's files from the parameters alone.
        {"McxWithoutSettings", "MCX", BatchVariant::Standard, "TEST CURRENCY BROKING LTD", false, 1, kThursday,
         "/imp/MCX-SX_Trd20240328.CSV", "/keep/bse.csv", "/keep/html", kMonday, QDate(2024, 3, 27), kMonday, true, true,
         true, "MCX has no batch settings: the folder of the HTML contract notes is not named."},
        {"BseKeepsItsFileBoxes", "BSE", BatchVariant::Standard, "TEST CURRENCY BROKING LTD", true, 1, kThursday,
         "/keep/trades.csv", "/keep/bse.csv", "/keep/html", kMonday, QDate(2024, 3, 27), kMonday, true, false, false,
         nullptr},
        // The customer screen: its eight names without an exchange folder,
        // its own ticks, and the MTM posting date for the margins whatever
        // the company.
        {"CustomerVariant", "NSE", BatchVariant::Customer, "ZOW SECURITIES", true, 1, kThursday,
         "/data/batch/28032024/X_TR02_12345_NSE_28032024.CSV", "/data/batch/28032024/X_TR02_12345_BSE_28032024.CSV",
         "/keep/html", kMonday, QDate(2024, 3, 27), kMonday, true, true, false, nullptr},
        {"CustomerWithoutSettings", "NSE", BatchVariant::Customer, "TEST CURRENCY BROKING LTD", false, 1, kThursday,
         "/keep/trades.csv", "/keep/bse.csv", "/keep/html", kMonday, QDate(2024, 3, 27), kMonday, true, true, false,
         "NSE has no batch settings: its files are not named."},
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUBATCH_PATH)));
        if (c.settingsRow)
            settings(c.exchange);
        mtmDays(c.exchange, c.mtmDays);
        session.vars.companyName = QString::fromLatin1(c.company);
        session.vars.compPrefix = session.vars.companyName.left(3);
        const QString exchange = QString::fromLatin1(c.exchange);

        const BatchPlan p = proposeOver(session, shown(c.variant), exchange, c.date, c.variant);
        EXPECT_EQ(p.exchange, exchange);
        EXPECT_EQ(p.date, c.date);
        EXPECT_EQ(p.tradeFile, native(c.tradeFile));
        EXPECT_EQ(p.bseTradeFile, native(c.bseTradeFile));
        EXPECT_EQ(p.htmlFolder, native(c.htmlFolder));
        EXPECT_EQ(p.billPostingDate, c.billPosting);
        EXPECT_EQ(p.optionPostingDate, c.billPosting);
        EXPECT_EQ(p.previousDay, c.previousDay);
        EXPECT_EQ(p.marginPostingDate, c.marginPosting);
        EXPECT_EQ(p.trades, c.tradesTicked);
        EXPECT_EQ(p.positions, c.positionsTicked);
        EXPECT_EQ(p.schemeBrokerage, c.schemeTicked);
        EXPECT_FALSE(p.advanceBrokerage || p.deleteOnly) << "the two switches the settings never set";
        EXPECT_EQ(p.notes, c.note ? QStringList{QString::fromLatin1(c.note)} : QStringList());
    }
}

TEST_F(BatchProposalTest, TheCustomerVariantNamesItsEightFiles) {
    settings("BSE");
    const BatchPlan p = proposeBatchDay(session, QStringLiteral("BSE"), kThursday, BatchVariant::Customer);
    const QString day = native("/data/batch/28032024/");
    EXPECT_EQ((QStringList{p.referenceRateFile, p.tradeFile, p.bseTradeFile, p.closingFile, p.bseClosingFile,
                           p.positionFile, p.marginFile, p.stampFile}),
              (QStringList{day + "CCRSett_prce_28032024.csv", day + "X_TR02_12345_NSE_28032024.CSV",
                           day + "X_TR02_12345_BSE_28032024.CSV", day + "X_CN01_NSE_28032024_1.CSV",
                           day + "X_CN01_BSE_28032024_1.CSV", day + "X_PS04_12345_28032024.CSV",
                           day + "X_MG13_12345_28032024.LIS", day + "X_SD02_12345_28032024.LIS"}));
    EXPECT_TRUE(p.referenceRates && p.bseTrades && p.stampDuty && p.newBillSystem) << "the customer screen's ticks";
}

TEST_F(BatchProposalTest, ReversalAndLastContractNoteDatesAndTheTradeBasis) {
    // A new company: no margins and no contract notes yet; the run goes on without them.
    BatchPlan p = proposeBatchDay(session, QStringLiteral("NSE"), kThursday, BatchVariant::Standard);
    EXPECT_FALSE(p.reversalDate.isValid());
    EXPECT_FALSE(p.lastContractNoteDate.isValid());
    EXPECT_EQ(p.tradeBasis, "Actual Code") << "a NULL basis";

    for (const auto& [day, exchange] : {std::pair{QDate(2024, 3, 26), "NSE"}, std::pair{QDate(2024, 3, 27), "NSE"},
                                        std::pair{kThursday, "NSE"}, std::pair{QDate(2024, 3, 27), "BSE"}})
        insert(tables::CUMARGIN, {{"WDATE", day}, {"EXCHANGE", exchange}, {"FILETYPE", "MG13"}, {"CLIENTCD", "C1"}});
    for (const auto& [day, exchange] :
         {std::pair{QDate(2024, 3, 25), "NSE"}, std::pair{QDate(2024, 3, 27), "NSE"}, std::pair{kMonday, "BSE"}})
        insert(tables::CUPARTYCONT, {{"PARTY_CD", "C1"}, {"PDATE", day}, {"EXCHANGE", exchange}, {"CONTSLNO", 1}});
    db().execute(
        QStringLiteral("UPDATE %1 SET DEFTRADEIMPORTBASIS = 'S' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    p = proposeBatchDay(session, QStringLiteral("NSE"), kThursday, BatchVariant::Standard);
    EXPECT_EQ(p.reversalDate, QDate(2024, 3, 27)) << "the latest margin day before the batch day, of the exchange";
    EXPECT_EQ(p.lastContractNoteDate, QDate(2024, 3, 27)) << "the exchange's latest contract note";
    EXPECT_EQ(p.tradeBasis, "Short Name");

    // An exchange without a parameter row keeps the basis the screen shows.
    BatchPlan shown = initialPlan(BatchVariant::Standard);
    shown.tradeBasis = QStringLiteral("Short Name");
    EXPECT_EQ(proposeOver(session, shown, QStringLiteral("XYZ"), kThursday, BatchVariant::Standard).tradeBasis,
              "Short Name");
}

TEST_F(BatchProposalTest, StepsWithoutTheirEngineAreProposedUnticked) {
    settings("NSE");
    BatchPlan p = proposeBatchDay(session, QStringLiteral("NSE"), kThursday, BatchVariant::Standard);
    batch::fakes::RecordingEngines engines;
    engines.missing = {StepKind::ClosingPrices, StepKind::Positions, StepKind::FuturesExpiryBills};
    untickUnavailable(p, engines);
    EXPECT_FALSE(p.closingPrices);
    EXPECT_TRUE(p.trades && p.futuresBills) << "an expiry step leaves its bills' switch alone";
    EXPECT_EQ(p.notes, QStringList{QStringLiteral("Importing Closing Rates: not available in this version")})
        << "positions were unticked already";
}

}  // namespace

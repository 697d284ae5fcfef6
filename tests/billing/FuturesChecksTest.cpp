/*
 * Tests the checks that come before a bill run: those on the day's trades and prices, and those on
 * the client and branch masters. Data checks return an empty string or list when all is well and
 * otherwise a message or the client codes concerned. Master checks return one finding with a
 * message, the codes and sometimes details, and stop at the first failure. The second fixture
 * builds on the first, so master tests use the same deal() to make a client part of the day.
 */
#include "BillingTest.h"
#include "SiblingOwners.h"
#include "billing/BillMasterChecks.h"
#include "billing/FuturesDataChecks.h"
#include "common/SiblingDatabases.h"

using namespace velto;
using namespace velto::billing;

namespace {

class FuturesChecksTest : public test::BillingTest {
protected:
    // A futures trade of `day` in the contract `contract` of USDINR.
    void deal(const QVariant& client, const QString& contract, double qty, const QVariant& brokRecal = "Y",
              const QString& status = "11", const QDate& expiry = {}) {
        // Client and brokerage flag are variants so that a test can store a null in them. Without
        // an expiry the contract ends 20 days after the day and so is not an expiring one.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++slno_},
                                   {"TRADE_DATE", day},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SYMBOL", "USDINR"},
                                   {"SECURITYNAME", contract},
                                   {"EXPIRYDATE", expiry.isValid() ? expiry : day.addDays(20)},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", 83},
                                   {"TRADESTATUS", status},
                                   {"BROKRECAL", brokRecal}});
    }
    void price(const QString& contract) {
        insert(tables::CUDAILYPRICE,
               {{"WDATE", day}, {"EXCHANGE", exchange}, {"CONTNAME", contract}, {"CLOSPRICE", 83}});
    }
    int slno_ = 0;
};

TEST_F(FuturesChecksTest, BlankCodesAndBrokerage) {
    // C1 and OWN have an ordinary trade with a null flag and are reported. C2 has his flag set,
    // and C3's null is on a BF row, which does not count.
    deal("C1", "A", 1, QVariant());
    deal("C2", "A", 1);
    deal("OWN", "A", 1, QVariant());
    deal("C3", "A", 1, QVariant(), "BF");
    EXPECT_EQ(FuturesDataChecks::blankClientCodes(session, day, exchange), QString());
    // No own code set: nobody is hidden by it.
    EXPECT_EQ(FuturesDataChecks::clientsWithoutBrokerage(session, day, exchange), QStringList({"C1", "OWN"}));
    // Once OWN is the own code of this exchange it drops out of the list; C1 stays, as his code is
    // set for BSE only.
    parameters({{"COMCMID", "OWN"}});
    parameters({{"COMCMID", "C1"}}, QStringLiteral("BSE"));  // another exchange's own code counts not
    EXPECT_EQ(FuturesDataChecks::clientsWithoutBrokerage(session, day, exchange), QStringList({"C1"}));

    // The blank code is added last because it would have made the first assertion fail.
    deal(QVariant(), "A", 1);
    EXPECT_EQ(FuturesDataChecks::blankClientCodes(session, day, exchange), FuturesDataChecks::kBlankCodes);
}

TEST_F(FuturesChecksTest, ClosingRatesOfTheDailyRun) {
    struct Case {
        int missing;
        QString message;
    };
    // One to four contracts without a price give a message naming the first of them; from five on,
    // the message speaks of the whole day. The cases 4 and 5 fix that boundary.
    const QList<Case> cases = {{0, QString()},
                               {1, FuturesDataChecks::kNoRatesFor + "K0"},
                               {4, FuturesDataChecks::kNoRatesFor + "K0"},
                               {5, FuturesDataChecks::kNoRatesForDay},
                               {6, FuturesDataChecks::kNoRatesForDay}};
    for (const Case& c : cases) {
        // Trades and prices of the previous case are cleared, since contracts left over would add
        // to the count of missing ones.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUDAILYPRICE)));
        deal("C1", "PRICED", 1);
        price("  PRICED ");  // stored with blanks, as some imports leave them
        // Each missing contract has its own name, K0, K1 and so on, because contracts are counted,
        // not trades.
        for (int i = 0; i < c.missing; ++i)
            deal("C1", QStringLiteral("K%1").arg(i), 1);
        EXPECT_EQ(FuturesDataChecks::missingClosingRates(session, day, exchange, BillType::DlyMtm), c.message)
            << c.missing;
    }
}

TEST_F(FuturesChecksTest, ExpiryRatesReminderAndOpenPositions) {
    deal("C1", "NEAR", 3000, "Y", "11", day);
    deal("C1", "FAR", 1000);
    deal("C1", "FAR", -1000, "Y", "CF");
    EXPECT_TRUE(FuturesDataChecks::expiryTradesOnDay(session, day, exchange));
    // For an expiry run the price is looked up by symbol, so the message names USDINR and not the
    // contract NEAR.
    EXPECT_EQ(FuturesDataChecks::missingClosingRates(session, day, exchange, BillType::DlyExp),
              FuturesDataChecks::kNoRatesFor + "USDINR");
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83}});
    EXPECT_EQ(FuturesDataChecks::missingClosingRates(session, day, exchange, BillType::DlyExp), QString());
    // The expiring contract itself and a closed far position pass.
    EXPECT_EQ(FuturesDataChecks::openNonExpiringPositions(session, day, exchange), QString());
    // C1's far position is 1000 - 1000 = 0 and passed. This trade leaves C2 with 1000 open in a
    // contract that does not expire today, which is enough to fail the check.
    deal("C2", "FAR", 1000);
    EXPECT_EQ(FuturesDataChecks::openNonExpiringPositions(session, day, exchange), FuturesDataChecks::kOpenPositions);

    // Moving every trade to a later expiry leaves nothing that expires on the day, so the reminder
    // has no cause.
    db().execute(QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?").arg(table(tables::CUTRNMAST)), {day.addDays(9)});
    EXPECT_FALSE(FuturesDataChecks::expiryTradesOnDay(session, day, exchange));
}

class MasterChecksTest : public FuturesChecksTest {
protected:
    // Starts from masters that pass: a default state, and a branch HO whose state is 27. A finding
    // then comes from what the test itself adds or removes.
    MasterChecksTest() {
        parameters({{"DEF_STCODE", "27"}});
        insert(tables::BRANCHMST, {{"CODE", "HO"}, {"STCODE", "27"}});
    }
    // client() creates the account and its exchange settings, then the update puts in the state
    // and branch, either of which may be null to make a fault.
    void gstClient(const QString& code, const QVariant& gstState, const QVariant& branch) {
        client(code);
        db().execute(QStringLiteral("UPDATE %1 SET GSTSTATECODE = ?, BRANCHIND = ? WHERE PAR_CODE = ?")
                         .arg(table(tables::CUPARTYMST)),
                     {gstState, branch, code});
    }
    MasterCheckFinding check(const QString& client = {}) {
        return BillMasterChecks::check(session, day, exchange, client);
    }
};

TEST_F(MasterChecksTest, ChecksInOrderFirstFailureOnly) {
    gstClient("C1", "27", "HO");
    deal("C1", "A", 1);
    EXPECT_FALSE(check().failed());

    gstClient("C2", QVariant(), "XX");  // two faults: the state is reported first
    gstClient("C3", "27", QVariant());
    deal("C2", "A", 1);
    deal("C3", "A", 1);
    // C3's missing branch is a fault too, but the finding holds C2 alone: the state check fails
    // first and the later checks are not reported.
    MasterCheckFinding f = check();
    EXPECT_EQ(f.message, BillMasterChecks::kNoGstState);
    EXPECT_EQ(f.codes, QStringList({"C2"}));
    // The selective client narrows the state and branch checks only.
    f = check("C3");
    EXPECT_EQ(f.message, BillMasterChecks::kNoBranch);
    EXPECT_EQ(f.codes, QStringList({"C3"}));
    // C1 has no fault of his own. The finding comes from the other clients of the day, because the
    // check of branches against the master ignores the selection. Its codes are branch codes, and
    // C3's null branch appears as an empty one.
    f = check("C1");
    EXPECT_EQ(f.message, BillMasterChecks::kBranchNotInMaster);
    f.codes.sort();  // where an empty code sorts differs by engine
    EXPECT_EQ(f.codes, QStringList({"", "XX"}));

    // Own codes of any exchange are left out of the master checks but not
    // out of the exchange settings check.
    parameters({{"COMCMID", "C2"}}, QStringLiteral("BSE"));
    parameters({{"COMCMID", "C3"}});
    // C3 now lacks exchange settings, and NOMASTER, added next, has no account at all. Both are
    // reported, although C3 is an own code by then.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = 'C3'").arg(table(tables::CUPARTYMST_FIXES)));
    deal("NOMASTER", "A", 1);
    f = check();
    EXPECT_EQ(f.message, BillMasterChecks::kNoExchangeSettings);
    EXPECT_EQ(f.codes, QStringList({"C3", "NOMASTER"}));

    // The missing settings are still there, yet the default state is what gets reported, so that
    // check comes before the settings check. It concerns no client, hence the empty code list.
    db().execute(QStringLiteral("UPDATE %1 SET DEF_STCODE = NULL").arg(table(tables::CUPARA)));
    f = check();
    EXPECT_EQ(f.message, BillMasterChecks::kNoDefaultState);
    EXPECT_TRUE(f.codes.isEmpty());
}

// One customer keeps its capital-market back office apart: a client's
// dealing state (his branch's state) must read the same in both.
TEST_F(MasterChecksTest, ACustomersDealingStatesAgreeWithTheCapitalMarketDatabase) {
    const QString capital = QStringLiteral("CAPDB");
    // On this side all three clients belong to HO and so have dealing state 27.
    for (const char* code : {"C1", "C2", "C3"}) {
        gstClient(QString::fromLatin1(code), "27", "HO");
        deal(QString::fromLatin1(code), "A", 1);
    }
    test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, capital);
    test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("CAPLINK"), capital);
    // On the other side C1's branch gives 27 and agrees, C2's gives 29 and differs, and C3's
    // branch has no row, so no state can be found for him.
    for (const auto& [code, branch] : {std::pair{"C1", "MUM"}, std::pair{"C2", "BLR"}, std::pair{"C3", "NONE"}})
        test::insertInto(db(), capital, QStringLiteral("PARTYMST"), {{"PAR_CODE", code}, {"BRANCHIND", branch}});
    for (const auto& [branch, state] : {std::pair{"MUM", "27"}, std::pair{"BLR", "29"}})
        test::insertInto(db(), capital, QStringLiteral("BRANCHMST"), {{"CODE", branch}, {"STCODE", state}});
    // The session keeps what was read here. It must be read after the registration above, and
    // again whenever the registry row changes, as further down.
    session.siblings = SiblingDatabases::read(session);

    // The company name decides whether the comparison takes place at all: the same data passes
    // under this name and fails under the next.
    session.vars.companyName = QStringLiteral("ACME FOREX");
    EXPECT_FALSE(check().failed()) << "another company compares nothing";
    session.vars.companyName = QStringLiteral("XUPE FOREX");
    MasterCheckFinding f = check(QStringLiteral("C1"));
    EXPECT_EQ(f.message, BillMasterChecks::kDealingStateDiffers) << "every client of the day, whoever is selected";
    EXPECT_EQ(f.codes, QStringList{"C2"}) << "a client of no branch there has no pair to differ";
    EXPECT_EQ(f.details, QStringList{"29"}) << "beside him, the state the capital market holds";

    // A registry row whose link is no name cannot be compared: refused, not skipped.
    db().execute(QStringLiteral("UPDATE %1 SET LINKNAME = 'CAP;LINK'").arg(table(tables::DBMAST)));
    session.siblings = SiblingDatabases::read(session);
    f = check();
    EXPECT_TRUE(f.message.startsWith(QStringLiteral("The capital-market database cannot be compared: ")))
        << f.message.toStdString();
    // The company name is still the one that compares, so this pass comes from the empty sibling
    // list alone.
    session.siblings = SiblingDatabases();
    EXPECT_FALSE(check().failed()) << "none registered: nothing to compare";
}

}  // namespace

#include "TestDatabase.h"
#include "common/Lookups.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

class LookupsTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("UPDATE %1 SET DEF_STCODE = CASE EXCHANGE WHEN 'NSE' THEN '27' ELSE '07' END")
                         .arg(session.table(tables::CUPARA)));
        insert(tables::CUPARTYMST, {{"PAR_CODE", "A001"},
                                    {"PAR_NAME", "Asha Traders"},
                                    {"BRANCHIND", "MUM"},
                                    {"RMCODE", "RM1"},
                                    {"GROUPCODE", "SUNDRY DEBTORS"},
                                    {"STATECODE", "MH"},
                                    {"GSTSTATECODE", "24"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "A002"}, {"STATECODE", "MH"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "A003"},
                                    {"PAR_NAME", "No State"},
                                    {"BRANCHIND", "DEL"},
                                    {"RMCODE", "RM2"},
                                    {"GROUPCODE", "CLIENTS"},
                                    {"GSTSTATECODE", "07"}});
        for (const auto& [code, state] : {std::pair{"MUM", "27"}, {"DEL", ""}, {"GOA", "30"}})
            insert(tables::BRANCHMST, {{"CODE", code}, {"STCODE", state}});
        insert(tables::STATEMST, {{"CODE", "MH"}, {"NAME", "Maharashtra"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "A001"}, {"EXCHANGE", "NSE"}});
    }
};

using Lookup = QString (*)(const Session&, const QString&);

// "!" for a look-up that fails.
QString outcome(Lookup lookup, const Session& s, const char* code) {
    try {
        return lookup(s, QString::fromLatin1(code));
    } catch (const db::DbError& e) {
        return e.code().startsWith(QStringLiteral("ORA-")) ? QStringLiteral("!") : QStringLiteral("?");
    }
}

TEST_F(LookupsTest, LookUpsOfClientsAndBranches) {
    const struct {
        const char* name;
        Lookup lookup;
        const char* code;
        const char* result;
    } cases[] = {
        {"name", GetPartyName, "A001", "Asha Traders"},
        {"name", GetPartyName, "NONE", ""},
        {"name", GetPartyName, "A002", "!"},
        {"name", GetPartyName, "a001", ""},
        {"branch", GetPartyBranch, "A001", "MUM"},
        {"branch", GetPartyBranch, "A002", ""},
        {"branch", GetPartyBranch, "NONE", "!"},
        {"rm", GetPartyRm, "A001", "RM1"},
        {"rm", GetPartyRm, "A002", ""},
        {"rm", GetPartyRm, "NONE", "!"},
        {"group", GetPartyGroup, "A001", "SUNDRY DEBTORS"},
        {"group", GetPartyGroup, "A002", ""},
        {"group", GetPartyGroup, "NONE", "!"},
        {"client gst", GetPartyGstState, "A001", "24"},
        {"client gst", GetPartyGstState, "A002", "27"},  // the NSE row's default
        {"client gst", GetPartyGstState, "A003", ""},    // no state code, no GST state
        {"client gst", GetPartyGstState, "NONE", ""},
        {"branch gst", GetBranchGstState, "MUM", "27"},
        {"branch gst", GetBranchGstState, "GOA", "30"},
        {"branch gst", GetBranchGstState, "DEL", "27"},
        {"branch gst", GetBranchGstState, "NONE", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(c.lookup, session, c.code), QString::fromLatin1(c.result)) << c.name << " " << c.code;
}

TEST_F(LookupsTest, GstStatesWithoutADefault) {
    const QString para = session.table(tables::CUPARA);
    db().execute(QStringLiteral("UPDATE %1 SET DEF_STCODE = NULL WHERE EXCHANGE = 'NSE'").arg(para));
    EXPECT_EQ(outcome(GetPartyGstState, session, "A002"), QStringLiteral("!"));
    EXPECT_EQ(outcome(GetBranchGstState, session, "DEL"), QStringLiteral("!"));
    db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = 'NSE'").arg(para));
    for (const char* code : {"A001", "A002"})
        EXPECT_EQ(outcome(GetPartyGstState, session, code), QString()) << code;
    EXPECT_EQ(outcome(GetBranchGstState, session, "MUM"), QString());
}

TEST_F(LookupsTest, ExistenceChecksCompareExactly) {
    const struct {
        const char* name;
        bool result;
        bool expected;
    } cases[] = {
        {"client", PartyExists(session, QStringLiteral("A001")), true},
        {"client in other case", PartyExists(session, QStringLiteral("a001")), false},
        {"client with a blank", PartyExists(session, QStringLiteral("A001 ")), false},
        {"no client", PartyExists(session, QString()), false},
        {"fixes", PartyFixesExists(session, QStringLiteral("NSE"), QStringLiteral("A001")), true},
        {"fixes swapped", PartyFixesExists(session, QStringLiteral("A001"), QStringLiteral("NSE")), false},
        {"fixes other exchange", PartyFixesExists(session, QStringLiteral("BSE"), QStringLiteral("A001")), false},
        {"branch", BranchExists(session, QStringLiteral("GOA")), true},
        {"no branch", BranchExists(session, QStringLiteral("goa")), false},
        {"state", StateExists(session, QStringLiteral("MH")), true},
        {"no state", StateExists(session, QStringLiteral("GJ")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

}  // namespace

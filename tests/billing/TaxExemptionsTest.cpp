/*
 * Lists the clients who traded on the day and are exempt from at least one tax or charge, with
 * their flag for each. The constructor seeds one client per kind of exemption plus several who
 * must not appear, and the tests compare the joined fields of each entry. Whether the list is
 * wanted at all is a separate question, answered per exchange from a parameter.
 */
#include "BillingTest.h"
#include "billing/TaxExemptions.h"

using namespace velto;
using namespace velto::billing;

namespace {

class TaxExemptionsTest : public test::BillingTest {
protected:
    TaxExemptionsTest() {
        // Every exchange but this one has no own code: compared as a set
        // with a NULL in it, nobody would be listed at all.
        parameters({{"COMCMID", "OWN"}});
        client("STAX", {{"STAXMETHOD", "N"}});
        client("TAX1", {{"STAXMETHOD", "C"}, {"TAX1APPLIED", "N"}});
        client("TAX2", {{"TAX2APPLIED", "N"}});
        client("FEES", {{"TRANSACTIONFEEAPPLIED", "N"}, {"STAMPDUTYAPPLIED", "C"}});
        client("STAMP", {{"STAMPDUTYAPPLIED", "N"}});
        client("PLAIN");  // every flag empty: charged
        client("OWN", {{"STAXMETHOD", "N"}});
        client("IDLE", {{"STAXMETHOD", "N"}});  // no trade today
        // IDLE is missing here, so his exemption must not list him. NOFIX trades but has no client
        // settings, just the party row added below, and must stay out too.
        for (const char* code : {"STAX", "TAX1", "TAX2", "FEES", "STAMP", "PLAIN", "OWN", "NOFIX"})
            trade({.client = code});
        trade({.client = "STAX"});  // a second trade lists him once
        insert(tables::CUPARTYMST, {{"PAR_CODE", "NOFIX"}, {"PAR_NAME", "no settings"}});
    }
    QStringList listed(const QString& client, bool tax1, bool tax2) {
        QStringList out;
        for (const TaxExemption& e : TaxExemptions::list(session, day, exchange, client, tax1, tax2))
            out << QStringList{e.code, e.stax, e.nseTax, e.stampDuty, e.tax1, e.tax2}.join(u'|');
        return out;
    }
};

TEST_F(TaxExemptionsTest, ListsTheDaysExemptClients) {
    // An empty STAXMETHOD is returned empty, as for FEES and STAMP, while the other empty flags
    // come back as "C".
    const QStringList always = {"FEES||N|C|C|C", "STAMP||C|N|C|C", "STAX|N|C|C|C|C"};
    struct Case {
        bool tax1, tax2;
        QStringList expected;
    } cases[] = {
        {false, false, always},
        {true, false, always + QStringList{"TAX1|C|C|C|N|C"}},
        {false, true, always + QStringList{"TAX2||C|C|C|N"}},
    };
    for (const Case& c : cases) {
        QStringList expected = c.expected;
        // The comparison minds the order, so the list has to arrive sorted by client code.
        expected.sort();
        EXPECT_EQ(listed({}, c.tax1, c.tax2), expected) << c.tax1 << c.tax2;
    }
}

TEST_F(TaxExemptionsTest, SelectiveClientAndTheParameterSwitch) {
    EXPECT_EQ(listed("STAX", true, true), QStringList({"STAX|N|C|C|C|C"}));
    EXPECT_TRUE(listed("PLAIN", true, true).isEmpty());
    // OWN has the same exemption as STAX but is the exchange's own code, so he is left out even
    // when asked for by name.
    EXPECT_TRUE(listed("OWN", true, true).isEmpty());

    EXPECT_FALSE(TaxExemptions::wanted(session, exchange));
    parameters({{"POSTINGPARAMETER", "Y"}});
    EXPECT_TRUE(TaxExemptions::wanted(session, exchange));
    EXPECT_FALSE(TaxExemptions::wanted(session, QStringLiteral("XXX")));
}

}  // namespace

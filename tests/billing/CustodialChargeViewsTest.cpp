#include "CustodialTest.h"
#include "billing/custodial/CustodialChargeViews.h"

using namespace velto;

namespace {

// The summary of stored charge rows: "Total Charges with GST" is the
// charges and every GST of them (on brokerage, transaction charge and SEBI
// fee, whichever of CGST, SGST, IGST and UTT the client's state gave), in
// each row, in the total row and so in the export.
class CustodialChargeViewsTest : public test::CustodialTest {
protected:
    void chargeRow(const QString& client, const Values& amounts) {
        Values row{{"EXCHANGE", exchange},
                   {"TRADE_DATE", day},
                   {"CLIENTCD", client},
                   {"CONTNAME", "FUTCURUSDINR26JAN2024"},
                   {"BSFLAG", "BUY"}};
        row.insert(row.end(), amounts.begin(), amounts.end());
        insert(tables::CUST_CUCHARGES, row);
    }
};

TEST_F(CustodialChargeViewsTest, TotalChargesWithGstAddEveryPartOfTheirGst) {
    struct Case {
        const char* client;
        Values amounts;
        const char* withGst;
    };
    const Case cases[] = {
        {"K1", {{"BROK", 1000}, {"CGST", 90}, {"SGST", 90}}, "1180.00"},
        {"K2", {{"BROK", 1000}, {"UTT", 90}, {"CGST", 90}}, "1180.00"},
        {"K3",
         {{"BROK", 100},
          {"CUST_TRXN", 10},
          {"CUST_STAMP", 5},
          {"CUST_SEBI", 1},
          {"IGST", 18},
          {"TRXN_CHRG_IGST", 1.8},
          {"SEBI_CHRG_IGST", 0.18}},
         "135.98"},
        {"K4", {{"BROK", 200}, {"CUST_TRXN", 20}}, "220.00"},  // no GST at all: the charges alone
    };
    for (const Case& c : cases) {
        customer(c.client);
        chargeRow(c.client, c.amounts);
    }
    const QList<QStringList> rows = billing::chargeSummary(session, {day, day, exchange, {}});
    ASSERT_EQ(rows.size(), std::size(cases));
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].value(16), QLatin1String(cases[i].withGst)) << cases[i].client;
    EXPECT_EQ(billing::chargeSummaryTotal(rows).value(16), QStringLiteral("2715.98"));
}

}  // namespace

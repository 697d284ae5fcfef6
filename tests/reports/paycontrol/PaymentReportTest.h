/*
 * Adds to the query fixture a fixed set of balances, margins and MTM that the report and window
 * tests share. The constructor posts them once per test, and request() asks for them with a later
 * financial date.
 */
#pragma once

#include "PaymentControlTest.h"
#include "reports/paycontrol/PaymentReport.h"

namespace velto::test {

// Must stay equal to the day of PaymentControlTest: rows are seeded on this date, but the request
// takes its trade date from the other.
inline const QDate kDay{2024, 3, 12};

// Three clients in two branches with a balance, margins, a day's MTM and
// additional margin; the debit days stay out (they count to today).
class PaymentReportTest : public PaymentControlTest {
protected:
    PaymentReportTest() {
        client("C003", "Gamma Metals", QVariant(), "G1");
        struct Client {
            const char* code;
            double net, margin, mtm;
        } clients[] = {{"C001", 12500.5, 4000, 250}, {"C002", -3200.25, 1500, -75.5}, {"C003", 800, 0, 0}};
        for (const Client& c : clients) {
            // A positive net is posted as twice the amount in credit and once in debit: C001 gets
            // 25001 less 12500.50, which leaves 12500.50. A negative one is a single debit.
            line(c.code, kDay.addDays(-1), c.net > 0 ? 2 * c.net : c.net, {{"TRN_TYPE", "V"}});
            if (c.net > 0)
                line(c.code, kDay.addDays(-1), -c.net);
            if (c.mtm != 0)
                line(c.code, kDay, c.mtm, {{"SCRIPCD", "DLYMTM"}});
            if (c.margin != 0)
                insert(tables::CUMARGIN,
                       {{"CLIENTCD", c.code}, {"WDATE", kDay}, {"EXCHANGE", "NSE"}, {"MARGIN", c.margin}});
            insert(tables::ADDMARGIN, {{"EXCHANGE", "MCX"}, {"WDATE", kDay}, {"CLIENTCD", c.code}, {"MARGIN", 10}});
        }
    }
    // Hides the base version without overriding it, so check() still builds requests with both
    // dates on the same day.
    PaymentControlRequest request(PaymentControlKind kind) const {
        PaymentControlRequest r = PaymentControlTest::request(kind);
        r.financialDate = QDate(2024, 3, 31);
        return r;
    }
};

}  // namespace velto::test

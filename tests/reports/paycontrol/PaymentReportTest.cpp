#include "DataCase.h"
#include "PaymentControlTest.h"
#include "reports/paycontrol/PaymentReport.h"

using namespace velto;
using namespace velto::reports::paycontrol;

namespace {

const QDate kDay{2024, 3, 12};

// Three clients in two branches with a balance, margins, a day's MTM and
// additional margin; the debit days stay out (they count to today).
class PaymentReportTest : public test::PaymentControlTest {
protected:
    PaymentReportTest() {
        client("C003", "Gamma Metals", QVariant(), "G1");
        struct Client {
            const char* code;
            double net, margin, mtm;
        } clients[] = {{"C001", 12500.5, 4000, 250}, {"C002", -3200.25, 1500, -75.5}, {"C003", 800, 0, 0}};
        for (const Client& c : clients) {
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
    PaymentControlRequest request(PaymentControlKind kind) const {
        PaymentControlRequest r = test::PaymentControlTest::request(kind);
        r.financialDate = QDate(2024, 3, 31);
        return r;
    }
};

TEST_F(PaymentReportTest, TheReportsAsTheyPrint) {
    struct Case {
        const char* folder;
        PaymentControlKind kind;
        PaymentLayout layout;
    } cases[] = {
        {"reports/paycontrol/PCR", PaymentControlKind::Standard, PaymentLayout::Default},
        {"reports/paycontrol/PCR_NAR_JUV", PaymentControlKind::Standard, PaymentLayout::Type4},
        {"reports/paycontrol/PCR_JUV", PaymentControlKind::ReportII, PaymentLayout::Default},
    };
    for (const Case& c : cases)
        test::DataCase(QLatin1String(c.folder))
            .expectText(QStringLiteral("expected.txt"),
                        paymentControlReport(session, request(c.kind), c.layout)->text(kPaymentControlText));
}

TEST_F(PaymentReportTest, TheDatesInEnglishWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    EXPECT_EQ(paymentControlDates(request(PaymentControlKind::Standard)),
              QStringLiteral("Report Date: 12-Mar-2024  Financial Date: 31-Mar-2024"));
    QLocale::setDefault(QLocale::c());
}

}  // namespace

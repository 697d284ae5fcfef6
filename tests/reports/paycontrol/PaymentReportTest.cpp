/*
 * Compares the printed payment reports, as text, with the expected files kept in one folder per
 * report, and checks the line of dates in their heading. All reports run on the clients the
 * fixture seeds.
 */
#include "PaymentReportTest.h"

#include "DataCase.h"

using namespace velto;
using namespace velto::reports::paycontrol;
using velto::test::PaymentReportTest;

namespace {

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
    // The first two cases differ only in layout and the third in kind, so a change to the seeded
    // data touches every expected file.
    for (const Case& c : cases)
        test::DataCase(QLatin1String(c.folder))
            .expectText(QStringLiteral("expected.txt"),
                        paymentControlReport(session, request(c.kind), c.layout)->text(kPaymentControlText));
}

TEST_F(PaymentReportTest, TheDatesInEnglishWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    EXPECT_EQ(paymentControlDates(request(PaymentControlKind::Standard)),
              QStringLiteral("Report Date: 12-Mar-2024  Financial Date: 31-Mar-2024"));
    // Reached even when the check above fails, so Hindi doesn't stay the default for later tests.
    QLocale::setDefault(QLocale::c());
}

}  // namespace

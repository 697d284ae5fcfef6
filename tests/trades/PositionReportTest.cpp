/*
 * Checks the position report both as text and through its screen. The data-driven suite seeds a
 * case folder, calls positionReport with the exchange, date and summary flag of the request, and
 * compares the rendered text with the stored one. The screen tests reuse one of those folders,
 * click the buttons of PS03Imp and read what reaches the modal viewer or the print command.
 * Session fields are filled in before a report or a screen is made, as both are built from the
 * session.
 */
#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"
#include "trades/positions/PositionReport.h"
#include "trades/screens/PS03Imp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::trades;

namespace {

// Each folder of tests/data/trades/PS03RP is a case: the position rows and
// contracts to seed, the request and the expected text.
class PositionReportCases : public test::DatabaseTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PositionReportCases, PrintAsExpected) {
    const test::DataCase c(QString::fromStdString(GetParam()));
    seed(c);
    const QJsonObject request = c.json(QStringLiteral("request.json"));
    session.vars.companyName = test::testCompany().companyName;
    const auto report =
        positionReport(session, {request.value(QLatin1String("exchange")).toString(),
                                 QDate::fromString(request.value(QLatin1String("date")).toString(), Qt::ISODate),
                                 request.value(QLatin1String("mtmSummary")).toBool()});
    c.expectText(QStringLiteral("expected.txt"), report->text(kPositionReportText));
}

// A folder added under this path becomes a test of its own with no change here.
INSTANTIATE_TEST_SUITE_P(Cases, PositionReportCases,
                         ::testing::ValuesIn(test::dataCases(QStringLiteral("trades/PS03RP"))), test::CaseName());

class PositionReportScreenTest : public test::DatabaseTest {
protected:
    PositionReportScreenTest() {
        seed(test::DataCase(QStringLiteral("trades/PS03RP/by-symbol-and-expiry")));
        session.vars.companyName = test::testCompany().companyName;
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
    }
    // The report site is set through a free function and so outlives the test. This body runs
    // before the member site deletes its temporary directory, so a later test does not inherit a
    // path that is gone.
    ~PositionReportScreenTest() override { report::setSite({}); }

    void pick(PS03Imp& w, bool mtm) {
        w.DTP1->setDate(QDate(2012, 3, 26));
        w.Check2->setChecked(mtm);
    }
    QTemporaryDir site;
};

TEST_F(PositionReportScreenTest, ViewShowsTheDaysReportInTheViewer) {
    PS03Imp w(session);
    pick(w, false);
    // Title and page count start at values the checks below reject, so a click that opens no
    // viewer fails the test.
    QString title;
    int pages = 0;
    {
        // The handler has to be in place before the click, because a modal dialog holds up the
        // click until it closes; accept closes it.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            title = shown.windowTitle();
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.Command5->click();
    }
    EXPECT_EQ(title, QStringLiteral("Position Report(PS03)"));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
}

// Printing twice replaces report.txt; each print is the grouping asked for.
TEST_F(PositionReportScreenTest, DosPrintHandsEachGroupingToTheSitesPrintCommand) {
    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    PS03Imp w(session);
    for (const bool mtm : {false, true}) {
        SCOPED_TRACE(mtm);
        pick(w, mtm);
        w.Command4->click();
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
        const QString text = print.printed();
        // CL002 is printed only with the summary box ticked, so this one client tells the two
        // groupings apart.
        EXPECT_EQ(text.contains(QStringLiteral("CL002")), mtm) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Position Report(PS03)")));
        // The print command must receive the same text that is left in the clerk's folder.
        EXPECT_EQ(text, QString::fromUtf8(test::read(site.filePath(QStringLiteral("clerk/report.txt")))));
    }
}

}  // namespace

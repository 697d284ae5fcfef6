/*
 * Compares the report of commodity user ids with a stored text, then prints it from its screen.
 * The fixture's constructor seeds one party and three mappings, so both tests start from the same
 * rows. The print test leads the output to a temporary folder through the report site, a setting
 * kept outside the fixture and put back at the end.
 */
#include "DataCase.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "platform/reports/ReportSite.h"
#include "trades/UserIdList.h"
#include "trades/screens/CRUSER_PRINT.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

class UserIdListTest : public DatabaseTest {
protected:
    UserIdListTest() {
        session.vars.companyName = QStringLiteral("Velto Commodities");
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "Ram Traders"}});
        // Mapped to a client, to a code the master lacks, and to nobody.
        for (const auto& [exchange, branch, client] :
             {std::tuple{"MCX", "U100", "C1"}, std::tuple{"MCX", "U200", "GONE"}, std::tuple{"NCDEX", "N1", ""}})
            insert(tables::COBRANCHFILE, {{"EXCHANGE", exchange},
                                          {"BRANCHCODE", branch},
                                          {"CLIENTID", client},
                                          {"RECORDTYPE", "1"},
                                          {"STATION", "ST1"},
                                          {"PROCLIENT", "PRO"}});
    }
};

TEST_F(UserIdListTest, EveryUserIdIsListedWithItsClientsName) {
    const DataCase expected{QStringLiteral("trades/userids")};
    expected.expectText(QStringLiteral("UserIDRP.txt"),
                        trades::commodityUserIdReport(session)->text(trades::kUserIdText));
    // Comes last, since the text above needs the rows; an empty table gives no rows rather than an
    // error.
    db().execute("DELETE FROM " + table(tables::COBRANCHFILE));
    EXPECT_TRUE(trades::commodityUserIds(session).collect().rows.empty());
}

TEST_F(UserIdListTest, DosPrintWritesTheFileAndStartsThePrintCommandEachTime) {
    QTemporaryDir site;
    const PrintPipe print{site.path()};
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    trades::CRUSER_PRINT w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Branch ID Details"));
    // One screen prints twice, so the second click meets whatever the first left in the folder.
    for (int time = 0; time < 2; ++time) {
        w.Command3->click();
        EXPECT_TRUE(print.printed().contains(QLatin1String("Ram Traders")));
    }
    // The folder goes with `site`, so the setting must not outlive the test.
    report::setSite({});
}

}  // namespace
}  // namespace velto::test

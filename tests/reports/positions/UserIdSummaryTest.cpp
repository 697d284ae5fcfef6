#include "DataCase.h"
#include "Modal.h"
#include "PositionFixture.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/UserIdSummary.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/TradeInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::TradeInfo;

const Contract kHundred{"FUTCUR USDINR", "FUTCUR", "USDINR", 0, "FX", 1000, 100};

class UserIdSummaryTest : public PositionFixture {
protected:
    UserIdSummaryTest() {
        add({"C1", kHundred, 1000, 2.0, 0, kDay, "11", "D1"});
        add({"C1", kFut, -500, 83.0, 0, kDay, "12", "D1"});
        add({"C1", kFut, -500, 83.0, 0, kDay, "CL", "D1"});
        add({"C2", kFut, 1000, 83.0, 0, kBefore, "BF", "D1"});
        add({"C2", kYen, 100000, 55.0, 0, kBefore, "11", "d2"});
    }
    UserIdSummaryRequest request() const {
        UserIdSummaryRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = kBefore;
        r.to = kDay;
        return r;
    }
};

// USERID CLIENTCODE BUYQTY BUYVALUE SALEQTY SALEVALUE NOOFTRADE TURNOVER
TEST_F(UserIdSummaryTest, PerUserAndClientAtMarketValue) {
    const QStringList fields{"USERID",  "CLIENTCODE", "BUYQTY",    "BUYVALUE",
                             "SALEQTY", "SALEVALUE",  "NOOFTRADE", "TURNOVER"};
    struct Case {
        const char* name;
        std::function<void(UserIdSummaryRequest&)> choose;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        // Multiplier 100, 1000 units at 2: 200000; the yen at its 0.01.
        {"plain",
         [](UserIdSummaryRequest&) {},
         {"D1 C1 1000.00 200000.00 500.00 41500.00 2.00 241500.00",
          "d2 C2 100000.00 55000.00 0.00 0.00 1.00 55000.00"}},
        {"closing trades too",
         [](UserIdSummaryRequest& r) { r.includeClosing = true; },
         {"D1 C1 1000.00 200000.00 1000.00 83000.00 3.00 283000.00",
          "d2 C2 100000.00 55000.00 0.00 0.00 1.00 55000.00"}},
        {"user id as typed", [](UserIdSummaryRequest& r) { r.userId = QStringLiteral("D2"); }, {}},
        {"one user",
         [](UserIdSummaryRequest& r) { r.userId = QStringLiteral("d2"); },
         {"d2 C2 100000.00 55000.00 0.00 0.00 1.00 55000.00"}},
    };
    for (const Case& c : cases) {
        UserIdSummaryRequest r = request();
        c.choose(r);
        EXPECT_EQ(lines(userIdSummary(session, r), fields), c.rows) << c.name;
    }
}

TEST_F(UserIdSummaryTest, GridViewerAndPrintShowOneSummary) {
    TradeInfo w(session);
    w.Text1->setText(kBefore.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text2->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Command1->click();
    QStringList headings, first;
    for (int c = 1; c < w.Grid1->cols(); ++c) {
        headings << w.Grid1->text(0, c);
        first << w.Grid1->text(1, c);
    }
    EXPECT_EQ(headings, (QStringList{"  ", "User Id", "CLIENTCODE", "Buy Qty", "Buy Value", "Sale Qty", " Sale Value",
                                     "No Of Trade", "TURNOVER"}));
    EXPECT_EQ(first, (QStringList{"", "D1", "C1", "1000", "200000.00", "500", "41500.00", "2", "241500.00"}));

    QString caption;
    auto viewer = onModal<FrmMG13>([&](FrmMG13& shown) {
        caption = shown.windowTitle();
        shown.accept();
    });
    w.Command2->click();
    EXPECT_EQ(caption, "UserId/Client Summary Report");
    ASSERT_TRUE(w.report());
    const QString text = w.report()->text(kUserIdSummaryText);
    DataCase(QStringLiteral("reports/positions/userid-summary")).expectText(QStringLiteral("expected.txt"), text);
    w.Command4->click();
    EXPECT_EQ(print.printed(), text);
}

// A blank From Date shows and views nothing; Dos Print prints an empty summary.
TEST_F(UserIdSummaryTest, ABlankFromDateShowsNothing) {
    TradeInfo w(session);
    w.Text1->setText(QStringLiteral("  "));
    w.Command1->click();
    EXPECT_TRUE(w.Grid1->text(1, 2).isEmpty());
    w.Command2->click();
    EXPECT_FALSE(w.report());
    w.Command4->click();
    EXPECT_FALSE(print.printed().contains("D1"));
}

TEST_F(UserIdSummaryTest, TheMenuItemOpensTheWindow) {
    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("TradeInfo"));
}

}  // namespace
}  // namespace velto::test

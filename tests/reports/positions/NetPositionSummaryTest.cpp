#include "PositionFixture.h"
#include "TestFiles.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"
#include "reports/positions/NetPositionSummary.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/frmnetpossum.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::frmnetpossum;
using View = NetPositionSummaryRequest::View;

class NetPositionSummaryTest : public PositionFixture {
protected:
    NetPositionSummaryTest() {
        add({"C1", kFut, 2000, 83.0, 0, kBefore});
        add({"C1", kFut, -1000, 83.2});
        add({"C1", kCall83, 1000, 0.40, 0, kDay, "11", "D2"});
        add({"C1", kCall84, 1000, 0.10, 0, kDay, "11", "D2"});
        add({"C2", kYen, 100000, 55.0});
        add({"CM1", kFut, 1000, 83.0});
        add({"C3", kFut, 1000, 83.0, 0, kBefore, "BF"});
    }
    static NetPositionSummaryRequest request() {
        NetPositionSummaryRequest r;
        r.exchange = QStringLiteral("ALL");
        r.dateFrom = r.dateTo = r.closingDate = kDay;
        return r;
    }
};

const QStringList kFields{"CODE",       "SYMBOL",  "CLOSE_RATE", "PURQTY",  "PUR_VALUE", "SALEQTY",
                          "SALE_VALUE", "NET_QTY", "NET_VALUE",  "AVGRATE", "MTM",       "TURNOVER"};

TEST_F(NetPositionSummaryTest, RowsAsWorkedByHand) {
    struct Case {
        const char* name;
        std::function<void(NetPositionSummaryRequest&)> choose;
        std::vector<std::string> rows;
    };
    // Each strike meets its own closing price; the yen's values take its
    // multiplier 0.01; the own account CM1 never shows.
    const std::vector<std::string> clientWise{
        "C1 USDINR 0.12 1.00 100.00 0.00 0.00 1.00 -100.00 0.10 20.00 100.00",
        "C1 USDINR 0.45 1.00 400.00 0.00 0.00 1.00 -400.00 0.40 50.00 400.00",
        "C1 USDINR 83.50 2.00 166000.00 1.00 83200.00 1.00 -82800.00 82.80 700.00 249200.00",
        "C2 JPYINR 55.70 1.00 55000.00 0.00 0.00 1.00 -55000.00 55.00 700.00 55000.00"};
    const std::vector<Case> cases{
        {"client wise", [](NetPositionSummaryRequest&) {}, clientWise},
        {"one exchange", [](NetPositionSummaryRequest& r) { r.exchange = QStringLiteral("NSE"); }, clientWise},
        {"symbol prefix", [](NetPositionSummaryRequest& r) { r.symbol = QStringLiteral("JPY"); }, {clientWise[3]}},
        // A contract expiring on the day itself is no position of that day.
        {"expiring on the day", [](NetPositionSummaryRequest& r) { r.dateFrom = kExpiry; }, {}},
        {"user id wise",
         [](NetPositionSummaryRequest& r) { r.view = View::UserIdWise; },
         {"D1 JPYINR 55.70 1.00 55000.00 0.00 0.00 1.00 -55000.00 55.00 700.00 55000.00",
          "D1 USDINR 83.50 2.00 166000.00 1.00 83200.00 1.00 -82800.00 82.80 700.00 249200.00",
          "D2 USDINR 0.12 1.00 100.00 0.00 0.00 1.00 -100.00 0.10 20.00 100.00",
          "D2 USDINR 0.45 1.00 400.00 0.00 0.00 1.00 -400.00 0.40 50.00 400.00"}},
        // The range's first day brings its brought-forward position.
        {"range with the first BF",
         [](NetPositionSummaryRequest& r) {
             r.asOn = false;
             r.dateFrom = r.dateTo = kBefore;
         },
         {"C1 USDINR 83.50 2.00 166000.00 0.00 0.00 2.00 -166000.00 83.00 1000.00 166000.00",
          "C3 USDINR 83.50 1.00 83000.00 0.00 0.00 1.00 -83000.00 83.00 500.00 0.00"}},
        {"range without it",
         [](NetPositionSummaryRequest& r) {
             r.asOn = false;
             r.dateFrom = r.dateTo = kBefore;
             r.firstBf = false;
         },
         {"C1 USDINR 83.50 2.00 166000.00 0.00 0.00 2.00 -166000.00 83.00 1000.00 166000.00"}},
    };
    for (const Case& c : cases) {
        NetPositionSummaryRequest r = request();
        c.choose(r);
        EXPECT_EQ(lines(netPositionSummary(session, r), kFields), c.rows) << c.name;
    }
}

TEST_F(NetPositionSummaryTest, NetSummaryPerCodeAndForTheFirm) {
    NetPositionSummaryRequest r = request();
    r.netSummary = true;
    EXPECT_EQ(lines(netPositionSummary(session, r), {"CODE", "NET_QTY", "MTM"}),
              (std::vector<std::string>{"C1 3.00 770.00", "C2 1.00 700.00"}));
    r.view = View::Consolidated;
    EXPECT_EQ(lines(netPositionSummary(session, r), {"NET_QTY", "MTM"}), (std::vector<std::string>{"4.00 1470.00"}));
}

// An exchange without a clearing-member code of its own keeps every trade.
TEST_F(NetPositionSummaryTest, NoOwnCodeLeavesOutNothing) {
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL").arg(table(tables::CUPARA)));
    NetPositionSummaryRequest r = request();
    r.client = QStringLiteral("CM1");
    EXPECT_EQ(lines(netPositionSummary(session, r), {"CODE", "NET_QTY"}), (std::vector<std::string>{"CM1 1.00"}));
}

TEST_F(NetPositionSummaryTest, TheWindowRefusesShowsAndExports) {
    frmnetpossum w(session);
    EXPECT_EQ(w.Combo1->currentText(), "ALL");
    EXPECT_FALSE(w.Text2->isEnabled());
    w.Text5->setText(QStringLiteral("NOBODY"));
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(w.Text5, &leaving);
    EXPECT_EQ(dialogs.last().text, "Not A Valid Client Code");
    EXPECT_TRUE(w.Text5->text().isEmpty());
    w.Text1->setText(QString());
    w.Command1->click();
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Please Specify The Date");

    w.Text1->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text4->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text5->setText(QStringLiteral("C2"));
    w.Command1->click();
    QStringList headings, row;
    for (int c = 1; c <= 16; ++c) {
        headings << w.Grid1->text(0, c);
        row << w.Grid1->text(1, c);
    }
    EXPECT_EQ(headings.mid(10), (QStringList{"Net Qty", "Net Value", "Avg Rate", "Close Rate", "MTM", "Turnover"}));
    EXPECT_EQ(row.mid(1), (QStringList{"C2", "Name C2", "JPYINR", "27-03-2024", "NSE", "1", "55000.00", "0", "0.00",
                                       "1", "-55000.00", "55.0000", "55.7000", "700.00", "55000.00"}));
    dialogs.files.push_back(site.filePath(QStringLiteral("NETPOSSUMM.xlsx")));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, "File Exported Successfully");
    const QJsonArray cells = spreadsheetRows(site.filePath(QStringLiteral("NETPOSSUMM.xlsx")));
    ASSERT_GE(cells.size(), 2);
    EXPECT_EQ(cells[1].toArray()[1].toString(), "C2");

    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("frmnetpossum"));
}

}  // namespace
}  // namespace velto::test

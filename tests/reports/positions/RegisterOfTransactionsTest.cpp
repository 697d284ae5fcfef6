#include "DataCase.h"
#include "Modal.h"
#include "PositionFixture.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/RegisterOfTransactions.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/ROT_FRM.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::ROT_FRM;

const Contract kMcxGold{"FUTCOM GOLD", "FUTCOM", "GOLD", 0, "FF", 1000, 1};

class RegisterTest : public PositionFixture {
protected:
    RegisterTest() {
        db().execute(
            QStringLiteral("UPDATE %1 SET BRANCHIND = 'B1' WHERE PAR_CODE = 'C2'").arg(table(tables::CUPARTYMST)));
        add({"C1", kFut, 2000, 83.0, 10, kBefore});
        add({"C1", kFut, -1000, 83.2, 5, kDay, "EX"});
        add({"C1", kFut, 1000, 83.0, 0, kDay, "CL"});
        add({"C1", kFut, 1000, 83.0, 0, kDay, "BF"});
        add({"C2", kYen, 100000, 55.0, 2});
        add({"CM1", kFut, 1000, 83.0});
        // An MCX gold trade: its register quantity is in lots.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "MCX"},
                                     {"CONTNAME", kMcxGold.name},
                                     {"SYMBOL", "GOLD"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"MKTLOT", 1000}});
        add({"C3", kMcxGold, 2500, 60000.0, 4});
        db().execute(QStringLiteral("UPDATE %1 SET EXCHANGE = 'MCX' WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                     {static_cast<qint64>(trades_.size())});
        // Order numbers run past what a double holds exactly.
        db().execute(QStringLiteral("UPDATE %1 SET TRADENO = TRN_SLNO + 500, TRADE_TIME = '10:15:00', ORDERNO = "
                                    "1234567890123456789 + TRN_SLNO")
                         .arg(table(tables::CUTRNMAST)));
    }
    static RegisterRequest request(const char* exchange = "NSE") {
        RegisterRequest r;
        r.exchange = QLatin1String(exchange);
        r.from = kBefore;
        r.to = kDay;
        return r;
    }
};

TEST_F(RegisterTest, EveryTradeOfThePeriodAtItsValue) {
    const QStringList fields{"CLIENTCODE", "ORDERNO", "SYMBOL", "TRN_QTY", "TRADEPRICE", "VALUE", "TRN_BROK"};
    const std::string c1a = "C1 1234567890123456790 USDINR 2000.00 83.00 -166000.00 10.00",
                      c1b = "C1 1234567890123456791 USDINR -1000.00 83.20 83200.00 5.00",
                      c2 = "C2 1234567890123456794 JPYINR 100000.00 55.00 -55000.00 2.00";
    struct Case {
        const char* name;
        std::function<void(RegisterRequest&)> choose;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        // Exercised trades are in, carried and closing ones out, and so the own account.
        {"the exchange", [](RegisterRequest&) {}, {c1a, c1b, c2}},
        {"a client range", [](RegisterRequest& r) { r.clientFrom = r.clientTo = QStringLiteral("C2"); }, {c2}},
        // A client without a branch belongs to the head office.
        {"head office", [](RegisterRequest& r) { r.branch = QStringLiteral("HO"); }, {c1a, c1b}},
        {"a branch", [](RegisterRequest& r) { r.branch = QStringLiteral("B1"); }, {c2}},
        {"first day after the last", [](RegisterRequest& r) { r.from = kDay.addDays(1); }, {}},
        {"MCX in lots",
         [](RegisterRequest& r) { r.exchange = QStringLiteral("MCX"); },
         {"C3 1234567890123456796 GOLD 2.50 60000.00 -150000000.00 4.00"}},
    };
    for (const Case& c : cases) {
        RegisterRequest r = request();
        c.choose(r);
        EXPECT_EQ(lines(registerOfTransactions(session, r), fields), c.rows) << c.name;
    }
    // Without an own clearing-member code the member's trades are listed too.
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL").arg(table(tables::CUPARA)));
    RegisterRequest r = request();
    r.clientFrom = r.clientTo = QStringLiteral("CM1");
    EXPECT_EQ(lines(registerOfTransactions(session, r), {"CLIENTCODE", "VALUE"}),
              (std::vector<std::string>{"CM1 -83000.00"}));
}

TEST_F(RegisterTest, TheWindowChecksItsBoxesViewsPrintsAndExports) {
    ROT_FRM w(session);
    const auto leave = [](QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    };
    w.Text1->setText(QStringLiteral("140324"));
    leave(w.Text1);
    EXPECT_EQ(w.Text1->text(), "14-03-2024");
    EXPECT_EQ(w.Text4->text(), "14-03-2024");
    w.Text1->setText(QStringLiteral("31-02-2024"));
    leave(w.Text1);
    EXPECT_EQ(dialogs.last().text, "Invalid Date!");
    w.Text2->setText(QStringLiteral("NOBODY"));
    leave(w.Text2);
    EXPECT_EQ(dialogs.last().text, "Invalid Client Code!");
    EXPECT_EQ(w.Text3->text(), "");
    w.Text2->clear();

    w.Text1->setText(kBefore.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text4->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    expectOneReport(
        [&] { return w.report(); }, w.Command1, w.Command3, w.Command2, QStringLiteral("Register of Transaction"),
        {ui::applicationTitle(), QStringLiteral("File Exported")}, kRegisterText, QStringLiteral("register"));

    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("ROT_FRM"));
}

}  // namespace
}  // namespace velto::test

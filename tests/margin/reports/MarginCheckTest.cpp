#include "TestDatabase.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/reports/MarginCheck.h"
#include "margin/screens/AttachScreens.h"
#include "margin/screens/MarginCheck.h"
#include "margin/screens/PostingForm.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace velto::margin {
namespace {

const QDate kD1(2026, 12, 14), kD2(2026, 12, 15), kD3(2026, 12, 16), kD4(2026, 12, 17);

// The margin control account EMARG's lines: the 14th nets to nought, the
// 15th leaves 300 debit, the 16th 50 credit, the 17th is after the date
// asked; additional margin of 70 on the 14th; another account's line.
class MarginCheckTest : public test::DatabaseTest {
protected:
    MarginCheckTest() {
        line("EMARG", kD1, 1000, 0, "CDSMarg");
        line("EMARG", kD1, 0, 1000, "CDSMarg");
        line("EMARG", kD2, 200, 0, "CDSMarg");
        line("EMARG", kD2, 0, 500, "CDSMarg");
        line("EMARG", kD3, 50, 0, "CDSMarg");
        line("EMARG", kD4, 80, 0, "CDSMarg");
        line("EMARG", kD1, 70, 0, "F&OADMG");
        line("C1", kD2, 900, 0, "CDSMarg");
    }
    void line(const QString& account, const QDate& day, double credit, double debit, const char* bill) {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"TR_DATE", day},
                                  {"CREDIT", credit},
                                  {"DEBIT", debit},
                                  {"EXCHANGE", "NSE"},
                                  {"BILLNO", bill}});
    }
    QStringList checked(const QString& type) {
        QStringList out;
        for (const MarginCheckRow& r :
             marginCheckRows(session, QStringLiteral("NSE"), QStringLiteral("EMARG"), kD3, type))
            out << r.date.toString(Qt::ISODate) + u'|' + r.account + u'|' + QString::number(r.balance);
        return out;
    }
};

// Only exactly "MG13" checks the daily margin lines: "mg13" is another type.
TEST_F(MarginCheckTest, DatesThatLeaveABalanceUpToTheDate) {
    EXPECT_EQ(checked(QStringLiteral("MG13")), (QStringList{"2026-12-15|EMARG|-300", "2026-12-16|EMARG|50"}));
    EXPECT_EQ(checked(QStringLiteral("mg13")), (QStringList{"2026-12-14|EMARG|70"}));
}

// The window checks the exchange's control account, EMARG where the
// parameters leave it empty, and lists the dates on its grid.
TEST_F(MarginCheckTest, TheWindowListsTheControlAccountsDates) {
    db().execute(QStringLiteral("UPDATE %1 SET CODLYMARGINCONTROL = NULL").arg(table(tables::CUPARA)));
    session.exchanges = {QStringLiteral("BSE"), QStringLiteral("NSE")};
    session.currentExchange = QStringLiteral("NSE");
    MarginCheck window(session);
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("MG13"));
    EXPECT_EQ(window.marginCode, QStringLiteral("EMARG"));
    window.Text1->setText(QStringLiteral("16-12-2026"));
    window.Command1_Click();
    ASSERT_EQ(window.Grid1->rows(), 3);
    EXPECT_EQ(window.Grid1->text(1, 1), QStringLiteral("15-12-2026"));
    EXPECT_EQ(window.Grid1->text(1, 3), QStringLiteral("-300"));
    EXPECT_EQ(window.Grid1->text(2, 2), QStringLiteral("EMARG"));
    window.Text1->setText(QStringLiteral("13-12-2026"));
    window.Command1_Click();
    EXPECT_EQ(window.Grid1->rows(), 1);
}

// "MARGIN CHECK" of the margin posting's menu opens the window beside it.
TEST_F(MarginCheckTest, MarginCheckOpensFromTheMarginPosting) {
    ScreenRegistry registry;
    registry.bind(session, nullptr, nullptr);
    attachScreens(registry);
    QDialog posting;
    QMenuBar* bar = postingMenu(&posting, &registry, [] {});
    QAction* check = nullptr;
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == QLatin1String("MARGIN CHECK"))
                check = item;
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->isEnabled());
    check->trigger();
    QWidget* opened = registry.openWindow(QStringLiteral("MarginCheck"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Margin Check"));
    opened->close();
}

}  // namespace
}  // namespace velto::margin

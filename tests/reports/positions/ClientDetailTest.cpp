/*
 * Checks the client listing first as data and then through its window. The fixture reshapes the
 * party master and books two trades, so both tests start from the same clients and the same
 * activity. The first test runs a table of requests through clientDetail and compares code and
 * name of the rows that come back. The second drives the window's text boxes by focus events and
 * then has its report viewed, printed and exported. Both depend on the fixture's dates: moving an
 * opening date or a trade changes which rows are expected.
 */
#include "DataCase.h"
#include "Modal.h"
#include "PositionFixture.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/ClientDetail.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/ClientList_Ins_Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::ClientList_Ins_Frm;

class ClientDetailTest : public PositionFixture {
protected:
    // The clients fall under two group names, "Sundry Debtors/Creditors" here and "Sundry Debtors"
    // for those inserted below, and the listing is expected to take both.
    ClientDetailTest() {
        const QString parties = table(tables::CUPARTYMST);
        db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = 'Sundry Debtors/Creditors', PAR_ADD1 = 'Fort', "
                                    "PAR_ADD3 = 'Mumbai', ITAXNO = 'ABCDE1234F' WHERE PAR_CODE IN ('C1', 'C2', 'C3')")
                         .arg(parties));
        db().execute(QStringLiteral("UPDATE %1 SET INTRODATE = ? WHERE PAR_CODE = 'C1'").arg(parties),
                     {QDate(2020, 1, 6)});
        // Of the two opening dates only this one lies between 1 April 2023 and 31 March 2024. C4
        // gets none at all, so the opened case expects C3 alone.
        db().execute(QStringLiteral("UPDATE %1 SET INTRODATE = ? WHERE PAR_CODE = 'C3'").arg(parties),
                     {QDate(2024, 1, 8)});
        // C4's name is longer than the listing shows: the expected row stops after 50 characters,
        // at "Trust". SM1 gets the same group and exchange settings as C4, so neither of those can
        // be what keeps it out.
        for (const auto& [code, name] : std::vector<std::pair<const char*, QString>>{
                 {"C4", QStringLiteral("Vasudeva Raghunathan Subramaniam Iyer Family Trust Account")},
                 {"SM1", QStringLiteral("SM-Suspense")}}) {
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", name}, {"GROUPCODE", "Sundry Debtors"}});
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "S"}});
        }
        add({"C1", kFut, 1000, 83.0});
        // A trade the import could not map leaves the inactive clients listed.
        add({"C3", kFut, 1000, 83.0, 0, kBefore});
        // In SQL a NOT IN over a list that holds NULL matches no row, so an inactive list built
        // that way would come back empty. Serial number 2 is the C3 trade just added, so trades
        // added before it would move the NULL to another row.
        db().execute(
            QStringLiteral("UPDATE %1 SET CLIENTCODE = NULL WHERE TRN_SLNO = 2").arg(table(tables::CUTRNMAST)));
    }
};

TEST_F(ClientDetailTest, ClientsByOpeningAndActivity) {
    struct Case {
        const char* name;
        std::function<void(ClientDetailRequest&)> choose;
        std::vector<std::string> rows;
    };
    // C2 has no settings on the exchange, CM1 is no debtor, SM1 a system account.
    const std::string c1 = "C1 Name C1", c3 = "C3 Name C3",
                      c4 = "C4 Vasudeva Raghunathan Subramaniam Iyer Family Trust";
    // The span is the single day kDay, on which C1 has traded. C3's trade is on kBefore and has
    // lost its code, so C3 counts as inactive.
    const auto active = [](ClientDetailRequest& r) { r.activeFrom = r.activeTo = kDay; };
    // Missing days act differently by choice: no client opened or traded within them, so those two
    // lists are empty, while every client is then inactive and all three are listed. Both choices
    // together exclude each other.
    const std::vector<Case> cases{
        {"every client", [](ClientDetailRequest&) {}, {c1, c3, c4}},
        {"opened in 2023-24",
         [](ClientDetailRequest& r) {
             r.openedBasis = true;
             r.openedFrom = QDate(2023, 4, 1);
             r.openedTo = QDate(2024, 3, 31);
         },
         {c3}},
        {"opened with no days", [](ClientDetailRequest& r) { r.openedBasis = true; }, {}},
        {"active",
         [&](ClientDetailRequest& r) {
             active(r);
             r.activeOnly = true;
         },
         {c1}},
        {"inactive",
         [&](ClientDetailRequest& r) {
             active(r);
             r.inactiveOnly = true;
         },
         {c3, c4}},
        {"active with no days", [](ClientDetailRequest& r) { r.activeOnly = true; }, {}},
        {"inactive with no days", [](ClientDetailRequest& r) { r.inactiveOnly = true; }, {c1, c3, c4}},
        {"both",
         [&](ClientDetailRequest& r) {
             active(r);
             r.activeOnly = r.inactiveOnly = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        ClientDetailRequest r;
        r.exchange = QStringLiteral("NSE");
        c.choose(r);
        EXPECT_EQ(lines(clientDetail(session, r), {"par_code", "Name"}), c.rows) << c.name;
    }
}

TEST_F(ClientDetailTest, TheWindowChecksItsDatesViewsPrintsAndExports) {
    ClientList_Ins_Frm w(session);
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    w.Text1->setText(QStringLiteral("010423"));
    // The box rewrites or refuses its text when focus leaves it, so the event is sent by hand:
    // 010423 becomes 01-04-2023, while day 32 brings the message.
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(w.Text1, &leaving);
    EXPECT_EQ(w.Text1->text(), "01-04-2023");
    w.Text2->setText(QStringLiteral("32-03-2024"));
    QApplication::sendEvent(w.Text2, &leaving);
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Invalid Date");

    expectOneReport([&] { return w.report(); }, w.Command1, w.Command3, w.Command2, QStringLiteral("TOP-N ANALYSIS"),
                    {QStringLiteral("Message"), QStringLiteral("Report Exported Successfully")}, kClientDetailText,
                    QStringLiteral("client-detail"));

    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("ClientList_Ins_Frm"));
}

}  // namespace
}  // namespace velto::test

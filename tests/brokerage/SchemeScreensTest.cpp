/*
 * Drives the calculation screen and its check list window as a user would, by setting fields,
 * calling their event handlers and clicking buttons. The check list is modal and blocks its
 * caller, so each test sets up a watch first, which inspects the window and closes it. Message
 * texts are collected in the fixture's dialogs, where their order can be compared. Amounts are
 * read from the trades afterwards to show that the screen really ran the engine.
 */
#include "Modal.h"
#include "SchemeFixture.h"
#include "brokerage/screens/Lotbrokcal.h"
#include "brokerage/screens/brokcheck.h"
#include "platform/dialogs/Twips.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using namespace velto::test;
using brokerage::brokcheck;
using brokerage::Lotbrokcal;

namespace {

class SchemeScreens : public SchemeFixture {
protected:
    // The session has to be set before a screen is built, since the screen takes its exchange from
    // it. PLAIN is on no scheme, so its trade is still unpriced after a run; LOT1's can be priced
    // once a charge exists.
    SchemeScreens() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        trade({1, QStringLiteral("PLAIN"), 1000});
        trade({2, QStringLiteral("LOT1"), 1000});
    }
    // A hand-made list lets the window be tested without running the engine. Its third column has
    // no heading set for it, so the column's own name must show.
    brokerage::CheckList list() {
        brokerage::CheckList l;
        l.sql = QStringLiteral(
                    "SELECT CLIENTCODE, 'Brokerage Not Defined' AS REASON, TRN_QTY AS QUANTITY FROM %1 "
                    "WHERE CLIENTCODE = ? ORDER BY TRN_SLNO")
                    .arg(table(tables::CUTRNMAST));
        l.params = {QStringLiteral("PLAIN")};
        return l;
    }
};

TEST_F(SchemeScreens, TheCheckListShowsItsRowsUnderCodeAndReasonAndTellsWhichButtonClosedIt) {
    brokcheck window(session, list());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brokerage Check "));
    grid::Grid& g = *window.MSHFlexGrid1;
    // One heading row and the one trade of PLAIN. The data starts at grid column 1, so the second
    // column of the query is grid column 2.
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.text(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Reason"));
    EXPECT_EQ(g.text(0, 3), QStringLiteral("QUANTITY"));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("PLAIN"));
    EXPECT_EQ(g.colWidth(2), ui::twips(3200));
    EXPECT_FALSE(window.ContFlag);

    // Only the Continue button may give true. Escape and the close box have to count as Exit, so
    // that closing the window is never taken for consent.
    struct Case {
        const char* how;
        std::function<void(brokcheck&)> close;
        bool expected;
    } cases[] = {
        {"Continue", [](brokcheck& w) { w.Command1->click(); }, true},
        {"Exit(Esc)", [](brokcheck& w) { w.Command2->click(); }, false},
        {"Esc", [](brokcheck& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"close box", [](brokcheck& w) { w.close(); }, false},
    };
    for (const Case& c : cases) {
        brokerage::CheckList renamed = list();
        renamed.headings = {QStringLiteral("Code"), QStringLiteral("Date")};
        // Widths are keyed by the query's column counted from 0, so key 1 sets grid column 2, the
        // one renamed to "Date", in place of its usual 3200.
        renamed.widths = {{1, 1500}};
        auto watch = onModal<brokcheck>([&](brokcheck& w) {
            EXPECT_EQ(w.MSHFlexGrid1->text(0, 2), QStringLiteral("Date"));
            EXPECT_EQ(w.MSHFlexGrid1->colWidth(2), ui::twips(1500));
            // Closing comes last because the checks above need the window still open; it also lets
            // the blocked show() return its answer.
            c.close(w);
        });
        EXPECT_EQ(brokcheck::show(session, renamed), c.expected) << c.how;
    }
}

TEST_F(SchemeScreens, BrokCalcRunsTellsAndListsTheClientsStillWithoutBrokerage) {
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("LOT"), 40});
    Lotbrokcal screen(session);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Brok Calc"));
    EXPECT_EQ(screen.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_FALSE(screen.Igmsg);
    // Setting the text does not move the focus, so the handler is called directly. It expands
    // 150424 to 15-04-2024 and copies the date to the empty To field.
    screen.Text1->setText(QStringLiteral("150424"));
    screen.Text1_LostFocus();
    EXPECT_EQ(screen.Text1->text(), QStringLiteral("15-04-2024"));
    EXPECT_EQ(screen.Text2->text(), QStringLiteral("15-04-2024"));
    {
        // The list opens inside Command1_Click, so the watch must exist before the click. LOT1's
        // trade is priced at 1 lot x 40, which leaves PLAIN in the first row.
        auto watch = onModal<brokcheck>([](brokcheck& w) {
            EXPECT_EQ(w.MSHFlexGrid1->text(1, 1), QStringLiteral("PLAIN"));
            w.Command2->click();
        });
        screen.Command1_Click();
    }
    EXPECT_EQ(dialogs.texts(), QStringList{"Successfully Calculated Brokerage"});
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_DOUBLE_EQ(brokerage(2), 40);

    // The daily batch: no completion message, the list all the same.
    dialogs.messages.clear();
    screen.Igmsg = true;
    {
        auto watch = onModal<brokcheck>([](brokcheck& w) { w.Command1->click(); });
        screen.Command1_Click();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SchemeScreens, BrokCalcWhoseLotPassCouldNotRunSaysSoInPlaceOfSuccess) {
    // With PLAIN's trade marked as priced beforehand, what remains for the check list is LOT1's
    // trades, which the refused lot pass leaves without brokerage.
    db().execute(
        QStringLiteral("UPDATE %1 SET TRN_BROK = 1, BROKRECAL = 'Y' WHERE TRN_SLNO = 1").arg(table(tables::CUTRNMAST)));
    trade({3, QStringLiteral("LOT1"), 1000, 74.5, 0, QStringLiteral("FUTCURGBPINR26APR2024")});
    Lotbrokcal screen(session);
    screen.Text1->setText(QStringLiteral("15-04-2024"));
    screen.Text2->setText(QStringLiteral("15-04-2024"));
    auto watch = onModal<brokcheck>([](brokcheck& w) { w.Command2->click(); });
    screen.Command1_Click();
    // The refusal's own text comes first, then the closing message that replaces the one for
    // success.
    EXPECT_EQ(dialogs.texts(), QStringList({"Contracts Missing in Contracts Master! Import Contract Master",
                                            "Lot Brokerage NOT Calculated!"}));
    EXPECT_FALSE(screen.result->lotCalculated());
}

TEST_F(SchemeScreens, BrokCalcRefusesAnUnknownClientAndAFromDateThatIsNoDate) {
    Lotbrokcal screen(session);
    screen.Text3->setText(QStringLiteral("nobody"));
    screen.Text3_LostFocus();
    // The text has the right form but names a day that does not exist, so checking the pattern
    // alone would let it through. Both refusals come on leaving the field, before any calculation
    // starts.
    screen.Text1->setText(QStringLiteral("31-02-2024"));
    screen.Text1_LostFocus();
    EXPECT_EQ(dialogs.texts(), QStringList({"Invalid Client Code!", "Invalid Date!"}));
    // The code is put in capitals even when it is refused, and it stays in the field for the user
    // to correct.
    EXPECT_EQ(screen.Text3->text(), QStringLiteral("NOBODY"));
}

}  // namespace

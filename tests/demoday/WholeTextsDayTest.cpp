/*
 * Fills four windows with one demo day and checks that their texts show whole at the size they
 * open at. The day is taken in first, through the masters, the batch's road and the risk
 * parameters, because the windows read its results from the database. Each window is then opened,
 * given its dates, driven through its click handlers and measured.
 */
#include "DemoBillsTest.h"
#include "ScriptedDialogs.h"
#include "WholeTexts.h"
#include "accounts/screens/ClFinLed_New.h"
#include "billing/screens/taxes/CurrStampReg.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/screens/MarginEditNew.h"
#include "margin/screens/SPAN_NEW.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

// The windows whose amounts and captions were cut, opened at their opening
// size and filled with the demo's first day as a clerk fills them.
namespace velto::test {
namespace {

class WholeTextsDayTest : public DemoBillsTest {
protected:
    // The application folder lies inside the temporary folder and is created here, before a window
    // or an import can ask for it.
    WholeTextsDayTest() {
        session.exchanges = {QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = folder.filePath(QStringLiteral("app"));
        QDir().mkpath(session.applicationFolder);
    }

    // The first day through the road, and its risk parameters.
    void takeInTheDay() {
        // The masters go in before the road is run, and the road answers with an empty text when
        // it was not stopped. The risk parameters come last, from the span file written with the
        // day.
        const demo::DemoDay day(21, kTrades, demo::DemoDay::kFirstDay);
        files = day.writeFiles(folder.filePath(QStringLiteral("files")));
        demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
        ASSERT_EQ(road.importMasters().outcome, Outcome::Done);
        const QString stopped = road.run();
        ASSERT_TRUE(stopped.isEmpty()) << stopped.toStdString();
        margin::RiskParameterImportRequest import;
        import.exchange = QStringLiteral("NSE");
        import.path = files.span;
        import.fileDate = dayText;
        import.batchMode = true;
        ASSERT_EQ(margin::RiskParameterImport(session).run(import).outcome, Outcome::Done);
    }

    // 728 is the screen's 768 less 40 for the task bar.
    static constexpr QSize kRoom{1366, 728};

    // At the size the program opens it at (the screen registry's) on a
    // workstation's common screen, a laptop's 1366 by 768 less its task bar.
    static void opened(QWidget& window) {
        // The size is set before the window is shown, and the window is then moved inside the
        // room. Handling the pending events lets the layout settle before anything is measured.
        ui::openAtItsSize(window);
        window.show();
        ui::keepInside(window, QRect(QPoint(), kRoom));
        QApplication::processEvents();
    }

    const QString dayText = demo::DemoDay::kFirstDay.toString(QStringLiteral("dd-MM-yyyy"));
    demo::DayFiles files;
    ScriptedDialogs dialogs;
};

TEST_F(WholeTextsDayTest, TheFilledWindowsShowTheirTextsWholeAtTheirOpeningSize) {
    takeInTheDay();
    {
        margin::SPAN_NEW span(session);
        opened(span);
        span.Text1->setText(dayText);
        span.Command3_Click();
        span.Command6_Click();
        QApplication::processEvents();
        // An empty grid has no text to cut, so the row count has to be proved before the check on
        // whole texts means anything.
        EXPECT_GT(span.FGrid1->rows(), 10);
        EXPECT_TRUE(showsWholeTexts(span, kRoom)) << "Clientwise Margin";
    }
    {
        // Declared before the ledger that is given it, so it is destroyed after the ledger.
        ScreenRegistry windows;
        accounts::ClFinLed_New ledger(session, windows);
        opened(ledger);
        ledger.Combo1->setCurrentText(QStringLiteral("NSE"));
        ledger.Text1->setText(QStringLiteral("C0004"));
        // The ledger runs from the start of the financial year to the demo day, for a single
        // client.
        ledger.Text11->setText(QStringLiteral("01-04-2011"));
        ledger.Text12->setText(dayText);
        ASSERT_TRUE(ledger.Command2_Click());
        QApplication::processEvents();
        EXPECT_GT(ledger.Grid1->rows(), 2);
        EXPECT_TRUE(showsWholeTexts(ledger, kRoom)) << "Client Financial Ledger";
    }
    {
        margin::MarginEditNew edit(session);
        opened(edit);
        edit.Text1->setText(dayText);
        edit.Command1_Click();
        QApplication::processEvents();
        EXPECT_GT(edit.Grid1->rows(), 10);
        EXPECT_TRUE(showsWholeTexts(edit, kRoom)) << "Margin Edit";
    }
    {
        billing::CurrStampReg stamps(session);
        opened(stamps);
        stamps.Text1->setText(dayText);
        stamps.Text2->setText(dayText);
        stamps.Command7_Click();
        QApplication::processEvents();
        EXPECT_GT(stamps.Grid2->rows(), 10);
        EXPECT_TRUE(showsWholeTexts(stamps, kRoom)) << "Stamp Duty Register";
    }
}

}  // namespace
}  // namespace velto::test

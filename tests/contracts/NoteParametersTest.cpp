#include "TestDatabase.h"
#include "contracts/ContractNoteParameters.h"
#include "contracts/screens/ContPARA.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace velto::contracts {
namespace {

class NoteParametersTest : public test::DatabaseTest {};

TEST_F(NoteParametersTest, SavedToTheExchangeLoadedAndCompanyWideToEveryRow) {
    session.currentExchange = QStringLiteral("NSE");
    ContPARA screen(session);
    screen.boxes.value(QStringLiteral("AUTHSIGN1"))->setText(QStringLiteral("R. Mehta"));
    screen.boxes.value(QStringLiteral("PLACE"))->setText(QStringLiteral("Mill's End"));
    screen.boxes.value(QStringLiteral("COMP_OFF_NAME"))->setText(QStringLiteral("K. Rao"));
    screen.Text18->setPlainText(QStringLiteral("Tower A, Worli"));
    // The main window moves on to another exchange before the save.
    session.currentExchange = QStringLiteral("MCX");
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Parameters Updated Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, AUTHSIGN1, PLACE, COMP_OFF_NAME, CORPORATE_OFFICE FROM %1 "
                                  "ORDER BY EXCHANGE")
                       .arg(table(tables::CUPARA))),
              (QStringList{"BSE|~|~|K. Rao|Tower A, Worli", "MCX|~|~|K. Rao|Tower A, Worli",
                           "NSE|R. Mehta|Mill's End|K. Rao|Tower A, Worli", "USE|~|~|K. Rao|Tower A, Worli"}));

    // A fresh window shows what was saved; a text too long for its column is refused.
    ContPARA again(session);
    EXPECT_EQ(again.boxes.value(QStringLiteral("COMP_OFF_NAME"))->text(), "K. Rao");
    NoteParameters p = ContractNoteParameters(session).load(QStringLiteral("NSE"));
    p.values[QStringLiteral("PLACE")] = QString(200, QLatin1Char('x'));
    EXPECT_EQ(ContractNoteParameters(session).save(p).outcome, Outcome::Refused);
    EXPECT_EQ(value(QStringLiteral("SELECT PLACE FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA))),
              "Mill's End");
}

}  // namespace
}  // namespace velto::contracts

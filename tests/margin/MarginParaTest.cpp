/*
 * Checks the posting parameter screen against the CUPARA table and against a margin window that is
 * already open. The fixture gives the session four exchanges with NSE current, and stored() reads
 * the table back after a save. The screen loads one exchange at a time and Command1_Click() writes
 * its choice, which the open window picks up only in Combo2_Click().
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "margin/screens/MarginEditNew.h"
#include "margin/screens/Margin_Para.h"

#include <QCheckBox>
#include <QComboBox>

using namespace velto;
using namespace velto::margin;

namespace {

class MarginParaTest : public test::DatabaseTest {
protected:
    MarginParaTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
    }

    QStringList stored() {
        return rows(QStringLiteral("SELECT EXCHANGE, EXCL_ELM FROM %1 ORDER BY EXCHANGE").arg(table(tables::CUPARA)));
    }
};

TEST_F(MarginParaTest, ShowsNForNullAndSavesOneExchangeAlone) {
    db().execute(QStringLiteral("UPDATE %1 SET EXCL_ELM = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    MarginEditNew edit(session);
    EXPECT_TRUE(edit.Check14->isChecked());

    Margin_Para w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Posting Parameters"));
    EXPECT_EQ(w.Combo5->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("N")) << "NULL reads as N";
    w.Combo2->setCurrentText(QStringLiteral("Y"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Parameters Updated Successfully"});
    // All four rows are compared, so a save that ignored the exchange would show as Y on BSE, MCX
    // and USE too.
    EXPECT_EQ(stored(), (QStringList{"BSE|N", "MCX|N", "NSE|Y", "USE|N"}));

    EXPECT_TRUE(edit.Check14->isChecked()) << "an open margin window keeps its preset";
    edit.Combo2_Click();
    EXPECT_TRUE(edit.Check28->isChecked()) << "until its exchange is chosen again";

    w.Combo5->setCurrentText(QStringLiteral("BSE"));
    w.Combo5_Click();
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("N"));
}

}  // namespace

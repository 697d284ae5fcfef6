/*
 * Takes one ReportMsg window through a refused save, a first save, an overwrite and a change of
 * report type, reading REPORTMSG back from the database. The steps build on each other, so their
 * order matters.
 */
#include "MastersFixture.h"
#include "masters/screens/ReportMsg.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using masters::ReportMsg;

namespace {

class ReportMsgTest : public test::MastersTest {
protected:
    QStringList texts() {
        // Each row comes back as one string with its columns joined by a bar; the ordering keeps
        // the list comparable.
        return rows(
            QStringLiteral("SELECT REPORTTYPE, REPORTFOOTER FROM %1 ORDER BY REPORTTYPE").arg(table("REPORTMSG")));
    }
};

TEST_F(ReportMsgTest, OneTextPerReportType) {
    ReportMsg w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Report Message"));
    EXPECT_EQ(w.Combo1->count(), 11);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Financial Ledger"));
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());

    w.Command1->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Message is Missing"));
    EXPECT_TRUE(texts().isEmpty());

    w.Text1->setPlainText(QStringLiteral("Kindly check your ledger.\nErrors to the branch."));
    w.Command1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Message Successfully Saved"));
    // The second save finds a row for this type and has to replace its text, not add another row.
    w.Text1->setPlainText(QStringLiteral("Dear client,\nplease find attached."));
    w.Command1->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Financial Ledger|Dear client,\nplease find attached.")})
        << "the type's one row, changed";

    w.Combo1->setCurrentText(QStringLiteral("Email-Margin"));
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
    // Changing the type discards unsaved text: the saved text returns, and the row count below
    // shows that Email-Margin was not stored.
    w.Text1->setPlainText(QStringLiteral("unsaved"));
    w.Combo1->setCurrentText(QStringLiteral("Financial Ledger"));
    EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("Dear client,\nplease find attached."));
    EXPECT_EQ(texts().size(), 1);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace

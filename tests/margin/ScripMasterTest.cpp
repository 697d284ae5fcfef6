/*
 * Tests the scrip master both through its window and through the functions `scripOf()`,
 * `saveScrip()` and `deleteScrip()`. Refusals are checked twice over: by the message given and by
 * comparing the stored row before and after, since a refused save must leave the row whole. The
 * window test is one long session in which the fields left by one step carry into the next, so its
 * steps can't be reordered freely.
 */
#include "TestDatabase.h"
#include "margin/collateral/ScripMaster.h"
#include "margin/screens/SCRIPMAIN.h"
#include "platform/db/Identifier.h"

#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

class ScripMasterTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // S1 has nearly every column filled, while S2 has only code, name and symbol. S2's
        // remaining columns show how missing values are displayed after a full scrip.
        insert(tables::SHAREMST, {{"SH_CODE", "S1"},
                                  {"SH_NAME", "ABB INDIA"},
                                  {"SH_SYMBOL", "ABB"},
                                  {"SH_SERIES", "EQ"},
                                  {"ISINCODE", "INE117A01022"},
                                  {"VARIANCE", 72.5},
                                  {"ILIQUID", "N"},
                                  {"BSE_SYMBOL", "ABB"}});
        insert(tables::SHAREMST, {{"SH_CODE", "S2"}, {"SH_NAME", "BHEL"}, {"SH_SYMBOL", "BHEL"}});
    }
    QString scripRow(const char* code) {
        // LIMIT is a reserved word in SQL, so the column name goes through `sqlIdentifier()`.
        // Columns are parted by "|" with NULL as "~", and rows by ";", so a duplicate code would
        // show up as a second row and an unknown code gives an empty string.
        return rows(QStringLiteral("SELECT SH_NAME, SH_SYMBOL, SH_SERIES, ISINCODE, VARIANCE, ILIQUID, %2, BSE_SYMBOL "
                                   "FROM %1 WHERE SH_CODE = ?")
                        .arg(table(tables::SHAREMST), db::sqlIdentifier("LIMIT")),
                    {QLatin1String(code)})
            .join(';');
    }
};

TEST_F(ScripMasterTest, TheWindowShowsAScripAndSavesItByItsCode) {
    SCRIPMAIN w(session);
    EXPECT_EQ(w.windowTitle(), "Scrip Maintenance Detail ");
    w.Text1->setText("s1");
    // The code is put in capitals as soon as it is set, before any lookup.
    EXPECT_EQ(w.Text1->text(), "S1");
    w.showscrip();
    EXPECT_EQ(w.Text4->text(), "INE117A01022");
    EXPECT_EQ(w.Text6->text(), "72.50");
    // A scrip without ISIN or percentage shows neither from the one before.
    w.Text1->setText("S2");
    w.showscrip();
    EXPECT_TRUE(w.Text4->text().isEmpty());
    EXPECT_EQ(w.Text6->text(), "0.00");
    EXPECT_TRUE(w.Text8->text().isEmpty());

    // A new code keeps the code typed; empty numbers are stored as 0, not NULL.
    w.Text1->setText("S9");
    w.showscrip();
    EXPECT_TRUE(w.Text2->text().isEmpty());
    w.Text2->setText("CIPLA");
    w.Text3->setText("CIPLA");
    w.Text6->clear();
    w.Combo1->setCurrentText("Y");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Scrip Successfully Updated");
    // Series, ISIN and BSE symbol were left empty and are stored as NULL, unlike the two numbers.
    EXPECT_EQ(scripRow("S9"), "CIPLA|CIPLA|~|~|0|Y|0|~");
    EXPECT_TRUE(w.Text1->text().isEmpty());
    // Saving empties the code but leaves the Y chosen in the combo box, so it carries over to the
    // next new scrip.
    EXPECT_EQ(w.Combo1->currentText(), "Y");

    // A percentage or a limit with text in it is refused by its box: older
    // versions saved the number it began with, or 0.
    w.Text1->setText("S1");
    w.showscrip();
    const QString before = scripRow("S1");
    for (const auto& [box, text, says] : {std::tuple{w.Text6, "80abc", "Variance %: \"80abc\" is no number"},
                                          std::tuple{w.Text6, "--5", "Variance %: \"--5\" is no number"},
                                          std::tuple{w.Text7, "1,00", "Limit: \"1,00\" is no number"}}) {
        // Resets the percentage so that in the last case the limit is the only bad value. 80 also
        // differs from the stored 72.5, so a save that went through in spite of the message would
        // change the row.
        w.Text6->setText("80");
        box->setText(QLatin1String(text));
        w.Save_Click();
        EXPECT_EQ(dialogs.last().title, "Validate");
        EXPECT_EQ(dialogs.last().text, QLatin1String(says));
        EXPECT_EQ(scripRow("S1"), before);
    }
    // Saving an existing code rewrites its one row.
    w.Text6->setText("80");
    w.Text7->clear();
    w.Save_Click();
    // Only the percentage (72.5 to 80) and the limit (NULL to 0) differ from the row before; the
    // other fields are written back as they were shown.
    EXPECT_EQ(scripRow("S1"), "ABB INDIA|ABB|EQ|INE117A01022|80|N|0|ABB");
    EXPECT_EQ(count(tables::SHAREMST, "SH_CODE = 'S1'"), 1);

    // No NSE symbol: nothing done, nothing said.
    const size_t said = dialogs.messages.size();
    w.Text1->setText("S8");
    w.Save_Click();
    EXPECT_EQ(dialogs.messages.size(), said);
    EXPECT_EQ(count(tables::SHAREMST, "SH_CODE = 'S8'"), 0);
}

TEST_F(ScripMasterTest, AScripWithDepositsIsNotDeleted) {
    insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", "C1"}, {"SCRIPCD", "S1"}, {"DQTYCREDIT", 100}});
    const RunResult refused = deleteScrip(session, "S1");
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, "Validate");
    EXPECT_EQ(refused.message.text, "Security deposits exist for this scrip; it cannot be deleted.");
    EXPECT_EQ(count(tables::SHAREMST, "SH_CODE = 'S1'"), 1);
    // S2 has no deposits and goes. NONE was never there, yet its deletion reports the same
    // success.
    for (const char* code : {"S2", "NONE"}) {
        const RunResult done = deleteScrip(session, QLatin1String(code));
        EXPECT_EQ(done.message.text, "Scrip Successfully Deleted");
    }
    EXPECT_EQ(count(tables::SHAREMST, "SH_CODE = 'S2'"), 0);
}

TEST_F(ScripMasterTest, AValueItsColumnCannotHoldRefusesTheSave) {
    const QString before = scripRow("S1");
    ScripFields scrip = *scripOf(session, "S1");
    // Nine characters for a column of eight. The message names the column, and the value is
    // refused whole, not cut to fit.
    scrip.bseSymbol = "ABBINDIA1";
    const RunResult result = saveScrip(session, scrip);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("BSE_SYMBOL: \"ABBINDIA1\" is longer than 8 characters"));
    EXPECT_EQ(scripRow("S1"), before);
}

// The percentage of its value a scrip counts as collateral: 105 counted it
// above its value, -50 against the client.
TEST_F(ScripMasterTest, AVariancePercentageOutsideItsRangeRefusesTheSave) {
    const QString before = scripRow("S1");
    for (const auto& [typed, says] : {std::pair{"105", "Variance %: a percentage outside 0 to 100 (105)"},
                                      std::pair{"-50", "Variance %: a percentage outside 0 to 100 (-50)"}}) {
        // Read afresh on each pass, so the percentage is the only thing that differs from the
        // stored scrip. Both values are proper numbers, so it is the range that refuses them.
        ScripFields scrip = *scripOf(session, "S1");
        scrip.variance = QLatin1String(typed);
        const RunResult result = saveScrip(session, scrip);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QLatin1String(says));
        EXPECT_EQ(scripRow("S1"), before);
    }
}

}  // namespace

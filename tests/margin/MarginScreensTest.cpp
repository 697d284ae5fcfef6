/*
 * Drives the margin import and the two posting screens through their fields and click handlers,
 * then checks the dialogs shown and the rows left in the test database. The fixture fills the
 * session and the master tables before a screen is built, because the screens take opening values
 * such as the own party code from them. Dialogs are scripted, so an answer has to be queued before
 * the click that asks for it. The tests go from the import, through its handover to the customer
 * posting, to the posting and copying of a margin day.
 */
#include "DataCase.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/screens/MG13Post.h"
#include "margin/screens/MG13Post_XUPEN.h"
#include "margin/screens/frmmargin.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

class MarginScreensTest : public test::DatabaseTest {
protected:
    // The base class is constructed first, so session, insert() and db() can be used here, ahead
    // of the window that a test body builds.
    MarginScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("CLERK");
        for (const char* code : {"C1", "C2", "OWN1", "EMARG"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}});
        // C1 and C2 are mapped for NSE. OWN1 and EMARG exist as parties without a mapping, and
        // ZZ9, which the import test expects to see listed, is in neither table.
        for (const char* code : {"C1", "C2"})
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}});
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
        // An update and not an insert: it relies on an NSE row being there already. The OWN1 set
        // here is what the import screen shows in Text2.
        db().execute(QStringLiteral("UPDATE %1 SET PROCODE = 'OWN1', DEFTRADEIMPORTBASIS = NULL, REVMARGSINGLE = 'N' "
                                    "WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)));
    }

    static QString data(const char* file) { return test::dataFolder(QStringLiteral("margin/") + QLatin1String(file)); }

    test::ScriptedDialogs dialogs;
};

TEST_F(MarginScreensTest, TheImportOpensOnTheMainWindowsExchangeAndImportsADay) {
    frmmargin w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Margin File Import"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("OWN1"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("ACTUAL"));
    EXPECT_TRUE(w.Check6->isChecked());
    EXPECT_FALSE(w.IMPFLAG);

    // The daily batch's protocol: the flag cleared, the fields set, Proceed.
    w.Text1->setText(QStringLiteral("16-12-2026"));
    // The files belong to the date typed into Text1: 16-12-2026 appears in their names as
    // 16122026.
    w.Text3->setText(data("X_MG13_04518_16122026.lis"));
    w.Text5->setText(data("X_MG18_04518_16122026.lis"));
    w.Text8->setText(data("X_MG12_04518_16122026.lis"));
    w.Command2_Click();
    // The whole list is compared, so the order counts as well: one success for each of the three
    // files, then a single notice about the codes once the reading is over.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Margin File Imported Successfully", "Margin File Imported Successfully",
                                            "Margin File Imported Successfully", "Blank Client Codes Exists!"}));
    EXPECT_EQ(w.Grid1->rows(), 2);
    EXPECT_EQ(w.Grid1->text(1, 1), QStringLiteral("ZZ9"));
    EXPECT_FALSE(w.IMPFLAG) << "unmapped codes are listed, not a failure";
    EXPECT_EQ(count(tables::CUMARGIN), 4);
    EXPECT_EQ(w.Text4->text(), QStringLiteral("4")) << "the records of the three files, not of the last one";

    // The same window is used again, now with one path that leads nowhere and two empty ones.
    // IMPFLAG turns true, and the four rows of the first run stay: a file that cannot be read
    // neither adds nor removes margin rows.
    w.Text3->setText(data("none.lis"));
    w.Text5->clear();
    w.Text8->clear();
    w.Command2_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Blank Client Codes Exists!"));
    EXPECT_TRUE(w.IMPFLAG) << "the missing file";
    EXPECT_EQ(count(tables::CUMARGIN), 4);
}

TEST_F(MarginScreensTest, AReaderRunsOnItsOwnAndACleanImportOpensTheCustomerPosting) {
    // Set before the window is built, since the default file paths checked below are filled in
    // while it opens.
    session.vars.companyName = QStringLiteral("CORAL FX");
    ScreenRegistry registry;
    registry.bind(session, nullptr, nullptr);
    QVariantMap opened;
    registry.attach(QStringLiteral("MG13Post_XUPEN"), ScreenRegistry::Make([&](Session&, const QVariantMap& inputs) {
                        opened = inputs;
                        return nullptr;
                    }));
    frmmargin w(session, &registry);
    // Just the end of the path is compared, as the folder in front of it is not this test's
    // concern. The name carries today's date without separators.
    EXPECT_TRUE(w.Text3->text().endsWith(QLatin1String("X_MG13_04518_") +
                                         QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                                         QLatin1String(".lis")))
        << "the firm's default paths";
    w.Text1->setText(QStringLiteral("16-12-2026"));
    w.Text3->clear();
    w.Text5->setText(data("X_MG18_04518_16122026.lis"));
    // The reader is called directly, without Command2_Click: it shows its own success message and
    // stores its own row.
    w.NSE_MG18import();
    EXPECT_EQ(dialogs.texts(), QStringList{"Margin File Imported Successfully"});
    EXPECT_EQ(count(tables::CUMARGIN), 1);

    // An empty path is skipped, while a path to a missing file would set IMPFLAG, as the test
    // above shows. The fields not wanted here are therefore cleared before Proceed.
    w.Text3->setText(data("X_MG13_04518_16122026.lis"));
    w.Text5->clear();
    w.Text6->clear();
    w.Text7->clear();
    w.Command2_Click();
    // TheCustomerPostingTakesTheImportsExchangeAndDate passes these same two keys to the real
    // screen by hand. Renaming one means changing the import, the posting and both tests together.
    EXPECT_EQ(opened.value(QStringLiteral("exchange")).toString(), QStringLiteral("NSE"));
    EXPECT_EQ(opened.value(QStringLiteral("marginDate")).toDate(), QDate(2026, 12, 16));
    EXPECT_FALSE(w.IMPFLAG);
}

TEST_F(MarginScreensTest, ThePostingOpensWithItsDefaultsPostsOnOkAndCopiesAHoliday) {
    MG13Post w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Margin Posting"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("EMARG"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("MG13"));
    const QDate today = QDate::currentDate();
    QDate previous = today.addDays(-1);
    // No margin day is stored yet, so the screen falls back on the last weekday before today. On a
    // Monday the loop passes Sunday (7) and Saturday (6) and stops at Friday (5).
    while (previous.dayOfWeek() > 5)
        previous = previous.addDays(-1);
    EXPECT_EQ(w.Text2->text(), previous.toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(w.Text3->text(), w.Text1->text());

    // The amount doubles as SLNO, which gives the two rows different serials, 100 and 250. The
    // count of distinct serials further down depends on that.
    for (const auto& [day, amount] : {std::pair{QDate(2026, 12, 15), 100.0}, {QDate(2026, 12, 16), 250.0}})
        insert(tables::CUMARGIN, {{"WDATE", day},
                                  {"EXCHANGE", "NSE"},
                                  {"FILETYPE", "MG13"},
                                  {"CLIENTCD", "C1"},
                                  {"MARGIN", amount},
                                  {"SLNO", amount}});
    // Another exchange's later day is not this exchange's day to reverse.
    insert(tables::CUMARGIN, {{"WDATE", QDate(2026, 12, 17)}, {"EXCHANGE", "BSE"}, {"CLIENTCD", "C1"}, {"SLNO", 9}});
    w.Text1->setText(QStringLiteral("18-12-2026"));
    // setText() does not move the focus, so the handler is called by hand. The day to reverse is
    // the latest NSE day strictly before Text1: 18-12 gives 16-12, and 16-12 itself gives 15-12.
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("16-12-2026"));
    w.Text1->setText(QStringLiteral("16-12-2026"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("15-12-2026"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("16-12-2026"));
    w.Check6->setChecked(true);
    // The question comes before the first write, so Cancel leaves PARTYTRN empty and the same
    // click can be repeated with Ok.
    dialogs.answers = {ui::Answer::Cancel};
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Margin Posting Completed Successfully"));
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Question) << "a question, though worded as a notice";
    EXPECT_EQ(count(tables::PARTYTRN), 0);
    dialogs.answers = {ui::Answer::Ok};
    w.Command1_Click();
    EXPECT_EQ(count(tables::PARTYTRN), 2);

    // EMARG passed because the fixture made it a party; NOACC has no such row.
    w.Text4->setText(QStringLiteral("NOACC"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Control A/c!"));

    // The copy is accepted for a date in the holiday table, so the 17th is entered there first.
    // The 18th, used at the end, is left out.
    insert(tables::HOLIDAY, {{"HDATE", QDate(2026, 12, 17)}, {"EXCHANGE", "NSE"}});
    w.Combo4->setCurrentText(QStringLiteral("NSE"));
    w.TxtMgnDt->setText(QStringLiteral("16-12-2026"));
    w.TxtMgnCopyDt->setText(QStringLiteral("17-12-2026"));
    w.Command5_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Margin Entry Copy From 16-12-2026 To 17-12-2026 !"));
    // The BSE row already stored for the 17th does not block the copy: the check for existing
    // entries goes by exchange as well as date. The 250 comes from the 16th.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCD, MARGIN FROM %1 WHERE WDATE = ? AND EXCHANGE = 'NSE'")
                       .arg(table(tables::CUMARGIN)),
                   {QDate(2026, 12, 17)}),
              QStringList{"C1|250"});
    // The serials are 100, 250 and a new one for the copied row. Had the copy kept its source's
    // serial, the count would be 2.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT COUNT(DISTINCT SLNO) FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUMARGIN))),
        QStringList{"3"});
    w.Command5_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Margin Entry Already Exists in Copy Margin Date !"));
    // The 18th has no NSE margin rows, so it is the holiday check that stops this copy, not the
    // check for existing entries.
    w.TxtMgnCopyDt->setText(QStringLiteral("18-12-2026"));
    w.Command5_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Copy Margin Date Not Found in Holiday Master!"));
}

TEST_F(MarginScreensTest, TheCustomerPostingTakesTheImportsExchangeAndDate) {
    insert(tables::CUMARGIN, {{"WDATE", QDate(2026, 12, 16)},
                              {"EXCHANGE", "NSE"},
                              {"FILETYPE", "MG13"},
                              {"CLIENTCD", "C1"},
                              {"MARGIN", 100},
                              {"INITMARGIN", 100},
                              {"SLNO", 1}});
    MG13Post_XUPEN w(session, nullptr, {{"exchange", "NSE"}, {"marginDate", QDate(2026, 12, 16)}});
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("16-12-2026"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("EMARG"));
    w.Text2->setText(QStringLiteral("15-12-2026"));
    w.Text3->setText(QStringLiteral("16-12-2026"));
    dialogs.answers = {ui::Answer::Ok};
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    // The client is debited and the control account credited with the same 100, so the entry
    // balances. Sorting by party code keeps the order of the two rows fixed.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, CHQNO, DEBIT, CREDIT FROM %1 ORDER BY PARTY_CD")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"C1|SPANN|100|0", "EMARG|SPANN|0|100"}));
}

}  // namespace

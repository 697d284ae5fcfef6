/*
 * Tests the general margin edit window and the save routine behind it on one seeded day of NSE.
 * The fixture stores seven rows in a fixed order, which the tests rely on when they address grid
 * rows and stored lines by number. Window tests show the day, type into the grid or delete rows,
 * save, and read the table back. Others fill a MarginSaveRequest and run MarginSave without a
 * window, which lets them check the refusals and the bulk deposit options case by case. Schema
 * tests rebuild the interest futures table in older forms and let the steps mend it.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/SchemaSteps.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/MarginEditRules.h"
#include "margin/MarginEditSteps.h"
#include "margin/MarginSave.h"
#include "margin/screens/MarginEditNew.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>

using namespace velto;
using namespace velto::margin;
using Col = MarginEditNew::Column;

namespace {

// The seeded rows, the date typed by show() and the texts of several expected messages all stand
// for this day.
const QDate kDay(2026, 12, 16);
const QColor kShort(187, 204, 187);

// A seeded margin day of NSE: the exchange's file, the in-house SPAN rows
// and rows that are no deposit rows.
class MarginEditTest : public test::DatabaseTest {
protected:
    // Four MG13 rows come first, so they become grid rows 1 to 4 in the order C1, C2, ZZ9, C3.
    // Inserting another row between them would shift the row numbers used throughout.
    MarginEditTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        for (const char* code : {"C1", "C2", "C3"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client ") + code}});
        // The deposit is negative to separate what is shown from what is counted: the shortfall is
        // 1000 + 500 = 1500, and the balances of 300 + 200 bring it down to 1000.
        margin("C1", "MG13", 1000, -500,
               {{"COMBAL", 300},
                {"BSEBAL", 200},
                {"MTMVALUE", 100},
                {"INITMARGIN", 900},
                {"SPLMGN1", 25},
                {"TOTALMGN", 1000}});
        // The deposit of 1200 exceeds the margin, so both shortfalls must read 0 and the row must
        // stay uncoloured.
        margin("C2", "MG13", 1000, 1200, {{"MTMVALUE", 50}, {"INITMARGIN", 950}, {"COMBAL", 1200}});
        margin("ZZ9", "MG13", QVariant(), QVariant(), {{"INITMARGIN", 1234.5}});  // no master row, NULL margin
        margin("C3", "MG13", 12340, QVariant(), {{"INITMARGIN", 12340}, {"TOTALMGN", QVariant()}});
        // This row and the next two share day and exchange with the others and differ in file
        // type, so they must stay out of the MG13 list and its totals.
        margin("C1", "RS13", 10000, 0, {});
        margin("C2", "MG16", 70, 0, {});
        margin("C2", "MG17", 80, 0, {});
    }

    // The table is a parameter because interest futures rows have the same columns in a table of
    // their own.
    void margin(const char* client, const char* type, const QVariant& amount, const QVariant& deposit,
                const Values& more, const char* exchange = "NSE", const schema::Table& t = tables::CUMARGIN) {
        Values row{{"WDATE", kDay},
                   {"EXCHANGE", exchange},
                   {"FILETYPE", type},
                   {"CLIENTCD", client},
                   {"ACTUALCODE", QStringLiteral("F") + client},
                   {"MARGIN", amount},
                   {"DEPOSITMARGIN", deposit}};
        row.insert(row.end(), more.begin(), more.end());
        insert(t, row);
    }

    // Every stored margin row of the table, in id order.
    QStringList stored(const schema::Table& t = tables::CUMARGIN) {
        // Values are joined by "|" and a NULL reads "~", which keeps a column that was never
        // written apart from one saved as 0.
        return rows(QStringLiteral("SELECT FILETYPE, CLIENTCD, ACTUALCODE, MARGIN, MTMVALUE, INITMARGIN, "
                                   "DEPOSITMARGIN, SECURITYCR FROM %1 ORDER BY ROW_ID")
                        .arg(table(t)));
    }

    void show(MarginEditNew& w, const char* type = "MG13") {
        // Set as plain text without the handler for leaving the box, so the values derived from
        // the date are not refreshed here.
        w.Text1->setText(QStringLiteral("16-12-2026"));
        w.Combo1->setCurrentText(QString::fromLatin1(type));
        w.Command1_Click();
    }

    QStringList gridRow(const MarginEditNew& w, int row) {
        QStringList cells;
        // ColumnCount is the number of the last column, so the loop includes it. Row Id is skipped
        // because its value is the database's own numbering.
        for (int col = Col::FileCode; col <= Col::ColumnCount; ++col)
            if (col != Col::RowId)
                cells << w.Grid1->text(row, col);
        return cells;
    }
};

TEST_F(MarginEditTest, ShowListsTheDayInFileOrderWithShortfallsColoursAndTotals) {
    // Set before the window opens, to see it choose NSE by itself; the seeded rows would not
    // appear under BSE.
    session.currentExchange = QStringLiteral("BSE");
    MarginEditNew w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Margin Edit"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("NSE")) << "BSE opens on NSE";
    EXPECT_EQ(w.Grid1->text(0, Col::ShortFallWithBalances), QStringLiteral("ShortFall with Comm+MCX+BSE Bal"));
    EXPECT_TRUE(w.Grid1->colHidden(Col::RowId));
    EXPECT_TRUE(w.Grid1->colHidden(Col::AdjustMgDr));

    show(w);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(w.Grid1->rows(), 16) << "15 rows below the headings";
    EXPECT_EQ(gridRow(w, 1),
              (QStringList{"FC1", "Client C1", "C1",   "1000.00", "100.00", "900.00", "0.00", "0", "0", "0", "0",
                           "",    "25",        "1500", "300",     "0",      "200",    "1000", "0", "0", "0", "0"}))
        << "a negative deposit shows 0, its shortfall counts it; balances of 500 leave 1000";
    EXPECT_EQ(w.Grid1->cellBackColor(1, Col::FileCode), kShort);
    EXPECT_EQ(w.Grid1->text(2, Col::ShortFall), QStringLiteral("0")) << "deposit 1200 covers 1000";
    EXPECT_EQ(w.Grid1->text(2, Col::ShortFallWithBalances), QStringLiteral("0"));
    EXPECT_NE(w.Grid1->cellBackColor(2, Col::FileCode), kShort);
    EXPECT_EQ(w.Grid1->text(3, Col::ClientName), QString()) << "no client master row";
    EXPECT_EQ(w.Grid1->text(3, Col::TotalMargin), QStringLiteral("0.00")) << "a NULL margin";
    EXPECT_EQ(w.Grid1->text(3, Col::InitialMargin), QStringLiteral("1234.50"));
    EXPECT_EQ(w.Grid1->text(4, Col::ClientId), QStringLiteral("C3"));
    EXPECT_EQ(w.Grid1->text(5, Col::ClientId), QString());
    // The mark-to-market values 100 + 50; the other two rows have none.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("150"));
    // The initial margins: 900 + 950 + 1234.5 + 12340. The row without a master record counts like
    // the others.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("15424.5"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("1200")) << "the negative deposit counts 0";

    // The same day under another file type: one RS13 row, and nothing left over from the four rows
    // shown before.
    show(w, "RS13");
    EXPECT_EQ(w.Grid1->text(1, Col::ClientId), QStringLiteral("C1"));
    EXPECT_EQ(w.Grid1->text(2, Col::ClientId), QString());

    w.Text1->setText(QStringLiteral("17-12-2026"));
    w.Command1_Click();
    EXPECT_EQ(w.Grid1->rows(), 16);
    EXPECT_EQ(w.Grid1->text(1, Col::ClientId), QString());
    // The three totals are joined, so "000" means that each reads "0" and none is blank or left
    // from the day before.
    EXPECT_EQ(w.Text2->text() + w.Text3->text() + w.Text4->text(), QStringLiteral("000")) << "an empty day";
}

TEST_F(MarginEditTest, FifteenRowsKeepOneEmptyRowBelowAndTheCustomerTotalAddsSpecialMargins) {
    // Eleven rows on top of the fixture's four MG13 rows make the 15 at which an extra empty row
    // is needed.
    for (int i = 0; i < 11; ++i)
        margin("C9", "MG13", 10, 10, {{"SPLMGN1", 1}, {"INITMARGIN", 2}});
    // The preset and the changed total depend on these two values, so they are set before the
    // window is built.
    session.vars.companyName = QStringLiteral("CORAL FX");
    session.vars.compPrefix = QStringLiteral("COR");
    MarginEditNew w(session);
    show(w);
    EXPECT_EQ(w.Grid1->rows(), 17) << "15 rows and an empty one";
    EXPECT_EQ(w.Grid1->text(15, Col::ClientId), QStringLiteral("C9"));
    EXPECT_EQ(w.Grid1->text(16, Col::ClientId), QString());
    // The initial margins are 15424.5 + 11 x 2 = 15446.5 and the special margins 25 + 11 x 1 = 36,
    // which gives 15482.5.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("15482.5")) << "initial margins plus the special margins";
    EXPECT_TRUE(w.Check7->isChecked() && w.Check11->isChecked() && w.Check9->isChecked() && w.Check26->isChecked() &&
                w.Check16->isChecked() && w.Check15->isChecked() && w.Check12->isChecked() && w.Check29->isChecked() &&
                w.Option5->isChecked());
}

TEST_F(MarginEditTest, TypedAddedAndDeletedRowsSaveAndShowAgain) {
    MarginEditNew w(session);
    show(w);
    // Kept for the row of ZZ9, which must come through the save exactly as it was, NULLs included.
    const QStringList before = stored();
    // Three decimals are rounded to two on saving, so 2500.255 is stored as 2500.26.
    w.Grid1->setText(2, Col::DepositMargin, QStringLiteral("2,500.255"));
    w.Grid1->setText(2, Col::SecurityAc, QStringLiteral("75"));
    // Row 5 stays empty on purpose: a gap above a typed row must not stop the save from reaching
    // it.
    w.Grid1->setText(6, Col::FileCode, QStringLiteral("FNEW"));
    w.Grid1->setText(6, Col::ClientId, QStringLiteral("C9"));  // a second row of C2 is refused
    // Commas may group by two digits above the thousands, so this reads as 150300.
    w.Grid1->setText(6, Col::TotalMargin, QStringLiteral("1,50,300"));
    // The text is no amount, yet it causes no refusal, because a row without a Client Id is passed
    // over before its amounts matter.
    w.Grid1->setText(7, Col::TotalMargin, QStringLiteral("999abc"));  // no Client Id: not saved
    w.Grid1->setCurrent(4, Col::FileCode);
    w.Command5_Click();                             // C3 goes
    // Blanking the Client Id is not a deletion: the stored row stays, as before[2] confirms below.
    w.Grid1->setText(3, Col::ClientId, QString());  // ZZ9 is neither saved nor deleted
    w.Command3_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Margin File Saved Successfully"});
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(stored(), (QStringList{"MG13|C1|FC1|1000|100|900|0|0", "MG13|C2|FC2|1000|50|950|2500.26|75", before[2],
                                     "RS13|C1|FC1|10000|~|~|0|~", "MG16|C2|FC2|70|~|~|0|~", "MG17|C2|FC2|80|~|~|0|~",
                                     "MG13|C9|FNEW|150300|0|0|0|0"}))
        << "every row with a Client Id written back as shown, the negative deposit as 0";
    EXPECT_EQ(w.Grid1->text(4, Col::FileCode), QStringLiteral("FNEW")) << "shown again, with its id";
    EXPECT_TRUE(w.pendingDeletions.isEmpty());

    // The first save showed the day again and so gave the new row its id. The second save can then
    // update it; without the id it would count as another new row of C9.
    w.Command3_Click();
    EXPECT_EQ(count(tables::CUMARGIN, QStringLiteral("ACTUALCODE = 'FNEW'")), 1) << "saved twice, inserted once";
}

TEST_F(MarginEditTest, AnAmountCellThatIsNoAmountRefusesTheSaveNamingIt) {
    MarginEditNew w(session);
    show(w);
    const QStringList before = stored();
    struct Case {
        Col column;
        const char* text;
        const char* message;
    };
    // Three ways to be no amount: letters after the digits, a last group of four digits, and a
    // minus sign in the middle.
    for (const Case& c : {Case{Col::DepositMargin, "2500abc", "Deposit Margin of client C2 is no amount: \"2500abc\""},
                          Case{Col::TotalMargin, "1,5000", "Total Margin of client C2 is no amount: \"1,5000\""},
                          Case{Col::SecurityAc, "12-5", "Security A/c of client C2 is no amount: \"12-5\""}}) {
        // Showing again drops the edits of the previous case, and clearing the messages lets the
        // count below cover this save alone.
        show(w);
        dialogs.messages.clear();
        // A valid edit in the row before the bad one. It must not reach the table either, so the
        // save has to be whole or nothing.
        w.Grid1->setText(1, Col::DepositMargin, QStringLiteral("7,777"));
        w.Grid1->setText(2, c.column, QString::fromLatin1(c.text));
        w.Command3_Click();
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.text;
        EXPECT_TRUE(dialogs.last().text.contains(QString::fromLatin1(c.message))) << dialogs.last().text.toStdString();
        EXPECT_EQ(stored(), before) << c.text << ": nothing saved, not even the row before it";
    }
}

TEST_F(MarginEditTest, ASaveBrokenPartWayChangesNothing) {
    MarginEditNew w(session);
    show(w);
    w.Grid1->setText(1, Col::DepositMargin, QStringLiteral("7777"));
    // A new row for C2 is acceptable here because the old one is deleted in the same save;
    // otherwise it would be refused as a second row before any write.
    w.Grid1->setText(6, Col::ClientId, QStringLiteral("C2"));
    w.Grid1->setCurrent(2, Col::FileCode);
    w.Command5_Click();
    // The rows are updated, then the new row fails: another workstation
    // dropped a column only an insert writes.
    db().dialect().dropIndex(db(), owner(), QStringLiteral("CUMARGIN_DAY_IDX"));
    db().dialect().dropColumn(db(), owner(), QStringLiteral("CUMARGIN"), QStringLiteral("FILETYPE"));
    // Read after the column is gone, and with its own query: stored() selects FILETYPE and could
    // no longer run.
    const QStringList before =
        rows(QStringLiteral("SELECT CLIENTCD, DEPOSITMARGIN FROM %1 ORDER BY ROW_ID").arg(table(tables::CUMARGIN)));
    w.Command3_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.last().text, QStringLiteral("Margin File Saved Successfully"));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CLIENTCD, DEPOSITMARGIN FROM %1 ORDER BY ROW_ID").arg(table(tables::CUMARGIN))),
        before);
    // The marks may be cleared only when the save has gone through; lost here, the next Save would
    // leave C2's old row in place.
    EXPECT_EQ(w.pendingDeletions.size(), 1) << "still pending for the next Save";
}

TEST_F(MarginEditTest, TheDepositOptionsSetTheDayAtOnce) {
    // A row of another exchange on the same day, with a deposit of 5 that neither option may
    // change.
    margin("C1", "MG13", 10000, 5, {}, "USE");
    MarginSaveRequest r;
    r.marginDate = kDay;
    r.exchange = QStringLiteral("NSE");
    r.fileType = QStringLiteral("MG13");
    r.depositIsMargin = true;
    MarginEdit typed;
    typed.clientCode = QStringLiteral("C1");
    // Values that would be easy to spot in the table. With a deposit option set, the typed rows
    // are not written, so C1 gets 1000 and not 1.
    typed.margin = typed.deposit = QStringLiteral("1");
    r.rows << typed;
    MarginSave(session).run(r);
    EXPECT_EQ(rows(QStringLiteral("SELECT FILETYPE, CLIENTCD, DEPOSITMARGIN FROM %1 WHERE EXCHANGE = 'NSE' "
                                  "ORDER BY ROW_ID")
                       .arg(table(tables::CUMARGIN))),
              (QStringList{"MG13|C1|1000", "MG13|C2|1000", "MG13|ZZ9|~", "MG13|C3|12340", "RS13|C1|0", "MG16|C2|0",
                           "MG17|C2|0"}))
        << "the file type's deposits are its margins; the grid is not saved";

    // depositIsMargin is still set from the first run, so this also shows that the "+1500" option
    // wins when both are on.
    r.depositIsMarginPlus = true;
    MarginSave(session).run(r);
    // Traced: 1000 + 1500 = 2500 goes up to 3000, 12340 + 1500 = 13840 to 14000, 10000 + 1500 =
    // 11500 to 12000, and 70 + 1500 = 1570 to 2000. The query has no exchange filter, so the USE
    // row is listed last.
    EXPECT_EQ(rows(QStringLiteral("SELECT FILETYPE, CLIENTCD, DEPOSITMARGIN FROM %1 ORDER BY ROW_ID")
                       .arg(table(tables::CUMARGIN))),
              (QStringList{"MG13|C1|3000", "MG13|C2|3000", "MG13|ZZ9|~", "MG13|C3|14000", "RS13|C1|12000",
                           "MG16|C2|2000", "MG17|C2|2000", "MG13|C1|5"}))
        << "margin + 1500 to the thousand, halves away from zero, every file type; NULL stays NULL; USE untouched";
}

TEST_F(MarginEditTest, InterestFuturesRowsAreTheirTablesOwn) {
    margin("C1", "MG13", 400, 40, {}, "NSE", tables::CUMARGIN_INTFUT);
    margin("C2", "MG13", 500, 50, {}, "NSE", tables::CUMARGIN_INTFUT);
    const QStringList margins = stored();
    MarginEditNew w(session);
    // Ticked before showing, because the box decides which table the rows are read from.
    w.Check22->setChecked(true);
    show(w);
    EXPECT_EQ(w.Grid1->text(1, Col::TotalMargin), QStringLiteral("400.00"));
    EXPECT_EQ(w.Grid1->text(3, Col::ClientId), QString());
    w.Grid1->setText(1, Col::DepositMargin, QStringLiteral("444"));
    w.Grid1->setCurrent(2, Col::FileCode);
    w.Command5_Click();
    w.Command3_Click();
    EXPECT_EQ(stored(tables::CUMARGIN_INTFUT), QStringList{"MG13|C1|FC1|400|0|0|444|0"});
    // The two tables number their rows separately, so an update or delete by id in the wrong table
    // would hit an unrelated margin row.
    EXPECT_EQ(stored(), margins) << "ids repeat between the tables; the margins are untouched";

    // Shown from the margins, saved with the box ticked: those ids are not
    // the interest futures' rows.
    w.Check22->setChecked(false);
    show(w);
    // A deletion and an edit are both made on rows of the margins table, and then the box is
    // switched. Each must be recognised as belonging to the other table and change neither.
    w.Grid1->setCurrent(1, Col::FileCode);
    w.Command5_Click();
    w.Grid1->setText(1, Col::DepositMargin, QStringLiteral("1"));
    w.Check22->setChecked(true);
    w.Command3_Click();
    EXPECT_EQ(stored(), margins);
    EXPECT_EQ(stored(tables::CUMARGIN_INTFUT), QStringList{"MG13|C1|FC1|400|0|0|444|0"});
}

TEST_F(MarginEditTest, LeavingTheDateDerivesTheDayAndTheExchangePresetsTheVariance) {
    // NSE gets "Y" and the other exchanges NULL, so switching the exchange has to move the tick
    // from one variance box to the other.
    db().execute(QStringLiteral("UPDATE %1 SET EXCL_ELM = CASE WHEN EXCHANGE = 'NSE' THEN 'Y' ELSE NULL END")
                     .arg(table(tables::CUPARA)));
    session.applicationFolder = QStringLiteral("/velto");
    MarginEditNew w(session);
    EXPECT_TRUE(w.Check28->isChecked());
    EXPECT_FALSE(w.Check14->isChecked());
    w.Combo2->setCurrentText(QStringLiteral("USE"));
    // Called by hand after the text is set, so that the presets of the newly chosen exchange are
    // read.
    w.Combo2_Click();
    EXPECT_TRUE(w.Check14->isChecked()) << "NULL reads as N";
    EXPECT_FALSE(w.Check28->isChecked());

    w.Combo2->setCurrentText(QStringLiteral("NSE"));
    // Eight digits without separators are accepted and written back with dashes. The other boxes
    // follow: the day itself, the day after it, and the upload file's name.
    w.Text1->setText(QStringLiteral("16122026"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("16-12-2026"));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("16-12-2026"));
    EXPECT_EQ(w.Text8->text(), QStringLiteral("17-12-2026"));
    EXPECT_EQ(w.Text5->text(), QStringLiteral("/velto/X_MRG_TM_16122026_01.csv"));
    EXPECT_EQ(w.rateDate, kDay);

    // February has no 31st, so the text has the right form but is no date. The user is told, and
    // the values derived earlier stay.
    w.Text1->setText(QStringLiteral("31-02-2026"));
    w.Text1_LostFocus();
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Date"});
    EXPECT_EQ(w.Text6->text(), QStringLiteral("16-12-2026")) << "no date derives nothing";
}

TEST_F(MarginEditTest, ANameIsLookedUpOnLeavingTheFileCodeAndRefreshClearsTheDay) {
    MarginEditNew w(session);
    show(w);
    // Row 6 is beyond the four stored rows, so the name can only come from the look-up.
    w.Grid1->setText(6, Col::FileCode, QStringLiteral("C2"));
    w.Grid1_LeaveCell(6, Col::FileCode);
    EXPECT_EQ(w.Grid1->text(6, Col::ClientName), QStringLiteral("Client C2"));
    w.Grid1->setText(6, Col::FileCode, QStringLiteral("NOBODY"));
    w.Grid1_LeaveCell(6, Col::FileCode);
    // An unknown code does not blank the name, so the cell can still show the client found before.
    EXPECT_EQ(w.Grid1->text(6, Col::ClientName), QStringLiteral("Client C2")) << "no client: the name stays";

    w.Check1->setChecked(true);
    w.Command6_Click();
    // After Refresh the grid has the headings and 10 empty rows, fewer than the 15 kept when a day
    // is shown.
    EXPECT_EQ(w.Grid1->rows(), 11);
    EXPECT_EQ(w.Grid1->text(1, Col::ClientId), QString());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Text2->text(), QString());
    // This window goes back to today's date, whereas the MCX window empties its date box.
    EXPECT_EQ(w.Text1->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
}

TEST_F(MarginEditTest, TheInterestFuturesTableNumbersItsRowsOnEveryCompany) {
    margin("C1", "MG13", 1, 1, {}, "NSE", tables::CUMARGIN_INTFUT);
    margin("C2", "MG13", 1, 1, {}, "NSE", tables::CUMARGIN_INTFUT);
    // Two rows with two different numbers show that the table assigns ids by itself, since the
    // insert gives none.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table(tables::CUMARGIN_INTFUT))).toInt(), 2);
    // An older company's copy: no key, or the plain number a copy keeps.
    for (bool plainNumber : {false, true}) {
        db().dialect().dropTable(db(), owner(), QStringLiteral("CUMARGIN_INTFUT"));
        // The copy brings along the fixture's seven margin rows, so the numbering is tested on a
        // table that already holds data.
        db().dialect().copyTable(db(), owner(), QStringLiteral("CUMARGIN"), owner(), QStringLiteral("CUMARGIN_INTFUT"),
                                 true);
        // The first pass has no ROW_ID column at all; the second keeps it as the ordinary number
        // that a copied table is left with.
        if (!plainNumber)
            db().dialect().dropColumn(db(), owner(), QStringLiteral("CUMARGIN_INTFUT"), QStringLiteral("ROW_ID"));
        // A second gap, unrelated to the numbering, to see that missing columns are added in the
        // same run.
        db().dialect().dropColumn(db(), owner(), QStringLiteral("CUMARGIN_INTFUT"), QStringLiteral("DPPOA"));
        ensure(session, marginEditSteps());
        EXPECT_TRUE(db().dialect().hasRowId(db(), owner(), QStringLiteral("CUMARGIN_INTFUT")));
        EXPECT_TRUE(
            db().dialect().columnExists(db(), owner(), QStringLiteral("CUMARGIN_INTFUT"), QStringLiteral("DPPOA")));
        EXPECT_EQ(
            value(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table(tables::CUMARGIN_INTFUT))).toInt(),
            7)
            << "the copied rows numbered";
        // The steps must be repeatable: a second run finds the table complete and reports no step
        // done.
        EXPECT_TRUE(ensure(session, marginEditSteps()).isEmpty()) << "nothing left to do";
    }
}
// Shown for one day, saved after the date box moved on: the shown rows would
// update nowhere and the typed ones land on the new day.
TEST_F(MarginEditTest, SaveRefusesAGridShownForAnotherDay) {
    const QStringList before = stored();
    MarginEditNew w(session);
    show(w);
    // Row 5 is the first empty row below the four stored ones, so this is a new client typed under
    // the 16th.
    w.Grid1->setText(5, Col::ClientId, QStringLiteral("C9"));
    w.Grid1->setText(5, Col::TotalMargin, QStringLiteral("10"));
    // The date changes without a new Show, so the grid still belongs to the 16th while the box
    // says the 17th.
    w.Text1->setText(QStringLiteral("17-12-2026"));
    w.Command3_Click();
    EXPECT_EQ(dialogs.texts(),
              QStringList{"The grid shows the margins of 16-12-2026: Show the new date before saving."});
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(w.Grid1->text(5, Col::ClientId), QStringLiteral("C9")) << "the typed row kept";
}

// MCX-SX's rows through the same Save: the regular and special margins in
// the two cells, "+1500" beside the MG16 and MG17 rows, and the mends every
// exchange shares (another day's grid, a second row of a client, grouped
// thousands).
TEST_F(MarginEditTest, McxSxSavesItsMarginsAndRefusesWhatWouldDoubleAClient) {
    const MarginEditRules& rules = MarginEditRules::of(QStringLiteral("MCX"));
    // The amounts surround the rounding border: 12000 + 1500 = 13500 goes up to 14000, while 11999
    // + 1500 = 13499 goes down to 13000. M4 has no file type, and M5 and M6 have types that the
    // bulk options must leave alone.
    for (const auto& [client, type, amount] :
         {std::tuple{"M1", QVariant("MG13"), 12300}, std::tuple{"M2", QVariant("MG13"), 12000},
          std::tuple{"M3", QVariant("MG13"), 11999}, std::tuple{"M4", QVariant(), 12300},
          std::tuple{"M5", QVariant("MG16"), 12300}, std::tuple{"M6", QVariant("MG17"), 12300}})
        insert(tables::CUMARGIN, {{"WDATE", kDay},
                                  {"EXCHANGE", "MCX"},
                                  {"FILETYPE", type},
                                  {"CLIENTCD", client},
                                  {"MARGIN", amount},
                                  {"MTMVALUE", 7},
                                  {"DEPOSITMARGIN", 1}});
    auto mcx = [&] {
        return rows(QStringLiteral("SELECT CLIENTCD, MARGIN, REGMGN, SPLMGN, MTMVALUE, DEPOSITMARGIN FROM %1 "
                                   "WHERE EXCHANGE = 'MCX' ORDER BY ROW_ID")
                        .arg(table(tables::CUMARGIN)));
    };
    auto key = [&](const char* client) {
        // The Row Id cell holds more than the number: a flag goes with the ROW_ID, and the text
        // form of both is what a grid row passes to the save.
        return MarginRowKey{
            false,
            value(QStringLiteral("SELECT ROW_ID FROM %1 WHERE CLIENTCD = ?").arg(table(tables::CUMARGIN)), {client})
                .toLongLong()}
            .text();
    };
    const QStringList before = mcx();
    struct SaveCase {
        const char* name;
        std::function<void(MarginSaveRequest&)> ask;
        // An empty list stands for "unchanged", so the refusal cases need not repeat the six rows.
        QStringList after;       // the day's MCX rows; empty: as before
        const char* error = "";  // the refusal, nothing saved
    };
    const std::vector<SaveCase> cases = {
        {"+1500 to the thousand, NULL file type as MG13, MG16 and MG17 left alone",
         [](MarginSaveRequest& r) { r.depositIsMarginPlus = true; },
         {"M1|12300|~|~|7|14000", "M2|12000|~|~|7|14000", "M3|11999|~|~|7|13000", "M4|12300|~|~|7|14000",
          "M5|12300|~|~|7|1", "M6|12300|~|~|7|1"}},
        {"Make Deposit Margin=Total Margin: the MG13 rows alone",
         [](MarginSaveRequest& r) { r.depositIsMargin = true; },
         {"M1|12300|~|~|7|12300", "M2|12000|~|~|7|12000", "M3|11999|~|~|7|11999", "M4|12300|~|~|7|1",
          "M5|12300|~|~|7|1", "M6|12300|~|~|7|1"}},
        {"typed cells into REGMGN and SPLMGN, thousands grouped; a Row Id without a Client Id left alone",
         [&](MarginSaveRequest& r) {
             // The blank deposit of M1 is saved as 0 in place of 1, while MTMVALUE keeps its 7
             // because this exchange's cells do not write it. M2 has a Row Id but no Client Id, so
             // its four fives go nowhere.
             r.rows << MarginEdit{"FM1", "M1", "1,250.00", "1,000.50", "249.5", "", "", key("M1")}
                    << MarginEdit{"FM2", "", "5", "5", "5", "5", "", key("M2")};
         },
         {"M1|1250|1000.5|249.5|7|0", "M2|12000|~|~|7|1", "M3|11999|~|~|7|1", "M4|12300|~|~|7|1", "M5|12300|~|~|7|1",
          "M6|12300|~|~|7|1"}},
        {"a typed row of a client the day holds",
         [](MarginSaveRequest& r) { r.rows << MarginEdit{"FM2", "M2", "100", "", "", "", "", ""}; },
         {},
         "Nothing saved: M2 would hold a second MG13 row of 16-12-2026 for MCX"},
        {"two typed rows of one new client",
         [](MarginSaveRequest& r) {
             // Neither row exists in the table yet, so the check for doubles has to compare the
             // typed rows with one another as well as with the stored ones.
             r.rows << MarginEdit{"FM7", "M7", "100", "", "", "", "", ""}
                    << MarginEdit{"FM7", "M7", "200", "", "", "", "", ""};
         },
         {},
         "Nothing saved: M7 would hold a second MG13 row of 16-12-2026 for MCX"},
        {"the grid shows another day",
         [](MarginSaveRequest& r) {
             // Replaces the matching date set by the loop, so the grid and the save date differ in
             // this case alone.
             r.shownDate = QDate(2024, 1, 5);
             r.rows << MarginEdit{"FM7", "M7", "100", "", "", "", "", ""};
         },
         {},
         "The grid shows the margins of 05-01-2024: Show the new date before saving."},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Never committed, so each case is undone at the end of its pass and the next starts from
        // the seeded rows. The comparison therefore has to happen inside the loop body.
        db::Transaction scratch(db());
        MarginSaveRequest r = rules.saveRequest(QStringLiteral("MCX"));
        // The shown day and exchange are set equal to those being saved; otherwise the check for
        // another day's grid would refuse every case.
        r.marginDate = r.shownDate = kDay;
        r.shownExchange = r.exchange;
        r.fileType = QStringLiteral("MG13");
        // Runs last so that a case can override the defaults above.
        c.ask(r);
        std::string error;
        try {
            MarginSave(session).run(r);
        } catch (const std::exception& e) {
            error = e.what();
        }
        // An empty text means that the save went through. The refusals are compared word for word,
        // since the user reads them.
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(mcx(), c.after.isEmpty() ? before : c.after);
    }

    // SPLMGN1 is filled as well, with another amount, to reveal which column is totalled: SPLMGN
    // gives 3 x 20 = 60, SPLMGN1 would give 15.
    db().execute(QStringLiteral("UPDATE %1 SET REGMGN = 100, SPLMGN = 20, SPLMGN1 = 5 WHERE EXCHANGE = 'MCX'")
                     .arg(table(tables::CUMARGIN)));
    const MarginRows shown =
        readMarginRows(session, {kDay, QStringLiteral("MCX"), QStringLiteral("MG13"), false, rules.parts});
    // M1, M2 and M3. The row with a NULL file type is not listed under MG13, although the "+1500"
    // option treats it as one.
    EXPECT_EQ(shown.rows.size(), 3);
    EXPECT_EQ(shown.regularMargin, 300);
    EXPECT_EQ(shown.specialMargin, 60) << "SPLMGN, not NSE's SPLMGN1";
}

}  // namespace

TEST_F(MarginEditTest, TheButtonsHandTheDayToTheDepositsTheUploadFileAndTheStatements) {
    ScreenRegistry registry;
    {
        // Built while the registry is still empty: having a registry is not enough, the mail
        // screen must be attached before the window is constructed.
        MarginEditNew unmailed(session, &registry);
        EXPECT_FALSE(unmailed.Command4->isEnabled()) << "no mail screen attached";
    }
    registry.attach(QStringLiteral("frmsendmail"), [](Session&) { return new QWidget; });
    MarginEditNew w(session, &registry);
    show(w);
    QTemporaryDir folder;

    // The upload file, written whole where the box says.
    w.Text5->setText(folder.filePath(QStringLiteral("upload.csv")));
    // Answers are queued before the click, because the dialogs take them while the handler is
    // running.
    for (int i = 0; i < 3; ++i)
        dialogs.answers.push_back(ui::Answer::Yes);
    session.db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                         {QStringLiteral("12345"), QStringLiteral("NSE")});
    w.Command10->click();
    EXPECT_TRUE(QFileInfo::exists(w.Text5->text())) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // The file there now is replaced only on the user's word.
    test::write(w.Text5->text(), "kept");
    // Any Yes left over from the first export would stand ahead of the No and let the file be
    // overwritten.
    dialogs.answers.clear();
    dialogs.answers.push_back(ui::Answer::No);
    w.Command10->click();
    EXPECT_EQ(dialogs.last().text, QDir::toNativeSeparators(w.Text5->text()) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"));
    // The marker text survives, so the question comes before the file is opened for writing.
    EXPECT_EQ(test::read(w.Text5->text()), "kept");

    // The new layout for an exchange that has none is refused by name.
    w.Combo2->setCurrentText(QStringLiteral("USE"));
    w.Check30->setChecked(true);
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command10->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("New Format is not defined for USE"));
    // Back to the exchange of the seeded rows, so that the deposit run below meets clients and is
    // not just looking at an empty day.
    w.Combo2->setCurrentText(QStringLiteral("NSE"));

    // The deposits refuse a day whose clients have no settings for the
    // exchange, and change nothing.
    const QStringList before = stored();
    w.Text6->setText(QStringLiteral("16-12-2026"));
    // The fixture gives its clients master rows but no settings rows, which is what makes the run
    // refuse.
    w.Command11->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(stored(), before);

    // The mail screen reads the day folder only.
    w.Check19->setChecked(true);
    w.Command4->click();
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("ClientWise Folder is ticked: the mail screen reads the day folder only"));
}

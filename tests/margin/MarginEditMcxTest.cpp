/*
 * Drives the MCX margin edit window over a test database, calling its handlers or clicking its
 * buttons, then compares grid cells, totals, stored rows, written files and dialog texts. Tests
 * seed rows with client() and margin(), or through an import, and show() brings the day into the
 * grid; rows stored later need another show(). Company variables and parameter rows are set before
 * a window is constructed, because its boxes take their presets at that point. The print site is
 * shared state outside the fixture, so the fixture sets it and clears it again.
 */
#include "PrintPipe.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/screens/ScreenRegistry.h"
#include "demo/margins/MarginFiles.h"
#include "margin/MarginFileImport.h"
#include "margin/screens/MarginEditMCX.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::margin;
using Col = MarginEditMCX::Column;

namespace {

// Rows are seeded under this date, and show() types the same day as text. The two have to change
// together, or the grid comes up empty.
const QDate kDay(2026, 12, 16);
// Expected on the File Code cell when the deposit as shown is below the margin; kSheet is expected
// otherwise.
const QColor kShort(187, 204, 187);
const QColor kSheet(187, 210, 221);

// A margin day of MCX-SX as its file loads it: total, regular and special
// margins, the deposit and the other segments' balances.
class MarginEditMcxTest : public test::DatabaseTest {
protected:
    MarginEditMcxTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        // The session stands on NSE on purpose: the window must offer MCX whatever exchange the
        // user was working in.
        session.currentExchange = QStringLiteral("NSE");
        // Exports are written below the application folder, so a temporary one keeps each test's
        // files apart.
        session.applicationFolder = folder.path();
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), QString()});
    }
    // The destructor body runs before the members are destroyed, so the site is cleared while its
    // temporary folder still exists and no later test inherits a path to a deleted one.
    ~MarginEditMcxTest() override { report::setSite({}); }

    void client(const char* code) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client ") + code}});
        // The exchange settings row matters to the deposit run, which refuses a day whose clients
        // have none. The name shown in the grid comes from the master row above.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "MCX"}});
    }

    void margin(const char* code, const QVariant& total, const QVariant& deposit, const Values& more = {},
                const char* type = "MG13") {
        // CLIENTCD and ACTUALCODE get the same code, so File Code and Client Id read alike for
        // seeded rows.
        Values row{{"WDATE", kDay},      {"EXCHANGE", "MCX"}, {"FILETYPE", type},        {"CLIENTCD", code},
                   {"ACTUALCODE", code}, {"MARGIN", total},   {"DEPOSITMARGIN", deposit}};
        // Extra columns are appended, not merged: a column already listed above would appear twice
        // in the insert.
        row.insert(row.end(), more.begin(), more.end());
        insert(tables::CUMARGIN, row);
    }

    void show(MarginEditMCX& w) {
        w.Text1->setText(QStringLiteral("16-12-2026"));
        // Setting the text moves no focus, so the handler that derives the other values from the
        // date is called by hand, before the day is shown.
        w.Text1_LostFocus();
        w.Command1_Click();
    }

    QStringList stored() {
        // ROW_ID order is the order of insertion, which lets a test compare the list position by
        // position. The six values of a row come back joined by "|".
        return rows(QStringLiteral("SELECT CLIENTCD, MARGIN, REGMGN, SPLMGN, DEPOSITMARGIN, SECURITYCR FROM %1 "
                                   "WHERE EXCHANGE = 'MCX' ORDER BY ROW_ID")
                        .arg(table(tables::CUMARGIN)));
    }

    QTemporaryDir folder, site;
    test::ScriptedDialogs dialogs;
};

TEST_F(MarginEditMcxTest, OpensOnTheMcxDayWithItsOwnBoxesAndColumns) {
    // Written before the window is built, since the variance boxes are preset in construction: "Y"
    // ticks Check28, NULL ticks Check14.
    db().execute(QStringLiteral("UPDATE %1 SET EXCL_ELM = 'Y' WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)));
    MarginEditMCX w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Margin Edit ( MCX )"));
    EXPECT_EQ(w.Combo2->count(), 1);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("MCX"));
    // ColumnCount is itself the number of the last column, so the grid needs one more to make room
    // for column 0.
    EXPECT_EQ(w.Grid1->cols(), Col::ColumnCount + 1);
    const std::pair<Col, const char*> headings[] = {{Col::RegularMargin, "Regular Margin"},
                                                    {Col::SpecialMargin, "Special Margin"},
                                                    {Col::AdjustMgDr, "Adjust-Mg Dr"},
                                                    {Col::ShortFall, "Short Fall"},
                                                    {Col::NseCurrency, "NSE Currency"},
                                                    {Col::ShortFallWithBalances, "ShortFall with Comm+NSE+BSE Bal"},
                                                    {Col::Fdr, "FDR"}};
    for (const auto& [col, heading] : headings)
        EXPECT_EQ(w.Grid1->text(0, col), QString::fromLatin1(heading));
    EXPECT_TRUE(w.Grid1->colHidden(Col::RowId));
    EXPECT_FALSE(w.Grid1->colHidden(Col::AdjustMgDr));
    EXPECT_EQ(w.Check15->text(), QStringLiteral("New"));
    EXPECT_EQ(w.Check22->text(), QStringLiteral("Include Margin A/C of Capital"));
    EXPECT_TRUE(w.Option6->isChecked()) << "Daily Margin";
    EXPECT_TRUE(w.Option4->isChecked() && w.Option4->text() == QStringLiteral("Credit"));
    EXPECT_TRUE(w.Check30->isChecked() && w.Check3->isChecked() && w.Check5->isChecked() && w.Check6->isChecked());
    EXPECT_TRUE(w.Check28->isChecked() && !w.Check14->isChecked()) << "EXCL_ELM 'Y'";
    // The window was built without a registry, so it finds no screen to open and leaves the button
    // disabled. The mail button below follows the same rule.
    EXPECT_FALSE(w.penalpos->isEnabled()) << "no penalty screen attached";
    EXPECT_FALSE(w.Command4->isEnabled()) << "no mail screen attached";
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(w.Text1->text(), today);
    EXPECT_EQ(w.Text6->text(), today);
    EXPECT_EQ(QFileInfo(w.Text5->text()).fileName(),
              QStringLiteral("MSEI_MARGIN_%1.M01").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    // One heading row and 15 empty rows, before any day has been shown.
    EXPECT_EQ(w.Grid1->rows(), 16);

    // The variance boxes exclude each other; either may be clear.
    w.Check14->setChecked(true);
    EXPECT_FALSE(w.Check28->isChecked());
    w.Check14->setChecked(false);
    EXPECT_FALSE(w.Check14->isChecked() || w.Check28->isChecked());

    // The firms' presets.
    db().execute(QStringLiteral("UPDATE %1 SET EXCL_ELM = NULL").arg(table(tables::CUPARA)));
    // The company variables choose the preset, and a window already open does not serve here: a
    // second one is built after they change.
    session.vars.companyName = QStringLiteral("EJUXTA FX");
    session.vars.compPrefix = QStringLiteral("YUX");
    MarginEditMCX firm(session);
    EXPECT_TRUE(firm.Check9->isChecked() && firm.Check24->isChecked() && firm.Check25->isChecked());
    EXPECT_TRUE(firm.Check14->isChecked() && !firm.Check28->isChecked()) << "EXCL_ELM NULL";
}

TEST_F(MarginEditMcxTest, ShowGivesEachRowItsShortfallsAndColour) {
    struct Case {
        const char* code;
        QVariant margin, deposit;
        double comBal, nseBal;
        // The three cells joined by "|": deposit as shown, shortfall, and shortfall after the
        // balances.
        const char* shown;  // columns 7, 14 and 18
        bool shortColour;
    };
    // The shortfall is the margin less the stored deposit and stops at 0: A2 gives 500 + 100 =
    // 600, A4 gives 0 and not -300. The last column takes the balances off as well, so A5 gives
    // 1000 - 500 = 500. The colour ignores balances and compares the deposit as shown with the
    // margin, which is why A6 is coloured and A7 is not.
    const Case cases[] = {
        {"A1", 500, QVariant(), 0, 0, "0|500|500", true},  // a NULL deposit
        {"A2", 500, -100, 0, 0, "0|600|600", true},        // a negative deposit shows 0, counts -100
        {"A3", 500, 500, 0, 0, "500|0|0", false},          // deposit equal to the margin
        {"A4", 500, 800, 0, 0, "800|0|0", false},          // and above it
        {"A5", 1000, 0, 300, 200, "0|1000|500", true},     // 1000 against 300 + 200
        {"A6", 1000, 0, 600, 400, "0|1000|0", true},       // balances that cover it exactly
        {"A7", 0, -100, 0, 0, "0|100|100", false},         // shown 0 is not below a margin of 0
    };
    for (const Case& c : cases) {
        client(c.code);
        margin(c.code, c.margin, c.deposit,
               {{"REGMGN", 400}, {"SPLMGN", 100.5}, {"COMBAL", c.comBal}, {"MCXNSEBAL", c.nseBal}, {"BSEBAL", 0}});
    }
    // A row of another file type for a client already listed. If the window let it in, there would
    // be an eighth row and the deposit total would read 1309 instead of 1300.
    margin("A1", 9, 9, {}, "MG16");
    MarginEditMCX w(session);
    show(w);
    // A message here would mean the day was not shown properly, so the test stops before it reads
    // cells that say nothing.
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        // Row 0 holds the headings, and the grid lists the rows in the order they were inserted,
        // so case 0 is in row 1.
        const int row = i + 1;
        EXPECT_EQ(w.Grid1->text(row, Col::FileCode), QString::fromLatin1(c.code));
        EXPECT_EQ(QStringList({w.Grid1->text(row, Col::DepositMargin), w.Grid1->text(row, Col::ShortFall),
                               w.Grid1->text(row, Col::ShortFallWithBalances)})
                      .join('|'),
                  QString::fromLatin1(c.shown))
            << c.code;
        EXPECT_EQ(w.Grid1->cellBackColor(row, Col::FileCode), c.shortColour ? kShort : kSheet) << c.code;
    }
    EXPECT_EQ(w.Grid1->text(1, Col::RegularMargin), QStringLiteral("400.00"));
    EXPECT_EQ(w.Grid1->text(1, Col::SpecialMargin), QStringLiteral("100.50"));
    EXPECT_EQ(w.Grid1->text(1, Col::AdjustMgDr), QString());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0")) << "the file has no extreme loss";
    // Seven rows of 400 each; the MG16 row has no regular margin and is not listed.
    EXPECT_EQ(w.Text3->text(), QStringLiteral("2800")) << "the regular margins";
    // 500 from A3 and 800 from A4. The two deposits of -100 add 0, as they do in their cells, and
    // so does the NULL.
    EXPECT_EQ(w.Text4->text(), QStringLiteral("1300")) << "the deposits as shown";
    EXPECT_EQ(w.Grid1->rows(), 16) << "seven rows: 15 below the headings";
}

// The demo's MCX-SX file of the day, imported as the import window and the
// batch import it, is the day the window shows: every client and the
// firm's own line, each with a margin short of it until the deposits are run.
TEST_F(MarginEditMcxTest, TheDemoDaysFileShowsWhole) {
    const QString member = QStringLiteral("12345"), pro = QStringLiteral("PRO01");
    QStringList codes;
    // Codes run from A0000 to A0019, the number padded with zeros to four digits.
    for (int i = 0; i < 20; ++i)
        codes << QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
    // The firm's own code gets a master row too; without it the name check below would fail on its
    // line.
    for (const QString& code : codes + QStringList{pro})
        client(code.toLatin1().constData());
    // The parameter row gets the same member code that is written into the file.
    db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                 {member, QStringLiteral("MCX")});
    const demo::ExchangeMarginFiles files =
        demo::writeExchangeMarginFiles(folder.path(), 7, kDay, codes, {member, pro});
    MarginImportRequest r;
    r.exchange = QStringLiteral("MCX");
    r.tradeDate = kDay;
    r.proCode = pro;
    r.mg13Path = files.mcx;
    r.batchMode = true;
    // Everything below reads what the import stored, so a failed import ends the test here.
    ASSERT_FALSE(MarginFileImport(session).run(r).failed);

    MarginEditMCX w(session);
    show(w);
    // The heading row, 20 clients, the firm's line and one empty row for typing: 1 + 21 + 1 = 23.
    EXPECT_EQ(w.Grid1->rows(), 23) << "21 rows and an empty one";
    for (int row = 1; row <= 21; ++row) {
        EXPECT_FALSE(w.Grid1->text(row, Col::ClientName).isEmpty()) << row;
        // No deposits have been run, so the shortfall is the whole margin. A line whose margin is
        // 0 is not short and keeps the plain colour.
        const bool owes = w.Grid1->text(row, Col::TotalMargin).toDouble() > 0;
        EXPECT_EQ(w.Grid1->cellBackColor(row, Col::FileCode), owes ? kShort : kSheet) << row;
        EXPECT_EQ(w.Grid1->text(row, Col::ShortFall).toDouble(), w.Grid1->text(row, Col::TotalMargin).toDouble());
    }
    // The box and the database add the doubles separately, so they are compared to within half of
    // the second decimal.
    EXPECT_NEAR(w.Text3->text().toDouble(),
                value(QStringLiteral("SELECT SUM(REGMGN) FROM %1").arg(table(tables::CUMARGIN))).toDouble(), 0.005);
}

TEST_F(MarginEditMcxTest, FourteenRowsKeepFifteenAndFifteenAddOneEmptyRow) {
    MarginEditMCX w(session);
    show(w);
    EXPECT_EQ(w.Grid1->rows(), 16) << "no rows";
    // One client may fill many rows here because the insert goes straight to the table; the check
    // against a second row belongs to Save.
    for (int i = 0; i < 14; ++i)
        margin("B1", 10, 10);
    show(w);
    EXPECT_EQ(w.Grid1->rows(), 16);
    margin("B1", 10, 10);
    show(w);
    // The grid keeps at least 15 rows below the headings and at least one of them empty. With 14
    // stored rows the fifteenth is the empty one; with 15 a sixteenth is added, which makes 17
    // with the headings.
    EXPECT_EQ(w.Grid1->rows(), 17);
    EXPECT_EQ(w.Grid1->text(15, Col::ClientId), QStringLiteral("B1"));
    EXPECT_EQ(w.Grid1->text(16, Col::ClientId), QString());
}

TEST_F(MarginEditMcxTest, EditsSaveIntoTheRegularAndSpecialMarginsAndRefreshKeepsTheDeletions) {
    for (const char* code : {"C1", "C2", "C3"}) {
        client(code);
        margin(code, 1000, 100, {{"REGMGN", 800}, {"SPLMGN", 200}});
    }
    MarginEditMCX w(session);
    show(w);
    // The name look-up on leaving "File Code" leaves the Client Id alone.
    w.Grid1->setText(4, Col::FileCode, QStringLiteral("C2"));
    // The handler is told which cell is being left; it reads the code from there and fills in the
    // name beside it.
    w.Grid1_LeaveCell(4, Col::FileCode);
    EXPECT_EQ(w.Grid1->text(4, Col::ClientName), QStringLiteral("Client C2"));
    EXPECT_EQ(w.Grid1->text(4, Col::ClientId), QString());
    w.Grid1->setText(4, Col::FileCode, QString());

    w.Grid1->setText(1, Col::TotalMargin, QStringLiteral("1,250.00"));
    w.Grid1->setText(1, Col::RegularMargin, QStringLiteral("1,000.50"));
    w.Grid1->setText(1, Col::SpecialMargin, QStringLiteral("249.5"));
    w.Grid1->setText(1, Col::SecurityAc, QStringLiteral("75"));
    // A typed row that is never saved: the Refresh below drops it, so C9 must be missing from the
    // stored rows at the end.
    w.Grid1->setText(4, Col::FileCode, QStringLiteral("C9"));
    w.Grid1->setText(4, Col::ClientId, QStringLiteral("C9"));
    w.Grid1->setText(4, Col::TotalMargin, QStringLiteral("300"));
    // Command5 deletes the current row, so the row has to be made current first.
    w.Grid1->setCurrent(2, Col::FileCode);
    w.Command5_Click();  // C2 goes
    w.Command6_Click();
    EXPECT_EQ(w.Text1->text(), QString()) << "Refresh empties the date";
    EXPECT_EQ(w.Grid1->rows(), 11);
    EXPECT_EQ(w.pendingDeletions.size(), 1) << "the deletion stays marked";

    // C2 is still in the table and comes back as row 2, so C3 is row 3 again. The typed amounts
    // were lost with the Refresh and are entered anew, except Security A/c, which therefore ends
    // as 0 and not 75.
    show(w);
    w.Grid1->setText(1, Col::TotalMargin, QStringLiteral("1,250.00"));
    w.Grid1->setText(1, Col::RegularMargin, QStringLiteral("1,000.50"));
    w.Grid1->setText(1, Col::SpecialMargin, QStringLiteral("249.5"));
    w.Grid1->setCurrent(3, Col::FileCode);  // C3 goes too
    w.Command5_Click();
    w.Command3_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Margin File Saved Successfully"});
    EXPECT_EQ(stored(), (QStringList{"C1|1250|1000.5|249.5|100|0"}))
        << "C2 deleted though shown again after Refresh, C3 deleted";
    EXPECT_TRUE(w.pendingDeletions.isEmpty()) << "cleared once saved";
}

// Leaving the date box takes the new day's collateral price day with it, so
// that a "KWO*" statement of the new day prices its collateral there.
TEST_F(MarginEditMcxTest, TheNewDayBringsItsCollateralPriceDay) {
    session.vars.companyName = QStringLiteral("KWORLD FX");
    session.vars.compPrefix = QStringLiteral("KWO");
    const QDate today = QDate::currentDate();
    QDate loadDays = today;  // the latest price day on or before the day the window opens
    // The dates ascend, so the last one not after today wins. The expected value follows the day
    // of the run; before 14-12-2026 no price day qualifies and today itself is expected.
    for (const QDate& d : {QDate(2026, 12, 14), QDate(2026, 12, 15), QDate(2026, 12, 17)}) {
        insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 10}, {"VALUEDATE", d}});
        if (d <= today)
            loadDays = d;
    }
    MarginEditMCX w(session);
    EXPECT_EQ(w.collateralPriceDate, loadDays) << "at Load, the load day's";
    w.Text1->setText(QStringLiteral("16-12-2026"));
    w.Text1_LostFocus();
    // The 16th has no price of its own: the 15th is the latest day before it, and the 17th must
    // not be taken although it is stored.
    EXPECT_EQ(w.collateralPriceDate, QDate(2026, 12, 15));
    const MarginStatementRequest r = w.statementRequest();
    EXPECT_TRUE(r.pinCollateralPrices);
    EXPECT_EQ(r.collateralPriceDate, QDate(2026, 12, 15));
    EXPECT_EQ(r.rules.clearingCorporation, QStringLiteral("MCCIL"));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("16-12-2026"));
}

TEST_F(MarginEditMcxTest, TheDepositRunLeavesTypedEditsUntilSave) {
    client("D1");
    // The deposit of 5 leaves D1 short, while PRO1 below starts from 0 against a margin of 700.
    margin("D1", 1000, 5, {{"REGMGN", 1000}});
    client("PRO1");
    margin("PRO1", 700, 0);
    MarginEditMCX w(session);
    show(w);
    w.Grid1->setText(1, Col::SecurityAc, QStringLiteral("123"));
    w.Check18->setChecked(true);  // "Ignore PRO"
    w.Command11->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data Updated Successfully"))
        << dialogs.texts().join('|').toStdString();
    // Showing the day again would replace the typed 123 with the stored value, so a surviving 123
    // proves that the run touched the table and left the grid.
    EXPECT_EQ(w.Grid1->text(1, Col::SecurityAc), QStringLiteral("123")) << "the grid is not shown again";
    EXPECT_EQ(value(QStringLiteral("SELECT DEPOSITMARGIN FROM %1 WHERE CLIENTCD = 'PRO1'").arg(table(tables::CUMARGIN)))
                  .toDouble(),
              700)
        << "own accounts deposit their margin";
}

// The statements go to the program's folder, a folder a day; "Email With
// Log" hands over the day's real codes and "Dos Print" the day's statement.
TEST_F(MarginEditMcxTest, TheStatementButtonsWriteTheDaysFilesAndHandTheRealCodes) {
    // Chosen for their sort order: "0A1" comes before every letter and "ZB9" after a bare "Z", so
    // a range fixed at "A" to "Z" would miss both ends.
    for (const char* code : {"0A1", "M1", "ZB9"}) {
        client(code);
        margin(code, 1000, 500, {{"REGMGN", 900}, {"SPLMGN", 100}});
    }
    ScreenRegistry registry;
    registry.bind(session, nullptr, nullptr);
    QVariantMap handed;
    bool fetched = false;
    registry.attach(QStringLiteral("frmsendmail"), [&](Session&, const QVariantMap& inputs) {
        handed = inputs;
        return new QWidget;
    });
    // The mail button has to open the screen and then run this action on it; the flag shows that
    // the second step took place.
    registry.attachAction(QStringLiteral("frmsendmail"), QStringLiteral("Get Data"), [&](QWidget*) { fetched = true; });
    QString penalty;
    registry.attach(QStringLiteral("ShortPenal"), [&](Session&, const QVariantMap&) {
        penalty = QStringLiteral("opened");
        return new QWidget;
    });
    // Both screens are attached before this point, because the window decides in construction
    // which buttons to enable.
    MarginEditMCX w(session, &registry);
    EXPECT_TRUE(w.penalpos->isEnabled());
    show(w);

    w.Command7->click();  // Export(F7), "Daily Margin"
    EXPECT_EQ(dialogs.texts(), QStringList{"Margin Report Exported Successfully"});
    const QString day = QDir(folder.path()).filePath(QStringLiteral("16122026"));
    // One file per client, with code, day and exchange in the name.
    EXPECT_EQ(test::entries(day),
              (QStringList{"MGN_0A1_16122026_MCX.Pdf", "MGN_M1_16122026_MCX.Pdf", "MGN_ZB9_16122026_MCX.Pdf"}));
    // Reading the text back needs the pdftotext and pdfinfo programs on the machine. The "-" sends
    // the text to standard output.
    const QString m1 = QString::fromUtf8(
        test::run(QStringLiteral("pdftotext"), {QDir(day).filePath("MGN_M1_16122026_MCX.Pdf"), "-"}).out);
    const test::Outcome info = test::run(QStringLiteral("pdfinfo"), {QDir(day).filePath("MGN_M1_16122026_MCX.Pdf")});
    EXPECT_EQ(info.code, 0);
    EXPECT_TRUE(info.out.contains("Pages:")) << info.out.toStdString();
    EXPECT_TRUE(m1.contains(QStringLiteral("Regular Margin"))) << m1.toStdString();
    EXPECT_TRUE(m1.contains(QStringLiteral("MCCIL"))) << m1.toStdString();
    // A client's statement must not carry another client's data.
    EXPECT_FALSE(m1.contains(QStringLiteral("Client ZB9")));

    w.Command4->click();  // Email With Log
    EXPECT_TRUE(fetched);
    EXPECT_EQ(handed.value(QStringLiteral("firstCode")).toString(), QStringLiteral("0A1"));
    EXPECT_EQ(handed.value(QStringLiteral("lastCode")).toString(), QStringLiteral("ZB9")) << "not \"Z\"";
    EXPECT_EQ(handed.value(QStringLiteral("folder")).toString(), day);
    EXPECT_EQ(handed.value(QStringLiteral("exchange")).toString(), QStringLiteral("MCX"));

    {
        const test::PrintPipe pipe(site.path());
        // The print command is set just before the click, and the output is read inside the block
        // because the pipe lasts no longer than that.
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), pipe.command});
        w.Command8->click();  // Dos Print(F12), "Daily Margin"
        // The one message is still that of the export, so neither the mail button nor the print
        // raised another.
        ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.texts().join('|').toStdString();
        const QString printed = pipe.printed();
        EXPECT_TRUE(printed.contains(QStringLiteral("Client 0A1")) && printed.contains(QStringLiteral("Client ZB9")))
            << printed.toStdString();
    }

    w.penalpos->click();
    EXPECT_EQ(penalty, QStringLiteral("opened"));

    w.Text1->clear();
    // With the date box empty the button must stop at the missing date.
    w.Command9->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Margin Date is Missing!"));
    // The lookup can come back empty, so it is tested before the screen is closed.
    if (QWidget* open = registry.openWindow(QStringLiteral("frmsendmail")))
        open->close();
    if (QWidget* open = registry.openWindow(QStringLiteral("ShortPenal")))
        open->close();
}

}  // namespace

/*
 * Drives the account and ledger windows as a user would, filling boxes and pressing buttons, then
 * checks boxes, grids, messages, files and stored rows. The windows share the session, the
 * database and one screen registry, through which a double click in one opens the next. Dialogs
 * are answered from queues, so an answer or file name must be queued before the click that asks
 * for it. Amounts in the ledger window are signed with credit positive, so a debit balance reads
 * as negative.
 */
#include "LedgerBook.h"
#include "OpenedFiles.h"
#include "TestFiles.h"
#include "accounts/screens/AttachLedgerScreens.h"
#include "accounts/screens/BalsheetFrm.h"
#include "accounts/screens/COFINLED.h"
#include "accounts/screens/ClFinLed_New.h"
#include "accounts/screens/TrialSumm2.h"
#include "accounts/screens/acgrouptransfer.h"
#include "accounts/screens/acheadmst.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

// The full chart and year of postings are not loaded here; each test creates just the accounts and
// entries it needs, which keeps row numbers and totals predictable.
class LedgerScreensTest : public LedgerBook {
protected:
    LedgerScreensTest() {
        session.exchanges = kExchanges;
        session.currentExchange = "NSE";
        // The ledger screens are attached to the registry before it is bound to the session, and
        // both steps come before any test opens a window by name.
        accounts::attachLedgerScreens(windows);
        windows.bind(session, nullptr, nullptr);
    }
    void expectLast(const char* title, const char* text) {
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the
        // lines below from reading the last message of an empty list.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.last().title, QString::fromLatin1(title));
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(text));
    }
    template <class W>
    W* window(const char* name) {
        // The cast gives null when no window of type W comes back, so callers assert on the result
        // before using it.
        return qobject_cast<W*>(windows.openWindow(QString::fromLatin1(name)));
    }
    ScreenRegistry windows;
};

TEST_F(LedgerScreensTest, AHeadsOpeningBalanceReadsGroupedAmountsOrIsRefused) {
    // Commas may group by lakhs (1,50,000) or by thousands (150,000.50), and a blank may group
    // too. A last group of two digits, a decimal comma or trailing letters refuse the whole text;
    // it is not cut down to a leading number such as 12.
    const struct {
        const char* code;
        const char* typed;
        std::optional<double> stored;  // OPBAL of BSE, a debit negative; none when refused
    } cases[] = {
        {"BANK3", "1,50,000", -150000},   {"BANK4", "150,000.50", -150000.5},  {"BANK5", "1 500", -1500},
        {"BANK6", "15,00", std::nullopt}, {"BANK7", "1.500,00", std::nullopt}, {"BANK8", "12abc", std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case gets a new window, so text kept after a refusal cannot leak into the next one.
        accounts::acheadmst head(session);
        head.Combo1->setCurrentText("BSE");
        head.Text1->setText(c.code);
        // Setting the text from code does not move the focus, so the handler that normally runs on
        // leaving the box is called by hand.
        head.Text1_LostFocus();
        head.Text2->setText("A BANK");
        head.Text3->setText("Current Assets");
        head.Text4->setText("Bank Accounts");
        head.text5->setText(c.typed);
        // The typed amount has no sign. This option marks it as a debit, which is why 1,50,000 is
        // stored as -150000.
        head.Option1->setChecked(true);
        head.Command3->click();
        const QString opening =
            "SELECT OPBAL FROM " + table(tables::CUPARTYMST_FIXES) + " WHERE PARTY_CD = ? AND EXCHANGE = 'BSE'";
        if (c.stored) {
            expectLast("Message", "Client A/c Successfully Saved");
            EXPECT_DOUBLE_EQ(value(opening, {QString::fromLatin1(c.code)}).toDouble(), *c.stored) << c.typed;
        } else {
            expectLast("Validate", "Invalid Opening Balance!");
            EXPECT_EQ(head.text5->text(), QString::fromLatin1(c.typed)) << "the box keeps what was typed";
            EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = ?", {QString::fromLatin1(c.code)}), 0) << c.typed;
        }
    }
}

// Follows one head through its whole life: saved, shown again, found in the balance sheet, drilled
// down to its ledger, moved to another group and deleted. The steps build on each other, so their
// order matters.
TEST_F(LedgerScreensTest, AHeadWithAnOpeningDebitShowsInTheSheetDrillsToItsLedgerMovesAndGoes) {
    accounts::acheadmst head(session);
    head.Combo1->setCurrentText("BSE");
    head.Text1->setText("BANK2");
    head.Text1_LostFocus();
    head.Text2->setText("ICICI BANK");
    head.Text3->setText("Current Assets");
    head.Text4->setText("Bank Accounts");
    head.text5->setText("1500");
    head.Option1->setChecked(true);
    head.Command3->click();
    expectLast("Message", "Client A/c Successfully Saved");
    EXPECT_TRUE(head.Text1->text().isEmpty());

    // Shown again: Debit 1500 on BSE; another exchange shows its own balance.
    head.Combo1->setCurrentText("BSE");
    // A successful save empties the window, so the code is entered again to load the head back
    // from the database.
    head.Text1->setText("BANK2");
    head.Text1_LostFocus();
    EXPECT_EQ(head.text5->text(), "1500.00");
    EXPECT_TRUE(head.Option1->isChecked());
    head.Combo1->setCurrentText("NSE");
    // The opening belongs to one exchange. Only BSE has 1500, so switching to NSE has to show 0.00
    // and not leave the earlier figure standing.
    head.Combo1_Click();
    EXPECT_EQ(head.text5->text(), "0.00");

    accounts::BalsheetFrm sheet(session, windows);
    EXPECT_EQ(sheet.Grid1->text(2, 4), "1500.00");
    EXPECT_EQ(sheet.Grid1->text(11, 4), "1500.00");
    EXPECT_EQ(sheet.Grid1->rows(), 13) << "the opening has no other side: a difference row";
    // Row 2 is the Current Assets line at this point, as the group window it opens lists Bank
    // Accounts.
    sheet.Grid1_DblClick(2, 3);
    auto* groups = window<accounts::TrialSumm2>("TrialSumm2");
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->Grid1->text(1, 1), "Bank Accounts");
    EXPECT_EQ(groups->Text4->text(), "1500.00");
    // Emitting the grid's signal also tests that the window is connected to it, which a direct
    // call to the handler would not.
    Q_EMIT groups->Grid1->cellDoubleClicked(1, 1);
    auto* accountsShown = window<accounts::TrialSumm3>("TrialSumm3");
    ASSERT_TRUE(accountsShown);
    EXPECT_EQ(accountsShown->Grid1->text(1, 1), "BANK2");
    Q_EMIT accountsShown->Grid1->cellDoubleClicked(1, 1);
    auto* ledger = window<accounts::ClFinLed_New>("ClFinLed_New");
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->Text1->text(), "BANK2");
    // The sheet and the group window show the debit as a plain 1500.00, while the ledger shows it
    // signed. Opening and closing agree because nothing else is posted to BANK2.
    EXPECT_EQ(ledger->Text6->text(), "-1500.00");
    EXPECT_EQ(ledger->Text15->text(), "-1500.00");
    EXPECT_EQ(ledger->Label21->text(), " Debit");

    accounts::acgrouptransfer transfer(session);
    transfer.Text1->setText("BANK2");
    transfer.Text1_LostFocus();
    EXPECT_EQ(transfer.Text3->text(), "Current Assets");
    transfer.Text5->setText("Investments");
    transfer.Text6->setText("Deposits");
    transfer.Command3->click();
    expectLast("Message", "Account Successfully Transfered");
    // The sheet was filled before the transfer and has to be refreshed. The same 1500.00 then
    // stands in row 4 under its new group.
    sheet.Command2_Click();
    EXPECT_EQ(sheet.Grid1->text(4, 4), "1500.00");

    // Deleting asks for confirmation, so the Yes must be waiting before the button is clicked.
    dialogs.answers.push_back(ui::Answer::Yes);
    head.Text1->setText("BANK2");
    head.Command4->click();
    expectLast("Message", "Client Successfully Deleted");
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'BANK2'"), 0);
}

// The window shows each client's file as the run writes it, text and PDF
// alike, and clears the caption when the run is over.
TEST_F(LedgerScreensTest, TheFinancialLedgerExportShowsEveryClientAsHisFileIsWritten) {
    for (const char* code : {"C1", "C2", "C3"})
        account(code, QStringLiteral("CLIENT %1").arg(code), "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank Accounts");
    // Only C1 and C3 get an address. C2 and BANK stay without one, which separates the PDF run
    // from the text run.
    db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = PAR_CODE || '@client.test' WHERE PAR_CODE IN ('C1', 'C3')")
                     .arg(table(tables::CUPARTYMST)));
    post({2024, 4, 2},
         {line("C1", "NSE", 10, 0), line("C2", "NSE", 20, 0), line("C3", "NSE", 5, 0), line("BANK", "NSE", 0, 35)});
    const struct {
        bool pdf;
        QStringList clients;  // those with a file: a PDF only for a client with an address
    } cases[] = {{false, {"BANK", "C1", "C2", "C3"}}, {true, {"C1", "C3"}}};
    for (const auto& c : cases) {
        // A new folder for each pass keeps the text files of the first run out of the file count
        // of the second.
        QTemporaryDir folder;
        accounts::COFINLED w(session, windows);
        w.Text3->setText("01-04-2024");
        w.Text4->setText("30-04-2024");
        w.Text5->setText(folder.path());
        w.Check3->setChecked(c.pdf);
        // Captions collect across windows and runs, so they are cleared right before the click to
        // leave only those of this run.
        dialogs.progressCaptions.clear();
        w.Command1->click();
        ASSERT_FALSE(dialogs.progressCaptions.empty()) << c.pdf;
        EXPECT_EQ(dialogs.progressCaptions.back(), QString()) << "the caption goes with the run";
        QStringList shown;
        // The last caption is the empty one that ends the run, so the loop stops before it.
        // Writing i + 1 < size also avoids the wrap-around that size - 1 would give on an empty
        // list.
        for (size_t i = 0; i + 1 < dialogs.progressCaptions.size(); ++i) {
            const QString& caption = dialogs.progressCaptions[i];
            EXPECT_TRUE(caption.startsWith(QStringLiteral("Financial Ledger files written: %1, last ").arg(i + 1)))
                << caption.toStdString();
            shown << caption.section(QStringLiteral("last "), 1);
        }
        // The captions come in the order of writing, which is not under test, so they are sorted
        // to match the alphabetical lists above.
        shown.sort();
        EXPECT_EQ(shown, c.clients) << c.pdf;
        // The run writes into a subfolder named after the To date, here 30-04-2024 without its
        // dashes.
        EXPECT_EQ(QDir(folder.filePath("30042024")).entryList(QDir::Files).size(), c.clients.size()) << c.pdf;
        // A depth of zero means that every busy state begun during the run was also ended.
        EXPECT_EQ(dialogs.busyDepth, 0);
    }
}

TEST_F(LedgerScreensTest, ShowRefusesWhatItCannotShow) {
    accounts::ClFinLed_New ledger(session, windows);
    struct Case {
        const char* code;
        const char* from;
        const char* to;
        const char* message;
    };
    // Each case spoils one thing and sets all three boxes again, so nothing carries over. C1 is
    // never created here, yet the date messages appear, so they do not depend on the account
    // existing.
    for (const Case& c :
         {Case{"", "01-04-2024", "31-03-2025", "Client Code is Missing!"},
          Case{"C1", "", "31-03-2025", "From Date is Missing!"}, Case{"C1", "01-04-2024", "", "To Date is Missing!"},
          Case{"C1", "02-04-2024", "01-04-2024", "Invalid Date Range!"}}) {
        ledger.Text1->setText(c.code);
        ledger.Text11->setText(c.from);
        ledger.Text12->setText(c.to);
        EXPECT_FALSE(ledger.Command2_Click());
        expectLast("Validate", c.message);
    }
}

TEST_F(LedgerScreensTest, ShowFillsBeyondTheEmptyGridAndAShorterLedgerReplacesIt) {
    account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("C2", "CLIENT TWO", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank Accounts");
    // Twelve receipts, one a day and each as large as its day number, outgrow the nine empty rows.
    // Their sum is 78, and the amount in the last row tells which day ended up there.
    for (int day = 1; day <= 12; ++day)
        post({2024, 4, day}, {line("C1", "NSE", 0, day, QStringLiteral("BRV%1").arg(day), "Cheque Recd", "V"),
                              line("BANK", "NSE", day, 0)});
    post({2024, 4, 3}, {line("C2", "NSE", 0, 7, "BRV99", "Cheque Recd", "V"), line("BANK", "NSE", 7, 0)});
    accounts::ClFinLed_New ledger(session, windows);
    // Handing over the code together with the show flag fills the window as if Show had been
    // pressed.
    ledger.take({{"Text1", "C1"}, {"show", true}});
    // Row 0 holds the headings, so this is both the number of ledger rows and the index of the
    // last one.
    const int lines = ledger.Grid1->rows() - 1;
    ASSERT_GE(lines, 12);
    EXPECT_EQ(ledger.Grid1->text(lines, 7), "12.00") << "the last day's receipt ends the ledger";
    EXPECT_EQ(ledger.Grid1->text(lines, 8), ledger.Text15->text());

    // The same window is used again on purpose: C2 has a single receipt of 7, so any row left over
    // from C1 would show up in the row count.
    ledger.take({{"Text1", "C2"}, {"show", true}});
    EXPECT_EQ(ledger.Grid1->rows(), 10) << "the empty grid's nine rows, no more";
    EXPECT_EQ(ledger.Text15->text(), "7.00");
}

TEST_F(LedgerScreensTest, ExportsWriteTheShownAccountsLedger) {
    account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank Accounts");
    opening("C1", "NSE", -500);
    post({2024, 4, 5}, {line("C1", "NSE", 0, 120.5, "BRV1", "Cheque Recd", "V"), line("BANK", "NSE", 120.5, 0)});
    QTemporaryDir folder;
    session.applicationFolder = folder.path();
    OpenedFiles opened;
    accounts::ClFinLed_New ledger(session, windows);
    ledger.take({{"Text1", "C1"}, {"show", true}});
    EXPECT_EQ(ledger.Text15->text(), "-379.50");
    ledger.Text1->setText("C2");  // typed after Show: the exports keep to the account shown
    ledger.Text1->setText("C1");
    // Choosers take their answers from this queue in order: this path goes to the text export, and
    // the workbook's path is queued only before its own button is clicked.
    dialogs.files.push_back(folder.filePath("ledger.txt"));
    ledger.Command7->click();
    EXPECT_EQ(ledger.Text13->text(), folder.filePath("ledger.txt")) << "the file chosen on \"Save to File\"";
    ledger.Command6->click();
    expectLast("Message", "Financial Ledger Exported Successfully!");
    QFile text(folder.filePath("ledger.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().contains("Cheque Recd"));

    // The workbook asks for its file under the client and the ledger's last day.
    const QString sheet = folder.filePath("C1_FinLedger.xlsx");
    dialogs.files.push_back(sheet);
    ledger.Picture1->click();
    // The second chooser is at index 1, after the one for the text file. It proposes a name ending
    // in the To date, but the queued path decides where the workbook goes.
    EXPECT_EQ(QFileInfo(dialogs.chooserStarts.value(1)).fileName(), "C1_FinLedger " + ledger.Text12->text() + ".xlsx");
    expectLast("Message", ("File Export to " + sheet).toUtf8().constData());
    EXPECT_EQ(opened.paths, QStringList{sheet}) << "the spreadsheet opens once written";
    // The saved workbook is read back by a separate library. Each filled cell becomes a list of
    // its value as text, number format, bold flag and font size, and the merged ranges are stored
    // beside them under their own key.
    const auto cells = QJsonDocument::fromJson(python(R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(open(sys.argv[1], "rb")).worksheets[0]
cells = {c.coordinate: [str(c.value), c.number_format, bool(c.font.b), float(c.font.sz or 0)]
         for row in sheet.iter_rows() for c in row if c.value is not None}
cells["merged"] = sorted(str(r) for r in sheet.merged_cells.ranges)
print(json.dumps(cells))
)",
                                                      {sheet}))
                           .object();
    // The index picks from that list: 0 is the value, 1 the number format, 2 bold and 3 the size.
    const auto cell = [&](const char* at, int i) { return cells.value(QLatin1String(at)).toArray().at(i); };
    EXPECT_EQ(cell("A3", 0).toString(), "Client Code - C1 - Name - CLIENT ONE");
    EXPECT_EQ(cell("A3", 3).toDouble(), 11.0) << "the titles are 11 point";
    EXPECT_EQ(cells.value("merged").toArray(), (QJsonArray{"A1:H1", "A2:H2", "A3:H3"}));
    EXPECT_TRUE(cell("A4", 2).toBool()) << "the headings are bold";
    EXPECT_EQ(cell("B5", 0).toString(), "Opening Balance");
    EXPECT_EQ(cell("E5", 0).toString(), "O");
    EXPECT_EQ(cell("F5", 0).toString(), "500");
    // The closing balance is -500 + 120.5 = -379.5. The cell holds the bare number, and its two
    // decimals come from the format checked next.
    EXPECT_EQ(cell("H6", 0).toString(), "-379.5");
    EXPECT_EQ(cell("H6", 1).toString(), "0.00");
}

TEST_F(LedgerScreensTest, RefreshKeepsTheChoicesForTheNextClientAndClearsWhatWasShownOfTheLast) {
    account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank Accounts");
    opening("C1", "NSE", -500);
    post({2024, 4, 5}, {line("C1", "NSE", 40, 0, "DLYMTM050424", "MTM"), line("BANK", "NSE", 0, 40)});
    accounts::ClFinLed_New ledger(session, windows);
    // These three choices are made before the ledger is shown and have to survive Refresh; the two
    // lists changed after Show go back to their defaults.
    ledger.Combo2->setCurrentText("Daily MTM Bills");
    ledger.Text14->setText("MT");
    ledger.Check5->setChecked(true);
    ledger.take({{"Text1", "C1"}, {"show", true}});
    // The balance is the opening -500 less the debit of 40. This check and the next prove that the
    // window was really filled, as otherwise the checks for empty boxes would pass without Refresh
    // doing anything.
    ASSERT_EQ(ledger.Text15->text(), "-540.00");
    ASSERT_EQ(ledger.Grid1->text(1, 3), "DLYMTM050424");
    ledger.Combo1->setCurrentText("NSE");
    ledger.Combo3->setCurrentText("Bill No");

    ledger.Command3->click();
    EXPECT_EQ(ledger.Combo2->currentText(), "Daily MTM Bills");
    EXPECT_EQ(ledger.Text14->text(), "MT");
    EXPECT_TRUE(ledger.Check5->isChecked());
    EXPECT_EQ(ledger.Combo1->currentText(), "All");
    EXPECT_EQ(ledger.Combo3->currentText(), "Date");
    for (QLineEdit* box : {ledger.Text1, ledger.Text2, ledger.Text3, ledger.Text4, ledger.Text5, ledger.Text6,
                           ledger.Text7, ledger.Text15, ledger.Text8, ledger.Text9, ledger.Text10})
        EXPECT_TRUE(box->text().isEmpty()) << box->text().toStdString();
    EXPECT_TRUE(ledger.Label21->text().isEmpty());
    EXPECT_TRUE(ledger.Grid1->text(1, 3).isEmpty());
    // With the code cleared, Show must refuse instead of bringing back the last client.
    EXPECT_FALSE(ledger.Command2_Click());
    expectLast("Validate", "Client Code is Missing!");

    // The window's own menu, each item with its key.
    const auto* bar = ledger.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&Options");
    QStringList items;
    // The shortcut is added after a blank only when there is one, so an item without a key
    // compares as its bare text.
    for (const QAction* a : bar->actions()[0]->menu()->actions())
        items << a->text() + (a->shortcut().isEmpty() ? QString() : " " + a->shortcut().toString());
    EXPECT_EQ(items, QStringList({"Client Help F3", "Show F8", "Refresh F2", "Export F7", "Print F12", "Exit",
                                  "Export To Excel"}));
}

}  // namespace
}  // namespace velto::test

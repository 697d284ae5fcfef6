/*
 * Drives the bank master screen, its look-up window and the bank file import against a test
 * database, and compares the stored rows afterwards. The MICR code identifies a bank throughout:
 * saving, loading and importing all find their row by it. The look-up hands a picked row back to
 * the screen, while the import is run both through the screen's buttons and directly with a
 * request. Expected rows are written as joined text in which "~" marks a column without text.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "TestFiles.h"
#include "common/screens/BankMasterHelp.h"
#include "masters/BankMaster.h"
#include "masters/screens/BankMaster.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;
using masters::BankMaster;

namespace {

// Each test gets its own temporary folder for bank files, removed again when the fixture is
// destroyed.
class BankMasterTest : public test::MastersTest {
protected:
    // A nullptr argument becomes a null QString, which is how the tests create banks without a
    // code, an IFSC or an address.
    void bank(const char* code, const char* name, const char* micr, const char* ifsc, const char* add1 = nullptr) {
        db().execute(QStringLiteral("INSERT INTO %1 (BANKCODE, BANKNAME, MICR, IFSCCODE, ADD1) VALUES (?, ?, ?, ?, ?)")
                         .arg(table("BANKMASTER")),
                     {QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(micr),
                      QString::fromLatin1(ifsc), QString::fromLatin1(add1)});
    }
    // MICR comes first in the joined text, so the sort orders the banks by it and the result does
    // not depend on the order the database returns.
    QStringList banks() {
        QStringList list =
            rows(QStringLiteral("SELECT MICR, BANKCODE, BANKNAME, ADD1, ADD2, ADD3, CITY, PINCODE, IFSCCODE "
                                "FROM %1")
                     .arg(table("BANKMASTER")));
        list.sort();
        return list;
    }
    // A bank file of `lines` ("~"-separated, CR LF ends) in the test's folder.
    QString file(const QStringList& lines, const char* name = "CD10.txt") {
        // The default name is reused, so a second call within a test overwrites the earlier file.
        const QString path = folder.filePath(QString::fromLatin1(name));
        // No lines must give a file of zero bytes. Joining an empty list and adding the line end
        // would leave one empty line, which is a different case for the import.
        test::write(path, lines.isEmpty() ? QByteArray()
                                          : (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return path;
    }
    // One line of the layout: serial, MICR, ?, name, three address lines, city, ?, ?, ?, pin code.
    static QString line(const QString& micr, const QString& name, const QString& add2 = QStringLiteral("ROAD"),
                        const QString& city = QStringLiteral("MUMBAI")) {
        // Some values are untidy on purpose: the first address line has blanks around it and the
        // pin code has seven digits. The import stores them as "FORT BRANCH" and "400001".
        return QStringList{QStringLiteral("1"),
                           micr,
                           QStringLiteral("X"),
                           name,
                           QStringLiteral("  FORT BRANCH  "),
                           add2,
                           QStringLiteral("AREA"),
                           city,
                           QString(),
                           QString(),
                           QString(),
                           QStringLiteral("4000011")}
            .join(u'~');
    }

    QTemporaryDir folder;
};

TEST_F(BankMasterTest, SaveShowAndRefreshOneBank) {
    BankMaster w(session);
    EXPECT_EQ(w.txtIfsc->maxLength(), 16);
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(w.actRefresh->shortcut(), QKeySequence(Qt::Key_F2));

    // Without a MICR nothing may reach the table, hence the count of 0 after the message.
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("MICR No. is Mandatory!"));
    EXPECT_EQ(count("BANKMASTER"), 0);

    // A MICR without a row empties the rest and keeps itself.
    w.txtBankName->setText(QStringLiteral("OLD"));
    w.txtMicr->setText(QStringLiteral("400002001"));
    // Setting the text moves no focus, so the handler that loads the bank is called directly.
    w.txtMicr_LostFocus();
    EXPECT_EQ(w.txtBankName->text(), QString());
    EXPECT_EQ(w.txtMicr->text(), QStringLiteral("400002001"));
    w.txtBankName->setText(QStringLiteral("STATE BANK"));
    w.txtIfsc->setText(QStringLiteral("SBIN0000001"));
    w.txtCity->setText(QStringLiteral("MUMBAI"));
    w.mnuSave->trigger();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bank Details Successfully Saved"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    // A successful save empties the form, which is why the MICR has to be entered again below.
    EXPECT_EQ(w.txtMicr->text(), QString());
    // The second column stays "~": a bank first saved on the screen gets no bank code.
    EXPECT_EQ(banks(), QStringList{"400002001|~|STATE BANK|~|~|~|MUMBAI|~|SBIN0000001"});

    // Saving it again replaces every column, emptied ones included.
    w.txtMicr->setText(QStringLiteral("400002001"));
    w.txtMicr_LostFocus();
    EXPECT_EQ(w.txtIfsc->text(), QStringLiteral("SBIN0000001"));
    w.txtCity->clear();
    w.txtAdd1->setText(QStringLiteral("FORT"));
    w.cmdSave->click();
    // The cleared city is stored as empty and does not keep MUMBAI, while the IFSC loaded with the
    // row is written back unchanged.
    EXPECT_EQ(banks(), QStringList{"400002001|~|STATE BANK|FORT|~|~|~|~|SBIN0000001"});

    w.txtMicr->setText(QStringLiteral("X"));
    w.actRefresh->trigger();
    EXPECT_EQ(w.txtMicr->text(), QString());
}

// Four banks cover the edge cases: two share a name, two lack an IFSC, two lack a code, and one
// holds the SQL wildcards "%" and "_" in its data.
TEST_F(BankMasterTest, TheLookUpFindsByPrefixWithCaseAndGivesTheWholeRow) {
    bank("B1", "STATE BANK", "400002001", "SBIN0000001", "FORT");
    bank("B2", "STATE BANK", "400002002", nullptr);
    bank(nullptr, "Small Bank", "110002003", "SMAL0000003");
    db().execute(QStringLiteral("INSERT INTO %1 (BANKNAME, MICR) VALUES ('PCT_BANK', '9%9')").arg(table("BANKMASTER")));

    const struct {
        // A pointer to member lets each case name its option button before a window exists; the
        // loop applies it to a new window.
        QRadioButton* BankMasterHelp::*option;
        const char* text;
        QStringList micrs;
    } cases[] = {
        {&BankMasterHelp::optMicr, "4000", {"400002001", "400002002"}},
        {&BankMasterHelp::optMicr, "", {"400002001", "400002002", "110002003", "9%9"}},
        {&BankMasterHelp::optName, "STATE", {"400002001", "400002002"}},
        {&BankMasterHelp::optName, "small", {}},  // letter case counts
        {&BankMasterHelp::optName, "Small", {"110002003"}},
        {&BankMasterHelp::optName, "PCT_", {"9%9"}},
        {&BankMasterHelp::optName, "PCTX", {}},                      // "_" is no wildcard
        {&BankMasterHelp::optIfsc, "", {"400002001", "110002003"}},  // an empty text: those with an IFSC
        {&BankMasterHelp::optIfsc, "SBIN", {"400002001"}},
    };
    for (const auto& c : cases) {
        BankMasterHelp help(session);
        (help.*c.option)->setChecked(true);
        // QLineEdit reports a text change only when the text differs. Typing "?" first makes the
        // cases with an empty search text a real change too.
        help.txtSearch->setText(QStringLiteral("?"));
        help.txtSearch->setText(QString::fromLatin1(c.text));
        QStringList micrs = test::gridColumn(help.grid(), BankMasterHelp::MicrColumn);
        // Takes the trailing empty row off the list, so that what remains is banks alone.
        EXPECT_EQ(micrs.takeLast(), QString()) << "one empty row follows the banks";
        // Both lists are sorted, so a case checks which banks are found and not their order.
        micrs.sort();
        QStringList expected = c.micrs;
        expected.sort();
        EXPECT_EQ(micrs, expected) << c.text;
    }

    BankMasterHelp help(session);
    // Four banks and the empty row make 5.
    EXPECT_EQ(test::gridColumn(help.grid(), BankMasterHelp::CodeColumn).size(), 5) << "all banks on opening";
    // Narrows the list to one bank, so row 1 is known to be B1 before it is clicked.
    help.txtSearch->setText(QStringLiteral("400002001"));
    help.grid()->cellClicked(1, BankMasterHelp::NameColumn);
    EXPECT_TRUE(help.isVisible() || !help.picked()) << "a click outside the Code column picks nothing";
    help.grid()->cellClicked(1, BankMasterHelp::CodeColumn);
    EXPECT_TRUE(help.picked());
    EXPECT_EQ(help.V_MICR, QStringLiteral("400002001"));
    EXPECT_EQ(help.V_BANKCODE, QStringLiteral("B1"));
    EXPECT_EQ(help.V_IFSC, QStringLiteral("SBIN0000001"));
    EXPECT_EQ(help.V_BANK_ADD1, QStringLiteral("FORT")) << "the whole row comes back";
    EXPECT_EQ(help.bank.bankName, QStringLiteral("STATE BANK"));

    BankMasterHelp empty(session);
    // The four banks fill rows 1 to 4, which leaves row 5 as the empty one. Clicking its Code
    // column must not count as a pick.
    empty.grid()->cellClicked(5, BankMasterHelp::CodeColumn);  // the empty last row
    EXPECT_FALSE(empty.picked());
    EXPECT_EQ(empty.V_MICR, QString());
}

TEST_F(BankMasterTest, TheScreenTakesAPickedBankAndKeepsItsFieldsOnCancel) {
    bank("B1", "STATE BANK", "400002001", "SBIN0000001", "FORT");
    BankMaster w(session);
    w.txtMicr->setText(QStringLiteral("123"));
    w.txtBankName->setText(QStringLiteral("TYPED"));
    {
        // The handler has to be in place before the click, because the click opens a modal window
        // and returns only once that is closed. The braces end its lifetime before the next one is
        // set up.
        auto lookup = test::onModal<BankMasterHelp>([](BankMasterHelp& help) {
            EXPECT_EQ(help.txtSearch->text(), QString()) << "each use starts afresh";
            help.txtSearch->setText(QStringLiteral("4"));
            // Escape closes the look-up without a pick, so the typed values must still be on the
            // screen afterwards.
            QTest::keyClick(&help, Qt::Key_Escape);
        });
        w.cmdHelp->click();
    }
    EXPECT_EQ(w.txtMicr->text(), QStringLiteral("123"));
    EXPECT_EQ(w.txtBankName->text(), QStringLiteral("TYPED"));

    {
        auto lookup = test::onModal<BankMasterHelp>([](BankMasterHelp& help) {
            // The "4" typed before the cancel must not show up again.
            EXPECT_EQ(help.txtSearch->text(), QString());
            help.grid()->cellClicked(1, BankMasterHelp::CodeColumn);
        });
        w.cmdHelp->click();
    }
    // A pick overwrites what was typed, including the MICR that was there before.
    EXPECT_EQ(w.txtMicr->text(), QStringLiteral("400002001"));
    EXPECT_EQ(w.txtBankName->text(), QStringLiteral("STATE BANK"));
    EXPECT_EQ(w.txtAdd1->text(), QStringLiteral("FORT"));
}

// Four lines cover three branches: one already stored, one given twice and one with a name that is
// too long.
TEST_F(BankMasterTest, ImportAddsAndRefreshesBranchesKeepingTheirCodes) {
    bank("B1", "OLD NAME", "400002001", "SBIN0000001");
    BankMaster w(session);
    w.mnuBankImport->trigger();
    EXPECT_FALSE(w.fraImport->isHidden());

    // The path is queued first, since Browse takes it from the dialog.
    dialogs.files.push_back(file({line(QStringLiteral("400002001"), QStringLiteral(" STATE BANK OF INDIA ")),
                                  line(QStringLiteral("110002003"), QStringLiteral("O'BRIEN BANK")),
                                  line(QStringLiteral("110002003"), QStringLiteral("LAST WINS")),
                                  line(QStringLiteral("560001004"), QString(60, u'N'))}));
    w.cmdBrowse->click();
    w.cmdImport->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bank Detail Imported Successfully!"));
    // Counts the lines read, not the rows stored: the repeated MICR makes 4 lines but 3 banks.
    EXPECT_EQ(w.txtRecords->text(), QStringLiteral("4"));
    // B1 and its IFSC survive because the file carries neither, while name and address are
    // replaced. The name of 60 letters is cut to 50, and of the two lines for 110002003 the later
    // one stands.
    const QStringList expected{
        "110002003|~|LAST WINS|FORT BRANCH|ROAD|AREA|MUMBAI|400001|~",
        "400002001|B1|STATE BANK OF INDIA|FORT BRANCH|ROAD|AREA|MUMBAI|400001|SBIN0000001",
        "560001004|~|" + QString(50, u'N') + "|FORT BRANCH|ROAD|AREA|MUMBAI|400001|~",
    };
    EXPECT_EQ(banks(), expected);

    // The chosen file is still on the screen, so Import runs again without Browse. Rows are
    // matched by MICR, so no duplicates appear.
    w.cmdImport->click();
    EXPECT_EQ(banks(), expected) << "a second import rewrites the same rows";

    masters::BankImportRequest request;
    // Needs a file of its own, as the earlier O'BRIEN line was overwritten by the line after it.
    // The apostrophe is stored as a blank.
    request.path = file({line(QStringLiteral("700001005"), QStringLiteral("O'BRIEN BANK"))}, "apostrophe.txt");
    const RunResult apostrophe = masters::importBankFile(session, request);
    EXPECT_EQ(apostrophe.outcome, Outcome::Done) << apostrophe.message.text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT BANKNAME FROM %1 WHERE MICR = '700001005'").arg(table("BANKMASTER"))),
              QStringList{"O BRIEN BANK"});
}

TEST_F(BankMasterTest, AFileWithAFaultyLineImportsNothing) {
    bank("B1", "OLD NAME", "400002001", "SBIN0000001");
    const QString good = line(QStringLiteral("400002001"), QStringLiteral("NEW NAME"));
    // Covers a wrong field count, an empty line, a missing MICR and two texts one character over
    // their limit. An address line or city that is too long refuses the file, unlike a long bank
    // name, which is cut.
    const struct {
        QString faulty;
        QString reason;
    } cases[] = {
        {QStringLiteral("1~400002009~X~SHORT BANK~A~B~C~D"), "12 fields needed, 8 found"},
        {QString(), "empty line"},
        {line(QString(), QStringLiteral("NO MICR BANK")), "no MICR code"},
        {line(QStringLiteral("400002010"), QStringLiteral("LONG ROAD"), QString(151, u'R')),
         "ADD2: \"" + QString(151, u'R') + "\" is longer than 150 characters"},
        {line(QStringLiteral("400002011"), QStringLiteral("LONG CITY"), QStringLiteral("ROAD"), QString(51, u'C')),
         "CITY: \"" + QString(51, u'C') + "\" is longer than 50 characters"},
    };
    for (const auto& c : cases) {
        masters::BankImportRequest request;
        request.path = file({good, c.faulty, good});
        const RunResult result = masters::importBankFile(session, request);
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.reason.toStdString();
        EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
        EXPECT_TRUE(result.message.text.startsWith(request.path)) << result.message.text.toStdString();
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line 2: ") + c.reason))
            << result.message.text.toStdString();
        EXPECT_EQ(result.rows, 0);
        // Still the old name: the first line alone would have changed it to NEW NAME.
        EXPECT_EQ(banks(), QStringList{"400002001|B1|OLD NAME|~|~|~|~|~|SBIN0000001"}) << c.reason.toStdString();
    }

    // An empty path and a path without a file are answered with the same message.
    const struct {
        QString path;
        const char* message;
    } refused[] = {
        {QString(), "Missing or Invalie File!"},
        {folder.filePath(QStringLiteral("none.txt")), "Missing or Invalie File!"},
    };
    for (const auto& r : refused) {
        masters::BankImportRequest request;
        request.path = r.path;
        EXPECT_EQ(masters::importBankFile(session, request).message.text, QString::fromLatin1(r.message));
    }
    masters::BankImportRequest request;
    // A file of zero bytes does exist, so it gets its own message, which begins with the path.
    request.path = file({}, "empty.txt");
    const RunResult empty = masters::importBankFile(session, request);
    EXPECT_EQ(empty.outcome, Outcome::Refused);
    EXPECT_EQ(empty.message.text, request.path + QStringLiteral(" holds no bank detail."));
}

}  // namespace

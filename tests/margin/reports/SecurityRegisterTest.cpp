/*
 * Drives the security register through its rows, its printed text, its files, its mails and its
 * screen, over one fixed set of deposits and releases around December 2026. The fixture fills the
 * client, scrip and deposit tables before each test. An export run finds its clients in the demat
 * ledger, so a test that expects files from it calls dematLedger first; a mail run works without
 * that table and takes the clients who moved something in the range. An SMTP peer in the test
 * takes the mails and refuses one address, so that log, inbox and folder can be compared.
 */
#include "Modal.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "margin/reports/SecurityRegisterFiles.h"
#include "margin/screens/FrmSecurityReg.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/reports/ReportViewer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>

namespace velto::margin {
namespace {

// File names and the mail log's name carry the last day alone, so kTo is what turns up in them, as
// 31122026.
const QDate kFrom(2026, 12, 1), kTo(2026, 12, 31);

// Flattens the rows to text, one line a row, so that a whole register compares in one expectation.
// Columns 1 and 2 hold the period and are checked here against kFrom and kTo, so rows of another
// range cannot go through this helper.
QStringList rowsOf(const report::ReportData& data) {
    QStringList out;
    for (const QVariantList& row : data.rows) {
        EXPECT_EQ(row[1].toDate(), kFrom);
        EXPECT_EQ(row[2].toDate(), kTo);
        QStringList cells;
        for (int c : {0, 3, 14, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            const QVariant& v = row[c];
            // A null prints as ~ and an empty text as nothing, which keeps the two apart: an
            // opening row has a null settlement number, a movement an empty one.
            cells << (v.isNull()         ? QStringLiteral("~")
                      : c == 3           ? v.toDate().toString(QStringLiteral("dd-MM"))
                      : c == 8 || c == 9 ? QString::number(v.toDouble())
                                         : v.toString());
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// A file that cannot be opened gives a text with its path, so a failed comparison says which file
// was lacking.
QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("missing: ") + path;
}

// A1 held 100 of S1 and released 40 before December, and deposited and
// released 10 of S2 in full; A4 holds 20 of S1 from November and moves
// nothing in December. In December A1 deposits 50 of S1, releases 30, moves
// S1 physically (both demat quantities 0) and deposits S2 without a demat
// quantity; A2 and A3 deposit once each. A scrip outside the scrip master
// and a client outside the client master are in neither part.
class SecurityRegisterTest : public test::DatabaseTest {
protected:
    SecurityRegisterTest() {
        client("A1", "Alpha One", "a1@client.test");
        client("A2", "Alpha Two", "refused@client.test");
        client("A3", "Alpha Three", {});
        client("A4", "Alpha Four", "a4@client.test");
        insert(tables::SHAREMST, {{"SH_CODE", "S1"}, {"SH_SYMBOL", "ACME"}, {"ISINCODE", "INE000A01011"}});
        insert(tables::SHAREMST, {{"SH_CODE", "S2"}, {"SH_SYMBOL", "BOLT"}, {"ISINCODE", "INE000B01012"}});
        // The five November moves feed the opening rows; they carry no reference, while the
        // December ones that must be listed are told apart by R1 to R5.
        move("A1", "S1", QDate(2026, 11, 10), 100, 0);
        move("A1", "S1", QDate(2026, 11, 20), 0, 40);
        move("A1", "S2", QDate(2026, 11, 5), 10, 0);
        move("A1", "S2", QDate(2026, 11, 6), 0, 10);
        move("A4", "S1", QDate(2026, 11, 1), 20, 0);
        move("A1", "S1", QDate(2026, 12, 5), 50, 0, "R1");
        move("A1", "S1", QDate(2026, 12, 10), 0, 30, "R2");
        move("A1", "S1", QDate(2026, 12, 12), 0, 0, "PHYS");
        // No quantity at all is another case than the two zeros of PHYS: this move is listed, as a
        // purchase of 0 and 0, and that one is left out.
        move("A1", "S2", QDate(2026, 12, 15), {}, {}, "R3");
        move("A2", "S1", QDate(2026, 12, 20), 5, 0, "R4");
        move("A3", "S2", QDate(2026, 12, 21), 7, 0, "R5");
        move("A1", "S9", QDate(2026, 12, 22), 1, 0);
        move("ZZ", "S1", QDate(2026, 12, 22), 1, 0);
        // Past the end of the range: it must change neither the opening balance nor the movements
        // of December.
        move("A1", "S1", QDate(2027, 1, 2), 1, 0);
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
    }
    void client(const QString& code, const QString& name, const QVariant& email) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", name}, {"EMAILNO", email}});
    }
    // A deposit goes in as credit, a release as debit. The two depository ids are filled only
    // beside a reference and are null without one.
    void move(const QString& client, const QString& scrip, const QDate& day, const QVariant& in, const QVariant& out,
              const QVariant& ref = {}) {
        insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", client},
                                         {"SCRIPCD", scrip},
                                         {"TRXDATE", day},
                                         {"DQTYCREDIT", in},
                                         {"DQTYDEBIT", out},
                                         {"REFNO", ref},
                                         {"SEC_DPID", ref.isNull() ? QVariant() : QVariant("IN300001")},
                                         {"SEC_DPCLIENTID", ref.isNull() ? QVariant() : QVariant("10000001")}});
    }
    // The sister back office's demat ledger, which no step of ours declares.
    void dematLedger() {
        // Made on demand and not in the constructor, because the export test first needs a
        // database without this table.
        db().dialect().createTable(
            db(), session.user, QStringLiteral("DEMATLGR"),
            db::parseColumnList(
                QStringLiteral("(CLIENTCD VARCHAR2(10), SCRIPCD VARCHAR2(10), TRXTYPE VARCHAR2(1), DDATE DATE)")));
        // Type and day both decide who is exported: A2 fails on his type, A3 on his day. A3's 5
        // January does fall within the financial year that the screen test asks for.
        for (const auto& [code, type, day] :
             {std::tuple{"A1", "C", QDate(2026, 12, 5)}, std::tuple{"A4", "C", QDate(2026, 12, 6)},
              std::tuple{"A2", "D", QDate(2026, 12, 20)}, std::tuple{"A3", "C", QDate(2027, 1, 5)}})
            insert(QStringLiteral("DEMATLGR"),
                   {{"CLIENTCD", code}, {"SCRIPCD", "S1"}, {"TRXTYPE", type}, {"DDATE", day}});
    }
    // An empty client asks for all clients.
    static SecurityRegisterRequest range(const QString& client = {}) { return {kFrom, kTo, client}; }
};

// Rows as SLNO|DDATE|CLIENTCD|SCRIPCD|SH_NAME|STATUS|SETTNO|DEBIT|CREDIT|
// SCROLLNO|ACNO|ISINCODE|CLIENTDP: the opening rows first.
TEST_F(SecurityRegisterTest, OpeningRowsThenTheMovementsOfTheRange) {
    // An opening row gives the totals of both sides and not their difference: A1's S1 shows 40 out
    // and 100 in, and his S2 stays listed at 10 and 10 though nothing is left of it. It is dated
    // the first day of the range. A movement with a quantity released, as R2's 30, is a sale; the
    // others here are purchases.
    EXPECT_EQ(rowsOf(securityRegisterRows(session, range())),
              (QStringList{
                  "0|01-12|A1|S1|ACME|Opening Bal.|~|40|100|~|~|INE000A01011|~",
                  "0|01-12|A1|S2|BOLT|Opening Bal.|~|10|10|~|~|INE000B01012|~",
                  "0|01-12|A4|S1|ACME|Opening Bal.|~|0|20|~|~|INE000A01011|~",
                  "1|05-12|A1|S1|ACME|Purchase||0|50|R1|10000001|INE000A01011|IN300001",
                  "1|10-12|A1|S1|ACME|Sale||30|0|R2|10000001|INE000A01011|IN300001",
                  "1|15-12|A1|S2|BOLT|Purchase||0|0|R3|10000001|INE000B01012|IN300001",
                  "1|20-12|A2|S1|ACME|Purchase||0|5|R4|10000001|INE000A01011|IN300001",
                  "1|21-12|A3|S2|BOLT|Purchase||0|7|R5|10000001|INE000B01012|IN300001",
              }));
    // A client who moved nothing in the range still has a register, made of his opening row.
    EXPECT_EQ(rowsOf(securityRegisterRows(session, range(QStringLiteral("A4")))),
              QStringList{"0|01-12|A4|S1|ACME|Opening Bal.|~|0|20|~|~|INE000A01011|~"});

    const test::DataCase c(QStringLiteral("margin/reports/security-register"));
    // The same rows as printed text, compared with a stored copy, so that a change of layout shows
    // even where the rows stay equal.
    c.expectText(
        QStringLiteral("SecurityRegRP.txt"),
        securityRegisterReport(session, securityRegisterRows(session, range()), {})->text(kSecurityRegisterText));

    // One firm keeps its securities as margin.
    session.vars.compPrefix = QStringLiteral("KWO");
    // The prefix changes the words and not the rows: R1 and R3 become Margin, R2 Margin Release,
    // and the opening rows keep theirs. It is set last, as the expectations above rest on the
    // usual words.
    QStringList statuses;
    for (const QVariantList& row : securityRegisterRows(session, range(QStringLiteral("A1"))).rows)
        statuses << row[6].toString();
    EXPECT_EQ(statuses, (QStringList{"Opening Bal.", "Opening Bal.", "Margin", "Margin Release", "Margin"}));
}

// The export run takes its clients from the demat ledger's collateral taken
// in: A1 and A4 (opening rows alone), not A2's release nor A3's January.
TEST_F(SecurityRegisterTest, TheExportRunWritesTheDematLedgersClients) {
    QTemporaryDir exports;
    // With true each client's file goes into a folder named by his code; with false the files lie
    // in the export folder itself.
    const RegisterFolders folders{exports.path(), true};
    // Three refusals follow: no folder given, a folder that does not exist and is not made by the
    // run, and a database without the demat ledger. The folder must still be empty after them.
    EXPECT_EQ(exportSecurityRegisters(session, range(), {}, {}).message.text, QStringLiteral("Export Path is Missing"));
    EXPECT_EQ(
        exportSecurityRegisters(session, range(), {exports.filePath(QStringLiteral("gone")), false}, {}).message.text,
        QStringLiteral("Specified Export Path does not Exist!"));
    const DocumentRun refused = exportSecurityRegisters(session, range(), folders, {});
    EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
    EXPECT_TRUE(refused.message.text.contains(QStringLiteral("DEMATLGR"))) << refused.message.text.toStdString();
    EXPECT_TRUE(QDir(exports.path()).isEmpty());

    dematLedger();
    for (int run = 0; run < 2; ++run) {  // the second writes into the folders the first made
        const DocumentRun done = exportSecurityRegisters(session, range(), folders, {});
        EXPECT_EQ(done.message.text, QStringLiteral("Report Exported Successfully"));
        EXPECT_EQ(done.message.title, QStringLiteral("Message"));
        // The documents come in client order, and the code of the last one is handed back beside
        // them.
        EXPECT_EQ(done.documents, (QStringList{exports.filePath(QStringLiteral("A1/SecReg_31122026_A1.txt")),
                                               exports.filePath(QStringLiteral("A4/SecReg_31122026_A4.txt"))}));
        EXPECT_EQ(done.lastClient, QStringLiteral("A4"));
    }
    // A1's file is written before A4's in the same run, so this also shows that nothing of the
    // earlier client is carried into the later one's file.
    const QString a4 = textOf(exports.filePath(QStringLiteral("A4/SecReg_31122026_A4.txt")));
    EXPECT_TRUE(a4.contains(QStringLiteral("Opening Bal.")) && a4.contains(QStringLiteral("Alpha Four")))
        << a4.toStdString();
    EXPECT_FALSE(a4.contains(QStringLiteral("Alpha One")));
}

// Older data may hold two codes that differ only in case: their files would
// be taken for each other's, and the run refuses before it writes any.
TEST_F(SecurityRegisterTest, CodesThatDifferOnlyInCaseRefuseEveryRunBeforeItWrites) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    dematLedger();
    // The twin gets a client record, a December movement and a ledger line, so that both the
    // export run, which looks in the ledger, and the mail run, which looks at the movements, meet
    // him beside A1.
    client("a1", "Alpha Twin", "twin@client.test");
    move("a1", "S1", QDate(2026, 12, 6), 3, 0, "R9");
    insert(QStringLiteral("DEMATLGR"), {{"CLIENTCD", "a1"}, {"SCRIPCD", "S1"}, {"TRXTYPE", "C"}, {"DDATE", kFrom}});
    const std::function<void(const QString&)> runs[] = {
        [&](const QString& folder) {
            exportSecurityRegisters(session, range(), {folder, true}, {});
        },
        [&](const QString& folder) {
            mailSecurityRegisters(session, range(), {folder, false}, peer.account(mail::Security::StartTls), {});
        },
    };
    for (const auto& run : runs) {
        QTemporaryDir exports;
        // Caught by hand because the message is checked too: it must name both codes. ADD_FAILURE
        // reports a run that goes through without throwing.
        try {
            run(exports.path());
            ADD_FAILURE() << "the twins were written";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
                QStringLiteral("The client codes A1 and a1 differ only in case")))
                << e.what();
        }
        EXPECT_TRUE(QDir(exports.path()).isEmpty());
    }
    // The mail run must refuse before its first mail as well as before its first file.
    EXPECT_TRUE(peer.received().empty());
}

// Each mail run replaces its log, which says what became of every mail.
TEST_F(SecurityRegisterTest, TheMailRunLogsWhatBecameOfEachMail) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    QTemporaryDir exports;
    const QString log = exports.filePath(QStringLiteral("SecReg_31122026.csv"));
    // A4, who has an opening balance but no December movement, gets neither a mail nor a line in
    // the log.
    const DocumentRun done =
        mailSecurityRegisters(session, range(), {exports.path(), false}, peer.account(mail::Security::StartTls), {});
    EXPECT_EQ(done.message.title, QStringLiteral("Validate"));
    // Two, because the peer refuses A2's address and A3 has none. Neither failure stops the run:
    // A3 comes after the refused A2 and is still dealt with.
    EXPECT_EQ(done.message.text,
              QStringLiteral("2 of the mails were not sent: see %1").arg(QDir::toNativeSeparators(log)));
    QStringList lines = textOf(log).split(QStringLiteral("\r\n"));
    // The heading, three clients and the empty piece after the last line end make five.
    ASSERT_EQ(lines.size(), 5) << textOf(log).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Code,Email ID,Name,Date & Time,Status"));
    // The time depends on the clock, so its length alone is checked. A plain split at commas works
    // because the fixture's names and addresses contain none.
    for (QString& line : lines.mid(1, 3))
        EXPECT_EQ(line.split(QLatin1Char(',')).value(3).size(), 20) << line.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("A1,a1@client.test,Alpha One,")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",mail sent successfully")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("A2,refused@client.test,Alpha Two,")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",mail not sent: "))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("A3,,Alpha Three,")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(",mail not sent: no e-mail address")));
    EXPECT_TRUE(QFile::exists(exports.filePath(QStringLiteral("SecReg_31122026_A3.txt"))))
        << "a client without an address still gets his file";
    const std::vector<QJsonObject> inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0][QStringLiteral("to")].toString(), QStringLiteral("a1@client.test"));
    EXPECT_EQ(inbox[0][QStringLiteral("subject")].toString(), QStringLiteral("Security Register"));
    EXPECT_EQ(inbox[0][QStringLiteral("attachments")].toArray()[0][QStringLiteral("name")].toString(),
              QStringLiteral("SecReg_31122026_A1.txt"));

    // A client in the box: his mail alone, and a log of that run alone.
    mailSecurityRegisters(session, range(QStringLiteral("A1")), {exports.path(), false},
                          peer.account(mail::Security::StartTls), {});
    // The empty piece is skipped here, which leaves the heading and A1's line.
    EXPECT_EQ(textOf(log).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 2);
}

// Two workstations that mail the registers of the day together mail each
// client once; a later run mails none of them again,
// unasked, while the refused mail is tried again unasked. Two periods
// that end on one day write the same files: they are one batch.
TEST_F(SecurityRegisterTest, ALaterRunNeverMailsARegisterAgain) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    QTemporaryDir exports;
    const auto account = peer.account(mail::Security::StartTls);
    // The run is handed over as a function so that it can be repeated from another session; it
    // must use the s and again it is given, not the fixture's own session.
    const test::BatchRunTwice runs =
        test::runBatchTwice(database, session, peer, [&](Session& s, const MailAgain& again) {
            mailSecurityRegisters(s, range(), {exports.path(), false}, account, {}, again);
        });
    // A2 and A3 are missing from the expected counts, one being refused and the other having no
    // address. The message names the batch by its last day.
    test::expectMailedOnceAndNeverAgain(
        runs, {{"a1@client.test", 1}},
        "Mail of Security Register for 31-12-2026 is in progress on another workstation!");

    // From 2 December to the same last day: another period, but the same file names. No answer
    // about mailing again is passed, so A1 must be passed over.
    const DocumentRun later =
        mailSecurityRegisters(session, {kFrom.addDays(1), kTo, {}}, {exports.path(), false}, account, {});
    EXPECT_TRUE(later.message.text.endsWith(QStringLiteral("\nNo. Of Files Sent Before: 1")))
        << later.message.text.toStdString();
    const QStringList lines = textOf(exports.filePath(QStringLiteral("SecReg_31122026.csv"))).split("\r\n");
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("A1,a1@client.test,Alpha One,")));
    EXPECT_TRUE(lines.value(1).endsWith(QStringLiteral(",mail sent before: not sent again")))
        << lines.value(1).toStdString();
    // The counts per address have not moved, so this run delivered nothing more.
    EXPECT_EQ(test::mailsPerAddress(peer), runs.afterYes);
}

// The screen opens on the financial year; a client code leaves its name or
// "Invalid Client Code!"; View shows the register; the runs leave the last
// client in the box.
TEST_F(SecurityRegisterTest, TheScreenChecksItsClientAndKeepsTheLastOne) {
    // Set before the window is built, since its date boxes are already filled when it opens.
    session.vars.finYrFrom = QDate(2026, 4, 1);
    session.vars.finYrTo = QDate(2027, 3, 31);
    FrmSecurityReg w(session, nullptr, [] { return mail::SmtpAccount(); });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Security Register"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("01-04-2026"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("31-03-2027"));
    w.Text3->setText(QStringLiteral("A2"));
    // Setting the text moves no focus, so the check on leaving the box is called directly.
    w.Text3_LostFocus();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("Alpha Two"));
    w.Text3->setText(QStringLiteral("QQ"));
    w.Text3_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));

    w.Text3->setText(QStringLiteral("A1"));
    int pages = 0;
    {
        // The handler must be in place before the click, because the viewer opens modally inside
        // it; accept closes the viewer and lets Command1_Click return.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Security Register Report"));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.Command1_Click();
    }
    // The count starts at 0, so a 1 also proves that the viewer was shown.
    EXPECT_EQ(pages, 1);

    dematLedger();
    QTemporaryDir exports;
    // With an empty box the export takes the ledger's clients over the whole financial year; A4
    // comes last and is left in the box.
    w.Text3->clear();
    w.Text5->setText(exports.path());
    w.Command3_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Successfully"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("A4"));
    // Named by the year's last day, and without a folder for the client.
    EXPECT_TRUE(QFile::exists(exports.filePath(QStringLiteral("SecReg_31032027_A4.txt"))));
}

}  // namespace
}  // namespace velto::margin

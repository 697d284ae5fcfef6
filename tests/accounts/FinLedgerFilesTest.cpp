/*
 * Checks the ledgers that are written as one file per client and mailed to the clients. One
 * selection passes through both exportFinancialLedgerFiles and mailFinancialLedgers, and each
 * returns a run that tells what was written and, for mails, what was not done or had gone before.
 * The tests read the results from outside: the files through pdftotext, qpdf and their permission
 * bits, the mails through a local SMTP peer. File names and folders depend on the last day of the
 * selection, here 30 April 2024.
 */
#include "LedgerBook.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "accounts/ClientLedgerExports.h"
#include "accounts/FinLedgerFiles.h"
#include "accounts/LedgerReports.h"
#include "common/MailRun.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace velto::test {
namespace {

// C1 and C2 have lines and a mail address, C3 has neither. Tests that need another mix add to
// these books before they run an export.
class FinLedgerFilesTest : public LedgerBook {
protected:
    void SetUp() override {
        for (const char* code : {"C1", "C2", "C3"})
            account(code, QStringLiteral("CLIENT %1").arg(code), "Sundry Debtors/Creditors",
                    "Sundry Debtors/Creditors");
        account("BANK", "BANK", "Current Assets", "Bank Accounts");
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = PAR_CODE || '@client.test' WHERE PAR_CODE IN ('C1', 'C2')")
                         .arg(table(tables::CUPARTYMST)));
        // The debits of 10 and 20 are met by the bank's credit of 30, so the entry balances.
        post({2024, 4, 2}, {line("C1", "NSE", 10, 0), line("C2", "NSE", 20, 0), line("BANK", "NSE", 0, 30)});
        selection.from = QDate(2024, 4, 1);
        selection.to = QDate(2024, 4, 30);
        // With openings ignored, a client without lines in April has no rows at all, which is why
        // C3 gets no file.
        selection.ignoreOpening = true;
        selection.mainGroup = "Sundry Debtors/Creditors";
    }
    accounts::FinLedgerRequest selection;
    QTemporaryDir folder;
};

TEST_F(FinLedgerFilesTest, FileNamesAndRefusedCodes) {
    // An empty file stands for a refused client code. The three flags go into the options in the
    // order in which they are declared here.
    struct Case {
        QString exportPath;
        bool pdf, clientWise, zembrila;
        QString client, file;
    };
    // The folder is the end date as ddMMyyyy below the export path, or below the second path,
    // "/app", when the export path is empty. The clientWise flag adds a folder named by the code,
    // so a code holding a separator or ".." would lead out of the export folder; such codes give
    // no name.
    const QList<Case> cases{
        {"/x", false, false, false, "C1", "/x/30042024/Finlgr_30042024_C1.txt"},
        {"/x", false, true, false, "C1", "/x/30042024/C1/Finlgr_30042024_C1.txt"},
        {"", false, false, false, "C1", "/app/30042024/Finlgr_30042024_C1.txt"},
        {"/x", true, false, false, "C1", "/x/30042024/Fin_C1_30042024.pdf"},
        {"/x", true, true, true, "C1", "/x/30042024/C1/FIN_30042024_C1.pdf"},
        {"/x", true, false, true, "C1", "/x/30042024/FIN_30042024_C1.pdf"},
        {"/x", false, false, false, "../C1", ""},
        {"/x", false, false, false, "A/B", ""},
        {"/x", false, false, false, "C:1", ""},
        {"/x", false, false, false, QString("C") + QChar(7), ""},
        // The characters Windows refuses in a name, and a blank code.
        {"/x", false, false, false, "C?1", ""},
        {"/x", false, false, false, "A|B", ""},
        {"/x", false, false, false, "C*", ""},
        {"/x", false, false, false, "A<B>", ""},
        {"/x", false, false, false, "  ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(accounts::financialLedgerFile({c.exportPath, "/app", c.pdf, c.clientWise, c.zembrila}, selection.to,
                                                c.client),
                  c.file)
            << c.client.toStdString();
        // The client ledger's spreadsheet keeps to the same rule.
        EXPECT_EQ(accounts::clientLedgerSheetTitle(c.client).isEmpty(), c.file.isEmpty()) << c.client.toStdString();
    }
    EXPECT_EQ(accounts::clientLedgerSheetTitle("C1"), "C1_FinLedger");
    // The title becomes part of a file name, so a code that climbs out of the folder has to give
    // an empty title.
    EXPECT_EQ(accounts::clientLedgerSheetTitle("../../X1"), QString()) << "two folders up";
}

TEST_F(FinLedgerFilesTest, EachClientsPdfIsHisLedgerAlone) {
    // C2 comes before C1 in this entry, so the clients' lines are interleaved over the month and
    // each file has to gather its own client's lines from both dates.
    post({2024, 4, 9}, {line("C2", "NSE", 0, 5), line("C1", "NSE", 7, 0), line("BANK", "NSE", 0, 2)});
    const auto run =
        accounts::exportFinancialLedgerFiles(session, selection, {folder.path(), folder.path(), true, false, false});
    // An ASSERT, since the loop below indexes both files.
    ASSERT_EQ(run.written, QStringList({folder.filePath("30042024/Fin_C1_30042024.pdf"),
                                        folder.filePath("30042024/Fin_C2_30042024.pdf")}));
    // The qualified test::run is needed because the local variable run hides the function. The "-"
    // makes pdftotext write to its standard output, which is read back here.
    const auto text = [](const QString& pdf) { return QString::fromUtf8(test::run("pdftotext", {pdf, "-"}).out); };
    // Each file of the run must read the same as a report asked for that one client. The other
    // client's name is also looked for: 2 - i gives C2 while i is 0 and C1 while i is 1.
    for (int i = 0; i < 2; ++i) {
        accounts::FinLedgerRequest alone = selection;
        alone.firstCode = alone.lastCode = QStringLiteral("C%1").arg(i + 1);
        const QString file = folder.filePath(alone.firstCode + "-alone.pdf");
        accounts::financialLedgerReport(session, alone)->exportPdf(file);
        const QString written = text(run.written[i]);
        EXPECT_EQ(written, text(file)) << i;
        EXPECT_TRUE(written.contains("CLIENT " + alone.firstCode)) << written.toStdString();
        EXPECT_FALSE(written.contains(QStringLiteral("CLIENT C%1").arg(2 - i))) << written.toStdString();
    }
}

TEST_F(FinLedgerFilesTest, LedgersAreTheirUsersAloneInFoldersOfTheirUser) {
    // The fourth value puts each file in a folder of its client, so the folder checked below is
    // one that the export made itself and not the temporary folder.
    const accounts::FinLedgerFileOptions options{folder.path(), folder.path(), true, true, false};
    const auto run = accounts::exportFinancialLedgerFiles(session, selection, options);
    ASSERT_EQ(run.written.size(), 2);
    for (const QString& file : run.written) {
        // Ledgers are private to the user who wrote them: the file is readable and writable by its
        // owner alone, and the folder can be entered by its owner alone.
        EXPECT_EQ(fileMode(file), 0600) << file.toStdString();
        EXPECT_EQ(fileMode(QFileInfo(file).path()), 0700) << file.toStdString();
    }
    const QString sheet = folder.filePath(accounts::clientLedgerSheetTitle("C1") + ".xlsx");
    accounts::ClientLedgerRequest request;
    request.client = "C1";
    request.from = selection.from;
    request.to = selection.to;
    accounts::exportClientLedgerSheet(session, request, "CLIENT C1", sheet);
    // The spreadsheet is written by another function, straight into the temporary folder, so only
    // the mode of the file is checked.
    EXPECT_EQ(fileMode(sheet), 0600);
}

TEST_F(FinLedgerFilesTest, OneFilePerClientWithRowsAndMailsThatReachTheServer) {
    const accounts::FinLedgerFileOptions options{folder.path(), folder.path(), true, false, false};
    const auto run = accounts::exportFinancialLedgerFiles(session, selection, options);
    EXPECT_EQ(run.written, QStringList({folder.filePath("30042024/Fin_C1_30042024.pdf"),
                                        folder.filePath("30042024/Fin_C2_30042024.pdf")}))
        << "C3 has no rows";
    EXPECT_EQ(test::run("qpdf", {"--check", run.written.first()}).code, 0);

    // The peer is given C2's address, and the run is expected to report C2 as not done while C1's
    // mail still arrives.
    SmtpPeer server(SmtpPeer::Mode::StartTls, true, QStringLiteral("C2@client.test"));
    // Both files are drawn, and heard, before the first mail goes.
    QStringList heard;
    // The last argument is called with each client as his file is drawn. An inbox still empty at
    // every call shows that no mail leaves before all the files are ready.
    const auto mailed = accounts::mailFinancialLedgers(
        session, selection, options, server.account(mail::Security::StartTls), {}, [&](const QString& client) {
            EXPECT_TRUE(server.received().empty()) << client.toStdString();
            heard << client;
        });
    // Sorted so that the check does not rest on the order in which the clients are reported.
    heard.sort();
    EXPECT_EQ(heard, QStringList({"C1", "C2"}));
    // For a mail run, written counts what was mailed: C2's file was drawn too but is not in it.
    EXPECT_EQ(mailed.written.size(), 1);
    ASSERT_EQ(mailed.notDone.size(), 1);
    EXPECT_EQ(mailed.notDone[0].first, "C2");
    const auto inbox = server.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0]["subject"].toString(), "Financial Ledger");
    EXPECT_EQ(inbox[0]["attachments"].toArray().first()["name"].toString(), "Fin_C1_30042024.pdf");
}

// Two workstations that mail the period's ledgers together mail each client
// his ledger once; a later run mails none of them again,
// unasked, the files kept where the export keeps them.
TEST_F(FinLedgerFilesTest, ALaterRunNeverMailsALedgerAgain) {
    const accounts::FinLedgerFileOptions options{folder.path(), folder.path(), true, false, false};
    SmtpPeer server(SmtpPeer::Mode::StartTls);
    // Overwritten by each run of the batch, so that after the helper returns it holds the result
    // of the latest one.
    accounts::FinLedgerRun last;
    const test::BatchRunTwice runs =
        test::runBatchTwice(database, session, server, [&](Session& s, const MailAgain& again) {
            last =
                accounts::mailFinancialLedgers(s, selection, options, server.account(mail::Security::StartTls), again);
        });
    const std::map<QString, int> once{{"C1@client.test", 1}, {"C2@client.test", 1}};
    EXPECT_EQ(runs.together, once);
    // Whether the two workstations meet is a matter of timing. Without a refusal the loop checks
    // nothing, but one that comes must carry this exact text.
    for (const QString& refusal : runs.refusals)
        EXPECT_EQ(refusal, QStringLiteral("Mail of Financial Ledger of All for 01-04-2024 to 30-04-2024 "
                                          "is in progress on another workstation!"));
    EXPECT_TRUE(runs.asked.empty()) << "what went is not asked about";
    EXPECT_EQ(runs.afterNo, once);
    // The counts stay at one mail per client even after the question would have been answered with
    // yes.
    EXPECT_EQ(runs.afterYes, once);
    // The later run names the clients it passed over, so the user can see why nothing was sent to
    // them.
    EXPECT_EQ(last.sentBefore, QStringList({"C1", "C2"}));
    const QStringList kept{folder.filePath("30042024/Fin_C1_30042024.pdf"),
                           folder.filePath("30042024/Fin_C2_30042024.pdf")};
    // A run that mails nothing must still leave whole PDF files in the export folder.
    for (const QString& file : kept)
        EXPECT_EQ(test::run("qpdf", {"--check", file}).code, 0) << file.toStdString();
}

// Every account carries an opening row, a dormant one's at 0: the runs go by
// the lines of the period, and PDF files only to clients with an address.
TEST_F(FinLedgerFilesTest, DormantAccountsGetNothingAndPdfFilesNeedAnAddress) {
    account("C4", "CLIENT C4", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    // With openings shown, even C4 has a row. A run that went by rows instead of lines of the
    // period would write a file for it.
    for (const char* code : {"C1", "C2", "C3", "C4"})
        opening(code, "NSE", 0);
    // C4 now has an address but no lines, and the entry below gives C3 lines but no address, so
    // each condition is tested apart from the other.
    db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'c4@client.test' WHERE PAR_CODE = 'C4'")
                     .arg(table(tables::CUPARTYMST)));
    post({2024, 4, 3}, {line("C3", "NSE", 5, 0), line("BANK", "NSE", 0, 5)});
    selection.ignoreOpening = false;
    struct Case {
        bool pdf;
        QStringList files;
    };
    // C3 marks the difference: its text file is written, its PDF is not.
    const QList<Case> cases{
        {false,
         {"30042024/Finlgr_30042024_C1.txt", "30042024/Finlgr_30042024_C2.txt", "30042024/Finlgr_30042024_C3.txt"}},
        {true, {"30042024/Fin_C1_30042024.pdf", "30042024/Fin_C2_30042024.pdf"}},
    };
    for (const Case& c : cases) {
        const accounts::FinLedgerFileOptions options{folder.path(), folder.path(), c.pdf, false, false};
        QStringList expected;
        for (const QString& file : c.files)
            expected << folder.filePath(file);
        EXPECT_EQ(accounts::exportFinancialLedgerFiles(session, selection, options).written, expected) << c.pdf;
    }

    SmtpPeer server(SmtpPeer::Mode::StartTls);
    const auto mailed = accounts::mailFinancialLedgers(session, selection, {folder.path(), folder.path(), true},
                                                       server.account(mail::Security::StartTls));
    EXPECT_EQ(mailed.written.size(), 2);
    // C3 and C4 are passed over, not reported as failures.
    EXPECT_TRUE(mailed.notDone.isEmpty());
    QStringList to;
    for (const auto& mail : server.received())
        to << mail["to"].toString();
    EXPECT_FALSE(to.join(' ').contains("c4@client.test")) << to.join(' ').toStdString();
}

}  // namespace
}  // namespace velto::test

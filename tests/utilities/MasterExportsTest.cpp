/*
 * Checks the two master exports, of clients and of user ids, both as direct calls and through
 * their windows. The fixture fills a few master rows and makes a temporary folder the session's
 * application folder; the tests then export into it and compare the lines read back, or the
 * message given, with what those rows must yield. Called directly, an export replaces an existing
 * file without a question, while the windows ask first.
 */
#include "TestFiles.h"
#include "UtilityFixture.h"
#include "utilities/MasterExports.h"
#include "utilities/screens/MasterExportScreens.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// gtest builds the fixture anew for each test, so the rows go in again and the folder starts out
// empty.
class MasterExportsTest : public test::UtilityFixture {
protected:
    MasterExportsTest() {
        session.applicationFolder = folder.path();
        // An account already in the table could add lines to the client file, and the expected
        // lines are compared as a whole list.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table("CUPARTYMST")));
        // Of these five, only C1 and C2 reach the client file. C1 has no branch and is expected
        // under HO, while C2 keeps BR1. S1 and B1 lie outside Sundry Debtors, and D1 is left out
        // although its group and branch are those of C2.
        for (auto [code, name, group, branch, groupClient] :
             {std::tuple{"C1", "D'Souza, Ram", "Sundry Debtors", "", "G1"},
              std::tuple{"C2", "Mehta\r\nSons", "Sundry Debtors", "BR1", ""},
              std::tuple{"D1", "DM-Dealer", "Sundry Debtors", "BR1", ""},
              std::tuple{"S1", "SM-Sub", "Sundry Creditors", "BR1", ""},
              std::tuple{"B1", "Bank", "Bank Accounts", "", ""}})
            insert("CUPARTYMST", {{"PAR_CODE", QString::fromLatin1(code)},
                                  {"PAR_NAME", QString::fromLatin1(name)},
                                  {"GROUPCODE", QString::fromLatin1(group)},
                                  {"BRANCHIND", QString::fromLatin1(branch)},
                                  {"GROUPCLIENT", QString::fromLatin1(groupClient)}});
        // A settings row gives its own line starting with 2, even without a short code, as in
        // "2,C1,MCX,". The row of D1 stays out along with its account.
        for (auto [code, exchange, shortCode] :
             {std::tuple{"C1", "NSE", "RAMD"}, std::tuple{"C1", "MCX", ""}, std::tuple{"D1", "NSE", "DD"}})
            insert("CUPARTYMST_FIXES", {{"PARTY_CD", QString::fromLatin1(code)},
                                        {"EXCHANGE", QString::fromLatin1(exchange)},
                                        {"SHORTCODE", QString::fromLatin1(shortCode)}});
        // NSE goes in first but MCX is expected first, so a file written in order of insertion
        // would fail.
        for (auto [exchange, branch, client, type] :
             {std::tuple{"NSE", "HO", "777", "1"}, std::tuple{"MCX", "BR1", "ABC", "2"}})
            insert("CUBRANCHFILE", {{"EXCHANGE", QString::fromLatin1(exchange)},
                                    {"BRANCHCODE", QString::fromLatin1(branch)},
                                    {"CLIENTID", QString::fromLatin1(client)},
                                    {"RECORDTYPE", QString::fromLatin1(type)},
                                    {"PROCLIENT", "PRO"}});
    }

    // The file's lines as an outside system reads them: UTF-16LE after its
    // byte-order mark, each line ended by CR LF.
    static QStringList readBack(const QString& path) {
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // cannot stand in a function that returns a list.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        const QString text = utf16(bytes.mid(2));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        // The CR LF of the last line leaves an empty piece behind it: two lines split into three
        // strings, and the third is dropped.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    // Being a member, it exists before the constructor body takes its path; it is deleted with its
    // files when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(MasterExportsTest, EachFileIsReadBackInItsLayout) {
    struct Case {
        RunResult (*exporter)(const Session&, const QString&);
        const char* done;
        QStringList lines;
    };
    const Case cases[] = {
        // A comma or a line end in a name would shift the fields after it or
        // start another record in the reader: each is a blank.
        {&utilities::exportClientMaster,
         "Client Details Successfully Exorted At ",
         {"1,C1,D'Souza  Ram,HO,G1", "1,C2,Mehta  Sons,BR1,", "2,C1,MCX,", "2,C1,NSE,RAMD"}},
        {&utilities::exportUserIds,
         "User ID Details Successfully Exorted At ",
         {"MCX,BR1,ABC,2,,PRO", "NSE,HO,777,1,,PRO"}},
    };
    // Given without an extension: the export adds .txt itself and names the full path in its
    // message.
    const QString path = folder.filePath(QStringLiteral("OUT"));
    for (const Case& c : cases) {
        for (int run = 0; run < 2; ++run) {  // the second replaces the first
            const RunResult result = c.exporter(session, path);
            EXPECT_EQ(result.outcome, Outcome::Done);
            EXPECT_EQ(result.message.title, QStringLiteral("Message"));
            EXPECT_EQ(result.message.text, QString::fromLatin1(c.done) + path + QStringLiteral(".txt"));
            // Whole lists are compared, so lines of the second run added after those of the first
            // would fail here.
            EXPECT_EQ(readBack(path + QStringLiteral(".txt")), c.lines);
        }
    }
}

TEST_F(MasterExportsTest, ABlankNameOrAMissingFolderIsRefused) {
    // Blanks alone fail as a name; a name with no folder before it and a folder that does not
    // exist both fail as a path.
    for (auto [path, text] : {std::pair{QStringLiteral("   "), "Not A Valid File Name"},
                              std::pair{QStringLiteral("NOFOLDER"), "Not A Valid File Path"},
                              std::pair{folder.filePath(QStringLiteral("missing/OUT")), "Not A Valid File Path"}}) {
        const RunResult result = utilities::exportClientMaster(session, path);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QString::fromLatin1(text));
        EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(result.message.icon, ui::Icon::Warning);
    }
    // A refusal leaves nothing behind: neither a file nor the missing folder has been created.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A file already there is replaced only when the user says so, through the
// house's one question; the file kept is as it was.
TEST_F(MasterExportsTest, TheWindowsAskBeforeTheyReplaceAFile) {
    utilities::ClientExport clients(session);
    utilities::UseridExp users(session);
    // Each window is reduced to its path box and the act that starts its export, a button in one
    // and an action in the other.
    const std::pair<QLineEdit*, std::function<void()>> windows[] = {{clients.Text3, [&] { clients.Command2->click(); }},
                                                                    {users.Text3, [&] { users.m_export->trigger(); }}};
    for (const auto& [box, run] : windows) {
        const QString path = folder.filePath(QStringLiteral("KEEP"));
        const QString written = path + QStringLiteral(".txt");
        QFile::remove(written);
        box->setText(path);
        {
            // The inner block closes the file, which also flushes it, before the window meets it.
            QFile kept(written);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
            kept.write("kept");
        }
        const size_t shown = dialogs.messages.size();
        // Queued before the run, because click and trigger call their slots directly and the
        // question is put before they return.
        dialogs.answers.push_back(ui::Answer::No);
        run();
        // After a No the question is the one new message; no word of success follows it.
        ASSERT_EQ(dialogs.messages.size(), shown + 1);
        EXPECT_EQ(dialogs.last().text, written + QStringLiteral(" already exists.\nDo you want to replace it?"));
        EXPECT_EQ(test::read(written), "kept");
        dialogs.answers.push_back(ui::Answer::Yes);
        // The box still holds the path after the No, so the same act asks again, and this time the
        // export goes through.
        run();
        EXPECT_TRUE(dialogs.last().text.endsWith(QStringLiteral("Successfully Exorted At ") + written));
        EXPECT_FALSE(readBack(written).isEmpty());
    }
}

TEST_F(MasterExportsTest, TheWindowsProposeAPathOfTheServersDayAndExport) {
    // The day comes from the database server, not from this machine; 31 March 2024 would read
    // 31032024.
    const QString day = db().serverDate().toString(QStringLiteral("ddMMyyyy"));
    utilities::ClientExport clients(session);
    EXPECT_EQ(clients.Text3->text(), folder.filePath(QStringLiteral("Client_") + day));
    clients.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Details Successfully Exorted At ") + clients.Text3->text() +
                                       QStringLiteral(".txt"));
    utilities::UseridExp users(session);
    EXPECT_EQ(users.Text3->text(), folder.filePath(QStringLiteral("UserID_") + day));
    users.m_export->trigger();
    // One line for each of the fixture's two user rows.
    EXPECT_EQ(readBack(users.Text3->text() + QStringLiteral(".txt")).size(), 2);
}

}  // namespace

/*
 * Tests the import of a text file that moves clients to another branch or RM, one client to a
 * line. Most cases call the import directly and compare the clients and the reported lines with
 * what was expected; the last one goes through the screen, with file choices queued in advance. A
 * bad line is reported and the others still apply, whereas a blank line refuses the whole file.
 */
#include "BranchFixture.h"
#include "TestFiles.h"
#include "masters/branches/Reassignment.h"
#include "masters/screens/branches/FrmUpdateBranch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::masters;

namespace {

// All nine clients start with B1 and R1, so any other value in a client row can only come from an
// import.
class ReassignmentTest : public test::BranchTest {
protected:
    void SetUp() override {
        branch("B1");
        branch("B2");
        rm("R1", "ARUN");
        rm("R2", "ASHA");
        for (const char* code : {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"})
            client(code, "B1", "R1");
    }
    // The name is the same at each call, so a file has to be imported before the next one is
    // written.
    QString file(const QByteArray& content) {
        const QString path = folder.filePath(QStringLiteral("moves.txt"));
        test::write(path, content);
        return path;
    }
    // Only the path is set; the rest of the request keeps its defaults.
    RunResult import(const QString& path) {
        ReassignmentRequest request;
        request.path = path;
        return importReassignment(session, request);
    }
    // Puts a reported line as "number: reason", for example "3: Invalid Branch Code BX", so a
    // whole report compares as one list.
    static QStringList reasons(const RunResult& r) {
        QStringList out;
        for (const files::BadLine& bad : r.badLines.kept())
            out << QStringLiteral("%1: %2").arg(bad.line).arg(bad.reason);
        return out;
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed, which happens
    // after each test.
    QTemporaryDir folder;
};

// Each kind of line, what it leaves its client with, and why it was not applied.
const struct {
    // The fields are client, branch and RM, and an empty branch or RM leaves that value of the
    // client as it is.
    const char* line;
    const char* client;  // the client's branch and RM after the import ("" for no client row)
    const char* reason;  // why the line was not applied
} kLines[] = {
    {"CX|B2|R2", "", "Client Code not found"},
    {"C1 |B2|R2", "C1|B1|R1", "Client Code not found"},  // a trailing blank finds no client
    {"C2|BX|R2", "C2|B1|R1", "Invalid Branch Code BX"},  // nor is the RM changed
    {"C3|B2|RX", "C3|B1|R1", "Invalid RM Code RX"},
    {"C4||R2", "C4|B1|R2", ""},
    {"C5|B2|", "C5|B2|R1", ""},
    {"C6||", "C6|B1|R1", ""},
    {"C7|   |R2", "C7|B1|R1", "Invalid Branch Code    "},  // blanks are looked up as written
    {"C8|B2", "C8|B1|R1", "fewer than three fields"},
    {"C9|B2|R2|ignored", "C9|B2|R2", ""},
};

TEST_F(ReassignmentTest, EachLineAppliesOrIsReportedAndTheRestApplies) {
    QByteArray content;
    QStringList expectedClients, expectedReasons;
    // Each client has one line, and the lines run in the order of the client codes, so the
    // expected rows can be collected in the order in which clients() returns them.
    for (int i = 0; i < int(std::size(kLines)); ++i) {
        // Lines end in CR LF. A CR left on the last field would turn R2 into an unknown RM and
        // make good lines fail.
        content += QByteArray(kLines[i].line) + "\r\n";
        if (*kLines[i].client)
            expectedClients << QString::fromLatin1(kLines[i].client);
        if (*kLines[i].reason)
            expectedReasons << QStringLiteral("%1: %2").arg(i + 1).arg(QString::fromLatin1(kLines[i].reason));
    }
    const QString path = file(content);
    // The import sets values and does not toggle or add them, so a second run finds the clients
    // already changed and gives the same rows and the same report.
    for (int run = 1; run <= 2; ++run) {  // the same file twice comes to the same
        const RunResult r = import(path);
        EXPECT_EQ(r.outcome, Outcome::Done);
        EXPECT_EQ(clients(), expectedClients) << "run " << run;
        EXPECT_EQ(reasons(r), expectedReasons);
        // The second reported line is that of C1. Its text is kept as written, with the blank
        // after the code that explains why no client was found.
        EXPECT_EQ(r.badLines.kept().value(1).text, QStringLiteral("C1 |B2|R2"));
        EXPECT_EQ(r.badLines.kept().value(1).file, path);
        // CX, C1, C2, C3, C7 and C8 make the six. C6 has nothing to change and still counts as
        // applied.
        EXPECT_TRUE(r.message.text.startsWith(path + QStringLiteral(": 6 of 10 line(s) not applied")))
            << r.message.text.toStdString();
    }
}

// The line before the blank one is good, yet C4 must keep R1: all nine clients are counted with
// their first values afterwards.
TEST_F(ReassignmentTest, ABlankLineAppliesNothingAndAnEmptyFileIsDone) {
    const RunResult blank = import(file("C4||R2\n\nC5|B2|\n"));
    EXPECT_EQ(blank.outcome, Outcome::Refused);
    EXPECT_EQ(reasons(blank), QStringList{"2: blank line"});
    EXPECT_TRUE(blank.message.text.contains(QStringLiteral("line 2 is blank; nothing was imported")));
    EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("BRANCHIND = 'B1' AND RMCODE = 'R1'")), 9);

    const RunResult empty = import(file(""));
    EXPECT_EQ(empty.outcome, Outcome::Done);
    EXPECT_EQ(empty.message.text, QStringLiteral("file Import Successfully....."));

    // No file of this name is ever written. One that cannot be read ends as Failed, not as
    // Refused, which is the outcome for a blank line.
    const RunResult missing = import(folder.filePath(QStringLiteral("none.txt")));
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_EQ(missing.message.title, QStringLiteral("Error"));
}

TEST_F(ReassignmentTest, TheScreenImportsTheChosenFile) {
    FrmUpdateBranch w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Update Data"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("Client Code | Branch Code | RM Code"));
    w.Command1->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "no file: nothing";

    // The code has a letter outside ASCII, which the file below holds as the single byte C9. That
    // byte followed by "|" is not valid UTF-8, so the client is found only if the text is read as
    // Windows-1252.
    client("CÉ", "B1", "R1");
    dialogs.files.push_back(file("C1|B2|R2\nC2||R2\nC\xc9|B2|\n"));  // Windows-1252, as older files come
    w.Command2->click();
    // The empty string is what the file chooser gives when it is cancelled, and it must be queued
    // before the click that takes it.
    dialogs.files.push_back(QString());  // a cancelled choice keeps the last name
    w.Command2->click();
    EXPECT_EQ(w.Text1->text(), folder.filePath(QStringLiteral("moves.txt")));
    w.Command1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("file Import Successfully....."));
    // The count covers the three lines of the file.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("3"));
    EXPECT_EQ(clients().mid(0, 2), (QStringList{"C1|B2|R2", "C2|B1|R2"}));
    // This code sorts after C9, so the client is the last row.
    EXPECT_EQ(clients().last(), QStringLiteral("CÉ|B2|R1"));
}

}  // namespace

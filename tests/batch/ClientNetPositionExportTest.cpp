/*
 * Exercises the export of net positions client by client, first through ClientNetPositionExport
 * and then through the window that drives it. The fixture fills the client and trade tables for
 * each test, and a recording writer takes the place of real output: it keeps each request and
 * writes a small file, so a test can compare what was asked with what lies under a temporary
 * folder. The position date and the day of the export are two days apart, so a mix-up of the two
 * would show in the folder names.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "batch/ClientNetPositionExport.h"
#include "batch/screens/BatchExport_Client.h"
#include "schema/Tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::batch;

namespace {

const QDate kAsOn(2026, 12, 16);
const QDate kToday(2026, 12, 18);

// Writes what a net position would, and remembers what it was asked.
class RecordingWriter : public NetPositionWriter {
public:
    void write(Session& session, const NetPositionRequest& request) override {
        requests.push_back(request);
        // Opening a QFile creates no directories, so the exporter must have made request.folder
        // before it calls write. The name is built from the client and a shortened company name:
        // A1 and Kaveri Forex Services give NetPos_A1_Kaver.txt.
        QFile file(QDir(request.folder).filePath(netPositionFileName(request.client, session.vars.companyName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(request.client.toUtf8());
    }
    std::vector<NetPositionRequest> requests;
};

class ClientNetPositionExportTest : public test::DatabaseTest {
protected:
    ClientNetPositionExportTest() {
        session.vars.companyName = QStringLiteral("Kaveri Forex Services");
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        client("A1", QVariant());  // head office
        client("A2", "BR1");
        client("B1", "BR1");
        trade("A1", "NSE", QDate(2026, 12, 10), QDate(2026, 12, 29), "EX");
        // The null status is deliberate input: A2 must still be selected, and in SQL a plain NOT
        // IN test on TRADESTATUS is not true for null and would drop this row.
        trade("A2", "BSE", kAsOn, QDate(2026, 12, 29), QVariant());
        // Only the postings' own rows: no position of his own.
        trade("B1", "NSE", kAsOn, QDate(2026, 12, 29), "BF");
        trade("B1", "NSE", kAsOn, QDate(2026, 12, 29), "CF");
        // Expired the day before; expiring on the day; traded after it.
        trade("E1", "NSE", QDate(2026, 12, 1), QDate(2026, 12, 15), "EX");
        // An expiry on the position date still counts, so E2 is selected. It has no row in
        // CUPARTYMST, and so appears when the branch is All but not under HO, where clients with
        // an empty branch are listed.
        trade("E2", "NSE", QDate(2026, 12, 1), kAsOn, "EX");
        trade("F1", "NSE", QDate(2026, 12, 17), QDate(2026, 12, 29), "EX");
    }
    void client(const char* code, const QVariant& branch) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"BRANCHIND", branch}});
    }
    void trade(const QString& code, const char* exchange, const QDate& day, const QDate& expiry,
               const QVariant& status) {
        insert(tables::CUTRNMAST, {{"EXCHANGE", exchange},
                                   {"TRN_SLNO", ++serial_},
                                   {"TRADE_DATE", day},
                                   {"EXPIRYDATE", expiry},
                                   {"CLIENTCODE", code},
                                   {"TRADESTATUS", status}});
    }
    // A request without limits: all branches, all exchanges and an empty client range. Each test
    // narrows what it needs.
    ClientNetPositionRequest request() const {
        ClientNetPositionRequest r;
        r.exportPath = root.path();
        r.branch = r.exchange = QStringLiteral("All");
        r.asOn = kAsOn;
        return r;
    }
    // Every file under the export folder, relative to it.
    QStringList written() const { return test::filesUnder(root.path()); }

    QTemporaryDir root;
    RecordingWriter writer;
    // Set to zero before the constructor body runs, which matters because that body already calls
    // trade(), and trade() numbers its rows from here.
    int serial_ = 0;
};

TEST_F(ClientNetPositionExportTest, SelectsTheClientsWithAPositionOnTheDate) {
    struct Case {
        const char* exchange;
        const char* branch;
        const char* from;
        const char* to;
        QStringList clients;
    };
    // The exchange, branch and client limits apply together, and an empty branch selects as All
    // does. The range A2 to E1 also takes in B1 and E1, but neither has a position on the date, so
    // A2 alone remains; with A1 at both ends the range still holds A1, so its bounds are
    // inclusive.
    const Case cases[] = {
        {"All", "All", "", "", {"A1", "A2", "E2"}},
        {"NSE", "All", "", "", {"A1", "E2"}},
        {"BSE", "", "", "", {"A2"}},
        {"All", "HO", "", "", {"A1"}},  // a client without a branch is the head office's
        {"All", "BR1", "", "", {"A2"}},
        {"All", "All", "A2", "E1", {"A2"}},
        {"All", "All", "A1", "A1", {"A1"}},
    };
    ClientNetPositionExport exporter(session, &writer);
    for (const Case& c : cases) {
        ClientNetPositionRequest r = request();
        r.exchange = QString::fromLatin1(c.exchange);
        r.branch = QString::fromLatin1(c.branch);
        r.clientFrom = QString::fromLatin1(c.from);
        r.clientTo = QString::fromLatin1(c.to);
        EXPECT_EQ(exporter.clients(r), c.clients) << c.exchange << " " << c.branch << " " << c.from;
    }
}

TEST_F(ClientNetPositionExportTest, WritesEachClientsFileInAFolderOfItsOwnForTheDayOfTheExport) {
    ClientNetPositionExport exporter(session, &writer);
    ClientNetPositionRequest r = request();
    r.openOnly = true;
    QStringList heard;
    const auto result = exporter.run(r, kToday, [&](const QString& client) { heard << client; });
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.message.text, "Batch Export Completed Successfully");
    EXPECT_EQ(result.message.title, "Message");
    EXPECT_EQ(heard, (QStringList{"A1", "A2", "E2"}));
    EXPECT_EQ(written(), (QStringList{"A1/18-12-2026/NetPos_A1_Kaver.txt", "A2/18-12-2026/NetPos_A2_Kaver.txt",
                                      "E2/18-12-2026/NetPos_E2_Kaver.txt"}));
    ASSERT_EQ(writer.requests.size(), 3u);
    EXPECT_EQ(writer.requests[0].exchange, "All");
    // The position date reaches the writer unchanged; the day of the export shows in the folder
    // name instead.
    EXPECT_EQ(writer.requests[0].asOn, kAsOn);
    EXPECT_TRUE(writer.requests[0].openOnly);

    // The same day again reuses the folders; the next day gets its own.
    exporter.run(r, kToday);
    // The second run rewrites the three files of 18-12-2026 in place and this one adds three under
    // 19-12-2026, which makes the six counted below.
    exporter.run(r, kToday.addDays(1));
    EXPECT_EQ(written().size(), 6);
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("A1/19-12-2026/NetPos_A1_Kaver.txt"))));
}

// A bad client code does not end the run: the outcome is still Done, the good clients are written,
// the bad codes are listed and the message becomes a warning. Bad settings, in the second half,
// refuse the whole run before a file is written.
TEST_F(ClientNetPositionExportTest, RefusesWhatItCannotDoAndWritesNothingElsewhere) {
    // Codes that would climb out of the export folder or name no folder.
    for (const char* code : {"../X", "X\\Y", "..", "C:D", "Q?"})
        trade(QString::fromLatin1(code), "NSE", kAsOn, QDate(2026, 12, 29), "EX");
    ClientNetPositionExport exporter(session, &writer);
    const auto result = exporter.run(request(), kToday);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.written, (QStringList{"A1", "A2", "E2"}));
    // Expected in ascending order of code, not in the order the trades were inserted.
    EXPECT_EQ(result.refused, (QStringList{"..", "../X", "C:D", "Q?", "X\\Y"}));
    EXPECT_TRUE(result.message.text.contains(QLatin1String("../X"))) << result.message.text.toStdString();
    EXPECT_EQ(result.message.icon, ui::Icon::Warning);
    EXPECT_EQ(written().size(), 3);
    // This folder would lie beside the export folder, where written() does not look, so it needs a
    // check of its own.
    EXPECT_FALSE(QDir(root.path() + QStringLiteral("/../X")).exists());

    struct Case {
        QString path, from, to;
        bool writer;
        QString message;
    };
    const Case cases[] = {
        {root.filePath(QStringLiteral("none")), "", "", true, "Specified Path Does not Exist!"},
        {QString(), "", "", true, "Specified Path Does not Exist!"},
        // Older versions selected nobody and reported success.
        {root.path(), "A1", "", true, "To Client is Missing!"},
        {root.path(), "", "", false, "Clientwise Net Position: not available in this version"},
    };
    for (const Case& c : cases) {
        QTemporaryDir empty;
        ClientNetPositionRequest r = request();
        // The root folder already holds three files from the run above, so a case that names it
        // gets a fresh folder instead; otherwise the check for emptiness at the end would fail.
        r.exportPath = c.path == root.path() ? empty.path() : c.path;
        r.clientFrom = c.from;
        r.clientTo = c.to;
        // A null writer is an accepted state: the run is refused with a message and nothing is
        // called through the pointer.
        ClientNetPositionExport refusing(session, c.writer ? &writer : nullptr);
        const auto refused = refusing.run(r, kToday);
        EXPECT_EQ(refused.outcome, Outcome::Refused) << c.message.toStdString();
        EXPECT_EQ(refused.message.text, c.message);
        EXPECT_EQ(refused.message.title, "Validate");
        EXPECT_TRUE(QDir(empty.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }
}

TEST_F(ClientNetPositionExportTest, TheWindowExportsWhatItsFieldsSay) {
    insert(tables::BRANCHMST, {{"CODE", "BR1"}});
    BatchExport_Client w(session, &writer);
    EXPECT_EQ(w.windowTitle(), "Batch Export For Report (Clientwise)");
    EXPECT_EQ(w.Text1->text(), QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/')));
    EXPECT_EQ(w.Combo1->currentText(), "All");
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), "All");
    EXPECT_GE(w.Combo1->findText(QStringLiteral("BR1")), 0);
    // The exchange opens on the session's current one, while the branch opens on All; both lists
    // offer All as their last entry.
    EXPECT_EQ(w.Combo2->currentText(), "NSE");
    EXPECT_EQ(w.Combo2->itemText(w.Combo2->count() - 1), "All");
    EXPECT_TRUE(w.Check4->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());

    w.Text1->setText(root.path());
    w.Text7->setText(kAsOn.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text3->setText(QStringLiteral("zz"));
    // The handlers are called directly, as setText moves no focus. This one both upper-cases the
    // code and reports it, since no client ZZ exists.
    w.Text3_LostFocus();
    EXPECT_EQ(w.Text3->text(), "ZZ");
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Client Code"});
    w.Text3->setText(QStringLiteral("A1"));
    // The first client is set and the last is still empty, so this click is refused before the
    // writer is asked; the single request counted at the end depends on that.
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, "To Client is Missing!");
    w.Text8->setText(QStringLiteral("A2"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, "Batch Export Completed Successfully");
    // A1 to A2 covers two clients, but the window is on NSE and A2's trade is on BSE. A1 is
    // therefore the one client exported and the last one named in the label.
    EXPECT_EQ(w.Label17->text(), "A1: Clientwise Net Position ");
    ASSERT_EQ(writer.requests.size(), 1u);
    EXPECT_EQ(writer.requests[0].exchange, "NSE");
    EXPECT_EQ(writer.requests[0].client, "A1");
}

}  // namespace

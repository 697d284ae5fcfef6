/*
 * Checks how an export's file gets its name and how the user agrees to it before anything is
 * written. The suggested name is tested from a table; the other tests use a fixture that points
 * the report site at a temporary folder and stands scripted dialogs in for real ones. A test
 * queues a file or an answer, makes the call that uses it, then looks at the returned path and at
 * what was asked. Messages and chooser starts pile up over a test, so its counts depend on the
 * steps before them.
 */
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// The punctuation in these titles turns into spaces, a run of them shrinks to one and the ends are
// trimmed: the three marks between C and D in the fourth title leave a single space. The day
// follows as dd-MM-yyyy, and a null date drops both the day and the space before it.
TEST(ExportFileName, CarriesTheReportAndItsDateAndNoFolder) {
    const struct {
        const char* title;
        QDate day;
        const char* extension;
        const char* name;
    } cases[] = {
        {"Trial Balance", {2025, 3, 31}, ".txt", "Trial Balance 31-03-2025.txt"},
        {"Debtor/Creditor List", {2025, 3, 31}, ".txt", "Debtor Creditor List 31-03-2025.txt"},
        {"  GST:Register*?  ", {2024, 7, 1}, ".xlsx", "GST Register 01-07-2024.xlsx"},
        {"A\\B<C>|\"D\"", {2024, 7, 1}, ".csv", "A B C D 01-07-2024.csv"},
        {"Bank Book", {}, ".txt", "Bank Book.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::exportFileName(QString::fromLatin1(c.title), c.day, QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.name))
            << c.title;
}

class ExportFileChoice : public ::testing::Test {
protected:
    // The site is set outside the fixture and would outlast it, so the destructor puts an empty
    // one back while the folder still exists. "my exports" is only named here, not made, which
    // lets a test see the chooser create it.
    ExportFileChoice() { report::setSite({dir.path(), dir.filePath("print"), QString(), dir.filePath("my exports")}); }
    ~ExportFileChoice() override { report::setSite({}); }
    // Queues the file the scripted chooser will hand back, then opens the chooser with a fixed
    // title and date. An empty answer plays a cancelled chooser.
    QString ask(const QString& answer, const QString& extension = QStringLiteral(".txt")) {
        dialogs.files.push_back(answer);
        return report::chooseExportFile(QStringLiteral("Bank Book"), QDate(2025, 4, 5), extension, nullptr);
    }
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
};

TEST_F(ExportFileChoice, ProposesTheDatedNameInTheExportFolderAndKeepsTheExtension) {
    const QString folder = dir.filePath("my exports");
    EXPECT_EQ(ask(QDir(folder).filePath("Bank Book 05-04-2025.txt")),
              QDir(folder).filePath("Bank Book 05-04-2025.txt"));
    // The whole list is compared, so this has to come before the further calls to ask, which add
    // their own starts.
    EXPECT_EQ(dialogs.chooserStarts, QStringList{QDir(folder).filePath("Bank Book 05-04-2025.txt")})
        << "the export folder is made for it";
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(ask(dir.filePath("april")), dir.filePath("april.txt")) << "the extension is given";
    // The extension is matched whatever its case; otherwise this would come back as
    // "APRIL.TXT.txt".
    EXPECT_EQ(ask(dir.filePath("APRIL.TXT")), dir.filePath("APRIL.TXT"));
    EXPECT_EQ(ask(dir.filePath("book.xls"), ".xlsx"), dir.filePath("book.xlsx")) << "a workbook is never .xls";
    EXPECT_EQ(ask(dir.filePath("book.csv"), ".xlsx"), dir.filePath("book.xlsx")) << "nor .csv.xlsx";
    // The ".2025" of a dated name is not taken for an extension. If it were replaced as .xls and
    // .csv are, the name would become "book 05.04.xlsx".
    EXPECT_EQ(ask(dir.filePath("book 05.04.2025"), ".xlsx"), dir.filePath("book 05.04.2025.xlsx"));
    EXPECT_EQ(ask(dir.filePath("rights.txt"), ".pdf"), dir.filePath("rights.txt"))
        << "another extension typed on purpose stands";
    EXPECT_EQ(ask(QString()), QString()) << "cancelled";
    EXPECT_TRUE(dialogs.messages.empty());

    // A name without the extension lands on another file than the chooser
    // asked about: the user is asked again before it is replaced.
    test::write(dir.filePath("kept.txt"), "earlier");
    // Refusing to replace gives the same empty result as cancelling the chooser, so a caller
    // handles both in one way.
    dialogs.answers.push_back(ui::Answer::No);
    EXPECT_EQ(ask(dir.filePath("kept")), QString());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, QDir::toNativeSeparators(dir.filePath("kept.txt")) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"));
    dialogs.answers.push_back(ui::Answer::Yes);
    EXPECT_EQ(ask(dir.filePath("kept")), dir.filePath("kept.txt"));
    EXPECT_EQ(test::read(dir.filePath("kept.txt")), QByteArray("earlier")) << "choosing writes nothing";
}

// A window's own box names the file: nothing is asked until a file would
// be replaced, and then the user decides.
TEST_F(ExportFileChoice, ATypedFileIsReplacedOnlyWhenTheUserSaysSo) {
    const QString folder = dir.filePath("typed");
    ASSERT_TRUE(QDir().mkpath(folder));
    // No file of either name exists yet, so the extension is swapped without a question.
    EXPECT_EQ(report::typedExportFile(QDir(folder).filePath("TradePer.csv"), ".xlsx", nullptr),
              QDir(folder).filePath("TradePer.xlsx"));
    EXPECT_EQ(report::typedExportFile(QDir(folder).filePath("Upload_Client"), QString(), nullptr),
              QDir(folder).filePath("Upload_Client"))
        << "an export of no fixed kind writes the name as typed";
    // The result is an optional, and one without a value equals no string. A blank box therefore
    // gives an empty name, distinct from the nullopt that a refused replacement gives.
    EXPECT_EQ(report::typedExportFile("  ", ".csv", nullptr), QString()) << "a blank box is the export's to refuse";
    EXPECT_TRUE(dialogs.messages.empty());

    test::write(QDir(folder).filePath("NSEClient.csv"), "earlier");
    dialogs.answers.push_back(ui::Answer::No);
    EXPECT_EQ(report::typedExportFile(QDir(folder).filePath("NSEClient.csv"), ".csv", nullptr), std::nullopt);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Export"));
    EXPECT_EQ(dialogs.last().text, QDir::toNativeSeparators(QDir(folder).filePath("NSEClient.csv")) +
                                       QStringLiteral(" already exists.\nDo you want to replace it?"));
    dialogs.answers.push_back(ui::Answer::Yes);
    // Typed without its extension, the name still leads to the existing NSEClient.csv, so the
    // question is asked about the completed name.
    EXPECT_EQ(report::typedExportFile(QDir(folder).filePath("NSEClient"), ".csv", nullptr),
              QDir(folder).filePath("NSEClient.csv"));
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(test::read(QDir(folder).filePath("NSEClient.csv")), QByteArray("earlier")) << "asking writes nothing";
    EXPECT_TRUE(dialogs.chooserStarts.isEmpty()) << "the box named the file; no chooser is opened";

    // An export that adds its extension to whatever is typed is asked about
    // the file it writes, and handed the name as typed.
    const QString base = QDir(folder).filePath("Position_Exp20062024");
    // The base comes back without ".txt" because the export adds it; returning the full name would
    // lead to ".txt.txt".
    EXPECT_EQ(report::typedExportBase(base, ".txt", nullptr), base);
    test::write(base + ".txt", "earlier");
    dialogs.answers.push_back(ui::Answer::No);
    EXPECT_EQ(report::typedExportBase(base, ".txt", nullptr), std::nullopt);
    EXPECT_EQ(dialogs.last().text,
              QDir::toNativeSeparators(base + ".txt") + QStringLiteral(" already exists.\nDo you want to replace it?"));
    dialogs.answers.push_back(ui::Answer::Yes);
    EXPECT_EQ(report::typedExportBase(base, ".txt", nullptr), base);
}

// This overload takes a full path as its proposal and adds no date. With an empty extension,
// ".001" and ".002" are left alone.
TEST_F(ExportFileChoice, AFileTheBankNamesIsProposedAsItStands) {
    dialogs.files.push_back(dir.filePath("AG640504.001"));
    EXPECT_EQ(report::chooseExportFile(dir.filePath("AG640504.001"), QString(), nullptr), dir.filePath("AG640504.001"));
    dialogs.files.push_back(dir.filePath("AG640504.002"));
    EXPECT_EQ(report::chooseExportFile(dir.filePath("AG640504.001"), QString(), nullptr), dir.filePath("AG640504.002"))
        << "no extension forced on the bank's name";
    // Both choosers start at the path passed in; picking .002 does not change what is proposed.
    EXPECT_EQ(dialogs.chooserStarts, (QStringList{dir.filePath("AG640504.001"), dir.filePath("AG640504.001")}));
}

}  // namespace

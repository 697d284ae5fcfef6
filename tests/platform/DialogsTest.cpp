/*
 * Queued answers and file choices feed a scripted dialog provider, and the tests then read back
 * the messages, busy depth and chooser start folders it recorded. The chooser test also depends on
 * the process's working folder and on the folder memory file, so each of its steps builds on the
 * choice made before it.
 */
#include "ScriptedDialogs.h"
#include "platform/dialogs/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

TEST(Dialogs, MessagesAndQuestionsGoThroughTheInstalledProvider) {
    test::ScriptedDialogs dialogs;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
    // Queued before askYesNo runs, so the Yes is waiting when the question is asked.
    dialogs.answers.push_back(ui::Answer::Yes);
    EXPECT_TRUE(ui::askYesNo(QStringLiteral("Message"), QStringLiteral("Delete?")));
    // An assertion that stops the test, because the indexing below would read past the end if a
    // message were absent.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(dialogs.messages[1].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.messages[1].buttons, ui::Buttons::YesNo);
}

TEST(Dialogs, TheHourglassNestsAndIsReleasedOnce) {
    test::ScriptedDialogs dialogs;
    {
        ui::BusyPointer outer;
        {
            ui::BusyPointer inner;
            EXPECT_EQ(dialogs.busyDepth, 2);
            // Releasing early takes the depth from 2 to 1; if the destructor released again, the
            // check after this block would read 0.
            inner.release();
            EXPECT_EQ(dialogs.busyDepth, 1);
        }
        EXPECT_EQ(dialogs.busyDepth, 1);
    }
    EXPECT_EQ(dialogs.busyDepth, 0);
}

// A chooser with no folder of its own opened where the program was started
// (its source folder, for staff who start it from a shortcut there).
TEST(Dialogs, ChoosersStartInTheNamedFolderElseTheUsersLastNeverTheWorkingFolder) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir started, named, chosen, user;
    // Kept for the last line to restore, since the working folder is shared by the whole process
    // and started is deleted with this test.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    const QString memory = QDir(user.path()).filePath(QStringLiteral("folders.ini"));
    ui::setFolderMemory(memory);

    // One entry per chooser: the empty one cancels the first, and day.csv makes its parent folder
    // the last one, though the second chooser opened in named.
    dialogs.files = {QString(), QDir(chosen.path()).filePath(QStringLiteral("day.csv"))};
    ui::dialogs().openFile(QStringLiteral("Trade File"), QString(), QString(), nullptr);  // cancelled
    ui::dialogs().openFile(QStringLiteral("Trade File"), named.path(), QString(), nullptr);
    EXPECT_EQ(dialogs.chooserStarts, (QStringList{QDir::homePath(), named.path()}))
        << "no last folder yet: the home folder, not " << started.path().toStdString();

    dialogs.chooserStarts.clear();
    dialogs.files = {QString(), QString(), QString(), QString()};
    ui::dialogs().openFile(QStringLiteral("Trade File"), QString(), QString(), nullptr);
    // The folder gone was never created, so the chooser falls back to the last folder instead of
    // its existing parent.
    ui::dialogs().openFiles(QStringLiteral("Trade Files"), QDir(named.path()).filePath(QStringLiteral("gone")),
                            QString(), nullptr);
    ui::dialogs().folder(QStringLiteral("Export Path"), QStringLiteral("relative"), nullptr);
    ui::dialogs().saveFile(QStringLiteral("Export"), QStringLiteral("report.txt"), QString(), nullptr);
    const QString last = QDir::cleanPath(chosen.path());
    EXPECT_EQ(dialogs.chooserStarts, (QStringList{last, last, last, QDir(last).filePath(QStringLiteral("report.txt"))}))
        << "the last folder, whatever a cancelled choice or a missing folder";

    // The next session of the same user.
    ui::setFolderMemory(QString());
    ui::setFolderMemory(memory);
    dialogs.chooserStarts.clear();
    // A folder chooser remembers the chosen folder itself, not its parent; the start recorded
    // below is still the earlier one.
    dialogs.files = {named.path()};
    ui::dialogs().folder(QStringLiteral("Export Path"), QString(), nullptr);
    EXPECT_EQ(dialogs.chooserStarts, QStringList{last});
    ui::setFolderMemory(memory);
    EXPECT_EQ(ui::startFolder(QString()), QDir::cleanPath(named.path())) << "a chosen folder is remembered";
    ASSERT_TRUE(QDir::setCurrent(working));
}

// The exchanges' ".CSV" and ".TXT" show under a filter written in lower
// case, as they do on Windows.
TEST(Dialogs, ChooserFiltersTakeEitherCase) {
    // Each lower-case pattern gains its upper-case twin right after it, while *.*, * and an empty
    // filter come back unchanged.
    const struct {
        const char* given;
        const char* taken;
    } cases[] = {
        {"Text files (*.txt);;Comma Files (*.csv);;All files (*.*)",
         "Text files (*.txt *.TXT);;Comma Files (*.csv *.CSV);;All files (*.*)"},
        {"Text Files (*.txt *.log)", "Text Files (*.txt *.TXT *.log *.LOG)"},
        {"XLSX (*.xlsx);;All files (*)", "XLSX (*.xlsx *.XLSX);;All files (*)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::eitherCaseFilter(QString::fromLatin1(c.given)), QString::fromLatin1(c.taken)) << c.given;
}

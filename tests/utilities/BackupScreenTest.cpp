/*
 * Clicks one backup window through two refused attempts and then a good one in a temporary folder,
 * reading each answer from the dialogs the fixture records.
 */
#include "UtilityFixture.h"
#include "utilities/screens/backup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class BackupScreenTest : public test::UtilityFixture {};

TEST_F(BackupScreenTest, TheWindowWaitsForTheBackupAndReportsIt) {
    QTemporaryDir folder;
    utilities::backup window(session);
    EXPECT_FALSE(window.Command3->isEnabled());
    struct Step {
        QString folder, name, said;
    };
    // The refusals come first, so the last step also shows that the same window still works after
    // them. The folder exists but nothing is created at "missing" inside it.
    const Step steps[] = {
        {folder.filePath(QStringLiteral("missing")), QStringLiteral("day"), "Specified Path Does not Exist"},
        {folder.path(), QStringLiteral("../day"), "Not A Valid File Name"},
        {folder.path(), QStringLiteral("day"), "Backup Completed : " + folder.filePath(QStringLiteral("day.dat"))},
    };
    for (const Step& s : steps) {
        window.Text1->setText(s.folder);
        window.Text2->setText(s.name);
        window.Command1->click();
        // The three texts differ, so a click that raised no dialog would fail here on the previous
        // step's text.
        EXPECT_EQ(dialogs.last().text, s.said);
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Information"));
    }
    EXPECT_TRUE(window.Command3->isEnabled());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("day.log"))));
    // The log is looked for under the name the box holds now.
    window.Text2->setText(QStringLiteral("other"));
    window.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Specified File Does not Exist"));
}

}  // namespace

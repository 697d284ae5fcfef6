#include "contracts/StagedNotes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto::contracts {
namespace {

const QDate kDay(2014, 3, 10);

class StagedNotesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList filesLeft() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir folder;
};

// Many notes, staged beside the run: each placed in the order handed, those
// without a file or that cannot be staged (a folder where a file stands) in
// that order too.
TEST_F(StagedNotesTest, NotesArePlacedAndLoggedInTheOrderHanded) {
    QFile blocker(path(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile log(path(QStringLiteral("run.log")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    QList<NoteProblem> notWritten;
    QStringList warnings;
    QByteArray expectedLog;
    int placed = 0;
    {
        StagedNotes notes(kDay);
        for (int i = 0; i < 300; ++i) {
            const QString client = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
            if (i == 7) {
                notes.add(client, {}, QStringLiteral("no file name"), {});
            } else if (i == 150) {
                notes.add(client, path(QStringLiteral("taken/note.html")), {}, "x");
            } else {
                notes.add(client, path(client + QStringLiteral(".html")), {}, client.toLatin1(),
                          {client + QStringLiteral(" warned")});
                expectedLog += "10-MAR-2014," + client.toLatin1() + "\r\n";
            }
        }
        placed = notes.place(log, notWritten, &warnings);
    }
    log.close();
    EXPECT_EQ(placed, 298);
    ASSERT_EQ(notWritten.size(), 2);
    EXPECT_EQ(notWritten[0].client, "C007");
    EXPECT_EQ(notWritten[0].reason, "no file name");
    EXPECT_EQ(notWritten[1].client, "C150");
    EXPECT_FALSE(notWritten[1].reason.isEmpty());
    EXPECT_EQ(warnings.size(), 298);
    EXPECT_EQ(warnings.first(), "C000 warned");
    EXPECT_EQ(warnings.last(), "C299 warned");
    QFile written(log.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expectedLog);
    QFile note(path(QStringLiteral("C123.html")));
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    EXPECT_EQ(note.readAll(), "C123");
    EXPECT_EQ(filesLeft().size(), 298 + 2);  // the notes, the log and the blocker
}

// A run that fails before its notes are placed leaves none of them behind,
// neither under their names nor as their temporaries.
TEST_F(StagedNotesTest, NotesNeverPlacedLeaveNothingBehind) {
    {
        StagedNotes notes(kDay);
        for (int i = 0; i < 200; ++i)
            notes.add(QString::number(i), path(QStringLiteral("N%1.html").arg(i)), {}, QByteArray(4096, 'n'));
    }
    EXPECT_TRUE(filesLeft().isEmpty()) << filesLeft().join(u' ').toStdString();
}

}  // namespace
}  // namespace velto::contracts

#include "NoteFixture.h"
#include "ShownCounts.h"
#include "contracts/screens/FrmCuContractNoteHtml.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace velto::contracts {
namespace {

class NoteScreenTest : public NoteFixture {};

TEST_F(NoteScreenTest, WindowWritesTheNotesOfTheExchangeItOpenedWith) {
    session.currentExchange = QStringLiteral("MCX");
    session.applicationFolder = out.path();
    FrmCuContractNoteHtml screen(session);
    session.currentExchange = QStringLiteral("NSE");  // changed in the main window afterwards
    EXPECT_EQ(screen.noteExchange, "MCX");
    EXPECT_FALSE(screen.Check1->isHidden());
    EXPECT_TRUE(screen.Check1->isChecked());
    EXPECT_TRUE(screen.Check4->isHidden());
    EXPECT_TRUE(screen.Check2->isChecked());
    EXPECT_EQ(screen.Label14->text(), "Last Contract Note No .MSEI/3 Date : 10-03-2014");

    // "To" follows "Date"; the three counts rise as the run goes, NOTR
    // rejected without trades, and stay on show after the run.
    screen.DTPDate->setDate(kDay);
    EXPECT_EQ(screen.DTPto->date(), kDay);
    screen.Text4->setText(out.filePath(QStringLiteral("notes")));
    const ShownCounts shown(screen.PBAR, screen.Label8, screen.Label9, screen.Label10);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Contract Note Generated.")});
    EXPECT_EQ(shown.steps, (QStringList{"1 1 0", "2 2 0", "3 2 1"}));
    EXPECT_GE(screen.Label9->text().toInt(), 1);
    EXPECT_FALSE(screen.Label10->text().isEmpty());
    EXPECT_EQ(screen.Label8->text().toInt(), screen.Label9->text().toInt() + screen.Label10->text().toInt());
    EXPECT_TRUE(QFile::exists(notePath(QStringLiteral("AB01"), QStringLiteral("MCX"))));
    EXPECT_TRUE(screen.Command1->isEnabled());
    EXPECT_EQ(screen.checkPath(kDay), out.filePath(QStringLiteral("notes/10032014")));

    // The bar shows during a run and hides after it, the window's room the same.
    screen.show();
    const QSize before = screen.sizeHint();
    screen.PBAR->show();
    EXPECT_EQ(screen.sizeHint(), before) << "the window does not grow by its bar at each run";
    screen.PBAR->hide();

    // An empty File Path is asked for, not taken for a folder.
    screen.Text4->clear();
    screen.Command1_Click();
    EXPECT_EQ(dialogs.last().text, "Fill in File Path: the folder the contract notes are written into.");
    screen.Text4->setText(out.filePath(QStringLiteral("notes")));

    screen.Option1->click();
    screen.Text2->setText(QStringLiteral("ZZ99"));
    screen.Command1_Click();
    EXPECT_EQ(dialogs.last().text, "Invalid Client Code.");
    EXPECT_EQ(dialogs.last().title, "Validate");
}

TEST_F(NoteScreenTest, NseWindowWritesTheLayoutOf2013UnlessOldIsChosen) {
    session.currentExchange = QStringLiteral("NSE");
    session.applicationFolder = out.path();
    FrmCuContractNoteHtml screen(session);
    EXPECT_TRUE(screen.Option6->isChecked());
    EXPECT_TRUE(screen.Check4->isChecked());  // "Remove ByLaws"
    screen.DTPDate->setDate(kDay);
    screen.DTPto->setDate(kDay);
    screen.Text4->setText(out.filePath(QStringLiteral("notes")));
    const QString path = notePath(QStringLiteral("AB01"), QStringLiteral("NSE"));
    screen.Command1_Click();
    EXPECT_EQ(dialogs.last().text, "Contract Note Generated.");
    QByteArray note = bytesOf(path);
    EXPECT_TRUE(note.contains("Quantity Bought for you"));
    EXPECT_FALSE(note.contains("EXTRACTS FROM THE BYE LAWS"));

    screen.Option5->click();
    EXPECT_FALSE(screen.Check4->isChecked());
    screen.Command1_Click();
    note = bytesOf(path);
    EXPECT_TRUE(note.contains("Security(Contracts Description)"));
    EXPECT_TRUE(note.contains("EXTRACTS FROM THE BYE LAWS"));
}

}  // namespace
}  // namespace velto::contracts

/*
 * Works the batch settings window against a local FTP server and a test database, with scripted
 * dialogs that collect the messages instead of waiting for a click. Saving first tries the log-in
 * and then writes the row, whatever the server answered. The tests follow the password from the
 * box to its stored form and back to a mask, and check that changing the exchange empties the
 * boxes.
 */
#include "FtpPeer.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "batch/screens/Batch_Setting.h"
#include "platform/secrets/Secrets.h"
#include "schema/Tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace velto;
using namespace velto::batch;

namespace {

class BatchSettingScreenTest : public test::DatabaseTest {
protected:
    BatchSettingScreenTest() {
        // Set before a window exists, so that a password saved in a test is protected with a key
        // from the temporary folder. The members are built before this body runs, so the path is
        // ready.
        qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
    ~BatchSettingScreenTest() override { qunsetenv("VELTO_SITE_KEY"); }

    // Reads the column itself, past the settings code, to see the form in which the password is
    // kept.
    QString stored() {
        return value(QStringLiteral("SELECT CUFTP_PWD FROM %1 WHERE EXCH = 'NSE'").arg(table(tables::CUBATCH_PATH)))
            .toString();
    }

    QTemporaryDir keys;
    test::ScriptedDialogs dialogs;
};

TEST_F(BatchSettingScreenTest, SavesAfterARealLogInCheckAndNeverShowsThePassword) {
    test::FtpPeer peer;
    Batch_Setting w(session);
    EXPECT_EQ(w.windowTitle(), "Batch_Setting");
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    EXPECT_EQ(w.Text6->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    w.Text4->setText(QStringLiteral("127.0.0.1:%1").arg(peer.account().port));
    w.Text1->setText(test::FtpPeer::user());
    // Typed key by key, as a user would: setText does not emit textEdited.
    QTest::keyClicks(w.Text3, QStringLiteral("wrong"));
    w.Check1->setChecked(true);
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Invalid FTP Connection Detail", "Successfully Saved"}))
        << "the save follows a refused log-in";
    EXPECT_EQ(dialogs.messages[0].title, ui::applicationTitle());
    EXPECT_EQ(dialogs.messages[1].title, "Message");

    dialogs.messages.clear();
    // Keys are added to what the box holds, so without this the new password would be joined to
    // the old contents.
    w.Text3->clear();
    QTest::keyClicks(w.Text3, test::FtpPeer::password());
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"FTP Connected", "Successfully Saved"}));

    EXPECT_EQ(w.Text3->text(), QString(8, QLatin1Char('*')));
    const QString protectedForm = stored();
    EXPECT_TRUE(protectedForm.startsWith(QLatin1String("ENC2:")));
    // Two saves, one row: the second replaced the first.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::CUBATCH_PATH))).toInt(), 1);

    // Opened again: the mask, and a save with the box untouched keeps the password.
    Batch_Setting again(session);
    EXPECT_EQ(again.Text3->text(), QString(8, QLatin1Char('*')));
    EXPECT_TRUE(again.Check1->isChecked());
    again.Check2->setChecked(true);
    dialogs.messages.clear();
    again.Command2_Click();
    // The same text as before, character for character: neither the mask was saved as a password
    // nor the old one protected afresh.
    EXPECT_EQ(stored(), protectedForm);
}

TEST_F(BatchSettingScreenTest, AnExchangeWithoutARowShowsAnEmptyScreen) {
    // NSE is filled first, so that blank boxes under BSE prove they were cleared and not merely
    // never set.
    BatchSettingsRow nse;
    nse.exchange = QStringLiteral("NSE");
    nse.importTrades = nse.htmlNotes = nse.schemeBrokerage = nse.newBillSystem = true;
    nse.path = QStringLiteral("/b");
    nse.htmlPath = QStringLiteral("/n");
    ASSERT_EQ(saveBatchSettings(session, nse, QStringLiteral("pw")), QString())
        << "set-up: the batch settings were refused";
    Batch_Setting w(session);
    EXPECT_TRUE(w.Check1->isChecked() && w.Check9->isChecked() && w.Check10->isChecked() && w.Check11->isChecked());
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Combo1_Click();
    for (QCheckBox* box : {w.Check1, w.Check9, w.Check10, w.Check11})
        EXPECT_FALSE(box->isChecked());
    for (QLineEdit* box : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text7})
        EXPECT_TRUE(box->text().isEmpty());

    // Read as day, month and year this is 31-13-99, and there is no month 13.
    w.Text6->setText(QStringLiteral("311399"));
    w.Text6_LostFocus();
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Trade Date"});
    EXPECT_EQ(dialogs.last().title, "Validate");
}

}  // namespace

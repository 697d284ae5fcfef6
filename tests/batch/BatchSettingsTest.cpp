/*
 * Saves and reads the batch settings of an exchange and compares the result with the table's own
 * columns. A save deletes the exchange's row and inserts the new one as a unit; it returns an
 * empty text when done, a sentence for the user when a value is refused, and throws when the
 * database fails. The password is a separate argument: a text replaces it, std::nullopt keeps the
 * one the row carries. Protecting it needs the site key, which the fixture places in a temporary
 * folder.
 */
#include "TestDatabase.h"
#include "batch/BatchSettings.h"
#include "platform/db/Dialect.h"
#include "platform/secrets/Secrets.h"
#include "schema/Tables.h"

#include <QTemporaryDir>

using namespace velto;
using namespace velto::batch;

namespace {

class BatchSettingsTest : public test::DatabaseTest {
protected:
    BatchSettingsTest() { qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit()); }
    ~BatchSettingsTest() override { qunsetenv("VELTO_SITE_KEY"); }

    QString storedPassword(const QString& exchange) {
        return value(QStringLiteral("SELECT CUFTP_PWD FROM %1 WHERE EXCH = ?").arg(table(tables::CUBATCH_PATH)),
                     {exchange})
            .toString();
    }
    // Hides the base class's rows(), which returns the lines of a query; in this fixture
    // rows("NSE") is a count.
    int rows(const QString& exchange) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EXCH = ?").arg(table(tables::CUBATCH_PATH)),
                     {exchange})
            .toInt();
    }

    QTemporaryDir keys;
};

// A row with five switches on and the others left at their defaults. Tests change a copy, so
// /data/batch in the table means that this row is still the stored one.
BatchSettingsRow nse() {
    BatchSettingsRow row;
    row.exchange = QStringLiteral("NSE");
    row.importTrades = row.importMargin = row.billPosting = row.newBillSystem = row.optionMtm = true;
    row.path = QStringLiteral("/data/batch");
    row.memberId = QStringLiteral("12345");
    row.ftpHost = QStringLiteral("ftp.exchange.test");
    row.ftpUser = QStringLiteral("u12345");
    row.htmlPath = QStringLiteral("/data/notes");
    return row;
}

TEST_F(BatchSettingsTest, TwoSavesLeaveOneRowWithTheSecondsValuesAndThePasswordProtected) {
    ASSERT_EQ(saveBatchSettings(session, nse(), QStringLiteral("first")), QString())
        << "set-up: the batch settings were refused";
    // Differs in three ways: a switch goes off, another goes on and a text is emptied, so a save
    // that merged the two rows instead of replacing the first would show.
    BatchSettingsRow second = nse();
    second.importTrades = false;
    second.schemeBrokerage = true;
    second.memberId.clear();
    ASSERT_EQ(saveBatchSettings(session, second, QStringLiteral("pass8chr")), QString());

    EXPECT_EQ(rows("NSE"), 1);
    EXPECT_TRUE(storedPassword("NSE").startsWith(QLatin1String("ENC2:")));
    EXPECT_FALSE(storedPassword("NSE").contains(QLatin1String("pass8chr")));
    const auto read = readBatchSettings(session, QStringLiteral("NSE"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->importTrades);
    EXPECT_TRUE(read->importMargin && read->billPosting && read->newBillSystem && read->optionMtm &&
                read->schemeBrokerage);
    // Switches that neither save touched.
    EXPECT_FALSE(read->importClosing || read->htmlNotes || read->contractNotes);
    EXPECT_EQ(read->path, "/data/batch");
    EXPECT_TRUE(read->memberId.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MEMBERID IS NULL").arg(table(tables::CUBATCH_PATH)))
                  .toInt(),
              1)
        << "empty text is stored as NULL";
    // The protected form can be turned back into what was typed, as the log-in to the server needs
    // it in clear.
    EXPECT_EQ(ftpPassword(*read), "pass8chr");
    // An exchange without a row gives an empty result, not a row of defaults.
    EXPECT_FALSE(readBatchSettings(session, QStringLiteral("BSE")));
}

TEST_F(BatchSettingsTest, AnUntouchedPasswordStaysAndALegacyClearOneGetsProtected) {
    ASSERT_EQ(saveBatchSettings(session, nse(), QStringLiteral("kept1")), QString())
        << "set-up: the batch settings were refused";
    auto read = readBatchSettings(session, QStringLiteral("NSE"));
    const QString protectedForm = read->storedPassword;
    read->marginPosting = true;
    ASSERT_EQ(saveBatchSettings(session, *read, std::nullopt), QString());
    // Compared in its stored form, which shows that the password was carried over as it stood.
    EXPECT_EQ(storedPassword("NSE"), protectedForm);

    // A row an older version wrote, the password in clear and the later
    // switches NULL.
    db().execute(QStringLiteral("INSERT INTO %1 (EXCH, CUFTP_PWD, IMP_TRADE) VALUES ('BSE', 'oldpass', 1)")
                     .arg(table(tables::CUBATCH_PATH)));
    auto legacy = readBatchSettings(session, QStringLiteral("BSE"));
    ASSERT_TRUE(legacy);
    EXPECT_TRUE(legacy->importTrades);
    EXPECT_FALSE(legacy->newBillSystem || legacy->optionMtm || legacy->htmlNotes);
    EXPECT_EQ(ftpPassword(*legacy), "oldpass") << "a clear password still drives the download";
    // Keeping the password does not mean leaving the column alone: one found in clear is written
    // back protected, and the next line but one reads the same "oldpass" from it.
    ASSERT_EQ(saveBatchSettings(session, *legacy, std::nullopt), QString());
    EXPECT_TRUE(secrets::isProtected(storedPassword("BSE")));
    EXPECT_EQ(ftpPassword(*readBatchSettings(session, QStringLiteral("BSE"))), "oldpass");
    EXPECT_EQ(
        value(QStringLiteral("SELECT OPT_MTM FROM %1 WHERE EXCH = 'BSE'").arg(table(tables::CUBATCH_PATH))).toString(),
        "0")
        << "a NULL switch is saved as 0";
}

// PostgreSQL refused such a row with its driver's text and SQLite kept it:
// both refuse it, by the setting, before anything is written.
TEST_F(BatchSettingsTest, ATextLongerThanItsColumnIsRefusedByItsSetting) {
    ASSERT_EQ(saveBatchSettings(session, nse(), QStringLiteral("kept1")), QString())
        << "set-up: the batch settings were refused";
    // Each case makes one field a single character too long, 4097 for 4096 or 21 for 20, and gives
    // the sentence expected back. The lambdas capture nothing, so they convert to plain function
    // pointers.
    const struct {
        void (*spoil)(BatchSettingsRow&);
        const char* says;
    } cases[] = {
        {[](BatchSettingsRow& r) { r.path = QString(4097, u'p'); }, "The folder name is longer than 4096 characters."},
        {[](BatchSettingsRow& r) { r.ftpUser = QString(21, u'u'); }, "The FTP user id is longer than 20 characters."},
        {[](BatchSettingsRow& r) { r.htmlPath = QString(4097, u'h'); },
         "The HTML contract note folder is longer than 4096 characters."},
    };
    for (const auto& c : cases) {
        BatchSettingsRow row = nse();
        c.spoil(row);
        EXPECT_EQ(saveBatchSettings(session, row, std::nullopt), QLatin1String(c.says));
        // Looked at after each case: the row from the set-up is still there, so the lengths are
        // checked before the delete.
        EXPECT_EQ(value(QStringLiteral("SELECT PATH FROM %1").arg(table(tables::CUBATCH_PATH))).toString(),
                  "/data/batch");
    }
    // A folder as long as Linux lets one be, where older tables held 50.
    BatchSettingsRow widest = nse();
    // Exactly at the limit, which is still accepted; reading it back shows that nothing was cut
    // off.
    widest.path = QString(4096, u'p');
    widest.htmlPath = QString(4096, u'h');
    EXPECT_EQ(saveBatchSettings(session, widest, std::nullopt), QString());
    EXPECT_EQ(readBatchSettings(session, QStringLiteral("NSE"))->path, widest.path);
    EXPECT_EQ(readBatchSettings(session, QStringLiteral("NSE"))->htmlPath, widest.htmlPath);
}

TEST_F(BatchSettingsTest, ASaveThatFailsAfterTheDeleteLeavesTheRowAsItWas) {
    ASSERT_EQ(saveBatchSettings(session, nse(), QStringLiteral("kept1")), QString())
        << "set-up: the batch settings were refused";
    // The insert after the delete fails: a column is gone.
    db().dialect().dropColumn(db(), owner(), QStringLiteral("CUBATCH_PATH"), QStringLiteral("OPT_MTM"));
    BatchSettingsRow changed = nse();
    changed.path = QStringLiteral("/elsewhere");
    // The lengths are fine, so the refusal by text does not apply and the failed insert comes out
    // as an exception.
    EXPECT_ANY_THROW(saveBatchSettings(session, changed, QStringLiteral("other")));
    // One row means that the delete was rolled back together with the insert; committed on its own
    // it would have left none.
    EXPECT_EQ(rows("NSE"), 1);
    // Asks for the one column in plain SQL, since readBatchSettings also fills optionMtm, whose
    // column is gone.
    EXPECT_EQ(value(QStringLiteral("SELECT PATH FROM %1").arg(table(tables::CUBATCH_PATH))).toString(), "/data/batch");
}

}  // namespace

/*
 * Remakes three mail tables in an older, narrower shape with one row each, runs the company
 * upgrade and then the mail steps over them, and compares the resulting column types and rows. The
 * tables are remade under the names the fixture's company uses, so the upgrade meets them as it
 * would an older installation's.
 */
#include "TestDatabase.h"
#include "mail/MailSteps.h"
#include "platform/db/Dialect.h"
#include "schema/StepEngine.h"
#include "upgrade/Routines.h"

using namespace velto;

namespace {

// Tables an older installation made narrower than the mail run and the
// protected passwords need: widened, every row kept.
class MailSchemaTest : public test::DatabaseTest {
protected:
    // Replaces the table whole, rows included. The insert's %1 becomes the table's full name;
    // this->table is needed because the parameter hides the method.
    void remake(const char* table, const char* columns, const char* insert) {
        const QString name = QString::fromLatin1(table);
        db().dialect().dropTable(db(), owner(), name);
        db().dialect().createTable(db(), owner(), name, db::parseColumnList(QString::fromLatin1(columns)));
        db().execute(QString::fromLatin1(insert).arg(this->table(name)));
    }
    // The column must exist, since the answer is dereferenced as it comes.
    QString type(const char* table, const char* column) {
        return db()
            .dialect()
            .columnType(db(), owner(), QString::fromLatin1(table), QString::fromLatin1(column))
            ->declaration();
    }
};

TEST_F(MailSchemaTest, OlderNarrowColumnsAreWidenedAndKeepTheirRows) {
    // EMAILNO starts at 60 characters and must end at 150. FILE_DIGEST is not here at all, so the
    // same table covers a column added as well as columns widened.
    remake("DIGITAL_LOGFILE",
           "(CODE VARCHAR2(10), EMAILNO VARCHAR2(60), SENDID VARCHAR2(10), SENDDATE DATE, FILENAME VARCHAR2(200), "
           "CERTFILE VARCHAR2(200), SIGN_ID VARCHAR2(100), DOC_TYPE VARCHAR2(30), SIGN_FILE VARCHAR2(300), "
           "STATUS VARCHAR2(100), EXCHANGE VARCHAR2(10), FILE_DATE DATE, SEGMENT VARCHAR2(15))",
           "INSERT INTO %1 (CODE, EMAILNO, STATUS) VALUES ('C1', 'c1@client.test', 'SEND')");
    // UPLOAD_PATH, POP3PWD and POP3SSL are left out and have to be added; SMTPPWD has to grow from
    // 20 to 200.
    remake("MSGSETUP", "(SMTPHOST VARCHAR2(25), SMTPUSER VARCHAR2(40), SMTPPWD VARCHAR2(20), SMTPPORT NUMBER(5))",
           "INSERT INTO %1 (SMTPHOST, SMTPPWD) VALUES ('mail.broker.test', 'old secret')");
    remake("BOUNCE_MAIL",
           "(CODE VARCHAR2(10), EMAILNO VARCHAR2(70), SENDDATE DATE, BOUNCE_MAIL VARCHAR2(70), "
           "BOUNCE_TYPE VARCHAR2(100), BOUNCE_SUBJECT VARCHAR2(200))",
           "INSERT INTO %1 (CODE, EMAILNO) VALUES ('C1', 'c1@client.test')");

    // The company's own owner is given for the ledger as well, so a single owner holds everything.
    const auto report = upgrade::upgradeCompany(db(), owner(), owner());
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    schema::Context ctx(db(), owner(), owner());
    schema::ensure(ctx, mail::declaredSteps());

    const struct {
        const char* table;
        const char* column;
        const char* declared;
    } cases[] = {
        {"DIGITAL_LOGFILE", "EMAILNO", "VARCHAR2(150)"},   {"DIGITAL_LOGFILE", "FILENAME", "VARCHAR2(4096)"},
        {"DIGITAL_LOGFILE", "CERTFILE", "VARCHAR2(4096)"}, {"DIGITAL_LOGFILE", "SIGN_FILE", "VARCHAR2(4096)"},
        {"DIGITAL_LOGFILE", "STATUS", "VARCHAR2(4000)"},   {"DIGITAL_LOGFILE", "FILE_DIGEST", "VARCHAR2(64)"},
        {"MSGSETUP", "UPLOAD_PATH", "VARCHAR2(4096)"},     {"MSGSETUP", "SMTPPWD", "VARCHAR2(200)"},
        {"MSGSETUP", "POP3PWD", "VARCHAR2(200)"},          {"MSGSETUP", "POP3SSL", "VARCHAR2(1)"},
        {"BOUNCE_MAIL", "BOUNCE_TYPE", "VARCHAR2(150)"},   {"BOUNCE_MAIL", "EMAILNO", "VARCHAR2(254)"},
        {"BOUNCE_MAIL", "BOUNCE_MAIL", "VARCHAR2(254)"},
    };
    // The expected text is parsed and declared again, so both sides are spelled by the same code
    // and only a real difference in type counts.
    for (const auto& c : cases)
        EXPECT_EQ(type(c.table, c.column), db::parseColumnType(QString::fromLatin1(c.declared)).declaration())
            << c.table << "." << c.column;
    // Exactly one: a row lost in the widening gives 0, a row copied twice gives 2.
    EXPECT_EQ(count("DIGITAL_LOGFILE", "CODE = 'C1' AND EMAILNO = 'c1@client.test' AND STATUS = 'SEND'"), 1);
    EXPECT_EQ(count("MSGSETUP", "SMTPPWD = 'old secret'"), 1);
    EXPECT_EQ(count("BOUNCE_MAIL", "CODE = 'C1'"), 1);
}

}  // namespace

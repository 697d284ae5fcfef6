/*
 * Sets user passwords through the built program's command line and checks the result from outside,
 * by its exit code, the end of its error output, the rows of the user table and real log-ins. The
 * child process and the test share the database: the child reaches it through the company list and
 * credentials file that SetUp writes into the temporary folder, the test through its own
 * connection. SetUp must therefore finish before the first command runs.
 */
#include "ShellSession.h"
#include "TestPaths.h"
#include "common/PasswordHash.h"
#include "shell/Credentials.h"
#include "shell/UserLogIn.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace velto;

namespace {

struct CommandRun {
    // Stays -1 unless a run fills it in, so a default value cannot pass for success.
    int exitCode = -1;
    QString messages;  // standard error, its last line the command's answer
};

// `velto --set-password` on the test company, listed as "ACME", the new
// password given on standard input.
class SetPasswordCommandTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        test::listCompany(database, owner(), appFolder.path());
        shell::Credentials credentials;
        // On Postgres the child has to connect by itself, so the server's account and password go
        // into the credentials file. On another engine the file is saved without a server.
        if (test::testEngine() == db::Engine::Postgres) {
            shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
            server.users.insert(QStringLiteral("USER2"), database.account());
            server.passwords.insert(QStringLiteral("PUSER21"), database.password());
        }
        credentials.save(appFolder.filePath(QStringLiteral("credentials.ini")));
    }

    // Runs the command once and waits up to 60 seconds for it. The password goes in as one line on
    // standard input, not as an argument, and an empty one is sent as a bare line end.
    CommandRun setPassword(const QString& user, const QString& typed,
                           const QString& listName = QStringLiteral("ACME")) {
        QProcess velto;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the child at the credentials file of this test instead of one belonging to the
        // person running it.
        environment.insert(QStringLiteral("VELTO_CREDENTIALS"), appFolder.filePath(QStringLiteral("credentials.ini")));
        velto.setProcessEnvironment(environment);
        velto.start(test::builtProgram(QStringLiteral("velto")),
                    {QStringLiteral("--set-password"), QStringLiteral("--list-name"), listName,
                     QStringLiteral("--app-dir"), appFolder.path(), QStringLiteral("--user"), user});
        velto.write((typed + QLatin1Char('\n')).toUtf8());
        velto.closeWriteChannel();
        EXPECT_TRUE(velto.waitForFinished(60000));
        // Trimming removes the final line break, so callers can compare the end of the text with
        // the expected answer.
        return {velto.exitCode(), QString::fromUtf8(velto.readAllStandardError()).trimmed()};
    }
    // Builds a new session with its own connection for each attempt, so the result rests on what
    // the database holds now and not on an earlier log-in.
    shell::LogInResult logIn(const QString& user, const QString& password) {
        Session s;
        s.con3 = database.connect();
        s.user = owner();
        s.vars.accUser = owner();
        return shell::LogIn(s, user, password, {QStringLiteral("10.0.0.5"), QStringLiteral("pc5")},
                            QStringLiteral("NSE"))
            .result;
    }
    QString users() const { return session.table(tables::USERFILE); }

    QTemporaryDir appFolder;
};

TEST_F(SetPasswordCommandTest, LetsTheInstallerBackInWhenOldPasswordsCouldNotBeCarriedOver) {
    // An upgraded company whose passwords are of the old scrambled form: nobody can log in.
    db().execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = 'K#9 Q@1Z', RECORDID1 = NULL, RECORDID = '00'").arg(users()));
    // SECRET1 is refused here although the row of ADMIN still exists, which shows that the update
    // above really locked the user out.
    EXPECT_EQ(logIn(QStringLiteral("ADMIN"), QStringLiteral("SECRET1")), shell::LogInResult::InvalidUser);

    // The user is typed in small letters while the answer and the row say ADMIN.
    const CommandRun run = setPassword(QStringLiteral("admin"), QStringLiteral("Fresh9"));
    EXPECT_EQ(run.exitCode, 0) << run.messages.toStdString();
    EXPECT_TRUE(run.messages.endsWith(QStringLiteral("The password of ADMIN is set."))) << run.messages.toStdString();
    // Set as Fresh9 and accepted as fresh9, so letter case does not count at log-in.
    EXPECT_EQ(logIn(QStringLiteral("admin"), QStringLiteral("fresh9")), shell::LogInResult::Accepted);
    // RECORDID1 was emptied above and RECORDID held 00, so a 00 here was filled in by the command.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RECORDID1 FROM %1 WHERE USERID = 'ADMIN'").arg(users())).toString(),
              QStringLiteral("00"))
        << "the older level is carried over";
}

TEST_F(SetPasswordCommandTest, RefusesWhatUserMaintenanceRefuses) {
    // No WHERE is needed, as the table holds a single user; the count at the end confirms it.
    const QString before = db().scalar(QStringLiteral("SELECT PASSWRD1 FROM %1").arg(users())).toString();
    // Each row breaks one rule: abc has 3 characters and Abcdef123 has 9, while abcdef has a
    // fitting 6 but neither digit nor capital. ADMINISTRATOR is 13 characters long against a limit
    // of 10.
    const struct {
        const char* user;
        const char* password;
        const char* listName;
        const char* message;
    } cases[] = {
        {"ADMIN", "abc", "ACME", "The password must be 5 to 8 characters long."},
        {"ADMIN", "Abcdef123", "ACME", "The password must be 5 to 8 characters long."},
        {"ADMIN", "abcdef", "ACME", "The password needs at least one digit and one capital letter."},
        {"NOBODY", "Fresh9", "ACME",
         "There is no user NOBODY. Users are created by an administrator under "
         "Utilities, Security."},
        {"ADMINISTRATOR", "Fresh9", "ACME", "Login Name can have at most 10 characters."},
        {"ADMIN", "Fresh9", "OTHER CO", "lists no company named \"OTHER CO\"."},
    };
    for (const auto& c : cases) {
        const CommandRun run =
            setPassword(QString::fromLatin1(c.user), QString::fromLatin1(c.password), QString::fromLatin1(c.listName));
        EXPECT_EQ(run.exitCode, 1) << c.user;
        // Just the end is compared, because other text may come before the answer, as with the
        // company list's message.
        EXPECT_TRUE(run.messages.endsWith(QString::fromLatin1(c.message))) << run.messages.toStdString();
    }
    // None of the refusals may have changed the stored password or, as the next check shows, added
    // a user such as NOBODY.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PASSWRD1 FROM %1").arg(users())).toString(), before);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(users())).toInt(), 1);
}

TEST_F(SetPasswordCommandTest, ACompanyWithoutAnAdministratorGetsOne) {
    // The only administrator was deleted by an older version.
    db().execute(QStringLiteral("DELETE FROM %1").arg(users()));
    // With no users left, the unknown name is created and not refused. The same command refuses
    // NOBODY while ADMIN exists.
    const CommandRun run = setPassword(QStringLiteral("boss"), QStringLiteral("Boss12"));
    EXPECT_EQ(run.exitCode, 0) << run.messages.toStdString();
    EXPECT_EQ(logIn(QStringLiteral("BOSS"), QStringLiteral("BOSS12")), shell::LogInResult::Accepted);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RECORDID1 FROM %1 WHERE USERID = 'BOSS'").arg(users())).toString(),
              QStringLiteral("00"));
}

}  // namespace

/*
 * Follows a log-in from the typed id and password to its traces in the database: the machine mark
 * in USERFILE, the LOGIN row in SESSION_INFO, the failed tries in USER_ACTIVITY_LOG and the menu
 * rights. Tests of what the user sees go through the login window and Main, which takes over the
 * fixture's connection. Tests of the rules alone call LogIn with a session, a machine and, where
 * waiting matters, a function that records the pause. Others start from the tables of an older
 * company, repair them and then log in.
 */
#include "ShellSession.h"
#include "common/MenuRights.h"
#include "platform/db/Dialect.h"
#include "shell/Main.h"
#include "shell/SessionLog.h"
#include "shell/UserLogIn.h"
#include "shell/login.h"
#include "shell/menu/MainMenu.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace velto;
using namespace velto::shell;

namespace {

// The machine that the tests log in from. Its mark, the text kept in USERFILE while a user is
// logged in, is the name with the address in brackets.
const Machine kHere{QStringLiteral("10.0.0.5"), QStringLiteral("pc5")};
const QString kHereMark = QStringLiteral("pc5(10.0.0.5)");
const QString kElsewhere = QStringLiteral("pc9(10.0.0.9)");

class LogInTest : public test::ShellSession {
protected:
    // The main window takes the session over; the test reads through connections of its own.
    Main& mainWindow() {
        if (!main_) {
            main_ = std::make_unique<Main>(appFolder.path());
            Session& s = main_->session();
            s.con3 = std::move(session.con3);
            s.user = session.user;
            s.comdb = session.comdb;
            s.vars = session.vars;
            main_->Combo1->addItems(session.exchanges);
            main_->Combo1->setCurrentText(session.currentExchange);
        }
        return *main_;
    }
    // The log-in window with the user's typing, after "LOGIN".
    std::unique_ptr<login> logIn(const QString& userId, const QString& password) {
        auto window = std::make_unique<login>(mainWindow());
        // Set before the click, so that the machine rules and the written marks work with fixed
        // values and not with those of the computer running the test.
        window->machine = kHere;
        window->Text1->setText(userId);
        window->Text2->setText(password);
        // The click runs the whole log-in before it returns. The caller then finds the outcome in
        // the window's result and in the recorded messages.
        window->Command2_Click();
        return window;
    }
    // Gives NULL when the user is not marked as logged in. As text this is empty, which the rule
    // tests compare with an empty machineIp.
    QVariant machineMark(const QString& userId) {
        return value(QStringLiteral("SELECT MACHINEIP FROM %1 WHERE USERID = ?").arg(table("USERFILE")), {userId});
    }

    QTemporaryDir appFolder;
    // Declared after appFolder and so destroyed before it: the window is gone when its folder is
    // removed. The login windows are locals of the tests and go earlier still, as they hold a
    // reference to this one.
    std::unique_ptr<Main> main_;
};

TEST_F(LogInTest, AcceptedLogInOpensTheSession) {
    // Both are typed in lower case, while the user is stored as ADMIN and other tests use SECRET1:
    // the case of what is typed does not matter.
    auto window = logIn(QStringLiteral("admin"), QStringLiteral("secret1"));
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const Session& s = mainWindow().session();
    EXPECT_EQ(s.vars.loginUserId, QStringLiteral("ADMIN"));
    EXPECT_EQ(s.vars.loginName, QStringLiteral("ADMIN")) << "typed characters go in upper case";
    EXPECT_EQ(s.vars.userLevel, QStringLiteral("00"));
    EXPECT_EQ(s.vars.machineIp, kHere.ip);
    EXPECT_EQ(s.vars.machineName, kHere.name);
    EXPECT_EQ(mainWindow().panels[0]->text(), QStringLiteral("User ID : ADMIN"));
    EXPECT_EQ(machineMark(QStringLiteral("ADMIN")).toString(), kHereMark);

    auto row = database.connect()->queryRow(
        QStringLiteral("SELECT USERID, ACTION, SOFTWARE, MACHINEIP, MACHINENAME, ACTION_TIME FROM %1")
            .arg(table("SESSION_INFO")));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(0), QStringLiteral("ADMIN"));
    EXPECT_EQ(row->text(1), QStringLiteral("LOGIN"));
    EXPECT_EQ(row->text(2), QStringLiteral("VELTOSX"));
    EXPECT_EQ(row->text(3), kHere.ip);
    EXPECT_EQ(row->text(4), kHere.name);
    EXPECT_TRUE(test::isNearNow(row->dateTime(5)));
    // The log-in fills in the user's menu rights, one row per item, and the administrator gets the
    // same code in every one. The second count rules out a row with another code.
    EXPECT_GT(count("CUMNUFILE", QStringLiteral("USERID = 'ADMIN' AND SECTYPE = '01111'")), 100);
    EXPECT_EQ(count("CUMNUFILE", QStringLiteral("USERID = 'ADMIN' AND SECTYPE <> '01111'")), 0);
}

TEST_F(LogInTest, WrongCredentialsLeaveTheWindowForAnotherTry) {
    addUser(QStringLiteral("NOPASS"), QStringLiteral("X"));
    // A user without a stored password is a case of its own: an empty password must not match the
    // NULL.
    db().execute(QStringLiteral("UPDATE %1 SET PASSWRD1 = NULL WHERE USERID = 'NOPASS'").arg(table("USERFILE")));
    const std::pair<const char*, const char*> attempts[] = {
        {"ADMIN", "WRONG"}, {"ADMIN", ""}, {"", "SECRET1"}, {"NOBODY", "SECRET1"}, {"NOPASS", ""},
    };
    for (const auto& [user, password] : attempts) {
        dialogs.messages.clear();
        auto window = logIn(QString::fromLatin1(user), QString::fromLatin1(password));
        // The same single message answers each attempt, so it does not tell whether the id or the
        // password was wrong.
        ASSERT_EQ(dialogs.messages.size(), 1u) << user << "/" << password;
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid User Id or Password!"));
        EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
        EXPECT_EQ(window->result(), 0) << "still open";
        // QDialog::Rejected is 0 as well, so the open connection is what sets this apart from a
        // refusal that ends the program.
        EXPECT_TRUE(mainWindow().session().connected());
    }
    EXPECT_EQ(count("SESSION_INFO"), 0);
}

// Each wrong try is recorded with its id, machine and time; after three, each
// further try of the id waits longer before its password is looked at. The
// right password still opens the session, and the id starts afresh.
TEST_F(LogInTest, FailedLogInsAreRecordedAndSlowTheNextTriesOfTheId) {
    std::vector<qint64> waits;
    // Takes the place of the real pause: the waits are noted and the test does not sleep through
    // them.
    const LogInPause record = [&](std::chrono::milliseconds wait) { waits.push_back(wait.count()); };
    const auto attempt = [&](const char* user, const char* password) {
        return LogIn(session, QString::fromLatin1(user), QString::fromLatin1(password), kHere, QStringLiteral("NSE"),
                     record)
            .result;
    };
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(attempt("admin", "WRONG"), LogInResult::InvalidUser);
    EXPECT_EQ(attempt("clerk", "WRONG"), LogInResult::InvalidUser) << "an id of its own";
    EXPECT_EQ(attempt("admin", "secret1"), LogInResult::Accepted);
    EXPECT_EQ(attempt("admin", "WRONG"), LogInResult::InvalidUser);
    // One entry for each attempt, in order. The first three of admin wait nothing, then 3, 4 and 5
    // earlier failures cost 1, 2 and 4 seconds. The clerk has no failures yet. The right password
    // still waits 8 seconds for the six before it, and after it the count is back at nothing.
    EXPECT_EQ(waits, (std::vector<qint64>{0, 0, 0, 1000, 2000, 4000, 0, 8000, 0}));

    const QStringList logged = rows(
        QStringLiteral("SELECT LOG_USER, LOG_IP, LOG_TOPIC FROM %1 ORDER BY LOG_ID").arg(table("USER_ACTIVITY_LOG")));
    // Eight of the nine attempts: the accepted one is not among the failures. The failures before
    // it stay in the log, so starting afresh deletes no rows.
    ASSERT_EQ(logged.size(), 8);
    EXPECT_EQ(logged.first(), QStringLiteral("ADMIN|pc5(10.0.0.5)|LOGIN FAILED"));
    EXPECT_EQ(logged.at(6), QStringLiteral("CLERK|pc5(10.0.0.5)|LOGIN FAILED"));
    EXPECT_TRUE(test::isNearNow(
        value(QStringLiteral("SELECT MAX(LOG_DATE) FROM %1").arg(table("USER_ACTIVITY_LOG"))).toDateTime()));

    // From the third failure the wait doubles, up to a limit of 30 seconds: 5 failures give 4000,
    // and 8 would give 32000 and are held at 30000. The 1000 checks that a long run neither
    // overflows nor wraps back to a short wait.
    const std::pair<int, qint64> delays[] = {{0, 0}, {2, 0}, {3, 1000}, {5, 4000}, {8, 30000}, {1000, 30000}};
    for (const auto& [failures, wait] : delays)
        EXPECT_EQ(logInDelay(failures).count(), wait) << failures;
}

// The slowing is the guesser's alone: tries at another workstation make the
// owner at his own wait nothing, and his log-in there lets the guesser's
// count run on.
TEST_F(LogInTest, WrongTriesElsewhereSlowOnlyThatWorkstation) {
    const Machine guesser{QStringLiteral("10.0.0.9"), QStringLiteral("pc9")};
    std::vector<qint64> waits;
    const LogInPause record = [&](std::chrono::milliseconds wait) { waits.push_back(wait.count()); };
    const auto attempt = [&](const Machine& at, const char* password) {
        return LogIn(session, QStringLiteral("admin"), QString::fromLatin1(password), at, QStringLiteral("NSE"), record)
            .result;
    };
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(attempt(guesser, "WRONG"), LogInResult::InvalidUser);
    EXPECT_EQ(attempt(kHere, "secret1"), LogInResult::Accepted);
    EXPECT_EQ(attempt(guesser, "WRONG"), LogInResult::InvalidUser);
    EXPECT_EQ(attempt(kHere, "WRONG"), LogInResult::InvalidUser);
    // The first five are the guesser's, then the owner's accepted log-in with no wait. The
    // guesser's sixth try costs 4000, as five failures still stand against him, and the owner's
    // own first mistake costs nothing.
    EXPECT_EQ(waits, (std::vector<qint64>{0, 0, 0, 1000, 2000, 0, 4000, 0}));
}

// One user's row and the outcome of his log-in from kHere. The name becomes part of the test's
// name, so it may hold letters and digits but no blanks.
struct RuleCase {
    const char* name;
    const char* multiLogin;  // nullptr: NULL
    QString machineIp;       // null: NULL
    const char* definedIp;
    LogInResult result;
    const char* message;  // nullptr: none
};

// WithParamInterface and not TestWithParam, because LogInTest already brings the test base class
// and a second one would clash.
class MachineRules : public LogInTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MachineRules, DecideBeforeAnythingIsWritten) {
    const RuleCase& c = GetParam();
    // Keeps NULL apart from an empty text, since a NULL multi-login flag is one of the cases.
    auto nullable = [](const char* v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
    addUser(QStringLiteral("CLERK"), QStringLiteral("pw1"), QStringLiteral("01"), nullable(c.multiLogin),
            c.machineIp.isNull() ? QVariant() : QVariant(c.machineIp), nullable(c.definedIp));
    auto window = logIn(QStringLiteral("CLERK"), QStringLiteral("PW1"));
    if (!c.message) {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(window->result(), QDialog::Accepted);
        EXPECT_EQ(count("SESSION_INFO", QStringLiteral("ACTION = 'LOGIN'")), 1);
        // The rule for the flag as the test expects it: NULL counts like N, a user with one log-in
        // at a time.
        const bool single = !c.multiLogin || qstrcmp(c.multiLogin, "N") == 0;
        // A single user's mark is set to this machine, also when it was there before. For a
        // multi-log-in user it stays what the case put in, even if that names another machine.
        EXPECT_EQ(machineMark(QStringLiteral("CLERK")).toString(), single ? kHereMark : c.machineIp)
            << "a multi-log-in user's row is left alone";
        return;
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QString::fromLatin1(c.message));
    EXPECT_EQ(window->result(), QDialog::Rejected) << "the program ends";
    // Unlike a wrong password, a refusal by these rules closes the connection along with the
    // window.
    EXPECT_FALSE(mainWindow().session().connected());
    EXPECT_EQ(count("SESSION_INFO"), 0);
    // The mark of the machine where the user is still logged in has to survive, or his next try
    // here would pass.
    EXPECT_EQ(machineMark(QStringLiteral("CLERK")).toString(), c.machineIp) << "no mark written";
}

const char* const kMultiple = "Multiple Login Not Allowed for this user!";
const char* const kRestricted = "This User is Restricted on your Machine! Please contact to Admin ";

// SingleLeftOpenHere is the user whose program ended without a log-out: his old mark names this
// very machine, so he is let in again. In the last case both rules refuse, and the message of the
// multiple log-in shows that this one is asked first.
INSTANTIATE_TEST_SUITE_P(
    Cases, MachineRules,
    ::testing::Values(
        RuleCase{"SingleNotLoggedIn", "N", QString(), nullptr, LogInResult::Accepted, nullptr},
        RuleCase{"SingleOpenElsewhere", "N", kElsewhere, nullptr, LogInResult::MultipleLogin, kMultiple},
        RuleCase{"NullIsSingle", nullptr, kElsewhere, nullptr, LogInResult::MultipleLogin, kMultiple},
        RuleCase{"SingleLeftOpenHere", nullptr, kHereMark, nullptr, LogInResult::Accepted, nullptr},
        RuleCase{"MultiOpenElsewhere", "Y", kElsewhere, nullptr, LogInResult::Accepted, nullptr},
        RuleCase{"BoundElsewhere", "Y", QString(), "10.0.0.9", LogInResult::RestrictedMachine, kRestricted},
        RuleCase{"BoundHere", "Y", QString(), "10.0.0.5", LogInResult::Accepted, nullptr},
        RuleCase{"BothRulesFailSingleFirst", "N", kElsewhere, "10.0.0.9", LogInResult::MultipleLogin, kMultiple}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LogInTest, AnOrdinaryUsersFirstLogInIsLocked) {
    addUser(QStringLiteral("CLERK"), QStringLiteral("pw1"));  // RECORDID1 NULL
    // Gives the client master a window and so its button something to open. The button must be
    // enabled before the log-in, or finding it disabled afterwards would prove nothing.
    mainWindow().registry().attach(QStringLiteral("PartymstNew"), [](Session&) { return new QWidget; });
    mainWindow().menu().refresh();
    ASSERT_TRUE(mainWindow().menu().button(1)->isEnabled());
    auto window = logIn(QStringLiteral("clerk"), QStringLiteral("pw1"));
    ASSERT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(mainWindow().session().vars.userLevel, QStringLiteral("01"));
    // The user has no rights of his own yet, so each item is written with the locked code, where
    // the administrator's rows carry 01111.
    EXPECT_EQ(count("CUMNUFILE", QStringLiteral("USERID = 'CLERK' AND SECTYPE <> '10000'")), 0);
    auto& menu = mainWindow().menu();
    EXPECT_FALSE(menu.item(QStringLiteral("menu_masters"))->isEnabled());
    EXPECT_FALSE(menu.item(QStringLiteral("master_sm4"))->isEnabled());
    EXPECT_FALSE(menu.button(1)->isEnabled()) << "the client master's button follows its item";
    EXPECT_TRUE(menu.item(QStringLiteral("exit"))->isEnabled()) << "the user can always leave";
    EXPECT_TRUE(menu.button(8)->isEnabled());
}

TEST_F(LogInTest, TwoLogInsAtOnceCannotBothPass) {
    addUser(QStringLiteral("CLERK"), QStringLiteral("pw1"), QStringLiteral("01"), QStringLiteral("N"));
    // Both start as InvalidUser, so a log-in that did not run at all counts neither as accepted
    // nor as refused by the rule.
    LogInResult results[2] = {LogInResult::InvalidUser, LogInResult::InvalidUser};
    // Each run has a session and a machine of its own and writes just its own element of results,
    // so the two share nothing but the database.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        const Machine machine{QStringLiteral("10.0.0.%1").arg(i + 1), QStringLiteral("pc%1").arg(i + 1)};
        results[i] = LogIn(s, QStringLiteral("CLERK"), QStringLiteral("pw1"), machine, QStringLiteral("NSE")).result;
    });
    // Which of the two wins is left open. Checking and setting the mark must act as one step: if
    // both could read the empty mark first, both would be accepted.
    const int accepted = (results[0] == LogInResult::Accepted) + (results[1] == LogInResult::Accepted);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(results[0] == LogInResult::MultipleLogin || results[1] == LogInResult::MultipleLogin);
    EXPECT_EQ(count("SESSION_INFO", QStringLiteral("ACTION = 'LOGIN'")), 1);
}

TEST_F(LogInTest, OldClearTextPasswordsBecomeHashes) {
    // Without PASSWRD1 the table is that of an older company, and the repair has to add the column
    // before it can fill it.
    db().dialect().dropColumn(db(), owner(), QStringLiteral("USERFILE"), QStringLiteral("PASSWRD1"));
    db().execute(QStringLiteral("UPDATE %1 SET PASSWRD = 'secret9'").arg(table("USERFILE")));
    // Inserted after the update, so this user keeps a NULL password. The repair must leave him
    // without one and not store the hash of an empty text.
    insert("USERFILE", {{"USERID", "OLD"}, {"PASSWRD", QVariant()}, {"RECORDID", "01"}});
    repairForLogIn(session);
    EXPECT_EQ(count("USERFILE", QStringLiteral("PASSWRD IS NOT NULL")), 0) << "no password stays in clear";
    const QString stored =
        value(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = 'ADMIN'").arg(table("USERFILE"))).toString();
    // The clear text was secret9 in lower case, and it is accepted here as SECRET9 and below as
    // Secret9, so hashing and checking must treat case alike.
    EXPECT_TRUE(verifyPassword(QStringLiteral("SECRET9"), stored));
    EXPECT_EQ(logIn(QStringLiteral("ADMIN"), QStringLiteral("Secret9"))->result(), QDialog::Accepted);
    EXPECT_TRUE(value(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = 'OLD'").arg(table("USERFILE"))).isNull());
}

TEST_F(LogInTest, AWeakerHashOfAnOlderVersionIsMadeAgainAtTheNextAcceptedLogIn) {
    // The mark of another machine makes the first log-in below fail on the rule although the
    // password is right.
    addUser(QStringLiteral("CLERK"), QStringLiteral("pw1"), QStringLiteral("01"), QStringLiteral("N"), kElsewhere);
    const auto stored = [&] {
        return value(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = 'CLERK'").arg(table("USERFILE")))
            .toString();
    };
    const QString older = stored();
    const int suite = passwordHashIterations();
    // Doubling the iterations turns the hash just stored into one of the weaker kind, without a
    // prepared value from an older version.
    setPasswordHashIterations(2 * suite);
    // The number holds for the whole program and not for one session, so it is put back even when
    // an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] { setPasswordHashIterations(suite); });

    EXPECT_EQ(LogIn(session, QStringLiteral("CLERK"), QStringLiteral("PW1"), kHere, QStringLiteral("NSE")).result,
              LogInResult::MultipleLogin);
    EXPECT_EQ(stored(), older) << "a refused log-in writes nothing";

    // Done before the window is made, and with the mark gone the same password is accepted. That
    // is the one moment when the clear password is at hand to be hashed again.
    db().execute(QStringLiteral("UPDATE %1 SET MACHINEIP = NULL WHERE USERID = 'CLERK'").arg(table("USERFILE")));
    auto window = logIn(QStringLiteral("CLERK"), QStringLiteral("PW1"));
    ASSERT_EQ(window->result(), QDialog::Accepted);
    const QString stronger = stored();
    EXPECT_TRUE(stronger.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(2 * suite))) << stronger.toStdString();
    EXPECT_FALSE(isWeakerPasswordHash(stronger));
    EXPECT_TRUE(verifyPassword(QStringLiteral("pw1"), stronger));
    EXPECT_FALSE(verifyPassword(QStringLiteral("pw2"), stronger));
}

TEST_F(LogInTest, PasswordsAndLevelsOfOlderVersionsAreCarriedOverByWhatTheRowsHold) {
    // The columns are there already: an older version added them, or a run was
    // cut short between adding them and moving the values.
    const QString current = hashPassword(QStringLiteral("NEW9"));
    // CLEARTEXT is hashed from what he had. SCRAMBLED and BOTH hold something in PASSWRD1 that is
    // not a hash of ours: it is cleared, and BOTH does not fall back on his clear text. For HASHED
    // the hash wins over the stale clear text beside it. The level is carried from RECORDID to
    // RECORDID1 in each case, whatever became of the password.
    const struct {
        const char* user;
        const char* clear;       // PASSWRD; nullptr: NULL
        QString password;        // PASSWRD1; null: NULL
        const char* level;       // RECORDID, with RECORDID1 NULL
        const char* logsInWith;  // nullptr: nobody can log in as him until a password is set
        const char* levelAfter;
    } rows[] = {
        {"CLEARTEXT", "old1pw", QString(), "01", "OLD1PW", "01"},
        {"SCRAMBLED", nullptr, QStringLiteral("Q@1Z K#9"), "01", nullptr, "01"},
        {"BOTH", "old2pw", QStringLiteral("K#9 Q@1Z"), "01", nullptr, "01"},
        {"HASHED", "stale9", current, "01", "NEW9", "01"},
        {"OLDADMIN", "boss12", QString(), "00", "BOSS12", "00"},
    };
    for (const auto& r : rows)
        insert("USERFILE", {{"USERID", QString::fromLatin1(r.user)},
                            {"PASSWRD", r.clear ? QVariant(QString::fromLatin1(r.clear)) : QVariant()},
                            {"PASSWRD1", r.password.isNull() ? QVariant() : QVariant(r.password)},
                            {"RECORDID", QString::fromLatin1(r.level)}});
    repairForLogIn(session);
    // The second run meets the hashes made by the first. Taking one for clear text and hashing it
    // again would lock the user out.
    repairForLogIn(session);  // a second run finds nothing to do
    EXPECT_EQ(count("USERFILE", QStringLiteral("PASSWRD IS NOT NULL")), 0) << "no password stays in clear";
    for (const auto& r : rows) {
        const QString user = QString::fromLatin1(r.user);
        const QVariant stored =
            value(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = ?").arg(table("USERFILE")), {user});
        // NULL exactly for those who cannot log in until a password is set, so nothing unreadable
        // is left in the column.
        EXPECT_EQ(stored.isNull(), !r.logsInWith) << r.user;
        if (r.logsInWith) {
            EXPECT_TRUE(verifyPassword(QString::fromLatin1(r.logsInWith), stored.toString())) << r.user;
        }
        EXPECT_EQ(value(QStringLiteral("SELECT RECORDID1 FROM %1 WHERE USERID = ?").arg(table("USERFILE")), {user})
                      .toString(),
                  QString::fromLatin1(r.levelAfter))
            << r.user;
    }
    EXPECT_EQ(
        value(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = 'HASHED'").arg(table("USERFILE"))).toString(),
        current)
        << "a hash of ours stays as it is";
    auto window = logIn(QStringLiteral("oldadmin"), QStringLiteral("boss12"));
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(mainWindow().session().vars.userLevel, QStringLiteral("00")) << "the administrator stays one";
}

TEST_F(LogInTest, AMachineWithALongHostNameLogsInAndOut) {
    // An older company: the session log and the mark as narrow as they were.
    db().dialect().dropTable(db(), owner(), QStringLiteral("SESSION_INFO"));
    // With 35 characters for the name here and 100 for the mark below, the long name fits neither
    // until the repairs have widened the columns.
    db().dialect().createTable(
        db(), owner(), QStringLiteral("SESSION_INFO"),
        db::parseColumnList(QStringLiteral("(USERID VARCHAR2(10), ACTION VARCHAR2(10), ACTION_TIME DATE, MACHINEIP "
                                           "VARCHAR2(35), SOFTWARE VARCHAR2(10), MACHINENAME VARCHAR2(35))")));
    db().dialect().dropColumn(db(), owner(), QStringLiteral("USERFILE"), QStringLiteral("MACHINEIP"));
    db().dialect().addColumn(db(), owner(), QStringLiteral("USERFILE"),
                             db::parseColumnDef(QStringLiteral("MACHINEIP VARCHAR2(100)")));
    // Both repairs run before the window takes the connection over, the start-up first and then
    // the one for the log-in, on the narrow tables just made.
    runStartUp(session);
    repairForLogIn(session);
    const Machine cloud{
        QStringLiteral("10.20.30.40"),
        QStringLiteral("ip-10-20-30-40.ap-south-1.compute.internal.backoffice.broker-name.example.co.in."
                       "workstations.mumbai.head-office.internal")};
    // Guards the test itself: a shorter name would fit the old mark column and show nothing.
    ASSERT_GT(cloud.name.size(), 100);
    auto& s = mainWindow().session();
    EXPECT_EQ(LogIn(s, QStringLiteral("ADMIN"), QStringLiteral("SECRET1"), cloud, QStringLiteral("NSE")).result,
              LogInResult::Accepted);
    EXPECT_EQ(machineMark(QStringLiteral("ADMIN")).toString(), cloud.mark()) << "the whole mark is kept";
    // The log-in has written the only row so far, so no condition is needed to find it.
    EXPECT_EQ(value(QStringLiteral("SELECT MACHINENAME FROM %1").arg(table("SESSION_INFO"))).toString(), cloud.name);
    logOut(s);
    EXPECT_EQ(count("SESSION_INFO", QStringLiteral("ACTION = 'LOGOUT' AND MACHINENAME = ?"), {cloud.name}), 1);
}

TEST_F(LogInTest, AnUnknownUserIsRefusedAfterTheSameWorkAsAWrongPassword) {
    auto& s = mainWindow().session();
    const struct {
        const char* user;
        const char* password;
    } attempts[] = {{"ADMIN", "WRONG1"}, {"NOBODY", "WRONG1"}, {"ADMIN", "SECRET1"}};
    for (const auto& a : attempts) {
        // Counts derivations instead of measuring time, which would vary from run to run. One for
        // each attempt means that an unknown id costs as much as a known one, so the time taken
        // does not tell whether the id exists.
        const quint64 before = passwordDerivations();
        LogIn(s, QString::fromLatin1(a.user), QString::fromLatin1(a.password), kHere, QStringLiteral("NSE"));
        EXPECT_EQ(passwordDerivations() - before, 1u) << a.user << "/" << a.password;
    }
}

TEST_F(LogInTest, TheUserIdComesFromDbIni) {
    const QString ini = appFolder.filePath(QStringLiteral("db.ini"));
    {
        // A window of its own scope: it is closed before the file is written, and the second
        // window has to read the file anew.
        login window(mainWindow());
        window.Form_Activate();
        EXPECT_TRUE(QFile::exists(ini)) << "made empty when missing";
        EXPECT_EQ(window.Text1->text(), QString());
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Just the first line is the user id. The second must appear neither in the id nor in the
    // password field.
    file.write("CLERK\nsecond line\n");
    file.close();
    login window(mainWindow());
    window.Form_Activate();
    EXPECT_EQ(window.Text1->text(), QStringLiteral("CLERK"));
    EXPECT_EQ(window.Text2->text(), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("CurrencY VeltO Ver " VELTO_VERSION_TEXT));
}

TEST_F(LogInTest, ExitClosesTheConnection) {
    login window(mainWindow());
    // Leaving without a log-in writes no session row, since there is no user to record.
    window.Command1_Click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(mainWindow().session().connected());
    EXPECT_EQ(count("SESSION_INFO"), 0);
}

TEST_F(LogInTest, TheBatchTimerIsArmedOnTheBatchMachineOnly) {
    // The batch machine is named by its address in the company row, beside the time. Both must be
    // there before the log-in, which reads them.
    db().execute(QStringLiteral("UPDATE %1 SET COMPANY = 'CORAL FX', BATCH_TIME_RIR = '18:30:00', LOCAL_IP_RIR = ?")
                     .arg(table("CUPARA")),
                 {kHere.ip});
    // Set in the fixture's session before logIn, because mainWindow copies these values when it is
    // first made.
    session.vars.companyName = QStringLiteral("CORAL FX");
    session.exchanges = {QStringLiteral("NSE")};
    session.currentExchange = QStringLiteral("NSE");
    ASSERT_EQ(logIn(QStringLiteral("ADMIN"), QStringLiteral("SECRET1"))->result(), QDialog::Accepted);
    EXPECT_TRUE(mainWindow().Timer2->isActive());
    EXPECT_EQ(mainWindow().session().vars.batchTime, QStringLiteral("18:30:00"));

    auto& s = mainWindow().session();
    // From here LogIn is called directly, and its answer is checked instead of the timer. The row
    // in CUPARA still names this machine and a time, so the company name in the session is what
    // decides.
    s.vars.companyName = QStringLiteral("TEST CO");
    mainWindow().Timer2->stop();
    EXPECT_EQ(LogIn(s, QStringLiteral("ADMIN"), QStringLiteral("SECRET1"), kHere, QStringLiteral("NSE")).armBatchTimer,
              false)
        << "another company";
    s.vars.companyName = QStringLiteral("CORAL FX");
    // Just the address differs and the name is the same, so it is the address that makes a machine
    // the batch machine.
    EXPECT_EQ(LogIn(s, QStringLiteral("ADMIN"), QStringLiteral("SECRET1"), {QStringLiteral("10.0.0.6"), kHere.name},
                    QStringLiteral("NSE"))
                  .armBatchTimer,
              false)
        << "another machine";
}

}  // namespace

/*
 * Drives the user-creation screen and the store functions behind it against a database, then reads
 * the tables back to see what was written. A typical test types into the widgets, calls a handler
 * or clicks a button, and checks the last recorded dialog before looking at the row. The session,
 * database and dialog recorder are shared by the screen and the checks, so messages pile up within
 * a test, and an answer has to be queued before the call that asks for it. The tests about
 * simultaneous work skip the widgets and call saveUser and deleteUser on separate sessions.
 */
#include "Modal.h"
#include "UserFixture.h"
#include "common/Dictionary.h"
#include "common/PasswordHash.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "utilities/screens/security/FrmCreateUser.h"
#include "utilities/screens/security/GroupRightsWindow.h"
#include "utilities/security/ClientFieldSecurity.h"
#include "utilities/security/GroupRights.h"
#include "utilities/security/MenuSecurity.h"
#include "utilities/security/OlderMenuRights.h"
#include "utilities/security/PasswordPolicy.h"
#include "utilities/security/SecurityRight.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velto;
using namespace velto::utilities;

namespace {

class FrmCreateUserTest : public test::UserFixture {
protected:
    // Gives MCX a lock date of 10 January 2025, from which the loading checks count: a user with 5
    // unlock days gets 05-01-2025. No other exchange gets a date here, and the opening test relies
    // on NSE having none.
    void SetUp() override {
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'MCX'").arg(table("CUPARA")),
                     {QDate(2025, 1, 10)});
    }
    // Touches three boxes and leaves the rest as they were, so days, machine and exchange have to
    // be set separately. setText does not move the focus, so a test that wants the stored user
    // loaded calls TxtLogonName_LostFocus itself.
    void fill(FrmCreateUser& w, const QString& id, const QString& name, const QString& password) {
        w.TxtLogonName->setText(id);
        w.txtUserName->setText(name);
        w.txtPassword->setText(password);
    }
    // The name goes into the SQL as it stands, so a caller may pass a whole expression, while the
    // id is bound as a parameter. NULL reads back as "~" and a missing row as the fallback text,
    // which keeps an empty column apart from a user who was not stored.
    QString column(const char* name, const QString& id = QStringLiteral("CLERK")) {
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE USERID = ?")
                        .arg(QString::fromLatin1(name), table("USERFILE")),
                    {id})
            .value(0, QStringLiteral("<no row>"));
    }
    // Yields the stored hash. Tests hand it to verifyPassword, or compare two readings to learn
    // whether a save replaced it.
    QString storedPassword(const QString& id = QStringLiteral("CLERK")) { return column("PASSWRD1", id); }
};

// The cases sit on the edges: 5 and 8 characters pass, 4 and 9 do not. "ABC1" has its digit and
// capital, so length alone refuses it, and the empty text gets the length message although it
// lacks both as well. Capitals count as typed, so "abcd1" is refused even though a later password
// check ignores case.
TEST(PasswordPolicyTest, LengthDigitAndCapitalAsTyped) {
    const QString length = QStringLiteral("The password must be 5 to 8 characters long.");
    const QString alpha = QStringLiteral("The password needs at least one digit and one capital letter.");
    const struct {
        const char* password;
        QString refusal;
    } cases[] = {
        {"ABCD1", {}},    {"ABCDEFG1", {}}, {"aB1cd", {}},         {"A1!@#", {}}, {"abcd1", alpha}, {"ABCDE", alpha},
        {"12345", alpha}, {"ABC1", length}, {"ABCDEFGH1", length}, {"", length},  {"äbcd1", alpha}, {"ÄBCD1", {}},
    };
    // fromUtf8 matters for the two rows with umlauts: read as Latin-1, one such letter would turn
    // into two characters and another password would be tested.
    for (const auto& c : cases)
        EXPECT_EQ(passwordPolicyRefusal(QString::fromUtf8(c.password)), c.refusal) << c.password;
}

TEST_F(FrmCreateUserTest, OpensOnTheCurrentExchangeAndAddsTheMissingColumns) {
    FrmCreateUser w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Create New User"));
    EXPECT_EQ(w.cboMultiLogin->currentText(), QStringLiteral("N"));
    EXPECT_EQ(w.cboExchange->count(), 4);
    EXPECT_EQ(w.cboExchange->currentText(), QStringLiteral("MCX"));
    EXPECT_EQ(w.txtDataLockDate->text(), QStringLiteral("10-01-2025"));
    EXPECT_EQ(w.TxtLogonName->maxLength(), 10) << "USERFILE.USERID";
    EXPECT_EQ(w.txtMachineIp->maxLength(), 300) << "a long host name's mark is shown and kept whole";
    EXPECT_EQ(w.txtDefaultIp->maxLength(), 15);
    EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(w.mnuDelete->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // Opening the screen is what adds these columns to USERFILE, so later tests that write
    // USER_DEF_IP with their own SQL construct the window first.
    for (const char* c : {"USEUNLOCKDAYS", "BSEUNLOCKDAYS", "USER_DEF_IP"})
        EXPECT_TRUE(ColumnExists(session, QStringLiteral("USERFILE"), QString::fromLatin1(c))) << c;

    // Changing the exchange alone must refresh the lock date box; no handler is called here by
    // hand.
    w.cboExchange->setCurrentText(QStringLiteral("NSE"));
    EXPECT_TRUE(w.txtDataLockDate->text().isEmpty()) << "NSE has no lock date";
    FrmCreateUser again(session);  // the columns exist now
    // An empty list covers both windows: neither adding the columns nor finding them already there
    // may raise a message.
    EXPECT_TRUE(dialogs.messages.empty());

    // No key is bound to "Exit(Esc)".
    w.show();
    // The window was shown first because isVisible() is false for one that was not, and the check
    // after the exit click would then prove nothing.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.cmdExit->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FrmCreateUserTest, CreatesAUserWithTheDayColumnOfTheExchange) {
    // Pairs an exchange with the column that holds its unlock days. The names do not match
    // throughout: NSE days live in NCDEXUNLOCKDAYS.
    const struct {
        const char* exchange;
        const char* column;
    } cases[] = {
        {"MCX", "MCXUNLOCKDAYS"}, {"NSE", "NCDEXUNLOCKDAYS"}, {"USE", "USEUNLOCKDAYS"}, {"BSE", "BSEUNLOCKDAYS"}};
    const char* const dayColumns[] = {"MCXUNLOCKDAYS", "NCDEXUNLOCKDAYS", "USEUNLOCKDAYS", "BSEUNLOCKDAYS"};
    // One window serves the four saves, so each round also depends on the previous save having
    // emptied the boxes.
    FrmCreateUser w(session);
    int n = 0;
    for (const auto& c : cases) {
        // Typed in lower case and stored in capitals: "user1" is looked up below as "USER1".
        const QString id = QStringLiteral("user%1").arg(++n);
        w.cboExchange->setCurrentText(QString::fromLatin1(c.exchange));
        fill(w, id, QStringLiteral("Clerk One"), QStringLiteral("pas1Word"));
        // The leading number is what counts, so "7 days" stores 7.
        w.txtUnlockDays->setText(QStringLiteral("7 days"));
        w.txtMachineIp->setText(QStringLiteral("host(10.0.0.1)"));
        w.cmdSave_Click();
        ASSERT_EQ(dialogs.last().text, QStringLiteral("User Created Successfully.")) << c.exchange;
        EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
        const QString stored = id.toUpper();
        EXPECT_EQ(column("RECORDID || '/' || USERNAME || '/' || MULTILOGIN || '/' || MACHINEIP", stored),
                  QStringLiteral("01/Clerk One/N/HOST(10.0.0.1)"));
        EXPECT_EQ(column("UNLOCKVOU", stored), QStringLiteral("~")) << "an empty box stores NULL";
        EXPECT_EQ(column("GRPCODE", stored), QStringLiteral("~"));
        // Checks the four day columns, not just the expected one, so that days written under a
        // second exchange would show up. For MCX the row must read 7, ~, ~, ~.
        for (const char* day : dayColumns)
            EXPECT_EQ(column(day, stored), QString::fromLatin1(qstrcmp(day, c.column) == 0 ? "7" : "~"))
                << c.exchange << " " << day;
        // The password was typed as "pas1Word"; both spellings must verify because the check
        // ignores case.
        EXPECT_TRUE(verifyPassword(QStringLiteral("PAS1WORD"), storedPassword(stored)));
        EXPECT_TRUE(verifyPassword(QStringLiteral("pas1word"), storedPassword(stored)));
        EXPECT_TRUE(w.TxtLogonName->text().isEmpty()) << "the screen is cleared";
        EXPECT_EQ(w.cboExchange->currentText(), QString::fromLatin1(c.exchange));
    }
}

TEST_F(FrmCreateUserTest, RefusalsStoreNothing) {
    const QString length = QStringLiteral("The password must be 5 to 8 characters long.");
    // The password policy is applied before the test for missing details: the last row leaves
    // everything empty and still gets the length message. A policy refusal keeps the typed boxes
    // so that the password can be corrected, while "Incomplete Detail." empties them.
    const struct {
        const char* id;
        const char* name;
        const char* password;
        QString title, text;
        bool cleared;
    } cases[] = {
        {"CLERK", "Clerk", "ABC1", QStringLiteral("Validate"), length, false},
        {"CLERK", "Clerk", "abcde1", QStringLiteral("Validate"),
         QStringLiteral("The password needs at least one digit and one capital letter."), false},
        {"CLERK", "", "ABCD1", ui::applicationTitle(), QStringLiteral("Incomplete Detail."), true},
        {"", "Clerk", "ABCD1", ui::applicationTitle(), QStringLiteral("Incomplete Detail."), true},
        {"", "", "", QStringLiteral("Validate"), length, false},
    };
    for (const auto& c : cases) {
        // A new window for each case keeps one row's text out of the next, since some refusals
        // leave the boxes filled.
        FrmCreateUser w(session);
        fill(w, QString::fromLatin1(c.id), QString::fromLatin1(c.name), QString::fromLatin1(c.password));
        w.cmdSave_Click();
        // Stops here if nothing was reported, because last() needs a recorded message.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.last().title, c.title) << c.password;
        EXPECT_EQ(dialogs.last().text, c.text) << c.password;
        // The login box is empty either because the refusal cleared it or because the row typed
        // nothing into it, as in the last case.
        EXPECT_EQ(w.TxtLogonName->text().isEmpty(), c.cleared || !*c.id) << c.password;
        EXPECT_EQ(column("USERID"), QStringLiteral("<no row>"));
    }
}

TEST_F(FrmCreateUserTest, LoadingShowsTheStoredUserButNeverHisPassword) {
    // Must come before the UPDATE below, which sets USER_DEF_IP, a column that opening the screen
    // adds.
    FrmCreateUser w(session);
    addUser(QStringLiteral("CLERK"));
    // The NULLs are deliberate: MULTILOGIN has to be shown as "N", and NCDEXUNLOCKDAYS has to
    // empty the days box once NSE is chosen.
    db().execute(QStringLiteral("UPDATE %1 SET MACHINEIP = 'PC1(10.0.0.9)', USER_DEF_IP = '10.0.0.9', UNLOCKVOU = 3, "
                                "MCXUNLOCKDAYS = 5, NCDEXUNLOCKDAYS = NULL, GRPCODE = 'ALL', MULTILOGIN = NULL "
                                "WHERE USERID = 'CLERK'")
                     .arg(table("USERFILE")));
    w.TxtLogonName->setText(QStringLiteral("clerk"));
    // The typed password and the "Y" are leftovers that loading has to replace; without them the
    // checks on an empty box and on "N" could pass with no loading at all.
    w.txtPassword->setText(QStringLiteral("typed"));
    w.cboMultiLogin->setCurrentText(QStringLiteral("Y"));
    w.TxtLogonName_LostFocus();
    EXPECT_EQ(w.txtUserName->text(), QStringLiteral("CLERK NAME"));
    EXPECT_TRUE(w.txtPassword->text().isEmpty());
    EXPECT_EQ(w.cboMultiLogin->currentText(), QStringLiteral("N"));
    EXPECT_EQ(w.txtMachineIp->text(), QStringLiteral("PC1(10.0.0.9)"));
    EXPECT_EQ(w.txtDefaultIp->text(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(w.txtVoucherUnlockDays->text(), QStringLiteral("3"));
    EXPECT_EQ(w.txtUnlockDays->text(), QStringLiteral("5"));
    EXPECT_TRUE(w.chkAllGroups->isChecked());
    // The MCX lock date less the user's days: 10 January minus 5 gives 5 January.
    EXPECT_EQ(w.txtUserLockDate->text(), QStringLiteral("05-01-2025"));

    // NSE shows its own column; BSE keeps whatever the box holds.
    w.cboExchange->setCurrentText(QStringLiteral("NSE"));
    w.TxtLogonName_LostFocus();
    EXPECT_TRUE(w.txtUnlockDays->text().isEmpty());
    // CLERK has no BSE days stored, so a load that did read that column would wipe this 9.
    w.txtUnlockDays->setText(QStringLiteral("9"));
    w.cboExchange->setCurrentText(QStringLiteral("BSE"));
    w.TxtLogonName_LostFocus();
    EXPECT_EQ(w.txtUnlockDays->text(), QStringLiteral("9"));

    // An unknown id keeps every box, so a new user can be typed after another.
    w.TxtLogonName->setText(QStringLiteral("NEWBIE"));
    w.TxtLogonName_LostFocus();
    EXPECT_EQ(w.txtUserName->text(), QStringLiteral("CLERK NAME"));
    w.txtPassword->setText(QStringLiteral("NEW1a"));
    w.cmdSave_Click();
    // NEWBIE was saved with what CLERK's load left in the boxes. The 9 lands in BSEUNLOCKDAYS
    // because BSE is still the chosen exchange, and the ticked box for the groups becomes "ALL".
    EXPECT_EQ(column("USERNAME || '/' || USER_DEF_IP || '/' || UNLOCKVOU || '/' || GRPCODE || '/' || BSEUNLOCKDAYS",
                     QStringLiteral("NEWBIE")),
              QStringLiteral("CLERK NAME/10.0.0.9/3/ALL/9"));
    // The one message is the creation's; the four loads, the unknown id included, stay silent.
    EXPECT_TRUE(dialogs.messages.size() == 1u);
}

TEST_F(FrmCreateUserTest, LoadingAnotherUserCarriesOnlyHisOwnGroupRestriction) {
    addUser(QStringLiteral("CLERK"));
    addUser(QStringLiteral("AUDIT"));
    db().execute(QStringLiteral("UPDATE %1 SET GRPCODE = 'ALL' WHERE USERID = 'CLERK'").arg(table("USERFILE")));
    db().execute(
        QStringLiteral("UPDATE %1 SET GRPCODE = 'Sundry Debtors' WHERE USERID = 'AUDIT'").arg(table("USERFILE")));
    FrmCreateUser w(session);
    // The order makes leftovers visible: AUDIT after CLERK must lose the tick, ADMIN after AUDIT
    // must lose the group text, and CLERK at the end must get the tick back.
    const struct {
        const char* id;
        bool all;
        const char* group;
    } loads[] = {{"CLERK", true, ""}, {"AUDIT", false, "Sundry Debtors"}, {"ADMIN", false, ""}, {"CLERK", true, ""}};
    for (const auto& l : loads) {
        w.TxtLogonName->setText(QString::fromLatin1(l.id));
        w.TxtLogonName_LostFocus();
        EXPECT_EQ(w.chkAllGroups->isChecked(), l.all) << l.id;
        EXPECT_EQ(w.txtGroup->text(), QString::fromLatin1(l.group)) << l.id;
    }
    // The loop ended on CLERK, so a tick that survived this load would be saved as "ALL" over
    // AUDIT's own group. The load also empties the password box, which an update accepts.
    w.TxtLogonName->setText(QStringLiteral("AUDIT"));
    w.TxtLogonName_LostFocus();
    w.cmdSave_Click();
    EXPECT_EQ(column("GRPCODE", QStringLiteral("AUDIT")), QStringLiteral("Sundry Debtors"));
}

TEST_F(FrmCreateUserTest, UpdatingKeepsWhatTheScreenLeavesAlone) {
    FrmCreateUser w(session);
    w.cboExchange->setCurrentText(QStringLiteral("BSE"));
    // This first save creates CLERK with 4 BSE days and 2 voucher days, the values that the
    // updates below keep or overwrite.
    fill(w, QStringLiteral("CLERK"), QStringLiteral("Clerk"), QStringLiteral("FIRST1"));
    w.txtUnlockDays->setText(QStringLiteral("4"));
    w.txtVoucherUnlockDays->setText(QStringLiteral("2"));
    w.txtMachineIp->setText(QStringLiteral("pc1(10.0.0.1)"));
    w.cmdSave_Click();
    QString previous = storedPassword();

    // The rows build on each other. Under MCX the days text "x" stores 0 and then "12" stores 12,
    // while the 4 for BSE stays throughout. An empty machine box stores NULL, so the mark set in
    // the second row is gone after the third.
    const struct {
        const char* exchange;
        const char* password;
        const char* machine;
        const char* days;
        const char* expected;  // UNLOCKVOU/MACHINEIP/BSE/MCX
        bool passwordKept;
    } saves[] = {
        {"BSE", "", "", "", "0/~/4/~", true},  // BSE days stay; empty voucher days store 0
        {"MCX", "SECOND2", "pc2(1.1.1.1)", "x", "0/pc2(1.1.1.1)/4/0", false},
        {"MCX", "", "", "12", "0/~/4/12", true},
    };
    for (const auto& s : saves) {
        w.cboExchange->setCurrentText(QString::fromLatin1(s.exchange));
        fill(w, QStringLiteral("clerk"), QStringLiteral("Clerk"), QString::fromLatin1(s.password));
        w.txtMachineIp->setText(QString::fromLatin1(s.machine));
        w.txtUnlockDays->setText(QString::fromLatin1(s.days));
        w.cmdSave_Click();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("User Detail Updated Successfully"));
        // The day columns are numbers, so NULL is read as -1 and then turned into "~", which keeps
        // it distinct from a stored 0. The first row reads "0/~/4/-1" and becomes "0/~/4/~". A
        // machine mark containing "-1" would be altered too, so the cases avoid one.
        EXPECT_EQ(column("COALESCE(UNLOCKVOU, -1) || '/' || COALESCE(MACHINEIP, '~') || '/' || "
                         "COALESCE(BSEUNLOCKDAYS, -1) || '/' || COALESCE(MCXUNLOCKDAYS, -1)")
                      .replace(QStringLiteral("-1"), QStringLiteral("~")),
                  QString::fromLatin1(s.expected))
            << s.exchange << s.password;
        EXPECT_EQ(storedPassword() == previous, s.passwordKept) << s.password;
        // Read again after each save, so a row is compared with its predecessor: the third must
        // keep the hash that the second one wrote.
        previous = storedPassword();
    }
    EXPECT_TRUE(verifyPassword(QStringLiteral("second2"), storedPassword()));
}

TEST_F(FrmCreateUserTest, DeletingAUserTakesEveryRightOfHisIdWithHim) {
    addUser(QStringLiteral("CLERK"));
    addUser(QStringLiteral("AUDIT"));
    // Each table gets three rows, with the id in capitals, the same id in small letters, and
    // AUDIT's. Deleting has to match the id whatever its case and leave AUDIT's row standing.
    const char* const rightsTables[] = {"CUMNUFILE", "CLNTSEC", "VOUUSERFILE", "OPBALUSERFILE", "MNUFILE"};
    for (const char* t : rightsTables)
        for (const char* id : {"CLERK", "clerk", "AUDIT"})
            insert(t, {{"USERID", id}});

    FrmCreateUser w(session);
    w.TxtLogonName->setText(QStringLiteral("Clerk"));
    // Queued before the call, because the question is asked and answered inside cmdDelete_Click.
    dialogs.answers.push_back(ui::Answer::No);
    w.cmdDelete_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are you sure to delete this user?"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Question);
    // After No the question is the sole message, and the login name stays in its box for the
    // second attempt.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(column("USERNAME"), QStringLiteral("CLERK NAME"));

    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("User deleted."));
    EXPECT_EQ(column("USERNAME"), QStringLiteral("<no row>"));
    for (const char* t : rightsTables)
        EXPECT_EQ(rows(QStringLiteral("SELECT USERID FROM %1").arg(table(t))), QStringList{"AUDIT"}) << t;
    EXPECT_TRUE(w.TxtLogonName->text().isEmpty());
    EXPECT_TRUE(w.txtDataLockDate->text().isEmpty());

    // Nobody left under the id: no success is claimed.
    w.TxtLogonName->setText(QStringLiteral("CLERK"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete_Click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("User does not exist."));
    // A failed delete keeps the typed id, whereas the successful one above cleared it.
    EXPECT_EQ(w.TxtLogonName->text(), QStringLiteral("CLERK"));
}

TEST_F(FrmCreateUserTest, TheLoginNameHoldsWhatItsColumnHolds) {
    UserDetails user;
    // Eleven letters, one more than the box allows. saveUser is called directly because it has to
    // enforce the limit for callers that do not go through the box.
    user.userId = QStringLiteral("ABCDEFGHIJK");
    user.userName = QStringLiteral("Too Long");
    user.password = QStringLiteral("ABCD1");
    EXPECT_EQ(userIdRefusal(user.userId), QStringLiteral("Login Name can have at most 10 characters."));
    EXPECT_THROW(saveUser(session, user, QStringLiteral("NSE"), true), std::invalid_argument);
    // The one row is the administrator the fixture starts with, so the refused save left nothing
    // behind.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("USERFILE"))), QStringList{"1"});
    // Leaves "ABCDEFGHIJ", exactly 10 characters, which must be accepted.
    user.userId.chop(1);
    EXPECT_EQ(saveUser(session, user, QStringLiteral("NSE"), true), SaveOutcome::Created);
}

TEST_F(FrmCreateUserTest, ACreationNeverOverwritesAUserSavedMeanwhile) {
    // Another administrator creates CLERK after this screen found no such user.
    UserDetails mine;
    mine.userId = QStringLiteral("clerk");
    mine.userName = QStringLiteral("Mine");
    mine.password = QStringLiteral("MINE1");
    UserDetails theirs = mine;
    theirs.userName = QStringLiteral("Theirs");
    theirs.password = QStringLiteral("THEIRS1");
    // A session with its own connection plays the second administrator, so the two saves share
    // nothing but the database.
    Session other;
    other.con3 = database.connect();
    other.user = owner();
    ASSERT_EQ(saveUser(other, theirs, QStringLiteral("NSE"), true), SaveOutcome::Created);
    // The last argument says that the caller means to create. With true an existing id gives
    // AlreadyExists and its row stays untouched; with false, further down, a missing id gives
    // NoSuchUser and no row is added.
    EXPECT_EQ(saveUser(session, mine, QStringLiteral("NSE"), true), SaveOutcome::AlreadyExists);
    EXPECT_EQ(column("USERNAME"), QStringLiteral("Theirs"));
    EXPECT_TRUE(verifyPassword(QStringLiteral("THEIRS1"), storedPassword()));

    // An update of a user deleted meanwhile creates nobody.
    ASSERT_EQ(deleteUser(other, QStringLiteral("CLERK")), DeleteOutcome::Deleted);
    EXPECT_EQ(saveUser(session, mine, QStringLiteral("NSE"), false), SaveOutcome::NoSuchUser);
    EXPECT_EQ(column("USERNAME"), QStringLiteral("<no row>"));
}

TEST_F(FrmCreateUserTest, TwoAdministratorsCreatingOneIdAtOnceMakeOneUser) {
    // Both slots start with an outcome that neither sum below counts, so a save that never
    // reported would make the totals fall short. Each callback writes to its own slot and needs no
    // lock.
    SaveOutcome outcomes[2] = {SaveOutcome::NoSuchUser, SaveOutcome::NoSuchUser};
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        UserDetails user;
        user.userId = QStringLiteral("CLERK");
        user.userName = QStringLiteral("Clerk %1").arg(i);
        // Gives "PASS0x" and "PASS1x", which satisfy the policy, so the id is the one thing the
        // two saves can collide on.
        user.password = QStringLiteral("PASS%1x").arg(i);
        outcomes[i] = saveUser(s, user, QStringLiteral("NSE"), true);
    });
    EXPECT_EQ((outcomes[0] == SaveOutcome::Created) + (outcomes[1] == SaveOutcome::Created), 1);
    EXPECT_EQ((outcomes[0] == SaveOutcome::AlreadyExists) + (outcomes[1] == SaveOutcome::AlreadyExists), 1);
    // Compares in capitals so that a second row spelled in another case would be counted as well.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UPPER(USERID) = 'CLERK'").arg(table("USERFILE"))),
              QStringList{"1"});
}

TEST_F(FrmCreateUserTest, TheLastAdministratorStays) {
    FrmCreateUser w(session);
    w.TxtLogonName->setText(QStringLiteral("admin"));
    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete_Click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("ADMIN is the only administrator (level 00) and cannot be deleted: "
                                                  "nobody could log in to manage the users then."));
    EXPECT_EQ(column("USERNAME", QStringLiteral("ADMIN")), QStringLiteral("Administrator"));
    EXPECT_EQ(w.TxtLogonName->text(), QStringLiteral("admin")) << "the screen keeps what was typed";

    // With a second administrator either may go, but not both at once.
    addUser(QStringLiteral("BOSS"));
    // The administrator level is held in RECORDID1, where "00" marks one; addUser alone does not
    // make BOSS an administrator.
    db().execute(QStringLiteral("UPDATE %1 SET RECORDID1 = '00' WHERE USERID = 'BOSS'").arg(table("USERFILE")));
    DeleteOutcome outcomes[2] = {DeleteOutcome::NoSuchUser, DeleteOutcome::NoSuchUser};
    // Each session deletes a different administrator, and each could find the other one still
    // there. The check for a remaining administrator and the delete therefore have to act as one
    // step, or both would succeed and leave nobody.
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        outcomes[i] = deleteUser(s, i == 0 ? QStringLiteral("ADMIN") : QStringLiteral("BOSS"));
    });
    EXPECT_EQ((outcomes[0] == DeleteOutcome::Deleted) + (outcomes[1] == DeleteOutcome::Deleted), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RECORDID1 = '00'").arg(table("USERFILE"))),
              QStringList{"1"});
}

TEST_F(FrmCreateUserTest, ChangeSetsOrRemovesTheExchangeLockDate) {
    FrmCreateUser w(session);
    const auto lockDate = [&] {
        return rows(QStringLiteral("SELECT DATABLOCKDATE FROM %1 WHERE EXCHANGE = 'MCX'").arg(table("CUPARA")))
            .value(0);
    };
    // Six digits are read as day, month and two-digit year: "150225" is 15 February 2025. The
    // window opens on MCX, so that is the row being changed.
    w.txtDataLockDate->setText(QStringLiteral("150225"));
    w.cmdChange_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data Lock Date Changed Successfully"));
    EXPECT_EQ(db().queryRow(QStringLiteral("SELECT DATABLOCKDATE FROM %1 WHERE EXCHANGE = 'MCX'").arg(table("CUPARA")))
                  ->date(0),
              QDate(2025, 2, 15));

    w.txtDataLockDate->clear();
    dialogs.answers.push_back(ui::Answer::No);
    w.cmdChange_Click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are You Sure to remove Data Lock Date for this Exchange"));
    // Answering No must leave the date just stored in place; "~" would mean that it had been
    // removed.
    EXPECT_NE(lockDate(), QStringLiteral("~"));

    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdChange_Click();
    EXPECT_EQ(lockDate(), QStringLiteral("~"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Data Lock Date Changed Successfully"));

    // February has no 31st, so the text is refused and the column stays NULL from the removal
    // before.
    w.txtDataLockDate->setText(QStringLiteral("31-02-2025"));
    w.cmdChange_Click();
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("A date is not in its form")))
        << dialogs.last().text.toStdString();
    EXPECT_EQ(lockDate(), QStringLiteral("~"));
}

TEST_F(FrmCreateUserTest, TheUsersLockDateIsTheExchangesLessHisDays) {
    FrmCreateUser w(session);
    // Days text is read by its leading number and counts as 0 without one, so "abc" leaves the
    // date alone while " 12x" takes off 12: 10 January 2025 becomes 29 December 2024. The last row
    // steps back over a leap day, and an empty lock date gives an empty result.
    const struct {
        const char* lockDate;
        const char* days;
        const char* userDate;
    } cases[] = {
        {"10-01-2025", "5", "05-01-2025"},
        {"10-01-2025", "", "10-01-2025"},
        {"10-01-2025", "abc", "10-01-2025"},
        {"10-01-2025", " 12x", "29-12-2024"},
        {"", "5", ""},
        {"01-03-2024", "1", "29-02-2024"},
    };
    for (const auto& c : cases) {
        w.txtDataLockDate->setText(QString::fromLatin1(c.lockDate));
        w.txtUnlockDays->setText(QString::fromLatin1(c.days));
        // Works on the text in the boxes; nothing is saved or loaded between the cases.
        w.txtUnlockDays_LostFocus();
        EXPECT_EQ(w.txtUserLockDate->text(), QString::fromLatin1(c.userDate)) << c.lockDate << " less " << c.days;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FrmCreateUserTest, TheGroupButtonsOpenTheRightsOfTheLoginName) {
    db().execute(QStringLiteral("DELETE FROM %1").arg(table("GROUPMAST")));  // the starting chart makes way
    // With the starting chart gone this is the one group left, so ticking "select all" must store
    // exactly one row.
    insert("GROUPMAST", {{"GROUPCD", 7}, {"GROUPDES", "Sundry Debtors/Creditors"}});
    FrmCreateUser w(session);
    const struct {
        QPushButton* button;
        const char* caption;
        const char* table;
    } buttons[] = {{w.cmdVoucherGroups, "Group Help", "VOUUSERFILE"},
                   {w.cmdOpBalGroups, "Active Balance Sheet Heads for Opening Balance", "OPBALUSERFILE"}};
    for (const auto& b : buttons) {
        w.TxtLogonName->setText(QStringLiteral("clerk"));
        {
            // Set up before the click, since the click does not return while the modal window is
            // open. The inner block ends the object's life before the table is read and the next
            // button is tried.
            auto rights = test::onModal<GroupRightsWindow>([&](GroupRightsWindow& window) {
                EXPECT_EQ(window.windowTitle(), QString::fromLatin1(b.caption));
                // The login name changes while the rights window is open, and the saved row must
                // carry the new one in capitals, CLERK2.
                w.TxtLogonName->setText(QStringLiteral("Clerk2"));  // read again on saving
                window.chkSelectAll->setChecked(true);
                window.cmdSave->click();
            });
            b.button->click();
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT USERID, GROUPCODE, GROUPDES FROM %1").arg(table(b.table))),
                  QStringList{"CLERK2|7|Sundry Debtors/Creditors"});
    }
}

// A window opened before the user was shut out of "Security" writes nothing
// after, whether his own row of the item or "&Utilities" above it shuts him
// out: no new user, no other user's password, no right of anybody's.
TEST_F(FrmCreateUserTest, AWindowOpenedBeforeALockWritesNothingAfter) {
    addUser(QStringLiteral("CLERK"));
    // The guards look at the logged-in user, so CLERK has to be that user before the window opens
    // and before any lock row exists.
    session.vars.loginUserId = QStringLiteral("CLERK");
    FrmCreateUser w(session);
    const QString adminPassword = storedPassword(QStringLiteral("ADMIN"));
    // These calls bypass the screen, so each function has to check the right itself and throw
    // SecurityRefused. Deleting ADMIN must throw too, rather than return one of its ordinary
    // outcomes.
    const std::function<void()> stores[] = {
        [&] { deleteUser(session, QStringLiteral("ADMIN")); },
        [&] { setDataLockDate(session, QStringLiteral("MCX"), QDate()); },
        [&] { saveMenuRights(session, QStringLiteral("CLERK"), {}); },
        [&] { lockForAllUsers(session, MenuRight{}); },
        [&] { saveForAllUsers(session, MenuRight{}); },
        [&] { copyMenuRights(session, QStringLiteral("ADMIN"), QStringLiteral("CLERK")); },
        [&] { saveClientFieldFlags(session, QStringLiteral("CLERK"), {}); },
        [&] { copyClientFieldSecurity(session, QStringLiteral("ADMIN"), QStringLiteral("CLERK")); },
        [&] { saveGroupRights(session, GroupRight::Voucher, QStringLiteral("CLERK"), {}); },
        [&] { saveOlderMenuFlags(session, QStringLiteral("CLERK"), QStringLiteral("Security"), {}); },
        [&] { copyOlderMenuRights(session, QStringLiteral("ADMIN"), QStringLiteral("CLERK")); },
    };
    // One lock is tried at a time. The row for the menu above carries an MNUID, the row for the
    // item itself has NULL there, and either must be enough to refuse.
    const std::pair<QVariant, const char*> locks[] = {{QStringLiteral("J"), "&Utilities"}, {QVariant(), "Security"}};
    for (const auto& [mnuid, caption] : locks) {
        SCOPED_TRACE(caption);
        insert("CUMNUFILE", {{"USERID", "CLERK"}, {"MNUID", mnuid}, {"MNUNAME", caption}, {"SECTYPE", "10000"}});
        // INTRUDER would be a creation and ADMIN an update, so both ways through a save are tried.
        for (const char* id : {"INTRUDER", "ADMIN"}) {
            dialogs.messages.clear();
            // "Tak3n" satisfies the password policy, which leaves the missing right as the reason
            // for the refusal.
            fill(w, QString::fromLatin1(id), QStringLiteral("Taken Over"), QStringLiteral("Tak3n"));
            w.cmdSave_Click();
            ASSERT_EQ(dialogs.messages.size(), 1u) << id;
            EXPECT_EQ(dialogs.last().text, QStringLiteral("You are not Authorised to use Security!")) << id;
        }
        EXPECT_EQ(storedPassword(QStringLiteral("INTRUDER")), QStringLiteral("<no row>"));
        EXPECT_EQ(storedPassword(QStringLiteral("ADMIN")), adminPassword);
        for (const auto& store : stores)
            EXPECT_THROW(store(), SecurityRefused);
        // Removes the lock so that the next one is tested alone, and so that the same window can
        // save again after the loop. That last save shows that a refusal is not remembered.
        db().execute("DELETE FROM " + table("CUMNUFILE"));
    }
    fill(w, QStringLiteral("INTRUDER"), QStringLiteral("Taken Over"), QStringLiteral("Tak3n"));
    w.cmdSave_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("User Created Successfully.")) << "open again";
}

}  // namespace

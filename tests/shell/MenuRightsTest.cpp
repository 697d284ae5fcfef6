/*
 * Checks the two halves of menu rights: CreateUserMenus fills CUMNUFILE for the logged-in user,
 * and readMenuRights turns the rows into an answer on whether a caption is locked. Rows belong to
 * a user and a caption, not to a place in the menu. In these tests a SECTYPE of 10000 locks a
 * caption, while 01111 and 01100 leave it open unless the menu above it is locked.
 */
#include "ShellSession.h"
#include "shell/UserMenus.h"
#include "shell/menu/MenuTree.h"

#include <QSet>

using namespace velto;
using namespace velto::shell;

namespace {

class MenuRightsTest : public test::ShellSession {
protected:
    // Sets just the two session values these tests depend on; no log-in takes place.
    void logInAs(const QString& user, const QString& level) {
        session.vars.loginUserId = user;
        session.vars.userLevel = level;
    }
    // MNUID, SECTYPE and MNUTYPE of the user's row of `caption`.
    QStringList rowOf(const QString& user, const QString& caption) {
        // All matching rows are returned, so a duplicate makes a list of two and fails a
        // comparison with a list of one.
        QStringList rows;
        auto q = db().query(QStringLiteral("SELECT MNUID, SECTYPE, MNUTYPE FROM %1 WHERE USERID = ? AND MNUNAME = ?")
                                .arg(table("CUMNUFILE")),
                            {user, caption});
        while (q.next())
            rows << q.text(0) + QLatin1Char(' ') + q.text(1) + QLatin1Char(' ') + q.text(2);
        return rows;
    }
};

TEST_F(MenuRightsTest, RowsAreNumberedByTheirPlaceAndStoredByCaption) {
    logInAs(QStringLiteral("ADMIN"), QStringLiteral("00"));
    CreateUserMenus(session);
    // The letter stands for the top menu and the number for the place below it, separators
    // included. MNUTYPE is 1 for the top menus and 0 for what lies under them, even for an entry
    // that opens a submenu, such as J10.
    const std::pair<const char*, const char*> expected[] = {
        {"&Master", "A 01111 1"},
        {"Contract Specification", "A01 01111 0"},
        {"GST State Master", "A06 01111 0"},  // hidden items take their number too
        {"SBC && KKC Tax Master", "A19 01111 0"},
        {"&Process", "B 01111 1"},
        {"------------------------------------------", "B07 01111 0"},
        {"M&IS", "E 01111 1"},
        {"----------INSPECTION-------------", "E07 01111 0"},
        {"Velto Marbly Exports", "J10 01111 0"},
        {"Deposit Export", "J11 01111 0"},  // a submenu's items go on counting
        {"Client Master", "A04 01111 0"},   // shared with the export item J14: one row
        {"Trade File Export", "J15 01111 0"},
        {"Clearing Charges Entry", "J27 01111 0"},
        {"&Exit", "K 01111 1"},
    };
    for (const auto& [caption, row] : expected)
        EXPECT_EQ(rowOf(QStringLiteral("ADMIN"), QString::fromLatin1(caption)), QStringList{QString::fromLatin1(row)})
            << caption;
    // A set, because captions used twice in the tree share a row: "Client Master" appears under A
    // and J but adds one to the count.
    QSet<QString> captions;
    for (const MenuEntry& e : menuTree())
        captions.insert(e.captionText());
    EXPECT_EQ(count("CUMNUFILE", QStringLiteral("USERID = 'ADMIN'")), captions.size());
}

TEST_F(MenuRightsTest, AnOrdinaryUserStartsLockedAndKeepsWhatWasSet) {
    logInAs(QStringLiteral("CLERK"), QStringLiteral("01"));
    // This row exists before the menus are created and has rights that differ from the 10000 an
    // ordinary user starts with, so overwriting it would show.
    insert(
        "CUMNUFILE",
        {{"MNUID", "C09"}, {"MNUNAME", "Trial Balance"}, {"USERID", "CLERK"}, {"SECTYPE", "01100"}, {"MNUTYPE", "0"}});
    CreateUserMenus(session);
    // The second run must neither add rows nor reset rights; rowOf would return two entries for a
    // doubled caption.
    CreateUserMenus(session);
    EXPECT_EQ(rowOf(QStringLiteral("CLERK"), QStringLiteral("Trial Balance")), QStringList{"C09 01100 0"});
    EXPECT_EQ(rowOf(QStringLiteral("CLERK"), QStringLiteral("Bank Master")), QStringList{"A10 10000 0"});
    EXPECT_EQ(count("CUMNUFILE", QStringLiteral("USERID = 'CLERK' AND SECTYPE = '01100'")), 1);

    EXPECT_TRUE(readMenuRights(session).isLocked(QStringLiteral("Bank Master")));
    EXPECT_TRUE(readMenuRights(session).isLocked(QStringLiteral("Trial Balance"))) << "under a locked \"&Financial\"";
    // Opening the menu above is enough, since the caption's own 01100 never locked it. The rights
    // are read again afterwards to take in the change.
    db().execute(QStringLiteral("UPDATE %1 SET SECTYPE = '01111' WHERE USERID = 'CLERK' AND MNUNAME = '&Financial'")
                     .arg(table("CUMNUFILE")));
    const MenuRights rights = readMenuRights(session);
    EXPECT_FALSE(rights.isLocked(QStringLiteral("Trial Balance")));
    // The second argument names the menu to look under. "&Master" still has its initial 10000, so
    // the same caption is locked there.
    EXPECT_TRUE(rights.isLocked(QStringLiteral("Trial Balance"), QStringLiteral("&Master"))) << "where the menu says";
    EXPECT_FALSE(rights.isLocked(QStringLiteral("No Such Caption")));
}

// CreateUserMenus is not run, so no row exists for the menus above and the answers rest on the
// captions' own rows.
TEST_F(MenuRightsTest, AScreenAsksForTheRightsOfOneCaption) {
    logInAs(QStringLiteral("CLERK"), QStringLiteral("01"));
    insert("CUMNUFILE", {{"MNUNAME", "Voucher Entry"}, {"USERID", "CLERK"}, {"SECTYPE", "10000"}});
    insert("CUMNUFILE", {{"MNUNAME", "Voucher Release"}, {"USERID", "CLERK"}, {"SECTYPE", "01111"}});
    insert("CUMNUFILE", {{"MNUNAME", "Bank Book"}, {"USERID", "CLERK"}, {"SECTYPE", QVariant()}});
    const MenuRights rights = readMenuRights(session);
    EXPECT_TRUE(rights.isLocked(QStringLiteral("Voucher Entry")));
    EXPECT_FALSE(rights.isLocked(QStringLiteral("Voucher Release")));
    EXPECT_FALSE(rights.isLocked(QStringLiteral("Bank Book"))) << "a NULL SECTYPE locks nothing";
    // The same rule for a null text given directly, without the database in between.
    EXPECT_FALSE(MenuRights({{QStringLiteral("Bank Book"), QString()}}).isLocked(QStringLiteral("Bank Book")));
}

}  // namespace

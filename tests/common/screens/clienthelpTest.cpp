/*
 * Checks the client look-up at two levels: the search function by itself, and the window that runs
 * it as the user types and hands back the picked client. Each test starts from the same five
 * parties, four bank account rows and one added branch, so the expected codes can be worked out
 * from SetUp. Changing a party there changes the results of several tests. The window tests read
 * the grid after each change and follow a pick through the window's result and its public fields.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "common/screens/clienthelp.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace velto;

namespace {

class clienthelpTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // The parties differ where the searches need it: C001 and C004 share a name but for its
        // case, C003 has an underscore in its name, and L001 alone is in another group. A null
        // stands for a column left without a value.
        const char* const debtors = "Sundry Debtors/Creditors";
        party("C001", "Abc Traders", "GC1", debtors, "HO", "ABCPX1234F", "F-10", "abc@mail.com", "9820012345", "B-1");
        party("C002", "ABCD Impex", "GC1", debtors, "BR1", "ABCDE9999K", "F-11", "Info@abcd.in", "9821000000", nullptr);
        party("C003", "A_B Forex", "GC2", debtors, "BR1", "AXXPB1111Q", "G-1", "ab@forex.com", "7000000000", nullptr);
        party("C004", "ABC TRADERS", nullptr, debtors, "HO", nullptr, nullptr, nullptr, nullptr, nullptr);
        party("L001", "Bank of Test", nullptr, "Bank Accounts", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        bank("C001", "111", "First Bank");
        bank("C001", "112", "Second Bank");
        bank("C002", "221", "Third Bank");
        // Without an account number this row stays out of the bank account searches, so C003 does
        // not appear in them although it has a bank row.
        bank("C003", nullptr, "No Number Bank");
        for (const char* code : {"BR1"})  // beside the head office every company has
            insert(tables::BRANCHMST, {{"CODE", QString::fromLatin1(code)}});
    }
    // A null pointer becomes an invalid QVariant and not an empty string, which keeps "no value"
    // apart from "blank".
    static QVariant text(const char* value) { return value ? QVariant(QString::fromLatin1(value)) : QVariant(); }
    void party(const char* code, const char* name, const char* groupClient, const char* group, const char* branch,
               const char* pan, const char* file, const char* email, const char* mobile, const char* bank1) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", text(code)},
                                    {"PAR_NAME", text(name)},
                                    {"GROUPCLIENT", text(groupClient)},
                                    {"GROUPCODE", text(group)},
                                    {"BRANCHIND", text(branch)},
                                    {"ITAXNO", text(pan)},
                                    {"RECORD_FILENO", text(file)},
                                    {"EMAILNO", text(email)},
                                    {"MOBILENOS", text(mobile)},
                                    {"BANKACNO1", text(bank1)},
                                    {"BANKNAME1", bank1 ? QVariant(QStringLiteral("Own Bank")) : QVariant()}});
    }
    void bank(const char* client, const char* account, const char* name) {
        insert(tables::BANKDETAILS,
               {{"CLIENTCODE", text(client)}, {"BANKACNO", text(account)}, {"BANKNAME", text(name)}});
    }
    // Leaves group and branch at their defaults, for tests where only the kind of search and its
    // text matter.
    QList<ClientRow> find(const char* mode, const char* text) {
        ClientSearch search;
        search.mode = QString::fromLatin1(mode);
        search.text = QString::fromLatin1(text);
        return searchClients(session, search);
    }
};

TEST_F(clienthelpTest, EachSearchKindIsAPrefixMatch) {
    const QStringList all{"C001", "C002", "C003", "C004", "L001"};
    // Blank text lists all parties, but a blank after letters counts: "ABC " drops "ABCD Impex",
    // which "AB" finds. Names and mail addresses match in either case, while "c00" finds no code.
    // Were "_" a wildcard, "A_" would also find C001, C002 and C004. An unknown kind such as
    // "Other" ignores its text.
    const struct {
        const char* mode;
        const char* text;
        const char* group;
        const char* branch;
        QStringList codes;
    } cases[] = {
        {"Name", "", "", "", all},
        {"Name", "   ", "", "", all},
        {"Name", "AB", "", "", {"C001", "C002", "C004"}},
        {"Name", "ABC ", "", "", {"C001", "C004"}},
        {"Name", "A_", "", "", {"C003"}},  // wildcards are taken literally
        {"Name", "%", "", "", {}},
        {"Code", "C00", "", "", {"C001", "C002", "C003", "C004"}},
        {"Code", "c00", "", "", {}},
        {"GroupClient", "GC1", "", "", {"C001", "C002"}},
        {"PANNO", "ABCD", "", "", {"C002"}},
        {"FileNo", "F-1", "", "", {"C001", "C002"}},
        {"Email Id", "INFO", "", "", {"C002"}},
        {"Mobile No", "982", "", "", {"C001", "C002"}},
        {"BankAcNo", "", "", "", {"C001", "C001", "C002"}},  // one row per numbered bank account
        {"BankAcNo", "11", "", "", {"C001", "C001"}},
        {"BankAcNo", "", "", "BR1", {"C002"}},
        {"Name", "", "Bank Accounts", "", {"L001"}},
        {"Name", "", "", "BR1", {"C002", "C003"}},
        {"Name", "A", "Sundry Debtors/Creditors", "HO", {"C001", "C004"}},
        {"Other", "XYZ", "", "", all},
    };
    for (const auto& c : cases) {
        ClientSearch search;
        search.mode = QString::fromLatin1(c.mode);
        search.text = QString::fromLatin1(c.text);
        search.group = QString::fromLatin1(c.group);
        search.branch = QString::fromLatin1(c.branch);
        // Kept as a list and not a set, so both the order and repeats count: C001 has two numbered
        // accounts and must come twice in a bank account search.
        QStringList codes;
        for (const ClientRow& row : searchClients(session, search))
            codes << row.code;
        EXPECT_EQ(codes, c.codes) << c.mode << " '" << c.text << "' " << c.group << " " << c.branch;
    }
}

TEST_F(clienthelpTest, BankAccountRowsShowTheAccountsOfBankDetails) {
    // C001 has accounts 111 and 112 in the bank details, and B-1 on its own party row. A bank
    // account search must show the account that matched, while a search by code shows the party's
    // own.
    const QList<ClientRow> bank = find("BankAcNo", "112");
    ASSERT_EQ(bank.size(), 1);
    EXPECT_EQ(bank[0].name, QStringLiteral("Abc Traders"));
    EXPECT_EQ(bank[0].bankAccount, QStringLiteral("112"));
    EXPECT_EQ(bank[0].bankName, QStringLiteral("Second Bank"));
    const QList<ClientRow> own = find("Code", "C001");
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0].bankAccount, QStringLiteral("B-1"));
    EXPECT_EQ(own[0].bankName, QStringLiteral("Own Bank"));
    EXPECT_EQ(own[0].pan, QStringLiteral("ABCPX1234F"));
    EXPECT_EQ(own[0].groupClient, QStringLiteral("GC1"));
}

TEST_F(clienthelpTest, OpensOnEveryAccountAndSearchesAsTheUserTypes) {
    clienthelp w(session);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Client List"));
    EXPECT_EQ(w.cboSearchOn->currentText(), QStringLiteral("Name"));
    EXPECT_EQ(w.cboSearchOn->count(), 8);
    EXPECT_EQ(w.cboGroup->currentText(), QString());
    EXPECT_EQ(w.cboGroup->count(), 3) << "a blank entry and two groups";
    EXPECT_EQ(w.cboBranch->count(), 3);
    // Row 0 holds the headings, so the clients start at row 1.
    EXPECT_EQ(w.DataGrid1->text(0, clienthelp::CodeColumn), QStringLiteral("A/c Code"));
    // Integer division: 3200 / 15 gives 213.
    EXPECT_EQ(w.DataGrid1->colWidth(clienthelp::NameColumn), 3200 / 15);
    EXPECT_TRUE(w.DataGrid1->colHidden(0));
    EXPECT_EQ(test::gridColumn(w.DataGrid1, clienthelp::CodeColumn).size(), 5);

    int searches = 0;
    // Connected before typing so that both keystrokes are counted. If turning "a" into "A" changed
    // the text a second time, each key would signal twice and the count would be 4.
    QObject::connect(w.txtSearch, &QLineEdit::textChanged, [&] { ++searches; });
    QTest::keyClicks(w.txtSearch, QStringLiteral("ab"));
    EXPECT_EQ(w.txtSearch->text(), QStringLiteral("AB"));
    EXPECT_EQ(searches, 2) << "one search per keystroke";
    EXPECT_EQ(test::gridColumn(w.DataGrid1, clienthelp::CodeColumn), (QStringList{"C001", "C002", "C004"}));
    // The typed "AB" still applies: of C001, C002 and C004 just C002 belongs to BR1.
    w.cboBranch->setCurrentText(QStringLiteral("BR1"));
    EXPECT_EQ(test::gridColumn(w.DataGrid1, clienthelp::CodeColumn), QStringList{"C002"});
    // Text and branch are kept when the kind changes, and no account number begins with "AB". The
    // empty list comes without a message.
    w.cboSearchOn->setCurrentText(QStringLiteral("BankAcNo"));
    EXPECT_TRUE(test::gridColumn(w.DataGrid1, clienthelp::CodeColumn).isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(clienthelpTest, OnlyTheBlankColumnPicks) {
    clienthelp w(session);
    w.show();
    // Row 2 is C002. From the name column neither Return nor a click may close the window or set
    // the code.
    w.DataGrid1->setCurrent(2, clienthelp::NameColumn);
    w.DataGrid1_KeyPress(Qt::Key_Return);
    w.DataGrid1_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.v_client.isEmpty());

    w.DataGrid1->setCurrent(2, clienthelp::PickColumn);
    // Sent to the grid's view and not to the handler, so the way from the key event to the pick is
    // tested as well.
    QTest::keyClick(w.DataGrid1->view(), Qt::Key_Enter);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.v_client, QStringLiteral("C002"));
    EXPECT_EQ(w.v_clname, QStringLiteral("ABCD Impex"));

    // Shown again, the window starts afresh; a click picks too.
    w.show();
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
    // The heading row and all five clients: the earlier search text no longer narrows the list.
    EXPECT_EQ(w.DataGrid1->rows(), 6);
    w.DataGrid1->setCurrent(5, clienthelp::PickColumn);
    w.DataGrid1_Click();
    EXPECT_EQ(w.v_client, QStringLiteral("L001"));
}

TEST_F(clienthelpTest, LeavingWithoutAPickNeverHandsBackAnEarlierOne) {
    // Each way of leaving gets a window of its own, so that one case cannot affect the next.
    const struct {
        const char* how;
        std::function<void(clienthelp&)> leave;
    } ways[] = {
        {"Close", [](clienthelp& w) { w.cmdClose->click(); }},
        {"Esc", [](clienthelp& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](clienthelp& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        clienthelp w(session);
        w.show();
        // A first pick fills the fields and closes the window. Showing the same window again and
        // leaving it must then count as no pick.
        w.DataGrid1->setCurrent(1, clienthelp::PickColumn);
        w.DataGrid1_Click();
        ASSERT_EQ(w.v_client, QStringLiteral("C001"));
        w.show();
        way.leave(w);
        EXPECT_FALSE(w.isVisible()) << way.how;
        EXPECT_EQ(w.result(), QDialog::Rejected) << way.how;
        EXPECT_TRUE(w.v_client.isEmpty()) << way.how;
        // The name of the earlier pick stays behind, so a caller has to go by v_client or result()
        // and not by v_clname.
        EXPECT_EQ(w.v_clname, QStringLiteral("Abc Traders")) << way.how;
    }
}

}  // namespace

/*
 * Checks how a client's bank accounts are stored, marked, deleted and searched. The accounts live
 * in BANKDETAILS, where SLNO 1 marks the principal one, and the client's row in CUPARTYMST repeats
 * six columns of it. Tests save and remove through ClientBankAccounts and then read both tables
 * directly, since the two have to stay in step.
 */
#include "TestDatabase.h"
#include "clients/ClientBankAccounts.h"
#include "common/BankAccountSearch.h"

using namespace velto;
using namespace velto::clients;

namespace {

class BankAccountsTest : public test::DatabaseTest {
protected:
    // The accounts need clients to belong to: the search gives the client's name and does not list
    // accounts of unknown clients.
    BankAccountsTest() {
        for (const char* code : {"AB01", "CD02"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("CLIENT ") + code}});
    }
    // The texts are built from the number, so "111" gives "BANK 111", "micr111" and "ifsc111", and
    // a row shows which account it was copied from. The third address line and the stream type are
    // not among the six columns of the client's row.
    static BankAccountEntry account(const char* client, const char* number, bool principal) {
        return {client,  number,   QStringLiteral("BANK ") + number, "ADD1",
                "ADD2",  "ADD3",   "micr" + QString(number),         "ifsc" + QString(number),
                "TMPRO", principal};
    }
    // Gives the six columns as one line, with "~" for a column that has been emptied.
    QStringList clientRow(const char* client) {
        return rows("SELECT BANKACNO1, BANKNAME1, BANKADD11, BANKADD12, MICRNO, IFSC FROM " +
                        table(tables::CUPARTYMST) + " WHERE PAR_CODE = ?",
                    {client});
    }
    // Ordered by client and number so that the list can be compared as a whole; an account without
    // the mark shows "~" as its SLNO.
    QStringList marks() {
        return rows("SELECT CLIENTCODE, BANKACNO, SLNO FROM " + table(tables::BANKDETAILS) +
                    " ORDER BY CLIENTCODE, BANKACNO");
    }
    ClientBankAccounts accounts{session};
};

TEST_F(BankAccountsTest, ThePrincipalMarkMovesAndTheClientRowFollows) {
    EXPECT_EQ(accounts.save(account("AB01", "111", true)), ClientBankAccounts::Saved::Inserted);
    accounts.save(account("AB01", "222", false));
    accounts.save(account("AB01", "333", false));
    accounts.save(account("CD02", "999", true));
    EXPECT_EQ(clientRow("AB01"), QStringList{"111|BANK 111|ADD1|ADD2|micr111|ifsc111"});

    // Client and number together identify an account, so a second save of 222 updates it. Ticking
    // it takes the mark from 111 and copies 222 into the client's row.
    EXPECT_EQ(accounts.save(account("AB01", "222", true)), ClientBankAccounts::Saved::Updated);
    EXPECT_EQ(marks(), (QStringList{"AB01|111|~", "AB01|222|1", "AB01|333|~", "CD02|999|1"}))
        << "one principal per client; another client's mark stays";
    EXPECT_EQ(clientRow("AB01"), QStringList{"222|BANK 222|ADD1|ADD2|micr222|ifsc222"});

    // Account 333 is not the principal one, before or after this save, so the client's row must go
    // on showing 222.
    accounts.save(account("AB01", "333", false));
    EXPECT_EQ(clientRow("AB01"), QStringList{"222|BANK 222|ADD1|ADD2|micr222|ifsc222"}) << "unticked: client row alone";
    const auto shown = accounts.find("AB01", "222");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->principal);
    EXPECT_EQ(shown->address3, QStringLiteral("ADD3"));
    EXPECT_EQ(shown->streamType, QStringLiteral("TMPRO"));
}

TEST_F(BankAccountsTest, DeletingThePrincipalAccountEmptiesAllSixColumnsWhateverTheTick) {
    accounts.save(account("AB01", "111", true));
    accounts.save(account("AB01", "222", false));
    // The client's row names 111, so deleting 222 leaves it alone.
    EXPECT_TRUE(accounts.remove("AB01", "222"));
    EXPECT_EQ(clientRow("AB01"), QStringList{"111|BANK 111|ADD1|ADD2|micr111|ifsc111"}) << "not the principal one";

    // The client master names an account that carries no mark.
    accounts.save(account("AB01", "444", false));
    // Makes the two tables disagree: the client's row names 444 while the mark is still on 111.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET BANKACNO1 = '444' WHERE PAR_CODE = 'AB01'");
    EXPECT_TRUE(accounts.remove("AB01", "444"));
    // The account number in the client's row decides, not the mark. All six columns go, including
    // the bank name and codes that came from 111.
    EXPECT_EQ(clientRow("AB01"), QStringList{"~|~|~|~|~|~"});

    // Account 111 still exists, so this save updates it and fills the emptied client row again,
    // ready for the next deletion.
    accounts.save(account("AB01", "111", true));
    accounts.save(account("CD02", "111", true));
    // Both clients now hold an account numbered 111. The deletion must match the client as well as
    // the number, or the row of CD02 would be emptied too.
    EXPECT_TRUE(accounts.remove("AB01", "111"));
    EXPECT_EQ(clientRow("AB01"), QStringList{"~|~|~|~|~|~"});
    EXPECT_EQ(clientRow("CD02"), QStringList{"111|BANK 111|ADD1|ADD2|micr111|ifsc111"}) << "the same number elsewhere";
    EXPECT_FALSE(accounts.remove("AB01", "111")) << "nothing left to delete";
}

TEST_F(BankAccountsTest, TheLookUpListsByPrefixAndClient) {
    accounts.save(account("AB01", "1100", false));
    accounts.save(account("AB01", "1200", false));
    accounts.save(account("CD02", "1100", false));
    // No client has the code GONE, so this account must not be listed even under the empty prefix,
    // which takes in every account of a known client.
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "GONE"}, {"BANKACNO", "1300"}});
    struct Case {
        const char* prefix;
        const char* client;
        QStringList listed;
    };
    // An empty prefix or client sets no limit. The last case guards against the prefix being used
    // as a raw LIKE pattern: there "_" stands for any character, and "_1" would find 1100.
    const Case cases[] = {
        {"", "", {"AB01:1100", "AB01:1200", "CD02:1100"}},
        {"11", "", {"AB01:1100", "CD02:1100"}},
        {"1", "AB01", {"AB01:1100", "AB01:1200"}},
        {"_1", "", {}},
    };
    for (const Case& c : cases) {
        QStringList listed;
        for (const BankAccountRow& row : searchBankAccounts(session, c.prefix, c.client))
            listed << row.clientCode + ":" + row.accountNo;
        EXPECT_EQ(listed, c.listed) << c.prefix << "/" << c.client;
    }
    // The prefix 12 leaves only account 1200 of AB01, so the first row is the one meant, and its
    // name comes from the client's record.
    EXPECT_EQ(searchBankAccounts(session, "12", "").first().clientName, QStringLiteral("CLIENT AB01"));
}

}  // namespace

/*
 * Checks when a client may be deleted and what goes with him. saveClient() stores a full client
 * through the normal save, remove() calls the deletion with the margin accounts the screen would
 * show, and the tests then count the rows left in each table. A refusal leaves the client in place
 * and explains itself in the outcome's message, while a companion account that must stay is named
 * in the message of a successful deletion.
 */
#include "ClientFixture.h"
#include "clients/ClientDelete.h"

using namespace velto;
using namespace velto::clients;

namespace {

class ClientDeleteTest : public test::ClientFixture {
protected:
    // A client saved at the head office, whose branch charges nothing, on BSE
    // with his companions C<code> and D<code> and an opening balance.
    void saveClient(const QString& code = QStringLiteral("AB01")) {
        ClientForm form = newClient(code);
        form.insert(QStringLiteral("Text12"), QStringLiteral("HO"));
        // The opening balance becomes the one PARTYTRN row that the tests count later. It does not
        // stop a deletion, unlike a ledger entry under the cash margin account.
        form.insert(QStringLiteral("Text9"), QStringLiteral("-75"));
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(save(form).kind, Outcome::Kind::Done);
        // Adds a status row that the save did not write, so a deletion has to clear those of other
        // screens too.
        insert(tables::CUPARTYMST_STATUS, {{"CODE", code}, {"REMARK", "OTHER SCREEN"}});
    }
    // The default codes are the client's own companions, C and D before his code AB01.
    Outcome remove(const char* cash = "CAB01", const char* daily = "DAB01") {
        return ClientDelete(session).remove(QStringLiteral("AB01"), QLatin1String(cash), QLatin1String(daily));
    }
};

TEST_F(ClientDeleteTest, AClientWithOnlyHisOpeningBalanceGoesWithHisCompanions) {
    saveClient();
    const Outcome outcome = remove();
    EXPECT_EQ(outcome.kind, Outcome::Kind::Done);
    EXPECT_EQ(outcome.message.text, QStringLiteral("Client Details Removed Successfully"));
    EXPECT_EQ(outcome.message.title, QStringLiteral("Message"));
    // One condition covers the client and both companions. The counts without a condition take in
    // the whole table, so nothing may be left there under any code.
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE IN ('AB01', 'CAB01', 'DAB01')"), 0);
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES), 0) << "every exchange's row, the companions' too";
    EXPECT_EQ(count(tables::PARTYTRN), 0);
    EXPECT_EQ(count(tables::CUPARTYMST_STATUS), 0);
    EXPECT_EQ(count(tables::BANKDETAILS), 0);
    EXPECT_EQ(count(tables::CUPARTYMST_LOG), 1) << "the change logs keep him";
    EXPECT_EQ(count(tables::CLIENT_LIST), 1);
}

TEST_F(ClientDeleteTest, AnAccountThatIsNotHisOwnCompanionStays) {
    // Prepares two of the reasons for keeping an account: BANK1 is an ordinary account and no
    // margin account of the client, and CAB2 is also named by another client, ZZ09. CAB3 gets its
    // ledger entry further down.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "BANK1"}, {"PAR_NAME", "HDFC BANK"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "ZZ09"}, {"EXCHANGE", "NSE"}, {"DAILYMARGINACCOUNTCODE", "CAB2"}});
    const struct Case {
        const char* client;
        const char* cash;  // what the box shows
        const char* kept;
    } cases[] = {
        {"AB1", "BANK1", "BANK1 is kept: it is not a margin account of the client."},
        {"AB2", "CAB2", "CAB2 is kept: client ZZ09 uses it too."},
        {"AB3", "CAB3", "CAB3 is kept: it has ledger entries."},
    };
    // All three clients are saved before the first deletion, so a deletion that reached too far
    // would show in a later case.
    for (const Case& c : cases)
        saveClient(QLatin1String(c.client));
    insert(tables::PARTYTRN, {{"PARTY_CD", "CAB3"},
                              {"NARR", "Margin"},
                              {"WDATE", QDate(2024, 5, 2)},
                              {"DEBIT", 10},
                              {"CREDIT", 0},
                              {"EXCHANGE", "BSE"}});
    for (const Case& c : cases) {
        const QString client = QLatin1String(c.client);
        // Only the cash account varies. The daily account is the client's own, such as DAB1 for
        // AB1, and has to go in each case.
        const Outcome outcome =
            ClientDelete(session).remove(client, QLatin1String(c.cash), QStringLiteral("D") + client);
        // The usual text comes first and the reason follows after an empty line, so the deletion
        // counts as done although an account stays.
        EXPECT_EQ(outcome.message.text,
                  QStringLiteral("Client Details Removed Successfully\n\n") + QString::fromUtf8(c.kept))
            << c.client;
        EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = ?", {QLatin1String(c.cash)}), 1) << c.client;
        EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE IN (?, ?)", {client, QStringLiteral("D") + client}), 0)
            << c.client << ": the client and his daily-margin companion go";
    }
    // AB1 was deleted with BANK1 in the box, so his real companion CAB1 was not passed in and must
    // still be there.
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'CAB1'"), 1) << "the box did not name it";
}

TEST_F(ClientDeleteTest, AClientNamedByCustodialTradesBillsOrMarginsStaysAndTheTableIsNamed) {
    saveClient();
    // The three tables name the client in columns of different names, so each case brings its own
    // column.
    const struct {
        schema::Table table;
        const char* column;
    } namers[] = {{tables::CUCTRNMAST, "CLIENTCODE"}, {tables::CUBILL, "CLIENTID"}, {tables::CUMARGIN, "CLIENTCD"}};
    for (const auto& namer : namers) {
        insert(namer.table, {{namer.column, "AB01"}, {"EXCHANGE", "BSE"}});
        // A single row in one of these tables is enough to refuse. The check has to come before
        // anything is deleted, as the counts below expect the client, both companions and his
        // ledger row untouched.
        const Outcome refused = remove();
        EXPECT_EQ(refused.message.text,
                  QStringLiteral("Records Exists for this client in %1!").arg(namer.table.text()));
        EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE IN ('AB01', 'CAB01', 'DAB01')"), 3) << namer.table.name;
        EXPECT_EQ(count(tables::PARTYTRN), 1) << "his opening balance stays";
        // Empties the table again so that the next refusal can only come from the next table, and
        // so that the deletion after the loop goes through.
        db().execute("DELETE FROM " + table(namer.table));
    }
    EXPECT_EQ(remove().message.text, QStringLiteral("Client Details Removed Successfully"));
}

TEST_F(ClientDeleteTest, NothingWithoutACodeOrTheRight) {
    saveClient();
    // A code of spaces counts as no code: the outcome is Nothing, and the saved client is still
    // there for the next step.
    EXPECT_EQ(ClientDelete(session).remove(QStringLiteral("  "), {}, {}).kind, Outcome::Kind::Nothing);
    // With this menu row for Client Master in place, the call that succeeds in the other tests is
    // refused.
    insert(tables::CUMNUFILE, {{"MNUNAME", "Client Master"}, {"USERID", "ADMIN"}, {"SECTYPE", "01110"}});
    const Outcome refused = remove();
    EXPECT_EQ(refused.message.text, QStringLiteral("You are not Authorised to Delete Clients!"));
    EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01'"), 1);
}

}  // namespace

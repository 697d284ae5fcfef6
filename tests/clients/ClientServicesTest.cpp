/*
 * Runs the services behind the client master against a test database: bank accounts, the front-end
 * list, the account-opening charge, menu and field rights, branch defaults and the city lookup. A
 * test puts its rows in through insert or plain SQL, calls a service with the shared session, and
 * reads the tables back through rows, count and value. In the text that rows gives, columns are
 * joined by a bar and a column without a value appears as a tilde. The field rights rules are the
 * exception: fieldStatesOnShow and openingBalanceOnLoad work on values in memory, and only
 * clientFieldRow reads a table.
 */
#include "ClientFixture.h"
#include "clients/AccountOpeningCharge.h"
#include "clients/CityStateSearch.h"
#include "clients/ClientBankAccounts.h"
#include "clients/ClientRights.h"
#include "clients/FrontEndClientList.h"
#include "common/DataLock.h"
#include "common/VoucherNumbers.h"

using namespace velto;
using namespace velto::clients;

namespace {

using ClientServicesTest = test::ClientFixture;

TEST_F(ClientServicesTest, TheBankAccountIsKeptOnceAmongTheClientsAccounts) {
    ClientBankAccounts accounts(session);
    // The order by number and then type fixes the expected list, and a second row wrongly added
    // for one number would appear beside the first.
    const QString rowsOf =
        "SELECT BANKACNO, BANKNAME, AC_TYPE, IFSC FROM " + table(tables::BANKDETAILS) + " ORDER BY BANKACNO, AC_TYPE";
    db::Transaction work(db());
    accounts.bankUpd({"AB01", "", "Saving", "SBI", "", "", "", ""});
    EXPECT_EQ(count(tables::BANKDETAILS), 0) << "no account number, nothing written";
    accounts.bankUpd({"AB01", "12345", "Saving", "SBI", "FORT", "", "400002002", "SBIN0000001"});
    // Client, number and type repeat the call before and only the bank name differs, so the row is
    // updated: SBI becomes STATE BANK and the list still has one entry.
    accounts.bankUpd({"AB01", "12345", "Saving", "STATE BANK", "FORT", "", "400002002", "SBIN0000001"});
    EXPECT_EQ(rows(rowsOf), QStringList{"12345|STATE BANK|Saving|SBIN0000001"});
    accounts.bankUpd({"AB01", "12345", "Current", "STATE BANK", "FORT", "", "400002002", "SBIN0000002"});
    EXPECT_EQ(rows(rowsOf), QStringList{"12345|STATE BANK|Current|SBIN0000002"})
        << "the other type changes the row: one row per client and account";
    // Inserted directly to give bankUpd a stored account with no AC_TYPE. The next call passes
    // Current for it, and the expected row takes the new bank name but not the type, unlike
    // account 12345, whose filled type did change from Saving to Current.
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "AB01"}, {"BANKACNO", "777"}, {"BANKNAME", "HDFC"}});
    accounts.bankUpd({"AB01", "777", "Current", "HDFC BANK", "", "", "", ""});
    accounts.bankUpd({"AB01", "888", "Saving", "ICICI", "", "", "", ""});
    EXPECT_EQ(rows(rowsOf),
              (QStringList{"12345|STATE BANK|Current|SBIN0000002", "777|HDFC BANK|~|~", "888|ICICI|Saving|~"}))
        << "an account entered without a type keeps none; a new number adds a row";
    work.commit();
}

TEST_F(ClientServicesTest, TheFrontEndListKeepsTheBranchAndTheExportMark) {
    FrontEndClientList list(session);
    list.keep({"AB01", "FIRST NAME", "ABCPE1234F", "", "", "BR1"});
    // The mark is set outside the list, so the second keep has something to preserve. Without this
    // step a kept mark could not be told from one that was never there.
    db().execute("UPDATE " + table(tables::CLIENT_LIST) + " SET ODIN_EXP = 'Y'");
    // Same code, but another name, group and branch. The name and both group columns are replaced,
    // while BRANCH stays BR1 although HO is passed: an existing row does not move to another
    // branch.
    list.keep({"AB01", "SECOND NAME", "ABCPE1234F", "G1", "GA", "HO"});
    EXPECT_EQ(rows("SELECT CODE, NAME, GROUPCD, GROUPADMIN, BRANCH, ODIN_EXP FROM " + table(tables::CLIENT_LIST)),
              QStringList{"AB01|SECOND NAME|G1|GA|BR1|Y"});
}

TEST_F(ClientServicesTest, TheAccountOpeningChargeOfTheDaysThirdJournal) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "AB01"}, {"PAR_NAME", "CLIENT"}});
    db::Transaction work(db());
    AccountOpeningCharge charge(session);
    EXPECT_FALSE(charge.post(QStringLiteral("AB01"), QStringLiteral("HO"), QDate(2024, 4, 1), QStringLiteral("NSE")))
        << "the head office charges nothing";
    // Two dates are in play: the voucher number is counted on the server's date, while the rows
    // are dated on the opening day passed to post, here 1 April 2024.
    const QDate today = db().serverDate();
    // Each of these two statements uses up one of today's journal numbers, so the charge that
    // follows must get number 3.
    NextJournalNumber(session, today);
    NextJournalNumber(session, today);
    // The result is optional: it holds the voucher number when a charge was posted and is empty
    // when none was due, as for HO above.
    const auto number =
        charge.post(QStringLiteral("AB01"), QStringLiteral("BR1"), QDate(2024, 4, 1), QStringLiteral("NSE"));
    work.commit();
    EXPECT_EQ(number, journalNumberText(QStringLiteral("JV"), 3, today));
    // Sorting by DEBIT downwards puts the client's debit of 250 before the credit of 250 to
    // OPNCHG. The two sides balance, and both carry the voucher number in BILLNO.
    EXPECT_EQ(rows("SELECT PARTY_CD, DEBIT, CREDIT, EXCHANGE, SEGMENT, BILLNO, TRN_TYPE FROM " +
                   table(tables::PARTYTRN) + " ORDER BY DEBIT DESC"),
              (QStringList{"AB01|250|0|NSE|NSE-SX|" + *number + "|V", "OPNCHG|0|250|NSE|NSE-SX|" + *number + "|V"}));
    EXPECT_EQ(count(tables::PARTYTRN, "WDATE = ? AND VALUE_DATE = ?", {QDate(2024, 4, 1), QDate(2024, 4, 1)}), 2)
        << "dated on the account-opening day";
    // One group with two rows and one distinct CONTROLNO shows that both sides are filed as a
    // single voucher. A different VOUNO on either side would give two groups and a longer list.
    EXPECT_EQ(rows("SELECT VOUNO, SETTNO, COUNT(*), COUNT(DISTINCT CONTROLNO) FROM " + table(tables::VOUFILE) +
                       " WHERE VOUDATE = ? GROUP BY VOUNO, SETTNO",
                   {QDate(2024, 4, 1)}),
              QStringList{*number + "|~|2|1"});
    EXPECT_EQ(value("SELECT COUNT(DISTINCT CONTROLNO) FROM " + table(tables::PARTYTRN)).toInt(), 1);
}

// A client opened on a locked date is charged nothing behind the lock: the
// save that posts the charge is refused whole.
TEST_F(ClientServicesTest, NoAccountOpeningChargeGoesIntoALockedDate) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "AB01"}, {"PAR_NAME", "CLIENT"}});
    // The lock includes its own date: with 1 April stored, a charge on 1 April throws and one on 2
    // April is posted.
    db().execute("UPDATE " + table(tables::CUPARA) + " SET DATABLOCKDATE = ?", {QDate(2024, 4, 1)});
    db::Transaction work(db());
    AccountOpeningCharge charge(session);
    EXPECT_THROW(charge.post(QStringLiteral("AB01"), QStringLiteral("BR1"), QDate(2024, 4, 1), QStringLiteral("NSE")),
                 DateLocked);
    // Adding the two counts lets a single zero cover both tables. The transaction is still open
    // here and has not been rolled back, so the refused post itself must have left no row.
    EXPECT_EQ(count(tables::PARTYTRN) + count(tables::VOUFILE), 0);
    // The same charge object and the same transaction are used again after the exception, so a
    // refusal must leave both fit for another post.
    EXPECT_TRUE(charge.post(QStringLiteral("AB01"), QStringLiteral("BR1"), QDate(2024, 4, 2), QStringLiteral("NSE")))
        << "the day after the lock";
}

TEST_F(ClientServicesTest, TheMenuRightsOfTheClientMaster) {
    struct Case {
        const char* sectype;
        bool add, edit, remove, save;
    };
    // The first digit closes the entry whatever follows, and the third gives add. With 01100 add
    // alone is enough for saving to be offered; with 01011 add is missing but edit and remove are
    // given, and saving is offered again. 01000 opens the entry and grants none of the three.
    const Case cases[] = {
        {"01100", true, false, false, true},
        {"01000", false, false, false, false},
        {"01011", false, true, true, true},
        {"11111", false, false, false, false},  // closed to him, his flags count for nothing
    };
    for (const Case& c : cases) {
        // The table is emptied for each case, so the row inserted next is the only one that read
        // can find.
        db().execute("DELETE FROM " + table(tables::CUMNUFILE));
        insert(tables::CUMNUFILE, {{"MNUNAME", "Client Master"}, {"USERID", "ADMIN"}, {"SECTYPE", c.sectype}});
        const ClientMasterRights r = ClientMasterRights::read(session);
        EXPECT_EQ(r.add, c.add) << c.sectype;
        EXPECT_EQ(r.edit, c.edit) << c.sectype;
        EXPECT_EQ(r.remove, c.remove) << c.sectype;
        EXPECT_EQ(r.saveOffered(), c.save) << c.sectype;
        // No row for the brokerage or bank master exists at this point, and the right is still
        // given: a menu entry without a row is not restricted.
        EXPECT_TRUE(r.brokerageMaster) << c.sectype;
    }
    // Under a locked "&Master" the client master saves nothing, nor opens
    // the brokerage master.
    db().execute("DELETE FROM " + table(tables::CUMNUFILE));
    // MNUID nests by its beginning, so A04 and A10 lie under A. Their own flags, 01111, would
    // allow everything, which leaves the closed top entry as the only reason for the refusals
    // below.
    insert(tables::CUMNUFILE, {{"MNUID", "A"}, {"MNUNAME", "&Master"}, {"USERID", "ADMIN"}, {"SECTYPE", "10000"}});
    for (const auto& [mnuid, caption] : {std::pair{"A04", "Client Master"}, {"A10", "Bank Master"}})
        insert(tables::CUMNUFILE, {{"MNUID", mnuid}, {"MNUNAME", caption}, {"USERID", "ADMIN"}, {"SECTYPE", "01111"}});
    const ClientMasterRights underLockedTop = ClientMasterRights::read(session);
    EXPECT_FALSE(underLockedTop.saveOffered() || underLockedTop.remove || underLockedTop.brokerageMaster);
    // With the top entry gone the rows below it count by their own flags again, so the next
    // refusal comes from the closed "Brokerage Query" row.
    db().execute("DELETE FROM " + table(tables::CUMNUFILE) + " WHERE MNUID = 'A'");
    insert(tables::CUMNUFILE, {{"MNUNAME", "Brokerage Query"}, {"USERID", "ADMIN"}, {"SECTYPE", "11111"}});
    EXPECT_FALSE(ClientMasterRights::read(session).brokerageMaster) << "the window's own right";
    insert(tables::CUMNUFILE, {{"MNUNAME", "Bank Master"}, {"USERID", "ADMIN"}, {"SECTYPE", "11111"}});
    EXPECT_FALSE(ClientMasterRights::read(session).brokerageMaster);
    // There is no WHERE, so the two closed rows lose their 11111 as well, and brokerageMaster
    // turns true along with the rest.
    db().execute("UPDATE " + table(tables::CUMNUFILE) + " SET SECTYPE = NULL");
    const ClientMasterRights all = ClientMasterRights::read(session);
    EXPECT_TRUE(all.add && all.edit && all.remove && all.brokerageMaster) << "a NULL SECTYPE allows everything";

    // The save asks for the right its case needs.
    db().execute("UPDATE " + table(tables::CUMNUFILE) + " SET SECTYPE = '01011' WHERE MNUNAME = 'Client Master'");
    // The flags are 01011 here, which lack add, so a new client is refused. After the change to
    // 01100 the very same form is saved.
    ClientForm form = newClient(QStringLiteral("AB01"));
    EXPECT_EQ(save(form).message.text, QStringLiteral("You are not Authorised to Add Clients!"));
    db().execute("UPDATE " + table(tables::CUMNUFILE) + " SET SECTYPE = '01100' WHERE MNUNAME = 'Client Master'");
    // An ASSERT, because the change tested next needs the client that this save stores.
    ASSERT_EQ(save(form).kind, Outcome::Kind::Done);
    // The false marks this save as a change to an existing client. It therefore needs the edit
    // right, which 01100 does not give, although the same flags have just let the client be added.
    const Outcome change = save(shown(QStringLiteral("AB01"), QStringLiteral("BSE")), false);
    EXPECT_EQ(change.message.text, QStringLiteral("You are not Authorised to Modify Clients!"));
    EXPECT_EQ(change.message.title, QStringLiteral("Validate"));
}

TEST_F(ClientServicesTest, TheFieldRightsOfAShownClient) {
    // Positions in the flag arrays. The stored row at the end of the test is read into the same
    // positions: ITAXNO lands at kPan and OPENBAL at kOpeningBalance, so reordering the flags
    // would break these checks.
    constexpr int kPan = 0, kNseTax = 4, kOpeningBalance = 6, kMobile = 7, kPhones = 9;
    // The empty braces set every flag to false, meaning that no field on the screen is empty.
    // allEmpty is the opposite and needs its fill.
    ClientFieldFlags none{};
    ClientFieldFlags allEmpty;
    allEmpty.fill(true);
    // Three firms that differ only in name and prefix. The first gets the ordinary rules; the
    // other two each trigger an exception.
    ProgramVars firm;
    firm.companyName = QStringLiteral("ABC BROKING");
    firm.compPrefix = QStringLiteral("ABC");
    ProgramVars coral = firm;
    coral.companyName = QStringLiteral("CORAL SECURITIES");
    coral.compPrefix = QStringLiteral("COR");
    ProgramVars qv = firm;
    qv.companyName = QStringLiteral("Q V SECURITIES");
    qv.compPrefix = QStringLiteral("Q V");

    // In a row of rights true allows and false denies, so this one starts by allowing everything
    // and then loses three fields.
    ClientFieldFlags denied;
    denied.fill(true);
    denied[kPan] = denied[kOpeningBalance] = denied[kMobile] = false;
    // PAN: disabled while filled, enabled while empty; the opening balance stays disabled.
    ClientFieldStates s = fieldStatesOnShow(denied, firm, none);
    EXPECT_FALSE(s.enabled[kPan]);
    EXPECT_FALSE(s.enabled[kOpeningBalance]);
    EXPECT_FALSE(s.enabled[kMobile]);
    EXPECT_FALSE(s.hidden[kMobile]);
    s = fieldStatesOnShow(denied, firm, allEmpty);
    EXPECT_TRUE(s.enabled[kPan]);
    EXPECT_FALSE(s.enabled[kOpeningBalance]);
    // The same denied mobile field now comes back hidden with enabled still true. The two flags
    // are independent, so code that looked at enabled alone would take the field as open.
    s = fieldStatesOnShow(denied, coral, none);
    EXPECT_TRUE(s.hidden[kMobile]) << "hidden, not disabled, for these firms";
    EXPECT_TRUE(s.enabled[kMobile]);
    // No row: nothing, but for the "Q V" firm the first seven, the empty ones among six enabled again.
    s = fieldStatesOnShow(std::nullopt, firm, none);
    EXPECT_EQ(std::count(s.enabled.begin(), s.enabled.end(), false), 0);
    s = fieldStatesOnShow(std::nullopt, qv, none);
    EXPECT_EQ(std::count(s.enabled.begin(), s.enabled.end(), false), 7);
    EXPECT_TRUE(s.enabled[kPhones]);
    // One empty field is enough to bring that field back, even though the user has no row and the
    // firm disables it otherwise.
    ClientFieldFlags nseTaxEmpty{};
    nseTaxEmpty[kNseTax] = true;
    s = fieldStatesOnShow(std::nullopt, qv, nseTaxEmpty);
    EXPECT_TRUE(s.enabled[kNseTax]);

    // Without a row the opening balance is open for the ordinary firm and closed for the other
    // two. With a row the row decides: denied closes it even for the ordinary firm.
    EXPECT_TRUE(openingBalanceOnLoad(std::nullopt, firm));
    EXPECT_FALSE(openingBalanceOnLoad(std::nullopt, coral));
    EXPECT_FALSE(openingBalanceOnLoad(std::nullopt, qv));
    EXPECT_FALSE(openingBalanceOnLoad(denied, firm));

    // The row as stored: "F" denies, "T" and NULL allow; a user without a row has none.
    EXPECT_FALSE(clientFieldRow(session, QStringLiteral("ADMIN")));
    // The user id is stored in lower case and looked up as ADMIN, so the match must ignore case.
    insert(tables::CLNTSEC, {{"USERID", "admin"}, {"ITAXNO", "F"}, {"BRANCHIND", "T"}, {"OPENBAL", "F"}});
    const auto row = clientFieldRow(session, QStringLiteral("ADMIN"));
    ASSERT_TRUE(row);
    EXPECT_FALSE((*row)[kPan]);
    EXPECT_TRUE((*row)[1]);
    EXPECT_TRUE((*row)[2]);
    EXPECT_FALSE((*row)[kOpeningBalance]);
}

TEST_F(ClientServicesTest, WhatABranchAndASubBranchGiveANewClient) {
    db().execute("UPDATE " + table(tables::BRANCHMST) +
                 " SET INTCODE = 'INTRO1', INTPER = 2.5, RMCODE = 'RM1' WHERE CODE = 'BR1'");
    insert(tables::BRANCHMST_SUB, {{"SUBCODE", "SB1"}, {"RMCODE", "RM7"}});
    // SB2 has a row without an RMCODE, while SB9 below has no row at all. Both give an empty
    // result, so a caller cannot tell the two apart.
    insert(tables::BRANCHMST_SUB, {{"SUBCODE", "SB2"}});
    const auto branch = BranchDefaults::find(session, QStringLiteral("BR1"));
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->introCode, QStringLiteral("INTRO1"));
    EXPECT_EQ(branch->introPer, 2.5);
    EXPECT_EQ(branch->rmCode, QStringLiteral("RM1"));
    EXPECT_FALSE(BranchDefaults::find(session, QStringLiteral("BR9")));
    // Unlike find, headOffice returns the defaults themselves and not an optional. A missing
    // introducer shows up as an empty field inside them.
    const BranchDefaults office = BranchDefaults::headOffice(session);
    EXPECT_FALSE(office.introCode) << "the head office of a new company names no introducer";
    EXPECT_EQ(subBranchRm(session, QStringLiteral("SB1")), QStringLiteral("RM7"));
    EXPECT_FALSE(subBranchRm(session, QStringLiteral("SB2")));
    EXPECT_FALSE(subBranchRm(session, QStringLiteral("SB9")));
}

TEST_F(ClientServicesTest, TheCityStateLookupSearchesStateCityAndCodeByTheirBeginning) {
    for (const auto& [code, city, state] :
         {std::tuple{"101", "MUMBAI", "MAHARASHTRA"}, std::tuple{"102", "PUNE", "MAHARASHTRA"},
          std::tuple{"201", "MADURAI", "TAMIL NADU"}, std::tuple{"9%1", "100% CITY", "X"},
          std::tuple{"301", "mysore", "KARNATAKA"}})
        insert(tables::CITYSTATE, {{"CODE", code}, {"CITY", city}, {"STATE", state}});
    // The codes are sorted here, so the tests say which places are found but nothing about the
    // order in which the search returns them.
    const auto codes = [&](const char* text) {
        QStringList out;
        for (const CityState& c : searchCityStates(session, QString::fromUtf8(text)))
            out << c.code;
        out.sort();
        return out;
    };
    EXPECT_EQ(codes(""), (QStringList{"101", "102", "201", "301", "9%1"}));
    // 101 and 102 match through the state MAHARASHTRA and 201 through the city MADURAI; the typed
    // text is raised to upper case before it is compared.
    EXPECT_EQ(codes("ma"), (QStringList{"101", "102", "201"})) << "a state or a city, typed in any case";
    // 101 and 102 match by code, and 9%1 by its city, 100% CITY.
    EXPECT_EQ(codes("10"), (QStringList{"101", "102", "9%1"})) << "a code or a city";
    EXPECT_EQ(codes("9%"), QStringList{"9%1"}) << "the wildcard taken literally";
    // Only the typed text changes case and the columns are compared as stored, so MYS does not
    // find mysore.
    EXPECT_EQ(codes("MYS"), QStringList()) << "stored lower case does not match";
    EXPECT_EQ(codes("ZZ"), QStringList());
}

}  // namespace

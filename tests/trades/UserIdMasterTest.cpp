/*
 * Drives UserIdMaster against the test database: saving, deleting, listing and looking up user
 * ids, and finally the import that reads the same rows. entry() builds the input from named
 * fields, while stored() and rowIdOf() read the table by SQL, so that what the master reports can
 * be compared with what is really there. The save and delete tests walk an array of cases in order
 * over one table, so a case can depend on the rows left by those before it and cannot be moved
 * freely. The last test hands the saved rows to StagedTradeValidator.
 */
#include "TradeFixture.h"

#include "trades/StagedTradeValidator.h"
#include "trades/editing/UserIdMaster.h"

namespace velto::test {
namespace {

using trades::UserIdEntry;
using trades::UserIdKind;
using trades::UserIdMaster;
using trades::UserIdSearch;

const QString kNse = QStringLiteral("NSE");

// Builds an NSE entry from pairs of field name and text. Values go in untrimmed, since trimming is
// the master's work under test. Seven names are known, and "exchange" replaces the NSE default. An
// unknown name is dropped without an error, so a misspelt one just leaves its field empty.
UserIdEntry entry(UserIdKind kind, const char* user,
                  std::initializer_list<std::pair<const char*, const char*>> fields = {}) {
    UserIdEntry e;
    e.exchange = kNse;
    e.kind = kind;
    e.userId = QString::fromLatin1(user);
    for (const auto& [name, value] : fields) {
        const QString v = QString::fromLatin1(value);
        const QByteArray field(name);
        if (field == "account")
            e.account = v;
        else if (field == "pro")
            e.proClient = v;
        else if (field == "reverse")
            e.reverseCode = v;
        else if (field == "ctcl")
            e.ctclId = v;
        else if (field == "prefix")
            e.prefix = v;
        else if (field == "remark")
            e.remark = v;
        else if (field == "exchange")
            e.exchange = v;
    }
    return e;
}

class UserIdMasterTest : public TradeFixture {
protected:
    UserIdMaster master{session};

    // Every row, as "type|user|client|pro|reverse|ctcl|prefix|remark|exchange".
    QStringList stored() {
        // COALESCE marks a terminal, whose RECORDTYPE is NULL, with "-"; the other NULL columns
        // come out as "~". Ordering by ROW_ID makes the expected lists read in the order of the
        // first saves, and a row that is updated keeps its place.
        return rows(QStringLiteral("SELECT COALESCE(RECORDTYPE, '-'), BRANCHCODE, CLIENTID, PROCLIENT, BROKERCODE, "
                                   "CTCLID, PREFIX, REMARKS, EXCHANGE FROM %1 ORDER BY ROW_ID")
                        .arg(table(tables::CUBRANCHFILE)));
    }
    // Gives the lowest matching ROW_ID. MIN over no rows is NULL, which toLongLong turns into 0,
    // an id for which findByRow finds nothing. The user id is bound, but `where` is pasted into
    // the statement, so pass it only conditions written in the test.
    qint64 rowIdOf(const char* user, const char* where = "1 = 1") {
        return value(QStringLiteral("SELECT MIN(ROW_ID) FROM %1 WHERE BRANCHCODE = ? AND %2")
                         .arg(table(tables::CUBRANCHFILE), QLatin1String(where)),
                     {QString::fromLatin1(user)})
            .toLongLong();
    }
};

const QString kSaved = QStringLiteral("Branch ID Details Saved Successfully");

// The kind decides what makes an entry the same as a stored one. A terminal is known by user id,
// CTCL id and prefix together, a valid CTCL by user id and CTCL id, the other kinds by user id
// alone. On a match, terminals and prefixes are overwritten, while the valid kinds leave the row
// as it is and answer AlreadyDone.
TEST_F(UserIdMasterTest, EachKindSavesItsIdentityOnce) {
    struct Case {
        const char* name;
        UserIdEntry entry;
        Outcome outcome;
        const char* says;
    };
    // The refused texts are one character over the limit: 16 against 15 for the CTCL id, 11
    // against 10 for the prefix. User id 778 appears just there, so a row written in spite of the
    // refusal would show up in the final list.
    const Case cases[] = {
        {"a user id of blanks saves nothing, silently", entry(UserIdKind::BranchId, "  ", {{"account", "CL001"}}),
         Outcome::NotRun, ""},
        {"a terminal, trimmed, blanks stored as NULL",
         entry(UserIdKind::BranchId, " 777 ", {{"account", " CL001 "}, {"pro", "PRO01"}}), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"another CTCL id is another row", entry(UserIdKind::BranchId, "777", {{"account", "CL002"}, {"ctcl", "111"}}),
         Outcome::Done, "Branch ID Details Saved Successfully"},
        {"another prefix is another row", entry(UserIdKind::BranchId, "777", {{"account", "CL002"}, {"prefix", "PX"}}),
         Outcome::Done, "Branch ID Details Saved Successfully"},
        {"the same CTCL id and prefix update the row",
         entry(UserIdKind::BranchId, "777", {{"account", "CL002"}, {"reverse", "BROKER"}, {"remark", "DESK 2"}}),
         Outcome::Done, "Branch ID Details Saved Successfully"},
        {"a valid code", entry(UserIdKind::ValidCode, "K1", {{"reverse", "BROKER"}}), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"a listed valid code keeps its reverse code", entry(UserIdKind::ValidCode, "K1", {{"reverse", "CL001"}}),
         Outcome::AlreadyDone, "K1 is already listed; nothing changed"},
        {"a valid terminal", entry(UserIdKind::ValidBranch, "0777", {{"ctcl", "9"}}), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"a listed valid terminal keeps its CTCL id", entry(UserIdKind::ValidBranch, "0777", {{"ctcl", "8"}}),
         Outcome::AlreadyDone, "0777 is already listed; nothing changed"},
        {"a margin-file code", entry(UserIdKind::ValidMg13, "MG1"), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"a listed margin-file code", entry(UserIdKind::ValidMg13, "MG1"), Outcome::AlreadyDone,
         "MG1 is already listed; nothing changed"},
        {"a valid CTCL, trimmed", entry(UserIdKind::ValidCtcl, "777", {{"ctcl", " 5001 "}}), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"another CTCL id of the user id", entry(UserIdKind::ValidCtcl, "777", {{"ctcl", "5002"}}), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"a listed CTCL id", entry(UserIdKind::ValidCtcl, "777", {{"ctcl", "5001"}}), Outcome::AlreadyDone,
         "777 is already listed; nothing changed"},
        {"a prefix", entry(UserIdKind::Prefix, "AB", {{"account", "CL001"}, {"pro", "PRO01"}, {"ctcl", "7"}}),
         Outcome::Done, "Branch ID Details Saved Successfully"},
        {"a listed prefix takes the new values, a blank CTCL id clears the stored one",
         entry(UserIdKind::Prefix, "AB", {{"account", "CL002"}}), Outcome::Done,
         "Branch ID Details Saved Successfully"},
        {"a CTCL id longer than its column", entry(UserIdKind::BranchId, "778", {{"ctcl", "1234567890123456"}}),
         Outcome::Refused, "CTCLID: \"1234567890123456\" is longer than 15 characters"},
        {"a prefix longer than its column", entry(UserIdKind::BranchId, "778", {{"prefix", "12345678901"}}),
         Outcome::Refused, "PREFIX: \"12345678901\" is longer than 10 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = master.save(c.entry);
        EXPECT_EQ(result.outcome, c.outcome);
        // An empty `says` demands an empty message rather than skipping the check; otherwise the
        // beginning of the text is compared.
        if (*c.says)
            EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.says))) << result.message.text.toStdString();
        else
            EXPECT_TRUE(result.message.text.isEmpty());
        // Title and icon are pinned for Done and AlreadyDone only; those of a refusal are left
        // open here.
        if (c.outcome == Outcome::Done || c.outcome == Outcome::AlreadyDone) {
            EXPECT_EQ(result.message.title, QStringLiteral("Message"));
            EXPECT_EQ(result.message.icon, ui::Icon::Information);
        }
    }
    // Eleven saves end as Done but nine rows remain, because two of them were updates. The first
    // row shows that an update also clears what the entry leaves out: it was saved with CL001 and
    // PRO01, and now holds CL002, BROKER and DESK 2 with PROCLIENT NULL. AB lost its PRO01 and its
    // CTCL id 7 the same way.
    EXPECT_EQ(stored(), (QStringList{
                            "-|777|CL002|~|BROKER|~|~|DESK 2|NSE",
                            "-|777|CL002|~|~|111|~|~|NSE",
                            "-|777|CL002|~|~|~|PX|~|NSE",
                            "V|K1|~|~|BROKER|~|~|~|NSE",
                            "A|0777|~|~|~|9|~|~|NSE",
                            "M|MG1|~|~|~|~|~|~|NSE",
                            "C|777|~|~|~|5001|~|~|NSE",
                            "C|777|~|~|~|5002|~|~|NSE",
                            "P|AB|CL002|~|~|~|~|~|NSE",
                        }));
}

// Three rows share the code K1: a valid code on NSE, one on BSE, and a margin-file code on NSE. A
// delete that ignored the exchange or the kind would take too many of them. Eight rows are saved,
// the cases remove six, and the other two must be left at the end.
TEST_F(UserIdMasterTest, DeletesRemoveTheirKindOnlyAndSayWhenNothingWent) {
    for (const char* exchange : {"NSE", "BSE"})
        master.save(entry(UserIdKind::ValidCode, "K1", {{"exchange", exchange}}));
    master.save(entry(UserIdKind::ValidMg13, "K1"));
    master.save(entry(UserIdKind::BranchId, "777", {{"account", "CL001"}, {"pro", "PRO01"}}));
    master.save(entry(UserIdKind::BranchId, "777", {{"account", "CL002"}, {"ctcl", "111"}}));
    for (const char* ctcl : {"5001", "5002", "5003"})
        master.save(entry(UserIdKind::ValidCtcl, "900", {{"ctcl", ctcl}}));
    // Both ids are read before the first delete. The terminal saved without a CTCL id has NULL in
    // that column, hence IS NULL.
    const qint64 first = rowIdOf("777", "CTCLID IS NULL");
    const qint64 second = rowIdOf("777", "CTCLID = '111'");

    // Takes the entry by value, so the row id goes on a copy and entry() can be used inline.
    const auto picked = [](UserIdEntry e, qint64 rowId) {
        e.rowId = rowId;
        return e;
    };
    struct Case {
        const char* name;
        UserIdEntry entry;
        qint64 removed;
    };
    // A terminal goes only by its picked row, and the typed user id must still match it. The
    // account code is compared too, unless blank: the first row holds CL001, so CL002 removes
    // nothing while a cleared code removes it. The order matters: "K1" again finds nothing because
    // the case before took it, and the delete without a CTCL id counts 2 because 5002, one of
    // three, has already gone.
    const Case cases[] = {
        {"a terminal without a picked row", entry(UserIdKind::BranchId, "777", {{"account", "CL001"}}), 0},
        {"a picked terminal whose account code was changed",
         picked(entry(UserIdKind::BranchId, "777", {{"account", "CL002"}}), first), 0},
        {"a picked terminal whose user id was changed", picked(entry(UserIdKind::BranchId, "778"), first), 0},
        {"a picked terminal whose account code was cleared", picked(entry(UserIdKind::BranchId, "777"), first), 1},
        {"a picked terminal, its codes as listed",
         picked(entry(UserIdKind::BranchId, " 777", {{"account", "CL002 "}}), second), 1},
        {"a valid code: this exchange's row only, whatever its fields", entry(UserIdKind::ValidCode, "K1 "), 1},
        {"a valid code again", entry(UserIdKind::ValidCode, "K1"), 0},
        {"a typed CTCL id removes its row", entry(UserIdKind::ValidCtcl, "900", {{"ctcl", " 5002"}}), 1},
        {"without a CTCL id every one of the user id", entry(UserIdKind::ValidCtcl, "900"), 2},
        {"a user id of blanks", entry(UserIdKind::ValidMg13, " "), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = master.remove(c.entry);
        EXPECT_EQ(result.rows, c.removed);
        // A delete that finds nothing still answers with a message, even for a blank user id,
        // where a save stays silent.
        if (c.removed) {
            EXPECT_EQ(result.message.title, QStringLiteral("Messgae"));
            EXPECT_EQ(result.message.text, QStringLiteral("Branch ID Details Deleted Sucessfully"));
        } else {
            EXPECT_EQ(result.message.title, QStringLiteral("Message"));
            EXPECT_EQ(result.message.text, QStringLiteral("Nothing to delete"));
        }
    }
    EXPECT_EQ(stored(), (QStringList{"V|K1|~|~|~|~|~|~|BSE", "M|K1|~|~|~|~|~|~|NSE"}));
}

TEST_F(UserIdMasterTest, ListsSearchAndLookUpOneExchangeAndKind) {
    for (const char* user : {"AB2", "ab1", "XY"})
        master.save(entry(UserIdKind::BranchId, user, {{"account", "CL001"}, {"ctcl", "C9"}}));
    // AB3 on BSE and the valid code AB4 both fit the search "ab" below, so their absence shows
    // that exchange and kind are applied.
    master.save(entry(UserIdKind::BranchId, "AB3", {{"exchange", "BSE"}}));
    master.save(entry(UserIdKind::ValidCode, "AB4"));
    // Rows without a user id (older BSE mappings by CTCL id alone) are not listed.
    insert(tables::CUBRANCHFILE, {{"EXCHANGE", kNse}, {"CTCLID", "C8"}, {"CLIENTID", "CL002"}});

    const auto users = [](const QList<trades::UserIdRow>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.userId;
        return out;
    };
    // The list keeps the order of saving; a sort that ignored case would put ab1 first.
    EXPECT_EQ(users(master.list(kNse, UserIdKind::BranchId)), (QStringList{"AB2", "ab1", "XY"}));
    EXPECT_EQ(users(master.list(kNse, UserIdKind::BranchId, UserIdSearch::UserId, QStringLiteral("ab"))),
              (QStringList{"AB2", "ab1"}))
        << "the search ignores case";
    // The row inserted above has CTCL id C8, which fits "c" as well, yet must not add an empty
    // user id here.
    EXPECT_EQ(users(master.list(kNse, UserIdKind::BranchId, UserIdSearch::CtclId, QStringLiteral("c"))),
              (QStringList{"AB2", "ab1", "XY"}));
    // Taken as a wildcard, "%" would match the CL001 of all three terminals.
    EXPECT_TRUE(master.list(kNse, UserIdKind::BranchId, UserIdSearch::ClientId, QStringLiteral("%")).isEmpty())
        << "a wildcard is a character like another";
    EXPECT_EQ(users(master.list(kNse, UserIdKind::ValidCode)), QStringList{"AB4"});
    EXPECT_TRUE(master.list(kNse, UserIdKind::ValidCtcl).isEmpty());

    // Byte order puts capitals before small letters, so XY comes ahead of ab1.
    EXPECT_EQ(users(master.lookup(kNse, UserIdKind::BranchId, {})), (QStringList{"AB2", "XY", "ab1"}))
        << "by user id, as the bytes sort";
    EXPECT_EQ(users(master.lookup(kNse, UserIdKind::BranchId, QStringLiteral("AB"))), QStringList{"AB2"})
        << "the look-up respects case";

    const auto found = master.findByUserId(kNse, UserIdKind::BranchId, QStringLiteral(" ab1 "));
    // ASSERT ends the test here on failure, as the lines below dereference the result.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->clientId, QStringLiteral("CL001"));
    EXPECT_EQ(found->ctclId, QStringLiteral("C9"));
    // No prefix entry was saved in this test, and a terminal must not be offered in its place.
    EXPECT_FALSE(master.findByUserId(kNse, UserIdKind::Prefix, QStringLiteral("AB1")));
    const auto byRow = master.findByRow(found->rowId);
    ASSERT_TRUE(byRow);
    EXPECT_EQ(byRow->userId, QStringLiteral("ab1"));
    EXPECT_FALSE(master.findByRow(0));
}

// What the maintenance screen saves is what the import's validation maps by.
TEST_F(UserIdMasterTest, TheImportMapsByWhatWasSaved) {
    // The three saves give the import different ways to a client: terminal 777 with its codes, the
    // same terminal with prefix X7, and the prefix ZZ tied to no terminal.
    master.save(entry(UserIdKind::BranchId, "777", {{"account", "CL001"}, {"pro", "PRO01"}}));
    master.save(entry(UserIdKind::BranchId, "777", {{"account", "CL002"}, {"prefix", "X7"}}));
    master.save(entry(UserIdKind::Prefix, "ZZ", {{"account", "CL002"}}));
    const QString day = prepareDay();
    // CLIENTCODE is staged as NULL, so a code found there afterwards was put there by the mapping.
    const auto trade = [&](const char* user, const char* org) {
        stage(day, {{"USERID", QString::fromLatin1(user)},
                    {"ORGCLIENTID", QString::fromLatin1(org)},
                    {"CLIENTCODE", QVariant()}});
    };
    // 777 with A1 gets the terminal's client, CL001. X7 is the prefix of the second row, hence
    // CL002. Code 12345 leads to the terminal's pro client, PRO01. 555 is not a saved terminal,
    // but ZZ9 begins with the prefix ZZ, so it gets CL002.
    trade("777", "A1");
    trade("777", "X7");
    trade("777", "12345");
    trade("555", "ZZ9");
    db::Transaction work(db());
    trades::ImportParams p = params({});
    trades::StagedTradeValidator validator(
        session, p, trades::FirmVariants::of(session.vars.companyName, session.vars.compPrefix), [](const QString&) {});
    // Only the mapping of clients is called, without the checks and the booking of validate().
    validator.mapClients(scopeOf(day), trades::StagedTradeValidator::Kind::Common);
    work.commit();
    // Sorting by TRADENO pairs codes with trades only as long as stage() numbers them in the order
    // of the calls.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE FROM %1 ORDER BY TRADENO").arg(table(day))),
              (QStringList{"CL001", "CL002", "PRO01", "CL002"}));
}

}  // namespace
}  // namespace velto::test

/*
 * Checks how lists of mapping rules give staged trades their client code. For each case mapped()
 * stages the trades next to the case's terminal rows, has StagedTradeValidator apply one rule list
 * and reads the codes back in trade order; check() compares them with the codes the case expects.
 * Terminal rows must not carry over from one case to the next, as several rules depend on a
 * terminal being absent. A trade counts as an own trade when its client field equals its member
 * id, and some rule lists accept further pairs.
 */
#include "TradeFixture.h"

#include "trades/McxMappingRules.h"
#include "trades/StagedTradeValidator.h"

namespace velto::test {
namespace {

// A terminal row of CUBRANCHFILE for MCX.
struct Terminal {
    const char* user;  // BRANCHCODE
    // Columns left at nullptr are stored as NULL through text(), so a case names just the columns
    // its rule looks at.
    const char* ctcl = nullptr;
    const char* pro = nullptr;
    const char* client = nullptr;
};

// A staged trade, the code it has before mapping and the code it ends with.
struct Trade {
    const char* user;
    // An own trade has the same value here and in tmId, such as 12345 and 12345.
    const char* org;
    const char* tmId;
    const char* ctcl;
    const char* present;
    // Written as "-" when the trade must end without a code, since mapped() reports a NULL that
    // way.
    const char* expected;
};

struct Case {
    const char* name;
    std::vector<Terminal> terminals;
    std::vector<Trade> trades;
    // Comes last and has a default, so that only the short code cases need to name it.
    trades::ImportBasis basis = trades::ImportBasis::ActualCode;
};

// A null pointer becomes an invalid QVariant, which is bound as SQL NULL. An empty string would be
// a value of its own and could match differently.
QVariant text(const char* value) { return value ? QVariant(QString::fromLatin1(value)) : QVariant(); }

class McxMappingTest : public TradeFixture {
protected:
    McxMappingTest() {
        contract(QStringLiteral("MCX"));
        // Gives CL002 the short code SC2. CL001 gets none here, and the cases by short code rely
        // on that difference.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "CL002"}, {"EXCHANGE", "MCX"}, {"SHORTCODE", "SC2"}});
    }

    // The case's trades mapped by `rules`: their codes in trade order, "-" for none.
    QStringList mapped(const Case& c, const QList<trades::MappingRule>& rules) {
        const QString day = prepareDay(QStringLiteral("MCX"));
        // Terminals and trades are written inside this transaction, which is never committed here.
        // A later case may then use user 777 with other columns, or expect the exchange to have no
        // terminal at all.
        db::Transaction work(db());
        for (const Terminal& t : c.terminals)
            terminal({{"EXCHANGE", QStringLiteral("MCX")},
                      {"BRANCHCODE", text(t.user)},
                      {"CTCLID", text(t.ctcl)},
                      {"PROCLIENT", text(t.pro)},
                      {"CLIENTID", text(t.client)}});
        for (const Trade& t : c.trades)
            stage(day, {{"EXCHANGE", QStringLiteral("MCX")},
                        {"USERID", text(t.user)},
                        {"ORGCLIENTID", text(t.org)},
                        {"TMID", text(t.tmId)},
                        {"CTCLID", text(t.ctcl)},
                        {"CLIENTCODE", text(t.present)}});
        trades::ImportParams p = params({});
        p.exchange = QStringLiteral("MCX");
        p.basis = c.basis;
        trades::StagedTradeValidator(session, p, trades::FirmVariants::of({}, {}))
            .mapCodesAndUnits(scopeOf(day, QStringLiteral("MCX")), rules);
        // Codes are compared by position, so the trade numbers must rise in the order the trades
        // were staged. The query runs before `work` goes out of scope and still sees its rows.
        return rows(QStringLiteral("SELECT COALESCE(CLIENTCODE, '-') FROM %1 ORDER BY TRADENO").arg(table(day)));
    }

    void check(const std::vector<Case>& cases, const QList<trades::MappingRule>& rules) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QStringList expected;
            for (const Trade& t : c.trades)
                expected << QString::fromLatin1(t.expected);
            // Compares whole lists, so a failure prints all codes of the case and a missing row
            // shows up too.
            EXPECT_EQ(mapped(c, rules), expected);
        }
    }
};

TEST_F(McxMappingTest, TheExchangeFilesEightRules) {
    // User 777 usually has a terminal and user 888 has none, which decides between the terminal's
    // client and the file's code. In the first case the terminal's twelve digits match the trade's
    // thirteen on the leading twelve. In the second they do not, and CL002 is refused although it
    // is a client, because a user with a terminal is not looked up by the file's code.
    check(
        {
            {"9.1: the terminal of the trade's CTCL id",
             {{"777", "111122223333", nullptr, "CL001"}},
             {{"777", "X1", "12345", "1111222233334", nullptr, "CL001"}}},
            {"9.1: a terminal of another CTCL id names no client and the file's code is not looked up",
             {{"777", "555566667777", nullptr, "CL001"}},
             {{"777", "CL002", "12345", "111122223333", nullptr, "-"}}},
            {"9.2: a trade without CTCL id",
             {{"777", nullptr, nullptr, "CL001"}},
             {{"777", "X1", "12345", nullptr, nullptr, "CL001"}}},
            {"9.4: the file's code, replacing a present code, empty when no client has it",
             {},
             {{"888", "CL002", "12345", nullptr, nullptr, "CL002"},
              {"888", "CL002", "12345", nullptr, "CL001", "CL002"},
              {"888", "NOBODY", "12345", nullptr, "CL001", "-"}}},
            {"9.4: a short code",
             {},
             {{"888", "SC2", "12345", nullptr, nullptr, "CL002"}, {"888", "CL001", "12345", nullptr, nullptr, "-"}},
             trades::ImportBasis::ShortName},
            {"9.5: 00123 is user 123 for own trades only",
             {{"00123", "111122223333", "PA"}},
             {{"123", "OWN", "12345", "111122223333", nullptr, "PA"},
              {"123", "12345", "12345", "111122223333", nullptr, "PA"},
              {"123", "X1", "12345", "111122223333", nullptr, "-"}}},
            {"a terminal with CLIENTID and PROCLIENT gives own trades its CLIENTID",
             {{"777", nullptr, "PA", "CL001"}},
             {{"777", "12345", "12345", nullptr, nullptr, "CL001"}}},
            {"OWN is an own account in 9.5 only",
             {{"777", nullptr, "PA"}},
             {{"777", "OWN", "12345", nullptr, nullptr, "-"}, {"777", "12345", "12345", nullptr, nullptr, "PA"}}},
            {"7315 and 13527 in 9.6 and 9.7",
             {{"777", nullptr, "PA"}},
             {{"777", "13527", "7315", nullptr, nullptr, "PA"},
              {"777", "13527", "7315", "1111", nullptr, "PA"},
              {"777", "13528", "7315", nullptr, nullptr, "-"}}},
            {"9.8: no terminal row at all gives own trades the pro code",
             {},
             {{"888", "12345", "12345", nullptr, nullptr, "PRO01"},
              {"888", "13527", "7315", nullptr, nullptr, "PRO01"},
              {"888", "OWN", "12345", nullptr, nullptr, "-"}}},
            {"9.8 does not run while the exchange has a terminal row",
             {{"555", nullptr, "PA"}},
             {{"888", "12345", "12345", nullptr, nullptr, "-"}}},
        },
        trades::mcxExchangeRules());
}

TEST_F(McxMappingTest, TheTerminalsAndTheBackOfficesFourRules) {
    // These lists differ from the exchange's in two ways. PROCLIENT wins over CLIENTID for own
    // trades, even when it is empty, so such a trade ends without code. The pro code needs no
    // empty terminal table: user 888 gets PRO01 although 555 has a row.
    const std::vector<Case> shared = {
        {"a client's terminal; an own trade's PROCLIENT replaces its CLIENTID",
         {{"777", nullptr, "PA", "CL001"}},
         {{"777", "X1", "12345", nullptr, nullptr, "CL001"}, {"777", "12345", "12345", nullptr, nullptr, "PA"}}},
        {"an own trade of a terminal without PROCLIENT ends without code",
         {{"777", nullptr, nullptr, "CL001"}},
         {{"777", "12345", "12345", nullptr, nullptr, "-"}}},
        {"no terminal: the pro code for own trades, the file's code for the others",
         {{"555", nullptr, "PA"}},
         {{"888", "12345", "12345", nullptr, nullptr, "PRO01"},
          {"888", "CL002", "12345", nullptr, nullptr, "CL002"},
          {"888", "NOBODY", "12345", nullptr, "CL001", "-"}}},
        {"a short code", {}, {{"888", "SC2", "12345", nullptr, nullptr, "CL002"}}, trades::ImportBasis::ShortName},
    };
    check(shared, trades::mcxTerminalRules());
    check(shared, trades::mcxBackOfficeRules());
    // The pair is an ordinary client here, so 777 gets its terminal's CL001 and 888 ends empty, as
    // 13527 is no client code.
    check({{"7315 and 13527 are no own account on the terminals",
            {{"777", nullptr, "PA", "CL001"}},
            {{"777", "13527", "7315", nullptr, nullptr, "CL001"}, {"888", "13527", "7315", nullptr, nullptr, "-"}}}},
          trades::mcxTerminalRules());
    // Same rows and trades as above with the other rule list, so the different codes come from the
    // rules alone.
    check({{"7315 and 13527 are an own account in the back office",
            {{"777", nullptr, "PA", "CL001"}},
            {{"777", "13527", "7315", nullptr, nullptr, "PA"}, {"888", "13527", "7315", nullptr, nullptr, "PRO01"}}}},
          trades::mcxBackOfficeRules());
}

// A terminal row of the Greek file's mapping with its PREFIX.
TEST_F(McxMappingTest, TheGreekFilesSixRulesTellTerminalsApartByPrefix) {
    // Needed because Terminal has no PREFIX column.
    const auto prefixed = [this](const char* user, const char* prefix, const char* pro, const char* client) {
        terminal({{"EXCHANGE", QStringLiteral("MCX")},
                  {"BRANCHCODE", text(user)},
                  {"PREFIX", text(prefix)},
                  {"PROCLIENT", text(pro)},
                  {"CLIENTID", text(client)}});
    };
    // Inserted outside mapped(), so these rows serve all cases below, whose own terminal lists are
    // empty. User 777 has two rows: client X1 finds the one with its prefix and gets CL002, X2
    // falls back to the one without and gets CL001. For 778 the prefix 99999 does not match client
    // 12345, so PB is not used.
    prefixed("777", "X1", nullptr, "CL002");
    prefixed("777", nullptr, nullptr, "CL001");
    prefixed("778", "99999", "PB", nullptr);
    check({{"9a: the row of the client's prefix, over any code; 9b: the row without prefix",
            {},
            {{"777", "X1", "12345", nullptr, "CL001", "CL002"}, {"777", "X2", "12345", nullptr, nullptr, "CL001"}}},
           {"9d: an own trade of a user whose rows have other prefixes ends without code",
            {},
            {{"778", "12345", "12345", nullptr, "CL001", "-"}}},
           {"9f: an own trade of a user without rows gets the pro code over the file's code",
            {},
            {{"888", "12345", "12345", nullptr, nullptr, "PRO01"}}},
           {"9c: the file's code for a user without rows", {}, {{"888", "CL002", "12345", nullptr, "CL001", "CL002"}}}},
          trades::mcxGreekRules());
}

// With two terminals fitting one trade, the mapping must stop with an error and not pick either
// client. The expected code in the case is never compared, because mapped() is called directly.
TEST_F(McxMappingTest, TwoSupplyingRowsFailOnBothEngines) {
    const Case twoTerminals{"two terminals of one user id",
                            {{"777", nullptr, "PA", "CL001"}, {"777", nullptr, "PB", "CL002"}},
                            {{"777", "X1", "12345", nullptr, nullptr, "-"}}};
    for (const auto& rules : {trades::mcxExchangeRules(), trades::mcxTerminalRules(), trades::mcxBackOfficeRules()}) {
        try {
            mapped(twoTerminals, rules);
            // Reached only when mapped() returns normally, which would otherwise let the test pass
            // without having seen the error.
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.is(db::ora::SubqueryManyRows)) << e.what();
        }
        // Clears the terminals so that the next rule list meets exactly the two rows of the case.
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUBRANCHFILE)));
    }
}

}  // namespace
}  // namespace velto::test

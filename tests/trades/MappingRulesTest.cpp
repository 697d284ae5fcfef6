/*
 * Checks which client code each mapping rule gives a staged trade. A case lists terminals and
 * trades; mapped() stores them, names the firm, runs StagedTradeValidator::mapClients and returns
 * the resulting codes in trade order. The rules are tried one after another and a code once given
 * stays, so the order of the rules is tested along with their conditions. Exchange, kind and firm
 * name choose the set of rules. Further tests cover the captions shown, the error when a rule
 * finds two rows, and a run limited to named trade-book rows.
 */
#include "TradeFixture.h"

#include "trades/StagedTradeValidator.h"

namespace velto::test {
namespace {

using Kind = trades::StagedTradeValidator::Kind;

// A row of CUBRANCHFILE: a terminal unless its record type says otherwise.
struct Terminal {
    const char* user;  // BRANCHCODE
    // Compared with the client code on the trade: a terminal with "CL9" serves trades marked CL9.
    // nullptr stores NULL, a terminal for no particular code.
    const char* prefix = nullptr;
    // Compared by its leading characters, twelve in the common rules and thirteen in those for BSE
    // files.
    const char* ctcl = nullptr;
    // The code given to the firm's own trades; client below is the one given to clients' trades. A
    // terminal may carry both, and the trade decides which is used.
    const char* pro = nullptr;
    const char* client = nullptr;
    // "P" makes the row a prefix row: user then holds the first letters of a client code, not a
    // user id. "AB" with client CL002 maps a trade marked AB123 to CL002.
    const char* recordType = nullptr;
};

// A staged trade and the client code the rules give it.
struct Trade {
    const char* user;
    // "OWN" or the member's own code 12345 marks an own trade; other texts are clients' codes.
    const char* org;
    const char* ctcl;
    // nullptr means that no rule may find a client, which is checked like any other result.
    const char* expected;
};

struct Case {
    const char* name;
    const char* company;  // the firm, told by its name
    std::vector<Terminal> terminals;
    std::vector<Trade> trades;
    // Last and with a default, so that just the cases mapping by short name need to give it.
    trades::ImportBasis basis = trades::ImportBasis::ActualCode;
};

// A null pointer becomes a null QVariant and is stored as NULL. The rules tell a terminal without
// a prefix or CTCL id from one that has it, so nullptr must be used in the cases for "none".
QVariant text(const char* value) { return value ? QVariant(QString::fromLatin1(value)) : QVariant(); }

class MappingRulesTest : public TradeFixture {
protected:
    MappingRulesTest() {
        // CL002 gets the short code SC2 on both exchanges, so the short-name cases can run on
        // either. CL001 gets none, which is why a trade marked CL001 stays unmapped when short
        // names are asked for.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "CL002"}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "SC2"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "CL002"}, {"EXCHANGE", "BSE"}, {"SHORTCODE", "SC2"}});
    }

    // Sets the name and its first three characters together, "DUQ" for "DUQUESNE FX", because the
    // firm's variant is worked out from both.
    void setFirm(const char* company) {
        session.vars.companyName = QString::fromLatin1(company);
        session.vars.compPrefix = session.vars.companyName.left(3);
    }

    // Maps the case's trades on `exchange` and answers their client codes, "-" for none.
    QStringList mapped(const Case& c, const QString& exchange, Kind kind, QStringList* captions = nullptr) {
        const QString day = prepareDay(exchange);
        // Opened after the day table is prepared and not committed in this function. The next case
        // must not meet these terminals: one left over could supply a code, or a second row for
        // the same rule.
        db::Transaction work(db());
        for (const Terminal& t : c.terminals)
            terminal({{"EXCHANGE", exchange},
                      {"BRANCHCODE", text(t.user)},
                      {"PREFIX", text(t.prefix)},
                      {"CTCLID", text(t.ctcl)},
                      {"PROCLIENT", text(t.pro)},
                      {"CLIENTID", text(t.client)},
                      {"RECORDTYPE", text(t.recordType)}});
        // Trades are staged in the order of the case, and the query at the end sorts by trade
        // number, so results and expectations are matched by position.
        for (const Trade& t : c.trades)
            stage(day, {{"EXCHANGE", exchange},
                        {"USERID", text(t.user)},
                        {"ORGCLIENTID", text(t.org)},
                        {"CTCLID", text(t.ctcl)}});
        // Has to come before the validator is made, since FirmVariants::of reads the session's
        // values at that point.
        setFirm(c.company);
        trades::ImportParams p = params({});
        p.exchange = exchange;
        p.basis = c.basis;
        // The callback collects the captions when a list was passed in. The pointer is captured by
        // value and may be null, which is the usual case.
        trades::StagedTradeValidator validator(
            session, p, trades::FirmVariants::of(session.vars.companyName, session.vars.compPrefix),
            [captions](const QString& caption) {
                if (captions)
                    *captions << caption;
            });
        validator.mapClients(scopeOf(day, exchange), kind);
        // Read before the transaction ends. COALESCE turns an unmapped trade into "-", the same
        // sign check() puts for a null expectation.
        return rows(QStringLiteral("SELECT COALESCE(CLIENTCODE, '-') FROM %1 ORDER BY TRADENO").arg(table(day)));
    }

    void check(const std::vector<Case>& cases, const QString& exchange, Kind kind) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QStringList expected;
            for (const Trade& t : c.trades)
                expected << QString::fromLatin1(t.expected ? t.expected : "-");
            // Whole lists are compared, so a failure shows each trade of the case. EXPECT lets the
            // cases after it run too.
            EXPECT_EQ(mapped(c, exchange, kind), expected);
        }
    }
};

// A firm name that brings in none of the special variants; the cases that need one name their own
// firm.
const char* const kPlain = "PLAIN BROKING";

// In P1 the trade's CTCL id "111122223333X" is cut to twelve characters and meets the terminal's,
// and 0777 meets 777 without its zero. The second terminal also fits user 777 but names no prefix
// or CTCL id, so the closer match gives PA and not PB. A change in the order of the rules would
// show here first.
TEST_F(MappingRulesTest, EveryRuleOfTheExchangeFiles) {
    // Where a case expects nullptr, the rule must not reach too far. With terminal 00777, user 777
    // gets PA for an own trade, but the client trade X9 stays without a code: leading zeros are
    // ignored for the one and not for the other.
    check(
        {
            {"P1: prefix and a CTCL key of twelve characters",
             kPlain,
             {{"0777", "OWN", "111122223333", "PA"}, {"777", nullptr, nullptr, "PB"}},
             {{"777", "OWN", "111122223333X", "PA"}}},
            {"P1b: prefix without CTCL id",
             kPlain,
             {{"777", "OWN", nullptr, "PA"}},
             {{"777", "OWN", nullptr, "PA"}, {"777", "OWN", "999", "PA"}}},
            {"P2: CTCL key, no prefix; the thirteenth character does not count",
             kPlain,
             {{"777", nullptr, "1111222233334", "PA"}},
             {{"777", "OWN", "1111222233335", "PA"}}},
            {"P3: own trade of the member's own code",
             kPlain,
             {{"777", nullptr, nullptr, "PA"}},
             {{"777", "12345", nullptr, "PA"}}},
            {"P5: a CTCL id no terminal knows",
             kPlain,
             {{"777", nullptr, nullptr, "PA"}, {"777", nullptr, "555566667777", "PC"}},
             {{"777", "OWN", "999988887777", "PA"}}},
            {"leading zeros: own trades mapped, client trades not",
             kPlain,
             {{"00777", nullptr, nullptr, "PA", "CL001"}},
             {{"777", "OWN", nullptr, "PA"}, {"777", "X9", nullptr, nullptr}}},
            {"C1",
             kPlain,
             {{"777", "CL9", "111122223333", nullptr, "CL001"}},
             {{"777", "CL9", "111122223333", "CL001"}}},
            {"C1b", kPlain, {{"777", "CL9", nullptr, nullptr, "CL001"}}, {{"777", "CL9", "4444", "CL001"}}},
            {"C2",
             kPlain,
             {{"777", nullptr, "111122223333", nullptr, "CL001"}},
             {{"777", "X1", "111122223333", "CL001"}}},
            {"C3", kPlain, {{"777", nullptr, nullptr, nullptr, "CL001"}}, {{"777", "X1", nullptr, "CL001"}}},
            {"C4: a CTCL id of zeros",
             kPlain,
             {{"777", nullptr, nullptr, nullptr, "CL001"}},
             {{"777", "X1", "0", "CL001"}, {"777", "X2", "000", "CL001"}}},
            {"C5", kPlain, {{"777", nullptr, nullptr, nullptr, "CL001"}}, {{"777", "X1", "999999999999", "CL001"}}},
            {"an own trade no own rule resolves is open to the client rules",
             kPlain,
             {{"777", nullptr, nullptr, nullptr, "CL001"}},
             {{"777", "OWN", nullptr, "CL001"}}},
            {"PX", kPlain, {{"AB", nullptr, nullptr, nullptr, "CL002", "P"}}, {{"888", "AB123", nullptr, "CL002"}}},
            {"A, and D for own trades",
             kPlain,
             {},
             {{"888", "CL001", nullptr, "CL001"},
              {"888", "NOBODY", nullptr, nullptr},
              {"888", "12345", nullptr, "PRO01"}}},
            {"A skips a user whose terminal names a client",
             kPlain,
             {{"777", "ZZ", nullptr, nullptr, "CL002"}},
             {{"777", "CL001", nullptr, nullptr}}},
            {"S",
             kPlain,
             {},
             {{"888", "SC2", nullptr, "CL002"}, {"888", "CL001", nullptr, nullptr}},
             trades::ImportBasis::ShortName},
            {"CTCL-only firm: the terminal by its CTCL key alone",
             "DUQUESNE FX",
             {{"555", nullptr, "111122223333", "PA"},
              {"555", nullptr, "999988887777", nullptr, "CL001"},
              {"777", "CL9", nullptr, nullptr, "CL002"}},
             {{"777", "OWN", "1111222233334", "PA"},
              {"777", "X1", "999988887777", "CL001"},
              {"777", "CL9", nullptr, nullptr}}},
        },
        QStringLiteral("NSE"), Kind::Common);
}

// The thirteenth character counts here. "1111222233334Z" is cut to the terminal's id and gives PA;
// "1111222233335" differs in its last character, so the trade gets the member's code PRO01. Under
// the common rules both would match.
TEST_F(MappingRulesTest, EveryRuleOfTheBseFiles) {
    // The two cases about C1T have the same terminal and trade and differ in the firm alone: CL001
    // for one, no code for the other. In the CORAL FX case the terminal's prefix ZZ does not fit
    // the trade, yet PA is given, and a terminal without a user serves user 888 by its CTCL id.
    check(
        {
            {"CTCL keys of thirteen characters",
             kPlain,
             {{"777", nullptr, "1111222233334", "PA"}},
             {{"777", "OWN", "1111222233334Z", "PA"}, {"777", "OWN", "1111222233335", "PRO01"}}},
            {"D before P5B", kPlain, {{"777", nullptr, "555566667777A", "PC"}}, {{"777", "OWN", nullptr, "PRO01"}}},
            {"P5B: a user's only plain terminal",
             kPlain,
             {{"777", nullptr, nullptr, "PA"}},
             {{"777", "OWN", "999", "PA"}}},
            {"C3B: an empty user id stands for a CTCL terminal",
             kPlain,
             {{nullptr, nullptr, "1111222233334", nullptr, "CL001"}},
             {{"999", "X1", "1111222233334", "CL001"}}},
            {"C4 takes what C3 would",
             kPlain,
             {{"777", nullptr, nullptr, nullptr, "CL001"}},
             {{"777", "X1", nullptr, "CL001"}}},
            {"own-account CTCL firm: P1T and P1U",
             "CORAL FX",
             {{"0777", "ZZ", "1111222233334", "PA"}, {nullptr, nullptr, "5555666677778", "PB"}},
             {{"777", "OWN", "1111222233334", "PA"}, {"888", "OWN", "5555666677778", "PB"}}},
            {"client CTCL firm: C1T",
             "HWK CURRENCY",
             {{"0777", "ZZ", "1111222233334", nullptr, "CL001"}},
             {{"777", "X1", "1111222233334", "CL001"}}},
            {"without the client CTCL firm",
             kPlain,
             {{"0777", "ZZ", "1111222233334", nullptr, "CL001"}},
             {{"777", "X1", "1111222233334", nullptr}}},
            {"PX and S",
             kPlain,
             {{"AB", nullptr, nullptr, nullptr, "CL001", "P"}},
             {{"888", "AB1", nullptr, "CL001"}, {"888", "SC2", nullptr, "CL002"}},
             trades::ImportBasis::ShortName},
        },
        QStringLiteral("BSE"), Kind::Bse);
}

TEST_F(MappingRulesTest, TheCaptionsOfEachFirm) {
    // The spacing before the brackets is part of the captions and differs between them. Their
    // order counts as well, since whole lists are compared.
    const QStringList common = {"Updating Pro Client(1)", "Updating Pro Client(2)",  "Updating Pro Client(3)",
                                "Updating Pro Client(4)", "Updating Pro Client(5)",  "Updating Clients (1)",
                                "Updating Clients (2)",   "Updating Clients (3)",    "Updating Clients (4)",
                                "Updating Clients (5)",   "Updating Clients(Prefix)"};
    // removeAll takes out exact matches and does nothing when there is none, so these texts must
    // equal the ones above to the letter. Nine captions remain.
    QStringList withoutTwos = common;
    withoutTwos.removeAll(QStringLiteral("Updating Pro Client(2)"));
    withoutTwos.removeAll(QStringLiteral("Updating Clients (2)"));
    // Here the second step for clients stays and the one for own trades goes, which leaves ten.
    QStringList bseOwnCtcl = common;
    bseOwnCtcl.removeAll(QStringLiteral("Updating Pro Client(2)"));
    const struct {
        const char* company;
        const char* exchange;
        Kind kind;
        QStringList captions;
    } cases[] = {
        {kPlain, "NSE", Kind::Common, common},
        {"DUQUESNE FX", "NSE", Kind::Common, withoutTwos},
        {kPlain, "BSE", Kind::Bse, common},
        {"CORAL FX", "BSE", Kind::Bse, bseOwnCtcl},
        {"HWK CURRENCY", "BSE", Kind::Bse, withoutTwos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        QStringList shown;
        // No terminals and no trades: a caption is shown for a step that runs, whether or not it
        // finds anything to map.
        mapped({"", c.company, {}, {}}, QString::fromLatin1(c.exchange), c.kind, &shown);
        EXPECT_EQ(shown, c.captions);
    }
}

// Every rule needs at most one supplying row: a second one stops the
// validation with ORA-01427 on both engines, the rows already mapped in
// the open transaction.
TEST_F(MappingRulesTest, TwoSupplyingRowsFailOnBothEngines) {
    // "777" and "0777" are the same user once leading zeros are dropped, so the first case finds
    // PA and PB. In the second, ABC1 begins with both AB and ABC, and the longer prefix is not
    // preferred.
    const struct {
        const char* name;
        const char* exchange;
        Kind kind;
        std::vector<Terminal> terminals;
        Trade trade;
    } cases[] = {
        {"two terminals meet P5",
         "NSE",
         Kind::Common,
         {{"777", nullptr, nullptr, "PA"}, {"0777", nullptr, nullptr, "PB"}},
         {"777", "OWN", "42", nullptr}},
        {"two prefix rows lead one code",
         "NSE",
         Kind::Common,
         {{"AB", nullptr, nullptr, nullptr, "CL001", "P"}, {"ABC", nullptr, nullptr, nullptr, "CL002", "P"}},
         {"888", "ABC1", nullptr, nullptr}},
        {"a user with a terminal per CTCL id reaches P5B",
         "BSE",
         Kind::Bse,
         {{"777", nullptr, nullptr, "PA"}, {"777", nullptr, "1234", "PB"}},
         {"777", "OWN", "999", nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The answer is not used, as the call has to throw. The exception leaves mapped() and
            // ends its transaction on the way, so the next case starts without these rows.
            mapped({c.name, kPlain, c.terminals, {c.trade}}, QString::fromLatin1(c.exchange), c.kind);
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            // The error is told by its code, because the two engines need not word it alike.
            EXPECT_TRUE(e.is(db::ora::SubqueryManyRows)) << e.what();
        }
    }
}

// The position file writes trade-book rows itself and has them mapped by name.
TEST_F(MappingRulesTest, ARowSetScopeMapsTheNamedTradeBookRowsAlone) {
    prepareDay();
    db::Transaction work(db());
    // Both rows carry the code of a known client, so either could be mapped. Row 502 stays at "-"
    // for one reason: its number is not in the scope.
    for (const auto& [serial, org] : {std::pair{501, "CL001"}, std::pair{502, "CL002"}})
        insert(tables::CUTRNMAST, {{"TRN_SLNO", serial},
                                   {"TRADE_DATE", kDay},
                                   {"EXCHANGE", "NSE"},
                                   {"ORGCLIENTID", org},
                                   {"TMID", "90001"},
                                   {"TRADESTATUS", "EX"}});
    // No firm name and no caption callback are given; the mapping works without either.
    trades::StagedTradeValidator validator(session, params({}), trades::FirmVariants::of({}, {}));
    validator.mapClients(trades::TradeScope::rows(session, tables::CUTRNMAST, QStringLiteral("NSE"), kDay, {501}));
    // The selected columns of a row are joined with "|", so 501 reads "501|CL001".
    EXPECT_EQ(rows(QStringLiteral("SELECT TRN_SLNO, COALESCE(CLIENTCODE, '-') FROM %1 ORDER BY TRN_SLNO")
                       .arg(table(tables::CUTRNMAST))),
              (QStringList{"501|CL001", "502|-"}));
}

}  // namespace
}  // namespace velto::test

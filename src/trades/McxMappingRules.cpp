/*
 * Builds the rule lists of the MCX-SX and commodity files, where the order matters twice over: a
 * later rule may overwrite or empty the code an earlier one gave. Small helpers fill in the common
 * fields, and each list then adjusts `replaces`, the own-account test and the terminal-row
 * conditions. The terminal, back-office and commodity lists share one set of four rules and differ
 * only in the own-account test.
 */
#include "McxMappingRules.h"

namespace velto::trades {

namespace {

using S = StagedCtcl;
using U = UserMatch;
using P = PrefixMatch;
using C = CtclMatch;

MappingRule client(const char* name, const char* caption, S staged, U user, C ctcl) {
    return {name, caption, Supplier::Terminal, false, staged, user, P::Any, ctcl, false};
}
MappingRule own(const char* name, const char* caption, S staged, U user, C ctcl, OwnTest test) {
    MappingRule rule{name, caption, Supplier::Terminal, true, staged, user, P::Any, ctcl, true};
    rule.own = test;
    return rule;
}

// The file's code as a client's short code or own code, for trades whose
// user id names no client: it replaces what they had, empty where no client
// answers to it.
MappingRule fileCode(const char* name, const char* caption) {
    MappingRule rule{name, caption, Supplier::ShortCode};
    rule.replaces = Replaces::Always;
    return rule;
}

// The four rules of the terminals' and the back office's files, which act
// whatever a trade's code.
QList<MappingRule> fourRules(OwnTest test) {
    // T1 comes before T2 because T2 covers the user ids that name no client. T3 and T4 come last
    // so that an own trade ends with the pro client, whatever the first two gave it.
    MappingRule clients = client("T1", "Updating Clients", S::Any, U::Exact, C::Any);
    clients.replaces = Replaces::Found;
    MappingRule pro = own("T3", "Updating Pro Client", S::Any, U::Exact, C::Any, test);
    pro.replaces = Replaces::Found;
    MappingRule proAccount{"T4", nullptr, Supplier::ProAccount, true};
    proAccount.own = test;
    // Keeps T4 off user ids that have a terminal row. Without it, Replaces::Always would overwrite
    // what T3 took from that row.
    proAccount.noTerminalRow = true;
    proAccount.replaces = Replaces::Always;
    return {clients, fileCode("T2", nullptr), pro, proAccount};
}

}  // namespace

QList<MappingRule> mcxExchangeRules() {
    MappingRule proAccount{"M8", "Updating Pro Client (4)", Supplier::ProAccount, true};
    proAccount.own = OwnTest::TmIdOr7315;
    proAccount.noTerminalsAtAll = true;
    // M5 to M8 keep Replaces::No, so an own trade that M4 gave a client's code stays with that
    // client.
    return {client("M1", "Updating Clients (1)", S::With, U::Exact, C::SameKey),
            client("M2", "Updating Clients (2)", S::Without, U::Exact, C::Empty),
            {"M3", "Updating Clients (3)", Supplier::Nothing},
            fileCode("M4", "Updating Clients (3-1)"),
            // Terminal codes of this rule may carry leading zeros.
            own("M5", "Updating Pro Client (1)", S::With, U::Trimmed, C::SameKey, OwnTest::TmIdOrOwn),
            own("M6", "Updating Pro Client (2) ", S::Without, U::Exact, C::Empty, OwnTest::TmIdOr7315),
            own("M7", "Updating Pro Client (3) ", S::Any, U::Exact, C::Empty, OwnTest::TmIdOr7315),
            proAccount};
}

QList<MappingRule> mcxGreekRules() {
    MappingRule prefixed{"G1", "Updating Clients 1", Supplier::Terminal, false, S::Any, U::Exact, P::OrgClient};
    prefixed.replaces = Replaces::Found;
    const MappingRule plain{"G2", "Updating Clients 2", Supplier::Terminal, false, S::Any, U::Exact, P::Empty};
    MappingRule ownPrefixed{
        "G4", "Updating Pro Client 1", Supplier::Terminal, true, S::Any, U::Exact, P::OrgClient, C::Any, true};
    ownPrefixed.own = OwnTest::TmId;
    ownPrefixed.hasTerminalRow = true;
    // Always empties the code where the user id has terminal rows but none with the matching
    // prefix. G5, which takes only trades without a code, can then fill it from the row with an
    // empty prefix. Example: G3 gives an own trade a code, G4 finds only an unprefixed row and
    // clears it, and G5 supplies that row's PROCLIENT.
    ownPrefixed.replaces = Replaces::Always;
    MappingRule ownPlain{"G5", "Updating Pro Client 2", Supplier::Terminal, true, S::Any, U::Exact, P::Empty, C::Any,
                         true};
    ownPlain.own = OwnTest::TmId;
    MappingRule proAccount{"G6", "Updating Pro Client 3", Supplier::ProAccount, true};
    proAccount.own = OwnTest::TmId;
    proAccount.noTerminalRow = true;
    proAccount.replaces = Replaces::Always;
    return {prefixed, plain, fileCode("G3", nullptr), ownPrefixed, ownPlain, proAccount};
}

QList<MappingRule> mcxTerminalRules() { return fourRules(OwnTest::TmId); }

QList<MappingRule> mcxBackOfficeRules() { return fourRules(OwnTest::TmIdOr7315); }

// For OwnTest::TradingId the caller must still set `ownTradingId` on T3 and T4; it is left empty
// here, and then no trade counts as the member's.
QList<MappingRule> commodityRules(OwnTest own) { return fourRules(own); }

}  // namespace velto::trades

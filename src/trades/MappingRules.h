#pragma once

#include "FirmVariants.h"
#include "schema/Tables.h"

#include <QList>

namespace velto::trades {

// The client-mapping rules of the staged-trade validation, as data. Each rule
// takes staged trades still without a client code and gives them the code
// of the one master row meeting its condition; the order of a list is the
// precedence.
enum class StagedCtcl { Any, With, Without, EmptyOrZero };
enum class UserMatch { None, Trimmed, Exact, EmptyBranchCode };
enum class PrefixMatch { Any, OrgClient, Empty };
enum class CtclMatch { Any, SameKey, Empty };
enum class Supplier {
    Terminal,       // a terminal row of CUBRANCHFILE (empty record type)
    Prefix,         // a prefix row ("P") whose code leads the client code
    ShortCode,      // the client whose short code at the exchange is the file's code
    PartyCode,      // the client whose code is the file's code
    ProCode,        // the "Pro Sauda A/c Code", for own-account trades without a terminal account
    ProAccount,     // the "Pro Sauda A/c Code", under the rule's own conditions alone
    TradingMember,  // the client of the member id in TMMASTER, without a UCC
    Master,         // the one row of a master whose key columns equal the key's (`MasterSupply`)
    Fixed,          // a firm's fixed code for one participant's client (`FixedClientCode`)
    Nothing,        // a caption that is shown and takes no trade
};

// A master whose row supplies the code of the key whose values its key
// columns hold, all of them.
struct MasterSupply {
    struct Key {
        const char* master;  // column of the master
        const char* key;     // column of the key; null: the reader's exchange
    };
    const schema::Table* table;
    const char* code;  // the master's column that supplies the client
    QList<Key> keys;
    const char* condition = nullptr;  // on the master's row M
};

// A fixed code a firm gives the trades of one participant's client.
struct FixedClientCode {
    const char* orgClientId;
    const char* cpCode;
    const char* tmId;  // null: any member
    const char* clientCode;
};
// Which trades count as the member's own.
enum class OwnTest {
    TmIdOrOwn,   // the file's client code is the member id, or "OWN"
    TmId,        // the file's client code is the member id
    TmIdOr7315,  // that, or member 7315 with the client code 13527, an account older files carry
    TradingId,   // the file's client code is the member's own trading id, `ownTradingId`
};
// Whether a rule takes trades that have a code already.
enum class Replaces {
    No,      // only trades without a code
    Found,   // any trade whose supplying row exists: its value, empty when the row holds none
    Always,  // any trade it takes: the supplied value, empty where nothing supplies one
};

struct MappingRule {
    const char* name;
    const char* caption;  // shown before the rule; null: the caption stays
    Supplier supplier = Supplier::Terminal;
    bool ownOnly = false;
    StagedCtcl staged = StagedCtcl::Any;
    UserMatch user = UserMatch::None;
    PrefixMatch prefix = PrefixMatch::Any;
    CtclMatch ctcl = CtclMatch::Any;
    bool proClient = false;  // takes PROCLIENT, else CLIENTID (which must be there)
    Replaces replaces = Replaces::No;
    OwnTest own = OwnTest::TmIdOrOwn;        // with ownOnly
    bool noTerminalRow = false;              // only user ids that have no terminal row
    bool hasTerminalRow = false;             // only user ids that have one
    bool noTerminalsAtAll = false;           // only while the exchange has no terminal row at all
    bool custodialOnly = false;              // only keys whose CP code the custodial mapping TM_CUST holds
    const MasterSupply* master = nullptr;    // with Supplier::Master
    const FixedClientCode* fixed = nullptr;  // with Supplier::Fixed
    QString ownTradingId = {};               // with OwnTest::TradingId; empty: no trade is the member's
};

// The rules of the exchange files (NSE, USE, MCX-SX and the clearing files).
QList<MappingRule> commonRules(const FirmVariants& v);
// The rules of the BSE files.
QList<MappingRule> bseRules(const FirmVariants& v);

}  // namespace velto::trades

/*
 * Builds the ordered lists of client-mapping rules for the common exchange files and for the BSE
 * files. Nothing is matched here: the lists are data, and the FirmVariants flags only decide which
 * entries go in. The own-account terminal rules lead each list and the client rules follow. No
 * entry sets `replaces`, so each takes only trades still without a code, and moving an entry
 * changes which one supplies the client.
 */
#include "MappingRules.h"

namespace velto::trades {

namespace {

using S = StagedCtcl;
using U = UserMatch;
using P = PrefixMatch;
using C = CtclMatch;

// The values are positional: the first true is ownOnly and the last is proClient, so a field added
// to MappingRule between them would shift these silently.
MappingRule own(const char* name, const char* caption, S staged, U user, P prefix, C ctcl) {
    return {name, caption, Supplier::Terminal, true, staged, user, prefix, ctcl, true};
}
MappingRule client(const char* name, const char* caption, S staged, U user, P prefix, C ctcl) {
    return {name, caption, Supplier::Terminal, false, staged, user, prefix, ctcl, false};
}

const MappingRule kP1 = own("P1", "Updating Pro Client(1)", S::With, U::Trimmed, P::OrgClient, C::SameKey);
// With no caption of its own, this rule runs while P1's text is still shown.
const MappingRule kP1b = own("P1b", nullptr, S::Any, U::Trimmed, P::OrgClient, C::Empty);
const MappingRule kP2 = own("P2", "Updating Pro Client(2)", S::With, U::Trimmed, P::Empty, C::SameKey);
const MappingRule kP3 = own("P3", "Updating Pro Client(3)", S::Without, U::Trimmed, P::Empty, C::Empty);
const MappingRule kC1 = client("C1", "Updating Clients (1)", S::With, U::Exact, P::OrgClient, C::SameKey);
const MappingRule kC1b = client("C1b", nullptr, S::Any, U::Exact, P::OrgClient, C::Empty);
const MappingRule kC2 = client("C2", "Updating Clients (2)", S::With, U::Exact, P::Empty, C::SameKey);
const MappingRule kC4 = client("C4", "Updating Clients (4)", S::EmptyOrZero, U::Exact, P::Empty, C::Empty);
const MappingRule kC5 = client("C5", "Updating Clients (5)", S::Any, U::Exact, P::Empty, C::Empty);
const MappingRule kPX{"PX", "Updating Clients(Prefix)", Supplier::Prefix};
const MappingRule kShortOrCode{"S/A", nullptr, Supplier::ShortCode};
const MappingRule kPro{"D", nullptr, Supplier::ProCode, true};
const MappingRule kCaption4{"(4)", "Updating Pro Client(4)", Supplier::ProCode, true, S::Any, U::None, P::Any, C::Any,
                            true};

}  // namespace

// With ctclOnly, P1D stands in for P1, P1b and P2, and C1D for C1, C1b and C2, so the list shrinks
// from 15 entries to 11.
QList<MappingRule> commonRules(const FirmVariants& v) {
    QList<MappingRule> rules;
    if (v.ctclOnly)
        rules << own("P1D", "Updating Pro Client(1)", S::With, U::None, P::Any, C::SameKey);
    else
        rules << kP1 << kP1b << kP2;
    // "Updating Pro Client(4)" shows and does nothing here.
    rules << kP3 << MappingRule{"(4)", "Updating Pro Client(4)", Supplier::Nothing}
          << own("P5", "Updating Pro Client(5)", S::Any, U::Trimmed, P::Empty, C::Empty);
    if (v.ctclOnly)
        rules << client("C1D", "Updating Clients (1)", S::With, U::None, P::Any, C::SameKey);
    else
        rules << kC1 << kC1b << kC2;
    rules << client("C3", "Updating Clients (3)", S::Without, U::Exact, P::Empty, C::Empty) << kC4 << kC5 << kPX
          << kShortOrCode << kPro;
    return rules;
}

QList<MappingRule> bseRules(const FirmVariants& v) {
    QList<MappingRule> rules;
    if (v.bseOwnCtcl)
        rules << own("P1T", "Updating Pro Client(1)", S::With, U::Trimmed, P::Any, C::SameKey)
              << own("P1U", nullptr, S::With, U::EmptyBranchCode, P::Any, C::SameKey);
    else
        rules << kP1 << kP1b << kP2;
    // Unlike the common list's "(4)", kCaption4 really supplies the pro code, and it does so ahead
    // of P5B, which gets only the own trades left without one.
    rules << kP3 << kCaption4 << own("P5B", "Updating Pro Client(5)", S::Any, U::Trimmed, P::Any, C::Any);
    if (v.bseClientCtcl)
        rules << client("C1T", "Updating Clients (1)", S::With, U::Trimmed, P::Any, C::SameKey);
    else
        rules << kC1 << kC1b << kC2;
    rules << client("C3B", "Updating Clients (3)", S::With, U::EmptyBranchCode, P::Empty, C::SameKey) << kC4 << kC5
          << kPX << kShortOrCode;
    return rules;
}

}  // namespace velto::trades

/*
 * Builds the ordered rules that give clearing trades their client and has StagedTradeValidator
 * apply them to the rows of a scope. clientStatements() picks statement numbers by the firm's
 * variants, clearingRules() turns them and the fixed codes into mapping rules, and
 * mapClearingClients() runs the result. The rules point into the lists they are built from instead
 * of copying the entries, so those lists must live until the mapping is done.
 */
#include "ClearingClientRules.h"

#include "trades/StagedTradeValidator.h"

namespace velto::trades {

namespace {

using K = MasterSupply::Key;

struct ClientStatement {
    const char* name;
    MasterSupply master;
    bool cpCodeRows = false;
};

// The exchange is the reader's: the scope holds its rows alone.
const QList<ClientStatement>& statements() {
    // A statement's number is its place counted from 1 (clearingRules() takes one off), so an
    // entry moved or inserted would change what the numbers select.
    static const QList<ClientStatement> list = {
        {"1 (TM_CUST)",
         {&tables::TM_CUST, "CLIENTID", {K{"CPCODE", "CPCODE"}, K{"EXCHANGE", nullptr}, K{"TMID", "TMID"}}},
         true},
        {"2 (CP_TMMST)",
         {&tables::CP_TMMST, "CLIENTCD", {K{"CP_CODE", "CPCODE"}, K{"UCC", "ORGCLIENTID"}, K{"EXCHANGE", nullptr}}}},
        {"3 (CP_TMMST)",
         {&tables::CP_TMMST, "CLIENTCD", {K{"TMID", "TMID"}, K{"CP_CODE", "CPCODE"}, K{"EXCHANGE", nullptr}}}},
        {"4 (CP_TMMST)",
         {&tables::CP_TMMST, "CLIENTCD", {K{"TMID", "TMID"}, K{"EXCHANGE", nullptr}, K{"UCC", "ORGCLIENTID"}}}},
        {"5 (TM_CUST)", {&tables::TM_CUST, "CLIENTID", {K{"CPCODE", "CPCODE"}, K{"EXCHANGE", nullptr}}}, true},
        {"6 (TMMASTER)",
         {&tables::TMMASTER, "CLIENTID", {K{"TMID", "TMID"}, K{"EXCHANGE", nullptr}, K{"UCC", "ORGCLIENTID"}}}},
        {"7 (TMMASTER)", {&tables::TMMASTER, "CLIENTID", {K{"TMID", "TMID"}, K{"EXCHANGE", nullptr}}, "M.UCC IS NULL"}},
    };
    return list;
}

}  // namespace

// With `cpMasters` {2, 4}, a firm by member gets 1, 6, 7, one with CP masters 2, 4, 6, 7, and one
// with neither 6, 7. By member wins when both are set.
QList<int> clientStatements(const FirmVariants& v, const QList<int>& cpMasters) {
    QList<int> list;
    if (v.cpByMember)
        list << 1;
    else if (v.cpMasters)
        list << cpMasters;
    return list << 6 << 7;
}

const QList<FixedClientCode>& fixedClientCodes() {
    static const QList<FixedClientCode> codes = {
        {"3861", "QUTAV0000107", nullptr, "RG2895"},
        {"3861", "QUTAV0005293", "09142", "IT0012"},
    };
    return codes;
}

QList<MappingRule> clearingRules(const QList<int>& numbers, const QList<FixedClientCode>& fixed) {
    QList<MappingRule> rules;
    for (const int number : numbers) {
        const ClientStatement& st = statements().at(number - 1);
        MappingRule rule{st.name, nullptr, Supplier::Master};
        rule.master = &st.master;
        if (st.cpCodeRows) {
            rule.custodialOnly = true;
            rule.replaces = Replaces::Always;
        }
        rules << rule;
    }
    // `f` has to be a reference to the list's entry: the address of a copy would dangle once the
    // loop moves on.
    for (const FixedClientCode& f : fixed) {
        MappingRule rule{f.clientCode, nullptr, Supplier::Fixed};
        rule.fixed = &f;
        rule.replaces = Replaces::Found;
        rules << rule;
    }
    return rules;
}

void mapClearingClients(ImportContext& context, const TradeScope& scope, const QList<int>& numbers,
                        const QList<FixedClientCode>& fixed) {
    StagedTradeValidator(context.session, context.params, context.variants)
        .mapCodes(scope, clearingRules(numbers, fixed));
}

}  // namespace velto::trades

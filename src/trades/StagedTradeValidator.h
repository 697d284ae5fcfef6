#pragma once

#include "FirmVariants.h"
#include "ImportParams.h"
#include "MappingRules.h"
#include "StagingWriter.h"
#include "TradeScope.h"
#include "ValidationResult.h"

#include <functional>

namespace velto::trades {

// Completes, maps and checks the scope's staged trades, then transfers them
// into the trade books when the exchange's TRFMAIN is "Y" (DoValidate, and
// dovalidate_bse for the BSE files). Every step is set-based: the mapping
// rules resolve the distinct keys of the scope (user id, client code, member,
// CTCL id) and each staged row is written once, with its contract's
// multiplier and quantity in units and its client code. A rule that
// finds more than one supplying row fails with ORA-01427 on both engines, as
// does a contract name held twice by the exchange. Inside the import's
// transaction; a cancelled transfer is an outcome, not an error.
class StagedTradeValidator {
public:
    enum class Kind { Common, Bse };
    // How a file's rows come to their quantity in units (TRN_QTY) and their
    // count of contracts (UNIT), both by the contract's market lot.
    enum class Sizing {
        AsFiled,             // both as the file gives them
        UnitsFromContracts,  // the quantity: the file's contracts times the lot
        ContractsFromUnits,  // the contracts: the file's quantity over the lot, to a whole one
    };

    StagedTradeValidator(Session& s, const ImportParams& params, const FirmVariants& variants,
                         std::function<void(const QString&)> caption = {});

    // Before the transaction: the session's work tables.
    static void prepare(const Session& s);

    ValidationResult validate(const TradeScope& scope, Kind kind = Kind::Common);
    // Runs on the checked rows just before they move into the trade book, or
    // before they stay staged when TRFMAIN keeps them there: the import's
    // brokerage, which the transfer carries into the book.
    std::function<void(const TradeScope&)> beforeTransfer;
    // What staging already wrote into every row of the scope validate() is
    // given, with validate()'s own kind and rules (see stagedMapping).
    SettledMapping settled;
    // The mapping rules alone, for a procedure that writes trade-book rows
    // itself and names them by their serials.
    void mapClients(const TradeScope& scope, Kind kind = Kind::Common);
    // The MCX-SX files' mapping by their own rules, which may replace a code
    // a rule before them gave (as the updates of older versions did, one
    // after another), then each row of the scope written once with its
    // contract's multiplier, its quantity in units and its final code.
    // The scope's contracts must all be in the master.
    void mapCodesAndUnits(const TradeScope& scope, const QList<MappingRule>& rules);
    // The same for files whose quantities stay as the file gives them: the
    // multiplier, the count of contracts and the final code.
    void mapCodesAndContracts(const TradeScope& scope, const QList<MappingRule>& rules);
    // The same rules on the client codes alone, for the clearing files,
    // whose contracts are checked and written by validate() after them.
    void mapCodes(const TradeScope& scope, const QList<MappingRule>& rules);
    // The multiplier, quantity in units and client code that validate()
    // would write into the rows of `incoming` (the staging writer's rows
    // about to be staged), for staging to write them at once; validate()
    // then rewrites only the rows whose values it changes. Nothing where
    // validate() must see the staged rows first: a custodial check (whose
    // refusal leaves the client codes unwritten) or a name or key that more
    // than one master row supplies (whose error validate() raises).
    StagedMapping stagedMapping(const TradeScope& incoming, Kind kind = Kind::Common);
    // The same for mapCodesAndUnits (Sizing::UnitsFromContracts) or
    // mapCodesAndContracts (Sizing::ContractsFromUnits) by their own rules;
    // with the writer's `summary` of the rows of `incoming`, their keys and
    // names are taken from it.
    StagedMapping stagedMapping(const TradeScope& incoming, const QList<MappingRule>& rules, Sizing sizing,
                                const StagedSummary* summary = nullptr);

private:
    StagedMapping mappedAsStaged(const TradeScope& incoming, const QList<MappingRule>& rules, int ctclKey,
                                 bool codesInKey, Sizing sizing, const StagedSummary* summary = nullptr);
    bool codesAreAccounts(const TradeScope& incoming, const StagedSummary* summary);
    void loadContracts(const TradeScope& scope, const StagedSummary* summary = nullptr);
    void mapKeys(const TradeScope& scope, Kind kind);
    void mapKeys(const TradeScope& scope, const QList<MappingRule>& rules, int ctclKey, bool codesInKey,
                 const StagedSummary* summary = nullptr);
    void keysOf(const StagedSummary& summary);
    void writeRows(const TradeScope& scope, bool contracts, Sizing sizing, bool clients, bool codesInKey = false);
    // The count of contracts of a row of `table` whose market lot is `lot`.
    QString contractsOf(const QString& table, const QString& lot) const;
    void userIdsFromCtcl(const TradeScope& scope, int keyLength);
    QStringList lines(const QString& sql, const db::Params& params);
    void show(const char* caption);
    void showRule(const MappingRule& rule);
    QList<MappingRule> rulesOf(Kind kind) const;
    Sizing sizingOf(Kind kind) const;

    Session& s_;
    ImportParams params_;
    FirmVariants variants_;
    std::function<void(const QString&)> caption_;
    bool quiet_ = false;  // no captions: the work is done again, shown, by validate()
};

}  // namespace velto::trades

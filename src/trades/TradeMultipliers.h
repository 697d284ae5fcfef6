#pragma once

#include "TradeScope.h"
#include "schema/Step.h"

#include <QVariant>

namespace velto::trades {

// Every trade row (the trade books CUTRNMAST, CUCTRNMAST and COTRNMAST and the day
// tables that feed them) stores its multiplier by the rule of
// common/ContractMultiplier.h, so that no reader meets an empty or 0 one:
// the multiplier the row is written with where that is a number other than
// 0, else its contract's, and 1 where the contract master leaves that empty
// or 0 or lacks the contract. Older versions stored the master's empty value
// (and some of them 0); every writer of a trade row goes through here.

// The multiplier stored for a trade written with `given` (none: an invalid
// or null QVariant) whose contract master row holds `contract`.
double storedMultiplier(const QVariant& given, const QVariant& contract);

// The same in SQL, over expressions of the writing statement: `given`
// where it holds a number other than 0, else `contract` (a master column or
// sub-query, as stored) read by the rule. Without `contract`, `given` alone
// read by the rule: a row copied from another trade, or one that takes its
// master's value whatever it was written with.
QString storedMultiplierSql(const QString& given, const QString& contract = {});

// The SET item of a statement that re-labels stored trades in place (a
// carried-forward row closed): the rows leave it with their multiplier by
// the rule, whatever an older version stored in them.
QString relabelledMultiplierSql();

// The master's multiplier of the contract named `name` on `exchange`
// (expressions of the writing statement) in `contracts` (CUCONTRACTS or
// COCONTRACTS), as stored: a sub-query, NULL for a name the master lacks.
// For storedMultiplierSql, which reads it by the rule.
QString masterMultiplierSql(const Session& s, const schema::Table& contracts, const QString& name,
                            const QString& exchange);

// Gives each row of `scope` its contract's multiplier from `contracts`
// (matched on the row's SECURITYNAME and the scope's exchange), by the
// rule, whatever the row was staged with: the readers whose files carry no
// multiplier of the master's kind.
void fillMultipliers(const Session& s, const TradeScope& scope, const schema::Table& contracts);

// The repair of the rows older versions stored without a multiplier, in
// each trade book (CUTRNMAST, CUCTRNMAST, COTRNMAST): MULTIPLIER NULL or 0
// becomes its contract's, by the contract master's rule, and the run's
// report says how many rows of each book changed and names by trade those
// whose contract the master lacks, which keep what they hold. "Start
// Updation" sweeps the books on every run; the start-up does it once in the
// life of a schema, so that no log-in scans the books again.
QList<schema::Step> multiplierRepairs();
QList<schema::Step> multiplierRepairsOnce();

// Each trade book holds the rule itself: a multiplier stored is a positive
// number, so that no writer brought in later can store a 0, a negative one
// or a text again. Made once, after the repair of the rows stored before,
// whose count the run's report gives; while the book does not hold it, every
// run repairs the rows meanwhile written without a multiplier. Rows the
// repair may not decide (a negative multiplier, a text, NaN, a 0 whose
// contract the master lacks) are named by trade, and the check waits until
// they are corrected; meanwhile every multiplier written keeps the rule, and
// the trades that wait can still be changed. The check of the earlier rule
// goes at once. The start-up makes each where its book is declared, "Start
// Updation" all.
QList<schema::Step> multiplierCheck(const char* book);
QList<schema::Step> multiplierChecks();

}  // namespace velto::trades

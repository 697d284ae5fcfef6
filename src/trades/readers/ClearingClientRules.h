#pragma once

#include "TradeImportProcedure.h"
#include "trades/MappingRules.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// The clearing files' client statements 1 to 7, as mapping rules. Each gives
// a staged row the code of the one master row whose key columns equal the
// row's values. "Empty rows" statements fill only rows without a client code
// and keep the code when nothing matches; "CP-code rows" statements replace
// the code of every row whose CP code the custodial mapping TM_CUST holds,
// emptying it when nothing matches. A firm's fixed codes replace whatever
// the statements gave.

// The usual form: "XUPEN*" statement 1, else "QUTAV*" the participant
// masters (`cpMasters`, statements 2 to 5 or the part a reader keeps), then
// 6 and 7 for every firm.
QList<int> clientStatements(const FirmVariants& v, const QList<int>& cpMasters = {2, 3, 4, 5});

// The "QUTAVS*" firms' fixed codes.
const QList<FixedClientCode>& fixedClientCodes();

// The statements, in order, then the fixed codes.
QList<MappingRule> clearingRules(const QList<int>& statements, const QList<FixedClientCode>& fixed = {});

// Maps the scope's rows by those rules. Two master rows for one staged row
// fail the run with ORA-01427 and change nothing.
void mapClearingClients(ImportContext& context, const TradeScope& scope, const QList<int>& statements,
                        const QList<FixedClientCode>& fixed = {});

}  // namespace velto::trades

#pragma once

#include "trades/FirmVariants.h"
#include "trades/TradeScope.h"

#include <QList>

namespace velto::trades {

// The clearing files' client statements, as data. Each gives a staged row
// the code of the one master row whose key columns equal the row's values.
// "Empty rows" statements fill only rows without a client code and keep the
// code when nothing matches; "CP-code rows" statements replace the code of
// every row whose CP code the custodial mapping TM_CUST holds, emptying it
// when nothing matches.
struct ClientStatement {
    enum class Rows { Empty, CpCode };
    struct Key {
        const char* master;  // column of the master
        const char* staged;  // column of the staged row; null: the reader's exchange
    };
    int number;
    const schema::Table* master;
    const char* code;  // the master's column that supplies the client
    QList<Key> keys;
    const char* masterCondition = nullptr;  // on the master's row M
    Rows rows = Rows::Empty;
};

// A fixed code a firm gives the trades of one participant's client.
struct FixedClientCode {
    const char* orgClientId;
    const char* cpCode;
    const char* tmId;  // null: any member
    const char* clientCode;
};

// Statements 1 to 7 of the clearing files.
const ClientStatement& clientStatement(int number);

// The usual form: "XUPEN*" statement 1, else "QUTAV*" the participant
// masters (`cpMasters`, statements 2 to 5 or the part a reader keeps), then
// 6 and 7 for every firm.
QList<int> clientStatements(const FirmVariants& v, const QList<int>& cpMasters = {2, 3, 4, 5});

// The "QUTAVS*" firms' fixed codes.
const QList<FixedClientCode>& fixedClientCodes();

// Runs the statements, in order, then the fixed codes, on the scope's rows.
// Two master rows for one staged row fail the run with ORA-01427, named, and
// change nothing: each statement is checked before it writes.
void mapClearingClients(const Session& s, const TradeScope& scope, const QList<int>& statements,
                        const QList<FixedClientCode>& fixed = {});

}  // namespace velto::trades

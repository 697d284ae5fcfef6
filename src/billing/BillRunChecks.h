#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace velto::billing {

struct BillDay;
struct BillSetup;

// What a bill run looks at before it changes anything.

// Fills the session's work table of the day's clients (CURBILL_DAY_CLIENTS)
// from one pass over the day's trades on the exchange, every client's, or
// those of `client` alone when given (his trades by the day's index), inside
// the run's transaction: the checks below and the minimum brokerage read it.
void fillDayClients(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client = {});

// Rows the day's bills would read twice, each named: two rate rows of one
// code, level, exchange and type in force on the day (TAXMASTER, STAXMST),
// the exchange twice in the parameters or a charge twice in its tax
// details, and, for the clients of the work table (the day's, or a client
// run's one), a client twice in the client master
// or in the exchange's settings, a branch twice in the branch master, a
// state twice in the state master. The masters close a range when the next
// begins and keep one row per code, so each is a fault of their data that
// would charge a client twice or stop the run half-way. Reads the day's
// clients from their filled work table.
QStringList duplicateRows(Session& s, const BillSetup& setup);

// The clients with trades of the day on the exchange (of `client` alone,
// when given) whom the client master lacks; from the filled work table.
QStringList clientsNotInMaster(Session& s, const QString& client);

// From the day stamp duty is charged on the buyer, a stamp type other than
// "C" takes it from the clearing corporation's stamp file: while the day
// has trades and no file of it is imported, the refusal naming the day and
// the setting (a bill run would post every bill without its stamp duty).
std::optional<QString> missingStampFile(Session& s, const BillDay& day);

}  // namespace velto::billing

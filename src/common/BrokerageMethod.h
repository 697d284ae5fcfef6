#pragma once

#include <QString>
#include <optional>

namespace velto {

// How a client's brokerage on an exchange is billed (CUPARTYMST_FIXES
// BROKERAGEMETHOD), and the service tax on it (STAXMETHOD): charged to
// him, paid back to him, or not billed at all.
enum class BrokerageMethod { Charge, Pay, Ignore };

// The one reading of a stored method, whichever window, import or older
// version wrote it: by its first letter in either case, "P" ("Pay", "PAY")
// Pay, "I" ("Ignore") Ignore, anything else, empty among it, Charge.
BrokerageMethod brokerageMethodOf(const std::optional<QString>& stored);
// STAXMETHOD read the same way for the service tax on the brokerage: "P"
// Pay, "C" or empty Charge, anything else ("Ignore", and the "N" or "None"
// of older company databases) no service tax, as Ignore.
BrokerageMethod serviceTaxMethodOf(const std::optional<QString>& stored);

// "Charge", "Pay", "Ignore": the method as the client master stores it.
QString methodText(BrokerageMethod method);

// The same readings in SQL over a column: 'Charge', 'Pay' or 'Ignore'.
QString brokerageMethodOfSql(const QString& column);
QString serviceTaxMethodOfSql(const QString& column);

}  // namespace velto

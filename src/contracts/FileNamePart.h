#pragma once

#include <QString>

namespace velto::contracts {

// Why `part` (a client or group code, an exchange) cannot stand in a file or
// folder name on every system the files are read on; empty when it can.
// `what` names it in the reason: "the client code".
QString unfitForFileName(const QString& part, const QString& what);

}  // namespace velto::contracts

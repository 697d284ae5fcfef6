#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::clients {

// A client not yet exported to an exchange's registration register.
struct PendingClient {
    QString code, name, pan, branch;
};

// The clients of debtor groups with settings on `exchange` whose export flag
// is not "Y" (names "SM-" and "DM-" are margin accounts, left out); with
// `withoutPan` only those without PAN, with `withoutAddress` only those
// without first address line. By client code.
QList<PendingClient> pendingRegistrations(const Session& s, const QString& exchange, bool withoutPan,
                                          bool withoutAddress);

// The accounts opened from `from` to `to` for the e-signing service: one
// line each, 15 TAB-separated fields (code, name, code, ten empty, e-mail,
// empty), Windows-1252, CR LF. An invalid `to` selects nothing. The file is
// complete or not there. Returns the lines written.
qint64 writeESignProfileFile(const Session& s, const QDate& from, const QDate& to, const QString& path);

// The front-office list of clients enabled on the commodity exchanges, from
// the sister back office's party tables (PARTYMST, PARTYMST_FIXES): the
// heading "Client Segment Enabled", then "code|MCX|NCDEX" per client with
// either name empty where he is not enabled; UTF-16 little-endian with its
// byte-order mark, CR LF. Returns the client lines written.
qint64 writeCommodityEnableList(const Session& s, const QString& path);

}  // namespace velto::clients

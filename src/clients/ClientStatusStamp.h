#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::clients {

// The last add or change of a client by the client master, one row of
// CUPARTYMST_STATUS per client (REMARK "CUPARTYMST"): who saved him, from
// which machine, when, on which exchange.
struct StatusStamp {
    QString code, status, userId;
    QDate date;    // CHNGDATE, the server's day
    QString time;  // CHNGTIME, "HH24:MI:SS"
};

// "A001 Code ADD by ADMIN on 05-04-2016(10:15:00)"; a missing part adds nothing.
QString statusLine(const StatusStamp& stamp);

class ClientStatusStamp {
public:
    explicit ClientStatusStamp(const Session& s) : s_(s) {}

    // Replaces the client's stamp: `status` "ADD" or "CHANGE", the session's
    // user (upper case) and machine, the server's day and time. Inside the
    // save's transaction.
    void write(const QString& code, const QString& status, const QString& exchange);
    // The line the client master shows for the client: empty without a stamp.
    QString line(const QString& code) const;
    // Every stamp of the client, whoever wrote it.
    void removeClient(const QString& code);

private:
    const Session& s_;
};

}  // namespace velto::clients

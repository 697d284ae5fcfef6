#pragma once

#include "common/Session.h"

namespace velto::clients {

// The audit copies of every client save (CreateLog): the client's row into
// CUPARTYMST_LOG and his settings row of the exchange shown into
// CUPARTYMST_FIXES_LOG, each with the user (upper case), "ADD" or
// "CHANGE", the server's date and time of day (CHNGDATE) and the machine.
// Written inside the save's transaction, after the rows themselves, so the
// copies show the client as saved. The row journal of these tables records
// every change besides; these copies are what the change-log summaries read.
class ClientChangeLog {
public:
    explicit ClientChangeLog(const Session& s) : s_(s) {}

    void createLog(const QString& code, const QString& exchange, bool added);

    // The columns copied, in the logs' order.
    static const QStringList& clientColumns();
    static const QStringList& settingsColumns();

private:
    const Session& s_;
};

}  // namespace velto::clients

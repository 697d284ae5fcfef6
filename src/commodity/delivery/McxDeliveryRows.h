#pragma once

#include "ManualDelivery.h"
#include "McxDelivery.h"
#include "common/LedgerPosting.h"

namespace velto::commodity {

// A grid line with what it is written with.
struct McxLineRows {
    McxDeliveryLine line;
    DeliveryContract contract;
    double contraSerial = 0;  // s + 1; 0 for a tagged line
    int row = 0;              // its grid row
};

// The exchange's own clearing-member code and clearing bank account.
struct McxAccounts {
    QString member;  // COMCMID
    QString bank;    // COMCLGBANK
};

// The delivery trade rows of the lines, in one statement.
void insertTrades(const Session& s, const McxDeliveryRequest& r, const QList<McxLineRows>& lines,
                  const McxAccounts& accounts);
// Rewrites a saved line's trade rows in place.
void updateTrades(const Session& s, const McxDeliveryRequest& r, const McxLineRows& line, const McxAccounts& accounts);

// The line's ledger and stock lines: the client's under s, the clearing
// bank's under s + 1 on an ordinary line. The ledger lines fall on the
// posting date, the goods on the delivery date.
LedgerEntry postingOf(const McxDeliveryRequest& r, const McxLineRows& line, const McxAccounts& accounts);

}  // namespace velto::commodity

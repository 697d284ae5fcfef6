#pragma once

#include "common/Session.h"

#include <QHash>

namespace velto::accounts {

// What a voucher reads of the party master for each account it names.
struct VoucherParty {
    QString name;
    QString group;  // GROUPCODE
};

// The accounts of `codes` the party master holds, read in one statement;
// a code it lacks is not in the answer.
QHash<QString, VoucherParty> voucherParties(const Session& s, const QStringList& codes);

}  // namespace velto::accounts

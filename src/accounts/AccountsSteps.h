#pragma once

#include "schema/Step.h"

namespace velto::accounts {

// What the vouchers declare: the later columns of the voucher file, and the
// ledger's reason and instrument type, on the ledger owner's tables (where
// the books are kept in common the upgrade's columns reach only the schema
// owner's copy); the field change log VOU_LOG and the payout reasons; and
// the five voucher types.
QList<schema::Step> declaredSteps();

}  // namespace velto::accounts

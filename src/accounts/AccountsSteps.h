#pragma once

#include "schema/Step.h"

namespace velto::accounts {

// What the vouchers declare: the voucher file's later columns on the
// ledger owner's table (where the books are kept in common the upgrade's
// columns reach only the schema owner's copy), and the five voucher types.
QList<schema::Step> declaredSteps();

}  // namespace velto::accounts

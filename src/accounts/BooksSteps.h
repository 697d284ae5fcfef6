#pragma once

#include "schema/Step.h"

namespace velto::accounts {

// What the books, cheques and interest cycles declare: the interest cycles
// (the interest calculation and its look-up read them) and the voucher
// file's printed-cheque mark.
QList<schema::Step> booksSteps();

}  // namespace velto::accounts

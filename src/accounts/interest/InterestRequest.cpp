/*
 * Turns a typed rate into a number through the shared leading-number parser.
 */
#include "InterestRequest.h"

#include "platform/format/Format.h"

namespace velto::accounts {

double InterestRequest::rateOf(const QString& text) { return format::leadingNumber(text); }

}  // namespace velto::accounts

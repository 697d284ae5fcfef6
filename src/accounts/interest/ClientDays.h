#pragma once

#include "common/Session.h"

namespace velto::accounts::interest {

// The taxes of a charged work row, after its interest (INTT).
inline const QStringList kTaxColumns{QStringLiteral("STAX"), QStringLiteral("SBC"),  QStringLiteral("KKC"),
                                     QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("IGST"),
                                     QStringLiteral("UTT")};

// How a run's spans become its client-days: every span is copied to each
// calendar day it covers (S the span, D the day).
struct SpanCopy {
    QStringList charged;  // the interest and tax columns written
    QStringList values;   // their values
    QString secValue;     // the collateral of the day
    // MARGIN and SECURITY, when the collateral is worked out.
    QString offsetColumns, offsets;
};
void copySpansToDays(db::Connection& c, const SpanCopy& copy);

// The collateral of a client-day without any: the span's own on the day of
// its movement.
QString movementDaySecValue();

// Empties the work tables, before any transaction, but for the year of
// client-days, which the run that follows leaves to its spans: a posting
// without collateral sums its clients from the spans alone, and emptying
// and writing a year of client-days it never reads was most of its time.
void leaveClientDaysToSpans(const Session& s);

// Marks the client-days as no longer the last run's, to be copied from its
// spans when read; in a transaction, a rollback takes the mark back too.
void markClientDaysLeftToSpans(db::Connection& c);

// The year of client-days of the session's last run, as every reader
// (reports, the collateral worked out in place, the posting) must see it:
// where the run left them to its spans, copied from there first.
QString clientDays(const Session& s);

}  // namespace velto::accounts::interest

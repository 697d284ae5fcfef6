#pragma once

// "Update GSTBILLNO" over a bill table of a given size: the bills of NSE
// and BSE of 5,000 clients a day, and NSE's separate back office holding a
// GST invoice number for each client and day, so that every bill takes one.

#include <QList>
#include <QString>

namespace velto::bench {

// One run in a fresh company of `engine`: prints one line, the seconds of
// the copy and the bills numbered.
int gstBillNumbersRun(const QString& engine, qint64 bills);

// The medians of three runs at each size, on each engine, with the growth
// from the smallest size: linear when the seconds grow as the bills do.
void gstBillNumbersReport(const QList<qint64>& sizes);

}  // namespace velto::bench

#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::margin {

// "Daily Margin Import": NCDEX's daily margin file into DLYMGN, the day
// (characters 8 to 15 of the file's name, DDMMYYYY) replaced whole. An empty
// path does nothing. Every line is checked before anything is written: older
// versions deleted the day before opening the file, stored a field the
// database refused as NULL and kept the lines read before a failure.
RunResult importNcdexDailyMargin(const Session& s, const QString& path, bool preExpiry);

// "DLYMGN_<ddmmyyyy>_01.CSV" in NCDEX's import folder.
QString defaultNcdexDailyMarginFile(const Session& s, const QDate& day);

}  // namespace velto::margin

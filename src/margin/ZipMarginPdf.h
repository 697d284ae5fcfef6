#pragma once

#include <QString>

namespace velto::margin {

// Packs the day's margin statement of an account into a zip beside it:
// <baseFolder>/<ddmmyyyy>/MGN_<account>_<ddmmyyyy>_FO.Pdf into
// <baseFolder>/<ddmmyyyy>/MGN_<account>_<ddmmyyyy>_FO.zip, `date` given as
// "dd-mm-yyyy". No statement: nothing is written or shown. A failed write
// shows its reason (OK, no icon, the application's title). True when the
// archive was written. `unused` is what the callers pass; it is not read.
bool ZipMarginPdf(const QString& account, const QString& unused, const QString& date, const QString& baseFolder);

}  // namespace velto::margin

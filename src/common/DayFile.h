#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// The day's file of an exchange as it lies in the exchange's import folder:
// the first of `names` found in the folder's sub-folder of the day (named
// ddmmyyyy, as the daily batch unpacks a day and the demo writes its days)
// or else in the folder itself, whatever the case of its letters, since
// files copied from Windows workstations keep theirs. Nothing when none of
// them is there, or the folder is empty: the caller proposes its own name.
std::optional<QString> findDayFile(const QString& folder, const QDate& day, const QStringList& names);

}  // namespace velto

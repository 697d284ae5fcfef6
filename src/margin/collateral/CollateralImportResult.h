#pragma once

#include "common/RunResult.h"

namespace velto::margin {

// How the collateral imports end, each with the message its screen shows.
RunResult importEnded(Outcome outcome, ui::Message shown, qint64 rows = 0);
ui::Message importMessage(const char* title, const QString& text, ui::Icon icon);
// A file with faulty lines loads nothing; they are named.
RunResult faultyFile(const QString& path, files::BadLines bad);
// Runs an import; its database, loader, file and workbook errors end it
// failed with their text, the transaction undone.
RunResult failuresShown(const std::function<RunResult()>& import);

}  // namespace velto::margin

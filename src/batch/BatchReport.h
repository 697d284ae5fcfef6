#pragma once

#include "BatchLog.h"

namespace velto::batch {

// The readable report of a run, one line per step with its messages and
// answers below, built from the run's log rows: shown at the end of an
// attended run, printed by the command line and kept in batchlog/. `notes`
// are what the proposal and the downloads had to say.
QString batchReport(const RunLog& log, const QStringList& notes = {});

// The file the report is kept in: batchlog/<EXCH>_<yyyymmdd>_<RUN_ID>.txt
// under the application folder.
QString batchLogPath(const QString& applicationFolder, const QString& exchange, const QDate& date, qint64 runId);

// What a second start is told while a batch of the exchange runs.
QString alreadyRunning(const QString& exchange, const QString& user, const QString& machine, const QDateTime& started);

}  // namespace velto::batch

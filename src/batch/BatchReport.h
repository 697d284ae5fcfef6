#pragma once

#include "DailyBatch.h"

namespace velto::batch {

// The readable report of a run, one line per step: shown at the end of an
// attended run, printed by the command line and kept in batchlog/.
QString batchReport(const BatchPlan& plan, const BatchResult& result);

// The file the report is kept in: batchlog/<EXCH>_<yyyymmdd>_<RUN_ID>.txt
// under the application folder.
QString batchLogPath(const QString& applicationFolder, const QString& exchange, const QDate& date, qint64 runId);

// What a second start is told while a batch of the exchange runs.
QString alreadyRunning(const QString& exchange, const QString& user, const QString& machine, const QDateTime& started);

}  // namespace velto::batch

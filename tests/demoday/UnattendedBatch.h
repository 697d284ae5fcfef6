#pragma once

#include "batch/BatchPlan.h"
#include "batch/BatchRun.h"
#include "common/Session.h"

#include <QString>

namespace velto::test {

// How a run of the daily batch ended, and the plan as it ran.
struct Ran {
    batch::RunStatus status = batch::RunStatus::Running;
    QString message, report;
    batch::BatchPlan plan;
};

// The exchange's batch settings: the root of the day folders, and the FTP
// server when one is given. Throws, naming the setting, when they are refused.
void settleBatch(Session& s, const QString& root, const QString& ftpHost = {});

// A whole run as the command line starts it: nobody answers.
Ran runUnattended(Session& s, const batch::BatchPlan& p, const QString& work);

// `velto --batch` of NSE's `day` under the session's user: the day its
// batch settings propose, unattended.
batch::FinishedRun runAsTheCommand(Session& s, const QDate& day);

}  // namespace velto::test

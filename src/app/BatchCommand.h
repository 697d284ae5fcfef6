#pragma once

#include <QStringList>

namespace velto::batch {
class BatchEngines;
}

namespace velto::app {

// velto --batch --list-name <name> --user <USERID> [--exchange <EXCH>]
//       [--date dd-mm-yyyy] [--app-dir <folder>]
// The daily batch from cron or a script, without a display: the company
// that "dblist.dbl" lists under <name> (--company is taken for --list-name)
// is opened as the selection opens it, brought up to date, and the day is
// run unattended for the user, who must hold the right to "Batch
// Processing"; the company's default exchange and the server's date unless
// given. No password is asked and no log-in recorded: the run's own log
// names the user. The report goes to standard output. Returns 0 when every
// step that ran is done, 1 when the run stopped or was cancelled, 2 when it
// could not start (usage, company, connection, user, lock, settings).
int runBatchCommand(const QStringList& arguments, const QString& applicationFolder, batch::BatchEngines& engines);

}  // namespace velto::app

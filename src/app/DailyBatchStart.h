#pragma once

namespace velto::shell {
class Main;
}
namespace velto::batch {
class BatchEngines;
}

namespace velto::app {

// What the main window's batch timer starts at the batch time: the day of
// the window's current exchange at the server's date, run unattended, its
// steps in the status line, its outcome in the log and in a notice that
// waits for nobody. `engines` outlive the window.
void installDailyBatch(shell::Main& main, batch::BatchEngines& engines);

}  // namespace velto::app

#pragma once

#include <QString>

namespace velto {
struct Session;
}

namespace velto::demo {

class DemoDay;

// The demo company's reference data, in the caller's transaction: NSE's
// parameters (the member's codes, the tax rates and their dates, trades
// taken into the books at once), the states of its branches (two states and
// a union territory), a region, relationship managers, branches and
// sub-branches, the banks its clients use, a client group, the exchanges'
// holidays of the year, the ad-hoc charge of the per-lot scheme, and the
// commodity desk on MCX that takes the demo's MCX trade files.
void seedMasters(Session& s, const DemoDay& day);

// NSE's "Import File Data Folder": the folder "NSE" of `filesRoot`, which
// holds a folder a day (batch::dayFolder), so that the import windows
// propose the day's files and the HTML notes go beside them; a folder the
// company names already stays. The commodity desk's MCX row is left
// alone: the currency trade import reads the same row, and would propose
// it the commodity file.
void setImportFolder(Session& s, const QString& filesRoot);

}  // namespace velto::demo

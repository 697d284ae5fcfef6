#pragma once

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

}  // namespace velto::demo

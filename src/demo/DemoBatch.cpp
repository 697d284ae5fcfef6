#include "DemoBatch.h"

#include "DemoDay.h"

namespace velto::demo {

batch::BatchSettingsRow demoBatchSettings(const QString& filesFolder) {
    batch::BatchSettingsRow row;
    row.exchange = QStringLiteral("NSE");
    row.importTrades = row.importClosing = row.importMargin = true;
    row.brokerage = row.schemeBrokerage = row.newBillSystem = true;
    row.billPosting = row.contractNotes = row.marginPosting = row.htmlNotes = row.optionMtm = true;
    row.path = filesFolder;
    row.memberId = DemoDay::kMember;
    // The notes go to "<folder>/NSE/<ddmmyyyy>", beside the day's files,
    // where the window writes them by hand.
    row.htmlPath = filesFolder;
    return row;
}

}  // namespace velto::demo

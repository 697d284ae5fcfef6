#pragma once

#include "common/Session.h"

namespace velto::shell {

// The latest deletion of a day's bill posting, as the status bar and the
// About box show it; both empty when none is logged.
struct BillDeletionLine {
    QString panel;  // "MTM Bill Deleted of: 05-03-2024 by ADMIN on 06-03-2024(10:15:30)"
    QString about;  // the same with the remark in full and "(NSE)" at the end
};

BillDeletionLine latestBillDeletion(const Session& s);

}  // namespace velto::shell

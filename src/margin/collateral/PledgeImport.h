#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

#include <functional>

namespace velto::margin {

struct PledgeImportRequest {
    QString exchange;
    QDate date;  // the file's day, which its name must carry
    QString path;
    bool batchMode = false;
};

// The clearing corporation's pledge file of one exchange and day into
// CUSEC_PLEDGE, in place of what was loaded for them before, each row
// mapped to the back-office client of its trading member. One transaction:
// a faulty line, a member mapped twice or an error leaves the earlier rows.
// `rows` is "Rec.": the data lines read; `progress` hears it as it rises.
class PledgeImport {
public:
    explicit PledgeImport(const Session& s) : s_(s) {}

    RunResult run(const PledgeImportRequest& request, const std::function<void(qint64)>& progress = {}) const;

private:
    RunResult load(const PledgeImportRequest& request, const std::function<void(qint64)>& progress) const;

    const Session& s_;
};

}  // namespace velto::margin

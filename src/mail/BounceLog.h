#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

// The bounce mail log: the bounces the bounce check recorded, by client and
// day, under the company's name and address.
namespace velto::mail {

struct BounceLogRequest {
    QDate from, to;  // SENDDATE, both days included
    QString client;  // empty: every client
};

// Rows with datefrm, CODE, PAR_NAME, EMAILNO (as it bounced), SENDDATE,
// BOUNCE_TYPE and the company's COMPANY and ADD1 to ADD4; a bounce whose
// client is gone from the client master is left out.
report::ReportData bounceLogData(const Session& s, const BounceLogRequest& request);
// The report "RptBounceLog" over those rows, its date range filled in.
std::shared_ptr<report::Report> bounceLogReport(const Session& s, const BounceLogRequest& request);

}  // namespace velto::mail

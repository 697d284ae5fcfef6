#pragma once

#include "PositionQuery.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// The choices of "UseridWise Summary".
struct UserIdSummaryRequest {
    QString exchange;
    QDate from, to;
    QString userId;               // compared as typed; empty: every user id
    bool includeClosing = false;  // "Include CL Transaction"
};

// Per terminal user id and client: what was bought and sold at market value
// (units times price times multiplier), the number of trades and the
// turnover, ordered by user id and client.
PositionQuery userIdSummary(const Session& session, const UserIdSummaryRequest& request);

inline constexpr report::TextExport kUserIdSummaryText{.linesPerPage = 60, .charactersPerInch = 12};

// The summary laid out as "confcumpostion".
std::shared_ptr<report::Report> userIdSummaryReport(const Session& session, const UserIdSummaryRequest& request);

}  // namespace velto::reports::positions

#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::reports::compliance {

struct DaySummaryRequest {
    QString exchange;  // "All": every exchange
    QDate from, to;
    QString branch, group, client;  // empty: not narrowed
};

// Per client, what the bill postings of the range booked to him, by kind
// (futures daily and expiry, options daily, expiry and exercise), under the
// names the layout binds: FDATE, TDATE, BRANCHIND, BNAME, GROUPCLIENT,
// PARTY_CD, PAR_NAME, "SUM(FUTDLY)" to "SUM(OPTEXAS)", STAMP and NET.
report::ReportData daySummaryData(const Session& s, const DaySummaryRequest& r);

inline constexpr report::TextExport kDaySummaryText{.linesPerPage = 60, .charactersPerInch = 12};
// The rows on "DAYSUMMRP" on the dot-matrix stationery, on the last of the
// dot-matrix printers or the plotter that is `installed`.
std::shared_ptr<report::Report> daySummaryReport(const Session& s, const DaySummaryRequest& r,
                                                 const std::vector<report::PrinterInfo>& installed = {});

// The lines of "DaySumm.csv": one per bill of `day` with the client's MG13
// margin (a row without a file type is one), else his first other margin row
// by file type, and its MTM value. None when there is no bill.
QStringList daySummaryCsvLines(const Session& s, const QString& exchange, const QDate& day);
// The lines to `path`, written whole.
void writeDaySummaryCsv(const QString& path, const QStringList& lines);

}  // namespace velto::reports::compliance

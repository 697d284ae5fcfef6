#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto::contracts {

// The documents the mail screen sent, as its dispatch log holds them: what
// the log report lists and the log deletion removes.
struct DigitalLogRequest {
    QDate from, to;           // FILE_DATE, both days inclusive
    QString docType;          // "CONTRACT_NOTE", "BILL_FILE", ...
    QString exchange;         // "ALL": every exchange
    QString client;           // empty: every client
    bool bySendDate = false;  // the days are of SENDDATE rather than FILE_DATE
};

// The segment the report prints for the exchange chosen: "CDS-NSE",
// "CDS-MSEI" for MCX, "CDS-USE", "CDS-BSE"; nothing for "ALL" or another.
QString segmentText(const QString& exchange);

// The log rows of the request, every row the deletion of the same request
// removes, with the company's letterhead, their exchange's telephones and
// their client's name, by the time they were sent.
report::ReportData digitalLogData(const Session& s, const DigitalLogRequest& request);
// The report "rptdigitallog" over those rows.
std::shared_ptr<report::Report> digitalLogReport(const Session& s, const DigitalLogRequest& request);

// Deletes the log rows of the request in one statement; the rows deleted.
qint64 deleteDigitalLog(const Session& s, const DigitalLogRequest& request);

}  // namespace velto::contracts

#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::clients {

// Which clients go into the NSE client registration file.
struct UccFilters {
    bool incremental = true;     // only clients not yet marked as exported
    bool shortName = false;      // the NSE short code in place of the client code
    QDate openedFrom, openedTo;  // account-opening days; applied only when both are valid
    QString clientCode;          // one client only
    bool active = true;          // with trades in the range (else without any)
    QDate tradedFrom, tradedTo;  // applied only when both are valid
    bool missingOnly = false;    // clients whose PAN, first address line or pin code is missing
    bool needPan = true, needPin = true, needAddress1 = true, needAddress2 = true, needAddress3 = false;
};

struct UccExportRequest {
    UccFilters filters;
    QString folder;  // the file is named UCI_<server date>.T<number> here...
    QString path;    // ...unless a path is given
    // The layout NSE asks for since July 2013, which also leaves out clients
    // not active on NSE; else the earlier one.
    bool newLayout = false;
};

// The clients the user's filters chose whom a check of their own data left
// out, each with what he lacks ("R01 (no pin code)"): the first ten by
// code, and how many in all.
struct FailedChecks {
    QStringList named;
    qint64 count = 0;
};

struct UccExportResult {
    QString refusal;  // why nothing was written ("Validate"); empty when the file was
    QString path;
    int fileNumber = 0;
    qint64 clients = 0;           // the clients written
    QStringList withoutSettings;  // left out for want of their NSE settings row
    FailedChecks failedChecks;    // left out by the checks of their details
};

// The NSE client registration upload file: a batch line and one line per
// client, "|"-separated, Windows-1252, CR LF, in either layout. Files are
// numbered per day in UCCHISTORY, whichever layout they are in.
class UccExport {
public:
    explicit UccExport(const Session& s) : s_(s) {}

    // The number the day's next file will take, as the screen proposes it.
    int nextFileNumber() const;
    // UCI_<YYYYMMDD>.T<two digits> in `folder`.
    static QString fileName(const QString& folder, const QDate& day, int number);

    // Writes the file and advances the day's counter in one transaction,
    // under a lock on the day, so that two workstations get different
    // numbers and the counter advances only with a complete file. The 100th
    // file of a day is refused.
    UccExportResult exportFile(const UccExportRequest& request) const;

    // Marks the NSE settings of exactly the clients the session's last
    // export wrote as exported, in one transaction.
    void markExported() const;

private:
    const Session& s_;
};

}  // namespace velto::clients

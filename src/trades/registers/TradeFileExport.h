#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace velto::trades {

// What "Trade File Export" is asked for; an empty filter is not given.
struct TradeFileExportRequest {
    QString exchange;  // NSE, BSE, USE or MCX
    QDate from, to;
    QString userId;
    QString orgClientId;            // trimmed before use
    QString clientCode;             // trimmed before use
    QString group;                  // as typed
    QString path;                   // the file to write
    bool clientCodeInFile = false;  // "Convert Org.Client to Client Code"
    bool custodial = false;         // the custodial trade book
    bool ftpFormat = false;         // MCX only
};

// Writes the period's trades of one exchange into a comma-separated file in
// that exchange's layout, for other systems to take in: one forward-only
// query, each line composed as its row passes. The file is written beside
// its final name and put in place once complete, so a taker never finds a
// half-written file and a run that finds nothing leaves the last one as it
// was. `progress` hears the lines written every thousand lines and at the end.
class TradeFileExport {
public:
    explicit TradeFileExport(Session& session) : s_(session) {}

    RunResult run(const TradeFileExportRequest& request, const std::function<void(qint64)>& progress = {}) const;

    // The user ids that traded on `day` on `exchange`, from the trade book
    // whichever book is exported.
    QStringList userIds(const QString& exchange, const QDate& day) const;

    // "<application folder>/<exchange><ddMMyyyy>.csv"
    static QString proposedFile(const QString& folder, const QString& exchange, const QDate& day);

private:
    Session& s_;
};

}  // namespace velto::trades

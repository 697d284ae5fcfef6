#pragma once

#include "platform/files/FileNames.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velto {
struct Session;
}

namespace velto::batch {

// One client's net position as on a date, for the batch export.
struct NetPositionRequest {
    QString exchange;  // an exchange, or "All"
    QDate asOn;
    QString client;
    bool openOnly = false;  // "Open Position Only"
    QString folder;         // the client's day folder, made already
};

// "NetPos_<client>_<first five characters of the company name>.txt", or
// "report.txt" for no client: the name older installations' hand-outs carry.
// A character of the company's part that a file name cannot hold (a slash, a
// colon) becomes "_"; the client is checked as a folder name already.
inline QString netPositionFileName(const QString& client, const QString& companyName) {
    if (client.isEmpty())
        return QStringLiteral("report.txt");
    return QStringLiteral("NetPos_%1_%2.txt").arg(client, files::withFileNameCharacters(companyName.left(5)));
}

// Writes a client's net-position file into the request's folder under
// netPositionFileName. The client-wise net position belongs to a later
// subsystem; the program hands its writer to the batch export.
class NetPositionWriter {
public:
    virtual ~NetPositionWriter() = default;
    virtual void write(Session& session, const NetPositionRequest& request) = 0;
    // Every request's file, their folders made already; `exporting` hears
    // each client before his file is written. A writer that can serve them
    // all in one pass does so.
    virtual void writeAll(Session& session, const std::vector<NetPositionRequest>& requests,
                          const std::function<void(const QString& client)>& exporting) {
        for (const NetPositionRequest& r : requests) {
            if (exporting)
                exporting(r.client);
            write(session, r);
        }
    }
    // Why the files of a request like this one cannot be written (the
    // message to show), checked before any folder is made.
    virtual std::optional<QString> refusal(Session&, const NetPositionRequest&) { return std::nullopt; }
};

}  // namespace velto::batch

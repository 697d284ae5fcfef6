#pragma once

#include <QDate>
#include <QString>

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
inline QString netPositionFileName(const QString& client, const QString& companyName) {
    if (client.isEmpty())
        return QStringLiteral("report.txt");
    return QStringLiteral("NetPos_%1_%2.txt").arg(client, companyName.left(5));
}

// Writes a client's net-position file into the request's folder under
// netPositionFileName. The client-wise net position belongs to a later
// subsystem; the program hands its writer to the batch export.
class NetPositionWriter {
public:
    virtual ~NetPositionWriter() = default;
    virtual void write(Session& session, const NetPositionRequest& request) = 0;
};

}  // namespace velto::batch

#pragma once

#include "NetPositionWriter.h"
#include "common/RunResult.h"

#include <QStringList>
#include <functional>

// One net-position file per client with an open position on a date, each in
// a folder of its own: export path / client / day of the export.
namespace velto::batch {

// The export window's fields.
struct ClientNetPositionRequest {
    QString exportPath;
    QString branch;    // a branch code, "HO", or "All"
    QString exchange;  // an exchange, or "All"
    QDate asOn;
    QString clientFrom, clientTo;  // no range when From is empty
    bool netPositions = true;      // "Clientwise Net Position"
    bool openOnly = false;         // "Open Position Only"
};

struct ClientNetPositionResult : RunResult {
    // The field a refusal names, for the window's focus.
    enum class Field { None, ExportPath, ToClient } field = Field::None;
    QStringList written;  // the clients whose file was written
    QStringList refused;  // client codes that cannot be a folder name
};

class ClientNetPositionExport {
public:
    // `writer`: none while the program has no client-wise net position.
    ClientNetPositionExport(Session& session, NetPositionWriter* writer) : session_(session), writer_(writer) {}

    // The clients with an open position on the date: trades on or before it
    // in contracts expiring on or after it, the postings' brought- and
    // carried-forward rows left out; in code order.
    QStringList clients(const ClientNetPositionRequest& request);

    // Checks the request, then writes each client's file into
    // exportPath/client/`today` ("dd-MM-yyyy", made as needed). `exporting`
    // hears of each client before his file is written.
    ClientNetPositionResult run(const ClientNetPositionRequest& request, const QDate& today,
                                const std::function<void(const QString& client)>& exporting = {});

private:
    Session& session_;
    NetPositionWriter* writer_;
};

}  // namespace velto::batch

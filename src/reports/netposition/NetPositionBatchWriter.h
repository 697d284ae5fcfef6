#pragma once

#include "NetPositionSelection.h"
#include "batch/NetPositionWriter.h"

namespace velto::reports::netposition {

// The batch export's client files: each request as the company's screen
// would open, on the request's exchange, day and "Open Position Only", its
// closing prices those of the day; every client of one day in one pass.
class NetPositionBatchWriter : public batch::NetPositionWriter {
public:
    void write(Session& session, const batch::NetPositionRequest& request) override;
    void writeAll(Session& session, const std::vector<batch::NetPositionRequest>& requests,
                  const std::function<void(const QString& client)>& exporting) override;
    std::optional<QString> refusal(Session& session, const batch::NetPositionRequest& request) override;

    static NetPositionSelection selection(const Session& session, const batch::NetPositionRequest& request);
};

}  // namespace velto::reports::netposition

/*
 * Turns batch requests into net position selections and writes a text file per client through
 * writeCodeFiles. Requests alike in exchange, day and open-only flag share one pass, so a batch
 * for 300 clients of one day and exchange runs the statement once. Files that could not be placed
 * are collected across the passes and raised together at the end as one exception.
 */
#include "NetPositionBatchWriter.h"

#include "NetPositionFiles.h"
#include "NetPositionQuery.h"
#include "common/Session.h"

#include <QDir>

#include <map>
#include <stdexcept>
#include <tuple>

namespace velto::reports::netposition {

NetPositionSelection NetPositionBatchWriter::selection(const Session& session,
                                                       const batch::NetPositionRequest& request) {
    NetPositionSelection s = NetPositionSelection::openingDefaults(session.vars, request.exchange, request.asOn);
    s.exchange = request.exchange;
    s.setOpenOnly(request.openOnly);
    // As leaving Date From does: the closing prices of the day, and the last
    // day of a range too, never those of the day the export runs.
    s.dateFromEntered(request.asOn);
    return s;
}

void NetPositionBatchWriter::write(Session& session, const batch::NetPositionRequest& request) {
    writeAll(session, {request}, {});
}

void NetPositionBatchWriter::writeAll(Session& session, const std::vector<batch::NetPositionRequest>& requests,
                                      const std::function<void(const QString&)>& exporting) {
    // One pass per selection; the batch asks one for every client.
    std::map<std::tuple<QString, QDate, bool>, std::vector<CodeFile>> passes;
    // Points into the caller's requests, which outlive the call. emplace keeps the first request
    // of a key; another would serve as well, since selection() reads just the three fields the key
    // is made of.
    std::map<std::tuple<QString, QDate, bool>, const batch::NetPositionRequest*> samples;
    for (const batch::NetPositionRequest& r : requests) {
        const auto key = std::make_tuple(r.exchange, r.asOn, r.openOnly);
        passes[key].push_back(
            {r.client, QDir(r.folder).filePath(batch::netPositionFileName(r.client, session.vars.companyName))});
        samples.emplace(key, &r);
    }
    QStringList failed;
    for (const auto& [key, files] : passes)
        failed << writeCodeFiles(session, selection(session, *samples.at(key)), CodeList::Kind::Client, files,
                                 FileKind::Text, {}, exporting)
                      .failed;
    if (!failed.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Net position files not written:\n%1").arg(failed.join(QLatin1Char('\n'))).toStdString());
}

// Judges the same selection that the write would use; writeAll does not check the masters itself,
// so the question has to be asked before it.
std::optional<QString> NetPositionBatchWriter::refusal(Session& session, const batch::NetPositionRequest& request) {
    return checkMasters(session, selection(session, request));
}

}  // namespace velto::reports::netposition

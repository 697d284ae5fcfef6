#include "ClientNetPositionExport.h"
#include "platform/files/FileModes.h"

#include "BatchDayFiles.h"
#include "BatchStep.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/files/FileNames.h"

#include <QDir>

#include <algorithm>

namespace velto::batch {

namespace {

const QString kAll = QStringLiteral("All");

// Neither empty nor "All": the field limits the selection.
bool limits(const QString& field) { return !field.isEmpty() && field != kAll; }

ClientNetPositionResult refused(const QString& text,
                                ClientNetPositionResult::Field field = ClientNetPositionResult::Field::None) {
    ClientNetPositionResult r;
    r.outcome = Outcome::Refused;
    r.message = {QStringLiteral("Validate"), text, ui::Icon::Information};
    r.field = field;
    return r;
}

}  // namespace

QStringList ClientNetPositionExport::clients(const ClientNetPositionRequest& request) {
    db::Connection& c = session_.db();
    const QString code = c.dialect().binaryText(QStringLiteral("T.CLIENTCODE"));
    QString sql = QStringLiteral(
                      "SELECT DISTINCT T.CLIENTCODE FROM %1 T WHERE T.TRADE_DATE <= ? AND T.EXPIRYDATE >= ? "
                      "AND (T.TRADESTATUS IS NULL OR T.TRADESTATUS NOT IN (?, ?))")
                      .arg(session_.table(tables::CUTRNMAST));
    // Brought and carried forward: the postings' own position rows.
    db::Params params{request.asOn, request.asOn, QStringLiteral("BF"), QStringLiteral("CF")};
    if (limits(request.exchange)) {
        sql += QStringLiteral(" AND T.EXCHANGE = ?");
        params.add(request.exchange);
    }
    if (!request.clientFrom.isEmpty()) {
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(code);
        params.add(request.clientFrom).add(request.clientTo);
    }
    if (limits(request.branch)) {
        // A client without a branch belongs to the head office.
        sql += QStringLiteral(" AND T.CLIENTCODE IN (SELECT P.PAR_CODE FROM %1 P WHERE COALESCE(P.BRANCHIND, ?) = ?)")
                   .arg(session_.table(tables::CUPARTYMST));
        params.add(QStringLiteral("HO")).add(request.branch);
    }
    QStringList codes;
    auto q = c.query(sql, params);
    while (q.next())
        codes << q.text(0);
    std::sort(codes.begin(), codes.end());
    return codes;
}

ClientNetPositionResult ClientNetPositionExport::run(const ClientNetPositionRequest& request, const QDate& today,
                                                     const std::function<void(const QString&)>& exporting) {
    if (request.exportPath.trimmed().isEmpty() || !QDir(request.exportPath).exists())
        return refused(QStringLiteral("Specified Path Does not Exist!"), ClientNetPositionResult::Field::ExportPath);
    // Older versions selected nobody here and still reported success.
    if (!request.clientFrom.isEmpty() && request.clientTo.isEmpty())
        return refused(QStringLiteral("To Client is Missing!"), ClientNetPositionResult::Field::ToClient);
    ClientNetPositionResult result;
    result.outcome = Outcome::Done;
    if (request.netPositions) {
        if (!writer_)
            return refused(notAvailable(QStringLiteral("Clientwise Net Position")));
        const QString day = today.toString(QStringLiteral("dd-MM-yyyy"));
        std::vector<NetPositionRequest> requests;
        for (const QString& client : clients(request)) {
            if (!files::canBeFileName(client)) {
                result.refused << client;
                continue;
            }
            requests.push_back({request.exchange, request.asOn, client, request.openOnly,
                                files::joinPath(request.exportPath, {client, day})});
        }
        if (!requests.empty())
            if (auto why = writer_->refusal(session_, requests.front()))
                return refused(*why);
        for (const NetPositionRequest& r : requests)
            if (!files::makePrivateFolder(r.folder))
                throw std::runtime_error(QStringLiteral("Cannot create the folder %1").arg(r.folder).toStdString());
        writer_->writeAll(session_, requests, exporting);
        for (const NetPositionRequest& r : requests)
            result.written << r.client;
        result.rows = static_cast<qint64>(requests.size());
    }
    if (result.refused.isEmpty()) {
        result.message = {QStringLiteral("Message"), QStringLiteral("Batch Export Completed Successfully"),
                          ui::Icon::Information};
    } else {
        result.message = {QStringLiteral("Message"),
                          QStringLiteral("Batch Export Completed. These client codes cannot be folder names and "
                                         "were not exported:\n%1")
                              .arg(result.refused.join(QLatin1Char('\n'))),
                          ui::Icon::Warning};
    }
    return result;
}

}  // namespace velto::batch

/*
 * Decides what an export writes and where, then hands the work to writeCodeFiles or, for a single
 * file, to the report itself. exportNetPosition takes the kind from the ticked boxes, lists the
 * codes with exportCodes and builds a path per code from exportFolder and exportFileName; the code
 * list then splits the positions among the files. Codes that cannot be file names are set aside as
 * refused and the rest go on, so one result can hold written, refused and failed entries together.
 */
#include "NetPositionExport.h"
#include "common/ClientDocumentName.h"

#include "NetPositionReport.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/files/FileNames.h"

#include <QDir>

#include <algorithm>

namespace velto::reports::netposition {

namespace {

// 5 March 2024 gives 05032024, so names sort by day of the month, not by date.
QString digits(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// An invalid date goes in as a typed null, and a comparison with null matches no row.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

}  // namespace

ExportKind exportKind(const NetPositionSelection& s) {
    if (s.exportClientWise)
        return ExportKind::ClientWise;
    if (s.exportGroupClientWise)
        return ExportKind::GroupClientWise;
    if (s.exportPdf)
        return ExportKind::Pdf;
    if (s.exportBranchWise)
        return ExportKind::BranchWise;
    return ExportKind::Single;
}

QStringList exportCodes(const Session& session, const NetPositionSelection& s, ExportKind kind) {
    const db::Dialect& d = session.db().dialect();
    // The column listed also decides which rows count: trades whose client has no such group or
    // branch are left out by the IS NOT NULL, and the join drops clients without a master.
    const QString code = kind == ExportKind::GroupClientWise ? QStringLiteral("P.GROUPCLIENT")
                         : kind == ExportKind::BranchWise    ? QStringLiteral("P.BRANCHIND")
                                                             : QStringLiteral("T.CLIENTCODE");
    // Custodial clients' files come from their own trades.
    QString sql = QStringLiteral(
                      "SELECT DISTINCT %1 FROM %2 T JOIN %3 P ON P.PAR_CODE = T.CLIENTCODE WHERE %1 IS NOT "
                      "NULL")
                      .arg(code, session.table(tradeTable(s.source())), session.table(tables::CUPARTYMST));
    // Parameters are bound by position, so each condition has to add its values in the same order
    // as its question marks appear in the text.
    db::Params params;
    if (s.asOnDate()) {
        sql += QStringLiteral(" AND T.TRADE_DATE <= ?");
        params.add(dateValue(s.dateFrom));
    } else {
        sql += QStringLiteral(" AND T.TRADE_DATE BETWEEN ? AND ?");
        params.add(dateValue(s.dateFrom)).add(dateValue(s.dateTo));
    }
    if (s.exchange != QStringLiteral("All")) {
        sql += QStringLiteral(" AND T.EXCHANGE = ?");
        params.add(s.exchange);
    }
    // The range counts just when it has a start. It compares text, so A1 to A9 takes in A10 as
    // well.
    if (!s.clientFrom.isEmpty()) {
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(d.binaryText(QStringLiteral("T.CLIENTCODE")));
        params.add(s.clientFrom).add(s.clientTo);
    }
    if (!s.symbol.isEmpty()) {
        sql += QStringLiteral(" AND T.SYMBOL = ?");
        params.add(s.symbol);
    }
    if (!s.branch.isEmpty()) {
        sql += QStringLiteral(" AND P.BRANCHIND = ?");
        params.add(s.branch);
    }
    // "G1,, G2" gives two codes, G1 and G2: the empty part is skipped here and the blank trimmed
    // below. The placeholders are counted from this list, so the parameters must come from it too.
    const QStringList groups = s.multiGroup.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!groups.isEmpty()) {
        sql += QStringLiteral(" AND P.GROUPCLIENT IN (%1)").arg(db::placeholders(groups.size()));
        for (const QString& g : groups)
            params.add(g.trimmed());
    }
    if (!s.clientGroup.isEmpty()) {
        sql += QStringLiteral(" AND T.CLIENTCODE IN (SELECT CLIENTCD FROM %1 WHERE GROUPID = ?)")
                   .arg(session.table(tables::ACGROUP));
        params.add(s.clientGroup);
    }
    QStringList codes;
    auto q = session.db().query(sql, params);
    while (q.next())
        codes << q.text(0);
    // Sorted here by QString's own comparison, which does not depend on the database's collation.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The code is put in by clientDocumentName after arg() has placed the dates, so a code holding a
// percent sign and a digit is not mistaken for a place marker.
QString exportFileName(const NetPositionSelection& s, ExportKind kind, const QString& code) {
    if (kind == ExportKind::Pdf)
        return clientDocumentName(QStringLiteral("NetPosition_%1_{code}.pdf").arg(digits(s.dateFrom)), code);
    if (s.asOnDate())
        return clientDocumentName(QStringLiteral("{code}_RIR_ASON_%1.txt").arg(digits(s.dateFrom)), code);
    return clientDocumentName(QStringLiteral("{code}_RIR_DTRNG_%1_%2.txt").arg(digits(s.dateFrom), digits(s.dateTo)),
                              code);
}

QString exportFolder(const NetPositionSelection& s, ExportKind kind, const QString& applicationFolder,
                     const QDate& serverDay) {
    // For a report of 4 March 2024 run on the 5th, PDFs go to 04032024 and text files to 05032024.
    return files::joinPath(applicationFolder, {digits(kind == ExportKind::Pdf ? s.dateFrom : serverDay)});
}

CodeFilesResult exportClientPdf(const Session& session, const NetPositionSelection& selection,
                                const QString& applicationFolder, const QString& client,
                                const std::vector<report::PrinterInfo>& installed) {
    // No server day is needed, as the PDF folder comes from dateFrom.
    const QString folder = exportFolder(selection, ExportKind::Pdf, applicationFolder, {});
    return writeCodeFiles(session, selection, CodeList::Kind::Client,
                          {{client, QDir(folder).filePath(exportFileName(selection, ExportKind::Pdf, client))}},
                          FileKind::Pdf, installed);
}

ExportResult exportNetPosition(const Session& session, const NetPositionSelection& selection,
                               const QString& applicationFolder, const QDate& serverDay, const QString& singleFile,
                               const std::vector<report::PrinterInfo>& installed) {
    ExportResult result;
    result.kind = exportKind(selection);
    if (result.kind == ExportKind::Single) {
        netPositionReport(session, selection, installed)->exportText(singleFile, kNetPositionText);
        result.singleFile = singleFile;
        result.written << singleFile;
        return result;
    }
    const QString folder = exportFolder(selection, result.kind, applicationFolder, serverDay);
    std::vector<CodeFile> files;
    for (const QString& code : exportCodes(session, selection, result.kind)) {
        if (!files::canBeFileName(code)) {
            result.refused << code;
            continue;
        }
        files.push_back({code, QDir(folder).filePath(exportFileName(selection, result.kind, code))});
    }
    // ClientWise and Pdf both go by client; they differ in the file kind passed below.
    const CodeList::Kind kind = result.kind == ExportKind::GroupClientWise ? CodeList::Kind::GroupClient
                                : result.kind == ExportKind::BranchWise    ? CodeList::Kind::Branch
                                                                           : CodeList::Kind::Client;
    // Each file holds its code's positions whatever groups or client group
    // chose the codes; the code itself stands in place of the range, the
    // group or the branch it was listed under.
    NetPositionSelection each = selection;
    each.multiGroup.clear();
    each.clientGroup.clear();
    if (kind == CodeList::Kind::Client)
        each.setClient(QString());
    else if (kind == CodeList::Kind::GroupClient)
        each.groupClient.clear();
    else
        each.branch.clear();
    const CodeFilesResult written = writeCodeFiles(
        session, each, kind, files, result.kind == ExportKind::Pdf ? FileKind::Pdf : FileKind::Text, installed);
    result.written = written.written;
    result.failed = written.failed;
    return result;
}

}  // namespace velto::reports::netposition

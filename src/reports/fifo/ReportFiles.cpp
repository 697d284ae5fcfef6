/*
 * Turns report grids into CSV bytes and puts them on disk. Every write goes through StagedFiles in
 * two steps, first staging the content and then placing it, and either step can fail with a
 * reason. A single report returns that reason, while a run over many clients collects the reasons
 * and carries on.
 */
#include "ReportFiles.h"

#include "platform/files/FileNames.h"
#include "platform/files/Files.h"
#include "platform/files/StagedFiles.h"
#include "platform/format/Csv.h"

namespace velto::reports::fifo {

namespace {

constexpr int kFields = 17;

QString line(const QStringList& cells) {
    QStringList fields;
    // A row with fewer cells is filled up with empty fields, so a blank grid row still becomes a
    // line of 17 fields. Cells past the seventeenth are not written.
    for (int i = 0; i < kFields; ++i)
        fields << cells.value(i);
    return format::csvLine(fields) + QStringLiteral("\r\n");
}

}  // namespace

QByteArray reportCsv(const ReportGrid& grid) {
    QStringList headings;
    for (int col = 1; col <= kFields; ++col)
        headings << grid.headings.value(col);
    QString text = line(headings);
    for (const ReportGridRow& row : grid.rows)
        text += line(row.cells);
    return files::encodeText(text, files::Encoding::Windows1252);
}

QString reportFolder(const QString& applicationFolder, const QDate& day) {
    // The same digits in every locale: older versions took the workstation's
    // short date format and wrote another folder on each.
    return files::joinPath(applicationFolder, {QStringLiteral("CURJDFLAG"), day.toString(QStringLiteral("ddMMyyyy"))});
}

QString reportFile(const QString& folder, bool intraday, const QString& tag) {
    return files::joinPath(folder,
                           {QStringLiteral("FIFOReport_%1_%2.csv")
                                .arg(intraday ? QStringLiteral("Intraday") : QStringLiteral("AllClient_Tax"), tag)});
}

QString writeReport(const QString& path, const ReportGrid& grid) {
    files::StagedFiles stage;
    QString error = stage.stage(path, reportCsv(grid));
    // Placing is tried only when staging worked, so the first reason is not overwritten.
    if (error.isEmpty())
        stage.place([&](qsizetype, const QString& why) { error = why; });
    return error;
}

ClientFiles writeClientReports(const QString& folder, bool intraday, const std::vector<ClientReport>& reports) {
    ClientFiles result;
    files::StagedFiles stage;
    QStringList staged;
    for (const ClientReport& report : reports) {
        // A code that cannot be a file name would write elsewhere, or nowhere.
        QString why = files::whyNoFileName(report.client, QStringLiteral("the client code"));
        if (why.isEmpty())
            why = stage.stage(reportFile(folder, intraday, report.client), reportCsv(report.grid));
        // Only clients whose file was staged enter `staged`. The callback below finds the client
        // by index, so this list must keep the order of the stage calls.
        if (why.isEmpty())
            staged << report.client;
        else
            result.notWritten << report.client + QStringLiteral(": ") + why;
    }
    // An empty reason reports success here. A client ends up in `written` only at this point, not
    // when his file was staged.
    stage.place([&](qsizetype index, const QString& why) {
        if (why.isEmpty())
            result.written << staged[index];
        else
            result.notWritten << staged[index] + QStringLiteral(": ") + why;
    });
    return result;
}

}  // namespace velto::reports::fifo

/*
 * Turns a statement request into one PDF per client, a text file, a print job or the inputs of the
 * mail screen. For the PDFs the day's rows are split by client code in memory, drawn one client at
 * a time and placed together at the end. The mail step writes those PDFs first for "Daily Margin",
 * then learns the code range from the file names in the day folder.
 */
#include "MarginStatementFiles.h"

#include "common/ClientDocumentName.h"
#include "platform/files/FileModes.h"
#include "platform/reports/PdfFiles.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QRegularExpression>
#include <map>
#include <stdexcept>

namespace velto::margin {

namespace {

// Shared by the day folder, the PDF names and the pattern that reads them back. 5 March 2024 gives
// "05032024"; another form would leave statements already on disk unfound.
QString dayText(const QDate& date) { return date.toString(QStringLiteral("ddMMyyyy")); }

MarginStatementRequest dailyMargin(MarginStatementRequest r) {
    r.kind = StatementKind::DailyMargin;
    r.client.clear();
    return r;
}

// The codes of the day's margin statements lying in `folder`, as the mail
// screen reads them: "MGN_<code>_<ddmmyyyy>_<exchange>" and an ending, the
// fixed text in any case, the code as written.
QStringList statementCodesIn(const QString& folder, const QDate& date, const QString& exchange) {
    // The exchange is escaped because it is data inside a regular expression. For NSE on 5 March
    // 2024, "MGN_C001_05032024_NSE.Pdf" yields C001.
    const QString pattern =
        QStringLiteral("MGN_{code}_%1_%2\\.[^.]+").arg(dayText(date), QRegularExpression::escape(exchange));
    QStringList codes;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (const QString code = clientCodeOfName(pattern, name, Qt::CaseInsensitive); !code.isEmpty())
            codes << code;
    // The caller takes the first and last entries as its range. This is text order: A10 comes
    // before A2.
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

QString makeStatementDayFolder(const QString& exportFolder, const QDate& marginDate) {
    const QDir base(exportFolder);
    // An empty path needs its own test, since QDir takes it as the current directory, which
    // exists.
    if (exportFolder.isEmpty() || !base.exists())
        throw std::runtime_error(QStringLiteral("The export folder %1 does not exist").arg(exportFolder).toStdString());
    const QString day = base.filePath(dayText(marginDate));
    if (!files::makePrivateFolder(day))
        throw std::runtime_error(QStringLiteral("The folder %1 cannot be made").arg(day).toStdString());
    return day;
}

// {code} is left for clientDocumentName, which can turn the code down through why. The shape must
// stay in step with the pattern in statementCodesIn.
QString statementPdfName(const QString& client, const QDate& marginDate, const QString& exchange, QString* why) {
    return clientDocumentName(QStringLiteral("MGN_{code}_%1_%2.Pdf").arg(dayText(marginDate), exchange), client, why);
}

ClientStatementFiles writeClientStatements(const Session& s, const MarginStatementRequest& request,
                                           const StatementFolders& folders) {
    const MarginStatementRequest day = dailyMargin(request);
    const QStringList clients = statementClients(s, day);
    // Asked for before the day folder is made, so a StatementRefused thrown here leaves nothing on
    // disk.
    const report::RowSource rows = marginStatementRows(s, day);
    ClientStatementFiles out;
    out.dayFolder = makeStatementDayFolder(folders.exportFolder, day.marginDate);
    const qsizetype clientField = rows.fields().indexOf(QStringLiteral("CLIENTCD"));
    std::map<QString, std::vector<QVariantList>> byClient;
    rows.open([&](const QVariantList& row) { byClient[row.at(clientField).toString()].push_back(row); });
    // Drawn on the machine's cores and placed together: a statement that
    // cannot be drawn stops the run with none placed.
    report::PdfFiles pdfs;
    QStringList paths;
    refuseCaseTwins(clients);
    for (const QString& client : clients) {
        QString why;
        const QString name = statementPdfName(client, day.marginDate, day.exchange, &why);
        // A refused code is noted and the other clients go on. The test comes before the code is
        // used as a folder name.
        if (name.isEmpty()) {
            out.refused << client + QStringLiteral(": ") + why;
            continue;
        }
        QDir folder(out.dayFolder);
        if (folders.clientWiseFolder) {
            if (!files::makePrivateFolder(folder.filePath(client)))
                throw std::runtime_error(
                    QStringLiteral("The folder %1 cannot be made").arg(folder.filePath(client)).toStdString());
            folder.setPath(folder.filePath(client));
        }
        const QString path = folder.filePath(name);
        // For a client without rows, byClient[client] creates an empty list, so he still gets a
        // statement. The rows are moved, so the entry is spent afterwards.
        auto held = report::RowSource::held(rows.fields(), std::move(byClient[client]), rows.kinds());
        pdfs.add(*dailyMarginStatement(s, day, std::move(held)), path);
        // Grows in step with pdfs.add, and refused clients enter neither, so the index from place
        // finds its path.
        paths << path;
    }
    QString notPlaced;
    // An empty why means placed. Only the first failure's reason is kept, and it is thrown once
    // place has returned.
    pdfs.place([&](qsizetype i, const QString& why) {
        if (why.isEmpty())
            out.written << paths[i];
        else if (notPlaced.isEmpty())
            notPlaced = why;
    });
    if (!notPlaced.isEmpty())
        throw std::runtime_error(notPlaced.toStdString());
    return out;
}

void exportStatementText(const Session& s, const MarginStatementRequest& request, const StatementFolders& folders,
                         const std::vector<report::PrinterInfo>& installed, const QString& file) {
    // Called to check the export folder and make the day folder; the text itself goes to the file
    // the caller names.
    makeStatementDayFolder(folders.exportFolder, request.marginDate);
    prepareMarginStatement(s, request, installed).report->exportText(file, statementText(request));
}

QString printStatement(const Session& s, const MarginStatementRequest& request,
                       const std::vector<report::PrinterInfo>& installed) {
    if (request.kind == StatementKind::DailyMargin) {
        // Older versions wrote a PDF without a client here and printed
        // whatever "report.txt" an earlier export had left.
        const MarginStatementRequest day = dailyMargin(request);
        report::dosPrint(*dailyMarginStatement(s, day, marginStatementRows(s, day)), kDailyMarginText.charactersPerInch,
                         kDailyMarginText.linesPerPage);
        return {};
    }
    const PreparedStatement prepared = prepareMarginStatement(s, request, installed);
    const report::TextExport text = statementText(request);
    report::dosPrint(*prepared.report, text.charactersPerInch, text.linesPerPage);
    return prepared.printer;
}

QVariantMap StatementMail::inputs() const {
    return {{QStringLiteral("date"), date},           {QStringLiteral("folder"), folder},
            {QStringLiteral("firstCode"), firstCode}, {QStringLiteral("lastCode"), lastCode},
            {QStringLiteral("exchange"), exchange},   {QStringLiteral("documentType"), QStringLiteral("MARGIN_FILE")}};
}

StatementMailing prepareStatementMail(const Session& s, const MarginStatementRequest& request,
                                      const StatementFolders& folders) {
    StatementMailing out;
    // Checked before anything is written, so a refused mailing leaves no new PDFs behind.
    if (folders.clientWiseFolder) {
        out.refusal =
            ui::Message{QStringLiteral("Validate"),
                        QStringLiteral("ClientWise Folder is ticked: the mail screen reads the day folder only"),
                        ui::Icon::Information};
        return out;
    }
    QString dayFolder;
    if (request.kind == StatementKind::DailyMargin) {
        out.files = writeClientStatements(s, request, folders);
        dayFolder = out.files.dayFolder;
    } else {
        // The folder is only named here, not made; if it is missing, the listing below is empty.
        dayFolder = QDir(folders.exportFolder).filePath(dayText(request.marginDate));
    }
    // Read from disk, not from out.files.written, so statements left by an earlier run for the
    // same day and exchange also count.
    const QStringList codes = statementCodesIn(dayFolder, request.marginDate, request.exchange);
    // value(0) gives an empty string for an empty list, but last() needs an entry. Files for A10,
    // A2 and B1 give the range A10 to B1.
    out.mail = {request.marginDate, dayFolder, codes.value(0), codes.isEmpty() ? QString() : codes.last(),
                request.exchange};
    return out;
}

}  // namespace velto::margin

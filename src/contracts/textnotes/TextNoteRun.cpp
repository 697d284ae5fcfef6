/*
 * Runs one request from the layout's name to the finished page file. The layout and the exchange's
 * parameters are checked before the file is opened; then TextNoteSource hands over one note at a
 * time and TextNoteWriter turns it into lines for the file. The file takes its place only at
 * commit, so each earlier return or exception leaves the previous one standing. Database, file and
 * report errors become a Failed result with a message.
 */
#include "TextNoteRun.h"

#include "FixedLine.h"
#include "TextNoteSource.h"
#include "TextNoteWriter.h"
#include "platform/files/Files.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportSite.h"

namespace velto::contracts {

namespace {

ui::Message message(const QString& title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {title, text, icon};
}

}  // namespace

TextNoteResult TextNoteRun::run(const TextNoteRequest& request) {
    TextNoteResult result;
    const NoteReportRequest& sel = request.selection;
    const TextNoteLayout* layout = textNoteLayout(request.layout);
    if (!layout) {
        result.outcome = Outcome::Refused;
        result.message = message(QStringLiteral("Validate"),
                                 QStringLiteral("Contract note layout %1 is not installed.").arg(request.layout));
        return result;
    }
    try {
        const QVariantMap para = noteParameterRow(s_, sel.exchange);
        if (para.isEmpty()) {
            result.outcome = Outcome::Refused;
            result.message = message(QStringLiteral("Validate"),
                                     QStringLiteral("The parameters of %1 are missing.").arg(sel.exchange));
            return result;
        }
        const QString path = report::pageFilePath();
        files::TextFileWriter file(path, files::Encoding::Windows1252);
        // The writer knows only this callback, which refers to the local file, so it must not be
        // used after the file is gone.
        TextNoteWriter writer(
            *layout, [&](const QString& line) { file.writeLine(line); }, request.withoutTaxes);
        writer.startFile();
        const auto text = [&](const char* column) { return textOf(para.value(QLatin1String(column))); };
        TextNoteSource source(s_, *layout, sel,
                              {text("COMP_OFF_NAME"), text("COMP_OFF_EMAIL"), text("COMP_OFF_CONT_NO")});
        // One note object serves the whole loop, because next() overwrites it completely, trades
        // included.
        TextNote note;
        while (source.next(note)) {
            writer.write(note);
            ++result.written;
        }
        writer.endFile();
        // Taken before the test for an empty run, so the caller also learns the reasons when every
        // note was left out.
        result.notWritten = source.leftOut();
        if (result.written == 0) {
            // Nothing to print: no blank stationery, and the last notes stay.
            result.outcome = Outcome::NotRun;
            result.message = message(QStringLiteral("Message"), QStringLiteral("No contract notes for the selection."));
            return result;
        }
        file.commit();
        // Set only after the commit, so a result with a path always refers to a file that was
        // placed.
        result.path = path;
    } catch (const db::DbError& e) {
        // The count in written may be above 0 here, though those notes were never placed; rows is
        // set only when the run is done.
        result.outcome = Outcome::Failed;
        result.message = message(QStringLiteral("Error"), e.text(), ui::Icon::Critical);
        return result;
    } catch (const files::FileError& e) {
        result.outcome = Outcome::Failed;
        result.message = message(QStringLiteral("Error"), e.message(), ui::Icon::Critical);
        return result;
    } catch (const report::ReportError& e) {
        result.outcome = Outcome::Failed;
        result.message = message(QStringLiteral("Error"), QString::fromStdString(e.what()), ui::Icon::Critical);
        return result;
    }
    result.outcome = Outcome::Done;
    result.rows = result.written;
    result.message = message(QStringLiteral("Message"), QStringLiteral("Contract Notes  Genrated"));
    return result;
}

}  // namespace velto::contracts

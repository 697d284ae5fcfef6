/*
 * Turns a run's log rows into plain text and names the file that text is kept in. It reads no
 * database and writes no disk; BatchRun::finish passes in the log and the notes and saves the
 * result.
 */
#include "BatchReport.h"

#include <QDir>

namespace velto::batch {

namespace {

// An invalid time, such as the end of a step that never ended, gives an empty text.
QString dateTimeText(const QDateTime& when) { return when.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")); }

}  // namespace

QString batchReport(const RunLog& log, const QStringList& notes) {
    const RunRow& run = log.run;
    QString text = QStringLiteral("Batch of %1 for %2 (run %3, %4, started by %5 from the %6 on %7)\n")
                       .arg(run.exchange, run.batchDate.toString(QStringLiteral("dd-MM-yyyy")))
                       .arg(run.runId)
                       .arg(run.variant, run.userId, run.startedBy, run.machine);
    text += QStringLiteral("Started %1, ended %2: %3%4\n")
                .arg(dateTimeText(run.started), dateTimeText(run.ended), run.status,
                     run.deleteOnly ? QStringLiteral(", Delete Only") : QString());
    for (const QString& note : notes)
        text += QStringLiteral("  note: %1\n").arg(note);
    for (const StepRow& step : log.steps) {
        // The number is padded to two places so that captions line up: step 7 prints as " 7." and
        // step 12 as "12.".
        text += QStringLiteral("%1. %2: %3").arg(step.number, 2).arg(step.step, step.status);
        if (step.rows > 0)
            text += QStringLiteral(", %1 rows").arg(step.rows);
        if (!step.file.isEmpty())
            text += QStringLiteral(", %1").arg(step.file);
        text += QLatin1Char('\n');
        // A message may hold several lines, the step's own text and its notes; each is indented
        // under the step and blank ones are dropped.
        for (const QString& line : step.message.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            text += QStringLiteral("    %1\n").arg(line);
        for (const QString& answer : step.answers)
            text += QStringLiteral("    asked: %1\n").arg(answer);
    }
    // The closing newline means the report is never empty, which BatchRun::finish relies on to
    // tell that it has already run.
    return text + run.message + QLatin1Char('\n');
}

// Run 812 of NSE for 5 January 2024 gives batchlog/NSE_20240105_812.txt. The run id keeps repeated
// runs of one day in separate files.
QString batchLogPath(const QString& applicationFolder, const QString& exchange, const QDate& date, qint64 runId) {
    return QDir(applicationFolder)
        .filePath(QStringLiteral("batchlog/%1_%2_%3.txt")
                      .arg(exchange, date.toString(QStringLiteral("yyyyMMdd")))
                      .arg(runId));
}

QString alreadyRunning(const QString& exchange, const QString& user, const QString& machine, const QDateTime& started) {
    return QStringLiteral("Batch of %1 is already running, started by %2 on %3 at %4")
        .arg(exchange, user, machine, started.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
}

}  // namespace velto::batch

#include "BatchReport.h"

#include <QDir>

namespace velto::batch {

namespace {

QString statusWord(Outcome status) {
    switch (status) {
    case Outcome::Done:
        return QStringLiteral("done");
    case Outcome::AlreadyDone:
        return QStringLiteral("already done");
    case Outcome::NotRun:
        return QStringLiteral("not run");
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Failed:
        return QStringLiteral("failed");
    }
    return {};
}

}  // namespace

QString batchReport(const BatchPlan& plan, const BatchResult& result) {
    QString text =
        QStringLiteral("Batch of %1 for %2\n").arg(plan.exchange, plan.date.toString(QStringLiteral("dd-MM-yyyy")));
    for (const QString& note : plan.notes)
        text += QStringLiteral("  note: %1\n").arg(note);
    for (const StepRecord& r : result.steps) {
        text +=
            QStringLiteral("%1. %2: %3").arg(r.number, 2).arg(r.step.caption.trimmed(), statusWord(r.outcome.status));
        if (r.outcome.rows > 0)
            text += QStringLiteral(", %1 rows").arg(r.outcome.rows);
        if (!r.outcome.message.isEmpty())
            text += QStringLiteral(" (%1)").arg(r.outcome.message);
        text += QLatin1Char('\n');
        for (const QString& note : r.outcome.notes)
            text += QStringLiteral("    %1\n").arg(note);
    }
    return text + result.message.text + QLatin1Char('\n');
}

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

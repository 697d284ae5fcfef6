#include "BatchChecks.h"

#include <QDir>
#include <QFileInfo>

namespace velto::batch {

namespace {

// The file box an import step reads; none for the other steps.
QString* fileOf(StepKind kind, BatchPlan& p) {
    switch (kind) {
    case StepKind::ReferenceRates:
        return &p.referenceRateFile;
    case StepKind::Trades:
        return &p.tradeFile;
    case StepKind::BseTrades:
        return &p.bseTradeFile;
    case StepKind::ClosingPrices:
        return &p.closingFile;
    case StepKind::BseClosingPrices:
        return &p.bseClosingFile;
    case StepKind::Positions:
        return &p.positionFile;
    case StepKind::Margins:
        return &p.marginFile;
    case StepKind::StampDuty:
        return &p.stampFile;
    default:
        return nullptr;
    }
}

// The file a step of the run will read: a clean-up of the day deletes the
// imports of the day without reading their files, except the reference
// rates, which it imports all the same.
QString* fileRead(const BatchStep& step, BatchPlan& p) {
    if (leftOut(step.kind, p) || (p.deleteOnly && step.kind != StepKind::ReferenceRates))
        return nullptr;
    return fileOf(step.kind, p);
}

// The dates a ticked step hands its engine, by their labels.
QList<std::pair<const char*, QDate>> datesOf(StepKind kind, const BatchPlan& p) {
    switch (kind) {
    case StepKind::FuturesBills:
        return {{"the posting date", p.billPostingDate}, {"the previous day", p.previousDay}};
    case StepKind::OptionBills:
        return {{"the posting date", p.optionPostingDate}, {"the previous day", p.previousDay}};
    case StepKind::MarginPosting:
        return {{"the posting date", p.marginPostingDate}};
    default:
        return {};
    }
}

QString problem(const BatchStep& step, const QString& text) {
    return step.caption.trimmed() + QStringLiteral(": ") + text;
}

// The one file of `path`'s folder whose name is `path`'s but for letter case.
QString differingInCase(const QString& path) {
    const QFileInfo wanted(path);
    const QStringList names = wanted.dir().entryList(QDir::Files);
    QString found;
    for (const QString& name : names) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {};  // two files differing in case: neither is taken for the other
        found = wanted.dir().filePath(name);
    }
    return found.isEmpty() ? QString() : QDir::toNativeSeparators(found);
}

}  // namespace

QStringList problemsBeforeStart(const BatchPlan& plan) {
    if (!plan.date.isValid())
        return {QStringLiteral("Trade Date is Missing")};
    BatchPlan p = plan;
    QStringList problems;
    for (const BatchStep& step : chainOf(p.variant)) {
        if (leftOut(step.kind, p))
            continue;
        if (const QString* file = fileRead(step, p); file && file->trimmed().isEmpty())
            problems << problem(step, QStringLiteral("no file is named"));
        for (const auto& [label, date] : datesOf(step.kind, p))
            if (!date.isValid())
                problems << problem(step, QStringLiteral("%1 is missing").arg(QLatin1String(label)));
        if (step.kind == StepKind::HtmlNotes) {
            if (p.htmlFolder.trimmed().isEmpty())
                problems << problem(step, QStringLiteral("no folder of the HTML contract notes is named"));
            else if (!QFileInfo(p.htmlFolder).isDir())
                problems << problem(
                    step,
                    QStringLiteral("the folder \"%1\" of the HTML contract notes does not exist").arg(p.htmlFolder));
        }
    }
    return problems;
}

QStringList missingFiles(BatchPlan& plan) {
    QStringList problems;
    for (const BatchStep& step : chainOf(plan.variant)) {
        QString* file = fileRead(step, plan);
        if (!file || file->trimmed().isEmpty() || QFileInfo(*file).isFile())
            continue;
        if (const QString found = differingInCase(*file); !found.isEmpty())
            *file = found;
        else
            problems << problem(step, QStringLiteral("the file \"%1\" does not exist").arg(*file));
    }
    return problems;
}

QString problemStep(const QString& problem) {
    const qsizetype colon = problem.indexOf(QStringLiteral(": "));
    return colon < 0 ? QString() : problem.left(colon);
}

}  // namespace velto::batch

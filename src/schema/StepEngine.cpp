#include "StepEngine.h"

#include "platform/db/DbError.h"

#include <stdexcept>

namespace velto::schema {

QString UpgradeReport::failureSummary(size_t most) const {
    QStringList lines;
    for (size_t i = 0; i < failures.size() && i < most; ++i) {
        const StepFailure& f = failures[i];
        lines << QStringLiteral("%1, Line %2: %3\n    %4").arg(f.routine).arg(f.line).arg(f.statement, f.error);
    }
    if (failures.size() > most)
        lines << QStringLiteral("... and %1 more.").arg(failures.size() - most);
    return lines.join(QStringLiteral("\n"));
}

namespace {

void apply(Context& ctx, const Step& step) {
    if (!step.atomic) {
        step.apply(ctx);
        return;
    }
    db::Transaction work(ctx.db());
    step.apply(ctx);
    work.commit();
}

}  // namespace

void run(Context& ctx, const Routine& routine, UpgradeReport& report, const FailureMessage& show) {
    int number = 0;
    for (const Step& step : routine.steps) {
        ++number;
        const int line = routine.numbersSteps ? number : step.line;
        bool changed = true;  // an error may leave the dictionary changed
        try {
            changed = step.needed(ctx);
            if (changed) {
                apply(ctx, step);
                report.applied << step.statement(ctx);
            }
        } catch (const std::exception& error) {
            const QString description = db::errorDescription(error);
            report.failures.push_back({routine.label, line, step.statement(ctx), description});
            if (routine.showsFailures && show)
                show(description + QStringLiteral(" At Line-> ") + QString::number(line));
        }
        if (changed)
            ctx.forget();
    }
}

UpgradeReport run(Context& ctx, const QList<Routine>& routines, const FailureMessage& show) {
    UpgradeReport report;
    for (const Routine& routine : routines)
        run(ctx, routine, report, show);
    return report;
}

QStringList ensure(Context& ctx, const QList<Step>& steps) {
    if (ctx.db().inTransaction())
        throw std::logic_error("schema steps run before a transaction opens, never inside one");
    QStringList applied;
    for (const Step& step : steps) {
        if (!step.needed(ctx))
            continue;
        try {
            apply(ctx, step);
            applied << step.statement(ctx);
        } catch (const db::DbError& e) {
            ctx.forget();
            if (!e.is(db::ora::DuplicateColumn) && !e.is(db::ora::NameInUse))
                throw;
            continue;
        }
        ctx.forget();
    }
    return applied;
}

}  // namespace velto::schema

#include "StepEngine.h"

#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"

#include <QHash>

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

QString UpgradeReport::skippedSummary() const {
    QStringList missing;
    QHash<QString, int> steps;
    for (const StepSkip& skip : skipped)
        if (steps[skip.missing]++ == 0)
            missing << skip.missing;
    QStringList lines;
    for (const QString& what : missing)
        lines << QStringLiteral("skipped: %1 not present (%2 %3)")
                     .arg(what)
                     .arg(steps[what])
                     .arg(steps[what] == 1 ? QStringLiteral("step") : QStringLiteral("steps"));
    return lines.join(QStringLiteral("\n"));
}

namespace {

QString missingOf(Context& ctx, const Step& step) { return step.missing ? step.missing(ctx) : QString(); }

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
    // A failing step ends only itself, also inside a transaction (an embedded
    // company's upgrade lock is one).
    db::IsolatedStatements goOn(ctx.db());
    int number = 0;
    for (const Step& step : routine.steps) {
        ++number;
        const int line = routine.numbersSteps ? number : step.line;
        bool changed = true;  // an error may leave the dictionary changed
        try {
            if (const QString missing = missingOf(ctx, step); !missing.isEmpty()) {
                report.skipped.push_back({routine.label, line, step.statement(ctx), missing});
                continue;
            }
            changed = step.needed(ctx);
            if (changed) {
                apply(ctx, step);
                report.applied << step.statement(ctx);
            }
            // A step that waits says why as well as one that ran.
            report.notes << ctx.takeNotes();
        } catch (const std::exception& error) {
            ctx.takeNotes();  // of work undone
            const QString description = db::errorDescription(error);
            report.failures.push_back({routine.label, line, step.statement(ctx), description});
            if (routine.showsFailures && show)
                show(description + QStringLiteral(" At Line-> ") + QString::number(line));
        }
        if (changed)
            ctx.forget();
    }
}

UpgradeRunning::UpgradeRunning()
    : std::runtime_error(
          "Start Updation is running for this company on another workstation. Try again when it "
          "has finished.") {}

namespace {

// The company's upgrade lock, from the first step to the last.
class RunLock {
public:
    explicit RunLock(Context& ctx) : ctx_(ctx), name_(QStringLiteral("upgrade:") + ctx.owner(Owner::Schema)) {
        // Every owner a step may touch is opened before the lock, which may
        // be a transaction that no owner can be opened in.
        for (Owner o : {Owner::Schema, Owner::Ledger, Owner::System, Owner::Sysadm})
            ctx.hasOwner(o);
        if (!ctx.db().dialect().tryRunLock(ctx.db(), name_))
            throw UpgradeRunning();
    }
    ~RunLock() {
        if (!held_)
            return;
        try {
            release();
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the session's end frees the lock
            // The session's end lets the lock go all the same.
        }
    }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    void release() {
        held_ = false;
        ctx_.db().dialect().releaseRunLock(ctx_.db(), name_);
    }

private:
    Context& ctx_;
    QString name_;
    bool held_ = true;
};

}  // namespace

UpgradeReport run(Context& ctx, const QList<Routine>& routines, const FailureMessage& show) {
    RunLock lock(ctx);
    UpgradeReport report;
    for (const Routine& routine : routines)
        run(ctx, routine, report, show);
    lock.release();
    return report;
}

QStringList ensure(Context& ctx, const QList<Step>& steps) {
    if (ctx.db().inTransaction())
        throw std::logic_error("schema steps run before a transaction opens, never inside one");
    QStringList applied;
    for (const Step& step : steps) {
        if (!missingOf(ctx, step).isEmpty() || !step.needed(ctx))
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

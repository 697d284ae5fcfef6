/*
 * Runs schema steps for a session through one context carrying both owners; the shorter overload
 * runs the same steps and drops their notes.
 */
#include "SchemaSteps.h"

namespace velto {

QStringList ensure(const Session& s, const QList<schema::Step>& steps) {
    QStringList notes;
    return ensure(s, steps, notes);
}

QStringList ensure(const Session& s, const QList<schema::Step>& steps, QStringList& notes) {
    schema::Context ctx(s.db(), s.user, s.vars.accUser);
    const QStringList applied = schema::ensure(ctx, steps);
    notes << ctx.takeNotes();
    return applied;
}

}  // namespace velto

#include "SchemaSteps.h"

namespace velto {

QStringList ensure(const Session& s, const QList<schema::Step>& steps) {
    schema::Context ctx(s.db(), s.user, s.vars.accUser);
    return schema::ensure(ctx, steps);
}

}  // namespace velto

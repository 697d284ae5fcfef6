/*
 * Saves a GST state by updating the row of its code and inserting one only when the update touched
 * none; the code is the key and is itself never changed.
 */
#include "GstStateMaster.h"

namespace velto::masters {

void saveGstState(const Session& s, const GstStateRow& state) {
    const QString table = s.table(tables::GSTSTATEMST);
    const int updated =
        s.db().execute(QStringLiteral("UPDATE %1 SET NAME = ?, STATE_GSTIN = ?, UT = ? WHERE CODE = ?").arg(table),
                       {state.name, state.gstin, state.ut, state.code});
    if (updated == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (CODE, NAME, STATE_GSTIN, UT) VALUES (?, ?, ?, ?)").arg(table),
                       {state.code, state.name, state.gstin, state.ut});
}

}  // namespace velto::masters

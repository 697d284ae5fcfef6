/*
 * Reads the narration table into a list, and rewrites the table whole from such a list. Saving
 * checks the texts before it opens the transaction, so a refused text leaves the table untouched.
 */
#include "Narrations.h"

#include "platform/db/RowInserts.h"

#include <stdexcept>

namespace velto::accounts {

QStringList storedNarrations(const Session& s) {
    auto q = s.db().query(
        QStringLiteral("SELECT NARRATION FROM %1 WHERE NARRATION IS NOT NULL").arg(s.table(tables::NARRATION)));
    QStringList texts;
    while (q.next())
        texts << q.text(0);
    return texts;
}

void saveNarrations(const Session& s, const QStringList& texts) {
    db::Params values;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        // The length counts QString's UTF-16 units: 35 pass, 36 are refused.
        if (text.size() > kNarrationWidth)
            throw std::invalid_argument(QStringLiteral("A narration holds at most %1 characters: %2")
                                            .arg(kNarrationWidth)
                                            .arg(text)
                                            .toStdString());
        values.add(text);
    }
    db::Transaction work(s.db());
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(s.table(tables::NARRATION)));
    // With no text left the insert is skipped, and the commit leaves an empty table.
    if (!values.items().empty())
        db::insertRows(s.db(), QStringLiteral("INSERT INTO %1 (NARRATION)").arg(s.table(tables::NARRATION)), 1, values);
    work.commit();
}

}  // namespace velto::accounts

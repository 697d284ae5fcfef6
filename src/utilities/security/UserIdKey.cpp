#include "UserIdKey.h"

#include "common/UserId.h"

namespace velto::utilities {

namespace {

using schema::Context;
using schema::Owner;

// The rows of one upper-cased id, the one to keep first: the latest created
// (rows of older versions carry no creation date and rank last), then one
// whose id is stored as it is compared, then one with a password.
QList<db::Row> rowsOf(Context& ctx, const QString& id) {
    const bool dated = ctx.hasColumn(Owner::Schema, tables::USERFILE.text(), QStringLiteral("USER_CREATE_DATE"));
    auto q = ctx.db().query(QStringLiteral("SELECT * FROM %1 WHERE UPPER(USERID) = ? ORDER BY %2"
                                           "CASE WHEN USERID = UPPER(USERID) THEN 0 ELSE 1 END, "
                                           "CASE WHEN PASSWRD1 IS NULL THEN 1 ELSE 0 END")
                                .arg(ctx.table(Owner::Schema, tables::USERFILE.text()),
                                     dated ? QStringLiteral("USER_CREATE_DATE DESC NULLS LAST, ") : QString()),
                            {id});
    QList<db::Row> rows;
    while (q.next())
        rows << q.row();
    return rows;
}

void foldUserIds(Context& ctx) {
    auto& c = ctx.db();
    const QString users = ctx.table(Owner::Schema, tables::USERFILE.text());
    QStringList ids;
    {
        auto q = c.query(QStringLiteral("SELECT UPPER(USERID) FROM %1 WHERE USERID IS NOT NULL GROUP BY UPPER(USERID) "
                                        "HAVING COUNT(*) > 1")
                             .arg(users));
        while (q.next())
            ids << q.text(0);
    }
    for (const QString& id : ids) {
        const QList<db::Row> rows = rowsOf(ctx, id);
        const db::Row& kept = rows.first();
        QStringList removed, columns, marks;
        db::Params values;
        for (int i = 1; i < rows.size(); ++i)
            removed << QStringLiteral("%1 (%2)").arg(rows[i].text(QStringLiteral("USERID")),
                                                     rows[i].text(QStringLiteral("USERNAME")));
        for (int i = 0; i < kept.columnCount(); ++i) {
            columns << kept.columnName(i);
            marks << QStringLiteral("?");
            values.add(kept.rawValue(i));
        }
        // Rows of one id may match in every letter: all go, and the kept one comes back.
        c.execute(QStringLiteral("DELETE FROM %1 WHERE UPPER(USERID) = ?").arg(users), {id});
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(users, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  values);
        ctx.note(QStringLiteral("User id %1 was stored %2 times: the latest is kept, removed %3.")
                     .arg(id)
                     .arg(rows.size())
                     .arg(removed.join(QStringLiteral(", "))));
    }
}

}  // namespace

schema::Step userIdKey() {
    return schema::uniqueKey(0, QStringLiteral("USERFILE_USERID"), tables::USERFILE.text(), QStringLiteral("USERID"),
                             true, foldUserIds);
}

}  // namespace velto::utilities

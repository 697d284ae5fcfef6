#pragma once

#include "TestDatabase.h"
#include "utilities/security/SecurityRepairs.h"

#include <QStringList>

namespace velto::test {

// A company with a few application users beside its administrator, for the
// user and rights screens.
class UserFixture : public DatabaseTest {
protected:
    UserFixture() {
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                                        QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("MCX");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        // As user maintenance leaves USERFILE when it opens.
        utilities::repairForUserMaintenance(session);
    }

    QString table(const char* name) const { return db::qualified(session.user, QString::fromLatin1(name)); }

    void addUser(const QString& id) {
        db().execute(QStringLiteral("INSERT INTO %1 (USERID, USERNAME, RECORDID) VALUES (?, ?, '01')")
                         .arg(table("USERFILE")),
                     {id, id + QStringLiteral(" NAME")});
    }

    // One text per row of `sql`, its columns joined by "|" (NULL shows as "~").
    QStringList rows(const QString& sql, const db::Params& params = {}) {
        QStringList out;
        auto q = db().query(sql, params);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.columnCount(); ++i)
                cells << (q.isNull(i) ? QStringLiteral("~") : q.text(i));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace velto::test

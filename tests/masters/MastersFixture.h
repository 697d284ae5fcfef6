#pragma once

#include "TestDatabase.h"

#include <QApplication>
#include <QTimer>

namespace velto::test {

// A company whose main window lists four exchanges with NSE current, and a
// logged-in user.
class MastersTest : public DatabaseTest {
protected:
    MastersTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
    }

    QString table(const char* name) const { return session.table(schema::Table{name}); }

    void party(const char* code, const char* name) {
        db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) VALUES (?, ?)").arg(table("CUPARTYMST")),
                     {QString::fromLatin1(code), QString::fromLatin1(name)});
    }

    // The rows of a query, each as its columns joined by "|" (NULL as empty).
    QStringList rows(const QString& sql, const db::Params& params = {}) {
        QStringList out;
        auto q = db().query(sql, params);
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.columnCount(); ++c)
                cells << q.text(c);
            out << cells.join(u'|');
        }
        return out;
    }

    qint64 count(const char* tableName) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tableName))).toLongLong();
    }
};

// Acts on the next modal window of type W once it shows, then goes on.
template <typename W, typename Fn>
void onNextModal(Fn act) {
    QTimer::singleShot(0, [act] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window) {
            ADD_FAILURE() << "no modal window of the expected kind";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        act(*window);
    });
}

}  // namespace velto::test

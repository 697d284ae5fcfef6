#pragma once

#include "KillPoints.h"
#include "TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace velto::test {

// A statement the Query Builder lets run that ends only when stopped: the
// company's two clients joined with themselves forty times over.
inline QString endlessStatement(const QString& owner) {
    QStringList tables;
    for (int i = 1; i <= 40; ++i)
        tables << QStringLiteral("%1.CUPARTYMST T%2").arg(owner).arg(i);
    return QStringLiteral("SELECT COUNT(*) FROM ") + tables.join(QStringLiteral(", "));
}

// velto.ini of `folder` giving the Query Builder's time limit as `seconds`.
inline void setQueryTimeLimit(const QString& folder, const char* seconds) {
    QFile ini(QDir(folder).filePath(QStringLiteral("velto.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        throw std::runtime_error("velto.ini cannot be written");
    ini.write(QByteArray("[Query Builder]\nTimeLimit=") + seconds + '\n');
}

// A company with two clients and the exchanges of the main window, as an
// administrator would find it when opening a utility.
class UtilityFixture : public DatabaseTest {
protected:
    UtilityFixture() {
        session.exchanges =
            QStringList{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"), QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.finYrFrom = QDate(2024, 4, 1);
        session.vars.finYrTo = QDate(2025, 3, 31);
        for (const char* code : {"C1", "C2"})
            insert("CUPARTYMST", {{"PAR_CODE", QString::fromLatin1(code)},
                                  {"PAR_NAME", QStringLiteral("Client ") + QString::fromLatin1(code)}});
    }

    // The exchange's data locked up to `day`; an invalid day unlocks it.
    void lockUpTo(const QString& exchange, const QDate& day) {
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = ?").arg(table("CUPARA")),
                     {day.isValid() ? QVariant(day) : QVariant(), exchange});
    }

    qint64 activityRows(const QString& topic) {
        return count("USER_ACTIVITY_LOG", QStringLiteral("LOG_TOPIC = ?"), {topic});
    }

    static QStringList texts(const QList<qint64>& counts) {
        QStringList shown;
        for (qint64 n : counts)
            shown << QString::number(n);
        return shown;
    }

    // Runs the child body `name` killed at each of its points in turn until it
    // runs to its end: after every kill `state()` is one of `allowed` (what
    // was there before, or what a finished run leaves), and at the end the
    // last of them.
    void expectAllOrNothing(const char* name, const std::function<QStringList()>& state,
                            const QList<QStringList>& allowed) {
        for (int point = 1;; ++point) {
            ASSERT_LT(point, 500) << name << " never ran to its end";
            const bool killed = runKilledAt(name, point, {{QStringLiteral("source"), database.dataSourceText()}});
            const QStringList now = state();
            if (!killed) {
                EXPECT_EQ(now, allowed.last());
                return;
            }
            ASSERT_TRUE(allowed.contains(now))
                << name << " killed at point " << point << ": " << now.join(QLatin1Char(' ')).toStdString();
        }
    }
};

// A session in a child program on the database the parent named, as a
// utility's kill test runs it: every SQLite write and every step a point.
inline Session childSession() {
    Session s;
    s.con3 = connectTo(childArgument("source"));
    s.user = testCompany().owner;
    s.vars.accUser = s.user;
    s.vars.loginUserId = QStringLiteral("ADMIN");
    countSqliteWrites();
    return s;
}

}  // namespace velto::test

#include "UtilityFixture.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/SessionLock.h"
#include "platform/db/StatementLimit.h"
#include "platform/settings/SettingsFile.h"
#include "utilities/QueryBuilder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace velto;
using namespace std::chrono_literals;

namespace {

class QueryTimeLimitTest : public test::UtilityFixture {
protected:
    // A statement that passes the window's checks and ends only when stopped.
    QString endless() const { return test::endlessStatement(owner()); }

    // A statement run as the window runs it, on a thread and a reader of
    // its own, started at its making.
    struct Reading {
        std::unique_ptr<utilities::QueryBuilderLogOn> logOn;  // a window's, taken on the window's thread
        db::StatementCancel cancel;
        std::optional<db::DbError> failed;  // what it threw, if anything
        std::atomic<bool> ended{false};
        std::thread thread;
    };
    std::unique_ptr<Reading> reading(const QString& statement, std::chrono::milliseconds limit) {
        auto r = std::make_unique<Reading>();
        // The builder's own log-on, read here: the thread may not touch the session's connection.
        r->logOn = std::make_unique<utilities::QueryBuilderLogOn>(session);
        r->thread = std::thread([this, open = r->logOn->opener(), statement, limit, r = r.get()] {
            try {
                const auto reader = open();
                utilities::readTypedQuery(*reader, owner(), {owner()}, statement, limit, r->cancel);
            } catch (const db::DbError& e) {
                r->failed = e;
            }
            r->ended = true;
        });
        return r;
    }

    // Until the reading holds what a read holds: on a server the table's
    // lock (which the server's list of locks shows); an embedded company's
    // reader is quick to start.
    void untilReading(const Reading& r) {
        if (db().engine() == db::Engine::Sqlite) {
            std::this_thread::sleep_for(300ms);
            return;
        }
        const QString locked = QStringLiteral(
            "SELECT COUNT(*) FROM pg_locks L JOIN pg_class T ON T.oid = L.relation JOIN pg_namespace N ON N.oid = "
            "T.relnamespace JOIN pg_database D ON D.oid = L.database WHERE D.datname = current_database() AND "
            "T.relname = 'cupartymst' AND N.nspname = ? AND L.pid <> pg_backend_pid()");
        for (int i = 0; i < 500 && !r.ended && value(locked, {owner().toLower()}).toInt() == 0; ++i)
            std::this_thread::sleep_for(10ms);
    }

    // What a writer of another workstation meets: on an embedded company a
    // save, whose commit waits for every reader's lock; on a server the
    // start-up's repairs, which wait for every reader of the table.
    void write() {
        const auto writer = database.connect();
        db::Transaction work(*writer);
        if (writer->engine() == db::Engine::Sqlite) {
            writer->execute(
                QStringLiteral("UPDATE %1 SET PAR_NAME = 'Renamed' WHERE PAR_CODE = 'C1'").arg(table("CUPARTYMST")));
        } else {
            // Failing, as an embedded company's writer does, instead of waiting for ever.
            writer->execute(QStringLiteral("SET LOCAL lock_timeout = 10000"));
            writer->execute(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(table("CUPARTYMST")));
        }
        work.commit();
    }
};

// A statement past its limit is stopped with a message saying so, and the
// writer that came while it ran gets through instead of failing or waiting
// on it.
TEST_F(QueryTimeLimitTest, AStatementPastItsLimitIsStoppedAndNoWriterWaitsOnIt) {
    const auto r = reading(endless(), 1500ms);
    untilReading(*r);
    EXPECT_FALSE(r->ended) << "still running when the writer comes";
    try {
        write();
    } catch (const db::DbError& e) {
        ADD_FAILURE() << "the writer waited on the reader: " << e.text().toStdString();
        r->cancel.cancel();  // a statement the limit missed holds the test no longer
    }
    r->thread.join();
    ASSERT_TRUE(r->failed);
    EXPECT_TRUE(r->failed->is(db::ora::TimeLimit)) << r->failed->text().toStdString();
    EXPECT_EQ(r->failed->text(), QStringLiteral("The statement ran past its time limit and was stopped: the limit is "
                                                "1.5 seconds"));
    if (db().engine() == db::Engine::Sqlite) {
        EXPECT_EQ(value(QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = 'C1'").arg(table("CUPARTYMST"))),
                  QStringLiteral("Renamed"));
    }
}

// Cancel stops the statement at once, whenever it is pressed, and says so
// apart from the limit; a statement within its limit reads as before.
TEST_F(QueryTimeLimitTest, CancelStopsTheStatementAndAShortOneReadsItsRows) {
    for (const auto wait : {0ms, 300ms}) {
        const auto r = reading(endless(), 60s);
        std::this_thread::sleep_for(wait);
        r->cancel.cancel();
        r->thread.join();
        ASSERT_TRUE(r->failed) << wait.count();
        EXPECT_TRUE(r->failed->is(db::ora::Cancelled)) << r->failed->text().toStdString();
    }
    db::StatementCancel cancel;
    const utilities::QueryBuilderLogOn logOn(session);
    const auto reader = logOn.open();
    const ResultRows read = utilities::readTypedQuery(
        *reader, owner(), {owner()},
        QStringLiteral("SELECT PAR_CODE FROM %1 ORDER BY PAR_CODE").arg(table("CUPARTYMST")), 1s, cancel);
    EXPECT_EQ(read.rows, (QList<QStringList>{{QStringLiteral("C1")}, {QStringLiteral("C2")}}));
}

// Any session may take any advisory lock on a server: a statement that
// computes a program lock's key from its name, as the keys were once made
// (the first eight bytes of the name's SHA-256), and holds it while it
// runs, keeps no batch of another workstation from its run.
TEST_F(QueryTimeLimitTest, OnAServerAStatementCannotHoldTheProgramsLocks) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded company's locks are files no statement reaches";
    const QString name = QStringLiteral("batch:%1:NSE").arg(owner());
    // The key as the locks were once keyed: the name's SHA-256, its first
    // eight bytes read as one signed number, as a statement typed in the
    // window can compute it; the server lists it as its two halves.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    const auto key = qFromBigEndian<qint64>(digest.constData());
    const auto r = reading(
        QStringLiteral("SELECT pg_try_advisory_lock(%1), pg_sleep(30) FROM %2").arg(key).arg(table("CUPARTYMST")), 60s);
    const QString taken = QStringLiteral(
        "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
        "objsubid = 1 AND CAST(classid AS BIGINT) = ? AND CAST(objid AS BIGINT) = ?");
    const db::Params halves{qint64(quint32(quint64(key) >> 32)), qint64(quint32(quint64(key)))};
    for (int i = 0; i < 500 && !r->ended && value(taken, halves).toInt() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(value(taken, halves).toInt(), 1) << "the statement holds the key it computed";
    const auto batch = database.connect();
    EXPECT_TRUE(db::SessionLock::tryTake(*batch, name)) << "the batch runs";
    r->cancel.cancel();
    r->thread.join();
}

// A reader closed while its statements are confined (its window shut on a
// lost connection) ends the confinement without failing the program.
TEST_F(QueryTimeLimitTest, ConfinedReadsEndQuietlyOnAReaderClosedUnderThem) {
    const utilities::QueryBuilderLogOn logOn(session);
    const auto reader = logOn.open();
    {
        db::ConfinedReads confined(*reader, {owner(), {QStringLiteral("CUPARTYMST")}, {}}, {owner()});
        EXPECT_TRUE(confined.query(QStringLiteral("SELECT PAR_CODE FROM %1").arg(table("CUPARTYMST"))).next());
        reader->close();
    }
    EXPECT_FALSE(reader->isOpen());
}

// The limit is a setting of the application folder, in seconds.
TEST_F(QueryTimeLimitTest, TheLimitIsASettingWithADefault) {
    QTemporaryDir app;
    EXPECT_EQ(utilities::queryTimeLimit(app.path()), utilities::kDefaultQueryTimeLimit);
    const auto set = [&](const char* text) { test::setQueryTimeLimit(app.path(), text); };
    set("2.5");
    EXPECT_EQ(utilities::queryTimeLimit(app.path()), 2500ms);
    for (const char* wrong : {"ten", "0", "-3"}) {
        set(wrong);
        EXPECT_THROW(utilities::queryTimeLimit(app.path()), settings::SettingsError) << wrong;
    }
}

}  // namespace

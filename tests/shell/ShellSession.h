#pragma once

#include "TestDatabase.h"
#include "common/PasswordHash.h"
#include "shell/Credentials.h"
#include "shell/SchemaRepairs.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace velto::test {

// Acts on the modal window `name` once it is the active one.
inline void whenModal(const QString& name, std::function<void(QWidget*)> act, int tries = 1000) {
    QTimer::singleShot(10, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name)
            act(modal);
        else if (tries > 0)
            whenModal(name, act, tries - 1);
    });
}

// Lets a quit that an earlier program end left pending run out, so that
// modal windows of this test get their own event loops.
inline void settleEventLoop() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

// The database selection logs on to `database` with the accounts of a
// credentials file in `folder`.
inline void useCredentialsOf(const TestDatabase& database, const QString& folder) {
    shell::Credentials credentials;
    if (testEngine() == db::Engine::Postgres) {
        shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
        server.users.insert(QStringLiteral("USER2"), database.account());
        server.passwords.insert(QStringLiteral("PUSER21"), database.password());
    }
    const QString path = folder + QStringLiteral("/credentials.ini");
    credentials.save(path);
    qputenv("VELTO_CREDENTIALS", path.toUtf8());
}

// A company as the start-up leaves it for the log-in, with users to log in.
class ShellSession : public DatabaseTest {
protected:
    void SetUp() override {
        shell::runStartUp(session);
        shell::repairForLogIn(session);
    }

    // A user of USERFILE with a salted hash of `password`; NULL columns where
    // the values are invalid QVariants.
    void addUser(const QString& id, const QString& password, const QVariant& level = {},
                 const QVariant& multiLogin = {}, const QVariant& machineIp = {}, const QVariant& definedIp = {}) {
        db().execute(QStringLiteral("INSERT INTO %1 (USERID, PASSWRD1, RECORDID1, MULTILOGIN, MACHINEIP, USER_DEF_IP) "
                                    "VALUES (?, ?, ?, ?, ?, ?)")
                         .arg(table("USERFILE")),
                     {id, hashPassword(password), level, multiLogin, machineIp, definedIp});
    }

    QString table(const char* name) const { return db::qualified(owner(), QString::fromLatin1(name)); }

    // The first column of the first row, read on a connection of its own.
    QVariant read(const QString& sql, const db::Params& params = {}) const {
        return database.connect()->scalar(sql, params);
    }
    int count(const char* tableName, const QString& where = QStringLiteral("1 = 1"), const db::Params& params = {}) const {
        return read(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(tableName), where), params).toInt();
    }
};

}  // namespace velto::test

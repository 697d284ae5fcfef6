#pragma once

// A fresh, empty company for one benchmark run: SQLite in a temporary
// folder, or a database of its own on the server $VELTO_BENCH_PG names,
// dropped with it. Each part seeds what it measures on top.

#include "common/Session.h"

#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace velto::bench {

class EmptyCompany {
public:
    // `engine` is "sqlite" or "postgres"; the financial year runs from
    // `finYrFrom` for a year; the administrator ADMIN is logged in.
    EmptyCompany(const QString& engine, const QString& owner, const QDate& finYrFrom);
    ~EmptyCompany();
    EmptyCompany(const EmptyCompany&) = delete;
    EmptyCompany& operator=(const EmptyCompany&) = delete;

    Session& session() { return session_; }
    // A path inside the run's temporary folder.
    QString place(const QString& name) const { return folder_.filePath(name); }

    // Where the engine itself reaches the company, for a yardstick that
    // bypasses the program: an owner's file on SQLite (empty on a server),
    // and the server's connection (empty on SQLite), the account beside it.
    QString ownerFile(const QString& owner) const;
    struct Server {
        QString uri;  // the company's database, without account
        QString account, password;
    };
    const Server& server() const { return server_; }

private:
    QTemporaryDir folder_;
    QString name_;
    QString companyFolder_;
    Server server_;
    std::unique_ptr<db::Connection> maintenance_;
    Session session_;
};

// Registers `owner` in SYSTEM.DBMAST as the separate back office of
// `exchange` under the link `link` (the registry made when missing), and has
// the session read the registry again.
void registerSibling(Session& s, const QString& exchange, const QString& link, const QString& owner);

}  // namespace velto::bench

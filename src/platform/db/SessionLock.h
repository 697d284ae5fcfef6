#pragma once

#include <QString>
#include <memory>

namespace velto::db {

class Connection;

// A lock held across transactions while the object lives, and freed when
// its connection closes or its program ends, however it ends: work that
// spans many transactions and runs once at a time, as one daily batch per
// company and exchange. A server keeps it as a session lock of the
// connection; an embedded company as an operating-system lock on a file in
// its folder. Two holders conflict even inside one program, on one
// connection too. The lock must go before its connection does.
class SessionLock {
public:
    // Nothing while another holder has `name`, at once while it is a living
    // program (a server asks again only while a holder's statement runs,
    // which may be a dead program's it has yet to free). Throws DbError
    // when an embedded company's lock file cannot be opened.
    static std::unique_ptr<SessionLock> tryTake(Connection& connection, const QString& name);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

private:
    SessionLock(Connection& connection, QString name, int descriptor);
    Connection& connection_;
    QString name_;
    int descriptor_;  // the lock file's; -1 on a server
};

}  // namespace velto::db

#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

struct Session;

// A separate database of the installation (an Oracle-era database link):
// here another owner of the same server or folder.
struct SiblingDatabase {
    QString exchange;
    QString link;   // LINKNAME, a checked identifier
    QString owner;  // DBUSER, a checked owner; SYSADM when the registry leaves it empty

    // OWNER.TABLE of one of its tables, both names checked.
    QString table(const QString& name) const;
};

// The separate databases the installation registers in SYSTEM.DBMAST
// (SEP_DB 'Y': the NSE capital market, COM, BSE and the depositories DP and
// DPC), read once per session by the start-up and kept in the session.
class SiblingDatabases {
public:
    // None when the installation has no registry. A row whose link or owner
    // is no valid name is refused: it counts as not registered and keeps why.
    static SiblingDatabases read(const Session& s);

    // The separate database of `exchange`; none when it is not registered,
    // its link is empty, it names the session's own owner or its row was
    // refused. None is never queried.
    std::optional<SiblingDatabase> of(const QString& exchange) const;
    // Why the registry row of `exchange` was refused; empty when it was not.
    QString refusal(const QString& exchange) const;

private:
    QList<SiblingDatabase> databases_;
    QList<std::pair<QString, QString>> refusals_;  // exchange, why
    QString localOwner_;
};

}  // namespace velto

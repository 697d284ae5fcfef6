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
    QString link;   // LINKNAME, checked as an identifier where it is used
    QString owner;  // DBUSER; SYSADM when the registry leaves it empty
};

// The separate databases the installation registers in SYSTEM.DBMAST
// (SEP_DB 'Y'), read once per session by the start-up and kept in the session.
class SiblingDatabases {
public:
    // None when the installation has no registry.
    static SiblingDatabases read(const Session& s);

    // The separate database of `exchange`; none when it is not registered,
    // its link is empty or it names the session's own owner.
    std::optional<SiblingDatabase> of(const QString& exchange) const;

private:
    QList<SiblingDatabase> databases_;
    QString localOwner_;
};

}  // namespace velto

#pragma once

#include "Connection.h"

#include <stdexcept>

namespace velto::db {

class BackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a backup went.
struct BackupFiles {
    QString dump;  // <folder>/<name>.dat
    QString log;   // <folder>/<name>.log
};

// One consistent backup of the whole company database the connection works
// on, every owner of it (the installation's shared tables among them):
// `<name>.dat` and its log `<name>.log` in `folder`, each written under a
// temporary name and put in place only once complete, so that a failed
// backup leaves the earlier one as it was.
//   An embedded company: every owner file copied by SQLite's online backup
//   inside one read snapshot, each copy checked by its integrity check, the
//   copies zipped; unzipped into a folder, they are the company again.
//   A server: one pg_dump in its custom format (one snapshot), restored by
//   pg_restore. The password reaches it in a password file of its own,
//   readable by its owner only and removed after, never on its command line
//   or in the log.
// `name` must be a plain file name. Throws BackupError, with the tool's own
// text, when the backup fails. The connection must have no open transaction.
BackupFiles backupCompany(Connection& c, const QString& account, const QString& password, const QString& folder,
                          const QString& name);

}  // namespace velto::db

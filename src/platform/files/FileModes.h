#pragma once

#include <QIODevice>
#include <QString>

class QFile;

// Client and money files (notes, statements, ledgers, bills and invoices,
// registration and upload files, exports, the imports' logs and bad-line
// files, page files, signed copies, locks) carry names, addresses, codes and
// trades: they are their user's alone. Every writer of such a file calls
// these: each file 0600 from its making, each folder made for
// one 0700; folders that exist keep their modes. The process's file-creation
// mask is never touched, so the files other threads make meanwhile keep
// theirs.
//
// A folder that carries a default ACL is one the site shares on purpose (a
// mail robot's group reads it): what is made inside it keeps the modes that
// ACL gives it.
namespace velto::files {

// Whether a file follows the folder's default ACL, where the site shares the
// folder on purpose, or is its user's alone wherever it is (the site's
// settings, its secrets, signing keys).
enum class Sharing { AsFolder, OwnerOnly };

// Opens `file` (a SaveFile, or a QFile it may make) with `mode`, which must
// write, in a folder that is there: a file it makes is made its user's alone
// (or as the folder's ACL has it), never made wider and narrowed after; one
// that was there (an older version's) is narrowed before the caller writes a
// byte. False, with the device's error, when it cannot be opened or kept so
// (a SaveFile then commits nothing).
bool openPrivate(QFile& file, QIODevice::OpenMode mode = QIODevice::WriteOnly, Sharing sharing = Sharing::AsFolder);

// A file another library wrote under `path` (a workbook, an archive, a copy
// of a database), made its user's alone before it takes its final name.
// False when its mode cannot be set.
bool keepPrivate(const QString& path);

// `folder` and those above it that are missing, each made 0700. False when
// it cannot be made.
bool makePrivateFolder(const QString& folder);

}  // namespace velto::files

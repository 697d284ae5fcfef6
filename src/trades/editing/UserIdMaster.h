#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QList>
#include <optional>

namespace velto::trades {

// The six kinds of row of the terminal user-id master CUBRANCHFILE, each
// named on the screen by the caption of its option.
enum class UserIdKind {
    BranchId,     // "Branch Id": maps a terminal user id to its clients (no record type)
    ValidBranch,  // "Valid Branch/TM" ("A")
    Prefix,       // "Prefix In ClientCode" ("P")
    ValidCode,    // "Valid Code" ("V"), with its reverse code
    ValidMg13,    // "Valid Code For MG13 Import" ("M")
    ValidCtcl,    // "Valid CTCL" ("C")
};

// The record type letter of a kind; empty for "Branch Id".
QString recordType(UserIdKind kind);

// The column a list search looks in.
enum class UserIdSearch { UserId, ClientId, ProClient, CtclId, Prefix };

// One row of the master as the screen shows it.
struct UserIdRow {
    QString userId, clientId, proClient, reverseCode, ctclId, prefix, remarks;
    QString recordType;
    qint64 rowId = 0;
};

// What the maintenance screen hands over. The user id, account code and
// pro-client code are trimmed before use; the other values are taken as typed.
struct UserIdEntry {
    QString exchange;
    UserIdKind kind = UserIdKind::BranchId;
    QString userId, account, proClient, reverseCode, ctclId, prefix, remark;
    qint64 rowId = 0;  // the row last picked in the list; 0 when none
};

// The terminal user-id master: the member's codes as the exchanges' files
// write them, mapped per exchange to clients or listed as codes the imports
// take. Each save and delete is one transaction.
class UserIdMaster {
public:
    explicit UserIdMaster(Session& s) : s_(s) {}

    // The rows of one exchange and kind that carry a user id, narrowed, when
    // `search` is not empty, to those whose column begins with it in either case.
    QList<UserIdRow> list(const QString& exchange, UserIdKind kind, UserIdSearch column = UserIdSearch::UserId,
                          const QString& search = {}) const;
    // The look-up list: the rows of one exchange and kind whose user id
    // begins with `typed` as typed (case counts), by user id.
    QList<UserIdRow> lookup(const QString& exchange, UserIdKind kind, const QString& typed) const;
    // The first row of the exchange and kind whose user id is `userId`.
    std::optional<UserIdRow> findByUserId(const QString& exchange, UserIdKind kind, const QString& userId) const;
    std::optional<UserIdRow> findByRow(qint64 rowId) const;

    // Inserts or updates the row of the entry's identity. A blank user id
    // saves nothing and says nothing; a code already listed of a kind that
    // keeps its first row says so rather than claiming a save.
    RunResult save(const UserIdEntry& entry);
    // Removes the rows of the entry's kind; "Nothing to delete" when none matched.
    RunResult remove(const UserIdEntry& entry);

private:
    Session& s_;
};

}  // namespace velto::trades

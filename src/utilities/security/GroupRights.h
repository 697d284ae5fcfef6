#pragma once

#include "common/Session.h"

#include <QList>
#include <QSet>

namespace velto::utilities {

// Account groups a user holds a right on: in vouchers dated before his data
// lock (VOUUSERFILE), or on opening balances (OPBALUSERFILE). User ids are
// stored and compared upper-cased, as every reader compares them.
enum class GroupRight { Voucher, OpeningBalance };

struct AccountGroup {
    QString code;
    QString description;
};

// The top-level groups of the group master, by code.
QList<AccountGroup> topLevelGroups(const Session& s);
// Codes of the groups the user holds the right on.
QSet<QString> grantedGroupCodes(const Session& s, GroupRight right, const QString& userId);
// Replaces the user's groups with `granted`, all or nothing.
void saveGroupRights(const Session& s, GroupRight right, const QString& userId, const QList<AccountGroup>& granted);

}  // namespace velto::utilities

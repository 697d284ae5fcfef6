#pragma once

#include "common/Session.h"

namespace velto::clients {

struct GroupMember {
    QString code, name;
};

// Client groups (ACGROUP): a group is its member rows and exists while it
// has one. Reports, exports and the SPAN margin filter clients by them.
class ClientGroups {
public:
    explicit ClientGroups(const Session& s) : s_(s) {}

    // The members still in the client master, by code (exact group id).
    QList<GroupMember> members(const QString& group) const;
    // Replaces the group's members in one transaction; empty codes are
    // passed over, a code entered twice is two rows. Nothing for an empty id.
    void save(const QString& group, const QStringList& codes) const;

private:
    const Session& s_;
};

// The group ids that begin with `prefix` (letter case counting), in code order.
QStringList groupIds(const Session& s, const QString& prefix = {});

}  // namespace velto::clients

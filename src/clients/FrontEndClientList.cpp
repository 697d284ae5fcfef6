/*
 * Keeps one CLIENT_LIST row per client code by trying an UPDATE first and inserting only when it
 * touched no row.
 */
#include "FrontEndClientList.h"

namespace velto::clients {

void FrontEndClientList::keep(const FrontEndClient& client) {
    auto& c = s_.db();
    const QString table = s_.table(tables::CLIENT_LIST);
    if (c.execute(
            QStringLiteral("UPDATE %1 SET NAME = ?, PANNO = ?, GROUPCD = ?, GROUPADMIN = ? WHERE CODE = ?").arg(table),
            {client.name, client.pan, client.groupCd, client.groupAdmin, client.code}) > 0)
        return;
    // BRANCH is bound here only, which is why a later save cannot change the branch first listed.
    c.execute(
        QStringLiteral("INSERT INTO %1 (CODE, NAME, PANNO, GROUPCD, GROUPADMIN, BRANCH) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(table),
        {client.code, client.name, client.pan, client.groupCd, client.groupAdmin, client.branch});
}

}  // namespace velto::clients

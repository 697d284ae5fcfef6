/*
 * Decodes, lists, changes and copies the three-flag menu rights in MNUFILE. olderMenuFlags() and
 * olderSectype() translate between the stored text and the struct, and the per-caption read and
 * save go through them. The copy moves the stored text directly in SQL. User ids are compared
 * exactly as given here, without upper-casing.
 */
#include "OlderMenuRights.h"

#include "SecurityRight.h"

#include <algorithm>

namespace velto::utilities {

OlderMenuFlags olderMenuFlags(const QString& sectype) {
    // The length test makes short text readable: "01" gives viewPrint alone, and empty text gives
    // no flag.
    const auto at = [&](int i) { return i < sectype.size() && sectype[i] == QLatin1Char('1'); };
    return {at(0), at(1), at(2)};
}

QString olderSectype(const OlderMenuFlags& flags) {
    const auto digit = [](bool flag) { return flag ? QLatin1Char('1') : QLatin1Char('0'); };
    // A full lock clears the other two on writing: all three set gives "001", editDelAdd alone
    // gives "100". Text "111" therefore comes back as "001" after a read and a save.
    const bool others = !flags.fullLock;
    const QChar digits[] = {digit(others && flags.editDelAdd), digit(others && flags.viewPrint), digit(flags.fullLock)};
    return QString(digits, 3);
}

QList<OlderMenuItem> olderMenuTree(const Session& s, const QString& user) {
    // One read of the user's rows; ids ordered in C++, whatever the collation.
    QList<std::pair<QString, QString>> rows;
    auto q = s.db().query(
        QStringLiteral("SELECT MNUID, MNUNAME FROM %1 WHERE USERID = ?").arg(s.table(tables::MNUFILE)), {user});
    while (q.next())
        rows.append({q.text(0), q.text(1)});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<OlderMenuItem> tree;
    for (const auto& [id, caption] : rows) {
        if (id.size() != 1)
            continue;
        OlderMenuItem item{caption, {}};
        // Exactly three characters: "A" takes "A01" but not "A011". Rows with ids of other lengths
        // appear nowhere in the tree. The sort above puts the captions in id order.
        for (const auto& [childId, childCaption] : rows)
            if (childId.size() == 3 && childId.startsWith(id))
                item.items << childCaption;
        tree.append(item);
    }
    return tree;
}

std::optional<OlderMenuFlags> olderMenuFlagsOf(const Session& s, const QString& user, const QString& caption) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT SECTYPE FROM %1 WHERE MNUNAME = ? AND USERID = ?").arg(s.table(tables::MNUFILE)),
        {caption, user});
    if (!row)
        return std::nullopt;
    return olderMenuFlags(row->text(0));
}

void saveOlderMenuFlags(const Session& s, const QString& user, const QString& caption, const OlderMenuFlags& flags) {
    requireSecurityRight(s);
    s.db().execute(
        QStringLiteral("UPDATE %1 SET SECTYPE = ? WHERE MNUNAME = ? AND USERID = ?").arg(s.table(tables::MNUFILE)),
        {olderSectype(flags), caption, user});
}

void copyOlderMenuRights(const Session& s, const QString& from, const QString& to) {
    requireSecurityRight(s);
    const QString table = s.table(tables::MNUFILE);
    db::Transaction transaction(s.db());
    // MAX keeps the subquery to one value when the source holds a caption twice: of "010" and
    // "100" it takes "100". EXISTS spares the captions the source lacks, which would otherwise be
    // set to NULL. The marks bind in the order from, to, from.
    s.db().execute(QStringLiteral("UPDATE %1 SET SECTYPE = (SELECT MAX(F.SECTYPE) FROM %1 F WHERE F.USERID = ? "
                                  "AND F.MNUNAME = %1.MNUNAME) WHERE USERID = ? AND EXISTS (SELECT 1 FROM %1 F "
                                  "WHERE F.USERID = ? AND F.MNUNAME = %1.MNUNAME)")
                       .arg(table),
                   {from, to, from});
    transaction.commit();
}

QList<schema::Step> olderMenuRightsSteps() {
    return {schema::createTable(0, QStringLiteral("MNUFILE"),
                                QStringLiteral("(USERID VARCHAR2(20), MNUID VARCHAR2(10), MNUNAME VARCHAR2(50), "
                                               "SECTYPE VARCHAR2(3))"))};
}

}  // namespace velto::utilities

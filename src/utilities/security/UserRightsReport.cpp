/*
 * Reads users and their menu rights with one joined query, gathers the joined rows into a record
 * per user, and flattens those records into report rows. The row builder sorts a user's rights in
 * memory, so the query only has to keep the rows of one user together. The last function puts
 * these rows, the company name and a sentence describing the selection on the named layout.
 * Nothing is kept between calls, so a new request reads the database again.
 */
#include "UserRightsReport.h"

#include "MenuSecurity.h"
#include "common/LikePattern.h"
#include "common/UserId.h"

#include <algorithm>

namespace velto::utilities {

namespace {

// An empty rights list is a valid state: it means the join found no rights row for the user under
// the requested menu.
struct UserRow {
    QString id, name, level, multiLogin;
    QList<MenuRight> rights;
};

QString flag(bool set) { return set ? QStringLiteral("Y") : QStringLiteral("N"); }

// A missing end is put into words, so a request with only a lower end reads "Users ... to last";
// with neither end it reads "All users".
QString selectionText(const UserRightsRequest& r) {
    const QString users = r.fromUser.isEmpty() && r.toUser.isEmpty()
                              ? QStringLiteral("All users")
                              : QStringLiteral("Users %1 to %2")
                                    .arg(r.fromUser.isEmpty() ? QStringLiteral("first") : normalisedUserId(r.fromUser),
                                         r.toUser.isEmpty() ? QStringLiteral("last") : normalisedUserId(r.toUser));
    return r.menuId.isEmpty() ? users : users + QStringLiteral(", menu ") + r.menuId;
}

// The users of the range with their rights rows, read in one statement.
QList<UserRow> readUsers(const Session& s, const UserRightsRequest& request) {
    // The conditions on the rights table belong in the ON clause. In the WHERE clause they would
    // drop the users without a matching rights row, which the LEFT JOIN is there to keep. WHERE 1
    // = 1 lets the optional range conditions be appended with AND.
    QString sql = QStringLiteral(
                      "SELECT u.USERID, u.USERNAME, u.RECORDID1, u.MULTILOGIN, m.MNUID, m.MNUNAME, "
                      "m.MNUTYPE, m.SECTYPE FROM %1 u LEFT JOIN %2 m ON UPPER(m.USERID) = UPPER(u.USERID) "
                      "AND m.MNUID <> 'K' AND m.MNUID LIKE ? ESCAPE '\\' WHERE 1 = 1")
                      .arg(s.table(tables::USERFILE), s.table(tables::CUMNUFILE));
    // Parameters are bound by position: the menu pattern comes first because its placeholder
    // stands in the join, ahead of those of the range.
    db::Params params{beginsWith(request.menuId)};
    if (!request.fromUser.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(u.USERID) >= ?");
        params.add(normalisedUserId(request.fromUser));
    }
    if (!request.toUser.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(u.USERID) <= ?");
        params.add(normalisedUserId(request.toUser));
    }
    sql += QStringLiteral(" ORDER BY UPPER(u.USERID)");
    QList<UserRow> users;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        // Only the last user is compared, which relies on the ORDER BY: rows for A, A, B make two
        // users, the first with two rights.
        if (users.isEmpty() || users.last().id != q.text(0))
            users.append({q.text(0),
                          q.text(1),
                          q.text(2) == QLatin1String("00") ? QStringLiteral("Administrator") : QStringLiteral("User"),
                          q.text(3),
                          {}});
        // A null menu id is the empty side of the LEFT JOIN, not a right, so the user's list stays
        // empty.
        if (!q.isNull(4))
            users.last().rights.append({q.text(4), q.text(5), q.text(6), menuFlags(q.text(7))});
    }
    return users;
}

}  // namespace

report::ReportData userRightsData(const Session& s, const UserRightsRequest& request) {
    report::ReportData data;
    data.fields = {QStringLiteral("USERID"),     QStringLiteral("USERNAME"), QStringLiteral("USERLEVEL"),
                   QStringLiteral("MULTILOGIN"), QStringLiteral("SEQ"),      QStringLiteral("CAPTION"),
                   QStringLiteral("LOCKED"),     QStringLiteral("VIEWS"),    QStringLiteral("ADDS"),
                   QStringLiteral("EDITS"),      QStringLiteral("DELETES")};
    using Kind = db::FieldKind;
    // Kinds match the field names by position, and a row is built as four user values plus seven
    // rights values; a new column must be added to both lists and to both kinds of row below.
    data.kinds = {Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Number, Kind::Text,
                  Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text};
    for (UserRow& user : readUsers(s, request)) {
        const QVariantList who{user.id, user.name, user.level, user.multiLogin};
        if (user.rights.isEmpty()) {
            // Number 0 marks the row without a caption, as real rights are numbered from 1. It
            // also appears when the user has rights but none under the requested menu.
            data.rows.push_back(
                who + QVariantList{0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
            continue;
        }
        // The query does not order the rights within a user, so this sort decides their sequence;
        // rights that compare equal keep the order they were read in.
        std::stable_sort(user.rights.begin(), user.rights.end(), inMenuOrder);
        int seq = 0;
        for (const MenuRight& right : user.rights) {
            const QString caption = withoutAccessKeys(right.name);
            // Type "1" stands flush left, and other types get two leading blanks, added after the
            // access keys are removed.
            data.rows.push_back(
                who + QVariantList{++seq, right.type == QLatin1String("1") ? caption : QStringLiteral("  ") + caption,
                                   flag(right.flags[FullLock]), flag(right.flags[View]), flag(right.flags[Add]),
                                   flag(right.flags[Edit]), flag(right.flags[Delete])});
        }
    }
    return data;
}

std::shared_ptr<report::Report> userRightsReport(const Session& s, const UserRightsRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kUserRightsLayout)));
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("selection"), selectionText(request));
    r->setDataSource(userRightsData(s, request));
    return r;
}

}  // namespace velto::utilities

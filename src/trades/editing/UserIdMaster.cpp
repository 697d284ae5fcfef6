/*
 * Reads and maintains the rows of one table, CUBRANCHFILE, in which several kinds of row stand
 * together and are told apart by RECORDTYPE. The reads select the same columns and turn each
 * record into a UserIdRow through one template; saving and removing first build a WHERE clause
 * that names the entry's row, then write in a transaction. SQL text and bound values grow side by
 * side: a helper that puts a placeholder into the text also adds its value to the Params it is
 * handed, so calls have to follow the order of the placeholders.
 */
#include "UserIdMaster.h"

#include "common/ColumnLimits.h"
#include "common/LikePattern.h"
#include "platform/db/Dialect.h"

namespace velto::trades {

namespace {

// readRow reads these by position, 0 to 8, into the fields of UserIdRow in their declared order. A
// column put in the middle shifts every field after it, so all three change together.
const QString kColumns = QStringLiteral(
    "BRANCHCODE, CLIENTID, PROCLIENT, BROKERCODE, CTCLID, PREFIX, REMARKS, "
    "RECORDTYPE, ROW_ID");

ui::Message information(const QString& title, const QString& text) {
    return {title, text, ui::Icon::Information, ui::Buttons::Ok};
}

// The kind's condition, its letter bound where it has one.
QString kindCondition(UserIdKind kind, db::Params& params) {
    // No `=` comparison matches NULL, so this kind needs IS NULL, and nothing is bound because the
    // text holds no placeholder.
    if (kind == UserIdKind::BranchId)
        return QStringLiteral("RECORDTYPE IS NULL");
    // The letter goes to the end of `params`, so values for placeholders earlier in the statement
    // must be there already.
    params.add(recordType(kind));
    return QStringLiteral("RECORDTYPE = ?");
}

// `column = value`, or `column IS NULL` for a blank value: blanks are stored as NULL.
QString equalOrNull(const QString& column, const QString& value, db::Params& params) {
    if (value.isEmpty())
        return column + QStringLiteral(" IS NULL");
    params.add(value);
    return column + QStringLiteral(" = ?");
}

QString searchedColumn(UserIdSearch column) {
    switch (column) {
    case UserIdSearch::UserId:
        return QStringLiteral("BRANCHCODE");
    case UserIdSearch::ClientId:
        return QStringLiteral("CLIENTID");
    case UserIdSearch::ProClient:
        return QStringLiteral("PROCLIENT");
    case UserIdSearch::CtclId:
        return QStringLiteral("CTCLID");
    case UserIdSearch::Prefix:
        return QStringLiteral("PREFIX");
    }
    return QStringLiteral("BRANCHCODE");
}

// A row of kColumns, from a query or a row read.
template <class Record>
UserIdRow readRow(const Record& r) {
    return {r.text(0), r.text(1), r.text(2),
            r.text(3), r.text(4), r.text(5),
            r.text(6), r.text(7), r.value(8).toLongLong()};
}

// The values an entry writes, trimmed where the master compares them trimmed.
struct Written {
    QString userId, account, proClient, ctclTrimmed;
};

}  // namespace

QString recordType(UserIdKind kind) {
    switch (kind) {
    case UserIdKind::BranchId:
        return {};
    case UserIdKind::ValidBranch:
        return QStringLiteral("A");
    case UserIdKind::Prefix:
        return QStringLiteral("P");
    case UserIdKind::ValidCode:
        return QStringLiteral("V");
    case UserIdKind::ValidMg13:
        return QStringLiteral("M");
    case UserIdKind::ValidCtcl:
        return QStringLiteral("C");
    }
    return {};
}

QList<UserIdRow> UserIdMaster::list(const QString& exchange, UserIdKind kind, UserIdSearch column,
                                    const QString& search) const {
    // Binding order is exchange, then the letter that kindCondition adds for kinds that have one,
    // then the search pattern. A search among Prefix rows binds three values, one among Branch Id
    // rows two.
    db::Params params{exchange};
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ? AND BRANCHCODE IS NOT NULL AND %3")
                      .arg(kColumns, s_.table(tables::CUBRANCHFILE), kindCondition(kind, params));
    if (!search.isEmpty()) {
        // Upper-casing both the column and the pattern makes either case match. The C++ literal
        // gives SQL a single backslash, after which % or _ in the pattern stands for itself.
        sql += QStringLiteral(" AND UPPER(%1) LIKE ? ESCAPE '\\'").arg(searchedColumn(column));
        params.add(beginsWith(search.toUpper()));
    }
    sql += QStringLiteral(" ORDER BY ROW_ID");
    QList<UserIdRow> rows;
    for (db::Query q = s_.db().query(sql, params); q.next();)
        rows << readRow(q);
    return rows;
}

QList<UserIdRow> UserIdMaster::lookup(const QString& exchange, UserIdKind kind, const QString& typed) const {
    db::Params params{exchange};
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ? AND BRANCHCODE IS NOT NULL AND %3")
                      .arg(kColumns, s_.table(tables::CUBRANCHFILE), kindCondition(kind, params));
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" AND BRANCHCODE LIKE ? ESCAPE '\\'");
        params.add(beginsWith(typed));
    }
    sql += QStringLiteral(" ORDER BY %1, ROW_ID").arg(s_.db().dialect().binaryText(QStringLiteral("BRANCHCODE")));
    QList<UserIdRow> rows;
    for (db::Query q = s_.db().query(sql, params); q.next();)
        rows << readRow(q);
    return rows;
}

std::optional<UserIdRow> UserIdMaster::findByUserId(const QString& exchange, UserIdKind kind,
                                                    const QString& userId) const {
    db::Params params{exchange, userId.trimmed()};
    // Several rows can carry one user id, so the order by ROW_ID decides that the lowest row id is
    // the one returned. The stored user id is trimmed as well as the given one, so padding on
    // either side does not hide a match.
    const auto row = s_.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ? AND TRIM(BRANCHCODE) = ? "
                                                     "AND %3 ORDER BY ROW_ID")
                                          .arg(kColumns, s_.table(tables::CUBRANCHFILE), kindCondition(kind, params)),
                                      params);
    if (!row)
        return std::nullopt;
    return readRow(*row);
}

std::optional<UserIdRow> UserIdMaster::findByRow(qint64 rowId) const {
    if (rowId <= 0)
        return std::nullopt;
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE ROW_ID = ?").arg(kColumns, s_.table(tables::CUBRANCHFILE)), {rowId});
    if (!row)
        return std::nullopt;
    return readRow(*row);
}

// Checks every value against its column, looks for a row with the entry's identity, then inserts,
// updates or leaves it alone. result.rows stays 0 when the row is left alone, and the final
// message depends on it.
RunResult UserIdMaster::save(const UserIdEntry& e) {
    RunResult result;
    const Written w{e.userId.trimmed(), e.account.trimmed(), e.proClient.trimmed(), e.ctclId.trimmed()};
    if (w.userId.isEmpty())
        return result;

    // What each kind stores beside its user id, exchange and record type.
    std::vector<std::pair<const char*, QString>> stored;
    // This list serves the check against the columns and the INSERT; the UPDATE further down names
    // its own columns, so a new stored column of an updated kind belongs in both places.
    switch (e.kind) {
    case UserIdKind::BranchId:
        stored = {{"CLIENTID", w.account}, {"PROCLIENT", w.proClient}, {"BROKERCODE", e.reverseCode},
                  {"CTCLID", e.ctclId},    {"PREFIX", e.prefix},       {"REMARKS", e.remark}};
        break;
    case UserIdKind::Prefix:
        stored = {{"CLIENTID", w.account}, {"PROCLIENT", w.proClient}, {"CTCLID", e.ctclId}};
        break;
    case UserIdKind::ValidCode:
        stored = {{"BROKERCODE", e.reverseCode}, {"CTCLID", e.ctclId}};
        break;
    case UserIdKind::ValidBranch:
        stored = {{"CTCLID", e.ctclId}};
        break;
    case UserIdKind::ValidCtcl:
        stored = {{"CTCLID", w.ctclTrimmed}};
        break;
    case UserIdKind::ValidMg13:
        break;
    }
    const ColumnLimits limits(s_, tables::CUBRANCHFILE);
    // Put in front, these two are checked first and lead the INSERT's column list. They are stored
    // for every kind, so the switch above leaves them out.
    stored.insert(stored.begin(), {{"BRANCHCODE", w.userId}, {"EXCHANGE", e.exchange}});
    for (const auto& [column, value] : stored)
        if (const QString misfit = limits.misfit(QLatin1String(column), value); !misfit.isEmpty()) {
            result.outcome = Outcome::Refused;
            result.message = {QStringLiteral("Error"), misfit, ui::Icon::Critical, ui::Buttons::Ok};
            return result;
        }

    db::Connection& c = s_.db();
    const QString master = s_.table(tables::CUBRANCHFILE);
    // `key` holds the values of the identity's placeholders and serves both the existence test and
    // the UPDATE. Example: a Branch Id entry with a blank CTCL id and the prefix X binds exchange,
    // user id and X, because RECORDTYPE and TRIM(CTCLID) are then tested with IS NULL.
    db::Params key{e.exchange, w.userId};
    QString identity = QStringLiteral("EXCHANGE = ? AND TRIM(BRANCHCODE) = ? AND %1").arg(kindCondition(e.kind, key));
    // One user id may have several Branch Id rows, one for each CTCL id and prefix, and several
    // Valid CTCL rows, one for each CTCL id. The other kinds go by exchange and user id alone.
    if (e.kind == UserIdKind::BranchId)
        identity += QStringLiteral(" AND ") + equalOrNull(QStringLiteral("TRIM(CTCLID)"), w.ctclTrimmed, key) +
                    QStringLiteral(" AND ") + equalOrNull(QStringLiteral("PREFIX"), e.prefix, key);
    else if (e.kind == UserIdKind::ValidCtcl)
        identity += QStringLiteral(" AND ") + equalOrNull(QStringLiteral("TRIM(CTCLID)"), w.ctclTrimmed, key);

    db::Transaction work(c);
    const bool listed = c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(master, identity), key);
    if (!listed) {
        QStringList columns;
        db::Params values;
        for (const auto& [column, value] : stored) {
            columns << QLatin1String(column);
            values.add(value);
        }
        // A Branch Id row is known by its NULL RECORDTYPE; leaving the column out writes no letter
        // that would stop kindCondition from finding the row again.
        if (e.kind != UserIdKind::BranchId) {
            columns << QStringLiteral("RECORDTYPE");
            values.add(recordType(e.kind));
        }
        result.rows = c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(master, columns.join(QStringLiteral(", ")), db::placeholders(columns.size())),
                                values);
    } else if (e.kind == UserIdKind::BranchId || e.kind == UserIdKind::Prefix) {
        // SET stands before WHERE, so its values come first and `key` last: a Prefix row binds
        // account, pro-client code, CTCL id, exchange, user id and P.
        db::Params values{w.account, w.proClient};
        QString set = QStringLiteral("CLIENTID = ?, PROCLIENT = ?, CTCLID = ?");
        values.add(w.ctclTrimmed);
        if (e.kind == UserIdKind::BranchId) {
            set += QStringLiteral(", BROKERCODE = ?, REMARKS = ?");
            values.add(e.reverseCode).add(e.remark);
        }
        result.rows =
            c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(master, set, identity), values.append(key));
    }
    work.commit();
    if (result.rows == 0) {
        // The kinds that are lists keep the row they have: nothing was saved,
        // and saying so spares the user a reverse code he believes stored.
        result.outcome = Outcome::AlreadyDone;
        result.message =
            information(QStringLiteral("Message"), w.userId + QStringLiteral(" is already listed; nothing changed"));
        return result;
    }
    result.outcome = Outcome::Done;
    result.message = information(QStringLiteral("Message"), QStringLiteral("Branch ID Details Saved Successfully"));
    return result;
}

RunResult UserIdMaster::remove(const UserIdEntry& e) {
    RunResult result;
    db::Params params{e.exchange, e.userId.trimmed()};
    QString where = QStringLiteral("EXCHANGE = ? AND TRIM(BRANCHCODE) = ? AND %1").arg(kindCondition(e.kind, params));
    bool picked = true;
    if (e.kind == UserIdKind::BranchId) {
        // One row, the one picked in the list, and only while the fields still
        // name its client: a changed account code removes nothing.
        picked = e.rowId > 0;
        where += QStringLiteral(" AND ROW_ID = ?");
        params.add(e.rowId);
        // A blank field adds no condition. With account A1 and no pro-client code, only
        // TRIM(CLIENTID) = A1 is added, and the row's PROCLIENT does not matter.
        for (const auto& [column, value] : {std::pair{QStringLiteral("CLIENTID"), e.account.trimmed()},
                                            std::pair{QStringLiteral("PROCLIENT"), e.proClient.trimmed()}})
            if (!value.isEmpty()) {
                where += QStringLiteral(" AND TRIM(%1) = ?").arg(column);
                params.add(value);
            }
    } else if (e.kind == UserIdKind::ValidCtcl && !e.ctclId.trimmed().isEmpty()) {
        // "C" rows exist per user id and CTCL id: a typed CTCL id names one.
        where += QStringLiteral(" AND TRIM(CTCLID) = ?");
        // Without a CTCL id, every Valid CTCL row of the user id in this exchange is removed.
        params.add(e.ctclId.trimmed());
    }
    // With no picked Branch Id row or a blank user id the DELETE is not run, and rows stays 0 just
    // as it does when nothing matched.
    if (picked && !e.userId.trimmed().isEmpty()) {
        db::Transaction work(s_.db());
        result.rows = s_.db().execute(
            QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(tables::CUBRANCHFILE), where), params);
        work.commit();
    }
    if (result.rows == 0) {
        result.outcome = Outcome::NotRun;
        result.message = information(QStringLiteral("Message"), QStringLiteral("Nothing to delete"));
        return result;
    }
    result.outcome = Outcome::Done;
    result.message = information(QStringLiteral("Messgae"), QStringLiteral("Branch ID Details Deleted Sucessfully"));
    return result;
}

}  // namespace velto::trades

/*
 * Reads, saves, deletes and lists rows of the warehouse table, where code and exchange together
 * pick out a row. The methods that take a code trim it through key before it reaches SQL, while
 * the exchange is matched as given. Saving and deleting each run in a transaction of their own,
 * and for a blank code they return an untouched RunResult before the database is used.
 */
#include "WarehouseMaster.h"

#include "common/LikePattern.h"

namespace velto::commodity {

namespace {

RunResult result(Outcome outcome, const char* title, const char* text) {
    RunResult r;
    r.outcome = outcome;
    r.message = {QString::fromLatin1(title), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
    return r;
}

QString key(const QString& id) { return id.trimmed(); }

}  // namespace

std::optional<Warehouse> warehouseOf(const Session& s, const QString& id, const QString& exchange) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT WAREHOUSEID, LOCATION, ADD1, ADD2, ADD3, ADD4, PHNOS, EXCHANGE, STATUS FROM %1 "
                       "WHERE WAREHOUSEID = ? AND EXCHANGE = ?")
            .arg(s.table(tables::WAREHOUSE)),
        {key(id), exchange});
    if (!row)
        return std::nullopt;
    return Warehouse{row->text(0), row->text(1), row->text(2), row->text(3), row->text(4),
                     row->text(5), row->text(6), row->text(7), row->text(8)};
}

// Works on its own copy of the warehouse, so the trimming below doesn't show in the caller's.
RunResult saveWarehouse(const Session& s, Warehouse w) {
    w.id = key(w.id);
    if (w.id.isEmpty())
        return {};
    if (w.location.isEmpty())
        return result(Outcome::Refused, "Validate", "Depositry Name is Missing!");
    w.add4 = w.add4.trimmed();
    w.phone = w.phone.trimmed();
    // Only the first character is stored: "Active" becomes "A", and an empty status stays empty.
    w.status = w.status.left(1);
    db::Transaction transaction(s.db());
    // The update comes first and its row count decides: only a count of 0 leads to the insert.
    // Code and exchange are bound last here, as their placeholders stand in the WHERE.
    const int changed = s.db().execute(
        QStringLiteral("UPDATE %1 SET LOCATION = ?, ADD1 = ?, ADD2 = ?, ADD3 = ?, ADD4 = ?, PHNOS = ?, STATUS = ? "
                       "WHERE WAREHOUSEID = ? AND EXCHANGE = ?")
            .arg(s.table(tables::WAREHOUSE)),
        {w.location, w.add1, w.add2, w.add3, w.add4, w.phone, w.status, w.id, w.exchange});
    if (changed == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (WAREHOUSEID, LOCATION, ADD1, ADD2, ADD3, ADD4, PHNOS, EXCHANGE, "
                                      "STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(s.table(tables::WAREHOUSE)),
                       {w.id, w.location, w.add1, w.add2, w.add3, w.add4, w.phone, w.exchange, w.status});
    transaction.commit();
    RunResult done = result(Outcome::Done, "Message", "WareHouse Location Details Successfully Updated");
    done.rows = 1;
    return done;
}

RunResult deleteWarehouse(const Session& s, const QString& id, const QString& exchange) {
    if (key(id).isEmpty())
        return {};
    db::Transaction transaction(s.db());
    RunResult done = result(Outcome::Done, "Message", "Warehouse Location Details Successfully Deleted");
    // The count tells a caller whether there was a row: it is 0 when none matched, under the same
    // message.
    done.rows = s.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE WAREHOUSEID = ? AND EXCHANGE = ?").arg(s.table(tables::WAREHOUSE)),
        {key(id), exchange});
    transaction.commit();
    return done;
}

QList<WarehouseListing> listWarehouses(const Session& s, const QString& exchange,
                                       const std::optional<QString>& locationPrefix) {
    // Conditions and parameters grow in step, so each placeholder meets its value whichever
    // filters are given.
    QStringList conditions;
    db::Params params;
    if (locationPrefix) {
        conditions << QStringLiteral("LOCATION LIKE ? ESCAPE '\\'");
        params.add(beginsWith(*locationPrefix));
    }
    if (!exchange.isEmpty()) {
        conditions << QStringLiteral("EXCHANGE = ?");
        params.add(exchange);
    }
    const QString where =
        conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    QList<WarehouseListing> rows;
    // Engines differ on where nulls sort, so the CASE puts warehouses without a location last on
    // each. Code and exchange settle ties, such as one code held by two exchanges at the same
    // location.
    auto q = s.db().query(
        QStringLiteral("SELECT WAREHOUSEID, LOCATION FROM %1%2 "
                       "ORDER BY CASE WHEN LOCATION IS NULL THEN 1 ELSE 0 END, LOCATION, WAREHOUSEID, EXCHANGE")
            .arg(s.table(tables::WAREHOUSE), where),
        params);
    while (q.next())
        rows.append({q.text(0), q.text(1)});
    return rows;
}

}  // namespace velto::commodity

/*
 * Maps client records to rows of CUPARTYMST and back. The column list comes from clientColumns()
 * plus three rule columns, and a read relies on selecting and unpacking them in the same order. A
 * write tries an update first and inserts when no row was changed. No method here opens a
 * transaction, so a caller that writes a client and its companion accounts decides when they are
 * committed together.
 */
#include "ClientRepository.h"

#include "ClientColumns.h"
#include "common/Lookups.h"

namespace velto::clients {

namespace {

const QString kDebtors = QStringLiteral("Sundry Debtors/Creditors");

// The columns a read brings back besides those the fields hold.
const QStringList kRuleColumns = {QStringLiteral("ACTIVEFLAG"), QStringLiteral("CONTRACT"), QStringLiteral("CINFLAG")};

// NULL becomes an invalid QVariant whatever the rule, which lets later code tell a missing value
// from an empty text or a zero. Rules other than Date and Number are read as text, item numbers
// included.
QVariant typed(const db::Row& row, int column, SaveRule rule) {
    if (row.isNull(column))
        return {};
    switch (rule) {
    case SaveRule::Date:
        return row.date(column);
    case SaveRule::Number:
        return row.number(column);
    default:
        return row.text(column);
    }
}

}  // namespace

ClientRepository::ClientRepository(const Session& s) : s_(s), limits_(s, tables::CUPARTYMST) {}

std::optional<ClientRecord> ClientRepository::find(const QString& code) const {
    QStringList columns = kRuleColumns;
    for (const ClientColumn& c : clientColumns())
        columns << QLatin1String(c.column);
    const auto row = s_.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE PAR_CODE = ?")
                                          .arg(columns.join(QStringLiteral(", ")), s_.table(tables::CUPARTYMST)),
                                      {code});
    if (!row)
        return std::nullopt;
    ClientRecord record;
    record.code = code;
    for (int i = 0; i < static_cast<int>(kRuleColumns.size()); ++i)
        record.values.insert(kRuleColumns[i], typed(*row, i, SaveRule::Text));
    // The table's columns follow the rule columns in the SELECT, so the position goes on from
    // there.
    int i = static_cast<int>(kRuleColumns.size());
    for (const ClientColumn& c : clientColumns())
        record.values.insert(QLatin1String(c.column), typed(*row, i++, c.save));
    return record;
}

bool ClientRepository::exists(const QString& code) const { return PartyExists(s_, code); }

// `values` must hold at least one column, or the SET list would be empty; clientRecordOf always
// puts in three.
void ClientRepository::write(const ClientRecord& record) {
    auto& c = s_.db();
    const QString table = s_.table(tables::CUPARTYMST);
    QStringList assignments;
    db::Params params;
    for (auto it = record.values.cbegin(); it != record.values.cend(); ++it) {
        assignments << it.key() + QStringLiteral(" = ?");
        params.add(it.value());
    }
    // The code is bound last because the WHERE clause follows the assignments.
    params.add(record.code);
    if (c.execute(
            QStringLiteral("UPDATE %1 SET %2 WHERE PAR_CODE = ?").arg(table, assignments.join(QStringLiteral(", "))),
            params) > 0)
        return;
    db::Params values{record.code};
    for (const QVariant& value : record.values)
        values.add(value);
    // QMap gives keys and values in the same sorted order, so each value meets its column. Three
    // values make "(?, ?, ?, ?)", the first for the code.
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, %2) VALUES (?%3)")
                  .arg(table, record.values.keys().join(QStringLiteral(", ")),
                       QStringLiteral(", ?").repeated(record.values.size())),
              values);
}

bool ClientRepository::addCompanion(const QString& account, const QString& prefix, const ClientRecord& client) {
    if (account.isEmpty() || PartyExists(s_, account))
        return false;
    // The companion's name is a label made of the client's: cut to what the column holds.
    const int width = limits_.width(QStringLiteral("PAR_NAME"));
    // The cut falls on the end of the name, so the prefix survives: with a width of 10, "SM-" and
    // "RAMESH PATEL" give "SM-RAMESH " with its final space. A width of zero or less cuts nothing.
    QString name = prefix + client.text(QStringLiteral("PAR_NAME"));
    if (width > 0)
        name.truncate(width);
    s_.db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, GROUPCODE, GROUPLEVEL1, BRANCHIND, CONTRACT) "
                                   "VALUES (?, ?, ?, ?, ?, 'N')")
                        .arg(s_.table(tables::CUPARTYMST)),
                    {account, name, kDebtors, kDebtors, client.value(QStringLiteral("BRANCHIND"))});
    return true;
}

// Deletes this one row only; companion accounts have codes of their own and stay.
void ClientRepository::remove(const QString& code) {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE PAR_CODE = ?").arg(s_.table(tables::CUPARTYMST)), {code});
}

}  // namespace velto::clients

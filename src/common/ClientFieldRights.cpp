/*
 * Reads a user's field flags from CLNTSEC, with clientFieldFlags falling back on a company-wide
 * default where clientFieldRow finds no row.
 */
#include "ClientFieldRights.h"

#include "UserId.h"

#include <QStringList>

namespace velto {

QString clientFieldColumns() {
    QStringList columns;
    for (const ClientField& field : kClientFields)
        columns << QString::fromLatin1(field.column);
    return columns.join(QStringLiteral(", "));
}

std::optional<ClientFieldFlags> clientFieldRow(const Session& s, const QString& userId) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(USERID) = ?").arg(clientFieldColumns(), s.table(tables::CLNTSEC)),
        {normalisedUserId(userId)});
    if (!row)
        return std::nullopt;
    ClientFieldFlags flags;
    // Column i of the row belongs to field i because clientFieldColumns builds the select list
    // from kClientFields in the same order; a column put before them would shift the flags.
    for (int i = 0; i < static_cast<int>(flags.size()); ++i)
        flags[i] = row->text(i) != QLatin1String("F");
    return flags;
}

ClientFieldFlags clientFieldFlags(const Session& s, const QString& userId) {
    if (const auto row = clientFieldRow(s, userId))
        return *row;
    ClientFieldFlags flags;
    flags.fill(s.vars.compPrefix != QLatin1String("Q V"));
    return flags;
}

}  // namespace velto

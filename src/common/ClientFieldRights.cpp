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

ClientFieldFlags clientFieldFlags(const Session& s, const QString& userId) {
    ClientFieldFlags flags;
    const auto row = s.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(USERID) = ?")
                                         .arg(clientFieldColumns(), s.table(tables::CLNTSEC)),
                                     {normalisedUserId(userId)});
    for (int i = 0; i < static_cast<int>(flags.size()); ++i)
        flags[i] = row ? row->text(i) != QLatin1String("F") : s.vars.compPrefix != QLatin1String("Q V");
    return flags;
}

}  // namespace velto

#pragma once

#include "platform/files/Files.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <optional>
#include <utility>

namespace velto::masters {

// One contract as a contract master file gives it, whatever the layout: what
// the import looks up by name, tests against the business date and writes.
struct ContractLine {
    enum class Kind {
        Add,          // added when the exchange lacks it and it expires after the business date
        RefreshOnly,  // only the lot and multiplier of a contract held already (MCX commodity lines)
    };

    Kind kind = Kind::Add;
    files::Line line;  // where it came from, for the faults the import finds
    QString name;      // CONTNAME
    QString instrumentType;
    QString symbol;
    QDate expiry;
    // As the file gives them; none: they follow the currency pair.
    std::optional<QVariant> lot;
    std::optional<QVariant> multiplier;
    // The further columns the layout fills (option type, market type, units,
    // prices...), by column name, as they are to be stored.
    QList<std::pair<QString, QVariant>> columns;
};

}  // namespace velto::masters

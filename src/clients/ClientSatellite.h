#pragma once

#include "common/Session.h"

#include <QVariantMap>
#include <optional>

namespace velto::clients {

// A column of a client's one-row satellite table: a text of at most `width`
// characters, or a calendar day.
struct SatelliteColumn {
    const char* name;
    int width = 0;  // 0: a date
    bool isDate() const { return width == 0; }
};

// A table that holds one row per client code (CODE) with no key of its own
// in older company databases: the row found is changed, a row is added only
// when none is there. Values go by column name: texts as QString (empty is
// NULL), dates as QDate (an invalid one is NULL).
class ClientSatellite {
public:
    ClientSatellite(const Session& s, const schema::Table& table, QList<SatelliteColumn> columns)
        : s_(s), table_(table), columns_(std::move(columns)) {}

    const QList<SatelliteColumn>& columns() const { return columns_; }

    // The client's row; none when he has none (or the code is empty).
    std::optional<QVariantMap> load(const QString& code) const;

    // Writes the client's row in one short transaction under a lock on the
    // code, so that two workstations saving a new client's row make one.
    // A text longer than its column is refused by name before anything is
    // written. Nothing happens for an empty code.
    void save(const QString& code, const QVariantMap& values) const;

private:
    const Session& s_;
    schema::Table table_;
    QList<SatelliteColumn> columns_;
};

}  // namespace velto::clients

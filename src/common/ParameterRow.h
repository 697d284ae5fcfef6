#pragma once

#include "Session.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace velto {

// Columns of one parameter row (CUPARA), read in one query and given with
// the readers' defaults of the column catalogue: a NULL value reads as the
// catalogue's default value, or as the column it falls back to. Column names
// are those of the catalogue (upper case); any other name throws
// std::logic_error.
class ParameterRow {
public:
    // The row of `exchange` (compared exactly); nothing when there is none.
    static std::optional<ParameterRow> of(const Session& s, const QString& exchange, const QStringList& columns);
    // As of(), but a missing row fails with ORA-01403, as a getter that
    // needs the row does.
    static ParameterRow required(const Session& s, const QString& exchange, const QStringList& columns);
    // The first row by exchange code: for company-wide values, which every
    // row carries alike. Nothing when the table has no row.
    static std::optional<ParameterRow> first(const Session& s, const QStringList& columns);

    // The value as stored, without a default.
    QVariant stored(const QString& column) const;
    bool isNull(const QString& column) const { return stored(column).isNull(); }

    // With the default applied; the empty text or no date where there is none.
    QString text(const QString& column) const;
    bool flag(const QString& column) const { return text(column) == QLatin1String("Y"); }
    double number(const QString& column) const;
    QDate date(const QString& column) const;

private:
    ParameterRow(QStringList columns, db::Row row) : columns_(std::move(columns)), row_(std::move(row)) {}
    static std::optional<ParameterRow> read(const Session& s, const QStringList& columns, const QString& condition,
                                            const db::Params& params);
    // The column whose stored value `column` reads: itself unless NULL, else
    // the column it falls back to unless NULL too; nothing for the default.
    std::optional<QString> holder(const QString& column) const;

    QStringList columns_;  // as selected, fall-back columns included
    db::Row row_;
};

}  // namespace velto

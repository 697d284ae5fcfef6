#pragma once

#include "Session.h"
#include "schema/Step.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace velto {

// Where a column of the parameter table CUPARA holds its value.
enum class ParameterScope {
    Key,       // EXCHANGE: one row per exchange
    Exchange,  // each row its own value
    Company,   // one value repeated in every row; readers may take it from any row
};

// One column of CUPARA: the whole system's catalogue of them, so that the
// getters, the log-in's repairs and the parameter screen agree on names,
// declarations and defaults.
struct ParameterColumn {
    const char* name;
    ParameterScope scope;
    // The type with which the program adds the column to an older company
    // ("VARCHAR2(1) DEFAULT 'N'"); null for the columns every company
    // database has had from the start.
    const char* addedAs;
    // What readers take for NULL: a value, or else the value of another
    // column of the same row (STAXPAY falls back to STAXCD); null for none.
    const char* nullValue;
    const char* nullFrom;
};

const QList<ParameterColumn>& parameterColumns();
// The catalogue's column `name` (upper case); throws std::logic_error for a
// name it does not hold, so that no other text reaches the SQL.
const ParameterColumn& parameterColumn(const QString& name);

// The step that adds `column` with its declaration when a company lacks it;
// throws std::logic_error for a column that every company has.
schema::Step parameterColumnStep(const QString& column);
QList<schema::Step> parameterColumnSteps(const QStringList& columns);
// Adds those of `columns` that the company lacks, before any transaction.
void ensureParameterColumns(const Session& s, const QStringList& columns);

// Writes company-wide values into every row in one statement, inside the
// caller's transaction where it has one. Throws std::logic_error for a
// column of another scope. Answers the rows changed.
int writeCompanyWide(const Session& s, const QList<std::pair<QString, QVariant>>& values);

}  // namespace velto

#pragma once

#include "PositionReader.h"
#include "common/Session.h"
#include "platform/loader/BulkLoader.h"

#include <vector>

namespace velto::trades {

// Writes a reader's records into the layout's table through the engine's bulk path,
// inside the caller's transaction. Every value is checked against its column
// before the row is written, so that a row goes in whole or not at all.
class PositionRowWriter {
public:
    // `columns` of `table` as PositionReader::columns() gives them.
    PositionRowWriter(const Session& s, const QString& table, const QStringList& columns);

    // Why a column refuses one of the row's values ("SYMBOL: \"ABC\" is longer than 2 characters"),
    // or nothing when the row was written.
    std::optional<QString> write(const PositionRecord& row);
    qint64 finish() { return writer_.finish(); }

private:
    // A value as its column takes it: the record's own text, number text or
    // day where the column stores it unchanged, a whole number, else the
    // checker's value.
    struct Checked {
        enum class As : quint8 { Text, NumberText, Day, Whole, Value };
        As as = As::Value;
        QStringView text;
        QDate day;
        qint64 whole = 0;
        QVariant value;
    };

    const QStringList columns_;
    const loader::ValueChecker checker_;
    QList<int> places_;
    std::vector<bool> takesDays_;         // by value
    std::vector<bool> takesNumberTexts_;  // by value
    loader::TableWriter writer_;
    std::vector<Checked> checked_;
};

}  // namespace velto::trades

/*
 * Checks a record's values against their columns first and writes the row after, in two passes.
 * The constructor settles once per column its place in the checker and whether it stores days and
 * number texts unchanged. write() uses that to pick a form for each value, keeps it in checked_,
 * and hands the row to the bulk writer once no value is refused.
 */
#include "PositionRowWriter.h"

#include "platform/db/Dialect.h"

namespace velto::trades {

PositionRowWriter::PositionRowWriter(const Session& s, const QString& table, const QStringList& columns)
    : columns_(columns),
      checker_(s.db().dialect().columnTypes(s.db(), s.user, table)),
      writer_(s.db(), loader::TableName{s.user, table}, columns),
      checked_(columns.size()) {
    for (const QString& column : columns) {
        places_ << checker_.indexOf(column);
        // A column that stores one day as it is stores every day so.
        takesDays_.push_back(checker_.check(places_.last(), QDate(2000, 1, 1)).ok());
        // A number column of a fixed scale stores a number written with
        // fewer decimals as the number read: one that keeps the decimals as
        // written would keep a file's trailing zeros that the number drops.
        const db::ColumnType& type = checker_.columns().value(places_.last()).type;
        takesNumberTexts_.push_back(type.kind == db::ColumnType::Kind::Integer ||
                                    (type.kind == db::ColumnType::Kind::Number && type.precision > 0));
    }
}

std::optional<QString> PositionRowWriter::write(const PositionRecord& row) {
    using As = Checked::As;
    // checked_ is used again for each row and its views point into the record, so both passes must
    // run within one call. Places and flags go by position: the values must come in the order of
    // the constructor's columns, and be no more than those.
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const PositionValue& v = row.values[i];
        const int place = places_[qsizetype(i)];
        Checked& checked = checked_[i];
        if (v.kind == PositionValue::Kind::Text && checker_.takesAsItIs(place, v.text)) {
            checked.as = As::Text;
            checked.text = v.text;
            continue;
        }
        if (v.kind == PositionValue::Kind::Day && takesDays_[i]) {
            checked.as = As::Day;
            checked.day = v.day;
            continue;
        }
        // An empty text means the number has no field to store as written; it goes by value below.
        if (v.kind == PositionValue::Kind::Number && !v.text.isEmpty() && takesNumberTexts_[i] &&
            checker_.takesAsItIs(place, v.text)) {
            checked.as = As::NumberText;
            checked.text = v.text;
            continue;
        }
        if (v.kind == PositionValue::Kind::Number) {
            // A number such as 250.0 goes as the integer 250 if the column takes it, and otherwise
            // on to the full check.
            if (const std::optional<qint64> whole = checker_.wholeNumber(place, v.numberValue())) {
                checked.as = As::Whole;
                checked.whole = *whole;
                continue;
            }
        }
        // What no shorter way took is checked in full; a text is copied to a string only here. A
        // constant always comes this way, so its pointer must be set.
        files::Parsed<QVariant> value = [&]() -> files::Parsed<QVariant> {
            switch (v.kind) {
            case PositionValue::Kind::Text:
                return checker_.check(place, v.text.toString());
            case PositionValue::Kind::Number:
                return checker_.check(place, v.numberValue());
            case PositionValue::Kind::Day:
                return checker_.check(place, v.day);
            case PositionValue::Kind::Constant:
                break;
            }
            return checker_.check(place, *v.constant);
        }();
        // Nothing of this row has reached writer_ yet, so the caller can report the reason and go
        // on with the next record.
        if (!value)
            return QStringLiteral("%1: %2").arg(columns_[qsizetype(i)], value.reason());
        checked.as = As::Value;
        checked.value = *std::move(value);
    }
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const Checked& checked = checked_[i];
        switch (checked.as) {
        case As::Text:
            writer_.text(checked.text);
            break;
        case As::NumberText:
            writer_.numberText(checked.text);
            break;
        case As::Day:
            writer_.day(checked.day);
            break;
        case As::Whole:
            writer_.integer(checked.whole);
            break;
        case As::Value:
            writer_.value(checked.value);
            break;
        }
    }
    writer_.endRow();
    return std::nullopt;
}

}  // namespace velto::trades

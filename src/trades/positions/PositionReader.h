#pragma once

#include "PositionLayout.h"

#include <QVariantList>

namespace velto::trades {

// One line of a position file, converted, in no table yet.
struct PositionRecord {
    qint64 line = 0;
    QString text;            // the line as read, for the bad-line list
    QString instrumentType;  // as stored, for NSE's FUTIRC split
    QVariantList values;     // in the order of PositionReader::columns()
};

// Why a position file is refused whole.
enum PositionRefusal {
    OtherDate = 1,  // the first data line is not of the chosen date
};

// The reader of one position layout. Lines are split on commas without
// quoting, as the exchanges write them. A line with too few fields, or a
// date or number that does not read, is a bad line; empty lines are passed
// over. Where rows keep their line's own date, a later line of another date
// than line 1 is a bad line too: stored under its own date it would lie
// outside the replaced set and be added again by every re-import.
class PositionReader : public files::Reader<PositionRecord> {
public:
    PositionReader(PositionLayout layout, QDate date) : layout_(std::move(layout)), date_(date) {}

    QString name() const override { return layout_.name; }
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

    // The CUPOSITION columns of a record's values.
    QStringList columns() const;
    files::Parsed<PositionRecord> convert(const files::Record& record, const QDate& lineDate) const;

private:
    PositionLayout layout_;
    QDate date_;
};

}  // namespace velto::trades

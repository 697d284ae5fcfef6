#pragma once

#include "PositionLayout.h"

#include <QVarLengthArray>

#include <span>

namespace velto::trades {

// One value of a position row, converted but not yet checked against its
// column. Texts are views over the line being read (or over the layout's and
// the reader's own names): a day's file is a million lines of some forty
// fields, and a string of its own for each field cost more than the rest of
// the import.
struct PositionValue {
    enum class Kind : quint8 { Text, Number, Day, Constant };
    Kind kind = Kind::Text;
    // A number may come as its field alone, a short plain decimal that its
    // column may store as written; numberValue() reads it.
    QStringView text;
    double number = 0;
    QDate day;
    const QVariant* constant = nullptr;  // the layout's own value

    double numberValue() const;
};

// One line of a position file, converted, in no table yet. The views and
// the values hold only while the sink that is given the record runs.
struct PositionRecord {
    qint64 line = 0;
    QStringView text;                       // the line as read, for the bad-line list
    QStringView instrumentType;             // as stored, for NSE's FUTIRC split
    std::span<const PositionValue> values;  // in the order of PositionReader::columns()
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
// outside the replaced set and be added again by every re-import. A second
// line of a position the layout names is a bad line; a file without a data
// line is refused as empty.
class PositionReader : public files::Reader<PositionRecord> {
public:
    PositionReader(PositionLayout layout, QDate date) : layout_(std::move(layout)), date_(date) {}

    QString name() const override { return layout_.name; }
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

    // The columns of a record's values, in the layout's table.
    QStringList columns() const;

private:
    using Fields = QVarLengthArray<QStringView, 48>;
    class ContractNames;

    // The line's values into `values`; the reason when the line is bad.
    std::optional<QString> convert(const Fields& fields, const QDate& lineDate, ContractNames& names,
                                   std::vector<PositionValue>& values, QStringView& instrumentType) const;

    PositionLayout layout_;
    QDate date_;
};

}  // namespace velto::trades

#pragma once

#include "MarginRecord.h"
#include "platform/files/Files.h"

#include <QList>

namespace velto::margin {

// Where a field of a margin line goes.
enum class Target { Date, Code, CodeAndTmid, Tmid, Cmid, Amount };
// How its text is read (see MarginFields.h).
enum class Conversion { AsIs, Date, Number, Text, Literal };

struct FieldRule {
    int field = 0;  // from 0
    Target target = Target::Amount;
    Conversion conversion = Conversion::Number;
    Amount amount = Amount::Margin;  // for Target::Amount
};

// One margin file layout, as data: what sets it apart from the others.
struct MarginLayout {
    QString name;
    int fields = 0;  // fields a line must have
    files::DateForm dateForm = files::DateForm::DdMmYyyy;
    bool checksDate = true;  // the first record's date must be the trade date
    bool keepsMirror = true;
    QList<FieldRule> rules;
};

// Why a margin file is refused whole.
enum MarginRefusal {
    OtherDay = 1,  // the first record's date is not the trade date
};

// The reader of one margin layout. Lines are split on commas without quoting,
// as the exchanges write them. A line with too few fields, a value that is no
// date or number where one is needed, a value wider than its column, a date
// other than the first record's, or an empty line between records is a bad
// line; empty lines at the end are passed over.
class MarginReader : public files::Reader<MarginRecord> {
public:
    MarginReader(MarginLayout layout, QDate tradeDate) : layout_(std::move(layout)), tradeDate_(tradeDate) {}

    QString name() const override { return layout_.name; }
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

    // The line's record, or the reason it is a bad line.
    files::Parsed<MarginRecord> convert(const files::Line& line) const;

private:
    MarginLayout layout_;
    QDate tradeDate_;
};

}  // namespace velto::margin

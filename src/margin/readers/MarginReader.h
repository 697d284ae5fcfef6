#pragma once

#include "MarginRecord.h"
#include "platform/files/Files.h"
#include "platform/loader/BulkLoader.h"

#include <QList>

namespace velto::margin {

// Where a field of a margin line goes.
enum class Target { Date, Code, CodeAndTmid, Tmid, Cmid, Amount, InstrumentType, Symbol, Expiry };
// How its text is read (see MarginFields.h). Upper is a code trimmed and in
// upper case; Percentage a Text number within 0 to 100; the others are
// amounts or dates.
enum class Conversion { AsIs, Upper, Date, Number, Text, Literal, Percentage };

struct FieldRule {
    int field = 0;  // from 0
    Target target = Target::Amount;
    Conversion conversion = Conversion::Number;
    Amount amount = Amount::Margin;  // for Target::Amount
    bool adds = false;               // added to what an earlier rule put into the amount
};

// A line the layout takes: field `field` equal to `equals`, or not empty
// when `equals` is empty, or reading as a date of the layout's form. The
// clearing files and BSE's MG02 file mix kinds of record, NCDEX's older
// additional margin file headings and totals among its dated lines, and the
// other kinds are passed over without being counted.
struct Take {
    int field = 0;
    QString equals;
    bool readsAsDate = false;
};

// Which lines a date is checked on. Older files were checked on their first
// line only; a later line of another day would be stored outside the day's
// replace unit and never mapped, so most layouts check every line.
// WhereDated: the files whose day is in their name, checked on every line
// whose date field reads as a date (a line of another day would be stored
// as the name's); a line without one is taken under the name's day.
enum class DateCheck { EveryLine, FirstLine, WhereDated, None };

// The dates the margin files write.
enum class MarginDateForm {
    DdMmYyyy,     // 16-12-2026
    DdMonYyyy,    // 16DEC2026
    DdMonYyyySp,  // 16 DEC 2026
    DdMmYy,       // 16-12-26, as the database's YY mask reads it
    DayFirstAny,  // any day-first form the file layer reads
};

// How much of the line the row keeps.
enum class Mirror { None, Whole, From40 };

// One margin file layout, as data: what sets it apart from the others.
struct MarginLayout {
    QString name;
    QString table = QStringLiteral("CUMARGIN");  // whose columns the codes must fit
    int fields = 0;                              // fields a taken line must have
    bool header = false;                         // the first line is a heading
    QList<Take> takes;
    MarginDateForm dateForm = MarginDateForm::DdMmYyyy;
    DateCheck dateCheck = DateCheck::EveryLine;
    bool storesLineDate = true;  // else the row takes the trade date
    Mirror mirror = Mirror::Whole;
    QList<FieldRule> rules;
    QList<std::pair<Amount, double>> constants;  // amounts the row always carries
    bool oneLineACode = false;                   // a second line of a code is a bad line
    bool oneLineAContract = false;               // a second line of a contract is a bad line
    bool passesBlankLines = false;               // empty lines anywhere are passed over
};

// Why a margin file is refused whole.
enum MarginRefusal {
    OtherDay = 1,  // the first record's date is not the trade date; an empty file is the file layer's own
};

// The reader of one margin layout. Lines are split on commas without quoting,
// as the exchanges write them. A line with too few fields, a value that is no
// date or number where one is needed, a value wider than its column, a date
// other than the first record's, a second line of a code or a contract where
// the layout has one line each, or an empty line between records is a bad line; empty
// lines at the end are passed over (anywhere, where the layout says so), and
// so are lines the layout does not take. A file without any line is refused as empty,
// one whose first record has fewer fields than the layout as a file of another layout.
class MarginReader : public files::Reader<MarginRecord> {
public:
    // `target`: the columns of the table the rows go to, as
    // Dialect::columnTypes gives them. Each amount is checked against its
    // column there, so that neither engine is handed a number its column
    // cannot hold; none: amounts are not checked.
    MarginReader(MarginLayout layout, QDate tradeDate, std::optional<loader::ValueChecker> target = std::nullopt)
        : layout_(std::move(layout)), tradeDate_(tradeDate), target_(std::move(target)) {}

    QString name() const override { return layout_.name; }
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

    // The line's record, or the reason it is a bad line. The date is read
    // only where `withDate` asks for it.
    files::Parsed<MarginRecord> convert(const files::Line& line, bool withDate = true) const;

private:
    bool takes(const files::Record& record) const;
    int codeField() const;  // from 0

    // Why an amount of `record` does not fit its column of `target`; nothing when all fit.
    std::optional<QString> amountRefused(const loader::ValueChecker& target, const MarginRecord& record) const;

    MarginLayout layout_;
    QDate tradeDate_;
    std::optional<loader::ValueChecker> target_;
};

}  // namespace velto::margin

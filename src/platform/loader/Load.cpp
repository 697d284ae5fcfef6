/*
 * Loads the records of a data source into a table as a control file describes, or only checks
 * them. Loading matches the control file's columns to the table's, opens the data and then the log
 * and bad file; its run() sends each record through splitting, conversion and the tests for empty
 * and short records, and then to a TableWriter. Refused records go through reject(), which keeps
 * the counts, the log and the bad file in step. load() needs an open transaction and commits
 * nothing itself, while RecordCheck runs the same path without writing rows.
 */
#include "BulkLoader.h"
#include "platform/files/FileModes.h"

#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/files/Blanks.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <vector>

namespace velto::loader {

namespace {

// Counted in lines of the input, so lines that are skipped or rejected move the progress on as
// well.
constexpr qint64 kProgressEvery = 10000;

// An output file of the load (log or bad file), replaced when it exists;
// none when no path is given.
class Output {
public:
    explicit Output(const QString& path) {
        if (path.isEmpty())
            return;
        file_ = std::make_unique<QFile>(path);
        // The log and the bad lines carry the file's clients and trades.
        if (!files::openPrivate(*file_, QIODevice::WriteOnly | QIODevice::Truncate))
            throw files::FileError(path, 0, file_->errorString());
    }

    // Does nothing without a file, so callers need not ask whether a path was given. A short write
    // counts as a failure.
    void write(const QByteArray& bytes) {
        if (file_ && file_->write(bytes) != bytes.size())
            throw files::FileError(file_->fileName(), 0, file_->errorString());
    }
    void line(const QString& text = {}) { write(text.toUtf8() + '\n'); }

    // Only flushes; the QFile closes when it is destroyed. Writes are buffered, so a full disk may
    // show up first here, while it can still be thrown as an error.
    void close() {
        if (file_ && !file_->flush())
            throw files::FileError(file_->fileName(), 0, file_->errorString());
    }

private:
    std::unique_ptr<QFile> file_;
};

// Where each column's value comes from and what it must fit.
struct Target {
    int column;  // in the checker
    // The field's position in the record, from 0. It differs from the column's own position when
    // the column trims another field.
    qsizetype field;
    bool trimmed;
    bool date = false;    // a DATE column read by LoadOptions::dates
    bool number = false;  // a NUMBER column
};

QString controlLine(int line, const QString& why) {
    return QStringLiteral("Line %1 of the control file: %2").arg(line).arg(why);
}

// Gives one Target per control file column, in the same order; convert() and readAll() use one
// index for the targets, the values and the columns. Throws Refused for a column that the table
// lacks or whose type is not handled.
std::vector<Target> targets(const ControlFile& control, const ValueChecker& checker, const TableName& into,
                            bool readsDates) {
    using Kind = db::ColumnType::Kind;
    std::vector<Target> list;
    for (const ControlColumn& column : control.columns) {
        const int index = checker.indexOf(column.name);
        if (index < 0)
            throw Refused(
                controlLine(column.line, QStringLiteral("table %1 has no column %2").arg(into.shown(), column.name)));
        const db::ColumnType& type = checker.columns()[index].type;
        // Without date settings a DATE column stays unmarked and is refused just below, so dayOf()
        // never runs without them.
        const bool date = readsDates && type.kind == Kind::Date;
        if (type.kind != Kind::Varchar && type.kind != Kind::Char && type.kind != Kind::Number && !date)
            throw Refused(controlLine(column.line, QStringLiteral("column %1 of table %2 is %3, which the loader "
                                                                  "does not fill")
                                                       .arg(column.name, into.shown(), type.declaration())));
        // Ends because the parser has made sure that the field names a listed column; a
        // ControlFile built otherwise must keep that rule. With columns A and B "trim(:A)", both
        // targets get field 0.
        qsizetype field = 0;
        while (control.columns[field].name != column.field)
            ++field;
        list.push_back({index, field, column.trimmed, date, type.kind == Kind::Number});
    }
    return list;
}

}  // namespace

// One load from start to end. It keeps references to the connection, the control file and the
// options, which must outlive it, and serves a single run(), since neither the reader nor the
// counts are set back.
class Loading {
public:
    Loading(db::Connection& c, const ControlFile& control, const LoadOptions& options)
        : c_(c),
          control_(control),
          options_(options),
          into_{control.owner, control.table},
          checker_(c.dialect().columnTypes(c, control.owner, control.table)) {
        // No columns found is taken to mean that the table does not exist.
        if (checker_.columns().isEmpty())
            throw Refused(controlLine(control.tableLine, QStringLiteral("there is no table %1").arg(into_.shown())));
        // Done before the outputs are opened, because opening them empties existing files: a
        // control file that does not fit the table, or data that fails to open, leaves an earlier
        // log and bad file as they were.
        targets_ = targets(control, checker_, into_, options.dates.has_value());
        openData();
        log_ = std::make_unique<Output>(options.logPath);
        bad_ = std::make_unique<Output>(options.badPath);
    }

    LoadCounts run() {
        // The rows may go to a temporary table, but types and messages still follow into_, the
        // table the control file names.
        const TableName target = options_.temporaryTable.isEmpty() ? into_ : TableName{{}, options_.temporaryTable};
        logHeading(target);
        try {
            if (options_.checkOnly) {
                readAll(nullptr);
            } else {
                // A DELETE belongs to the caller's transaction, so a rollback brings the old rows
                // back; a TRUNCATE statement would commit on some databases.
                if (control_.method == ControlFile::Method::Truncate)
                    c_.execute(QStringLiteral("DELETE FROM %1").arg(target.sql()));
                QStringList columns;
                for (const ControlColumn& column : control_.columns)
                    columns << column.name;
                // Last in the list, as readAll() writes the line number after the record's own
                // values.
                if (!options_.lineColumn.isEmpty())
                    columns << options_.lineColumn;
                TableWriter writer(c_, target, columns);
                readAll(&writer);
                // The writer's row count replaces loaded, which readAll() leaves alone when it has
                // a writer. rejectRepeats() subtracts from it and so has to come after.
                counts_.loaded = writer.finish();
                if (options_.rejectsRepeats && !options_.lineColumn.isEmpty())
                    rejectRepeats(target);
            }
        } catch (const std::exception& e) {
            // The reason is logged and flushed before the error goes on to the caller, so the log
            // of a stopped load ends with its cause.
            log_->line(QStringLiteral("The load stopped: %1").arg(QString::fromUtf8(e.what())));
            log_->close();
            throw;
        }
        logTotals();
        log_->close();
        bad_->close();
        return counts_;
    }

private:
    // Data given in the options goes before whatever the control file names.
    void openData() {
        if (options_.data) {
            lines_ = std::make_unique<files::LineReader>(*options_.data, options_.dataName, options_.encoding);
        } else if (!control_.dataInline) {
            lines_ = std::make_unique<files::LineReader>(control_.infile, options_.encoding);
        } else {
            inline_ = std::make_unique<QBuffer>();
            // The inline data is already decoded text, so it is encoded as UTF-8 and read back as
            // such, whatever encoding the options give.
            inline_->setData(control_.data.toUtf8());
            lines_ = std::make_unique<files::LineReader>(*inline_, QStringLiteral("the control file"),
                                                         files::Encoding::Utf8);
        }
    }

    // A column's value of one record: the input itself where the column
    // stores it as it stands, else what the checker made of it, or a day.
    struct Value {
        QStringView text;  // a view of the input or of `checked`; empty is NULL
        QString checked;
        QDate day;  // a DATE column's
    };

    // Into `writer`; with none, the records that pass are only counted.
    void readAll(TableWriter* writer) {
        const files::Quoting quoting = control_.enclosure ? files::Quoting::Double : files::Quoting::None;
        const QChar enclosure = control_.enclosure.value_or(u'"');
        const qsizetype needed = qsizetype(control_.columns.size());
        files::FieldViews split;
        // Reused for all records. convert() sets the day of each DATE column and the text of each
        // other one, so a record that passes carries nothing over from the one before.
        std::vector<Value> values(targets_.size());
        std::vector<QStringView> stored(targets_.size());
        files::Line line;
        QString original;
        while (lines_->next(line)) {
            if (options_.progress && line.number % kProgressEvery == 0)
                options_.progress(line.number);
            // Comes before all checks, so heading lines may have any form; they count as skipped
            // and not as read.
            if (counts_.skipped < control_.skip) {
                ++counts_.skipped;
                continue;
            }
            ++counts_.read;
            if (options_.apostrophesAsBlanks && line.text.contains(u'\'')) {
                // The line as it came is kept for the log and the bad file, since the replacement
                // below changes the text that is split.
                original = line.text;
                line.text.replace(u'\'', u' ');
            } else {
                original.clear();
            }
            // A cleared QString is null, and a kept line holds at least one apostrophe, so null
            // safely means that nothing was replaced. A reference, so no line is copied.
            const QString& asRead = original.isNull() ? line.text : original;
            const auto failure = files::splitFieldViews(split, line.text, control_.terminator, quoting, enclosure);
            const qsizetype fields = qsizetype(split.fields.size());
            // The failure counts fields from 1. One behind the last listed column is ignored, as
            // that field would fill nothing.
            if (failure && failure->field <= needed) {
                reject(line.number, asRead, failure->field - 1, failure->reason);
                continue;
            }
            if (fields < needed && !control_.trailingNullCols) {
                // The number of fields is also the index of the first missing one: with 5 columns
                // and 3 fields, index 3 names the fourth column.
                reject(line.number, asRead, fields,
                       QStringLiteral("Column not found before end of logical record (use TRAILING NULLCOLS)"));
                continue;
            }
            if (!convert(split.fields, values, line.number, asRead))
                continue;
            // Both parts are needed: a DATE column leaves its text empty and the others leave
            // their day null.
            if (std::all_of(values.begin(), values.end(),
                            [](const Value& v) { return v.text.isEmpty() && v.day.isNull(); })) {
                ++counts_.discarded;
                continue;
            }
            // A blank line is discarded above; a record of some fields only is
            // a line cut short.
            if (fields < options_.fieldsRequired) {
                // More fields may be required than there are columns, so the index is held within
                // the list: with 3 columns, 5 fields required and 4 found, min(4, 2) names the
                // third column.
                reject(line.number, asRead, std::min(fields, needed - 1),
                       QStringLiteral("%1 field(s) where the layout has %2: the record is cut short")
                           .arg(fields)
                           .arg(options_.fieldsRequired));
                continue;
            }
            // Reached in a check too, and before repeats are looked for, so a row that
            // rejectRepeats() later removes has been passed on here. The views point into the
            // current line and into values and do not outlast the record.
            if (options_.written) {
                for (std::size_t i = 0; i < values.size(); ++i)
                    stored[i] = values[i].text;
                options_.written(stored);
            }
            if (!writer) {
                ++counts_.loaded;
                continue;
            }
            // A row is begun only after its whole record has passed, so a refusal never leaves
            // half a row in the writer.
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (targets_[i].date)
                    writer->day(values[i].day);
                else if (targets_[i].number)
                    writer->numberText(values[i].text);
                else
                    writer->text(values[i].text);
            }
            if (!options_.lineColumn.isEmpty())
                writer->integer(line.number);
            writer->endRow();
        }
    }

    // Each column's value checked against its type; false when one is refused.
    bool convert(const std::vector<QStringView>& fields, std::vector<Value>& values, qint64 record,
                 const QString& asRead) {
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            const Target& t = targets_[i];
            // A field the record does not have becomes an empty view, which means NULL; this
            // happens only with TRAILING NULLCOLS, as readAll() has refused other short records.
            QStringView input = t.field < qsizetype(fields.size()) ? fields[std::size_t(t.field)] : QStringView();
            if (t.trimmed)
                input = files::withoutBlanks(input);
            Value& value = values[i];
            if (t.date) {
                files::Parsed<QDate> day = dayOf(input);
                if (!day) {
                    reject(record, asRead, qsizetype(i), day.reason());
                    return false;
                }
                value.day = *day;
                continue;
            }
            // The common case costs no copy: the value remains a view of the line. Only text that
            // the checker has to change gets storage of its own.
            if (checker_.takesAsItIs(t.column, input)) {
                value.text = input;
                continue;
            }
            files::Parsed<QString> checked = checker_.checkText(t.column, input);
            if (!checked) {
                reject(record, asRead, qsizetype(i), checked.reason());
                return false;
            }
            // Stored first, then viewed: the text must point at the string that stays in values,
            // not at the result that ends with this pass.
            value.checked = *std::move(checked);
            value.text = value.checked;
        }
        return true;
    }

    // A DATE column's text as a day; no day for a text of blanks (NULL).
    files::Parsed<QDate> dayOf(QStringView input) const {
        // Blanks around a date are ignored even when the control file asks for no trimming.
        if (files::withoutBlanks(input).isEmpty())
            return QDate();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a load given dates has date columns
        files::Parsed<QDate> day = files::readDate(files::withoutBlanks(input), *options_.dates);
        if (!day)
            return files::Failure{QStringLiteral("\"%1\" is no date").arg(input)};
        return day;
    }

    // A repeat is rejected once its record is written: the bad file, which
    // holds records as they were read, does not get it.
    enum class Repeat { AsRead, AlreadyWritten };

    // `column`: the field at fault, as the control file lists them; none for
    // a record refused whole.
    void reject(qint64 record, const QString& text, std::optional<qsizetype> column, const QString& reason,
                Repeat repeat = Repeat::AsRead) {
        // Raised first, since the test for the first bad record below relies on this one being
        // counted.
        ++counts_.rejected;
        log_->line(column ? QStringLiteral("Record %1: Rejected - Error on table %2, column %3.")
                                .arg(record)
                                .arg(into_.shown(), control_.columns.at(*column).name)
                          : QStringLiteral("Record %1: Rejected.").arg(record));
        log_->line(reason);
        log_->line();
        // The field as the layout counts it, from 1, and the column it fills.
        counts_.rejections.add(
            {lines_->fileName(), record, text,
             column ? QStringLiteral("field %1 %2: %3").arg(*column + 1).arg(control_.columns.at(*column).name, reason)
                    : reason});
        if (repeat == Repeat::AlreadyWritten)
            return;
        // The byte order mark is written with the first bad record, so a load without any leaves
        // the file empty. Repeats do not upset the count, as they are found only after all records
        // are read.
        if (counts_.rejected == 1)
            bad_->write(byteOrderMark());
        // The line end is encoded as well, so that in UTF-16 it takes two bytes a character like
        // the text before it.
        bad_->write(files::encodeText(text, badEncoding()) + files::encodeText(u"\r\n", badEncoding()));
    }

    // Each record that repeats an earlier one, found over the rows written
    // (a window over all the columns, whose NULLs partition alike on both
    // engines), rejected and taken out again.
    void rejectRepeats(const TableName& target) {
        QStringList columns;
        for (const ControlColumn& column : control_.columns)
            columns << db::sqlIdentifier(column.name);
        const QString line = db::sqlIdentifier(options_.lineColumn);
        const QString repeats =
            QStringLiteral(
                "SELECT LINE_READ, FIRST_READ, %1 FROM (SELECT %2 AS LINE_READ, MIN(%2) OVER (PARTITION BY "
                "%1) AS FIRST_READ, %1 FROM %3) r WHERE LINE_READ > FIRST_READ")
                .arg(columns.join(QStringLiteral(", ")), line, target.sql());
        qint64 found = 0;
        {
            // The inner block ends the query before the DELETE runs on the same connection. The
            // order is added only here, so the log lists repeats by line; the DELETE reuses the
            // plain text.
            db::Query q = c_.query(repeats + QStringLiteral(" ORDER BY LINE_READ"));
            while (q.next()) {
                QStringList values;
                // The first two results are the line and the line it repeats, so the column values
                // start at index 2.
                for (int i = 0; i < columns.size(); ++i)
                    values << q.text(i + 2);
                ++found;
                // The record's text is put together again from the stored values, as the line read
                // is no longer at hand; no single column is at fault, so none is named.
                reject(q.integer(0), values.join(control_.terminator), std::nullopt,
                       QStringLiteral("The line repeats line %1.").arg(q.integer(1)), Repeat::AlreadyWritten);
            }
        }
        // Each repeat has raised rejected by one, so its row comes off loaded; loaded, rejected
        // and discarded then still add up to the records read.
        if (found > 0)
            counts_.loaded -= c_.execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT LINE_READ FROM (%3) d)")
                                             .arg(target.sql(), line, repeats));
    }

    // Records go back in the encoding they came in; those of a control file
    // in the code page such files were written in.
    files::Encoding badEncoding() const { return inline_ ? files::Encoding::Windows1252 : lines_->encoding(); }

    QByteArray byteOrderMark() const {
        switch (badEncoding()) {
        case files::Encoding::Utf8:
            return "\xEF\xBB\xBF";
        case files::Encoding::Utf16LE:
            return "\xFF\xFE";
        case files::Encoding::Utf16BE:
            return "\xFE\xFF";
        default:
            return {};
        }
    }

    void logHeading(const TableName& target) {
        QString table = QStringLiteral("Table %1").arg(into_.shown());
        // Only the temporary table is named without an owner, which is how it is told apart here.
        if (target.owner.isEmpty())
            table += QStringLiteral(", loaded into the session's temporary table %1").arg(target.shown());
        table += control_.method == ControlFile::Method::Truncate ? QStringLiteral(", TRUNCATE")
                                                                  : QStringLiteral(", APPEND");
        log_->line(table);
        log_->line(QStringLiteral("Data: %1")
                       .arg(lines_->fileName().isEmpty() ? QStringLiteral("a stream") : lines_->fileName()));
        if (!options_.badPath.isEmpty())
            log_->line(QStringLiteral("Bad file: %1").arg(options_.badPath));
        log_->line();
    }

    void logTotals() {
        const auto rows = [](qint64 n, const char* what) {
            return QStringLiteral("  %1 %2 %3")
                .arg(n)
                .arg(n == 1 ? QStringLiteral("Row") : QStringLiteral("Rows"), QLatin1String(what));
        };
        log_->line(QStringLiteral("Table %1:").arg(into_.shown()));
        log_->line(rows(counts_.loaded, "successfully loaded."));
        log_->line(rows(counts_.rejected, "not loaded due to data errors."));
        log_->line(rows(counts_.discarded, "not loaded because all fields were null."));
        log_->line();
        // The label is padded on the right to 32 characters, the length of the longest one, and
        // the number on the left to 12: "Total logical records read:" has 27 and gets 5 blanks, so
        // the figures line up.
        const auto total = [](const char* what, qint64 n) {
            return QStringLiteral("%1%2").arg(QLatin1String(what), -32).arg(n, 12);
        };
        log_->line(total("Total logical records skipped:", counts_.skipped));
        log_->line(total("Total logical records read:", counts_.read));
        log_->line(total("Total logical records rejected:", counts_.rejected));
        log_->line(total("Total logical records discarded:", counts_.discarded));
    }

    db::Connection& c_;
    const ControlFile& control_;
    const LoadOptions& options_;
    TableName into_;
    ValueChecker checker_;
    std::vector<Target> targets_;
    // Declared before lines_, which reads from it, so that the reader is destroyed first.
    std::unique_ptr<QBuffer> inline_;
    std::unique_ptr<files::LineReader> lines_;
    std::unique_ptr<Output> log_, bad_;
    LoadCounts counts_;
};

// Takes its own copies, since the Loading refers to control_ and options_ for as long as this
// object lives.
RecordCheck::RecordCheck(db::Connection& c, ControlFile control, LoadOptions options)
    : control_(std::move(control)), options_(std::move(options)) {
    // Set before the Loading exists, so its run() neither empties the table nor writes a row, and
    // loaded counts the records that would pass.
    options_.checkOnly = true;
    loading_ = std::make_unique<Loading>(c, control_, options_);
}

// Defined here, where Loading is a complete type, as the unique_ptr needs that to delete it.
RecordCheck::~RecordCheck() = default;

LoadCounts RecordCheck::run() { return loading_->run(); }

LoadCounts load(db::Connection& c, const ControlFile& control, const LoadOptions& options) {
    // Without a transaction, emptying the table and filling it could take effect separately, and
    // the caller could not undo a load that stopped halfway.
    if (!c.inTransaction())
        throw Refused(QStringLiteral("The bulk loader runs only inside an open transaction."));
    return Loading(c, control, options).run();
}

}  // namespace velto::loader

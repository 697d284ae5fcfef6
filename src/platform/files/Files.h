#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QIODevice;

// Text files from outside: the exchanges' contract, price, trade and position
// files, the bank and city lists, the bulk loader's data. Lines are streamed,
// split into fields, cut by column, converted; bad lines are collected with
// their file, number and text. Nothing here knows a table or a screen.
namespace velto::files {

// ---------------------------------------------------------------------------
// Values or the reason there is none

// The reason a conversion failed; turns into a failed `Parsed` of any type.
struct Failure {
    QString reason;
};

template <typename T>
class Parsed {
public:
    Parsed(T value) : value_(std::move(value)) {}
    Parsed(Failure failure) : reason_(std::move(failure.reason)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // NOLINTBEGIN(bugprone-unchecked-optional-access): unchecked as std::optional's are, read after ok()
    const T& operator*() const& { return *value_; }
    T operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    // NOLINTEND(bugprone-unchecked-optional-access)
    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // Empty when the conversion succeeded.
    const QString& reason() const { return reason_; }

private:
    std::optional<T> value_;
    QString reason_;
};

// ---------------------------------------------------------------------------
// Lines

struct Line {
    qint64 number = 0;  // from 1
    QString text;       // without its line end
};

// A file that cannot be opened or read: its name, the line being read when it
// failed (0 when it could not be opened) and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(QString file, qint64 line, QString reason);
    const QString& file() const { return file_; }
    qint64 line() const { return line_; }
    const QString& reason() const { return reason_; }
    // What a user is shown.
    QString message() const;

private:
    QString file_;
    qint64 line_;
    QString reason_;
};

enum class Encoding { Windows1252, Latin1, Utf8, Utf16LE, Utf16BE };

// Text in `encoding`, so that a line read can be written back as it came
// (the bulk loader's bad file). A character the code page lacks becomes "?".
QByteArray encodeText(QStringView text, Encoding encoding);

// Reads a text file line by line in fixed-size chunks, so memory stays the
// same whatever the size of the file.
//
// A UTF-8 or UTF-16 byte-order mark decides the encoding and is dropped.
// Files without one are read as `unmarked` says: by default Windows-1252, the
// code page the exchanges' files come in, where every byte stands for a
// character (the five bytes the code page leaves free map to the control
// characters of the same number). LF and CR LF end a line; a CR at the very
// end of the file is taken as a line end cut short. The last line is read
// whether or not it ends with a line end, and a final line end adds no empty
// line. A Ctrl-Z ending the file (DOS's end-of-file mark) is dropped, and a
// last line holding only it is no line. A line past 1 MiB characters, or
// holding a NUL character, is refused with FileError naming its line (and
// the NUL's column).
class LineReader {
public:
    // Opens the file; throws FileError when it cannot.
    explicit LineReader(const QString& path, Encoding unmarked = Encoding::Windows1252);
    // Reads from `device` (an archive member, a buffer), opened for reading
    // here when it is not open yet. `name` names it in errors and bad lines;
    // empty takes the file name of a file device.
    LineReader(QIODevice& device, const QString& name, Encoding unmarked = Encoding::Windows1252);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line into `line`, empty lines included; false at the end.
    // Throws FileError when the device fails.
    bool next(Line& line);

    const QString& fileName() const;
    // The number of the last line read, 0 before the first.
    qint64 lineNumber() const;
    // The encoding the text is decoded from, known once the first line is read.
    Encoding encoding() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

// Writes a text file line by line into a temporary file beside it, which
// takes the file's name only when commit() is called: a failure, or a writer
// dropped without commit, leaves no half file and an existing file as it
// was. Throws FileError when the file cannot be made or written.
class TextFileWriter {
public:
    enum class ByteOrderMark { None, Written };
    TextFileWriter(const QString& path, Encoding encoding, ByteOrderMark mark = ByteOrderMark::None,
                   QString lineEnd = QStringLiteral("\r\n"));
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void writeLine(QStringView text);
    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// ---------------------------------------------------------------------------
// Fields

// Blanks are spaces and tabs, throughout this layer.
enum class Quoting {
    // Every delimiter splits; a quote is an ordinary character, so a quoted
    // delimiter shifts the later fields, as the exchanges' older layouts have it.
    None,
    // As the bulk loader reads "OPTIONALLY ENCLOSED BY '\"'": a field whose
    // first non-blank character is a double quote runs to its closing quote,
    // a delimiter inside it is text, two quotes are one, and the blanks before
    // the opening and after the closing quote are dropped; any other text
    // after the closing quote, or a quote never closed, fails the line. Other
    // fields are taken as they stand, blanks kept.
    Double,
};

// The fields of `text`, empty and trailing empty ones kept ("a,,b," is four
// fields; an empty text is one empty field). Under Quoting::None it never fails.
// `enclosure` is the quote character of Quoting::Double.
Parsed<QStringList> splitFields(QStringView text, QChar delimiter, Quoting quoting, QChar enclosure = u'"');

// Why a line could not be split, and the field at fault (from 1).
struct SplitFailure {
    qsizetype field = 0;
    QString reason;
};

// As splitFields, into `fields`, whose storage is reused from line to line;
// the bulk loader reports the column of the field at fault.
std::optional<SplitFailure> splitFieldsInto(QStringList& fields, QStringView text, QChar delimiter, Quoting quoting,
                                            QChar enclosure = u'"');

// A line's fields as views: over the line itself, or, for an enclosed field
// whose doubled quotes make it differ from its text, over a string of its
// own. Both keep their storage from line to line.
struct FieldViews {
    std::vector<QStringView> fields;
    QStringList owned;
};

// As splitFieldsInto, without a string for each field: the bulk loader reads
// order logs of millions of lines. The views hold while the line and
// `fields` are left as they are.
std::optional<SplitFailure> splitFieldViews(FieldViews& fields, QStringView text, QChar delimiter, Quoting quoting,
                                            QChar enclosure = u'"');

// One line cut into fields.
class Record {
public:
    Record() = default;
    Record(Line line, QStringList fields) : line_(std::move(line)), fields_(std::move(fields)) {}

    const Line& line() const { return line_; }
    qsizetype size() const { return fields_.size(); }
    const QStringList& fields() const { return fields_; }
    // Counts from 0; past the last field gives empty text.
    const QString& field(qsizetype index) const;
    // Why the record cannot serve a layout that reads `count` fields; empty
    // when it has that many.
    QString tooFewFields(qsizetype count) const;

private:
    Line line_;
    QStringList fields_;
};

Parsed<Record> splitRecord(const Line& line, QChar delimiter, Quoting quoting);

// Why a line of `found` fields cannot serve a layout that reads `needed`.
QString tooFewFields(qsizetype needed, qsizetype found);

// Fixed width, positions counted from 1 as the layouts give them: the
// characters `first` to `last`, both included, and the characters from
// `first` to the end. Past the end of the text gives what there is.
QString columns(QStringView text, qsizetype first, qsizetype last);
QString from(QStringView text, qsizetype first);

// ---------------------------------------------------------------------------
// Conversions

// The text without leading and trailing blanks.
QString trimmedText(QStringView text);
// The same, refused when longer than `maxLength` characters.
Parsed<QString> trimmedText(QStringView text, qsizetype maxLength);
// A number and nothing else: blanks around, a sign, digits with one point,
// an exponent. No group separators, no "inf" or "nan", and no more than 15
// digits before the point, all a double keeps whole.
Parsed<double> strictNumber(QStringView text);
// A quantity or an amount of an outside file or a typed box: a number as
// strictNumber reads it, a blank field being 0. "3x000" is no quantity of 3,
// "--5" and full-width digits are no numbers: no reader takes a figure by
// the digits it begins with, and none reads text as 0.
Parsed<double> numberOrBlank(QStringView text);

// The date forms the files carry. Blanks around the text are ignored;
// months are English abbreviations in any case, whatever the locale; a day
// the calendar lacks (31-02-2017) is no date.
enum class DateForm {
    DdMmYyyy,   // "dd-mm-yyyy" or "dd/mm/yyyy"; day and month of one or two digits
    DdMonYyyy,  // "DD-MON-YYYY" ("26-Mar-2012")
    DdMonYy,    // "DD-MON-YY", read as the database's YY mask reads it: 12 is 2012; four digits are taken as they are
    DdMonYyyyCompact,  // "DDMONYYYY" ("26MAR2012")
    DdMonYyyySpaced,   // "DD MON YYYY" with any blanks between ("26 Mar 2012", "26  MAR 2012")
    YyyyMmDd,          // "YYYYMMDD"
    // Each form above in turn, for layouts that name none; the first that
    // reads the text wins.
    Any,
    // Forms Any does not try (a month first would read 03-04-2012 otherwise):
    // "DD MON YYYY", "DDMONYYYY" and "DD-MON-YYYY" alike, as the database's
    // masks read any of them: blanks, one "-" or "/", or nothing between the
    // parts ("26 Mar 2012", "26MAR2012", "26-mar-2012"); the trade files'
    // front ends write their expiries either way.
    DdMonYyyyLoose,
    MmDdYyyy,        // "MM-DD-YYYY" or "MM/DD/YYYY"; month and day of one or two digits
    YyyyMmDdDashed,  // "YYYY-MM-DD", as the SPAN files' newer releases write it
};

Parsed<QDate> readDate(QStringView text, DateForm form);

// 1 to 12 for "JAN" to "DEC" in any case; 0 for anything else.
int monthNumber(QStringView abbreviation);
// "JAN" to "DEC"; empty outside 1 to 12.
QString monthAbbreviation(int month);

// Day, month and four-digit year, `separator` between them (none where it
// is null), the month as "JAN" to "DEC" or as its two digits.
QString writeDayMonthYear(const QDate& date, QChar separator, bool monthName);
// "26MAR2012": how contract names carry their expiry.
QString writeDdMonYyyy(const QDate& date);
// "26-03-2012".
QString writeDdMmYyyy(const QDate& date);

// ---------------------------------------------------------------------------
// Bad lines

struct BadLine {
    QString file;
    qint64 line = 0;
    QString text;
    QString reason;
};

// The bad lines of a read: every one counted, the first thousand kept.
class BadLines {
public:
    static constexpr qsizetype kKept = 1000;
    static constexpr qsizetype kShown = 10;

    void add(BadLine bad);
    void add(const LineReader& reader, const Line& line, const QString& reason);

    qint64 count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    const QList<BadLine>& kept() const { return kept_; }

    // What a screen shows: the first ten as "Line 12: reason" with the line's
    // text below, then "and N more" when there are more.
    QString summary() const;

private:
    QList<BadLine> kept_;
    qint64 count_ = 0;
};

// ---------------------------------------------------------------------------
// Readers

// What a reader made of a file: read (its good records went to the sink, its
// bad lines to the list), or refused whole before anything went anywhere
// (another kind of file, another day), with the reader's own code and text.
struct ReadOutcome {
    enum Kind { Read, Refused };
    Kind kind = Read;
    int code = 0;
    QString text;

    // The code of a file without a record, whichever reader refused it.
    static constexpr int kEmptyFile = -1;
    // The code of a file of another layout, whose lines are none of this one's.
    static constexpr int kOtherLayout = -2;

    static ReadOutcome refused(int code, QString text) { return {Refused, code, std::move(text)}; }
    // A file that holds no record (no line, blank lines or a heading alone):
    // refused like any other, so that the day it would replace stays as it was.
    static ReadOutcome emptyFile(const QString& file);
    bool wasRefused() const { return kind == Refused; }
    bool wasEmpty() const { return wasRefused() && code == kEmptyFile; }
    bool wasOtherLayout() const { return wasRefused() && code == kOtherLayout; }
};

// What a file without a record tells the user.
QString emptyFileText(const QString& file);
// What a file of another day than the one chosen tells the user: the words
// older versions showed, then the file and both days. `day`, the file's
// own, is invalid where no date of the file reads.
QString otherDayText(const QString& file, const QDate& day, const QDate& chosen);
// What a file of another layout tells the user, rather than that it is
// empty or of another day: its first line that is none of the layout's and
// how many fields that line has where the layout reads more.
QString otherLayoutText(const QString& file, const QString& layout, qint64 line, qsizetype found, qsizetype needed);

// The keys of a read that a layout gives once: a second line of a key would
// store a position, a margin or an obligation twice, so it is a bad line
// naming the line that gave the key first.
class RepeatedKeys {
public:
    // Nothing the first time `key` comes (it is kept with `line`); else why
    // `line` is a bad line.
    std::optional<QString> repeated(const QString& key, qint64 line);
    // The same, as the line that gave the key first, for a reader that
    // words its own reason.
    std::optional<qint64> firstLine(const QString& key, qint64 line);

private:
    QHash<QString, qint64> first_;
};

// One file layout. A reader holds no widget, asks nothing and writes no
// table: the importer driving it does, and decides what a bad line costs.
template <typename RecordType>
class Reader {
public:
    using Sink = std::function<void(RecordType&&)>;

    virtual ~Reader() = default;
    virtual QString name() const = 0;
    // One line for people: delimiter, heading, fields read.
    virtual QString accepts() const = 0;
    // Every good record to `sink` in file order, every bad line to `bad`.
    virtual ReadOutcome read(LineReader& lines, const Sink& sink, BadLines& bad) const = 0;
};

}  // namespace velto::files

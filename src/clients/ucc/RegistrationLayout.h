#pragma once

#include "clients/NameSplit.h"
#include "platform/db/Connection.h"
#include "platform/files/UnwrittenLetters.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

namespace velto::clients::ucc {

// How the records read a column: as text, as a date, or both.
struct ColumnReading {
    bool text = false;
    bool date = false;
};

// One selected client as a record is formed from him: his client-master row
// with his settings row of the exchange, and his name cut in three.
class ClientRow {
public:
    ClientRow(const db::Query& query, const QHash<QString, int>& columns, const std::vector<ColumnReading>& reading,
              bool shortCode)
        : query_(query),
          columns_(columns),
          reading_(reading),
          pan_(columns.value(QStringLiteral("ITAXNO"), -1)),
          code_(columns.value(shortCode ? QStringLiteral("SHORTCODE") : QStringLiteral("PAR_CODE"), -1)),
          nameColumn_(columns.value(QStringLiteral("PAR_NAME"), -1)) {}

    // Takes the query's current row. Each column is read once, however many
    // fields of however many records show it, and only as they show it: a
    // server's date made text costs more than the rest of its record.
    void read();
    const QString& text(const QString& column) const { return text(columns_.value(column, -1)); }
    QDate date(const QString& column) const { return date(columns_.value(column, -1)); }
    const QString& text(int column) const;
    QDate date(int column) const;
    // The fourth character of the PAN as stored, which tells the kind of
    // holder ("P" a person, "C" a company...); empty for a short PAN.
    QChar panCategory() const;
    // The code the exchange knows him by: the client code, or his short
    // code there.
    const QString& code() const { return text(code_); }
    // His name cut in three, once a row and only for a layout that writes
    // its parts.
    const FullName& name() const;

private:
    const db::Query& query_;
    const QHash<QString, int>& columns_;
    const std::vector<ColumnReading>& reading_;
    // Every record asks for these: found once, not by name a record at a time.
    int pan_, code_, nameColumn_;
    std::vector<QString> texts_;
    std::vector<QDate> dates_;
    mutable std::optional<FullName> name_;
};

// How a date is written: "05-JUL-2013", "05072013" or "05/07/2013", in
// English whatever the workstation's language.
enum class DateStyle { DdMonYyyy, DdMmYyyy, DdMmYyyySlashed };
QString writeDate(const QDate& day, DateStyle style);

enum class NamePart { First, Middle, Last };

// What a column gives before it goes into a field.
enum class ColumnForm {
    AsStored,
    Trimmed,
    WithoutCommas,   // every comma removed
    CommasAsBlanks,  // every comma turned into a blank
    TrimmedCommasAsBlanks,
};

// Where a field's value comes from: one rule of a small closed set.
struct Source {
    enum class Kind { Constant, Column, Date, Code, Name, ByPanCategory, ByPermanentFlag, Join, Computed };
    Kind kind = Kind::Constant;
    QString text;  // the constant, the column, or the join's separator
    ColumnForm form = ColumnForm::AsStored;
    DateStyle style = DateStyle::DdMonYyyy;
    NamePart part = NamePart::First;
    // ByPanCategory: the categories each choice is for ("HC"), the last
    // source being what every other category takes. ByPermanentFlag: the
    // source when CPFLAG is "N", then the one for any other value. Join:
    // the parts.
    QStringList categories;
    std::vector<Source> sources;
    // Computed: a rule of its layout's own that reads several columns.
    QString (*computed)(const ClientRow&) = nullptr;
    QStringList reads;  // the columns `computed` reads
    int column = -1;    // the column's place in the query (CPFLAG's for ByPermanentFlag), once known
};

Source constant(const QString& text);
inline Source empty() { return constant(QString()); }
Source column(const QString& name, ColumnForm form = ColumnForm::AsStored);
inline Source trimmed(const QString& name) { return column(name, ColumnForm::Trimmed); }
inline Source withoutCommas(const QString& name) { return column(name, ColumnForm::WithoutCommas); }
Source date(const QString& name, DateStyle style);
Source clientCode();
Source namePart(NamePart part);
// `choices` pairs the categories with their source; `otherwise` serves the rest.
Source byPanCategory(std::vector<std::pair<QString, Source>> choices, Source otherwise);
Source byPermanentFlag(Source whenSeparate, Source otherwise);
Source join(std::vector<Source> parts, const QString& separator);
Source computed(QString (*rule)(const ClientRow&), QStringList reads);

// The bank account's type by its first letter: "10" savings, "11" current,
// "99" anything else.
QString bankAccountTypeCode(const ClientRow& row);

// Fields `first` to `last` of a record take the same source: one field, or
// a run of empty ones.
struct Field {
    Field(int number, Source from) : first(number), last(number), source(std::move(from)) {}
    Field(int from, int to, Source all) : first(from), last(to), source(std::move(all)) {}
    int first, last;
    Source source;
};
// Fields `from` to `to`, all empty.
inline Field blanks(int from, int to) { return Field(from, to, empty()); }

struct RecordLayout {
    QString name;
    std::vector<Field> fields;
    // The PAN categories whose clients get no such record (a director
    // record is not for persons and families).
    QString notForCategories;
};

// What stands above the client records.
enum class HeaderKind {
    None,
    Nse,    // the member, the workstation's day and "0" + the file's number
    Batch,  // the member, the server's day and the batch number (USE, MCX)
};

struct RegistrationLayout {
    QString name;
    QChar separator;
    HeaderKind header = HeaderKind::None;
    std::vector<RecordLayout> records;
};

// The columns a layout reads, each once, in the order it first needs them.
QStringList columnsRead(const RegistrationLayout& layout);
// Tells every column source its place among `columns`, so that forming a
// record looks nothing up by name; gives how the records read each column,
// by its place.
std::vector<ColumnReading> placeColumns(RegistrationLayout& layout, const QHash<QString, int>& columns);

// A record as it is formed client after client, its fields joined by the
// separator. A separator, CR or LF inside a value is written as a blank:
// the formats know no quoting, and one would shift every later field. What
// is the same in every client's record (constants, runs of empty fields and
// the separators between them) is joined once here: a record of 263 fields,
// most of them empty, then appends a text per field that changes rather
// than a separator and a value per field.
class RecordForm {
public:
    // `record`, its columns placed, must outlive the form.
    RecordForm(const RecordLayout& record, QChar separator);
    // The record for `row` in `line`, which is the caller's, kept from
    // record to record so that its room is made once. A value with letters
    // the file's code page lacks is noted in `unwritten` by client and field.
    void form(const ClientRow& row, QString& line, files::UnwrittenLetters& unwritten) const;

private:
    // Either a text written as it stands, or the field of a source whose
    // value is repeated over `fields` fields; `name` tells the field to
    // whoever must mend its value.
    struct Piece {
        QString text;
        const Source* source = nullptr;
        int fields = 0;
        QString name;
    };
    QChar separator_;
    std::vector<Piece> pieces_;
};

}  // namespace velto::clients::ucc

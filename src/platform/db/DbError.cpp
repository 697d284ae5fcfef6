/*
 * Turns database error codes into the sentences a user reads, and keeps the engine's own text
 * apart from them. The constructor and text() build their wording from codeInWords(); for an
 * engine error the caller passes an entry, the kind of phrase entryInWords() makes from the
 * statement, and text() shows that instead of the driver's message. What a DbError shows therefore
 * depends on how it was made: directly, with its message, or by fromEngine(), with its entry.
 * errorDescription() gives callers one way to word a DbError or another exception.
 */
#include "DbError.h"

#include "StatementLimit.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace velto::db {

namespace {

// The code's words alone when there is no message, so that no sentence ends in a bare colon.
QString described(const QString& code, const QString& message) {
    const QString words = codeInWords(code);
    return message.isEmpty() ? words : words + QStringLiteral(": ") + message;
}

}  // namespace

// Looks the code up by its exact text. A code that is not in the table, ora::Other among them,
// gets the general sentence at the end, so a caller never receives an empty string.
QString codeInWords(const QString& code) {
    // Built once, on the first call, and only read afterwards. A code added to the ora namespace
    // needs a row here too, or its users read the general sentence.
    static const QHash<QString, QString> words = {
        {QLatin1String(ora::LogonDenied), QStringLiteral("The database refused the user name or password")},
        {QLatin1String(ora::ServiceNotStarted), QStringLiteral("The database server cannot be reached")},
        {QLatin1String(ora::UnknownDataSource), QStringLiteral("The database named is not known")},
        {QLatin1String(ora::ServerFull), QStringLiteral("The database server takes no more connections")},
        {QLatin1String(ora::ServerNotOpen), QStringLiteral("The database server is starting up or shutting down")},
        {QLatin1String(ora::SubqueryManyRows),
         QStringLiteral("A value was found in more than one row where one was expected")},
        {QLatin1String(ora::UniqueViolated), QStringLiteral("The entry is there already")},
        {QLatin1String(ora::NoSuchTable), QStringLiteral("A table is missing from the company database")},
        {QLatin1String(ora::NoSuchColumn), QStringLiteral("A column is missing from the company database")},
        {QLatin1String(ora::NameInUse), QStringLiteral("The name is in use already")},
        {QLatin1String(ora::DuplicateColumn), QStringLiteral("The column is there already")},
        {QLatin1String(ora::NullNotAllowed), QStringLiteral("A value that must be given is empty")},
        {QLatin1String(ora::CheckViolated), QStringLiteral("A value breaks a rule its table holds")},
        {QLatin1String(ora::ValueTooLarge), QStringLiteral("A value is longer than its column holds")},
        {QLatin1String(ora::PrecisionExceeded), QStringLiteral("A number is larger than its column holds")},
        {QLatin1String(ora::NumericOverflow), QStringLiteral("A number is too large")},
        {QLatin1String(ora::ResourceBusy),
         QStringLiteral("Another workstation is working on the same data; try again when it has finished")},
        {QLatin1String(ora::Deadlock),
         QStringLiteral("Another workstation was working on the same data at the same time; try again")},
        {QLatin1String(ora::DivisionByZero), QStringLiteral("A figure was divided by zero")},
        {QLatin1String(ora::InvalidNumber), QStringLiteral("A value is no number")},
        {QLatin1String(ora::NotConnected), QStringLiteral("The connection to the database is lost")},
        {QLatin1String(ora::DiskFull), QStringLiteral("The disk is full")},
        {QLatin1String(ora::NoDataFound), QStringLiteral("A row the work needs is missing")},
        {QLatin1String(ora::NullFetched), QStringLiteral("A value the work needs is empty")},
        {QLatin1String(ora::Cancelled), QStringLiteral("The statement was stopped")},
        {QLatin1String(ora::TimeLimit), QStringLiteral("The statement ran past its time limit and was stopped")},
        {QLatin1String(ora::Cancelled), QStringLiteral("The statement was stopped")},
        {QLatin1String(ora::TimeLimit), QStringLiteral("The statement ran past its time limit and was stopped")},
        {QStringLiteral("ORA-01861"), QStringLiteral("A date is not in its form")},
        {QStringLiteral("ORA-02289"), QStringLiteral("A sequence is missing from the company database")},
        {QStringLiteral("ORA-08002"), QStringLiteral("A sequence is read before its first number is drawn")},
    };
    return words.value(code, QStringLiteral("The database refused the work"));
}

// The base class is initialised before the members, so described() reads code and message while
// they still hold their text; the moves come after it.
DbError::DbError(QString code, QString message, QString statement)
    : std::runtime_error(described(code, message).toStdString()),
      code_(std::move(code)),
      message_(std::move(message)),
      statement_(std::move(statement)) {}

// The ordinary constructor puts its message into what(), which here is the driver's text that no
// user may read. The flag and the entry are set first, since text() depends on both, and then
// what() is replaced.
DbError DbError::fromEngine(QString code, QString engineText, QString entry, QString statement) {
    DbError error(std::move(code), std::move(engineText), std::move(statement));
    error.fromEngine_ = true;
    error.entry_ = std::move(entry);
    // Assigns the base part alone: std::runtime_error has no other way to change its text, and the
    // members of DbError stay as they are.
    static_cast<std::runtime_error&>(error) = std::runtime_error(error.text().toStdString());
    return error;
}

// Made by the ordinary constructor, so the table's name is shown to the user. Unlike
// entryInWords(), this keeps the owner: nsedb."RateFile" becomes "table NSEDB.RATEFILE".
DbError DbError::missingTable(const QString& table) {
    return DbError(QString::fromLatin1(ora::NoSuchTable),
                   QStringLiteral("table ") + QString(table).remove(QLatin1Char('"')).toUpper());
}

DbError DbError::notConnected() { return DbError(QString::fromLatin1(ora::NotConnected), {}); }

// An engine error never falls back to message_, even with an empty entry: the code's words then
// stand alone. With ORA-12899 and the entry "table CLNTSEC, field ITAXNO" it reads "A value is
// longer than its column holds: table CLNTSEC, field ITAXNO".
QString DbError::text() const {
    if (fromEngine_)
        return entry_.isEmpty() ? codeInWords(code_) : codeInWords(code_) + QStringLiteral(": ") + entry_;
    return described(code_, message_);
}

QString entryInWords(const QString& statement, QString table, const QStringList& fields) {
    // Anchored at the start, so a table named later in the statement, in a sub-query for instance,
    // is not taken for the one written. The name ends at the first character outside the set, such
    // as the bracket in INSERT INTO CUTRNMAST(ID).
    static const QRegularExpression written(
        QStringLiteral("^\\s*(?:INSERT\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+([A-Za-z0-9_$.\"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // The statement's own table wins over the engine's; a SELECT does not match and leaves the
    // engine's in place.
    if (const QRegularExpressionMatch m = written.match(statement); m.hasMatch())
        table = m.captured(1);
    // Only the part after the last dot is kept, without quotes and in upper case.
    table = table.section(QLatin1Char('.'), -1).remove(QLatin1Char('"')).toUpper();
    QStringList parts;
    if (!table.isEmpty())
        parts << QStringLiteral("table %1").arg(table);
    QStringList names;
    // Blank field names are passed over, so they neither leave a stray comma nor turn "field" into
    // "fields". An engine's clntsec.itaxno is shown as ITAXNO.
    for (const QString& field : fields)
        if (!field.trimmed().isEmpty())
            names << field.trimmed().section(QLatin1Char('.'), -1).remove(QLatin1Char('"')).toUpper();
    if (!names.isEmpty())
        parts << QStringLiteral("%1 %2").arg(names.size() == 1 ? QStringLiteral("field") : QStringLiteral("fields"),
                                             names.join(QStringLiteral(", ")));
    // With neither table nor field the result is empty, which DbError::text() takes as no entry.
    return parts.join(QStringLiteral(", "));
}

IdentifierError::IdentifierError(const QString& what) : std::invalid_argument(what.toStdString()) {}

// The cast is made on a pointer, so another kind of exception gives null here rather than throwing
// std::bad_cast.
QString errorDescription(const std::exception& error) {
    if (const auto* e = dynamic_cast<const DbError*>(&error))
        return e->text();
    return QString::fromStdString(error.what());
}

}  // namespace velto::db

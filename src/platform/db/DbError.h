#pragma once

#include <QString>
#include <stdexcept>

namespace velto::db {

// Error codes that callers test. The database layer reports every engine
// error with one of these prefixes, the way an Oracle server did, and
// keeps the engine's own message after it.
namespace ora {
inline constexpr const char* LogonDenied = "ORA-01017";        // account or password refused
inline constexpr const char* ServiceNotStarted = "ORA-12500";  // server not reachable
inline constexpr const char* UnknownDataSource = "ORA-12154";  // data source cannot be resolved
inline constexpr const char* ServerFull = "ORA-00018";         // the server takes no more sessions
inline constexpr const char* ServerNotOpen = "ORA-01033";      // the server is starting up or shutting down
inline constexpr const char* SubqueryManyRows = "ORA-01427";   // single-row sub-query returned several rows
inline constexpr const char* UniqueViolated = "ORA-00001";
inline constexpr const char* NoSuchTable = "ORA-00942";
inline constexpr const char* NoSuchColumn = "ORA-00904";
inline constexpr const char* NameInUse = "ORA-00955";
inline constexpr const char* DuplicateColumn = "ORA-01430";
inline constexpr const char* NullNotAllowed = "ORA-01400";
inline constexpr const char* CheckViolated = "ORA-02290";  // a row breaks a condition its table holds
inline constexpr const char* ValueTooLarge = "ORA-12899";
inline constexpr const char* PrecisionExceeded = "ORA-01438";  // more integer digits than NUMBER(p,s) holds
inline constexpr const char* NumericOverflow = "ORA-01426";
inline constexpr const char* ResourceBusy = "ORA-00054";
inline constexpr const char* Deadlock = "ORA-00060";
inline constexpr const char* DivisionByZero = "ORA-01476";
inline constexpr const char* InvalidNumber = "ORA-01722";
inline constexpr const char* NotConnected = "ORA-03114";
inline constexpr const char* DiskFull = "ORA-01653";     // no room left on the disk that holds the data
inline constexpr const char* NoDataFound = "ORA-01403";  // a row the code must read is not there
inline constexpr const char* NullFetched = "ORA-01405";  // a value the code must read is NULL
inline constexpr const char* Other = "ORA-20000";
}  // namespace ora

// A database error. Its code is for the program to test; what a user reads
// (what() and text()) says in words what went wrong, then the engine's or
// the caller's message: "A value is longer than its column holds: value too
// long for type character varying(50)". No code reaches a message.
class DbError : public std::runtime_error {
public:
    DbError(QString code, QString message, QString statement = {});
    // An error the engine reported on a statement: `engineText` is the
    // driver's own, kept for the log in message() and never shown; a user
    // reads the code's words and the entry and field at fault, as the
    // statement and the engine name them ("table CLNTSEC, field ITAXNO").
    static DbError fromEngine(QString code, QString engineText, QString entry, QString statement);
    // A table the work needs that its database lacks, named as the caller
    // gives it: "table CUTRNMAST", "table NSEDB.RATEFILE".
    static DbError missingTable(const QString& table);
    // A connection that is closed, or was never opened.
    static DbError notConnected();

    const QString& code() const { return code_; }
    // The engine's or the caller's message, for the log.
    const QString& message() const { return message_; }
    // The statement that failed, for logs and developer messages; never shown
    // with bound values, which stay out of error texts.
    const QString& statement() const { return statement_; }
    QString text() const;
    bool is(const char* code) const { return code_ == QLatin1String(code); }

private:
    QString code_;
    QString message_;
    QString statement_;
    bool fromEngine_ = false;
    QString entry_;
};

// What a code means, in words: "A value is longer than its column holds".
QString codeInWords(const QString& code);

// The entry and field an engine error is about, in the program's words: the
// table the statement writes (INSERT INTO, UPDATE, DELETE FROM), else the
// one the engine names, and the fields the engine names. Empty when neither
// names any.
QString entryInWords(const QString& statement, QString table, const QStringList& fields);

// The description of an error as the user sees it: a database error's
// text(), otherwise the exception's own text.
QString errorDescription(const std::exception& error);

// An owner, table or link name that is not a plain identifier.
class IdentifierError : public std::invalid_argument {
public:
    explicit IdentifierError(const QString& what);
};

}  // namespace velto::db

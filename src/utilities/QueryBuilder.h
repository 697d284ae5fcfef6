#pragma once

#include "common/ResultRows.h"
#include "common/Session.h"
#include "schema/Step.h"
#include "schema/Tables.h"

#include <QList>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace velto::db {
class SessionLock;
class StatementCancel;
}  // namespace velto::db

// The query builder's logic: which typed statements may run, the table
// browser's listings and the saved statements of QUERYTABLE.
namespace velto::utilities {

inline constexpr tables::Table QUERYTABLE{"QUERYTABLE"};
// On a server, the passwords the query builder logs on with, one row per
// log-on role, each protected with the site's key.
inline constexpr tables::Table QUERYBLD_PWD{"QUERYBLD_PWD"};

// On a server, how many Query Builder statements may run at once over the
// site for one company: each logs on as a role of its own (see
// QueryBuilderLogOn), so that no statement of one window reaches
// another's session. Windows left open hold none.
inline constexpr int kQueryLogOns = 16;

// The most rows a result shows: a statement over a year's trades would
// otherwise fill the workstation's memory.
inline constexpr int kQueryRowLimit = 100000;
inline constexpr const char* kQueryRowLimitMessage = "Only the first 100000 rows are shown.";
// The most text a result holds, as an office desktop bears it beside the
// program and the grid's copy: fewer rows of long values would otherwise
// take gigabytes.
inline constexpr qint64 kMegabyte = 1024LL * 1024;
inline constexpr qint64 kQueryByteLimit = 64 * kMegabyte;
// What the window says of a result cut at kQueryByteLimit after `rows` rows.
QString queryByteLimitMessage(qsizetype rows);

// QUERYTABLE, one row per name; the table of the builder's passwords; on a
// server, the grants of the builder's own role (made by an administrator,
// see provideQueryLogOn) to the tables the browser lists.
QList<schema::Step> queryBuilderSteps();

// A connection of the server's administrative account, for what the
// program's own account may not do (make a role); none where the
// installation names no such account. Throws with the reason where the
// server refuses it.
using AdministrativeLogOn = std::function<std::unique_ptr<db::Connection>()>;

// What providing the builder's log-on came to: whether the builder can log
// on, and what somebody should know (the role made, or why it could not be:
// no administrative account, the server's refusal).
struct QueryLogOn {
    bool ready = true;
    QString note;
};
// On a server, the query builder's own log-ons for `owner`, through the
// program's connection `application`: where the query role is missing, is
// not yet as db::setQueryLogOns makes it (an earlier version's, which
// logged on itself), or a password kept for one of its kQueryLogOns log-ons
// no longer opens it, the administrative account makes them all (or sets
// them new passwords) and the passwords are kept, protected; the role is
// granted the browsable tables alone. Ready with no note on an embedded
// company or where all was in place.
// The administrative account also keeps `limit` on each log-on's role
// (statement_timeout), the most any workstation's typed statement may run.
QueryLogOn provideQueryLogOn(db::Connection& application, const QString& owner,
                             const AdministrativeLogOn& administrative, std::chrono::milliseconds limit);

// Every log-on of the owner's is held by a statement running now, as the
// message says.
class QueryLogOnsInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A builder window's log-on, held while one of its reads runs (a
// statement, the table browser's listing) and given back after it, so that
// idle windows lock nobody out. On a server, the first free one of the
// owner's log-ons (see provideQueryLogOn): no two reads over the site log
// on alike, so that none may signal or end another's session. The hold is
// a lock of a connection of its own, logged on as the session's account,
// which no typed statement reaches; it ends with the log-on, whatever
// becomes of the session's connection meanwhile.
class QueryBuilderLogOn {
public:
    // The log-on of `session`'s company. Throws DbError, saying how to mend
    // it, where no administrator has made the log-ons yet; QueryLogOnsInUse
    // where every one is held.
    explicit QueryBuilderLogOn(const Session& session);
    ~QueryBuilderLogOn();
    QueryBuilderLogOn(const QueryBuilderLogOn&) = delete;
    QueryBuilderLogOn& operator=(const QueryBuilderLogOn&) = delete;

    // Opens the read-only connection the builder runs statements on (see
    // db::openReadOnly), logged on as this window's role with the password
    // kept for it. The opener reads nothing of the session: a statement
    // runs on a thread of its own, which may not touch the session's
    // connection, while the log-on is held.
    const std::function<std::unique_ptr<db::Connection>()>& opener() const { return opener_; }
    std::unique_ptr<db::Connection> open() const { return opener_(); }

private:
    std::unique_ptr<db::Connection> holder_;  // outlives the lock it holds
    std::unique_ptr<db::SessionLock> held_;
    std::function<std::unique_ptr<db::Connection>()> opener_;
};

// Why a typed statement may not run, as the window says it.
struct QueryRefusal {
    QString text;
    bool warning = false;        // warning icon, else information
    bool emptiesWindow = false;  // the query window is emptied
};

// The checks a statement passes before it runs under `owner`, compared as
// typed (case, leading blanks and line breaks included): it begins with
// "SELECT" or "select"; it names `owner`'s tables and none of SYS or SYSTEM;
// it reads neither USERFILE nor a change log; it is one statement (a ";"
// outside quotes and comments may only close it).
std::optional<QueryRefusal> queryRefusal(const QString& statement, const QString& owner);
// The statement as it is sent: a closing ";" left off. Only for a statement
// queryRefusal passed.
QString statementToRun(const QString& statement);

// The tables of `owner` the browser lists: every one but those that keep
// passwords (USERFILE, the brokerage master's and the clearing slabs', the
// builder's own) and those whose name holds "LOG" after its first character
// (change logs and the like). Of those, the columns that keep passwords (the
// branches' and sub-branches', those protected with the site's key) are
// never read.
QStringList browsableTables(db::Connection& c, const QString& owner);

// How long a typed statement may run: velto.ini's [Query Builder]
// TimeLimit= of the application folder, in seconds, else
// kDefaultQueryTimeLimit. On an embedded company it is held below the
// writers' wait whatever is set (see db::StatementLimit).
inline constexpr std::chrono::seconds kDefaultQueryTimeLimit{20};
std::chrono::milliseconds queryTimeLimit(const QString& applicationFolder);

// Runs a statement queryRefusal passed on the read-only connection `reader`
// and hands its rows to `read`. Whatever its text says, the engine lets it
// read the tables the browser lists of `owner` alone, without their columns
// that keep passwords, change nothing and leave nothing behind (see
// db::ConfinedReads); anything else is refused as the statement is prepared,
// with the table or column named ("The Query Builder does not read
// BRANCHMST.PASSWORD"). It ends past `limit` or when `cancel` is
// pressed (see db::StatementLimit), and no writer of the company waits on
// it longer. `owners` are those of the session.
void runTypedQuery(db::Connection& reader, const QString& owner, const QStringList& owners, const QString& statement,
                   std::chrono::milliseconds limit, db::StatementCancel& cancel,
                   const std::function<void(db::Query&)>& read);
// As runTypedQuery, its rows read into memory (kQueryRowLimit and
// kQueryByteLimit at most) within the limit, for the window's thread to
// show.
ResultRows readTypedQuery(db::Connection& reader, const QString& owner, const QStringList& owners,
                          const QString& statement, std::chrono::milliseconds limit, db::StatementCancel& cancel);

// A listing in the shape of the dictionary views older installations read.
struct TextTable {
    QStringList headings;
    QList<QStringList> rows;
};
// The columns of a table, as DBA_TAB_COLUMNS shows them.
TextTable tableColumns(db::Connection& c, const QString& owner, const QString& table);
// The index columns of a table, as DBA_IND_COLUMNS shows them.
TextTable tableIndexColumns(db::Connection& c, const QString& owner, const QString& table);
// "select * from OWNER.TABLE", both names checked; of a table with columns
// that keep passwords, its other columns named in place of the star.
QString tableRowsSql(db::Connection& c, const QString& owner, const QString& table);

struct SavedQuery {
    QString name;
    QString query;
};
bool savedQueryExists(const Session& s, const QString& name);
void insertSavedQuery(const Session& s, const QString& name, const QString& query);
void updateSavedQuery(const Session& s, const QString& name, const QString& query);
// The saved statements whose name begins like `pattern` (a typed "%" or "_"
// is a wildcard, as LIKE has it); every one for an empty pattern.
QList<SavedQuery> savedQueries(const Session& s, const QString& pattern = {});

}  // namespace velto::utilities

#pragma once

#include "common/ResultRows.h"
#include "common/Session.h"
#include "schema/Step.h"
#include "schema/Tables.h"

#include <QList>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace velto::db {
class StatementCancel;
}

// The query builder's logic: which typed statements may run, the table
// browser's listings and the saved statements of QUERYTABLE.
namespace velto::utilities {

inline constexpr tables::Table QUERYTABLE{"QUERYTABLE"};

// The most rows a result shows: a statement over a year's trades would
// otherwise fill the workstation's memory.
inline constexpr int kQueryRowLimit = 100000;
inline constexpr const char* kQueryRowLimitMessage = "Only the first 100000 rows are shown.";

// QUERYTABLE, one row per name; on a server, the role typed statements run
// under, granted the tables the browser lists.
QList<schema::Step> queryBuilderSteps();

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

// The tables of `owner` the browser lists: every one but USERFILE and those
// whose name holds "LOG" after its first character (change logs and the like).
QStringList browsableTables(db::Connection& c, const QString& owner);

// How long a typed statement may run: velto.ini's [Query Builder]
// TimeLimit= of the application folder, in seconds, else
// kDefaultQueryTimeLimit. On an embedded company it is held below the
// writers' wait whatever is set (see db::StatementLimit).
inline constexpr std::chrono::seconds kDefaultQueryTimeLimit{20};
std::chrono::milliseconds queryTimeLimit(const QString& applicationFolder);

// Runs a statement queryRefusal passed on the read-only connection `reader`
// and hands its rows to `read`. Whatever its text says, the engine lets it
// read the tables the browser lists of `owner` alone, change nothing and
// leave nothing behind (see db::ConfinedReads); anything else is refused as
// the statement is prepared. It ends past `limit` or when `cancel` is
// pressed (see db::StatementLimit), and no writer of the company waits on
// it longer. `owners` are those of the session.
void runTypedQuery(db::Connection& reader, const QString& owner, const QStringList& owners, const QString& statement,
                   std::chrono::milliseconds limit, db::StatementCancel& cancel,
                   const std::function<void(db::Query&)>& read);
// As runTypedQuery, its rows read into memory (kQueryRowLimit at most)
// within the limit, for the window's thread to show.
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
// "select * from OWNER.TABLE", both names checked.
QString tableRowsSql(const QString& owner, const QString& table);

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

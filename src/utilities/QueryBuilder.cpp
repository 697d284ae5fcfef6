#include "QueryBuilder.h"

#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/Indexes.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/RoleRights.h"
#include "platform/db/SessionLock.h"
#include "platform/db/StatementLimit.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"
#include "platform/settings/SettingsFile.h"

#include <QBitArray>
#include <QDir>
#include <QMap>

namespace velto::utilities {

namespace {

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// The positions of the statement's ";" outside quotes and comments, as the
// engines read it: '...' ('' inside), E'...' with backslash escapes,
// "identifiers", $tag$ ... $tag$ strings, -- and /* */ comments. A
// character inside any of those cannot end the statement.
class StatementScan {
public:
    explicit StatementScan(const QString& text) : text_(text) { scan(); }
    // The first ";" that ends a statement, or -1.
    int firstEnd() const { return ends_.isEmpty() ? -1 : ends_.first(); }
    // Whether only blanks and comments follow `position`.
    bool onlyCommentsAfter(int position) const {
        for (int i = position + 1; i < text_.size(); ++i)
            if (!text_.at(i).isSpace() && !inComment_.testBit(i))
                return false;
        return true;
    }

private:
    void scan() {
        inComment_.resize(text_.size());
        for (int i = 0; i < text_.size();) {
            const QChar c = text_.at(i);
            const QString two = text_.mid(i, 2);
            if (two == QLatin1String("--")) {
                const int end = int(text_.indexOf(QLatin1Char('\n'), i));
                i = markComment(i, end < 0 ? int(text_.size()) : end);
            } else if (two == QLatin1String("/*")) {
                const int end = int(text_.indexOf(QLatin1String("*/"), i + 2));
                i = markComment(i, end < 0 ? int(text_.size()) : end + 2);
            } else if (c == QLatin1Char('\'')) {
                i = skipQuoted(i, QLatin1Char('\''), escapedString(i));
            } else if (c == QLatin1Char('"')) {
                i = skipQuoted(i, QLatin1Char('"'), false);
            } else if (c == QLatin1Char('$') && (i == 0 || !isIdentifierChar(text_.at(i - 1)))) {
                i = skipDollarQuoted(i);
            } else {
                if (c == QLatin1Char(';'))
                    ends_ << i;
                ++i;
            }
        }
    }
    int markComment(int from, int to) {
        for (int i = from; i < to; ++i)
            inComment_.setBit(i);
        return to;
    }
    // E'...' or e'...', the E not part of a longer name.
    bool escapedString(int quote) const {
        return quote > 0 && text_.at(quote - 1).toUpper() == QLatin1Char('E') &&
               (quote == 1 || !isIdentifierChar(text_.at(quote - 2)));
    }
    int skipQuoted(int open, QChar quote, bool backslashEscapes) {
        for (int i = open + 1; i < text_.size(); ++i) {
            if (backslashEscapes && text_.at(i) == QLatin1Char('\\')) {
                ++i;
            } else if (text_.at(i) == quote) {
                if (i + 1 < text_.size() && text_.at(i + 1) == quote)
                    ++i;
                else
                    return i + 1;
            }
        }
        return int(text_.size());
    }
    int skipDollarQuoted(int open) {
        int i = open + 1;
        while (i < text_.size() && isIdentifierChar(text_.at(i)) && text_.at(i) != QLatin1Char('$'))
            ++i;
        if (i >= text_.size() || text_.at(i) != QLatin1Char('$') || (i > open + 1 && text_.at(open + 1).isDigit()))
            return open + 1;  // a parameter ($1) or part of a name, not a string
        const QString tag = text_.mid(open, i - open + 1);
        const int close = int(text_.indexOf(tag, i + 1));
        return close < 0 ? int(text_.size()) : close + int(tag.size());
    }

    const QString& text_;
    QList<int> ends_;
    QBitArray inComment_;
};

QString dataType(const db::ColumnType& type) {
    const QString declaration = type.declaration();
    return declaration.left(declaration.indexOf(QLatin1Char('(')));
}

QString number(int n) { return n > 0 ? QString::number(n) : QString(); }

// Tables that keep passwords, hashed or protected: never browsed.
const tables::Table kPasswordTables[] = {tables::USERFILE, tables::BROKMASTER_PWD, tables::TXNCHARGES_PWD,
                                         QUERYBLD_PWD};
// Columns that keep passwords in tables the clerks browse: never read, the
// rest of their table is. The branches' and the sub-branches' log-on
// passwords: hashes, though an older installation's branch master may still
// hold its six letters as typed. Beside them every value kept protected with
// the site's key (the company's and the mail screen's mail accounts, the
// batch's FTP log-on), which the key would open for anyone who read it.
struct PasswordColumn {
    tables::Table table;
    const char* column;
};
const PasswordColumn kPasswordColumns[] = {{tables::BRANCHMST, "PASSWORD"}, {tables::BRANCHMST_SUB, "PASSWORD"}};

QStringList hiddenColumns() {
    QStringList columns;
    for (const PasswordColumn& column : kPasswordColumns)
        columns << column.table.text() + QLatin1Char('.') + QString::fromLatin1(column.column);
    for (const secrets::places::Column& column : secrets::places::kColumns)
        columns << column.place();
    return columns;
}

db::ReadableTables readableTables(db::Connection& c, const QString& owner) {
    return {owner, browsableTables(c, owner), hiddenColumns()};
}

bool keepsPasswords(const QString& table) {
    for (const tables::Table& t : kPasswordTables)
        if (table == t.text())
            return true;
    return false;
}

// The grants of the builder's role follow the browsable tables as later
// versions add them; the program's account, which owns the tables, gives
// them. The role itself is an administrator's to make.
schema::Step queryRoleStep() {
    schema::Step step;
    step.statement = [](const schema::Context& c) {
        const QString owner = c.owner(schema::Owner::Schema);
        return QStringLiteral("GRANT SELECT ON the browsable tables of %1 TO %2").arg(owner, db::queryRole(owner));
    };
    step.needed = [](schema::Context& c) {
        return c.db().engine() == db::Engine::Postgres &&
               !db::queryRoleGranted(c.db(), readableTables(c.db(), c.owner(schema::Owner::Schema)));
    };
    step.apply = [](schema::Context& c) {
        db::grantQueryRole(c.db(), readableTables(c.db(), c.owner(schema::Owner::Schema)));
    };
    step.missing = [](schema::Context& c) {
        const QString owner = c.owner(schema::Owner::Schema);
        return c.db().engine() == db::Engine::Postgres && !db::queryRoleExists(c.db(), owner)
                   ? QStringLiteral("the role %1, which the administrative account's Start Updation makes")
                         .arg(db::queryRole(owner))
                   : QString();
    };
    return step;
}

QString passwordPlace() { return secrets::places::kQueryLogOnPassword.place(); }

// The rows of QUERYBLD_PWD: each role's password as kept, protected.
QMap<QString, QString> keptPasswords(db::Connection& c, const QString& owner) {
    QMap<QString, QString> kept;
    if (!c.dialect().tableExists(c, owner, QUERYBLD_PWD.text()))
        return kept;
    for (db::Query q = c.query(
             QStringLiteral("SELECT ROLENAME, PASSWORD FROM %1").arg(db::qualified(owner, QUERYBLD_PWD.text())));
         q.next();)
        kept.insert(q.text(0), q.text(1));
    return kept;
}

struct KeptLogOn {
    QString role, password;  // the password protected
};

// The log-ons whose passwords are kept, in their order; an earlier
// version's row for the query role itself is none of them.
QList<KeptLogOn> keptLogOns(db::Connection& c, const QString& owner) {
    const QMap<QString, QString> kept = keptPasswords(c, owner);
    QList<KeptLogOn> logOns;
    for (int number = 1; number <= kQueryLogOns; ++number)
        if (const QString role = db::queryLogOnRole(owner, number); !kept.value(role).isEmpty())
            logOns.append({role, kept.value(role)});
    return logOns;
}

// The passwords of the log-ons, in their order: the same for a role in every
// database of the site that names it. Roles are the server's: a restored
// copy beside the company it came from has the same log-ons, and a password
// made at random for the one would lock the other's Query Builder out.
// Derived from the site's key, which every workstation holds and no
// statement reads.
QStringList sitePasswords(const QString& owner, secrets::NewKey newKey) {
    QStringList passwords;
    for (int number = 1; number <= kQueryLogOns; ++number)
        passwords << QString::fromLatin1(secrets::siteDigest(db::queryLogOnRole(owner, number).toUtf8(),
                                                             QStringLiteral("Query Builder log-on"), newKey)
                                             .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return passwords;
}

// The passwords kept, in the order of the log-ons; none where one is
// missing or does not open with the site's key.
QStringList keptInClear(db::Connection& c, const QString& owner) {
    const QList<KeptLogOn> kept = keptLogOns(c, owner);
    QStringList passwords;
    try {
        for (const KeptLogOn& logOn : kept)
            passwords << secrets::reveal(logOn.password, passwordPlace());
    } catch (const secrets::SecretError&) {
        return {};
    }
    return passwords.size() == kQueryLogOns ? passwords : QStringList{};
}

// Whether the roles are as they are made and each of `passwords` opens its
// log-on.
bool logOnsOpen(db::Connection& c, const QString& owner, const QStringList& passwords) {
    if (passwords.size() != kQueryLogOns || !db::queryLogOnsInPlace(c, owner, kQueryLogOns))
        return false;
    try {
        for (int number = 1; number <= kQueryLogOns; ++number)
            db::Connection::open(c.dataSource(), db::queryLogOnRole(owner, number), passwords.at(number - 1));
        return true;
    } catch (const db::DbError& e) {
        if (e.is(db::ora::LogonDenied))
            return false;
        throw;
    }
}

void keepPasswords(db::Connection& c, const QString& owner, const QStringList& stored) {
    const QString table = db::qualified(owner, QUERYBLD_PWD.text());
    db::Transaction t(c);
    c.execute(QStringLiteral("DELETE FROM %1").arg(table));
    for (int number = 1; number <= stored.size(); ++number)
        c.execute(QStringLiteral("INSERT INTO %1 (ROLENAME, PASSWORD) VALUES (?, ?)").arg(table),
                  {db::queryLogOnRole(owner, number), stored.at(number - 1)});
    t.commit();
}

QString noLogOnYet(const QString& owner) {
    return QStringLiteral(
               "The Query Builder has no database log-ons of its own (%1_1 to %1_%2) on this server yet. An "
               "administrator makes them with \"Start Updation\", the credentials file naming the administrative "
               "account (USER3 and PUSER3).")
        .arg(db::queryRole(owner))
        .arg(kQueryLogOns);
}

// Whether every log-on's role keeps `limit` as its time limit.
bool limitHeld(db::Connection& c, const QString& owner, std::chrono::milliseconds limit) {
    for (int number = 1; number <= kQueryLogOns; ++number)
        if (db::roleStatementTimeout(c, db::queryLogOnRole(owner, number)) != limit.count())
            return false;
    return true;
}

void keepLimit(db::Connection& administrative, const QString& owner, std::chrono::milliseconds limit) {
    for (int number = 1; number <= kQueryLogOns; ++number)
        db::setRoleStatementTimeout(administrative, db::queryLogOnRole(owner, number), limit.count());
}

// The name of the lock a window holds on `role` for as long as it logs on
// as it.
QString logOnLock(const QString& role) { return QStringLiteral("Query Builder log-on ") + role; }

}  // namespace

QList<schema::Step> queryBuilderSteps() {
    const QString table = QUERYTABLE.text();
    return {
        schema::createTable(0, table, QStringLiteral("(NAME VARCHAR2(100), QUERY CLOB)")),
        // The window looked a name up before saving it: one row per name.
        schema::uniqueKey(0, QStringLiteral("QUERYTABLE_NAME"), table, QStringLiteral("NAME"), false,
                          [](schema::Context&) {}),
        schema::createTable(0, QUERYBLD_PWD.text(), QStringLiteral("(ROLENAME VARCHAR2(63), PASSWORD VARCHAR2(250))")),
        queryRoleStep()};
}

QueryLogOn provideQueryLogOn(db::Connection& application, const QString& owner,
                             const AdministrativeLogOn& administrative, std::chrono::milliseconds limit) {
    if (application.engine() != db::Engine::Postgres)
        return {};
    const db::ReadableTables readable = readableTables(application, owner);
    // The log-ons in place, the roles keeping the time limit: the
    // administrative account is asked for what the program's may not do.
    const auto inPlace = [&]() -> QueryLogOn {
        if (!db::queryRoleGranted(application, readable))
            db::grantQueryRole(application, readable);
        if (limitHeld(application, owner, limit))
            return {};
        try {
            if (const std::unique_ptr<db::Connection> admin = administrative ? administrative() : nullptr)
                keepLimit(*admin, owner, limit);
        } catch (const std::exception& e) {
            return {true, QStringLiteral("The Query Builder's time limit could not be kept on its database log-ons: %1")
                              .arg(db::errorDescription(e))};
        }
        return {};
    };
    if (logOnsOpen(application, owner, keptInClear(application, owner)))
        return inPlace();
    const QString first = db::queryLogOnRole(owner, 1), last = db::queryLogOnRole(owner, kQueryLogOns);
    bool protectedKept = false;
    for (const QString& kept : keptPasswords(application, owner))
        protectedKept = protectedKept || secrets::isProtected(kept);
    const auto protectedForm = [](const QStringList& passwords) {
        QStringList stored;
        for (const QString& password : passwords)
            stored << secrets::protect(password, passwordPlace(), secrets::NewKey::Refused);
        return stored;
    };
    // Another database of the owner's on this server (a restored copy, or
    // the company it was taken from) gave the log-ons the site's passwords.
    QStringList passwords, stored;
    try {
        passwords = sitePasswords(owner, secrets::NewKey::Refused);
    } catch (const secrets::SecretError&) {  // NOLINT(bugprone-empty-catch): no site key, so no passwords
        // No site key here yet: none of the site's passwords either.
    }
    if (logOnsOpen(application, owner, passwords)) {
        keepPasswords(application, owner, protectedForm(passwords));
        return inPlace();
    }
    try {
        const std::unique_ptr<db::Connection> admin = administrative ? administrative() : nullptr;
        if (!admin)
            return {false, noLogOnYet(owner)};
        // Protected before the roles change: a workstation that cannot keep
        // them (no site key where values are kept with one) changes nothing.
        passwords = sitePasswords(owner, protectedKept ? secrets::NewKey::Refused : secrets::NewKey::Allowed);
        stored = protectedForm(passwords);
        db::setQueryLogOns(*admin, owner, passwords);
        keepLimit(*admin, owner, limit);
    } catch (const std::exception& e) {
        return {false, QStringLiteral("The Query Builder's database log-ons %1 to %2 could not be made: %3")
                           .arg(first, last, db::errorDescription(e))};
    }
    keepPasswords(application, owner, stored);
    db::grantQueryRole(application, readable);
    return {true, QStringLiteral("The Query Builder's database log-ons %1 to %2 were made.").arg(first, last)};
}

QueryBuilderLogOn::QueryBuilderLogOn(const Session& session) {
    const db::DataSource source = session.db().dataSource();
    const QString owner = session.user;
    if (source.engine != db::Engine::Postgres) {
        opener_ = [source] { return db::openReadOnly(source, {}, {}); };
        return;
    }
    // Not the session's connection itself: the main window drops that one
    // when it is lost, with the windows still open, and a lock on it would
    // outlive it.
    holder_ = db::Connection::open(source, session.dbuser, session.dbpwd);
    const QList<KeptLogOn> kept = keptLogOns(*holder_, owner);
    if (kept.isEmpty() || !db::queryLogOnsInPlace(*holder_, owner, int(kept.size())))
        throw db::DbError(db::ora::LogonDenied, noLogOnYet(owner));
    for (const KeptLogOn& logOn : kept) {
        held_ = db::SessionLock::tryTake(*holder_, logOnLock(logOn.role));
        if (!held_)
            continue;
        opener_ = [source, owner, role = logOn.role, password = secrets::reveal(logOn.password, passwordPlace())] {
            try {
                return db::openReadOnly(source, role, password);
            } catch (const db::DbError& e) {
                if (!e.is(db::ora::LogonDenied))
                    throw;
                throw db::DbError(db::ora::LogonDenied, noLogOnYet(owner));
            }
        };
        return;
    }
    throw QueryLogOnsInUse(QStringLiteral("All %1 Query Builder log-ons of %2 are running statements now, here or "
                                          "at other workstations: try again when one has ended.")
                               .arg(kept.size())
                               .arg(owner)
                               .toStdString());
}

QueryBuilderLogOn::~QueryBuilderLogOn() = default;

std::optional<QueryRefusal> queryRefusal(const QString& statement, const QString& owner) {
    const QString start = statement.left(6);
    if (start != QLatin1String("SELECT") && start != QLatin1String("select"))
        return QueryRefusal{QStringLiteral("Only Queris Are Allowed"), true, true};
    if (!statement.contains(owner + QLatin1Char('.')) || statement.contains(QLatin1String("SYS.")) ||
        statement.contains(QLatin1String("SYSTEM.")))
        // The older builder's words alone left the clerk guessing what was
        // missing: the owner before each table.
        return QueryRefusal{QStringLiteral("Missing Expression!\nName every table with the company's owner, as "
                                           "%1.CUPARTYMST; the SYS and SYSTEM tables are not read.")
                                .arg(owner),
                            false, false};
    if (statement.contains(owner + QLatin1String(".USERFILE")) || statement.contains(QLatin1String("_LOG")))
        return QueryRefusal{QStringLiteral("The Query Builder does not read the users table or the log tables!"), false,
                            true};
    // A second statement after the query would run with it on a server.
    const StatementScan scan(statement);
    if (scan.firstEnd() >= 0 && !scan.onlyCommentsAfter(scan.firstEnd()))
        return QueryRefusal{QStringLiteral("Only Queris Are Allowed"), true, false};
    return std::nullopt;
}

QString statementToRun(const QString& statement) {
    const int end = StatementScan(statement).firstEnd();
    return end < 0 ? statement : statement.left(end);
}

QStringList browsableTables(db::Connection& c, const QString& owner) {
    QStringList list;
    for (const QString& table : c.dialect().tables(c, owner))
        if (!keepsPasswords(table) && table.indexOf(QLatin1String("LOG"), 1) < 0)
            list << table;
    return list;
}

std::chrono::milliseconds queryTimeLimit(const QString& applicationFolder) {
    if (applicationFolder.isEmpty())
        return kDefaultQueryTimeLimit;
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    const QString text = ini.value(QStringLiteral("Query Builder"), QStringLiteral("TimeLimit"));
    bool isNumber = false;
    const double seconds = text.toDouble(&isNumber);
    if (text.isEmpty())
        return kDefaultQueryTimeLimit;
    if (!isNumber || !(seconds > 0))
        throw settings::SettingsError(
            QStringLiteral("velto.ini: [Query Builder] TimeLimit= takes a number of seconds, not \"%1\"")
                .arg(text)
                .toStdString());
    return std::chrono::milliseconds(qint64(seconds * 1000));
}

void runTypedQuery(db::Connection& reader, const QString& owner, const QStringList& owners, const QString& statement,
                   std::chrono::milliseconds limit, db::StatementCancel& cancel,
                   const std::function<void(db::Query&)>& read) {
    db::ConfinedReads confined(reader, readableTables(reader, owner), owners);
    db::StatementLimit limited(confined, limit, cancel);
    try {
        limited.run([&] {
            db::Query rows = confined.query(statement);
            read(rows);
        });
    } catch (const db::DbError& e) {
        const QString refused = confined.refused(e);
        if (refused.isEmpty())
            throw;
        throw db::DbError(db::ora::Other, QStringLiteral("The Query Builder does not read %1").arg(refused));
    }
}

ResultRows readTypedQuery(db::Connection& reader, const QString& owner, const QStringList& owners,
                          const QString& statement, std::chrono::milliseconds limit, db::StatementCancel& cancel) {
    ResultRows result;
    runTypedQuery(reader, owner, owners, statement, limit, cancel, [&](db::Query& rows) {
        result = readResultRows(rows, {kQueryRowLimit, kQueryByteLimit});
    });
    return result;
}

QString queryByteLimitMessage(qsizetype rows) {
    return QStringLiteral("Only the first %1 rows are shown: a result holds at most %2 MB of text.")
        .arg(rows)
        .arg(kQueryByteLimit / kMegabyte);
}

QString tableRowsSql(db::Connection& c, const QString& owner, const QString& table) {
    const QStringList columns = db::readableColumns(c, {owner, {table}, hiddenColumns()}, table);
    if (columns.size() == c.dialect().columns(c, owner, table).size())
        return QStringLiteral("select * from ") + db::qualified(owner, table);
    QStringList named;
    for (const QString& column : columns)
        named << db::sqlIdentifier(column, QStringLiteral("column"));
    return QStringLiteral("select %1 from %2").arg(named.join(QStringLiteral(", ")), db::qualified(owner, table));
}

TextTable tableColumns(db::Connection& c, const QString& owner, const QString& table) {
    TextTable t{{QStringLiteral("OWNER"), QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"),
                 QStringLiteral("DATA_TYPE"), QStringLiteral("DATA_LENGTH"), QStringLiteral("DATA_PRECISION"),
                 QStringLiteral("DATA_SCALE"), QStringLiteral("NULLABLE"), QStringLiteral("COLUMN_ID"),
                 QStringLiteral("DATA_DEFAULT")},
                {}};
    int id = 0;
    for (const db::ColumnDef& column : c.dialect().columnTypes(c, owner, table))
        t.rows << QStringList{owner,
                              table,
                              column.name,
                              dataType(column.type),
                              number(column.type.length),
                              number(column.type.precision),
                              column.type.precision > 0 ? QString::number(column.type.scale) : QString(),
                              column.notNull ? QStringLiteral("N") : QStringLiteral("Y"),
                              QString::number(++id),
                              column.defaultValue};
    return t;
}

TextTable tableIndexColumns(db::Connection& c, const QString& owner, const QString& table) {
    TextTable t{{QStringLiteral("INDEX_OWNER"), QStringLiteral("INDEX_NAME"), QStringLiteral("TABLE_OWNER"),
                 QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"), QStringLiteral("COLUMN_POSITION")},
                {}};
    for (const db::IndexDef& index : db::indexesOf(c, owner, table))
        for (int i = 0; i < index.columns.size(); ++i)
            t.rows << QStringList{owner, index.name, owner, table, index.columns.at(i), QString::number(i + 1)};
    return t;
}

bool savedQueryExists(const Session& s, const QString& name) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE NAME = ?").arg(s.table(QUERYTABLE)), {name});
}

void insertSavedQuery(const Session& s, const QString& name, const QString& query) {
    s.db().execute(QStringLiteral("INSERT INTO %1 (NAME, QUERY) VALUES (?, ?)").arg(s.table(QUERYTABLE)),
                   {name, query});
}

void updateSavedQuery(const Session& s, const QString& name, const QString& query) {
    s.db().execute(QStringLiteral("UPDATE %1 SET QUERY = ? WHERE NAME = ?").arg(s.table(QUERYTABLE)), {query, name});
}

QList<SavedQuery> savedQueries(const Session& s, const QString& pattern) {
    QList<SavedQuery> list;
    for (db::Query q =
             s.db().query(QStringLiteral("SELECT NAME, QUERY FROM %1 WHERE NAME LIKE ?").arg(s.table(QUERYTABLE)),
                          {pattern + QLatin1Char('%')});
         q.next();)
        list.append({q.text(0), q.text(1)});
    return list;
}

}  // namespace velto::utilities

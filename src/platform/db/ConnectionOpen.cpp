#include "Connection.h"

#include "Dialect.h"
#include "PostgresDialect.h"
#include "SqliteDialect.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace velto::db {

namespace {

std::atomic<int> connectionCounter{0};

QSqlDatabase handle(const QString& name) { return QSqlDatabase::database(name, false); }

// A value as the database client reads it in its option text: quoted, with
// quotes and backslashes escaped, so that it can never carry an option of its
// own. The driver takes ";" between options; a data source has none in its values.
QString optionValue(const QString& value) {
    if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('\n')))
        throw DbError(ora::UnknownDataSource,
                      QStringLiteral("\"%1\" cannot be given to the database client.").arg(value));
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The server's options: over TCP the connection is encrypted and the server
// verified (verify-full) unless the data source says otherwise.
QString postgresOptions(const DataSource& source) {
    QStringList options{QStringLiteral("connect_timeout=%1").arg(source.connectTimeout),
                        QStringLiteral("application_name=velto")};
    if (const QString mode = source.effectiveSslMode(); !mode.isEmpty())
        options << QStringLiteral("sslmode=") + optionValue(mode);
    if (!source.sslRootCert.isEmpty())
        options << QStringLiteral("sslrootcert=") + optionValue(source.sslRootCert);
    // pg_temp named last, or it would be searched first for tables and views.
    if (source.catalogOnly)
        options << QStringLiteral("options=") + optionValue(QStringLiteral("-c search_path=pg_catalog,pg_temp"));
    return options.join(QLatin1Char(';'));
}

}  // namespace

Connection::Connection(DataSource source, QString name, std::unique_ptr<Dialect> dialect)
    : source_(std::move(source)), name_(std::move(name)), dialect_(std::move(dialect)) {}

std::unique_ptr<Connection> Connection::open(const DataSource& source, const QString& account,
                                             const QString& password) {
    const QString name = QStringLiteral("velto-%1").arg(++connectionCounter);
    std::unique_ptr<Dialect> dialect;
    {
        QSqlDatabase db;
        if (source.engine == Engine::Sqlite) {
            dialect = std::make_unique<SqliteDialect>(source.folder);
            if (!QDir(source.folder).exists())
                throw DbError(
                    ora::UnknownDataSource,
                    QStringLiteral("could not resolve the data source: no company folder %1").arg(source.folder));
            // Owners are attached files; the main database holds nothing but
            // must be a file of the folder for commits over several owners to
            // be atomic (see SqliteDialect).
            const QString mainFile = SqliteDialect::mainFile(source.folder);
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(mainFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        } else {
            dialect = std::make_unique<PostgresDialect>();
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(source.host);
            if (source.port > 0)
                db.setPort(source.port);
            db.setDatabaseName(source.database);
            db.setUserName(account);
            db.setPassword(password);
            db.setConnectOptions(postgresOptions(source));
        }
        if (!db.open()) {
            const DbError error = dialect->translateOpenError(db.lastError(), source);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw error;
        }
    }
    std::unique_ptr<Connection> c(new Connection(source, name, std::move(dialect)));
    if (source.engine == Engine::Sqlite) {
        // LIKE is case-sensitive on the other engines and on Oracle.
        c->execute(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        SqliteDialect::registerFunctions(c->driverHandle());
        const auto& sqlite = static_cast<const SqliteDialect&>(c->dialect());
        sqlite.openCommonOwners(*c);
        sqlite.shareCache(*c);
    } else {
        c->execute(QStringLiteral("SET client_min_messages = warning"));
        // A day's grouped statements run without compiling each statement to
        // machine code first, which cost more than it saved on them. Their
        // memory is DayWorkMemory's.
        c->execute(QStringLiteral("SET jit = off"));
        // A program killed while its statement runs leaves the server
        // working on, holding its run's lock, until the statement ends: a
        // day's posting could keep a re-run out for minutes. Servers from
        // 14 on look for the closed connection every second instead.
        c->scalar(
            QStringLiteral("SELECT CASE WHEN current_setting('server_version_num')::INTEGER >= 140000 THEN "
                           "set_config('client_connection_check_interval', '1000', false) END"));
    }
    return c;
}

std::unique_ptr<Connection> Connection::openAlike() const {
    if (engine() != Engine::Postgres)
        return nullptr;
    const QString name = QStringLiteral("velto-%1").arg(++connectionCounter);
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(name_, name);
        opened = db.open();
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(source_, name, std::make_unique<PostgresDialect>()));
}

Connection::~Connection() { close(); }

bool Connection::isOpen() const { return handle(name_).isOpen(); }

int Connection::allowSortWorkers(int workers) { return dialect_->allowSortWorkers(driverHandle(), workers); }

bool Connection::allowRowTriggers(bool allow) { return dialect_->allowRowTriggers(driverHandle(), allow); }

QVariant Connection::driverHandle() const {
    QSqlDatabase db = handle(name_);
    if (!db.isOpen())
        throw DbError::notConnected();
    return db.driver()->handle();
}

void Connection::close() {
    if (name_.isEmpty())
        return;
    statementCache_.clear();
    {
        QSqlDatabase db = handle(name_);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    depth_ = 0;
    snapshot_ = false;
    spoiledAt_ = 0;
}

QSqlQuery Connection::newQuery(bool buffered) const {
    QSqlDatabase db = handle(name_);
    if (!db.isOpen())
        throw DbError::notConnected();
    QSqlQuery q(db);
    q.setForwardOnly(!buffered);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    return q;
}

}  // namespace velto::db

/*
 * Turns the text naming a company database into a DataSource and answers questions about the
 * result. The prefix of the text decides the engine and the form: a folder for SQLite, a URL or a
 * bare database name for PostgreSQL. Text that is refused raises a DbError with
 * ora::UnknownDataSource, so no connection is tried with it. The values accepted here are later
 * joined by Connection::open into the driver's option text, which is why separators and control
 * characters are stopped early.
 */
#include "DataSource.h"

#include "DbError.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace velto::db {

namespace {

[[noreturn]] void refuse(const QString& text) { throw DbError(ora::UnknownDataSource, text); }

// libpq's modes, from asking nothing of the server to verifying its name.
const QStringList& sslModes() {
    // The order carries meaning: atLeast compares positions in this list, so a mode put in the
    // wrong place changes its answers.
    static const QStringList modes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                      QStringLiteral("prefer"),    QStringLiteral("require"),
                                      QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    return modes;
}

// A value that goes to the database client: one line of printable text, no
// ";" (the driver's separator of options).
QString checkedValue(const QString& key, const QString& value, const QString& text) {
    static const QRegularExpression bad(QStringLiteral("[;\\x00-\\x1f\\x7f]"));
    // Empty counts as unusable, so "?host=" is an error and not a silent fall back to a default.
    if (value.isEmpty() || bad.match(value).hasMatch())
        refuse(QStringLiteral("The data source \"%1\" gives %2 a value that cannot be used.").arg(text, key));
    return value;
}

DataSource parsePostgresUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        refuse(QStringLiteral("invalid data source \"%1\"").arg(text));
    // Messages show the address without what may hold a secret.
    const QString shown = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    if (!url.userInfo().isEmpty())
        refuse(QStringLiteral("The data source \"%1\" names an account: accounts and passwords come from the "
                              "credentials file only.")
                   .arg(shown));
    DataSource ds;
    ds.engine = Engine::Postgres;
    ds.text = text;
    ds.host = url.host();
    // -1 stands for no port given; Connection::open sets a port only when it is above 0.
    ds.port = url.port(-1);
    // The path keeps its leading slash: "/sales" becomes "sales". An empty result is allowed until
    // the query has been read, since dbname may still supply the name.
    ds.database = url.path().mid(1);
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("host")) {
            ds.host = checkedValue(key, value, shown);
        } else if (key == QLatin1String("port") || key == QLatin1String("connect_timeout")) {
            bool ok = false;
            // A number too large for int also clears ok, so it is refused like text, zero and
            // negatives.
            const int number = checkedValue(key, value, shown).toInt(&ok);
            if (!ok || number <= 0)
                refuse(QStringLiteral("The data source \"%1\" gives %2 a value that is not a number.").arg(shown, key));
            (key == QLatin1String("port") ? ds.port : ds.connectTimeout) = number;
        } else if (key == QLatin1String("dbname")) {
            ds.database = checkedValue(key, value, shown);
        } else if (key == QLatin1String("sslmode")) {
            if (!sslModes().contains(value))
                refuse(QStringLiteral("The data source \"%1\" names an unknown sslmode \"%2\".").arg(shown, value));
            ds.sslMode = value;
        } else if (key == QLatin1String("sslrootcert")) {
            ds.sslRootCert = checkedValue(key, value, shown);
        } else {
            refuse(QStringLiteral("The data source \"%1\" names \"%2\", which a data source may not set (only host, "
                                  "port, dbname, sslmode, sslrootcert and connect_timeout).")
                       .arg(shown, key));
        }
    }
    if (ds.database.isEmpty())
        refuse(QStringLiteral("no database named in \"%1\"").arg(shown));
    if (ds.host.contains(QLatin1Char(',')))
        refuse(QStringLiteral("The data source \"%1\" names several hosts: name one.").arg(shown));
    return ds;
}

}  // namespace

DataSource DataSource::parse(const QString& text, const QString& applicationFolder) {
    if (text.isEmpty()) {
        // No data source: the database client's default, as libpq resolves it
        // (PGHOST, PGDATABASE, or the local socket and the account's name).
        DataSource ds;
        ds.engine = Engine::Postgres;
        return ds;
    }
    if (text.startsWith(QLatin1String("sqlite:"))) {
        const QString folder = text.mid(7);
        if (folder.isEmpty())
            refuse(QStringLiteral("no folder named in \"%1\"").arg(text));
        DataSource ds;
        ds.engine = Engine::Sqlite;
        ds.text = text;
        // A relative folder starts from the application's: with "/opt/app", "../data/acme" becomes
        // "/opt/data/acme". sameDatabase compares folders as text, so it relies on this cleaned
        // absolute form.
        ds.folder = QDir::cleanPath(QDir(applicationFolder).absoluteFilePath(folder));
        return ds;
    }
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://")))
        return parsePostgresUrl(text);
    if (text.startsWith(QLatin1String("postgres:"))) {
        DataSource ds;
        ds.engine = Engine::Postgres;
        ds.text = text;
        ds.host = QString::fromLatin1(kDefaultSocketFolder);
        ds.database = checkedValue(QStringLiteral("the database"), text.mid(9), text);
        return ds;
    }
    refuse(QStringLiteral("could not resolve the data source \"%1\" (expected sqlite:<folder> or "
                          "postgresql://host/database)")
               .arg(text));
}

bool DataSource::overTcp() const {
    return engine == Engine::Postgres && !host.isEmpty() && !host.startsWith(QLatin1Char('/')) &&
           !host.startsWith(QLatin1Char('@'));
}

QString DataSource::effectiveSslMode() const {
    if (!sslMode.isEmpty())
        return sslMode;
    // Without TCP the result is empty, and postgresOptions then sends no sslmode at all.
    return overTcp() ? QStringLiteral("verify-full") : QString();
}

bool DataSource::sameDatabase(const DataSource& other) const {
    if (engine != other.engine)
        return false;
    if (engine == Engine::Sqlite)
        return folder == other.folder;
    // Host names are case-blind; socket folders are paths.
    const Qt::CaseSensitivity hostCase = host.startsWith(QLatin1Char('/')) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // An unset port equals PostgreSQL's default, so "db1" and "db1:5432" are the same server.
    const auto portOf = [](int given) { return given > 0 ? given : 5432; };
    return host.compare(other.host, hostCase) == 0 && portOf(port) == portOf(other.port) && database == other.database;
}

// A mode outside the list has position -1 and so fails any listed floor; "verify-ca" against
// "require" is 4 >= 3, true.
bool DataSource::atLeast(const QString& mode, const QString& floor) {
    return sslModes().indexOf(mode) >= sslModes().indexOf(floor);
}

}  // namespace velto::db

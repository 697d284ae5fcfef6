#include "DataSource.h"

#include "DbError.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

namespace velto::db {

namespace {

DataSource parsePostgresUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        throw DbError(ora::UnknownDataSource, QStringLiteral("invalid data source \"%1\"").arg(text));
    DataSource ds;
    ds.engine = Engine::Postgres;
    ds.text = text;
    ds.host = url.host();
    ds.port = url.port(-1);
    ds.database = url.path().mid(1);
    QStringList options;
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("host"))
            ds.host = value;
        else if (key == QLatin1String("port"))
            ds.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            ds.database = value;
        else if (key == QLatin1String("user") || key == QLatin1String("password"))
            continue;  // credentials come from the installation's credential sets only
        else
            options << key + QLatin1Char('=') + value;
    }
    ds.options = options.join(QLatin1Char(';'));
    if (ds.database.isEmpty())
        throw DbError(ora::UnknownDataSource, QStringLiteral("no database named in \"%1\"").arg(text));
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
            throw DbError(ora::UnknownDataSource, QStringLiteral("no folder named in \"%1\"").arg(text));
        DataSource ds;
        ds.engine = Engine::Sqlite;
        ds.text = text;
        ds.folder = QDir::cleanPath(QDir(applicationFolder).absoluteFilePath(folder));
        return ds;
    }
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://")))
        return parsePostgresUrl(text);
    if (text.startsWith(QLatin1String("postgres:"))) {
        DataSource ds;
        ds.engine = Engine::Postgres;
        ds.text = text;
        ds.database = text.mid(9);
        if (ds.database.isEmpty())
            throw DbError(ora::UnknownDataSource, QStringLiteral("no database named in \"%1\"").arg(text));
        return ds;
    }
    throw DbError(ora::UnknownDataSource,
                  QStringLiteral("could not resolve the data source \"%1\" (expected sqlite:<folder> or "
                                 "postgresql://host/database)")
                      .arg(text));
}

}  // namespace velto::db

/*
 * Keeps the company's logo as raw bytes in the LOGO table, where an import deletes what is there
 * and inserts the new picture, and reading takes the first row.
 */
#include "CompanyLogo.h"

#include <QFile>
#include <stdexcept>

namespace velto::masters {

void importLogo(const Session& s, const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("File not found: %1").arg(path).toStdString());
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own: after a read error it returns the bytes it got,
    // and without this check a cut-off picture would replace the stored one.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());

    db::Connection& c = s.db();
    const QString table = s.table(tables::LOGO);
    db::Transaction transaction(c);
    c.execute(QStringLiteral("DELETE FROM %1").arg(table));
    c.execute(QStringLiteral("INSERT INTO %1 (LOGO) VALUES (?)").arg(table), {bytes});
    transaction.commit();
}

QByteArray storedLogo(const Session& s) {
    auto q = s.db().query(QStringLiteral("SELECT LOGO FROM %1").arg(s.table(tables::LOGO)));
    return q.next() ? q.value(0).toByteArray() : QByteArray();
}

}  // namespace velto::masters

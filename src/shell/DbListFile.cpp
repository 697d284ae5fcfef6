/*
 * Reads the whole list into memory, decodes it and cuts it first into lines, then into fields; a
 * second function derives the schema owner from a row. Nothing is cached, so each call sees the
 * file as it stands on disk.
 */
#include "DbListFile.h"

#include <QFile>
#include <QStringDecoder>
#include <stdexcept>

namespace velto::shell {

namespace {

// The list is plain text written by hand: UTF-8 where it is valid, else the
// Windows ANSI code page's Latin characters.
QString decode(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end of the bytes count as an error instead of
    // waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

}  // namespace

QList<DbListRow> readDbList(const QString& path) {
    QFile file(path);
    if (!file.exists())
        throw std::runtime_error(QStringLiteral("The database list %1 was not found.").arg(path).toStdString());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("The database list %1 cannot be read: %2").arg(path, file.errorString()).toStdString());
    QList<DbListRow> rows;
    QString text = decode(file.readAll());
    // Only one final line end goes: "A|x|y\n" gives one row, "A|x|y\n\n" a blank second one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would still give one empty piece, and so a blank row.
    if (text.isEmpty())
        return rows;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('|'));
        rows.append({fields.value(0), fields.value(1), fields.value(2)});
    }
    return rows;
}

QString schemaOwnerOf(const DbListRow& row) {
    return row.dbUser.isEmpty() ? QStringLiteral("SYSADM") : row.dbUser.toUpper();
}

}  // namespace velto::shell

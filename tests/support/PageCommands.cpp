/*
 * Turns the indented command lines of a manual page into commands a test can run, then runs them
 * one at a time. pageCommands reads the page and swaps in the test's names; runPageCommand sends a
 * CREATE line to the database and starts a program for any other.
 */
#include "PageCommands.h"
#include "TestPaths.h"

#include <QFile>
#include <stdexcept>

namespace velto::test {

QStringList pageCommands(const QString& page, const QStringList& starts,
                         const std::vector<std::pair<QString, QString>>& names, const QString& until) {
    QFile file(sourcePath(page));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + page).toStdString());
    QStringList commands;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!until.isEmpty() && raw.startsWith(until))
            break;
        if (!raw.startsWith(QLatin1String("    ")))
            continue;
        // The added blank lets an example name that is given with a blank after it match at the
        // line's end too; the second trim takes it off.
        QString line = raw.trimmed() + u' ';
        for (const auto& [example, ours] : names)
            line.replace(example, ours);
        line = line.trimmed();
        // The blank after the start makes it match whole words only; a line holding nothing but
        // the start is left out.
        for (const QString& start : starts)
            if (line.startsWith(start + u' ')) {
                commands << line;
                break;
            }
    }
    return commands;
}

process::Finished runPageCommand(const QString& line, db::Connection* administrator, const QString& password) {
    if (line.startsWith(QLatin1String("CREATE "))) {
        if (!administrator)
            throw std::logic_error("SQL on the page, and no administrator's connection to run it");
        administrator->execute(line.chopped(line.endsWith(u';') ? 1 : 0));
        process::Finished done;
        done.exitCode = 0;
        return done;
    }
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    return process::runAndWait(words.first(), words.mid(1), {{QStringLiteral("PGPASSWORD"), password}});
}

}  // namespace velto::test

/*
 * Moves protected passwords from the earlier form to one tied to the place where each is kept.
 * protectedValuesInTheirPlace does this for database columns as a schema step,
 * protectSiteValuesInTheirPlace for velto.ini and the pass phrase file. Both leave values of any
 * other form alone, and both turn a secret that cannot be rewritten into a note, so that the rest
 * still get their turn.
 */
#include "common/ProtectedValues.h"

#include "common/CertificatesFolder.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>
#include <QFile>

namespace velto {

namespace {

using schema::Context;
using schema::Owner;
using secrets::places::Column;

QString latin(const char* text) { return QString::fromLatin1(text); }

QString notRewritten(const QString& place, const std::exception& e) {
    return QStringLiteral("The protected password of %1 was not rewritten in its place: %2")
        .arg(place, QString::fromUtf8(e.what()));
}

// The distinct values of the earlier form the column holds, where the
// company has the column.
QStringList earlierValues(Context& ctx, const Column& c) {
    const QString table = latin(c.table), column = latin(c.column);
    const Owner owner = schema::ownerOf(table);
    QStringList found;
    // An older company may lack the column, and the query would then fail.
    if (!ctx.hasColumn(owner, table, column))
        return found;
    // The form is tested in the program and not in the SQL, so each distinct value is read. A
    // value repeated in many rows comes back once.
    auto q = ctx.db().query(
        QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL").arg(column, ctx.table(owner, table)));
    while (q.next())
        if (secrets::isEarlierForm(q.text(0)))
            found << q.text(0);
    return found;
}

void rewriteColumns(Context& ctx) {
    QStringList rewritten;
    for (const Column& c : secrets::places::kColumns) {
        int rows = 0;
        // earlierValues has read its query to the end before the first UPDATE runs. A password
        // repeated in three rows is rewritten once, by one UPDATE that adds 3 to `rows`.
        for (const QString& stored : earlierValues(ctx, c)) {
            QString current;
            try {
                current = secrets::rewrittenInPlace(stored, c.place());
            } catch (const secrets::SecretError& e) {
                // Only this value is given up: it stays in the earlier form, so the step is still
                // needed at the next run and tries it again.
                ctx.note(notRewritten(c.place(), e));
                continue;
            }
            // Only as read: a password another workstation saved meanwhile is its own.
            const QString table = latin(c.table);
            rows += ctx.db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                         .arg(ctx.table(schema::ownerOf(table), table), latin(c.column)),
                                     {current, stored});
        }
        if (rows > 0)
            rewritten << QStringLiteral("%1 (%2 rows)").arg(c.place()).arg(rows);
    }
    if (!rewritten.isEmpty())
        ctx.note(QStringLiteral("Protected passwords rewritten in their place: ") +
                 rewritten.join(QStringLiteral(", ")));
}

// velto.ini's protected settings; what was done, in `notes`.
void rewriteSettings(const QString& path, QStringList& notes) {
    if (!QFile::exists(path))
        return;
    try {
        auto ini = settings::SettingsFile::read(path);
        bool changed = false;
        for (const secrets::places::Setting& s : secrets::places::kSettings) {
            const QString stored = ini.value(latin(s.section), latin(s.key));
            if (!secrets::isEarlierForm(stored))
                continue;
            // Caught for each setting, so that one that cannot be rewritten stops neither the
            // others nor the saving of them.
            try {
                ini.setValue(latin(s.section), latin(s.key), secrets::rewrittenInPlace(stored, s.place()));
                changed = true;
                notes << QStringLiteral("Protected password rewritten in its place: %1").arg(s.place());
            } catch (const secrets::SecretError& e) {
                notes << notRewritten(s.place(), e);
            }
        }
        // One write for all settings; without a change the file is not touched.
        if (changed)
            ini.writePrivate(path);
    } catch (const settings::SettingsError& e) {
        notes << notRewritten(path, e);
    }
}

// A signing identity's pass phrase file, rewritten whole or not at all, for
// its owner only.
void rewritePassPhrase(const QString& path, QStringList& notes) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return;
    // An editor may have left a line end, which is no part of the value.
    const QString stored = QString::fromUtf8(in.readAll()).trimmed();
    // Closed before the new file takes its place, since Windows does not normally let an open file
    // be replaced.
    in.close();
    if (!secrets::isEarlierForm(stored))
        return;
    try {
        const QByteArray current = secrets::rewrittenInPlace(stored, secrets::places::kPassPhraseFile).toUtf8();
        files::SaveFile out(path);
        if (!files::openPrivate(out, QIODevice::WriteOnly, files::Sharing::OwnerOnly) ||
            out.write(current) != current.size() || !out.commit())
            throw std::runtime_error(out.errorString().toStdString());
        notes << QStringLiteral("Protected pass phrase rewritten in its place: %1").arg(path);
    } catch (const std::exception& e) {
        // Wide enough for both the secret's own error and the file error thrown above, so the
        // caller can go on to the next file.
        notes << notRewritten(path, e);
    }
}

}  // namespace

schema::Step protectedValuesInTheirPlace() {
    schema::Step s;
    s.statement = [](const Context&) {
        QStringList places;
        for (const Column& c : secrets::places::kColumns)
            places << c.place();
        // A description for the reader, not SQL to run: the program has to work out each new value
        // itself, which rewriteColumns does.
        return QStringLiteral(
                   "UPDATE %1 SET each password of the older protected form = the same password "
                   "protected for its own column")
            .arg(places.join(QStringLiteral(", ")));
    };
    s.needed = [](Context& ctx) {
        for (const Column& c : secrets::places::kColumns)
            if (!earlierValues(ctx, c).isEmpty())
                return true;
        return false;
    };
    s.apply = rewriteColumns;
    return s;
}

QStringList protectSiteValuesInTheirPlace(const QString& applicationFolder) {
    QStringList notes;
    // QDir takes an empty path for the current folder, where a velto.ini could belong to something
    // else.
    if (applicationFolder.isEmpty())
        return notes;
    rewriteSettings(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")), notes);
    QString folder;
    try {
        folder = certificatesFolder(applicationFolder);
    } catch (const settings::SettingsError&) {
        return notes;  // velto.ini cannot be read: named above
    }
    // Looks in the folder itself, not in the folders below it.
    for (const QFileInfo& file : QDir(folder).entryInfoList({secrets::places::kPassPhraseFile}, QDir::Files))
        rewritePassPhrase(file.filePath(), notes);
    return notes;
}

}  // namespace velto

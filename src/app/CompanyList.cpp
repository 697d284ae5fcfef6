/*
 * Checks and extends the company list, a text file with one company per line. listCompany is the
 * writing path: it refuses fields that would break the format, asks isListed whether the company
 * is there already, and only then appends a line. requireWritableList lets a caller find out
 * beforehand whether that append can work. Companies are matched by database and owner, not by the
 * name shown to the user.
 */
#include "CompanyList.h"

#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"
#include "shell/DbListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <stdexcept>
#include <utility>

namespace velto::app {

namespace {

QString listPath(const QString& applicationFolder) {
    return QDir(applicationFolder).filePath(QString::fromLatin1(shell::kDbListFileName));
}

[[noreturn]] void cannotWrite(const QString& path, const QString& why) {
    throw std::runtime_error(QStringLiteral("The company list %1 cannot be written: %2").arg(path, why).toStdString());
}

// The database a list field names, for comparing lines; none when it names none we know.
std::optional<db::DataSource> databaseOf(const QString& dataSource, const QString& applicationFolder) {
    try {
        return db::DataSource::parse(dataSource, applicationFolder);
    } catch (const db::DbError&) {
        // An unreadable data source in one line must not end the search through the others; such a
        // line can still match by its exact text.
        return std::nullopt;
    }
}

}  // namespace

QString listFieldRefusal(const QString& what, const QString& value) {
    for (const QChar c : {QLatin1Char('|'), QLatin1Char('\r'), QLatin1Char('\n')})
        if (value.contains(c))
            return QStringLiteral(
                       "%1 cannot hold \"|\" or a line end: the company list would read it as "
                       "another field or another company.")
                .arg(what);
    return {};
}

void requireWritableList(const QString& applicationFolder) {
    const QString path = listPath(applicationFolder);
    QFile file(path);
    if (file.exists()) {
        // Append keeps the existing lines during this trial opening; WriteOnly alone would empty
        // the list.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            cannotWrite(path, file.errorString());
        return;
    }
    // With no list yet, only the folder is tested. Creating the file as a trial would make
    // listsNoCompany report that a company is listed.
    const QFileInfo folder(applicationFolder);
    if (!folder.isDir() || !folder.isWritable())
        cannotWrite(path, QStringLiteral("its folder cannot be written"));
}

bool isListed(const QString& applicationFolder, const QString& dataSource, const QString& owner) {
    const QString path = listPath(applicationFolder);
    if (!QFile::exists(path))
        return false;
    const auto database = databaseOf(dataSource, applicationFolder);
    for (const shell::DbListRow& row : shell::readDbList(path)) {
        if (shell::schemaOwnerOf(row) != owner.toUpper())
            continue;
        const auto listed = databaseOf(row.database, applicationFolder);
        // Equal text is enough even when neither source can be parsed; otherwise both must parse,
        // so that two spellings of the same database count as one.
        if (row.database == dataSource || (database && listed && database->sameDatabase(*listed)))
            return true;
    }
    return false;
}

bool listCompany(const QString& applicationFolder, const QString& name, const QString& dataSource,
                 const QString& owner) {
    for (const auto& [what, value] :
         {std::pair{QStringLiteral("The company's name in the list"), name},
          std::pair{QStringLiteral("The data source"), dataSource}, std::pair{QStringLiteral("The owner"), owner}})
        if (const QString refusal = listFieldRefusal(what, value); !refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
    // Makes a repeated call harmless: the second one adds nothing and returns false. The fields
    // are checked before this, so a bad one throws even for a listed company.
    if (isListed(applicationFolder, dataSource, owner))
        return false;
    const QString path = listPath(applicationFolder);
    QFile file(path);
    // The permissions apply only when this call creates the file; an existing list keeps its own.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        cannotWrite(path, file.errorString());
    QByteArray line = (name + QLatin1Char('|') + dataSource + QLatin1Char('|') + owner).toUtf8() + "\r\n";
    if (file.size() > 0) {
        // If the last line lacks its line end, the new entry would run into its owner field. After
        // "A|sqlite:a|X" the bytes written are therefore "\r\nB|sqlite:b|Y\r\n". Append mode
        // writes at the end wherever this seek and read leave the position.
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            line.prepend("\r\n");
    }
    // write() may only fill a buffer, so the flush is needed to bring a full disk or similar
    // failure to light here.
    if (file.write(line) != line.size() || !file.flush())
        cannotWrite(path, file.errorString());
    return true;
}

}  // namespace velto::app

#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QStringList>

namespace velto::test {

// The rows of a comma-separated file as a reader of its own reads them:
// Python's csv module, as a spreadsheet program splits the fields. None
// when the file cannot be read.
inline QList<QStringList> csvRows(const QString& path, const char* encoding = "utf-8") {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', "
                                 "encoding=sys.argv[2])))))"),
                  path, QString::fromLatin1(encoding)});
    QList<QStringList> rows;
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

}  // namespace velto::test

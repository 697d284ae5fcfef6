#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Files for the tests of archives and exports, and the external readers that check them.
namespace velto::test {

inline QByteArray bytes(int n, int seed) {
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(char((i * 31 + seed) % 251));
    return out;
}

inline void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The file's or folder's permission bits, as `ls -l` shows them in octal (0600).
inline int fileMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

inline QByteArray read(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct Outcome {
    int code;
    QByteArray out;
};
inline Outcome run(const QString& program, const QStringList& args, const QString& folder = {}) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

// What a python3 script (the external readers are python modules) prints
// for its arguments; a script that fails fails the test.
inline QByteArray python(const QString& script, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// `bytes` as the gzip program packs them, as the exchanges serve their files.
inline QByteArray gzipped(const QByteArray& bytes) {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(bytes);
    gzip.closeWriteChannel();
    EXPECT_TRUE(gzip.waitForFinished());
    return gzip.readAllStandardOutput();
}

inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Every file under `folder`, relative to it, sorted.
inline QStringList filesUnder(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The cells of a spreadsheet's first sheet, row by row, as openpyxl reads them.
inline QJsonArray spreadsheetRows(const QString& path) {
    return QJsonDocument::fromJson(python(QStringLiteral(R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(open(sys.argv[1], "rb")).active
print(json.dumps([[c.value for c in row] for row in sheet.iter_rows()]))
)"),
                                          {path}))
        .array();
}

}  // namespace velto::test

/*
 * Answers where the source tree and the built programs are, from a text file of key=value lines
 * that lies in the running program's folder or one above it. The file is found and read on first
 * use, and both public functions look their key up in the table kept from it.
 */
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <stdexcept>

namespace velto::test {

namespace {

const QString kPathsFile = QStringLiteral("test-paths.txt");

// The build's names and paths, read once. The program's own path comes from
// the kernel, not from QCoreApplication: the cases of a parameterised test are
// listed before main makes the application.
const QHash<QString, QString>& paths() {
    static const QHash<QString, QString> read = [] {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        // The nearest file wins, and the root folder itself is not searched.
        for (QDir dir = QFileInfo(program).dir(); !dir.isRoot(); dir.cdUp()) {
            QFile file(dir.filePath(kPathsFile));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QHash<QString, QString> found;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                // Only the first equals sign divides, so "a=b=c" gives the key "a" and the value
                // "b=c". Lines without a key are skipped.
                const qsizetype equals = line.indexOf(QLatin1Char('='));
                if (equals > 0)
                    found.insert(line.left(equals), line.mid(equals + 1));
            }
            return found;
        }
        // Throwing leaves the static unset, so the next call searches again.
        throw std::runtime_error(("no " + kPathsFile + " in a folder above " + program +
                                  ": the test program is not in a configured build tree")
                                     .toStdString());
    }();
    return read;
}

QString named(const QString& key) {
    const QString path = paths().value(key);
    // A key with an empty path counts as missing.
    if (path.isEmpty())
        throw std::runtime_error(("the build's " + kPathsFile + " names no " + key).toStdString());
    return path;
}

}  // namespace

QString sourcePath(const QString& relative) {
    const QDir root(named(QStringLiteral("source")));
    return relative.isEmpty() ? root.path() : root.filePath(relative);
}

QString builtProgram(const QString& target) { return named(target); }

}  // namespace velto::test

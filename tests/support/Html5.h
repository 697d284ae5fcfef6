#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velto::test {

// The parse errors an HTML5 parser (python3's html5lib, as browsers parse)
// finds in each of `files`: "<file>:<line>:<column> <error>", none for a
// file that parses cleanly.
inline QStringList html5Errors(const QStringList& files) {
    static const QString script = QStringLiteral(R"(
import sys, html5lib
for name in sys.argv[1:]:
    parser = html5lib.HTMLParser(strict=False)
    with open(name, 'rb') as f:
        parser.parse(f)
    for (line, column), error, _ in parser.errors:
        print(f'{name}:{line}:{column} {error}')
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + files);
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

}  // namespace velto::test

#pragma once

#include "TestFiles.h"

#include <QFile>
#include <sys/stat.h>

namespace velto::test {

// A site's print command that copies "report.txt" into a pipe the test
// reads: the report went to print without the program waiting for it.
class PrintPipe {
public:
    // `batch`: the name the program starts it by.
    explicit PrintPipe(const QString& folder, const QString& batch = QStringLiteral("print.bat"))
        : command(folder + QLatin1Char('/') + batch), pipe_(folder + QStringLiteral("/printed")) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe_).constData(), 0600), 0);
        // The pipe lies beside the command, which finds it from its own path.
        write(command, QByteArrayLiteral("#!/bin/sh\ncat report.txt > \"$(dirname \"$0\")/printed\"\n"));
        QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the command printed; waits for it.
    QString printed() const {
        QFile file(pipe_);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    const QString command;

private:
    QString pipe_;
};

}  // namespace velto::test

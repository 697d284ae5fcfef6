#pragma once

#include "platform/files/Files.h"

#include <QTemporaryFile>

namespace velto::clients {

// A text file whose first line tells of the lines below it (the client count
// of a registration batch), so it is written last: the lines go to a
// temporary file beside the file, and commit() writes the first line and
// then those lines into the file, which takes its name only then. Dropped
// without commit, it leaves no file and an existing one as it was. Throws
// files::FileError when a file cannot be made or written.
class HeaderLastFile {
public:
    HeaderLastFile(const QString& path, files::Encoding encoding, QString lineEnd = QStringLiteral("\r\n"));

    void writeLine(QStringView text);
    // The lines written so far, the first line not counted.
    qint64 lines() const { return lines_; }
    void commit(QStringView firstLine);

private:
    QByteArray encoded(QStringView text) const;

    QString path_;
    files::Encoding encoding_;
    QString lineEnd_;
    QTemporaryFile body_;
    qint64 lines_ = 0;
};

}  // namespace velto::clients

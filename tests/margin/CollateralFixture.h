#pragma once

#include "TestDatabase.h"
#include "TestFiles.h"

#include <QTemporaryDir>

namespace velto::test {

// A company and a folder for the exchanges' collateral files a test writes.
class CollateralFileTest : public DatabaseTest {
protected:
    QString file(const QString& name, const QByteArray& text) {
        const QString path = folder.filePath(name);
        write(path, text);
        return path;
    }
    QTemporaryDir folder;
};

}  // namespace velto::test

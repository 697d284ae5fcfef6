#pragma once

#include <QTemporaryDir>

namespace velto::test {

// The folder a site keeps its batch files in. The settings hold 50
// characters of its path, as a site's folder fits them: it lies right under
// /tmp, whatever the temporary folder of the machine that runs the tests.
class BatchFilesFolder : public QTemporaryDir {
public:
    BatchFilesFolder() : QTemporaryDir(QStringLiteral("/tmp/velto-batch-XXXXXX")) {}
};

}  // namespace velto::test

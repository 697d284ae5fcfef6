#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The report layouts and the notes' legal texts are built in without their
// files' times: a fresh clone gives its files times of its own, and a time
// in the generated source would make ccache compile them anew in every
// clone. Each still reads whole.
TEST(BuiltInResources, KeepNoFileTimes) {
    int files = 0;
    for (const QString& folder : {QStringLiteral(":/layouts"), QStringLiteral(":/contracts")}) {
        QDirIterator resources(folder, QDir::Files, QDirIterator::Subdirectories);
        while (resources.hasNext()) {
            const QString path = resources.next();
            ++files;
            EXPECT_FALSE(QFileInfo(path).lastModified().isValid()) << path.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_EQ(file.readAll().size(), QFileInfo(path).size()) << path.toStdString();
        }
    }
    EXPECT_GT(files, 1);
}

}  // namespace

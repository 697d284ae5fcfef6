#include "platform/files/FileNames.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace velto::files;

// Folders typed on the Windows workstations of older installations end in
// either separator, or not at all; the name built from them is the same.
TEST(FileNames, JoinPathDoesNotDoubleTheFoldersSeparator) {
    const struct {
        QString folder;
        QStringList parts;
        QString joined;  // what is "/" here is the platform's separator
    } cases[] = {
        {QStringLiteral("/data/BATCH"),
         {QStringLiteral("NSE"), QStringLiteral("27032012")},
         QStringLiteral("/data/BATCH/NSE/27032012")},
        {QStringLiteral("/data/BATCH/"),
         {QStringLiteral("X_PS03_12345_27032012.CSV")},
         QStringLiteral("/data/BATCH/X_PS03_12345_27032012.CSV")},
        {QStringLiteral("D:\\BATCH\\"), {QStringLiteral("NSE")}, QStringLiteral("D:\\BATCH/NSE")},
        {QStringLiteral("D:\\BATCH//"), {QStringLiteral("NSE")}, QStringLiteral("D:\\BATCH/NSE")},
        {QString(), {QStringLiteral("RIR_PS03_12345_27032012.CSV")}, QStringLiteral("/RIR_PS03_12345_27032012.CSV")},
        {QStringLiteral("/data"), {}, QStringLiteral("/data")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(joinPath(c.folder, c.parts), QDir::toNativeSeparators(c.joined));
    }
}

#include "TestFiles.h"
#include "platform/files/FileModes.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using velto::test::fileMode;

namespace {

mode_t currentMask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// What a file gets that no private writer makes: the process's own mask.
int plainMode(const QString& path) {
    QFile plain(path);
    EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    return fileMode(path);
}

TEST(PrivateFiles, EachFileIs0600FromItsFirstByteAndTheMaskStaysTheProcesss) {
    QTemporaryDir dir;
    const mode_t mask = currentMask();
    velto::test::write(dir.filePath("older.txt"), "made by an older version");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("older.txt")).constData(), 0644), 0);
    for (const char* name : {"new.txt", "older.txt"}) {
        QSaveFile file(dir.filePath(name));
        ASSERT_TRUE(velto::files::openPrivate(file));
        // While a client's file is open, a file another part of the program
        // makes keeps the process's mask: nothing narrowed it meanwhile.
        EXPECT_EQ(currentMask(), mask);
        EXPECT_EQ(plainMode(dir.filePath("meanwhile.txt")), int(0666 & ~mask)) << name;
        QFile::remove(dir.filePath("meanwhile.txt"));
        file.write("C001,USDINR,1000");
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(fileMode(dir.filePath(name)), 0600) << name;
    }
    {
        velto::files::TextFileWriter lines(dir.filePath("lines.csv"), velto::files::Encoding::Windows1252);
        lines.writeLine(u"C001,USDINR,1000");
        lines.commit();
    }
    EXPECT_EQ(fileMode(dir.filePath("lines.csv")), 0600);
    QFile appended(dir.filePath("trcu.bad"));
    ASSERT_TRUE(velto::files::openPrivate(appended, QIODevice::Append));
    appended.close();
    EXPECT_EQ(fileMode(dir.filePath("trcu.bad")), 0600);

    // A file another library wrote.
    EXPECT_EQ(plainMode(dir.filePath("book.xlsx")), int(0666 & ~mask));
    EXPECT_TRUE(velto::files::keepPrivate(dir.filePath("book.xlsx")));
    EXPECT_EQ(fileMode(dir.filePath("book.xlsx")), 0600);
}

TEST(PrivateFiles, FoldersMadeAre0700AndThoseThereKeepTheirModes) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("shared")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("shared")).constData(), 0755), 0);
    EXPECT_TRUE(velto::files::makePrivateFolder(dir.filePath("shared/26032012/C001")));
    EXPECT_EQ(fileMode(dir.filePath("shared")), 0755) << "a folder that is there keeps its mode";
    for (const char* folder : {"shared/26032012", "shared/26032012/C001"})
        EXPECT_EQ(fileMode(dir.filePath(folder)), 0700) << folder;
    EXPECT_TRUE(velto::files::makePrivateFolder(dir.filePath("shared/26032012"))) << "made already";
    velto::test::write(dir.filePath("a file"), "");
    EXPECT_FALSE(velto::files::makePrivateFolder(dir.filePath("a file/below")));
}

// A POSIX ACL as the kernel keeps it in its extended attribute: the version,
// then each entry's tag, permissions and id.
QByteArray defaultAcl(std::uint16_t owner, std::uint16_t group, std::uint16_t others) {
    QByteArray acl;
    const auto put = [&acl](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl.append(char((value >> (8 * i)) & 0xff));
    };
    put(2, 4);
    for (const auto& [tag, permissions] : {std::pair{0x01, owner}, {0x04, group}, {0x20, others}}) {
        put(std::uint32_t(tag), 2);
        put(permissions, 2);
        put(0xffffffffu, 4);
    }
    return acl;
}

// A site that shares a folder with a default ACL (a mail robot's group
// reading the export folder) gets what its ACL says there, and nowhere else.
TEST(PrivateFiles, AFolderSharedByADefaultAclKeepsTheModesItsAclGives) {
    QTemporaryDir dir;
    const QByteArray acl = defaultAcl(6, 4, 0);
    ASSERT_EQ(::setxattr(QFile::encodeName(dir.path()).constData(), "system.posix_acl_default", acl.constData(),
                         size_t(acl.size()), 0),
              0)
        << "the test folder's file system keeps no ACLs";
    QSaveFile file(dir.filePath("NetPos_C001.txt"));
    ASSERT_TRUE(velto::files::openPrivate(file));
    file.write("C001");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(fileMode(dir.filePath("NetPos_C001.txt")), 0640);

    QTemporaryDir other;
    QSaveFile elsewhere(other.filePath("NetPos_C001.txt"));
    ASSERT_TRUE(velto::files::openPrivate(elsewhere));
    ASSERT_TRUE(elsewhere.commit());
    EXPECT_EQ(fileMode(other.filePath("NetPos_C001.txt")), 0600);
}

}  // namespace

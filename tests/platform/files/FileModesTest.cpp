#include "TestFiles.h"
#include "platform/files/FileModes.h"
#include "platform/files/Files.h"
#include "platform/files/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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
        velto::files::SaveFile file(dir.filePath(name));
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

// The names in `folder` whose modes (or owner) changed since `watch` began:
// a file made wider and narrowed afterwards is one of them.
class ModeChanges {
public:
    explicit ModeChanges(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_ATTRIB), 0);
    }
    ~ModeChanges() { ::close(fd_); }
    ModeChanges(const ModeChanges&) = delete;
    ModeChanges& operator=(const ModeChanges&) = delete;

    QStringList names() const {
        QStringList changed;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                changed << QFile::decodeName(event->len ? event->name : "");
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return changed;
    }

private:
    int fd_;
};

// A reader who opens a client's file the moment it is made keeps reading it
// whatever its mode becomes: it is made its user's alone, not made wider and
// narrowed after, whichever writer makes it.
TEST(PrivateFiles, EachFileIsItsUsersAloneFromItsMakingNotNarrowedAfter) {
    QTemporaryDir dir;
    const ModeChanges changes(dir.path());
    {
        velto::files::SaveFile file(dir.filePath("Contract_C001.htm"));
        ASSERT_TRUE(velto::files::openPrivate(file));
        file.write("C001,USDINR,1000");
        ASSERT_TRUE(file.commit());
    }
    {
        velto::files::TextFileWriter lines(dir.filePath("lines.csv"), velto::files::Encoding::Windows1252);
        lines.writeLine(u"C001,USDINR,1000");
        lines.commit();
    }
    for (const auto& [name, sharing] : {std::pair{"trcu.bad", velto::files::Sharing::AsFolder},
                                        {"identity.pass", velto::files::Sharing::OwnerOnly}}) {
        QFile appended(dir.filePath(name));
        ASSERT_TRUE(velto::files::openPrivate(appended, QIODevice::Append, sharing));
        appended.write("C001");
    }
    EXPECT_EQ(changes.names(), QStringList());
    for (const char* name : {"Contract_C001.htm", "lines.csv", "trcu.bad", "identity.pass"})
        EXPECT_EQ(fileMode(dir.filePath(name)), 0600) << name;
}

// Written whole or not at all: until its commit the file under its name is
// the one that was there, and a file not committed leaves nothing behind.
TEST(PrivateFiles, ASavedFileReachesItsNameOnlyByItsCommit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("NetPos_C001.txt");
    velto::test::write(path, "yesterday's");
    const auto entries = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
    for (const bool cancelled : {true, false}) {
        velto::files::SaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("today's");
        EXPECT_EQ(velto::test::read(path), "yesterday's");
        EXPECT_EQ(entries().size(), 2);
        if (cancelled)
            file.cancelWriting();
    }
    EXPECT_EQ(velto::test::read(path), "yesterday's") << "neither was committed";
    EXPECT_EQ(entries(), QStringList{"NetPos_C001.txt"});

    velto::files::SaveFile file(path);
    EXPECT_FALSE(file.open(QIODevice::Append)) << "a saved file is written whole";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("today's");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(velto::test::read(path), "today's");
    EXPECT_EQ(entries(), QStringList{"NetPos_C001.txt"});

    velto::files::SaveFile nowhere(dir.filePath("missing/NetPos_C001.txt"));
    EXPECT_FALSE(velto::files::openPrivate(nowhere));
    EXPECT_FALSE(nowhere.commit());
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
    velto::files::SaveFile file(dir.filePath("NetPos_C001.txt"));
    ASSERT_TRUE(velto::files::openPrivate(file));
    file.write("C001");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(fileMode(dir.filePath("NetPos_C001.txt")), 0640);

    QTemporaryDir other;
    velto::files::SaveFile elsewhere(other.filePath("NetPos_C001.txt"));
    ASSERT_TRUE(velto::files::openPrivate(elsewhere));
    ASSERT_TRUE(elsewhere.commit());
    EXPECT_EQ(fileMode(other.filePath("NetPos_C001.txt")), 0600);
}

}  // namespace

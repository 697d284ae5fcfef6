/*
 * Writes small settings files into a temporary folder and checks what SettingsFile makes of them:
 * the values it returns, the file it writes itself, and the text it refuses. Reading and writing
 * are tied together by a round trip, in which a value with awkward characters is stored, read back
 * and compared.
 */
#include "platform/settings/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::settings;

namespace {

// The file closes when this returns, so its bytes are on disk before the caller reads the path. A
// second call in the same folder replaces the text.
QString write(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("velto.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

TEST(SettingsFile, ValuesAreReadAsWritten) {
    QTemporaryDir dir;
    const SettingsFile ini = SettingsFile::read(
        write(dir,
              "# installation\r\nTop=level\r\n[About]\r\nSupportLines = +91 22 0000 0000, +91 22 1111 1111\r\n"
              "Maker=Velto; Mumbai\r\n  quoted = \"as typed\"  \r\n; a comment\r\nempty=\r\n"
              "[postgresql://db.example.com/velto?sslmode=verify-full]\r\nPUSER21=a=b#c\r\n"));
    // Settings above the first heading belong to a section with an empty name, listed first.
    EXPECT_EQ(ini.sections(),
              (QStringList{QString(), "About", "postgresql://db.example.com/velto?sslmode=verify-full"}));
    // Names match in either letter case. A value starts after the first equals sign, so
    // PUSER21=a=b#c gives a=b#c.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"", "top", "level"},
        {"about", "SupportLines", "+91 22 0000 0000, +91 22 1111 1111"},
        {"About", "maker", "Velto; Mumbai"},
        {"About", "quoted", "\"as typed\""},
        {"About", "empty", ""},
        {"postgresql://db.example.com/velto?sslmode=verify-full", "PUSER21", "a=b#c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.value(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("?")),
                  QString::fromLatin1(c.value))
            << c.key;
    EXPECT_EQ(ini.value(QStringLiteral("About"), QStringLiteral("Missing"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    EXPECT_TRUE(SettingsFile::read(dir.filePath(QStringLiteral("none.ini"))).sections().isEmpty());
}

TEST(SettingsFile, WrittenPrivatelyAndReadBackUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/credentials.ini"));
    SettingsFile ini;
    ini.setValue(QStringLiteral("postgresql://db.example.com/velto"), QStringLiteral("PUSER21"),
                 QStringLiteral("a,b;c\"d\"=e #f"));
    ini.writePrivate(path);
    // The mask covers Qt's group and other bits.
    EXPECT_EQ(QFile::permissions(path) & 0x0077, 0) << "owner only";
    EXPECT_EQ(
        SettingsFile::read(path).value(QStringLiteral("postgresql://db.example.com/velto"), QStringLiteral("puser21")),
        QStringLiteral("a,b;c\"d\"=e #f"));
    // Reading trims outer blanks and ends a value at the line break, so these could not come back
    // unchanged.
    for (const char* bad : {" leading", "trailing ", "two\nlines"})
        EXPECT_THROW(ini.setValue(QStringLiteral("s"), QStringLiteral("k"), QString::fromLatin1(bad)), SettingsError)
            << bad;
}

TEST(SettingsFile, ALineThatIsNoSettingIsRefusedByNumber) {
    QTemporaryDir dir;
    for (const char* text : {"[s]\nk=v\nnot a setting\n", "[s]\n=v\n", "[s]\nk=1\nK=2\n", "[s]\n[S]\n"}) {
        try {
            SettingsFile::read(write(dir, text));
            ADD_FAILURE() << text;
        } catch (const SettingsError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("velto.ini"))) << e.what();
        }
    }
}

}  // namespace

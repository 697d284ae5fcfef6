/*
 * Gives the built program a pass phrase for a signing file and checks that it is kept only when it
 * opens that file. The kit supplies the folder, the file and the right pass phrase; the outcome
 * shows in the exit code, in the .pass file beside the .p12 and in the identities listed from the
 * folder.
 */
#include "SigningKit.h"
#include "TestPaths.h"

#include <QFileInfo>
#include <QProcess>

using namespace velto;

namespace {

struct CommandRun {
    int exitCode = -1;
    QString messages;
};

// Sends the pass phrase as one line on standard input and returns the exit code with the trimmed
// error output. The file is named relative to the kit, as in firm.p12.
CommandRun setPassphrase(const test::SigningKit& kit, const QString& file, const QString& typed) {
    QProcess velto;
    velto.start(test::builtProgram(QStringLiteral("velto")),
                {QStringLiteral("--set-signing-passphrase"), QStringLiteral("--app-dir"), kit.root(),
                 QStringLiteral("--file"), file});
    velto.write((typed + QLatin1Char('\n')).toUtf8());
    velto.closeWriteChannel();
    EXPECT_TRUE(velto.waitForFinished(60000));
    return {velto.exitCode(), QString::fromUtf8(velto.readAllStandardError()).trimmed()};
}

TEST(SetSigningPassphraseCommand, StoresOnlyAPassPhraseThatOpensTheFile) {
    test::SigningKit kit(QStringLiteral("certs@broker.test"), QStringLiteral("Broker Signing"),
                         test::SigningKit::Passphrase::NotStored);
    // Without a stored pass phrase the signing file is not listed, so the single identity at the
    // end is owed to the command.
    EXPECT_TRUE(mail::listIdentities(kit.folder()).identities.empty());

    const CommandRun wrong = setPassphrase(kit, QStringLiteral("firm.p12"), QStringLiteral("not it"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.messages.contains(QStringLiteral("does not open with its pass phrase")))
        << wrong.messages.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kit.p12() + QStringLiteral(".pass")));
    // The right pass phrase does not help when the named file does not exist.
    EXPECT_EQ(setPassphrase(kit, QStringLiteral("none.p12"), test::SigningKit::passphrase()).exitCode, 1);

    const CommandRun right = setPassphrase(kit, QStringLiteral("firm.p12"), test::SigningKit::passphrase());
    EXPECT_EQ(right.exitCode, 0) << right.messages.toStdString();
    // Qt reports the owner's rights and the current user's rights as separate flags, so both pairs
    // are expected. Equality also rules out rights for group or others.
    EXPECT_EQ(QFile::permissions(kit.p12() + QStringLiteral(".pass")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QFile stored(kit.p12() + QStringLiteral(".pass"));
    stored.open(QIODevice::ReadOnly);
    // The bytes on disk must not contain the pass phrase as plain text.
    EXPECT_FALSE(stored.readAll().contains(test::SigningKit::passphrase().toUtf8())) << "stored protected";
    EXPECT_EQ(mail::listIdentities(kit.folder()).identities.size(), 1u);
}

}  // namespace

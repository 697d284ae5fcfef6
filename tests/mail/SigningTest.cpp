/*
 * Checks signature names, identities, detached signatures, encrypted signed copies and trial
 * certificates, using the openssl command as a second opinion on what the mail functions produce.
 * The SigningKit supplies a certificate folder, its pass phrase and a CA file, and documents live
 * in temporary folders that vanish with the test. Bytes are written with write() and compared
 * through read(), so a change of even one byte shows.
 */
#include "SigningKit.h"

#include <QFileInfo>

using namespace velto;

namespace {

// Returns the path it was given, so a document can be created and named in one expression. An
// existing file is overwritten, which the changed-byte test relies on.
QString write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray read(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A dot counts as the start of an extension only inside the file name and not at its beginning:
// "day.folder/NOEXTENSION" and ".hidden" stay whole, while the brackets and dashes of
// "RIR(05-03-2024).pdf" survive and just ".pdf" goes.
TEST(SigningNames, BaseNamesDropTheExtensionOnly) {
    const struct {
        const char* document;
        const char* base;
    } cases[] = {
        {"/up/CONTRACT_NOTE/05032024/CUCN_A001_05032024_NSE.html", "/up/CONTRACT_NOTE/05032024/CUCN_A001_05032024_NSE"},
        {"/up/Trade_Confirmation/05032024/A001_NSE_CONF_RIR_05032024.pdf",
         "/up/Trade_Confirmation/05032024/A001_NSE_CONF_RIR_05032024"},
        {"/up/day.folder/NOEXTENSION", "/up/day.folder/NOEXTENSION"},
        {"/up/A001_setl_unsetl_RIR(05-03-2024).pdf", "/up/A001_setl_unsetl_RIR(05-03-2024)"},
        {"/up/.hidden", "/up/.hidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mail::signatureBase(QString::fromUtf8(c.document)), QString::fromUtf8(c.base)) << c.document;
}

TEST(Signing, TheListGivesThumbprintNameAndAddress) {
    test::SigningKit kit;
    const mail::SigningIdentity id = kit.identity();
    QByteArray fingerprint;
    // Only the holder's certificate is written out, without keys or CA certificates, so the
    // fingerprint taken next can belong to no other certificate in the bundle.
    test::openssl({"pkcs12", "-in", kit.p12(), "-passin", "pass:" + test::SigningKit::passphrase(), "-nokeys",
                   "-clcerts", "-out", kit.folder() + "/id.pem"});
    test::openssl({"x509", "-in", kit.folder() + "/id.pem", "-noout", "-fingerprint", "-sha1"}, &fingerprint);
    // openssl prints a label, "=", then pairs parted by colons. The part after "=" without its
    // colons is the form of the key, so "...=AB:CD" would give "ABCD".
    EXPECT_EQ(id.key, QString::fromLatin1(fingerprint).section(QLatin1Char('='), 1).trimmed().remove(QLatin1Char(':')));
    EXPECT_EQ(id.entry, id.key + QStringLiteral("|Broker Signing"));
    EXPECT_EQ(id.email, QStringLiteral("certs@broker.test"));
    QString error;
    // The key is held in capitals as openssl prints it, yet a lookup in small letters must still
    // find it. An unknown key fails, and the error repeats it.
    EXPECT_TRUE(mail::findIdentity(kit.folder(), id.key.toLower(), &error));
    EXPECT_FALSE(mail::findIdentity(kit.folder(), QStringLiteral("00FF"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("00FF")));
}

TEST(Signing, AFileOthersMayReadOrAWrongPassPhraseIsNotUsed) {
    test::SigningKit kit;
    // The result is an error text. A phrase that does not open the file must give one and must
    // leave the stored phrase in place, which the listing below shows by still finding the
    // identity.
    EXPECT_NE(mail::setIdentityPassphrase(kit.folder(), QStringLiteral("firm.p12"), QStringLiteral("wrong")),
              QString());
    EXPECT_EQ(mail::listIdentities(kit.folder()).identities.size(), 1u) << "a refused phrase leaves the stored one";
    // The one added right, ReadOther, is enough to take the identity out of the list. The file
    // must then turn up among the problems, so the user learns why it is missing.
    QFile::setPermissions(kit.p12(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const auto list = mail::listIdentities(kit.folder());
    EXPECT_TRUE(list.identities.empty());
    ASSERT_EQ(list.problems.size(), 1);
    EXPECT_TRUE(list.problems.front().contains(QStringLiteral("read by others")));
}

TEST(Signing, OpensslAcceptsTheSignatureAndRefusesItOnceAByteChanges) {
    test::SigningKit kit;
    QTemporaryDir day;
    const QString note = write(day.filePath(QStringLiteral("CUCN_A001_05032024_NSE.html")), "<html>note</html>\r\n");
    const mail::Signed sig = mail::signDetached(kit.identity(), note);
    ASSERT_TRUE(sig) << sig.error.toStdString();
    EXPECT_EQ(sig.path, day.filePath(QStringLiteral("CUCN_A001_05032024_NSE_SIGN.p7s")));
    EXPECT_TRUE(kit.verifies(sig.path, note));
    // The same path is rewritten with one space more while the signature file stays as it was, so
    // a failure can come only from the changed content.
    write(note, "<html>note</html>\r\n ");
    EXPECT_FALSE(kit.verifies(sig.path, note));
    // No partial file may remain beside the finished signature.
    EXPECT_FALSE(QFileInfo::exists(sig.path + QStringLiteral(".part")));
}

TEST(Signing, AFailedSigningLeavesNoFile) {
    test::SigningKit kit;
    QTemporaryDir day;
    // The document is never written, so signing has to fail. The folder must then be empty, with
    // neither a signature nor a partial file in it.
    const mail::Signed sig = mail::signDetached(kit.identity(), day.filePath(QStringLiteral("gone.html")));
    EXPECT_FALSE(sig);
    EXPECT_EQ(QDir(day.path()).entryList(QDir::Files), QStringList());
}

TEST(Signing, TheSignedCopyOpensWithThePassPhraseAndGivesTheDocumentBack) {
    test::SigningKit kit;
    QTemporaryDir day;
    // QByteArrayLiteral takes its length from the literal itself, so the zero byte does not cut
    // the content short. The zero and the high byte would expose text handling anywhere on the
    // way.
    const QByteArray bytes = QByteArrayLiteral("%PDF-1.4 statement\n\x00\x01\xff");
    const QString doc = write(day.filePath(QStringLiteral("MGN_A001_05032024_NSE.Pdf")), bytes);
    const mail::SigningIdentity id = kit.identity();
    // With an identity the encrypted copy holds a signed message around the document; with a null
    // identity it holds the document directly. Both rounds write to the same copy path, so the
    // second replaces the first.
    for (const bool withCertificate : {true, false}) {
        const mail::Signed copy = mail::makeSignedCopy(withCertificate ? &id : nullptr, doc, QStringLiteral("TEST CO"));
        ASSERT_TRUE(copy) << copy.error.toStdString();
        EXPECT_EQ(copy.path, day.filePath(QStringLiteral("MGN_A001_05032024_NSE_SIGNATURE.HTML")));
        const QString opened = day.filePath(QStringLiteral("opened"));
        // The outer layer is opened with the pass phrase alone, as a recipient without the program
        // could do it.
        ASSERT_EQ(test::openssl({"cms", "-decrypt", "-binary", "-inform", "DER", "-in", copy.path, "-pwri_password",
                                 "TEST CO", "-out", opened}),
                  0);
        if (withCertificate) {
            const QString content = day.filePath(QStringLiteral("content"));
            // The chain is checked against the kit's CA. The purpose is widened to "any" because
            // openssl otherwise asks for a certificate fit for S/MIME signing.
            ASSERT_EQ(test::openssl({"cms", "-verify", "-binary", "-inform", "DER", "-in", opened, "-CAfile",
                                     kit.caFile(), "-purpose", "any", "-out", content}),
                      0);
            EXPECT_EQ(read(content), bytes);
        } else {
            EXPECT_EQ(read(opened), bytes);
        }
        // Restoring takes off whichever layers the copy has, so the caller need not say whether it
        // was signed. A wrong pass phrase must give an error and not a damaged file.
        const mail::Signed back =
            mail::restoreSignedCopy(copy.path, QStringLiteral("TEST CO"), day.filePath(QStringLiteral("back")));
        ASSERT_TRUE(back) << back.error.toStdString();
        EXPECT_EQ(read(back.path), bytes);
        EXPECT_FALSE(mail::restoreSignedCopy(copy.path, QStringLiteral("OTHER"), day.filePath(QStringLiteral("x"))));
    }
}

}  // namespace

// A company without a certificate from an authority yet gets one of its own:
// listed with its address, its key its owner's alone, its signatures accepted
// by openssl, and made once.
TEST(Signing, ATrialIdentitySignsAndIsMadeOnce) {
    test::SigningKit kit;  // the site's key
    QTemporaryDir site;
    const QString folder = site.filePath(QStringLiteral("certificates"));
    // The folder does not exist yet, so making the identity has to create it as well. An empty
    // result means success.
    ASSERT_EQ(mail::makeTrialIdentity(folder, QStringLiteral("trial.p12"), QStringLiteral("Trial Signing"),
                                      QStringLiteral("certs@trial.test"), 30),
              QString());
    const auto first = mail::listIdentities(folder);
    ASSERT_EQ(first.identities.size(), 1u) << first.problems.join(u'\n').toStdString();
    const mail::SigningIdentity& id = first.identities.front();
    EXPECT_EQ(id.email, "certs@trial.test");
    EXPECT_TRUE(id.entry.endsWith(QStringLiteral("|Trial Signing"))) << id.entry.toStdString();
    // In Qt's permission bits 0x0077 covers the group and all others, so both the key file and its
    // stored pass phrase must be closed to everyone but the owner.
    for (const QString& file : {id.file, id.file + QStringLiteral(".pass")})
        EXPECT_EQ(QFile::permissions(file) & 0x0077, 0) << file.toStdString();

    const QString note = write(site.filePath(QStringLiteral("CUCN_A001_05032024_NSE.html")), "<html>note</html>\r\n");
    const mail::Signed sig = mail::signDetached(id, note);
    ASSERT_TRUE(sig) << sig.error.toStdString();
    // The trial certificate has no authority behind it, so -noverify skips the chain check; the
    // signature over the content is still checked. The document is passed separately because the
    // signature does not contain it.
    EXPECT_EQ(test::openssl({"cms", "-verify", "-binary", "-inform", "DER", "-in", sig.path, "-content", note,
                             "-noverify", "-out", "/dev/null"}),
              0);

    // A second call with another name and address still reports success but changes nothing.
    // Replacing the key here would give the site a new identity without notice.
    ASSERT_EQ(mail::makeTrialIdentity(folder, QStringLiteral("trial.p12"), QStringLiteral("Other"),
                                      QStringLiteral("other@trial.test"), 30),
              QString());
    const auto again = mail::listIdentities(folder);
    ASSERT_EQ(again.identities.size(), 1u);
    EXPECT_EQ(again.identities.front().key, id.key) << "the file already there is kept";
}

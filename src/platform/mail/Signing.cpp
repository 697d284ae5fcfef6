/*
 * Opens the signing identities of a folder and makes CMS signatures and pass-phrase-sealed copies
 * of documents with OpenSSL. An identity passes through openIdentity, which reveals the pass
 * phrase stored beside the file, and openFile, which unlocks key, certificate and chain into
 * Signer::Keys; copies of a Signer share these. Signing builds the CMS structure in memory from
 * the document's bytes, and written stores it through a temporary name. restoreSignedCopy takes
 * off the layers that makeSignedCopy put on, the outer one first. Failures come back as text, in
 * an error argument, a returned string or Signed::error, often with OpenSSL's reason added by
 * sslError.
 */
#include "Signing.h"
#include "platform/files/FileModes.h"

#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

namespace velto::mail {

namespace {

// One deleter for the OpenSSL types held here: unique_ptr picks the overload by pointer type, so
// owning a further type needs its free function added, or Owned of it does not compile.
struct Free {
    void operator()(BIO* b) const { BIO_free(b); }
    void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(X509* x) const { X509_free(x); }
    // Frees the certificates in the stack along with it, so each one must hold a reference that
    // the stack may give up; certificateOf takes one for that reason.
    void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
    void operator()(PKCS12* p) const { PKCS12_free(p); }
    void operator()(GENERAL_NAMES* g) const { GENERAL_NAMES_free(g); }
    void operator()(X509_EXTENSION* e) const { X509_EXTENSION_free(e); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Appends the oldest entry of this thread's OpenSSL error queue, usually the root cause, and drops
// the rest, so that a later failure is not explained by a leftover of this one. With an empty
// queue the sentence stands alone, as when a file parses but holds no key.
QString sslError(const QString& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return what;
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return what + QStringLiteral(": ") + QString::fromLatin1(text);
}

// The suffix goes after the full name: "firm.p12" gives "firm.p12.pass", which "firm.pfx" cannot
// collide with and which the filters of identityFiles do not match.
QString passphraseFile(const QString& p12) { return p12 + QStringLiteral(".pass"); }

// A key file anybody else may read is no secret any more.
bool ownerOnly(const QString& path) {
    // Any single bit for group or others is enough to refuse the file: mode 0600 passes, 0640
    // fails on ReadGroup.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFile::permissions(path) & others) == 0;
}

}  // namespace

// An opened identity: what signing needs, freed together.
struct Signer::Keys {
    // The key and the certificate are both set in whatever openFile returns.
    Owned<EVP_PKEY> key;
    Owned<X509> cert;
    // Null when the file holds no further certificates; CMS_sign accepts that.
    Owned<STACK_OF(X509)> chain;
};

namespace {

using Opened = Signer::Keys;

// Unlocks one PKCS#12 file with the pass phrase given. openIdentity calls it with the stored
// phrase, setIdentityPassphrase with a new one to try it. `error` must not be null, as it is
// written without a check.
std::optional<Opened> openFile(const QString& path, const QString& passphrase, QString* error) {
    // Tested before the file is parsed, so a key open to others is refused even when the pass
    // phrase is right.
    if (!ownerOnly(path)) {
        *error = QStringLiteral("%1 may be read by others than its owner: it is not used.").arg(path);
        return std::nullopt;
    }
    Owned<BIO> in(BIO_new_file(QFile::encodeName(path).constData(), "rb"));
    // A file that cannot be opened and one that is not PKCS#12 end in the same message; the reason
    // sslError appends tells them apart.
    Owned<PKCS12> p12(in ? d2i_PKCS12_bio(in.get(), nullptr) : nullptr);
    if (!p12) {
        *error = sslError(QStringLiteral("%1 is no PKCS#12 file").arg(path));
        return std::nullopt;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    // Has to start as null: PKCS12_parse adds to a stack it finds here, and would take a stray
    // value for one.
    STACK_OF(X509)* chain = nullptr;
    const QByteArray pass = passphrase.toUtf8();
    // PKCS12_parse also succeeds on a file without a key or without a certificate, hence the two
    // extra tests. Whatever it did hand over is released below; the free functions accept null.
    if (PKCS12_parse(p12.get(), pass.constData(), &key, &cert, &chain) != 1 || !key || !cert) {
        EVP_PKEY_free(key);
        X509_free(cert);
        sk_X509_pop_free(chain, X509_free);
        *error = sslError(QStringLiteral("%1 does not open with its pass phrase").arg(path));
        return std::nullopt;
    }
    return Opened{Owned<EVP_PKEY>(key), Owned<X509>(cert), Owned<STACK_OF(X509)>(chain)};
}

// Opens an identity with the pass phrase stored beside it. A missing phrase, one that cannot be
// revealed and a file that does not open each give their own text in `error`.
std::optional<Opened> openIdentity(const QString& path, QString* error) {
    QFile stored(passphraseFile(path));
    if (!stored.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 has no stored pass phrase (velto --set-signing-passphrase)").arg(path);
        return std::nullopt;
    }
    try {
        // The place given to reveal is the one setIdentityPassphrase gives to protect; the two
        // calls are a pair and must change together. Trimming lets the stored text end in a line
        // break.
        return openFile(
            path, secrets::reveal(QString::fromUtf8(stored.readAll()).trimmed(), secrets::places::kPassPhraseFile),
            error);
    } catch (const secrets::SecretError& e) {
        *error = QStringLiteral("The pass phrase of %1 cannot be read: %2").arg(path, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The first entry of that kind in the subject, at most 255 bytes since the buffer keeps one for
// the closing zero. OpenSSL answers -1 when there is none, which becomes an empty string.
QString nameEntry(X509* cert, int nid) {
    char text[256] = {};
    const int n = X509_NAME_get_text_by_NID(X509_get_subject_name(cert), nid, text, sizeof text);
    return n > 0 ? QString::fromUtf8(text, n) : QString();
}

QString mailOf(X509* cert) {
    if (QString mail = nameEntry(cert, NID_pkcs9_emailAddress); !mail.isEmpty())
        return mail;
    // X509_get_ext_d2i decodes the extension into a new object that the caller must free, or
    // returns null when the certificate has none; the loop condition covers the null.
    Owned<GENERAL_NAMES> names(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)));
    for (int i = 0; names && i < sk_GENERAL_NAME_num(names.get()); ++i) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(names.get(), i);
        // The value is a union: rfc822Name may be read only once the type says it is a mail
        // address.
        if (name->type == GEN_EMAIL)
            return QString::fromUtf8(reinterpret_cast<const char*>(ASN1_STRING_get0_data(name->d.rfc822Name)),
                                     ASN1_STRING_length(name->d.rfc822Name));
    }
    return {};
}

// The thumbprint serves as a name to find the certificate by. SHA-1 gives 20 bytes, so 40 hex
// digits; with the bar that is 41 characters, which leaves 59 of the 100 in `entry` for the common
// name.
SigningIdentity describe(const QString& path, X509* cert) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    X509_digest(cert, EVP_sha1(), digest, &size);
    SigningIdentity id;
    id.file = path;
    id.key = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex().toUpper());
    // SIGN_ID keeps 100 characters of it.
    id.entry = (id.key + QLatin1Char('|') + nameEntry(cert, NID_commonName)).left(100);
    id.email = mailOf(cert);
    return id;
}

// Sorted by name, which fixes the order of listIdentities. QDir matches the filters without regard
// to case, so "FIRM.P12" is found too, and a folder that does not exist gives an empty list.
QStringList identityFiles(const QString& folder) {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.p12"), QStringLiteral("*.pfx")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

Owned<BIO> readFile(const QString& path) { return Owned<BIO>(BIO_new_file(QFile::encodeName(path).constData(), "rb")); }

// The document's bytes, read once: what is signed, checked and mailed is one text.
std::optional<QByteArray> readDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty document is an empty array, not nullopt: it can be signed like any other, and only
    // a failed open counts as unreadable.
    return file.readAll();
}

// A read-only view, not a copy: `bytes` must outlive the BIO. Reading uses it up, so each pass
// over the content takes a new one.
Owned<BIO> memoryOf(const QByteArray& bytes) {
    return Owned<BIO>(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
}

// `cms` as DER, written under a temporary name and renamed once whole; the
// bytes written come back to be mailed as they are.
Signed written(CMS_ContentInfo* cms, const QString& target) {
    // Encoded in memory first, so a failure in OpenSSL leaves the disk, and an earlier file at
    // `target`, untouched.
    Owned<BIO> der(BIO_new(BIO_s_mem()));
    if (!der || i2d_CMS_bio(der.get(), cms) != 1)
        return {{}, sslError(QStringLiteral("%1 could not be written").arg(target)), {}};
    char* data = nullptr;
    const long size = BIO_get_mem_data(der.get(), &data);
    // BIO_get_mem_data only lends its buffer; this copy stays valid when `der` is freed on return.
    const QByteArray bytes(data, qsizetype(size));
    const QString partial = target + QStringLiteral(".part");
    {
        // A client's signature, its user's alone like the document.
        QFile made(partial);
        // Checking the length and the flush brings a full disk to light here, before the old
        // target is removed.
        if (!files::openPrivate(made, QIODevice::WriteOnly | QIODevice::Truncate) ||
            made.write(bytes) != bytes.size() || !made.flush()) {
            QFile::remove(partial);
            return {{}, QStringLiteral("%1 could not be written").arg(target), {}};
        }
    }
    // QFile::rename does not replace an existing file, so the old one goes first. The block above
    // has closed the new file by now, which Windows needs for a rename.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return {{}, QStringLiteral("%1 could not be written").arg(target), {}};
    }
    return {target, {}, bytes};
}

// The stack frees its certificates when it goes, so it gets a reference of its own; without
// X509_up_ref the certificate in `opened` would be freed with it.
Owned<STACK_OF(X509)> certificateOf(const Opened& opened) {
    Owned<STACK_OF(X509)> certs(sk_X509_new_null());
    X509_up_ref(opened.cert.get());
    sk_X509_push(certs.get(), opened.cert.get());
    return certs;
}

// Checks a signature with the signer's own certificate; the chain of trust is
// the reader's to check.
bool verifiedBy(CMS_ContentInfo* cms, const Opened& opened, BIO* content, BIO* out) {
    // CMS_NOINTERN ignores the certificates inside the signature, so only one made with the
    // identity's own certificate passes. CMS_NO_SIGNER_CERT_VERIFY skips the chain, which is why
    // no store is given. `content` supplies the document that a detached signature lacks; `out`
    // may be null.
    const auto certs = certificateOf(opened);
    return CMS_verify(cms, certs.get(), nullptr, content, out, CMS_BINARY | CMS_NOINTERN | CMS_NO_SIGNER_CERT_VERIFY) ==
           1;
}

// A certificate of its own for a trial identity.
bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    // No configuration database: `value` has to be complete in itself. Subject and issuer below
    // are the same certificate, as it signs itself.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    // X509_add_ext stores a copy, at the end because of -1, so the extension made here is still
    // freed here.
    return extension && X509_add_ext(cert, extension.get(), -1) == 1;
}

// OpenSSL applies the length limits of each field: a common name that is empty or longer than 64
// characters is refused, and the certificate is then not made.
bool addName(X509_NAME* name, int nid, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return X509_NAME_add_entry_by_NID(name, nid, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(utf8.data()),
                                      int(utf8.size()), -1, 0) == 1;
}

// Builds a self-signed certificate: issuer and subject are one name, and the key that signs is the
// one certified. Null when a step of the chain below fails.
Owned<X509> certificateFor(EVP_PKEY* key, const QString& commonName, const QString& email, int days) {
    Owned<X509> cert(X509_new());
    // 128 random bits, so that two certificates with the same issuer name still differ by serial
    // number.
    const QByteArray serial = secrets::randomBytes(16);
    BIGNUM* number = BN_bin2bn(reinterpret_cast<const unsigned char*>(serial.constData()), int(serial.size()), nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get())) != nullptr;
    BN_free(number);
    X509_NAME* name = X509_get_subject_name(cert.get());
    const QByteArray mailUri = "email:" + email.toUtf8();
    // Version 3, which extensions require, is encoded as 2. X509_sign must stay last: the
    // signature covers the fields set before it, and a later change would break it.
    if (!serialSet || X509_set_version(cert.get(), 2) != 1 || !X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0) ||
        !X509_time_adj_ex(X509_getm_notAfter(cert.get()), days, 0, nullptr) ||
        !addName(name, NID_commonName, commonName) || !addName(name, NID_pkcs9_emailAddress, email) ||
        X509_set_issuer_name(cert.get(), name) != 1 || X509_set_pubkey(cert.get(), key) != 1 ||
        !addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE") ||
        !addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment") ||
        !addExtension(cert.get(), NID_ext_key_usage, "emailProtection") ||
        !addExtension(cert.get(), NID_subject_alt_name, mailUri.constData()) ||
        X509_sign(cert.get(), key, EVP_sha256()) == 0)
        return nullptr;
    return cert;
}

}  // namespace

// Each file is really unlocked, which proves it usable, and its key is released again before the
// next one is opened.
IdentityList listIdentities(const QString& folder) {
    IdentityList list;
    for (const QString& path : identityFiles(folder)) {
        QString error;
        if (const auto opened = openIdentity(path, &error))
            list.identities.push_back(describe(path, opened->cert.get()));
        else
            list.problems << error;
    }
    return list;
}

// Goes through the whole list, so every identity of the folder is unlocked for it. One that no
// longer opens counts as absent, because the list's problems are not looked at. Case is ignored,
// so a thumbprint kept in lower case matches too.
std::optional<SigningIdentity> findIdentity(const QString& folder, const QString& key, QString* error) {
    for (const SigningIdentity& id : listIdentities(folder).identities)
        if (id.key.compare(key, Qt::CaseInsensitive) == 0)
            return id;
    *error = QStringLiteral("The certificate %1 is not in %2 any more.").arg(key, QDir::toNativeSeparators(folder));
    return std::nullopt;
}

QString setIdentityPassphrase(const QString& folder, const QString& file, const QString& passphrase) {
    const QString path = QDir(folder).filePath(file);
    if (!QFileInfo(path).isFile())
        return QStringLiteral("%1 does not exist.").arg(path);
    QString error;
    // Tried before anything is written: a wrong pass phrase leaves the one already stored in
    // place.
    if (!openFile(path, passphrase, &error))
        return error;
    QFile out(passphraseFile(path));
    if (!files::openPrivate(out, QIODevice::WriteOnly | QIODevice::Truncate, files::Sharing::OwnerOnly))
        return QStringLiteral("%1 could not be written.").arg(out.fileName());
    out.write(secrets::protect(passphrase, secrets::places::kPassPhraseFile).toUtf8());
    return out.flush() ? QString() : QStringLiteral("%1 could not be written.").arg(out.fileName());
}

// Only a dot inside the file name, and not its first character, starts an extension:
// "out/bill.v2.pdf" gives "out/bill.v2", while "v1.2/bill" (slash at 4, dot at 2) and ".bill" stay
// whole. Both kinds of slash count.
QString signatureBase(const QString& document) {
    const qsizetype name = std::max(document.lastIndexOf(QLatin1Char('/')), document.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = document.lastIndexOf(QLatin1Char('.'));
    return dot > name + 1 ? document.left(dot) : document;
}

std::optional<Signer> Signer::open(const SigningIdentity& identity, QString* error) {
    auto opened = openIdentity(identity.file, error);
    if (!opened)
        return std::nullopt;
    // Shared and const: copying a Signer copies a pointer, and the key is freed with the last
    // copy.
    return Signer(std::make_shared<const Keys>(std::move(*opened)));
}

QString detachedSignatureOf(const QString& document) { return signatureBase(document) + QStringLiteral("_SIGN.p7s"); }

QString signedCopyOf(const QString& document) { return signatureBase(document) + QStringLiteral("_SIGNATURE.HTML"); }

Signed Signer::signDetached(const QString& document) const {
    const std::optional<QByteArray> content = readDocument(document);
    if (!content)
        return {{}, QStringLiteral("%1 cannot be read.").arg(document), {}};
    return signDetached(document, *content);
}

Signed Signer::signDetached(const QString& document, const QByteArray& content) const {
    const Keys& keys = *keys_;
    const QString target = detachedSignatureOf(document);
    Owned<BIO> in = memoryOf(content);
    // CMS_DETACHED leaves the document out of the signature, and CMS_BINARY signs its bytes as
    // they are, without turning line ends into CRLF.
    Owned<CMS_ContentInfo> cms(
        CMS_sign(keys.cert.get(), keys.key.get(), keys.chain.get(), in.get(), CMS_DETACHED | CMS_BINARY));
    if (!cms)
        return {{}, sslError(QStringLiteral("%1 could not be signed").arg(document)), {}};
    // A second view of the same bytes, since CMS_sign has read the first to its end. The check
    // comes before written, so a signature that fails it never reaches the disk.
    Owned<BIO> again = memoryOf(content);
    if (!verifiedBy(cms.get(), keys, again.get(), nullptr))
        return {{}, sslError(QStringLiteral("The signature of %1 does not check").arg(document)), {}};
    return written(cms.get(), target);
}

Signed makeSignedCopy(const Signer* signer, const QString& document, const QString& passphrase) {
    const std::optional<QByteArray> content = readDocument(document);
    if (!content)
        return {{}, QStringLiteral("%1 cannot be read.").arg(document), {}};
    return makeSignedCopy(signer, document, *content, passphrase);
}

Signed makeSignedCopy(const Signer* signer, const QString& document, const QByteArray& content,
                      const QString& passphrase) {
    const QString target = signedCopyOf(document);
    // The inner content: the document signed, or the document alone.
    Owned<BIO> inner(BIO_new(BIO_s_mem()));
    // With a signer the inner layer is a complete SignedData in DER, the document included since
    // CMS_DETACHED is not set; without one it is the bare bytes.
    if (signer) {
        const Signer::Keys& keys = *signer->keys_;
        Owned<BIO> in = memoryOf(content);
        Owned<CMS_ContentInfo> sig(CMS_sign(keys.cert.get(), keys.key.get(), keys.chain.get(), in.get(), CMS_BINARY));
        if (!sig || i2d_CMS_bio(inner.get(), sig.get()) != 1)
            return {{}, sslError(QStringLiteral("%1 could not be signed").arg(document)), {}};
    } else {
        BIO_write(inner.get(), content.constData(), int(content.size()));
    }
    // CMS_PARTIAL holds the encryption back until CMS_final, so that the recipient and the content
    // type can still be set.
    Owned<CMS_ContentInfo> envelope(CMS_encrypt(nullptr, nullptr, EVP_aes_256_cbc(), CMS_BINARY | CMS_PARTIAL));
    // The envelope takes the copy of the pass phrase it is handed, and wipes it.
    const QByteArray pass = passphrase.toUtf8();
    // An empty pass phrase gives null here, as OpenSSL allocates nothing for size 0, and so ends
    // in the error below.
    auto* owned = static_cast<unsigned char*>(OPENSSL_memdup(pass.constData(), size_t(pass.size())));
    // -1 and NID_undef choose the library's defaults for iterations and algorithms. The inner
    // content type is set only with a signer: restoreSignedCopy reads it to know whether there is
    // a signature to check.
    if (!envelope || !owned ||
        !CMS_add0_recipient_password(envelope.get(), -1, NID_undef, NID_undef, owned, pass.size(), nullptr) ||
        (signer && CMS_set1_eContentType(envelope.get(), OBJ_nid2obj(NID_pkcs7_signed)) != 1) ||
        CMS_final(envelope.get(), inner.get(), nullptr, CMS_BINARY) != 1)
        return {{}, sslError(QStringLiteral("The signed copy of %1 could not be made").arg(document)), {}};
    return written(envelope.get(), target);
}

Signed signDetached(const SigningIdentity& identity, const QString& document) {
    QString error;
    const auto signer = Signer::open(identity, &error);
    return signer ? signer->signDetached(document) : Signed{{}, error, {}};
}

Signed makeSignedCopy(const SigningIdentity* identity, const QString& document, const QString& passphrase) {
    // The cast picks the overload for a Signer; a bare nullptr would fit both pointer types and
    // not compile.
    if (!identity)
        return makeSignedCopy(static_cast<const Signer*>(nullptr), document, passphrase);
    QString error;
    const auto signer = Signer::open(*identity, &error);
    return signer ? makeSignedCopy(&*signer, document, passphrase) : Signed{{}, error, {}};
}

Signed restoreSignedCopy(const QString& signedCopy, const QString& passphrase, const QString& target) {
    Owned<BIO> in = readFile(signedCopy);
    Owned<CMS_ContentInfo> envelope(in ? d2i_CMS_bio(in.get(), nullptr) : nullptr);
    if (!envelope)
        return {{}, sslError(QStringLiteral("%1 is no signed copy").arg(signedCopy)), {}};
    QByteArray pass = passphrase.toUtf8();
    Owned<BIO> inner(BIO_new(BIO_s_mem()));
    // The pass phrase unlocks the content key first; CMS_decrypt then uses it, which is why it
    // gets neither private key nor certificate.
    if (CMS_decrypt_set1_password(envelope.get(), reinterpret_cast<unsigned char*>(pass.data()), pass.size()) != 1 ||
        CMS_decrypt(envelope.get(), nullptr, nullptr, nullptr, inner.get(), CMS_BINARY) != 1)
        return {{}, sslError(QStringLiteral("%1 does not open with the pass phrase").arg(signedCopy)), {}};
    Owned<BIO> document(BIO_new(BIO_s_mem()));
    // The type that makeSignedCopy set decides: a signed inner layer must verify before its
    // document is taken out, a plain one is the document already.
    if (OBJ_obj2nid(CMS_get0_eContentType(envelope.get())) == NID_pkcs7_signed) {
        Owned<CMS_ContentInfo> sig(d2i_CMS_bio(inner.get(), nullptr));
        // The signer's own certificate travels inside the signature.
        if (!sig || CMS_verify(sig.get(), nullptr, nullptr, nullptr, document.get(),
                               CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1)
            return {{}, sslError(QStringLiteral("The signature inside %1 does not check").arg(signedCopy)), {}};
    } else {
        document = std::move(inner);
    }
    char* data = nullptr;
    // `data` points into `document`, which must stay alive until the write below is done.
    const long size = BIO_get_mem_data(document.get(), &data);
    const QString partial = target + QStringLiteral(".part");
    // A client's signed document, its user's alone like the document itself.
    QFile out(partial);
    if (!files::openPrivate(out, QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data, size) != size ||
        !out.flush())
        return {{}, QStringLiteral("%1 could not be written").arg(target), {}};
    out.close();
    QFile::remove(target);
    if (!QFile::rename(partial, target))
        return {{}, QStringLiteral("%1 could not be written").arg(target), {}};
    // Only the path is filled in: unlike written, this does not hand back the bytes.
    return {target, {}, {}};
}

QString makeTrialIdentity(const QString& folder, const QString& file, const QString& commonName, const QString& email,
                          int days) {
    const QString path = QDir(folder).filePath(file);
    // An existing file counts as success, and neither it nor its stored pass phrase is touched, so
    // repeated calls do no harm.
    if (QFile::exists(path))
        return {};
    if (!files::makePrivateFolder(folder))
        return QStringLiteral("%1 could not be made.").arg(QDir::toNativeSeparators(folder));
    Owned<EVP_PKEY> key(EVP_RSA_gen(2048));
    Owned<X509> cert = key ? certificateFor(key.get(), commonName, email, days) : nullptr;
    // 24 random bytes make 32 Base64 characters without padding: plain ASCII, which survives the
    // trimming in openIdentity.
    const QString passphrase = QString::fromLatin1(secrets::randomBytes(24).toBase64());
    const QByteArray pass = passphrase.toUtf8(), friendly = commonName.toUtf8();
    // The library's defaults: AES-256 and PBKDF2 for the key, as current
    // readers of PKCS#12 files expect.
    Owned<PKCS12> p12(
        cert ? PKCS12_create(pass.constData(), friendly.constData(), key.get(), cert.get(), nullptr, 0, 0, 0, 0, 0)
             : nullptr);
    if (!p12)
        return sslError(QStringLiteral("The signing identity %1 could not be made").arg(path));
    unsigned char* der = nullptr;
    // With `der` null, i2d_PKCS12 allocates the buffer itself; it is copied and then given back
    // with OPENSSL_free.
    const int size = i2d_PKCS12(p12.get(), &der);
    if (size <= 0)
        return sslError(QStringLiteral("The signing identity %1 could not be made").arg(path));
    const QByteArray bytes(reinterpret_cast<const char*>(der), size);
    OPENSSL_free(der);
    // Its owner's alone before the key is in it.
    QFile out(path);
    if (!files::openPrivate(out, QIODevice::WriteOnly | QIODevice::NewOnly, files::Sharing::OwnerOnly) ||
        out.write(bytes) != bytes.size() || !out.flush()) {
        out.remove();
        return QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(path));
    }
    out.close();
    // Opens the new file again with its pass phrase before storing that, so the identity is also
    // proved readable.
    if (const QString why = setIdentityPassphrase(folder, file, passphrase); !why.isEmpty()) {
        // Without its pass phrase the key is of no use, and a file left here would make the next
        // call return early as if all were done.
        QFile::remove(path);
        return why;
    }
    return {};
}

}  // namespace velto::mail

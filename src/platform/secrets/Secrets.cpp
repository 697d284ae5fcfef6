/*
 * Encrypts and decrypts short secrets with AES-256-GCM and computes keyed digests, all under the
 * one key in the file that siteKeyPath() names. protect() and siteDigest() get the key through
 * siteKey(), which may create it; opened(), the decrypting step behind reveal() and
 * rewrittenInPlace(), only reads it, since a fresh key could open nothing already stored. The
 * marker at the front of a stored value picks the route, and text without one passes through
 * reveal() and rewrittenInPlace() unchanged. No key is cached between calls.
 */
#include "Secrets.h"
#include "platform/files/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

namespace velto::secrets {

namespace {

// The marker of the current form, which binds the value to its place, and
// of the earlier form, which bound nothing. Both are as long, so the columns
// widened for the one hold the other.
const QString kMarker = QStringLiteral("ENC2:");
// opened() cuts kMarker.size() characters off either form, so the two markers must stay equal in
// length.
const QString kUnboundMarker = QStringLiteral("ENC1:");
constexpr int kKeyBytes = 32;
// The nonce and tag sizes are part of the stored layout: with other values opened() would cut
// existing values in the wrong places.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

[[noreturn]] void fail(const QString& text) { throw SecretError(text.toStdString()); }

// The bytes that go into the tag or digest. A blank name would bind nothing, so it is refused, but
// the name is not trimmed in the result: "A.B" and "A.B " are two different places.
QByteArray placeBytes(const QString& place) {
    if (place.trimmed().isEmpty())
        fail(QStringLiteral("A protected value needs the name of the place it is kept in."));
    return place.toUtf8();
}

QByteArray readKey(const QString& path) {
    QFile file(path);
    if (!file.exists())
        fail(QStringLiteral("The site key file %1 is missing: protected passwords cannot be read. "
                            "Copy the site's key file there (mode 600).")
                 .arg(path));
    // Checked before the file is opened, so a key that other users can read or change is refused
    // rather than used.
    if (file.permissions() &
        (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther))
        fail(QStringLiteral("The site key file %1 can be read or changed by other users. "
                            "Allow its owner only (chmod 600 %1).")
                 .arg(path));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("The site key file %1 cannot be read: %2").arg(path, file.errorString()));
    // The trim drops the line end that makeKey() writes after the base64 text.
    const QByteArray key = QByteArray::fromBase64(file.readAll().trimmed());
    // Catches an empty, cut or overlong file: 32 bytes of key are 44 characters of base64, and
    // text that decodes to any other length is no key.
    if (key.size() != kKeyBytes)
        fail(QStringLiteral("The site key file %1 holds no key.").arg(path));
    return key;
}

// Makes the key once for everyone: the key is written whole to a private
// file of its own, then given its name by a hard link, which fails when the
// name is taken. A program that loses the race to another reads the winner's key.
QByteArray makeKey(const QString& path) {
    QByteArray key(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeyBytes) != 1)
        fail(QStringLiteral("No random key could be made."));
    files::makePrivateFolder(QFileInfo(path).absolutePath());
    const QByteArray text = key.toBase64() + '\n';
    // The draft lies in the key's own folder because a hard link cannot cross file systems.
    // mkstemp replaces the six X's in this buffer, so the later link and unlink use the name it
    // chose.
    QByteArray draft = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(draft.data());  // mode 0600
    if (fd < 0)
        fail(QStringLiteral("The site key file %1 cannot be written: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The text must be complete and flushed to disk before the link gives it the key's name, or a
    // crash could leave a cut key under that name.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    const int linked = written ? ::link(draft.constData(), QFile::encodeName(path).constData()) : -1;
    // Saved at once, because unlink may overwrite errno. Removing the draft's name leaves the key
    // itself in place, as the link is a second name for the same file.
    const int linkError = errno;
    ::unlink(draft.constData());
    if (linked == 0)
        return key;
    // Another program made its key first. Returning our own here would protect values with a key
    // that is stored nowhere.
    if (written && linkError == EEXIST)
        return readKey(path);
    fail(QStringLiteral("The site key file %1 cannot be written: %2")
             .arg(path, QString::fromLocal8Bit(std::strerror(linkError))));
}

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

// The const overload reads without detaching the array; the other calls data(), which gives this
// array its own copy to write into.
const unsigned char* bytes(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
unsigned char* bytes(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }

}  // namespace

// The environment variable wins over the default path; set but empty, it counts as not set.
QString siteKeyPath() {
    const QString fromEnvironment = qEnvironmentVariable("VELTO_SITE_KEY");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("velto/site.key"));
}

bool isProtected(const QString& stored) { return stored.startsWith(kMarker) || isEarlierForm(stored); }

bool isEarlierForm(const QString& stored) { return stored.startsWith(kUnboundMarker); }

namespace {

// The site's key, made where there is none and `newKey` allows it.
QByteArray siteKey(NewKey newKey) {
    // readKey() and makeKey() both get this one path, so the key is read from where it would be
    // made. Should the file appear between the test and makeKey(), the link there fails and the
    // existing key is read.
    const QString path = siteKeyPath();
    if (!QFile::exists(path) && newKey == NewKey::Refused)
        fail(QStringLiteral("This workstation has no copy of the site key %1, and passwords protected with the "
                            "site's key are already stored: copy the site's key file there (mode 600) rather than "
                            "make a new key, which could never open them.")
                 .arg(path));
    return QFile::exists(path) ? readKey(path) : makeKey(path);
}

}  // namespace

QByteArray siteDigest(const QByteArray& message, const QString& purpose, NewKey newKey) {
    const QByteArray key = siteKey(newKey);
    // The purpose first, ended by a byte no text holds: one purpose's
    // message can never be another's.
    const QByteArray bound = placeBytes(purpose) + '\0' + message;
    // Room for the longest digest OpenSSL knows; HMAC reports the real length, 32 bytes for
    // SHA-256, and the rest is cut off.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()), bytes(bound), size_t(bound.size()), bytes(digest),
              &length))
        fail(QStringLiteral("No digest could be made with the site's key."));
    digest.truncate(int(length));
    return digest;
}

QString protect(const QString& secret, const QString& place, NewKey newKey) {
    // An empty secret stays empty and needs neither a place nor a key, so no key file is made for
    // it.
    if (secret.isEmpty())
        return {};
    const QByteArray boundTo = placeBytes(place);
    const QByteArray key = siteKey(newKey);
    const QByteArray plain = secret.toUtf8();
    // GCM adds no padding, so the cipher text is exactly as long as the UTF-8 text.
    QByteArray nonce(kNonceBytes, '\0'), cipher(plain.size(), '\0'), tag(kTagBytes, '\0');
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0, final = 0, bound = 0;
    // The order matters: the place goes in first, with a null output buffer that marks it as
    // authenticated but not encrypted, then the text, and the tag exists only after the final
    // step. The nonce is drawn anew each time, as GCM must not use one twice with the same key;
    // protecting the same password twice therefore gives two different stored values.
    if (RAND_bytes(bytes(nonce), kNonceBytes) != 1 || !ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &bound, bytes(boundTo), int(boundTo.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), bytes(cipher), &length, bytes(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + length, &final) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1)
        fail(QStringLiteral("The password could not be protected."));
    // For a password of 8 ASCII characters this joins 12 + 8 + 16 = 36 bytes, which make 48
    // characters of base64, 53 with the marker.
    return kMarker + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

namespace {

// The secret of a protected value; `bound` for the current form, which binds
// `place` into its tag, else the earlier form, which bound nothing.
QString opened(const QString& stored, const QString& place, bool bound) {
    const QByteArray boundTo = bound ? placeBytes(place) : QByteArray();
    const QByteArray key = readKey(siteKeyPath());
    const QByteArray all = QByteArray::fromBase64(stored.mid(kMarker.size()).toLatin1());
    // Shorter than a nonce and a tag together, 28 bytes, the value cannot be split; the length
    // given to mid() below would turn negative.
    if (all.size() < kNonceBytes + kTagBytes)
        fail(QStringLiteral("The protected password of %1 is damaged.").arg(place));
    const QByteArray nonce = all.left(kNonceBytes);
    // What lies between nonce and tag: of 36 bytes, the nonce is the first 12, the cipher text the
    // next 8 and the tag the last 16.
    const QByteArray cipher = all.mid(kNonceBytes, all.size() - kNonceBytes - kTagBytes);
    QByteArray tag = all.right(kTagBytes);
    QByteArray plain(cipher.size(), '\0');
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0, final = 0, boundLength = 0;
    // Mirrors protect(): the place must be fed in just as it was there, and is left out for the
    // earlier form. The tag is set before the final step, which compares it, so `plain` is
    // returned only once that step has succeeded.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        (bound && EVP_DecryptUpdate(ctx.get(), nullptr, &boundLength, bytes(boundTo), int(boundTo.size())) != 1) ||
        EVP_DecryptUpdate(ctx.get(), bytes(plain), &length, bytes(cipher), int(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + length, &final) != 1)
        fail(QStringLiteral("The protected password of %1 does not open with the site key of %2: it was copied "
                            "there from another column or setting, stored with another site's key, or is damaged.")
                 .arg(place, siteKeyPath()));
    return QString::fromUtf8(plain);
}

}  // namespace

QString reveal(const QString& stored, const QString& place) {
    // A value of the earlier form opened in any place it was copied to: it is
    // opened only to be rewritten in its own (rewrittenInPlace).
    if (isEarlierForm(stored))
        fail(QStringLiteral("The protected password of %1 is of an older form, which is no longer read: the "
                            "program's start-up rewrites it on a workstation with the site key of %2; until then "
                            "type it and save it again.")
                 .arg(place, siteKeyPath()));
    if (!stored.startsWith(kMarker))
        return stored;
    return opened(stored, place, true);
}

QString rewrittenInPlace(const QString& stored, const QString& place) {
    if (!isEarlierForm(stored))
        return stored;
    // opened() has already read the key, so Refused merely keeps protect() from making a new one
    // should the file vanish in between.
    return protect(opened(stored, place, false), place, NewKey::Refused);
}

QString storedForm(const QString& stored, const QString& place) {
    if (stored.startsWith(kMarker))
        return stored;
    // Only text in clear gets this far: reveal() hands it back as it is and throws for the earlier
    // form.
    return protect(reveal(stored, place), place);
}

}  // namespace velto::secrets

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The firm's signatures on the documents it mails. Its signing identities
// are PKCS#12 files (certificate, private key, chain) in the site's
// certificates folder, each readable by its owner only, each with its pass
// phrase stored protected beside it in "<file>.pass". Private keys and pass
// phrases never leave this layer and are never logged.
namespace velto::mail {

struct SigningIdentity {
    QString file;   // the PKCS#12 file
    QString key;    // SHA-1 thumbprint of the certificate, upper-case hex: finds it again
    QString entry;  // "<thumbprint>|<subject CN>", at most 100 characters
    QString email;  // the subject's emailAddress, else the first rfc822Name
};

struct IdentityList {
    std::vector<SigningIdentity> identities;  // by file name
    QStringList problems;                     // files that could not be opened, and why
};

// Every identity of the folder that opens with its stored pass phrase.
IdentityList listIdentities(const QString& folder);

// The identity whose thumbprint is `key`, or nothing with `error` set.
std::optional<SigningIdentity> findIdentity(const QString& folder, const QString& key, QString* error);

// Stores the pass phrase of `file` (a name in `folder`) protected beside it,
// after checking that it opens the file and that the file is its owner's
// alone. Returns why not, or empty.
QString setIdentityPassphrase(const QString& folder, const QString& file, const QString& passphrase);

// Makes the identity `file` in `folder` for a trial company, where no
// authority has issued the firm a certificate yet: a new RSA key and a
// certificate of its own for `commonName` and `email` (signing mail, valid
// `days` days), the file readable by its owner only, its pass phrase random
// and stored as setIdentityPassphrase stores it. A file already there is left
// as it is. Returns why not, or empty.
QString makeTrialIdentity(const QString& folder, const QString& file, const QString& commonName, const QString& email,
                          int days);

// The document's path without its extension (and the dot before it).
QString signatureBase(const QString& document);
// Where the document's detached signature and its signed copy are made.
QString detachedSignatureOf(const QString& document);
QString signedCopyOf(const QString& document);

struct Signed {
    QString path;      // the file made; empty when nothing was
    QString error;     // why not
    QByteArray bytes;  // what was written there, to be mailed without reading it again
    explicit operator bool() const { return !path.isEmpty(); }
};

// An identity opened once for a run of signatures: its key stays in this
// process's memory while the signer lives, and is never written out.
class Signer {
public:
    // Nothing, with `error` set, when the file does not open.
    static std::optional<Signer> open(const SigningIdentity& identity, QString* error);

    // "<base>_SIGN.p7s": a detached CMS SignedData of the document (DER,
    // SHA-256, the signer's certificate and chain included), checked against
    // the document with the same certificate before it is kept. It is written
    // under a temporary name and renamed: a failure leaves no file.
    Signed signDetached(const QString& document) const;
    // The same of `content`, the bytes of `document` as read once by the
    // caller: what is signed is what the caller mails.
    Signed signDetached(const QString& document, const QByteArray& content) const;

    struct Keys;

private:
    explicit Signer(std::shared_ptr<const Keys> keys) : keys_(std::move(keys)) {}
    std::shared_ptr<const Keys> keys_;
    friend Signed makeSignedCopy(const Signer* signer, const QString& document, const QByteArray& content,
                                 const QString& passphrase);
};

// "<base>_SIGNATURE.HTML": a CMS EnvelopedData (DER) for the password
// recipient `passphrase` (RFC 3211) around a SignedData of the document; with
// no signer, around the document alone.
Signed makeSignedCopy(const Signer* signer, const QString& document, const QString& passphrase);
// The same of `content`, the bytes of `document` as read once by the caller.
Signed makeSignedCopy(const Signer* signer, const QString& document, const QByteArray& content,
                      const QString& passphrase);

// The same for one document, the identity opened for it.
Signed signDetached(const SigningIdentity& identity, const QString& document);
Signed makeSignedCopy(const SigningIdentity* identity, const QString& document, const QString& passphrase);

// The document back from its signed copy into `target`, its signature
// checked where it has one.
Signed restoreSignedCopy(const QString& signedCopy, const QString& passphrase, const QString& target);

}  // namespace velto::mail

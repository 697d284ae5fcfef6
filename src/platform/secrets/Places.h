#pragma once

#include <QString>

// Every place the program keeps a protected value in, spelt once: the name
// a value's tag is bound to (see Secrets.h), and where the place is, for the
// readers and writers of each value and for the rewrite of values stored in
// the earlier form, which must find every one of them.
namespace velto::secrets::places {

// A column of a settings table.
struct Column {
    const char* table;
    const char* column;

    // "TABLE.COLUMN": the table without its owner, so that a company copied
    // to another owner still opens its values.
    QString place() const { return QString::fromLatin1(table) + QLatin1Char('.') + QString::fromLatin1(column); }
};

// A setting of velto.ini in the application folder.
struct Setting {
    const char* section;
    const char* key;

    QString place() const {
        return QStringLiteral("velto.ini:") + QString::fromLatin1(section) + QLatin1Char('/') +
               QString::fromLatin1(key);
    }
};

// The company's mail account (the first parameter row's).
inline constexpr Column kCompanyMailPassword{"CUPARA", "SMTPASSWORD"};
// The mail screen's SMTP and POP3 accounts.
inline constexpr Column kSmtpPassword{"MSGSETUP", "SMTPPWD"};
inline constexpr Column kPop3Password{"MSGSETUP", "POP3PWD"};
// The daily batch's log-in at the exchange's FTP server.
inline constexpr Column kBatchFtpPassword{"CUBATCH_PATH", "CUFTP_PWD"};
inline constexpr Column kColumns[] = {kCompanyMailPassword, kSmtpPassword, kPop3Password, kBatchFtpPassword};
// The password the query builder logs on to the server with: made after the
// earlier form was retired, so none of it is ever of that form.
inline constexpr Column kQueryLogOnPassword{"QUERYBLD_PWD", "PASSWORD"};

// The pass phrase the restoring of a signed copy tries.
inline constexpr Setting kRestorePassPhrase{"Signing", "RestorePassPhrase"};
// The first password of the clients that the front-office exports create.
inline constexpr Setting kFrontOfficePassword{"FrontOffice", "InitialPassword"};
inline constexpr Setting kSettings[] = {kRestorePassPhrase, kFrontOfficePassword};

// The pass phrase file beside each signing identity ("name.p12.pass"): one
// place for them all, so that a phrase moves with its identity's file.
inline const QString kPassPhraseFile = QStringLiteral("*.p12.pass");

}  // namespace velto::secrets::places

#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::masters {

// The outgoing mail server of the company, kept alike in every CUPARA row.
struct MailServerSettings {
    QString host, userId, password, certificateMailId;
    // False when the stored password could not be opened on this workstation
    // (another site's key, or none): `password` is then empty.
    bool passwordOpened = true;
};

// As the first parameter row holds them, the password in clear.
MailServerSettings readMailServerSettings(const Session& s);
// Writes every parameter row, the password protected with the site's key;
// without `password` the stored one stays as it is.
void saveMailServerSettings(const Session& s, const MailServerSettings& settings,
                            const std::optional<QString>& password);

// The KYC registration agency's codes (KRA_PARA).
struct RegistrationAgencyCodes {
    QString intermediaryId, posCode, applicationNo;
};

// The first row's; empty when the table or the row is missing.
RegistrationAgencyCodes readRegistrationAgencyCodes(const Session& s);
// Writes every row; a table without rows changes nothing.
void saveRegistrationAgencyCodes(const Session& s, const RegistrationAgencyCodes& codes);

}  // namespace velto::masters

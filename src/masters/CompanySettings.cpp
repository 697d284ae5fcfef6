/*
 * Reads and writes two small groups of company settings: the mail server in CUPARA and the
 * registration agency codes in KRA_PARA. Reads take one row, while the updates have no WHERE and
 * so set every row alike. The mail password takes its own path, opened on reading and protected
 * again on saving.
 */
#include "CompanySettings.h"

#include "common/Dictionary.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "platform/secrets/Secrets.h"

namespace velto::masters {

MailServerSettings readMailServerSettings(const Session& s) {
    MailServerSettings settings;
    const auto row = ParameterRow::first(
        s, {QStringLiteral("SMTPSERVER"), QStringLiteral("SMTPUSERID"), QStringLiteral("CERTMAILID")});
    if (!row)
        return settings;
    settings.host = row->text(QStringLiteral("SMTPSERVER"));
    settings.userId = row->text(QStringLiteral("SMTPUSERID"));
    settings.certificateMailId = row->text(QStringLiteral("CERTMAILID"));
    // Only a SecretError is absorbed, so that the other three settings can still be shown when the
    // password cannot be opened; other errors go on to the caller.
    try {
        settings.password = GetSmtpPassword(s);
    } catch (const secrets::SecretError&) {
        settings.passwordOpened = false;
    }
    return settings;
}

void saveMailServerSettings(const Session& s, const MailServerSettings& settings,
                            const std::optional<QString>& password) {
    const QString table = s.table(tables::CUPARA);
    db::Params params{settings.host, settings.userId, settings.certificateMailId};
    QString sql = QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, CERTMAILID = ?").arg(table);
    // The marker is added last to the SQL and the value last to the parameters, which keeps the
    // two in step. A password that is given but empty is still written; only nullopt leaves the
    // column out.
    if (password) {
        sql += QStringLiteral(", SMTPASSWORD = ?");
        params.add(ProtectCompanySecret(s, *password));
    }
    s.db().execute(sql, params);
}

RegistrationAgencyCodes readRegistrationAgencyCodes(const Session& s) {
    // Older companies that never ran the upgrade have no such table.
    if (!TableExists(s, QString::fromLatin1(tables::KRA_PARA.name)))
        return {};
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT INTERMEDIARY_ID, POSCODE, APP_NO FROM %1").arg(s.table(tables::KRA_PARA)));
    if (!row)
        return {};
    return {row->text(0), row->text(1), row->text(2)};
}

void saveRegistrationAgencyCodes(const Session& s, const RegistrationAgencyCodes& codes) {
    s.db().execute(
        QStringLiteral("UPDATE %1 SET INTERMEDIARY_ID = ?, POSCODE = ?, APP_NO = ?").arg(s.table(tables::KRA_PARA)),
        {codes.intermediaryId, codes.posCode, codes.applicationNo});
}

}  // namespace velto::masters

#include "MailSettings.h"

#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"

#include <QDir>
#include <QRegularExpression>

namespace velto::mail {

namespace {

const char* const kColumns =
    "SMTPHOST, SMTPUSER, SMTPPWD, SMTPPORT, POP3HOST, POP3USER, POP3PWD, POP3PORT, UPLOAD_PATH, MSGSUBJECT, "
    "MSGTEXT, NEXTQUEUEDELAY, MAILINQUEUE, TIMEDOUT, FILE_METHOD, MAIL_OPTION, CONTRACT_FOLDER, BILL_FOLDER, "
    "FIN_FOLDER, MARGIN_FOLDER, SMTPSSL, POP3SSL";

QString table(const Session& s) { return s.table(tables::MSGSETUP); }

bool numeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// The number a text begins with, as the settings window has always read
// its boxes: "007" is 7, "12 min" 12, "" and "x" 0.
qint64 leadingNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto match = digits.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

QVariant numberOrNull(const QString& text) {
    const qint64 n = leadingNumber(text);
    return n == 0 ? QVariant() : QVariant(n);
}

QString withoutApostrophes(QString text) { return text.remove(QLatin1Char('\'')); }

QString number(const db::Row& row, int column) {
    return row.isNull(column) ? QString() : QString::number(row.rawValue(column).toLongLong());
}

}  // namespace

std::optional<MailSettings> readMailSettings(const Session& s) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(kColumns), table(s)));
    if (!row)
        return std::nullopt;
    MailSettings m;
    m.smtpHost = row->text(0);
    m.smtpUser = row->text(1);
    m.smtpPassword = secrets::reveal(row->text(2), secrets::places::kSmtpPassword.place());
    m.smtpPort = number(*row, 3);
    m.pop3Host = row->text(4);
    m.pop3User = row->text(5);
    m.pop3Password = secrets::reveal(row->text(6), secrets::places::kPop3Password.place());
    m.pop3Port = number(*row, 7);
    m.uploadPath = row->text(8);
    m.subject = row->text(9);
    m.body = row->text(10);
    m.nextQueueDelay = number(*row, 11);
    m.mailInQueue = number(*row, 12);
    m.timedOut = number(*row, 13);
    m.fileMethod = row->text(14);
    m.mailOption = row->text(15);
    m.contractFolder = row->text(16);
    m.billFolder = row->text(17);
    m.finFolder = row->text(18);
    m.marginFolder = row->text(19);
    // Only "N" (or nothing) means a plain connection.
    m.smtpSsl = !row->text(20).isEmpty() && row->text(20) != QLatin1String("N");
    m.pop3Ssl = !row->text(21).isEmpty() && row->text(21) != QLatin1String("N");
    return m;
}

std::optional<ui::Message> settingsRefusal(const MailSettings& m) {
    const auto refuse = [](const char* text) {
        return ui::Message{QStringLiteral("Validate"), QString::fromLatin1(text), ui::Icon::Warning};
    };
    if (m.smtpHost.isEmpty() || m.smtpUser.isEmpty() || m.smtpPassword.isEmpty() || m.smtpPort.isEmpty())
        return refuse("All Field Are Manditory For SMTP Setting");
    if (m.pop3Host.isEmpty() || m.pop3User.isEmpty() || m.pop3Password.isEmpty() || m.pop3Port.isEmpty())
        return refuse("All Field Are Manditory For POP3 Setting");
    if (!numeric(m.smtpPort))
        return refuse("Please Specify Valid SMTP Port Number");
    if (!numeric(m.pop3Port))
        return refuse("Please Specify Valid POP3 Port Number");
    if (!numeric(m.timedOut))
        return refuse("Please Specify Valid Timeout Time");
    if (m.uploadPath.isEmpty() || !QDir(m.uploadPath).exists())
        return refuse("File Folder/Directory Doesn't Exist");
    return std::nullopt;
}

void saveMailSettings(const Session& s, const MailSettings& m) {
    // Protected before the transaction: a missing site key leaves the row alone.
    const QString smtpPassword = secrets::protect(m.smtpPassword, secrets::places::kSmtpPassword.place()),
                  pop3Password = secrets::protect(m.pop3Password, secrets::places::kPop3Password.place());
    db::Transaction work(s.db());
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(table(s)));
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table(s), QLatin1String(kColumns), db::placeholders(22)),
        {m.smtpHost,
         m.smtpUser,
         smtpPassword,
         m.smtpPort.trimmed().toDouble(),
         m.pop3Host,
         m.pop3User,
         pop3Password,
         m.pop3Port.trimmed().toDouble(),
         m.uploadPath,
         withoutApostrophes(m.subject),
         withoutApostrophes(m.body),
         numberOrNull(m.nextQueueDelay),
         numberOrNull(m.mailInQueue),
         leadingNumber(m.timedOut),
         m.fileMethod,
         m.mailOption,
         m.contractFolder,
         m.billFolder,
         m.finFolder,
         m.marginFolder,
         m.smtpSsl ? QStringLiteral("Y") : QStringLiteral("N"),
         m.pop3Ssl ? QStringLiteral("Y") : QStringLiteral("N")});
    work.commit();
}

SmtpAccount smtpAccount(const Session& s) {
    SmtpAccount account;
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT SMTPHOST, SMTPUSER, SMTPPWD, SMTPPORT FROM %1").arg(table(s)));
    if (!row)
        return account;
    account.host = row->text(0).trimmed();
    account.user = row->text(1).trimmed();
    account.sender = account.user;
    account.password = secrets::reveal(row->text(2), secrets::places::kSmtpPassword.place());
    account.port = row->isNull(3) ? 0 : row->rawValue(3).toInt();
    // The password never crosses the network in clear, whatever SMTPSSL says.
    account.security = account.port == 465 ? Security::Tls : Security::StartTls;
    account.caFile = qEnvironmentVariable("VELTO_SMTP_CA_FILE");
    return account;
}

bool complete(const SmtpAccount& account) {
    return !account.host.isEmpty() && !account.user.isEmpty() && !account.password.isEmpty() && account.port > 0;
}

QString uploadFolder(const Session& s) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT UPLOAD_PATH FROM %1").arg(table(s)));
    // An empty path would copy into the folder the program was started in.
    return row && !row->text(0).trimmed().isEmpty() ? row->text(0) : s.applicationFolder;
}

}  // namespace velto::mail

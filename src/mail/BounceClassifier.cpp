#include "BounceClassifier.h"

#include <QRegularExpression>
#include <optional>

namespace velto::mail {

namespace {

enum Kind {
    Hard = 1,
    Soft = 2,
    GeneralNoAddress = 3,
    GeneralWithAddress = 4,
    Blocked = 5,
    AutoReply = 6,
    Transient = 7,
    Subscribe = 8,
    Unsubscribe = 9,
    Virus = 10,
    Suspected = 11,
    Challenge = 12,
    AddressChange = 13,
};

bool has(const QString& text, const char* pattern) {
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .hasMatch();
}

// "Final-Recipient: rfc822; a@b" gives a@b.
QString field(const QString& block, const char* name) {
    const QRegularExpression re(QStringLiteral("^%1\\s*:\\s*(.+)$").arg(QLatin1String(name)),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const auto m = re.match(block);
    if (!m.hasMatch())
        return {};
    QString value = m.captured(1).trimmed();
    if (const qsizetype semi = value.indexOf(QLatin1Char(';')); semi >= 0)
        value = value.mid(semi + 1).trimmed();
    return value.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
}

std::optional<Bounce> fromDeliveryStatus(const QString& status) {
    if (status.trimmed().isEmpty())
        return std::nullopt;
    QString recipient = field(status, "Final-Recipient");
    if (recipient.isEmpty())
        recipient = field(status, "Original-Recipient");
    const QString action = field(status, "Action").toLower();
    const QString code = field(status, "Status");
    const QString diagnostic = field(status, "Diagnostic-Code");
    if (action == QLatin1String("delivered") || action == QLatin1String("relayed") ||
        action == QLatin1String("expanded"))
        return Bounce{Transient, recipient};
    if (action == QLatin1String("delayed") || code.startsWith(QLatin1Char('4')))
        return Bounce{Soft, recipient};
    if (code.startsWith(QLatin1String("5.7")) || has(diagnostic, "block|blacklist|spam|rejected for policy"))
        return Bounce{Blocked, recipient};
    if (action == QLatin1String("failed") || code.startsWith(QLatin1Char('5')))
        return Bounce{recipient.isEmpty() ? GeneralNoAddress : Hard, recipient};
    return Bounce{recipient.isEmpty() ? GeneralNoAddress : GeneralWithAddress, recipient};
}

// The first address of a notice's text that is not the sender's own.
QString addressIn(const QString& text, const QString& sender) {
    static const QRegularExpression address(QStringLiteral("[A-Za-z0-9._%+'-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}"));
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const QString found = it.next().captured(0);
        if (found.compare(sender, Qt::CaseInsensitive) != 0 && !has(found, "^(mailer-daemon|postmaster)@"))
            return found;
    }
    return {};
}

}  // namespace

Bounce classifyBounce(const ReceivedMail& mail) {
    if (auto dsn = fromDeliveryStatus(mail.deliveryStatus))
        return *dsn;
    const QString subject = mail.subject;
    const QString autoSubmitted = mail.header(QStringLiteral("auto-submitted"));
    const bool daemon = has(mail.from, "^(mailer-daemon|postmaster|mail-daemon)@");
    if (has(subject, "virus|infected|malware"))
        return {Virus, addressIn(mail.text, mail.from)};
    if (has(subject, "challenge|verify your (e-?mail|address)|please confirm your (e-?mail|message)"))
        return {Challenge, {}};
    if (has(subject, "address (has )?changed|new (e-?mail )?address|change of (e-?mail )?address"))
        return {AddressChange, addressIn(mail.text, mail.from)};
    if (has(subject, "^\\s*unsubscribe\\s*$"))
        return {Unsubscribe, mail.from};
    if (has(subject, "^\\s*subscribe\\s*$"))
        return {Subscribe, mail.from};
    if (has(autoSubmitted, "^auto-replied") ||
        has(subject, "out of (the )?office|automatic reply|auto.?reply|^auto:") ||
        !mail.header(QStringLiteral("x-autoreply")).isEmpty())
        return {AutoReply, mail.from};
    const bool notice = has(subject,
                            "undeliver|returned mail|delivery (status notification|failure|has failed)|"
                            "mail delivery failed|failure notice|could not be delivered");
    if (daemon || notice) {
        const QString failed = addressIn(mail.text, mail.from);
        if (has(mail.text, "\\b5\\.\\d\\.\\d\\b|\\b55\\d\\b|permanent") && !failed.isEmpty())
            return {Hard, failed};
        if (has(mail.text, "\\b4\\.\\d\\.\\d\\b|\\b45\\d\\b|temporar|will (retry|try again)") && !failed.isEmpty())
            return {Soft, failed};
        if (daemon && notice)
            return {failed.isEmpty() ? GeneralNoAddress : GeneralWithAddress, failed};
        return {Suspected, failed};
    }
    if (has(autoSubmitted, "^auto-(generated|notified)"))
        return {Transient, {}};
    return {};
}

QString bounceTypeText(int type) {
    static const char* const texts[] = {
        " 1. Hard Bounce. The email could not be delivered and BounceAddress contains the failed email address.",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text, in two pieces to fit the line
        " 2. Soft Bounce. A temporary condition exists causing the email delivery to fail. The BounceAddress property "
        "contains the failed email address.",
        " 3. General Bounced Mail, cannot determine if it is hard or soft, and the email address is not available.",
        " 4. General Bounced Mail, cannot determine if it is hard or soft, but an email address is available.",
        " 5. Mail Block. A bounce occured because the sender was blocked.",
        " 6. Auto-Reply/Out-of-Office email.",
        " 7. Transient message, such as Delivery Status / No Action Required",
        " 8. Subscribe request.",
        " 9. Unsubscribe request.",
        " 10. Virus email notification.",
        " 11. Suspected Bounce, but no other information is available",
        " 12. Challenge/Response - Auto-reply message sent by SPAM software where only verified email addresses are "
        "accepted.",
        " 13. Address Change Notification Messages.",
    };
    return type >= 1 && type <= 13 ? QString::fromLatin1(texts[type - 1]) : QStringLiteral("Unknown Error");
}

}  // namespace velto::mail

#include "BounceCheck.h"

#include "BounceClassifier.h"
#include "MailSettings.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::mail {

namespace {

const QString kWork = QStringLiteral("BOUNCE_WORK");

}  // namespace

std::optional<Pop3Boxes> pop3Settings(const Session& s) {
    const auto settings = readMailSettings(s);
    if (!settings)
        return std::nullopt;
    return Pop3Boxes{settings->pop3Host, settings->pop3User, settings->pop3Password, settings->pop3Port,
                     settings->pop3Ssl ? QStringLiteral("1") : QString()};
}

Pop3Account pop3Account(const Pop3Boxes& boxes) {
    Pop3Account account;
    account.host = boxes.host.trimmed();
    account.user = boxes.user;
    account.password = boxes.password;
    account.port = boxes.port.trimmed().toInt();
    // Never in clear: "1" is TLS from the first byte, anything else STLS.
    account.security = boxes.ssl.trimmed() == QLatin1String("1") ? Security::Tls : Security::StartTls;
    account.caFile = qEnvironmentVariable("VELTO_POP3_CA_FILE");
    return account;
}

QString BounceRow::when() const { return received.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss AP")); }

BounceCheckResult readBounces(const Pop3Account& account, const std::function<void(int, int)>& progress) {
    BounceCheckResult result;
    result.read = readMailbox(account, [&](int index, int count, const QByteArray& raw) {
        const ReceivedMail mail = parseMail(raw);
        if (const Bounce bounce = classifyBounce(mail); bounce.type != 0)
            result.bounces.push_back({mail.date, bounce.address, mail.from, mail.subject, bounceTypeText(bounce.type)});
        if (progress)
            progress(index + 1, count);
    });
    return result;
}

qint64 recordBounces(const Session& s, const std::vector<BounceRow>& bounces) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(
            QStringLiteral("(SEQ NUMBER(10), CODE VARCHAR2(10), SENDDATE DATE, EMAILNO VARCHAR2(254), "
                           "BOUNCE_MAIL VARCHAR2(254), BOUNCE_TYPE VARCHAR2(150), BOUNCE_SUBJECT VARCHAR2(200))")));
    const QString bounceTable = s.table(tables::BOUNCE_MAIL), clients = s.table(tables::CUPARTYMST),
                  notes = s.table(tables::CUPARTYCONT);
    db::Transaction work(c);
    {
        loader::TableWriter rows(
            c, {QString(), kWork},
            {QStringLiteral("SEQ"), QStringLiteral("SENDDATE"), QStringLiteral("EMAILNO"),
             QStringLiteral("BOUNCE_MAIL"), QStringLiteral("BOUNCE_TYPE"), QStringLiteral("BOUNCE_SUBJECT")});
        qint64 seq = 0;
        for (const BounceRow& b : bounces) {
            ++seq;
            if (b.address.trimmed().isEmpty() || !b.received.isValid())
                continue;
            rows.integer(seq);
            rows.value(b.received.date());
            rows.text(b.address.trimmed().left(254));
            rows.text(b.sender.left(254));
            rows.text(b.type);
            rows.text(b.subject.left(200));
            rows.endRow();
        }
        rows.finish();
    }
    // A whole address, in any case; of clients sharing one, the lowest code.
    c.execute(QStringLiteral("UPDATE %1 SET CODE = (SELECT MIN(P.PAR_CODE) FROM %2 P "
                             "WHERE UPPER(P.EMAILNO) = UPPER(%1.EMAILNO))")
                  .arg(kWork, clients));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM %2 W WHERE W.CODE = %1.CODE "
                             "AND W.SENDDATE = %1.SENDDATE)")
                  .arg(bounceTable, kWork));
    const qint64 kept = c.execute(
        QStringLiteral("INSERT INTO %1 (CODE, EMAILNO, SENDDATE, BOUNCE_MAIL, BOUNCE_TYPE, BOUNCE_SUBJECT) "
                       "SELECT W.CODE, W.EMAILNO, W.SENDDATE, W.BOUNCE_MAIL, W.BOUNCE_TYPE, W.BOUNCE_SUBJECT FROM %2 W "
                       "WHERE W.CODE IS NOT NULL "
                       "AND W.SEQ = (SELECT MAX(L.SEQ) FROM %2 L WHERE L.CODE = W.CODE AND L.SENDDATE = W.SENDDATE) "
                       "AND EXISTS (SELECT 1 FROM %3 N WHERE N.PARTY_CD = W.CODE AND N.PDATE = W.SENDDATE)")
            .arg(bounceTable, kWork, notes));
    work.commit();
    return kept;
}

}  // namespace velto::mail

#include "PenaltyLetters.h"
#include "platform/files/FileModes.h"

#include "PenaltyChecks.h"
#include "common/MailRun.h"
#include "platform/files/FileNames.h"

#include <QDateTime>
#include <QDir>
#include <optional>

namespace velto::margin::penalty {

namespace {

// DIGITAL_LOGFILE keeps a hundred characters of a status.
constexpr int kStatusWidth = 100;

// A client's letter row, as the layout and the mail read it.
struct LetterClient {
    QString code, email;
};

QString letterQuery(const Session& s, bool oneClient) {
    return QStringLiteral(
               "SELECT c.PAR_CODE, c.PAR_NAME, c.PAR_ADD1, c.PAR_ADD2, c.PAR_ADD3, c.EMAILNO, p.TR_DATE, "
               "p.SHORTFAL_AMT AS SHRT_AMT, p.PENALTY_AMT AS AMT, p.EXCHANGE FROM %1 p "
               "JOIN %2 c ON c.PAR_CODE = p.CODE WHERE p.TR_DATE = ? AND p.EXCHANGE = ? %3"
               "ORDER BY c.PAR_CODE")
        .arg(s.table(tables::PENALTY_TB), s.table(tables::CUPARTYMST),
             oneClient ? QStringLiteral("AND c.PAR_CODE = ? ") : QString());
}

db::Params letterParams(const QDate& day, const QString& exchange, const QString& client) {
    db::Params p{day, exchange};
    if (!client.isEmpty())
        p.add(client);
    return p;
}

QString notSent(const QString& why) { return (QStringLiteral("NOT SENT: ") + why).left(kStatusWidth); }

void logDispatch(const Session& s, const LetterMailing& m, const LetterClient& c, const QString& file,
                 const QString& status) {
    s.db().execute(QStringLiteral("INSERT INTO %1 (CODE, EMAILNO, SENDID, SENDDATE, FILENAME, CERTFILE, SIGN_ID, "
                                  "DOC_TYPE, SIGN_FILE, STATUS, EXCHANGE, FILE_DATE) "
                                  "VALUES (?, ?, ?, ?, ?, NULL, ?, 'PENALTY', NULL, ?, ?, ?)")
                       .arg(s.table(tables::DIGITAL_LOGFILE)),
                   {c.code, c.email, s.vars.loginName, QDateTime::currentDateTime(), file, m.signingEntry, status,
                    m.exchange, m.day});
}

}  // namespace

std::shared_ptr<report::Report> PenaltyLetters::letters(const QDate& day, const QString& exchange,
                                                        const QString& client,
                                                        const std::vector<report::PrinterInfo>& installed) const {
    auto out = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("curshort_Ltr")));
    report::choosePrinter(*out, report::kDotMatrixAndPlotterPrinters, false, installed);
    out->setText(QStringLiteral("company"), s_.vars.companyName);
    out->setText(QStringLiteral("signatory"), QStringLiteral("For ") + s_.vars.companyName);
    out->setText(QStringLiteral("letterDate"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    db::Query q = s_.db().query(letterQuery(s_, !client.isEmpty()), letterParams(day, exchange, client));
    out->setDataSource(q);
    return out;
}

QString PenaltyLetters::path(const QDate& day, const QString& exchange, const QString& client) const {
    if (!files::canBeFileName(client) || !files::canBeFileName(exchange))
        return {};
    return files::joinPath(
        s_.applicationFolder,
        {QStringLiteral("CURPENALTY"),
         QStringLiteral("RirPenalty_%1_%2_%3.pdf").arg(client, day.toString(QStringLiteral("ddMMyyyy")), exchange)});
}

QString PenaltyLetters::write(const QDate& day, const QString& exchange, const QString& client) const {
    const QString file = path(day, exchange, client);
    if (file.isEmpty())
        return {};
    files::makePrivateFolder(QFileInfo(file).absolutePath());
    letters(day, exchange, client)->exportPdf(file);
    return file;
}

LettersMailed mailPenaltyLetters(Session& s, const LetterMailing& m, const mail::SmtpAccount& account) {
    LettersMailed result;
    result.outcome = Outcome::Refused;
    if (m.signingEntry.isEmpty()) {
        result.message = validate(QStringLiteral("Please Specify The Digital ID"));
        return result;
    }
    if (!m.day.isValid()) {
        result.message = validate(QStringLiteral("Please Specify The Date"));
        return result;
    }
    // Held to the last letter: another workstation's run of the day would
    // read the same letters as not yet mailed.
    std::optional<MailRun> running;
    try {
        running.emplace(MailRun::start(s, {QStringLiteral("PENALTY"), m.exchange, m.day, {}}));
    } catch (const MailRunRefused& e) {
        result.message = e.message();
        return result;
    }
    // The clients are read before the first mail.
    QList<LetterClient> clients;
    {
        db::Query q = s.db().query(letterQuery(s, !m.client.isEmpty()), letterParams(m.day, m.exchange, m.client));
        while (q.next())
            clients.append({q.text(0), q.text(5).trimmed()});
    }
    QStringList codes;
    for (const LetterClient& c : clients)
        codes << c.code;
    const QSet<QString> before = running->mailedBefore(codes, m.again);
    const PenaltyLetters letters(s);
    const QString body = QStringLiteral("Regards,\r\n") + s.vars.companyName;
    qint64 failed = 0;
    int sentBefore = 0;
    for (const LetterClient& c : clients) {
        if (before.contains(c.code)) {
            ++sentBefore;
            continue;
        }
        QString file, status;
        try {
            file = letters.write(m.day, m.exchange, c.code);
        } catch (const std::exception&) {
            file.clear();
        }
        if (!file.isEmpty())
            result.lastLetter = file;
        if (file.isEmpty()) {
            status = notSent(QStringLiteral("letter not written"));
        } else if (c.email.isEmpty()) {
            status = QStringLiteral("EMAIL ADD. NOT DEFINED");
        } else {
            QString error;
            const QStringList to = mail::parseAddresses(c.email, &error);
            const mail::SendResult sent = to.isEmpty() ? mail::SendResult{false, error}
                                                       : running->send(account, {to, {}, m.subject, body, {file}},
                                                                       {c.code, QFileInfo(file).fileName()});
            status = sent ? QStringLiteral("SEND") : notSent(sent.error);
        }
        if (status == QLatin1String("SEND"))
            ++result.rows;
        else
            ++failed;
        logDispatch(s, m, c, file, status);
    }
    result.outcome = Outcome::Done;
    result.message = {
        QStringLiteral("Alert"),
        failed == 0
            ? QStringLiteral("Files Send")
            : QStringLiteral("Files Send: %1 of %2 not sent, see the dispatch log").arg(failed).arg(clients.size()),
        ui::Icon::Information};
    result.message.text += sentBeforeLine(sentBefore);
    return result;
}

}  // namespace velto::margin::penalty

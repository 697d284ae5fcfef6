#include "WelcomeLetterRun.h"

#include "common/MailRun.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/reports/PdfFiles.h"

#include <QDir>
#include <vector>

namespace velto::clients {

QString welcomeLetterBody(const Session& s) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = 'Welcome Letter'")
                                         .arg(s.table(tables::REPORTMSG)));
    QString covering = row ? row->text(0).trimmed() : QString();
    if (covering.isEmpty())
        covering = QStringLiteral("Please Find Attached File");
    return QStringLiteral("Dear Client, \r\n\r\n") + covering + QStringLiteral("\r\n\r\n\r\n");
}

QString welcomeLetterFolder(const QString& applicationFolder, const QDate& dateFrom) {
    if (!dateFrom.isValid())
        return applicationFolder;
    return QDir(applicationFolder).filePath(dateFrom.toString(QStringLiteral("ddMMyyyy")));
}

namespace {

struct Addressee {
    QString code, email;
};

QList<Addressee> mailList(const Session& s, const WelcomeLetterRequest& r) {
    QString sql = QStringLiteral("SELECT DISTINCT PAR_CODE, EMAILNO FROM %1 WHERE EMAILNO IS NOT NULL")
                      .arg(s.table(tables::CUPARTYMST));
    db::Params params;
    // Older versions filtered on "Date From" alone and, with "Date To" empty,
    // mailed nobody while reporting success: the range applies when both are days.
    if (r.profile.dateFrom.isValid() && r.profile.dateTo.isValid()) {
        sql += QStringLiteral(" AND INTRODATE >= ? AND INTRODATE < ?");
        params.add(r.profile.dateFrom).add(r.profile.dateTo.addDays(1));
    }
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND PAR_CODE = ?");
        params.add(r.client);
    }
    QList<Addressee> list;
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY PAR_CODE"), params);
    while (q.next())
        list.append({q.text(0), q.text(1)});
    return list;
}

}  // namespace

QList<WelcomeLetter> sendWelcomeLetters(const Session& s, const WelcomeLetterRequest& request,
                                        const std::function<void(const QString&)>& progress) {
    const bool period = request.profile.dateFrom.isValid() && request.profile.dateTo.isValid();
    const MailRun run =
        MailRun::start(s, {QStringLiteral("Welcome Letter"), request.profile.exchange,
                           period ? request.profile.dateFrom : QDate(), period ? request.profile.dateTo : QDate()});
    const QList<Addressee> addressees = mailList(s, request);
    QStringList codes;
    for (const Addressee& to : addressees)
        codes << to.code;
    const SkippedClients before = run.askWhomToSkip(codes, request.again);
    const QString folder = welcomeLetterFolder(request.applicationFolder, request.profile.dateFrom);
    if (!addressees.isEmpty() && !files::makePrivateFolder(folder))
        throw std::runtime_error(QStringLiteral("Cannot make the folder %1").arg(folder).toStdString());
    const QString body = welcomeLetterBody(s);
    // Every letter is drawn before the first mail goes, on the machine's
    // cores: one that cannot be drawn stops the run before anything is
    // mailed. Mailed from the run's own folder, then kept in the day's
    // folder: another exchange's run of the day names its letters alike.
    QList<WelcomeLetter> letters;
    struct Drawn {
        qsizetype letter;
        QString email, name, pdf;
    };
    std::vector<Drawn> drawn;
    report::PdfFiles pdfs;
    for (const Addressee& to : addressees) {
        if (progress)
            progress(to.code);
        WelcomeLetter letter;
        letter.client = to.code;
        letter.email = to.email;
        if (before.sentBefore.contains(to.code)) {
            letter.result = WelcomeLetter::Result::SentBefore;
        } else if (before.mayHaveReached.contains(to.code)) {
            letter.result = WelcomeLetter::Result::Failed;
            letter.reason = mayHaveReachedReason();
        } else if (const QString why = files::whyNoFileName(to.code, QStringLiteral("the client code"));
                   !why.isEmpty()) {
            letter.result = WelcomeLetter::Result::Failed;
            letter.reason = why;
        } else if (report::ReportData rows = clientProfileOf(s, request.profile, to.code); rows.rows.empty()) {
            letter.reason = QStringLiteral("no settings on %1").arg(request.profile.exchange);
        } else {
            const QString name = QStringLiteral("Client_Profile_%1.pdf").arg(to.code);
            drawn.push_back({letters.size(), to.email, name, run.attachment(name)});
            pdfs.add(clientProfileReport(std::move(rows)), drawn.back().pdf);
        }
        letters.append(letter);
    }
    std::vector<QString> unwritten(drawn.size());
    pdfs.place([&](qsizetype i, const QString& why) { unwritten[size_t(i)] = why; });
    for (size_t i = 0; i < drawn.size(); ++i) {
        WelcomeLetter& letter = letters[drawn[i].letter];
        letter.result = WelcomeLetter::Result::Failed;
        if (!unwritten[i].isEmpty()) {
            letter.reason = unwritten[i];
            continue;
        }
        run.keep(drawn[i].pdf, QDir(folder).filePath(drawn[i].name));
        QString wrongAddress;
        mail::Message message;
        message.to = mail::parseAddresses(drawn[i].email, &wrongAddress);
        if (message.to.isEmpty()) {
            letter.reason = wrongAddress;
            continue;
        }
        message.subject = QStringLiteral("Client Profile");
        message.body = body;
        message.attachments = QStringList{drawn[i].pdf};
        const mail::SendResult sent = run.send(request.account, message, {letter.client, drawn[i].name});
        letter.result = sent ? WelcomeLetter::Result::Sent : WelcomeLetter::Result::Failed;
        letter.reason = sent.error;
    }
    return letters;
}

}  // namespace velto::clients

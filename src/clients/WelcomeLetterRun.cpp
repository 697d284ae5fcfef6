#include "WelcomeLetterRun.h"

#include "common/ClientDocumentName.h"
#include "common/ClientMailing.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"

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
    const QString folder = welcomeLetterFolder(request.applicationFolder, request.profile.dateFrom);
    if (!addressees.isEmpty() && !files::makePrivateFolder(folder))
        throw std::runtime_error(QStringLiteral("Cannot make the folder %1").arg(folder).toStdString());
    const QString body = welcomeLetterBody(s);
    // Mailed from the run's own folder, then kept in the day's folder:
    // another exchange's run of the day names its letters alike.
    const QString name = QStringLiteral("Client_Profile_{code}.pdf");
    std::vector<ClientMail> mails;
    std::vector<bool> skipped;  // no settings on the exchange: nothing to send, nothing failed
    for (const Addressee& to : addressees) {
        if (progress)
            progress(to.code);
        ClientMail m;
        m.client = to.code;
        m.address = to.email;
        m.subject = QStringLiteral("Client Profile");
        m.body = body;
        m.attachment = name;
        m.notMailed = files::whyNoFileName(to.code, QStringLiteral("the client code"));
        skipped.push_back(false);
        if (m.notMailed.isEmpty()) {
            if (report::ReportData rows = clientProfileOf(s, request.profile, to.code); rows.rows.empty()) {
                m.notMailed = QStringLiteral("no settings on %1").arg(request.profile.exchange);
                skipped.back() = true;
            } else {
                m.report = std::make_shared<report::Report>(clientProfileReport(std::move(rows)));
                m.kept = QDir(folder).filePath(clientDocumentName(name, to.code));
            }
        }
        mails.push_back(std::move(m));
    }
    const std::vector<ClientMailed> mailed = mailClients(run, request.account, mails, request.again);
    QList<WelcomeLetter> letters;
    for (size_t i = 0; i < mailed.size(); ++i) {
        WelcomeLetter letter;
        letter.client = mailed[i].client;
        letter.email = mails[i].address;
        letter.reason = mailed[i].why;
        letter.result = mailed[i].fate == MailFate::Mailed       ? WelcomeLetter::Result::Sent
                        : mailed[i].fate == MailFate::SentBefore ? WelcomeLetter::Result::SentBefore
                        : skipped[i]                             ? WelcomeLetter::Result::Skipped
                                                                 : WelcomeLetter::Result::Failed;
        letters.append(letter);
    }
    return letters;
}

}  // namespace velto::clients

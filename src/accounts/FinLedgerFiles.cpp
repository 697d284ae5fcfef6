#include "FinLedgerFiles.h"

#include "LedgerReports.h"
#include "common/MailRun.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QHash>

namespace velto::accounts {

namespace {

// Writes one client's file where it is kept, `file`; a mail run writes it
// in its own folder first (`attached`) and mails that one: another period
// ending the same day names its files alike. The reason when it was not
// written.
QString writeClientFile(const Session& s, FinLedgerRequest request, const FinLedgerFileOptions& options,
                        const QString& client, QString& file, const MailRun* run = nullptr,
                        QString* attached = nullptr) {
    file = financialLedgerFile(options, request.to, client);
    if (file.isEmpty())
        return QStringLiteral("the code cannot name a file");
    if (!files::makePrivateFolder(QFileInfo(file).absolutePath()))
        return QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(file).absolutePath());
    request.firstCode = request.lastCode = client;
    const auto report = financialLedgerReport(s, request);
    const QString target = run ? run->attachment(QFileInfo(file).fileName()) : file;
    if (options.pdf)
        report->exportPdf(target);
    else
        report->exportText(target, {.linesPerPage = 60, .charactersPerInch = 15});
    if (run) {
        run->keep(target, file);
        *attached = target;
    }
    return {};
}

// Each client's mail address, for the runs that leave out clients without one.
QHash<QString, QString> mailAddresses(const Session& s) {
    QHash<QString, QString> addresses;
    auto q = s.db().query(
        QStringLiteral("SELECT PAR_CODE, EMAILNO FROM %1 WHERE EMAILNO IS NOT NULL").arg(s.table(tables::CUPARTYMST)));
    while (q.next())
        addresses.insert(q.text(0), q.text(1));
    return addresses;
}

}  // namespace

QString financialLedgerFile(const FinLedgerFileOptions& o, const QDate& to, const QString& client) {
    if (!files::canBeFileName(client))
        return {};
    const QString base = o.exportPath.isEmpty() ? o.applicationFolder : o.exportPath;
    const QString date = to.toString(QStringLiteral("ddMMyyyy"));
    QDir folder(QDir(base).filePath(date));
    if (o.clientWiseFolder)
        folder.setPath(folder.filePath(client));
    if (!o.pdf)
        return folder.filePath(QStringLiteral("Finlgr_%1_%2.txt").arg(date, client));
    return folder.filePath(o.zembrilaNames ? QStringLiteral("FIN_%1_%2.pdf").arg(date, client)
                                           : QStringLiteral("Fin_%1_%2.pdf").arg(client, date));
}

FinLedgerRun exportFinancialLedgerFiles(const Session& s, const FinLedgerRequest& selection,
                                        const FinLedgerFileOptions& options) {
    // PDF files are the mailed form: a client without an address gets none.
    const QHash<QString, QString> addresses = options.pdf ? mailAddresses(s) : QHash<QString, QString>();
    FinLedgerRun run;
    for (const QString& client : financialLedgerAccounts(s, selection)) {
        if (options.pdf && !addresses.contains(client))
            continue;
        QString file;
        if (const QString why = writeClientFile(s, selection, options, client, file); !why.isEmpty())
            run.notDone.append({client, why});
        else
            run.written << file;
    }
    return run;
}

FinLedgerRun mailFinancialLedgers(const Session& s, const FinLedgerRequest& selection,
                                  const FinLedgerFileOptions& options, const mail::SmtpAccount& account,
                                  const MailAgain& again) {
    const QString subject = QStringLiteral("Financial Ledger");
    const MailRun mailing = MailRun::start(s, {subject, selection.exchange, selection.from, selection.to});
    const QHash<QString, QString> addresses = mailAddresses(s);
    QStringList clients;
    for (const QString& client : financialLedgerAccounts(s, selection))
        if (!addresses.value(client).isEmpty())
            clients << client;
    const QSet<QString> before = mailing.mailedBefore(clients, again);
    FinLedgerRun run;
    for (const QString& client : clients) {
        if (before.contains(client)) {
            run.sentBefore << client;
            continue;
        }
        QString file, attached;
        if (const QString why = writeClientFile(s, selection, options, client, file, &mailing, &attached);
            !why.isEmpty()) {
            run.notDone.append({client, why});
            continue;
        }
        QString refused;
        const QStringList to = mail::parseAddresses(addresses.value(client), &refused);
        if (to.isEmpty()) {
            run.notDone.append({client, refused});
            continue;
        }
        const auto sent =
            mailing.send(account, {to, {}, subject, subject, {attached}}, {client, QFileInfo(file).fileName()});
        if (sent)
            run.written << file;
        else
            run.notDone.append({client, sent.error});
    }
    return run;
}

}  // namespace velto::accounts

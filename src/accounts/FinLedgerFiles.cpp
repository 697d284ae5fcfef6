#include "FinLedgerFiles.h"
#include "common/ClientDocumentName.h"

#include "LedgerReports.h"
#include "common/ClientMailing.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/reports/PdfFiles.h"

#include <QDir>
#include <QHash>

namespace velto::accounts {

namespace {

// The client's file where it is kept, `file`, its folder made; the reason
// when it cannot be.
QString clientFile(const FinLedgerFileOptions& options, const QDate& to, const QString& client, QString& file) {
    file = financialLedgerFile(options, to, client);
    if (file.isEmpty())
        return QStringLiteral("the code cannot name a file");
    if (!files::makePrivateFolder(QFileInfo(file).absolutePath()))
        return QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(file).absolutePath());
    return {};
}

std::shared_ptr<report::Report> clientLedger(const Session& s, FinLedgerRequest request, const QString& client) {
    request.firstCode = request.lastCode = client;
    return financialLedgerReport(s, request);
}

// The files of `clients` at `targets`, each a PDF or a text as `options`
// say: the PDFs drawn on the machine's cores and placed together, so that
// a ledger that cannot be drawn stops the run with none placed. `placed`
// hears each client's index, with why its file is missing, if it is.
void writeLedgers(const Session& s, const FinLedgerRequest& selection, const FinLedgerFileOptions& options,
                  const QStringList& clients, const QStringList& targets,
                  const std::function<void(const QString& client)>& written,
                  const std::function<void(qsizetype index, const QString& why)>& placed) {
    if (!options.pdf) {
        for (qsizetype i = 0; i < clients.size(); ++i) {
            clientLedger(s, selection, clients[i])
                ->exportText(targets[i], {.linesPerPage = 60, .charactersPerInch = 15});
            if (written)
                written(clients[i]);
            placed(i, {});
        }
        return;
    }
    // The selection's ledgers are read once, in client order, and each
    // client's lines laid out as they pass: a reading per client cost a
    // handful of round trips each, which the drawing on every core left
    // the whole of the run's time on a database server.
    QHash<QString, qsizetype> indexOf;
    for (qsizetype i = 0; i < clients.size(); ++i)
        indexOf.insert(clients[i], i);
    std::vector<qsizetype> added;  // the clients' indexes, in the order handed to the writer
    report::PdfFiles pdfs([&](qsizetype i) {
        if (written)
            written(clients[added[size_t(i)]]);
    });
    const std::shared_ptr<report::Report> laidOut = financialLedgerReport(s, selection);
    const report::RowSource all = financialLedger(s, selection);
    const auto draw = [&](qsizetype client, std::vector<QVariantList> rows) {
        report::Report one = *laidOut;
        one.setDataSource(report::RowSource::held(all.fields(), std::move(rows), all.kinds()));
        added.push_back(client);
        pdfs.add(one, targets[client]);
    };
    const qsizetype party = all.fields().indexOf(QStringLiteral("PARTY_CD"));
    std::vector<bool> drawn(size_t(clients.size()), false);
    QString current;
    std::vector<QVariantList> held;
    const auto flush = [&] {
        if (const auto i = indexOf.constFind(current); i != indexOf.cend()) {
            drawn[size_t(*i)] = true;
            draw(*i, std::move(held));
        }
        held.clear();
    };
    all.open([&](const QVariantList& row) {
        if (const QString code = row[party].toString(); code != current) {
            flush();
            current = code;
        }
        held.push_back(row);
    });
    flush();
    for (qsizetype i = 0; i < clients.size(); ++i)
        if (!drawn[size_t(i)])
            draw(i, {});
    std::vector<QString> why(size_t(clients.size()));
    pdfs.place([&](qsizetype i, const QString& error) { why[size_t(added[size_t(i)])] = error; });
    for (qsizetype i = 0; i < clients.size(); ++i)
        placed(i, why[size_t(i)]);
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
    const QString base = o.exportPath.isEmpty() ? o.applicationFolder : o.exportPath;
    const QString date = to.toString(QStringLiteral("ddMMyyyy"));
    const QString name = clientDocumentName(!o.pdf            ? QStringLiteral("Finlgr_%1_{code}.txt").arg(date)
                                            : o.zembrilaNames ? QStringLiteral("FIN_%1_{code}.pdf").arg(date)
                                                              : QStringLiteral("Fin_{code}_%1.pdf").arg(date),
                                            client);
    if (name.isEmpty())
        return {};
    QDir folder(QDir(base).filePath(date));
    if (o.clientWiseFolder)
        folder.setPath(folder.filePath(client));
    return folder.filePath(name);
}

FinLedgerRun exportFinancialLedgerFiles(const Session& s, const FinLedgerRequest& selection,
                                        const FinLedgerFileOptions& options,
                                        const std::function<void(const QString& client)>& written) {
    // PDF files are the mailed form: a client without an address gets none.
    const QHash<QString, QString> addresses = options.pdf ? mailAddresses(s) : QHash<QString, QString>();
    FinLedgerRun run;
    QStringList accounts;
    for (const QString& client : financialLedgerAccounts(s, selection))
        if (!options.pdf || addresses.contains(client))
            accounts << client;
    refuseCaseTwins(accounts);
    QStringList clients, targets;
    for (const QString& client : accounts) {
        QString file;
        if (const QString why = clientFile(options, selection.to, client, file); !why.isEmpty()) {
            run.notDone.append({client, why});
            continue;
        }
        clients << client;
        targets << file;
    }
    writeLedgers(s, selection, options, clients, targets, written, [&](qsizetype i, const QString& why) {
        if (why.isEmpty())
            run.written << targets[i];
        else
            run.notDone.append({clients[i], why});
    });
    return run;
}

FinLedgerRun mailFinancialLedgers(const Session& s, const FinLedgerRequest& selection,
                                  const FinLedgerFileOptions& options, const mail::SmtpAccount& account,
                                  const MailAgain& again, const std::function<void(const QString& client)>& written) {
    const QString subject = QStringLiteral("Financial Ledger");
    const MailRun mailing = MailRun::start(s, {subject, selection.exchange, selection.from, selection.to});
    const QHash<QString, QString> addresses = mailAddresses(s);
    QStringList clients;
    for (const QString& client : financialLedgerAccounts(s, selection))
        if (!addresses.value(client).isEmpty())
            clients << client;
    // Each file is written in the run's own folder and mailed from there:
    // another period ending the same day names its files alike.
    const QString name = QFileInfo(financialLedgerFile(options, selection.to, QStringLiteral("{code}"))).fileName();
    std::vector<ClientMail> mails;
    for (const QString& client : clients) {
        ClientMail m;
        m.client = client;
        m.address = addresses.value(client);
        m.subject = m.body = subject;
        m.attachment = name;
        m.writtenApart = true;
        m.notMailed = clientFile(options, selection.to, client, m.kept);
        mails.push_back(std::move(m));
    }
    const auto writeAll = [&](const std::vector<DocumentToWrite>& documents, const auto& placed) {
        QStringList codes, paths;
        for (const DocumentToWrite& d : documents) {
            codes << d.client;
            paths << d.path;
        }
        writeLedgers(s, selection, options, codes, paths, written,
                     [&](qsizetype i, const QString& why) { placed(size_t(i), paths[i], why); });
    };
    FinLedgerRun run;
    const std::vector<ClientMailed> mailed = mailClients(mailing, account, mails, again, {}, writeAll);
    for (size_t i = 0; i < mailed.size(); ++i) {
        if (mailed[i].fate == MailFate::Mailed)
            run.written << mails[i].kept;
        else if (mailed[i].fate == MailFate::SentBefore)
            run.sentBefore << mailed[i].client;
        else
            run.notDone.append({mailed[i].client, mailed[i].why});
    }
    return run;
}

}  // namespace velto::accounts

#include "ClientDocuments.h"

#include "common/ClientDocumentName.h"
#include "common/ClientMailing.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/files/SaveFile.h"
#include "platform/format/Csv.h"
#include "platform/reports/PdfFiles.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace velto::margin {

QString parameterFolder(const Session& s) {
    auto q = s.db().query(QStringLiteral("SELECT FOLDERS FROM %1 ORDER BY EXCHANGE").arg(s.table(tables::CUPARA)), {});
    return q.next() ? q.text(0) : QString();
}

QString logStamp(const QDateTime& at) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(at.date().day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[at.date().month() - 1]))
        .arg(at.date().year())
        .arg(at.time().toString(QStringLiteral("HH:mm:ss")));
}

QString logLine(const DocumentClient& client, const QString& address, const QDateTime& at, const QString& status) {
    return format::csvLine({client.code, address, client.name, logStamp(at), status});
}

void writeLog(const QString& path, const QStringList& lines) {
    files::SaveFile file(path);
    if (!files::openPrivate(file))
        throw std::runtime_error(
            QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()).toStdString());
    for (const QString& line : lines)
        file.write((line + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        throw std::runtime_error(
            QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()).toStdString());
}

ui::Message closingMessage(const QString& done, int mailsFailed, const QString& logPath, const QStringList& refused) {
    ui::Message m{QStringLiteral("Message"), done, ui::Icon::Information};
    if (mailsFailed > 0) {
        m.title = QStringLiteral("Validate");
        m.text = QStringLiteral("%1 of the mails were not sent: see %2")
                     .arg(mailsFailed)
                     .arg(QDir::toNativeSeparators(logPath));
    }
    if (!refused.isEmpty())
        m.text += QStringLiteral("\nNo file for:\n") + refused.join(QLatin1Char('\n'));
    return m;
}

DocumentsWritten writeClientDocuments(const std::vector<DocumentClient>& clients, const report::ReportData& all,
                                      const QString& codeField, const DocumentPath& pathOf,
                                      const DocumentReport& reportOf, DocumentFormat format,
                                      const report::TextExport& text) {
    QStringList codes;
    for (const DocumentClient& c : clients)
        codes << c.code;
    refuseCaseTwins(codes);
    const qsizetype code = all.fields.indexOf(codeField);
    std::map<QString, std::vector<QVariantList>> byClient;
    for (const QVariantList& row : all.rows)
        byClient[row.at(code).toString()].push_back(row);

    DocumentsWritten out;
    const auto refuse = [&](const QString& client, const QString& why) {
        out.whyNot[client] = why;
        out.refused << client + QStringLiteral(": ") + why;
    };
    // Texts are laid out here; PDFs are drawn on the machine's cores (one
    // that cannot be drawn stops the run with none placed). Both are placed
    // together.
    report::PdfFiles documents;
    std::vector<QString> staged;
    for (const DocumentClient& c : clients) {
        out.run.lastClient = c.code;
        if (const QString why = files::whyNoFileName(c.code, QStringLiteral("the client code")); !why.isEmpty()) {
            refuse(c.code, why);
            continue;
        }
        auto rows = byClient.find(c.code);
        const auto report = reportOf(
            c, {all.fields, rows == byClient.end() ? std::vector<QVariantList>() : std::move(rows->second), all.kinds});
        const QString path = pathOf(c);
        if (format == DocumentFormat::Text)
            documents.add(report->text(text).toUtf8(), path);
        else
            documents.add(*report, path);
        staged.push_back(c.code);
        out.pathOf[c.code] = path;
    }
    documents.place([&](qsizetype i, const QString& error) {
        const QString& client = staged[size_t(i)];
        if (error.isEmpty()) {
            out.run.documents << out.pathOf[client];
            out.run.lastDocument = out.pathOf[client];
        } else {
            refuse(client, error);
            out.pathOf.erase(client);
        }
    });
    return out;
}

Mailing mailDocuments(const MailRun& run, const std::vector<DocumentClient>& clients, const DocumentsWritten& written,
                      const mail::SmtpAccount& account, const std::function<QString(const DocumentClient&)>& addressOf,
                      const std::function<QString(const DocumentClient&)>& subjectOf, const MailAgain& again) {
    std::vector<ClientMail> mails;
    for (const DocumentClient& c : clients) {
        ClientMail m;
        m.client = c.code;
        m.address = addressOf(c);
        m.subject = subjectOf(c);
        if (const auto path = written.pathOf.find(c.code); path != written.pathOf.end()) {
            m.file = path->second;
        } else {
            m.notMailed = written.whyNot.at(c.code);
        }
        mails.push_back(std::move(m));
    }
    const std::vector<ClientMailed> mailed = mailClients(run, account, mails, again);
    Mailing out;
    out.log << QStringLiteral("Code,Email ID,Name,Date & Time,Status");
    for (size_t i = 0; i < clients.size(); ++i) {
        const ClientMailed& o = mailed[i];
        QString status = QStringLiteral("mail sent successfully");
        if (o.fate == MailFate::SentBefore) {
            ++out.sentBefore;
            status = QStringLiteral("mail sent before: not sent again");
        } else if (o.fate != MailFate::Mailed) {
            ++out.failed;
            status = QStringLiteral("mail not sent: ") + o.why;
        }
        out.log << logLine(clients[i], mails[i].address, QDateTime::currentDateTime(), status);
    }
    return out;
}

}  // namespace velto::margin

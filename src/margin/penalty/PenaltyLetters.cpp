#include "PenaltyLetters.h"

#include "PenaltyChecks.h"
#include "common/ClientDocumentName.h"
#include "common/ClientMailing.h"
#include "common/DispatchLog.h"
#include "common/MailClosing.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/reports/PdfFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <optional>
#include <stdexcept>

namespace velto::margin::penalty {

namespace {

// The letter rows' fields, as the layout and the mail read them.
const QStringList kLetterFields{QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("PAR_ADD1"),
                                QStringLiteral("PAR_ADD2"), QStringLiteral("PAR_ADD3"), QStringLiteral("EMAILNO"),
                                QStringLiteral("TR_DATE"),  QStringLiteral("SHRT_AMT"), QStringLiteral("AMT"),
                                QStringLiteral("EXCHANGE")};
constexpr int kEmailField = 5;

std::vector<db::FieldKind> letterKinds() {
    using Kind = db::FieldKind;
    std::vector<Kind> kinds(kLetterFields.size(), Kind::Text);
    kinds[6] = Kind::Date;
    kinds[7] = kinds[8] = Kind::Number;
    return kinds;
}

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

report::RowSource letterRows(const Session& s, const QDate& day, const QString& exchange, const QString& client) {
    return report::RowSource(
        kLetterFields,
        [&s, day, exchange, client](const report::RowSource::Sink& sink) {
            db::Query q = s.db().query(letterQuery(s, !client.isEmpty()), letterParams(day, exchange, client));
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < kLetterFields.size(); ++i)
                    row << q.value(i);
                sink(row);
            }
        },
        letterKinds());
}

// The letter's layout and texts, its rows still to be given.
report::Report letterReport(const Session& s, const std::vector<report::PrinterInfo>& installed) {
    report::Report out(report::namedLayout(QStringLiteral("curshort_Ltr")));
    report::choosePrinter(out, report::kDotMatrixAndPlotterPrinters, false, installed);
    out.setText(QStringLiteral("company"), s.vars.companyName);
    out.setText(QStringLiteral("signatory"), QStringLiteral("For ") + s.vars.companyName);
    out.setText(QStringLiteral("letterDate"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    return out;
}

void logDispatch(const Session& s, const LetterMailing& m, const LetterFile& letter, const QString& status) {
    s.db().execute(QStringLiteral("INSERT INTO %1 (CODE, EMAILNO, SENDID, SENDDATE, FILENAME, CERTFILE, SIGN_ID, "
                                  "DOC_TYPE, SIGN_FILE, STATUS, EXCHANGE, FILE_DATE) "
                                  "VALUES (?, ?, ?, ?, ?, NULL, ?, 'PENALTY', NULL, ?, ?, ?)")
                       .arg(s.table(tables::DIGITAL_LOGFILE)),
                   {letter.client, letter.email, s.vars.loginName, QDateTime::currentDateTime(), letter.file,
                    m.signingEntry, status, m.exchange, m.day});
}

}  // namespace

std::shared_ptr<report::Report> PenaltyLetters::letters(const QDate& day, const QString& exchange,
                                                        const QString& client,
                                                        const std::vector<report::PrinterInfo>& installed) const {
    auto out = std::make_shared<report::Report>(letterReport(s_, installed));
    out->setDataSource(letterRows(s_, day, exchange, client).collect());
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

std::vector<ClientLetterRows> PenaltyLetters::read(const QDate& day, const QString& exchange,
                                                   const QString& client) const {
    std::vector<ClientLetterRows> out;
    for (auto& [code, rows] : letterRows(s_, day, exchange, client).collectRuns(0))
        out.push_back({code, std::move(rows)});
    return out;
}

std::vector<LetterFile> PenaltyLetters::write(const QDate& day, const QString& exchange,
                                              const std::vector<ClientLetterRows>& clients) const {
    QStringList codes;
    for (const ClientLetterRows& c : clients)
        codes << c.client;
    refuseCaseTwins(codes);
    std::vector<LetterFile> out;
    std::vector<QString> paths;
    std::vector<size_t> drawn;  // the letters handed to the writer, in its order
    for (const ClientLetterRows& c : clients) {
        LetterFile letter{c.client, {}, qsizetype(c.rows.size()), {}, {}};
        if (!c.rows.empty())
            letter.email = c.rows.front()[kEmailField].toString().trimmed();
        const QString file = path(day, exchange, c.client);
        if (file.isEmpty())
            letter.unwritten = QStringLiteral("letter not written");
        else
            drawn.push_back(out.size());
        paths.push_back(file);
        out.push_back(std::move(letter));
    }
    if (drawn.empty())
        return out;
    const QString folder = QFileInfo(paths[drawn.front()]).absolutePath();
    if (!files::makePrivateFolder(folder))
        throw std::runtime_error(QStringLiteral("The folder %1 cannot be made").arg(folder).toStdString());
    const report::Report blank = letterReport(s_, {});
    report::PdfFiles pdfs;
    for (const size_t i : drawn) {
        report::Report letter = blank;
        letter.setDataSource(report::ReportData{kLetterFields, clients[i].rows, letterKinds()});
        pdfs.add(letter, paths[i]);
    }
    pdfs.place([&](qsizetype i, const QString& why) {
        LetterFile& letter = out[drawn[size_t(i)]];
        if (why.isEmpty())
            letter.file = paths[drawn[size_t(i)]];
        else
            letter.unwritten = why;
    });
    return out;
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
    const PenaltyLetters letters(s);
    // The letters are read before the first mail, and all drawn before it:
    // one that cannot be drawn stops the run before anyone is mailed.
    const std::vector<ClientLetterRows> clients = letters.read(m.day, m.exchange, m.client);
    const QString body = QStringLiteral("Regards,\r\n") + s.vars.companyName;
    const QString name = QFileInfo(letters.path(m.day, m.exchange, QStringLiteral("{code}"))).fileName();
    QHash<QString, size_t> indexOf;
    std::vector<LetterFile> logged(clients.size());  // what the dispatch log is told of each client
    std::vector<ClientLetterRows> unaddressed;
    std::vector<ClientMail> mails;
    for (size_t i = 0; i < clients.size(); ++i) {
        const ClientLetterRows& c = clients[i];
        indexOf.insert(c.client, i);
        LetterFile& letter = logged[i];
        letter.client = c.client;
        letter.penalties = qsizetype(c.rows.size());
        if (!c.rows.empty())
            letter.email = c.rows.front()[kEmailField].toString().trimmed();
        QString unparsed;
        if (letter.email.isEmpty() || mail::parseAddresses(letter.email, &unparsed).isEmpty() || !unparsed.isEmpty())
            unaddressed.push_back(c);
        ClientMail mail;
        mail.client = c.client;
        mail.address = letter.email;
        mail.subject = m.subject;
        mail.body = body;
        mail.attachment = name;
        mail.writtenApart = true;
        mails.push_back(std::move(mail));
    }
    const auto keep = [&](const LetterFile& written) {
        LetterFile& letter = logged[indexOf.value(written.client)];
        letter.file = written.file;
        letter.unwritten = written.unwritten;
    };
    // A client without an address the server could take has his letter all
    // the same, unmailed.
    for (const LetterFile& written : letters.write(m.day, m.exchange, unaddressed))
        keep(written);
    const auto writeAll = [&](const std::vector<DocumentToWrite>& documents, const auto& placed) {
        std::vector<ClientLetterRows> chosen;
        chosen.reserve(documents.size());
        for (const DocumentToWrite& d : documents)
            chosen.push_back(clients[indexOf.value(d.client)]);
        const std::vector<LetterFile> written = letters.write(m.day, m.exchange, chosen);
        for (size_t k = 0; k < written.size(); ++k) {
            keep(written[k]);
            placed(k, written[k].file, written[k].file.isEmpty() ? written[k].unwritten : QString());
        }
    };
    const std::vector<ClientMailed> mailed = mailClients(*running, account, mails, m.again, {}, writeAll);
    qint64 sentBefore = 0;
    int lettersMailed = 0;
    QStringList notMailed;
    QSet<QString> mayHaveReached;
    for (size_t i = 0; i < mailed.size(); ++i) {
        const LetterFile& letter = logged[i];
        if (mailed[i].fate == MailFate::SentBefore) {
            sentBefore += letter.penalties;
            continue;
        }
        if (mailed[i].fate == MailFate::MayHaveReached) {
            mayHaveReached.insert(letter.client);
            continue;
        }
        if (!letter.file.isEmpty())
            result.lastLetter = letter.file;
        const QString status = mailed[i].fate == MailFate::Mailed ? QStringLiteral("SEND")
                               : !letter.unwritten.isEmpty()      ? notSentStatus(letter.unwritten)
                               : letter.email.isEmpty()           ? QStringLiteral("EMAIL ADD. NOT DEFINED")
                                                                  : notSentStatus(mailed[i].why);
        if (mailed[i].fate == MailFate::Mailed)
            ++lettersMailed;
        else
            notMailed << letter.client + QStringLiteral(": ") +
                             (letter.unwritten.isEmpty() ? mailed[i].why : letter.unwritten);
        // Each penalty row of the client's gets its row, as the dispatch
        // log has always counted them; the client gets his letter once.
        for (qsizetype row = 0; row < letter.penalties; ++row) {
            if (status == QLatin1String("SEND"))
                ++result.rows;
            logDispatch(s, m, letter, status);
        }
    }
    result.outcome = Outcome::Done;
    result.message = {
        QStringLiteral("Alert"),
        mailClosingText(QStringLiteral("Files Send"), QStringLiteral("Penalty letters"), lettersMailed, notMailed),
        ui::Icon::Information};
    result.message.text += sentBeforeLine(int(sentBefore)) + mayHaveReachedLine(mayHaveReached);
    return result;
}

}  // namespace velto::margin::penalty

// A day's contract notes collected ("Get Data": listed, named in one query,
// copied and logged), then signed, mailed and logged one by one ("Proceed")
// over STARTTLS to a mail server on loopback, beside the raw pass on the same
// files in the same run: a plain copy of them, and plain mail::sendMail of the
// same mails with the same attachments.
//
//   bench_mail [documents...]   by default 10,000 notes; on SQLite, and on
//                               PostgreSQL when $VELTO_BENCH_PG names a server
//                               (scripts/bench starts one). One run each: a run
//                               mails every document twice.
//   bench_mail --run <engine> <documents>
//                               one run; prints the seconds of Get Data, of
//                               Proceed, of the plain copy and of the plain
//                               mails, the mails the server took and the peak KiB.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "contracts/ContractNoteRun.h"
#include "mail/DispatchRun.h"
#include "mail/DocumentCollector.h"
#include "platform/loader/BulkLoader.h"
#include "platform/mail/Signing.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

using namespace velto;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
const QDate kDay(2024, 1, 29);

// Pads to five digits, so 42 becomes C00042 and text order equals number order up to 99999. The
// leading C puts the codes between the "0" and "Z" that runOnce gives as the range to collect.
QString client(qint64 i) { return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')); }

// Runs the openssl command and ends the benchmark if it fails or takes more than a minute. Its
// errors are passed through to this process's standard error, while its output is thrown away so
// that it can't mix with the figures line.
void openssl(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("openssl %s failed", qPrintable(args.join(QLatin1Char(' '))));
}

// The firm's signing identity in the site's folder, and the server's certificate.
QString makeIdentity(const bench::EmptyCompany& company) {
    // Only the PKCS#12 file goes into the certificates folder; the loose key and certificate stay
    // outside it. runOnce relies on this when it takes the first identity listed there.
    const QString folder = company.place(QStringLiteral("certificates"));
    QDir().mkpath(folder);
    const QString key = company.place(QStringLiteral("id.key")), cert = company.place(QStringLiteral("id.pem"));
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
             "/CN=Bench Signing/emailAddress=certs@broker.test", "-keyout", key, "-out", cert});
    const QString p12 = QDir(folder).filePath(QStringLiteral("firm.p12"));
    openssl({"pkcs12", "-export", "-inkey", key, "-in", cert, "-passout", "pass:bench", "-out", p12});
    QFile::setPermissions(p12, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The passphrase has to be the one the export above was given. An empty return means it was
    // stored; anything else is the reason it wasn't.
    if (const QString why = mail::setIdentityPassphrase(folder, QStringLiteral("firm.p12"), QStringLiteral("bench"));
        !why.isEmpty())
        qFatal("%s", qPrintable(why));
    return folder;
}

// The mail server: the tests' own, counting what it is sent.
class Peer {
public:
    // Makes a certificate, starts the Python server with it and doesn't return until the server
    // has reported its port, so account() is usable as soon as the object exists.
    Peer(const bench::EmptyCompany& company) : inbox_(company.place(QStringLiteral("inbox"))) {
        QDir().mkpath(inbox_);
        cert_ = company.place(QStringLiteral("server.pem"));
        const QString key = company.place(QStringLiteral("server.key"));
        // The mails go to the server by its IP address, so the certificate carries that address as
        // a subject alternative name; a client that checks the host name would not accept it
        // otherwise.
        openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                 "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert_});
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("/usr/bin/python3"),
                      {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("smtp_server.py")), inbox_,
                       QStringLiteral("--starttls"), cert_, key, QStringLiteral("--auth"), user(), password(),
                       QStringLiteral("--discard")});
        // The server's first line of output is its port number. Waiting for that line, for up to
        // 20 seconds, also ensures that no mail is tried before the server is up.
        if (!server_.waitForStarted() || !server_.waitForReadyRead(20000))
            qFatal("the mail server did not start");
        port_ = server_.readLine().trimmed().toInt();
    }
    ~Peer() {
        // Waiting after the kill lets the process end before its QProcess is destroyed and before
        // the company's folder, which holds the inbox, goes away.
        server_.kill();
        server_.waitForFinished();
    }
    mail::SmtpAccount account() const {
        mail::SmtpAccount a;
        a.host = QStringLiteral("127.0.0.1");
        a.port = port_;
        a.security = mail::Security::StartTls;
        a.user = a.sender = user();
        a.password = password();
        // The server's certificate is self-signed, so it serves as its own authority: the client
        // is told to accept this one certificate as the root.
        a.caFile = cert_;
        return a;
    }
    // Reads the running total from the file named count in the inbox. While there is no such file
    // the answer is 0.
    qint64 received() const {
        QFile f(QDir(inbox_).filePath(QStringLiteral("count")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toLongLong() : 0;
    }

private:
    // Shared by the server's command line and by account(), so the login the server expects and
    // the one the client offers can't drift apart.
    static QString user() { return QStringLiteral("backoffice@broker.test"); }
    static QString password() { return QStringLiteral("bench pass"); }
    QString inbox_, cert_;
    QProcess server_;
    int port_ = 0;
};

// The clients with their addresses, the mail settings, and a note of about
// 12 KB per client under the name the note writer gives it.
QString fill(Session& s, const bench::EmptyCompany& company, const Peer& peer, qint64 documents) {
    // Fills in what the two measured steps look up for themselves: the clients and their
    // addresses, the mail settings and the notes on disk. None of it is timed.
    db::Connection& c = *s.con3;
    {
        // The block ends the bulk insert's transaction before the single statements below run on
        // the same connection.
        db::Transaction work(c);
        loader::TableWriter parties(
            c, {kOwner, QStringLiteral("CUPARTYMST")},
            {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("EMAILNO")});
        for (qint64 i = 0; i < documents; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client & Sons ") + client(i));
            parties.text(client(i).toLower() + QStringLiteral("@client.test"));
            parties.endRow();
        }
        parties.finish();
        work.commit();
    }
    const mail::SmtpAccount a = peer.account();
    // The dispatch request built in runOnce carries no host, port or password, so the account of
    // the local server is put into the settings here.
    c.execute(
        QStringLiteral("INSERT INTO %1 (SMTPHOST, SMTPUSER, SMTPPWD, SMTPPORT, UPLOAD_PATH) VALUES (?, ?, ?, ?, ?)")
            .arg(s.table(tables::MSGSETUP)),
        {a.host, a.user, a.password, a.port, company.place(QStringLiteral("upload"))});
    // An UPDATE changes only rows that exist, so this counts on the new company already having its
    // parameter row. The address is the one in the signing certificate's subject.
    c.execute(QStringLiteral("UPDATE %1 SET CERTMAILID = ?").arg(s.table(tables::CUPARA)),
              {QStringLiteral("certs@broker.test")});
    // The settings row has no column for a certificate authority, so the server's certificate is
    // named through the environment instead.
    qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());

    contracts::NoteRunRequest where;
    where.folder = company.place(QStringLiteral("notes"));
    where.exchange = kNse;
    QByteArray body = "<html><body><table>";
    // Table rows are added until the body reaches 12,288 bytes, so it ends up less than one row
    // over that, plus the closing tags. All notes share this one body.
    while (body.size() < 12 * 1024)
        body += "<tr><td>USDINR 26FEB2024</td><td>83.1225</td><td>1,000</td><td>83,122.50</td></tr>\r\n";
    body += "</table></body></html>\r\n";
    QString folder;
    for (qint64 i = 0; i < documents; ++i) {
        QString reason;
        // The path comes from the same function that names real notes, so the files carry the
        // names the collector looks for.
        const QString path = contracts::ContractNoteRun::notePath(where, client(i), client(i), kDay, &reason);
        // Overwritten on each pass, so the last note's folder is what gets returned. That is
        // enough only while notePath puts all notes of one day and exchange in one folder; the
        // count check after collecting would reveal a split.
        folder = QFileInfo(path).path();
        QDir().mkpath(folder);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(body);
    }
    return folder;
}

// Sets up in a fixed order, since each step needs the one before: the environment, the signing
// identity, the server with its port and certificate, then the data that refers to them. Then it
// times Get Data, Proceed and the two raw passes, the later ones working on the rows and outcomes
// of the earlier.
int runOnce(const QString& engine, qint64 documents) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    s.applicationFolder = company.place(QString());
    qputenv("VELTO_SITE_KEY", company.place(QStringLiteral("site.key")).toLocal8Bit());
    const QString certificates = makeIdentity(company);
    const Peer peer(company);
    const QString day = fill(s, company, peer, documents);
    const QString entry = mail::listIdentities(certificates).identities.at(0).entry;

    mail::CollectRequest collect;
    collect.type = QStringLiteral("CONTRACT_NOTE");
    collect.date = kDay;
    collect.dataFolder = day;
    collect.firstCode = QStringLiteral("0");
    collect.lastCode = QStringLiteral("Z");
    collect.exchange = kNse;
    collect.uploadFolder = company.place(QStringLiteral("upload"));
    collect.applicationFolder = s.applicationFolder;
    collect.signingEntry = entry;
    collect.userId = QStringLiteral("ADMIN");
    mail::CollectResult collected;
    const double getData = bench::seconds([&] { collected = mail::collectDocuments(s, collect); });
    // Too few documents would make both this step and the mailing look quicker than they are, so
    // the run ends unless the count is exact.
    if (qint64(collected.rows.size()) != documents)
        qFatal("%zu documents collected", collected.rows.size());

    mail::DispatchRequest dispatch;
    // Each item takes both paths of the collected row: the copy made by Get Data and the source it
    // came from.
    for (const mail::CollectedRow& row : collected.rows)
        dispatch.items.push_back({row.code, row.copy, row.source});
    dispatch.signingEntry = entry;
    dispatch.certificatesFolder = certificates;
    dispatch.type = collect.type;
    dispatch.date = kDay;
    dispatch.dataFolder = day;
    dispatch.exchange = kNse;
    dispatch.transport = mail::Transport::Smtp;
    dispatch.userId = collect.userId;
    mail::DispatchResult sent;
    const double proceed = bench::seconds([&] { sent = mail::runDispatch(s, dispatch, {}); });
    if (sent.sent != documents)
        qFatal("%d documents sent: %s", sent.sent, qPrintable(mail::dispatchMessage(sent).text));

    // The raw pass: the same files copied, the same mails sent.
    const QString plainFolder = company.place(QStringLiteral("plain"));
    QDir().mkpath(plainFolder);
    // Copies from the sources and into a new folder, because QFile::copy never overwrites a file
    // that exists.
    const double copy = bench::seconds([&] {
        for (const mail::CollectedRow& row : collected.rows)
            QFile::copy(row.source, QDir(plainFolder).filePath(QFileInfo(row.source).fileName()));
    });
    const mail::SmtpAccount account = peer.account();
    const double plainMail = bench::seconds([&] {
        // Address, code and files are taken from what Proceed reported, so the plain mails match
        // its mails one for one. Reading the attachments is part of the time; signing and logging
        // are not. A file that can't be read is left out of the mail.
        for (const mail::DocumentOutcome& o : sent.outcomes) {
            std::vector<mail::Attachment> attached;
            for (const QString& file : {o.file, o.certFile})
                if (const auto a = mail::readAttachment(file, nullptr))
                    attached.push_back(*a);
            if (!mail::sendMail(account, {{o.email},
                                          {},
                                          mail::mailSubject(dispatch.type, kDay, o.code),
                                          QStringLiteral("You A/C Statement"),
                                          attached}))
                qFatal("a plain mail was refused");
        }
    });
    // main picks these up by position, m[0] to m[5]. The fifth is the server's total for both
    // mailings, so 10,000 documents should give 20,000; the table doesn't show it.
    std::printf("%.6f %.6f %.6f %.6f %lld %ld\n", getData, proceed, copy, plainMail,
                static_cast<long long>(peer.received()), bench::peakKiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    QList<qint64> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes << args[i].toLongLong();
    if (sizes.isEmpty())
        sizes << 10000;
    std::printf("%-9s %9s %10s %10s %8s %8s %10s %-*s %9s\n", "engine", "documents", "get data s", "proceed s",
                "copy s", "mail s", "mails/s", bench::kRatioWidth, "ratio", "peak MiB");
    for (const qint64 documents : sizes) {
        for (const QString& engine : bench::engines()) {
            // Asks for a single run, so the median is simply that run's figures.
            const QList<double> m = bench::medianOf({QStringLiteral("--run"), engine, QString::number(documents)}, 1);
            // Both steps together are held against both raw passes together: 2 + 90 seconds
            // against 1 + 45 gives a ratio of 2. The mails/s column uses Proceed alone, so 10,000
            // notes in 50 seconds show as 200.
            const double ours = m[0] + m[1], plain = m[2] + m[3];
            std::printf("%-9s %9lld %10.2f %10.2f %8.2f %8.2f %10.0f %-*s %9.1f\n", qPrintable(engine),
                        static_cast<long long>(documents), m[0], m[1], m[2], m[3], documents / m[1], bench::kRatioWidth,
                        bench::ratioText(ours / plain, bench::noTarget).c_str(), m[5] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}

#include "MailRun.h"

#include "platform/db/SessionLock.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace velto {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

bool onePeriod(const MailBatch& b) { return b.to.isValid() && b.to != b.from; }

// The day's part of the lock's name stays as it was for a day's batch, so
// that a workstation still on the earlier version is met too.
QString lockName(const Session& s, const MailBatch& b) {
    QString days = b.from.toString(Qt::ISODate);
    if (onePeriod(b))
        days += QStringLiteral("..") + b.to.toString(Qt::ISODate);
    return QStringLiteral("mail:%1:%2:%3:%4").arg(s.user, b.exchange, days, b.kind);
}

// The record's widths; a longer document name is kept by its start.
constexpr int kKindWidth = 100, kDocumentWidth = 300;

const QString kSending = QStringLiteral("SENDING");
const QString kSent = QStringLiteral("SEND");
// Refused in the server's words, for good (5xx) or for now (4xx): a later
// run leaves the first out, asking, and mails the second again.
const QString kRefused = QStringLiteral("REFUSED");
const QString kDeferred = QStringLiteral("DEFERRED");
constexpr int kReplyWidth = 300;

// Empty text and a missing day are NULL in the record, as everywhere.
QVariant orNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }
QVariant orNull(const QDate& day) { return day.isValid() ? QVariant(day) : QVariant(); }

QDate lastDay(const MailBatch& b) { return b.to.isValid() ? b.to : b.from; }

// "COLUMN = ?", or "COLUMN IS NULL" for a value the record holds as NULL.
QString matching(const char* column, const QVariant& value, db::Params& params) {
    if (value.isNull())
        return QStringLiteral(" AND %1 IS NULL").arg(QLatin1String(column));
    params.add(value);
    return QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
}

// The clients named in a question: enough to recognise, never a wall.
constexpr int kNamedClients = 30;

QString namedClients(QStringList clients) {
    clients.sort();
    if (clients.size() <= kNamedClients)
        return clients.join(QStringLiteral(", "));
    return clients.mid(0, kNamedClients).join(QStringLiteral(", ")) +
           QStringLiteral(" and %1 more").arg(clients.size() - kNamedClients);
}

}  // namespace

QList<schema::Step> mailRunSteps() {
    return {
        schema::createTable(
            0, tables::MAIL_BATCH_LOG.text(),
            QStringLiteral(
                "(RUN_ID VARCHAR2(40), KIND VARCHAR2(%1), EXCHANGE VARCHAR2(10), DATE_FROM DATE, DATE_TO DATE, "
                "CODE VARCHAR2(20), DOCUMENT VARCHAR2(%2), STATUS VARCHAR2(10), SENDDATE DATE, "
                "SENDID VARCHAR2(30))")
                .arg(kKindWidth)
                .arg(kDocumentWidth)),
        schema::createIndex(0, QStringLiteral("MAIL_BATCH_LOG_BATCH"), tables::MAIL_BATCH_LOG.text(),
                            QStringList{QStringLiteral("KIND"), QStringLiteral("DATE_FROM"), QStringLiteral("CODE")}),
        schema::addColumn(0, tables::MAIL_BATCH_LOG.text(), QStringLiteral("REPLY VARCHAR2(%1)").arg(kReplyWidth))};
}

QString mailBatchText(const MailBatch& b) {
    QString what = b.kind;
    if (!b.exchange.isEmpty())
        what += QStringLiteral(" of ") + b.exchange;
    if (b.from.isValid())
        what +=
            QStringLiteral(" for ") + (onePeriod(b) ? dmy(b.from) + QStringLiteral(" to ") + dmy(b.to) : dmy(b.from));
    return what;
}

QString mailBatchRefusal(const MailBatch& b) {
    return QStringLiteral("Mail of %1 is in progress on another workstation!").arg(mailBatchText(b));
}

MailAgain askedIn(QWidget* parent) {
    return [parent](const ui::Message& question) { return ui::dialogs().message(question, parent) == ui::Answer::Yes; };
}

QString sentBeforeLine(int documents) {
    return documents > 0 ? QStringLiteral("\nNo. Of Files Sent Before: %1").arg(documents) : QString();
}

QString mayHaveReachedReason() {
    return QStringLiteral("an earlier run stopped while mailing it: it may have reached the client");
}

QString mayHaveReachedLine(const QSet<QString>& clients) {
    if (clients.isEmpty())
        return {};
    return QStringLiteral(
               "\nNot mailed again (an earlier run stopped while mailing them; it may have reached the client): %1")
        .arg(namedClients(QStringList(clients.cbegin(), clients.cend())));
}

MailRunRefused::MailRunRefused(const QString& text) : std::runtime_error(text.toStdString()) {}

ui::Message MailRunRefused::message() const {
    return {QStringLiteral("Validate"), QString::fromStdString(what()), ui::Icon::Warning};
}

MailRun MailRun::start(const Session& s, const MailBatch& batch) {
    std::unique_ptr<db::SessionLock> held = db::SessionLock::tryTake(s.db(), lockName(s, batch));
    if (!held)
        throw MailRunRefused(mailBatchRefusal(batch));
    return MailRun(s, batch, std::move(held));
}

MailRun::MailRun(const Session& s, const MailBatch& batch, std::unique_ptr<db::SessionLock> held)
    : session_(s), batch_(batch), id_(QUuid::createUuid().toString(QUuid::WithoutBraces)), held_(std::move(held)) {}
MailRun::MailRun(MailRun&&) noexcept = default;
MailRun::~MailRun() = default;

QString MailRun::attachment(const QString& name) const {
    if (!folder_) {
        // mkdtemp's folder is its user's alone from the start.
        folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("velto-mail-XXXXXX")));
        if (!folder_->isValid())
            throw std::runtime_error(
                QStringLiteral("No folder for the mails' files: %1").arg(folder_->errorString()).toStdString());
    }
    // A client's code is part of most names: none reaches outside the folder.
    const QString path = QDir::cleanPath(QDir(folder_->path()).filePath(name));
    if (!path.startsWith(folder_->path() + QLatin1Char('/')))
        throw std::runtime_error(QStringLiteral("%1 cannot name a file to attach").arg(name).toStdString());
    if (!files::makePrivateFolder(QFileInfo(path).absolutePath()))
        throw std::runtime_error(
            QStringLiteral("The folder %1 cannot be made").arg(QFileInfo(path).absolutePath()).toStdString());
    return path;
}

void MailRun::keep(const QByteArray& attachment, const QString& kept) const {
    files::SaveFile out(kept);
    if (!files::openPrivate(out) || out.write(attachment) != attachment.size() || !out.commit())
        throw std::runtime_error(QStringLiteral("Cannot write the file %1").arg(kept).toStdString());
}

QString MailRun::batchRows(db::Params& params) const {
    params.add(batch_.kind.left(kKindWidth));
    // One condition after the other: the values are bound in their order.
    QString sql = QStringLiteral(" WHERE KIND = ?");
    sql += matching("EXCHANGE", orNull(batch_.exchange), params);
    sql += matching("DATE_FROM", orNull(batch_.from), params);
    sql += matching("DATE_TO", orNull(lastDay(batch_)), params);
    return sql;
}

SkippedClients MailRun::askWhomToSkip(const QStringList& clients, const MailAgain& again) const {
    db::Params params;
    QString sql = QStringLiteral("SELECT CODE, STATUS, REPLY FROM %1").arg(session_.table(tables::MAIL_BATCH_LOG)) +
                  batchRows(params) + QStringLiteral(" AND STATUS IN (?, ?, ?)");
    params.add(kSent).add(kSending).add(kRefused);
    QSet<QString> sent, sending;
    QHash<QString, QString> refused;
    auto q = session_.db().query(sql, params);
    while (q.next()) {
        if (q.text(1) == kSent)
            sent.insert(q.text(0));
        else if (q.text(1) == kSending)
            sending.insert(q.text(0));
        else
            refused.insert(q.text(0), q.text(2));
    }
    SkippedClients skipped;
    QStringList unsettled, refusedOnes;
    for (const QString& client : clients) {
        // A mail a later run settled is sent, whatever an earlier run left.
        if (sent.contains(client))
            skipped.sentBefore.insert(client);
        else if (sending.contains(client) && !skipped.mayHaveReached.contains(client)) {
            skipped.mayHaveReached.insert(client);
            unsettled << client;
        } else if (refused.contains(client) && !skipped.refusedBefore.contains(client)) {
            skipped.refusedBefore.insert(client, refused.value(client));
            refusedOnes << QStringLiteral("%1 (%2)").arg(client, refused.value(client));
        }
    }
    // One question of each kind, naming the clients (`text`: the batch,
    // how many, who); Yes mails them again. None, or no answer, is No.
    const auto askedAgain = [&](const QStringList& named, const QString& text) {
        if (named.isEmpty() || !again)
            return false;
        const QString many =
            named.size() == 1 ? QStringLiteral("1 client") : QStringLiteral("%1 clients").arg(named.size());
        return again({QStringLiteral("Send Mail"), text.arg(mailBatchText(batch_), many, namedClients(named)),
                      ui::Icon::Question, ui::Buttons::YesNo, true});
    };
    if (askedAgain(unsettled, QStringLiteral("An earlier run of %1 stopped while mailing %2: %3. It may have reached "
                                             "the client.\nSend it to them again?")))
        skipped.mayHaveReached.clear();
    if (askedAgain(refusedOnes, QStringLiteral("In an earlier run of %1 the mail server refused the mail of %2 for "
                                               "good: %3.\nTry them again?")))
        skipped.refusedBefore.clear();
    return skipped;
}

mail::SendResult MailRun::send(const mail::SmtpAccount& account, const mail::Message& message,
                               const MailedDocument& mailed) const {
    return recorded(mailed, [&] { return mail::sendMail(account, message); });
}

mail::SendResult MailRun::recorded(const MailedDocument& mailed,
                                   const std::function<mail::SendResult()>& mailIt) const {
    db::Connection& c = session_.db();
    const QString document = mailed.document.left(kDocumentWidth);
    c.execute(QStringLiteral("INSERT INTO %1 (RUN_ID, KIND, EXCHANGE, DATE_FROM, DATE_TO, CODE, DOCUMENT, STATUS, "
                             "SENDDATE, SENDID) VALUES (%2)")
                  .arg(session_.table(tables::MAIL_BATCH_LOG), db::placeholders(10)),
              {id_, batch_.kind.left(kKindWidth), orNull(batch_.exchange), orNull(batch_.from), orNull(lastDay(batch_)),
               mailed.client, document, kSending, c.serverNow(), orNull(session_.vars.loginUserId)});
    mail::SendResult sent = mailIt();
    const QString row = QStringLiteral(" WHERE RUN_ID = ? AND CODE = ? AND DOCUMENT = ? AND STATUS = ?");
    const QString record = session_.table(tables::MAIL_BATCH_LOG);
    // Handed over whole with no answer read, the mail may be with the
    // server: its row stays unsettled, as a killed run's, and the next run
    // asks about it.
    if (sent.delivery == mail::Delivery::MayHaveReached)
        return sent;
    if (sent) {
        c.execute(QStringLiteral("UPDATE %1 SET STATUS = ?").arg(record) + row,
                  {kSent, id_, mailed.client, document, kSending});
    } else if (sent.refusal.code >= 400 && !sent.serverFailed) {
        // The latest refusal of the client's mail is the one a later run reads.
        db::Params earlier;
        const QString batch = batchRows(earlier);
        earlier.add(mailed.client).add(kRefused).add(kDeferred).add(id_);
        c.execute(QStringLiteral("DELETE FROM %1").arg(record) + batch +
                      QStringLiteral(" AND CODE = ? AND STATUS IN (?, ?) AND RUN_ID <> ?"),
                  earlier);
        c.execute(QStringLiteral("UPDATE %1 SET STATUS = ?, REPLY = ?").arg(record) + row,
                  {sent.refusal.permanent() ? kRefused : kDeferred, sent.refusal.toString().left(kReplyWidth), id_,
                   mailed.client, document, kSending});
    } else {
        // Nothing went: its row goes, and a later run mails it unasked.
        c.execute(QStringLiteral("DELETE FROM %1").arg(record) + row, {id_, mailed.client, document, kSending});
    }
    return sent;
}

mail::SendResult MailRun::send(const mail::SmtpAccount& account, const mail::Message& message) const {
    return mail::sendMail(account, message);
}

}  // namespace velto

#include "MailRun.h"

#include "platform/db/SessionLock.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

}  // namespace

QString mailBatchRefusal(const MailBatch& b) {
    QString what = b.kind;
    if (!b.exchange.isEmpty())
        what += QStringLiteral(" of ") + b.exchange;
    if (b.from.isValid())
        what +=
            QStringLiteral(" for ") + (onePeriod(b) ? dmy(b.from) + QStringLiteral(" to ") + dmy(b.to) : dmy(b.from));
    return QStringLiteral("Mail of %1 is in progress on another workstation!").arg(what);
}

MailRunRefused::MailRunRefused(const QString& text) : std::runtime_error(text.toStdString()) {}

ui::Message MailRunRefused::message() const {
    return {QStringLiteral("Validate"), QString::fromStdString(what()), ui::Icon::Warning};
}

MailRun MailRun::start(const Session& s, const MailBatch& batch) {
    std::unique_ptr<db::SessionLock> held = db::SessionLock::tryTake(s.db(), lockName(s, batch));
    if (!held)
        throw MailRunRefused(mailBatchRefusal(batch));
    return MailRun(std::move(held));
}

MailRun::MailRun(std::unique_ptr<db::SessionLock> held) : held_(std::move(held)) {}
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

void MailRun::keep(const QString& attachment, const QString& kept) const {
    QFile mailed(attachment);
    files::SaveFile out(kept);
    if (!mailed.open(QIODevice::ReadOnly) || !files::openPrivate(out) || out.write(mailed.readAll()) < 0 ||
        !out.commit())
        throw std::runtime_error(QStringLiteral("Cannot write the file %1").arg(kept).toStdString());
}

mail::SendResult MailRun::send(const mail::SmtpAccount& account, const mail::Message& message) const {
    return mail::sendMail(account, message);
}

mail::SendResult MailRun::send(const mail::SmtpAccount& account, const QString& recipient, const QString& body,
                               const QString& attachment, const QString& subject) const {
    return mail::MailViaOutlook(account, recipient, body, attachment, subject);
}

}  // namespace velto

#include "ExchangeDownloads.h"
#include "platform/files/FileModes.h"

#include "BatchDayFiles.h"
#include "platform/archive/Archive.h"
#include "platform/files/FileNames.h"
#include "platform/secrets/Secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::batch {

namespace {

using Outcome = DownloadResult::Outcome;

DownloadResult failure(Outcome outcome, DownloadKind kind, QString message, QStringList notes) {
    DownloadResult r;
    r.outcome = outcome;
    r.caption = downloadCaption(kind);
    r.message = std::move(message);
    r.notes = std::move(notes);
    return r;
}

}  // namespace

DownloadNames downloadNames(DownloadKind kind, const QString& day, const QString& memberId, const QDate& date) {
    const QString d = date.toString(QStringLiteral("ddMMyyyy")), &m = memberId;
    QString remote, name;
    switch (kind) {
    case DownloadKind::Trades:
        name = QStringLiteral("FINAL_X_%1_%2.txt.gz").arg(d, m);
        remote = QStringLiteral("/cdsftp/x%1/Onlinebackup/").arg(m) + name;
        break;
    case DownloadKind::Closing:
        name = QStringLiteral("X_CN01_%1_1.CSV.gz").arg(d);
        remote = QStringLiteral("/cdscommon/MarketReports/") + name;
        break;
    case DownloadKind::Positions:
        name = QStringLiteral("X_PS03_%1_%2.CSV.gz").arg(m, d);
        remote = QStringLiteral("/CDSftp/X%1/Reports/").arg(m) + name;
        break;
    case DownloadKind::Margin:
        name = QStringLiteral("X_MG13_%1_%2.lis.gz").arg(m, d);
        remote = QStringLiteral("/cdsftp/X%1/Reports/").arg(m) + name;
        break;
    }
    return {remote, files::joinPath(day, {name}), files::joinPath(day, {QString(name).remove(QStringLiteral(".gz"))})};
}

namespace {

// Each kind's title and caption on the batch screen, in the kinds' order.
const std::pair<const char*, const char*> kCaptions[] = {
    {"Trade File Status", "Trade File Downloading"},
    {"Closing File Status", "Closing File Downloading"},
    {"Position File Status", "Position File Downloading"},
    {"Margin File Status", "Margin File Downloading"},
};

}  // namespace

QString statusTitle(DownloadKind kind) { return QString::fromLatin1(kCaptions[int(kind)].first); }

QString downloadCaption(DownloadKind kind) { return QString::fromLatin1(kCaptions[int(kind)].second); }

QString statusText(transfer::Phase phase) {
    switch (phase) {
    case transfer::Phase::LookingUp:
        return QStringLiteral("Looking for IP Address");
    case transfer::Phase::Connecting:
        return QStringLiteral("Connecting");
    case transfer::Phase::Connected:
        return QStringLiteral("Connected");
    case transfer::Phase::RequestSent:
        return QStringLiteral("Request Send Successfully");
    case transfer::Phase::Receiving:
        return QStringLiteral("Receiving Response");
    case transfer::Phase::Completed:
        return QStringLiteral("Response Completed");
    case transfer::Phase::Failed:
        return QStringLiteral("Error....!");
    }
    return {};
}

QString DownloadResult::file(DownloadKind kind) const {
    for (const auto& [k, path] : files)
        if (k == kind)
            return path;
    return {};
}

DownloadResult ExchangeDownloads::run() {
    const DownloadRequest& q = request_;
    DownloadResult r;
    if (q.kinds.isEmpty())
        return r;
    // The exchange's server keeps NSE's files alone: other exchanges' days
    // are read from the files their boxes name.
    if (q.exchange != QLatin1String("NSE") || !q.settings || q.settings->ftpHost.trimmed().isEmpty()) {
        r.outcome = Outcome::Skipped;
        r.notes << (q.exchange != QLatin1String("NSE")
                        ? QStringLiteral("No download for %1: the named files are read.").arg(q.exchange)
                        : QStringLiteral("No FTP host in the batch settings of %1: the named files are read.")
                              .arg(q.exchange));
        return r;
    }
    const BatchSettingsRow& s = *q.settings;
    const DownloadKind first = q.kinds.first();
    if (s.ftpUser.isEmpty() || s.storedPassword.isEmpty())
        return failure(Outcome::Failed, first,
                       QStringLiteral("The batch settings of %1 have no FTP user id or password.").arg(q.exchange), {});
    if (!q.tradingMemberId.isEmpty() && q.tradingMemberId != s.memberId)
        r.notes << QStringLiteral(
                       "The member id of the batch settings (%1) differs from the trading member id of "
                       "the parameters (%2): the imports name files with %2.")
                       .arg(s.memberId, q.tradingMemberId);

    transfer::FtpAccount account{s.ftpHost.trimmed(), 21, s.ftpUser, {}};
    try {
        account.password = ftpPassword(s);
    } catch (const secrets::SecretError& e) {
        return failure(Outcome::Failed, first, QString::fromUtf8(e.what()), r.notes);
    }
    const QString day = dayFolder(s.path, q.exchange, q.date);
    if (!files::makePrivateFolder(day))
        return failure(Outcome::Failed, first, QStringLiteral("The folder %1 could not be made.").arg(day), r.notes);

    for (const DownloadKind kind : q.kinds) {
        const DownloadNames names = downloadNames(kind, day, s.memberId, q.date);
        // An earlier download of the day goes first, so that nothing of it
        // can pass for today's file.
        if (QFileInfo::exists(names.local) && !QFile::remove(names.local))
            return failure(Outcome::Failed, kind, QStringLiteral("%1 could not be replaced.").arg(names.local),
                           r.notes);
        transfer::TransferOptions options;
        options.connectTimeout = q.connectTimeout;
        options.stallTimeout = q.stallTimeout;
        options.cancel = q.cancel;
        if (q.progress)
            options.progress = [&](transfer::Phase phase, qint64 bytes) { q.progress(kind, phase, bytes); };
        const transfer::TransferResult got = transfer::download(account, names.remote, names.local, options);
        if (!got)
            return failure(got.cancelled ? Outcome::Cancelled : Outcome::Failed, kind,
                           QStringLiteral("%1: %2").arg(names.remote, got.message), r.notes);
    }
    for (const DownloadKind kind : q.kinds) {
        const DownloadNames names = downloadNames(kind, day, s.memberId, q.date);
        try {
            archive::gunzip(names.local, names.unpacked);
        } catch (const archive::ArchiveError& e) {
            return failure(Outcome::Failed, kind,
                           QStringLiteral("%1 could not be unpacked: %2").arg(names.local, QString::fromUtf8(e.what())),
                           r.notes);
        }
        r.files.append({kind, names.unpacked});
        if (q.unpacked)
            q.unpacked(kind, names.unpacked);
    }
    return r;
}

}  // namespace velto::batch

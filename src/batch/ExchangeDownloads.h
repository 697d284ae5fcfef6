#pragma once

#include "BatchSettings.h"
#include "platform/transfer/Transfer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// The day's files fetched from NSE's FTP server and unpacked beside
// themselves, before the batch imports them.
namespace velto::batch {

enum class DownloadKind { Trades, Closing, Positions, Margin };

// Where a kind lies on the server and in the day folder (PATH/exchange/ddmmyyyy).
struct DownloadNames {
    QString remote;    // absolute, in the letter case the server uses
    QString local;     // the downloaded .gz
    QString unpacked;  // the local name without ".gz"
};
DownloadNames downloadNames(DownloadKind kind, const QString& dayFolder, const QString& memberId, const QDate& date);

// "Trade File Downloading", "Closing File Downloading" ...: the caption a
// kind's download shows, and a failed download's step.
QString downloadCaption(DownloadKind kind);
// "Trade File Status" ...: the title above the caption.
QString statusTitle(DownloadKind kind);
// The status line's text of a transfer's phase ("Connecting", "Error....!").
QString statusText(transfer::Phase phase);

struct DownloadRequest {
    QString exchange;
    QDate date;
    QList<DownloadKind> kinds;  // the ticked kinds, fetched in this order
    std::optional<BatchSettingsRow> settings;
    QString tradingMemberId;  // NSETRDID of the exchange's parameters: the imports' names carry it
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds stallTimeout{60};
    const std::atomic<bool>* cancel = nullptr;
    // Called on the downloading thread.
    std::function<void(DownloadKind kind, transfer::Phase phase, qint64 bytes)> progress;
    // Called after each kind is unpacked, with its file.
    std::function<void(DownloadKind kind, const QString& file)> unpacked;
};

struct DownloadResult {
    enum class Outcome { Done, Skipped, Failed, Cancelled };
    Outcome outcome = Outcome::Done;
    QString caption;                                // the failed kind's caption
    QString message;                                // why it failed
    QList<std::pair<DownloadKind, QString>> files;  // each kind's unpacked file, when done
    QStringList notes;                              // for the batch's log
    bool failed() const { return outcome == Outcome::Failed || outcome == Outcome::Cancelled; }
    QString file(DownloadKind kind) const;
};

// Fetches every kind of the request one after another, each to its end, then
// unpacks them in the same order. Downloads are made for NSE only and only
// when its settings row names an FTP host; otherwise nothing is fetched and
// the batch reads the files it names (Skipped, with a note). Stops at the
// first failure: a kind that failed leaves no file under its names, and an
// earlier unpacked file of the same name stays as it was.
class ExchangeDownloads {
public:
    explicit ExchangeDownloads(DownloadRequest request) : request_(std::move(request)) {}
    DownloadResult run();

private:
    DownloadRequest request_;
};

}  // namespace velto::batch

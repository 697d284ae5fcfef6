#pragma once

#include "BatchSettings.h"

#include <QDate>
#include <QString>

#include <optional>

// The files a batch day reads, named from the exchange's settings row and
// parameters as the exchanges name them. Pure: nothing here touches a
// database or a disk.
namespace velto::batch {

// PATH / exchange / ddmmyyyy: where an NSE day's files are downloaded and read.
QString dayFolder(const QString& root, const QString& exchange, const QDate& date);

// What the standard batch screen proposes for a day.
struct DayFiles {
    bool named = false;  // false: the file boxes keep what they hold
    QString trades, closing, positions, margins;
    std::optional<QString> htmlFolder;  // none: the box keeps what it holds
    QString note;                       // why names are missing, for the log
};

// `settings`: the exchange's row, if any. `tradingMemberId` is NSETRDID and
// `importFolder` FOLDERS of the exchange's parameters (empty when missing).
// NSE names its day folder under PATH; MCX names the import folder's files;
// any other exchange names nothing.
DayFiles standardDayFiles(const std::optional<BatchSettingsRow>& settings, const QString& exchange, const QDate& date,
                          const QString& tradingMemberId, const QString& importFolder);

// What the customer variant proposes: eight files in PATH / ddmmyyyy,
// named alike for every exchange.
struct VariantDayFiles {
    bool named = false;
    QString referenceRates, trades, bseTrades, closing, bseClosing, positions, margins, stamp;
};

// `root`: PATH of the exchange's row, none without a row.
VariantDayFiles variantDayFiles(const std::optional<QString>& root, const QDate& date, const QString& tradingMemberId);

}  // namespace velto::batch

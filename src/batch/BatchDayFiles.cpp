/*
 * Works out the names of the files a day's batch reads, from the exchange, the date and the
 * trading member's id; it composes paths and does not look at the disk. One function serves a
 * single exchange and takes its folders from the batch settings or the import folder, the other
 * serves the variant whose files lie under one root. A result without names is a normal answer,
 * sometimes with a note saying why.
 */
#include "BatchDayFiles.h"

#include "platform/files/FileNames.h"

#include <QDir>

namespace velto::batch {

namespace {

// 5 March 2024 gives "05032024" here and "20240305" below. Both keep leading zeros, so the lengths
// stay fixed; an invalid date gives an empty string.
QString ddmmyyyy(const QDate& date) { return date.toString(QStringLiteral("ddMMyyyy")); }
QString yyyymmdd(const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

QString dayFolder(const QString& root, const QString& exchange, const QDate& date) {
    return files::joinPath(root, {exchange, ddmmyyyy(date)});
}

DayFiles standardDayFiles(const std::optional<BatchSettingsRow>& settings, const QString& exchange, const QDate& date,
                          const QString& tradingMemberId, const QString& importFolder) {
    DayFiles f;
    const QString& m = tradingMemberId;
    // Exact and case-sensitive, as the exchange codes are stored.
    if (exchange == QLatin1String("NSE")) {
        // The day's folder comes from the settings, so without them no NSE file can be named and
        // just the note is returned.
        if (!settings) {
            f.note = QStringLiteral("NSE has no batch settings: its files are not named.");
            return f;
        }
        const QString day = dayFolder(settings->path, exchange, date), d = ddmmyyyy(date);
        f.named = true;
        // For member 12345 on 5 March 2024 this is FINAL_X_05032024_12345.txt. The trade file has
        // the date before the member; the position and margin files have the member first.
        f.trades = files::joinPath(day, {QStringLiteral("FINAL_X_%1_%2.txt").arg(d, m)});
        f.closing = files::joinPath(day, {QStringLiteral("X_CN01_%1_1.CSV").arg(d)});
        f.positions = files::joinPath(day, {QStringLiteral("X_PS03_%1_%2.CSV").arg(m, d)});
        f.margins = files::joinPath(day, {QStringLiteral("X_MG13_%1_%2.LIS").arg(m, d)});
    } else if (exchange == QLatin1String("MCX")) {
        const QString y = yyyymmdd(date);
        // These four files lie in the import folder, so they are named even without settings; the
        // settings are needed for the HTML folder alone.
        f.named = true;
        f.trades = files::joinPath(importFolder, {QStringLiteral("MCX-SX_Trd%1.CSV").arg(y)});
        f.closing = files::joinPath(importFolder, {QStringLiteral("MCX-SX_MS%1.CSV").arg(y)});
        f.positions = files::joinPath(importFolder, {QStringLiteral("MCX-SX_POSITION_%1_%2.CSV").arg(m, y)});
        f.margins = files::joinPath(importFolder, {QStringLiteral("MCX-SX_MARGIN_%1_%2.CSV").arg(m, y)});
        if (!settings) {
            f.note = QStringLiteral("MCX has no batch settings: the folder of the HTML contract notes is not named.");
            return f;
        }
    } else {
        // Any other exchange gets no names and no note.
        return f;
    }
    // Both branches have returned by now if the settings were absent, so they can be read here.
    // The path ends in a separator, so a file name can be appended directly.
    f.htmlFolder = files::joinPath(settings->htmlPath, {exchange}) + QDir::separator();
    return f;
}

VariantDayFiles variantDayFiles(const std::optional<QString>& root, const QDate& date, const QString& tradingMemberId) {
    VariantDayFiles f;
    // Without a root nothing is named.
    if (!root)
        return f;
    const QString d = ddmmyyyy(date), &m = tradingMemberId;
    // The files lie in root/ddMMyyyy, with no exchange level as dayFolder has; where the exchanges
    // have separate files, the file name tells NSE from BSE.
    const auto name = [&](const QString& file) { return files::joinPath(*root, {d, file}); };
    f.named = true;
    f.trades = name(QStringLiteral("X_TR02_%1_NSE_%2.CSV").arg(m, d));
    f.bseTrades = name(QStringLiteral("X_TR02_%1_BSE_%2.CSV").arg(m, d));
    f.closing = name(QStringLiteral("X_CN01_NSE_%1_1.CSV").arg(d));
    f.bseClosing = name(QStringLiteral("X_CN01_BSE_%1_1.CSV").arg(d));
    f.positions = name(QStringLiteral("X_PS04_%1_%2.CSV").arg(m, d));
    f.margins = name(QStringLiteral("X_MG13_%1_%2.LIS").arg(m, d));
    f.stamp = name(QStringLiteral("X_SD02_%1_%2.LIS").arg(m, d));
    f.referenceRates = name(QStringLiteral("CCRSett_prce_%1.csv").arg(d));
    return f;
}

}  // namespace velto::batch

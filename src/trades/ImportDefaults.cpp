#include "ImportDefaults.h"

#include "common/DayFile.h"
#include "common/ParameterRow.h"

namespace velto::trades {

ImportDefaults ImportDefaults::of(const Session& s, const QString& exchange) {
    ImportDefaults d;
    const std::optional<ParameterRow> row =
        ParameterRow::of(s, exchange,
                         {QStringLiteral("PROCODE"), QStringLiteral("COMCMID"), QStringLiteral("NSETRDID"),
                          QStringLiteral("DEFTRADEIMPORTBASIS"), QStringLiteral("FOLDERS")});
    if (!row)
        return d;
    d.proCode = row->text(QStringLiteral("PROCODE"));
    d.brokerCode = row->text(QStringLiteral("COMCMID"));
    d.memberId = row->text(QStringLiteral("NSETRDID"));
    // Older companies left the basis empty: their files carry actual codes.
    const QString basis = row->text(QStringLiteral("DEFTRADEIMPORTBASIS"));
    d.basis = basis.isEmpty() || basis == QLatin1String("A") ? ImportBasis::ActualCode : ImportBasis::ShortName;
    d.folder = row->text(QStringLiteral("FOLDERS"));
    return d;
}

namespace {

QString exchangeFile(const QDate& date, const QString& memberId) {
    return QStringLiteral("X_%1_%2.TXT").arg(date.toString(QStringLiteral("ddMMyyyy")), memberId);
}

// The other name NSE's evening file comes under, the one the daily batch
// looks for.
QString finalExchangeFile(const QDate& date, const QString& memberId) {
    return QStringLiteral("FINAL_X_%1_%2.txt").arg(date.toString(QStringLiteral("ddMMyyyy")), memberId);
}

QString mcxFile(const QDate& date) {
    return QStringLiteral("Trd%1.Csv").arg(date.toString(QStringLiteral("yyyyMMdd")));
}

// The day's file where it lies (the folder or its sub-folder of the day),
// else the first name in the folder. Folders of sites that moved from
// Windows keep its separator.
QString inFolder(const QString& folder, const QDate& date, const QStringList& names) {
    if (const std::optional<QString> found = findDayFile(folder, date, names))
        return *found;
    const QChar separator =
        folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/')) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder.endsWith(separator) ? folder + names.first() : folder + separator + names.first();
}

std::optional<QString> fixedFolderFile(const QString& exchange, FileType type, const QDate& date,
                                       const QString& memberId) {
    if (type != FileType::FtpFile)
        return exchange == QLatin1String("MCX") ? std::optional(QStringLiteral("O:\\DATAFILES\\MCX-SX\\TradeCD.txt"))
                                                : std::nullopt;
    if (exchange == QLatin1String("NSE"))
        return QStringLiteral("O:\\DATAFILES\\NSE-CDS\\") + exchangeFile(date, memberId);
    if (exchange == QLatin1String("BSE"))
        return QStringLiteral("O:\\DATAFILES\\BSE-CDS\\") + exchangeFile(date, memberId);
    if (exchange == QLatin1String("USE"))
        return QStringLiteral("O:\\DATAFILES\\USE-SX\\") + exchangeFile(date, memberId);
    if (exchange == QLatin1String("MCX"))
        return QStringLiteral("O:\\DATAFILES\\MCX-SX\\") + mcxFile(date);
    return std::nullopt;
}

}  // namespace

std::optional<QString> defaultTradeFile(const QString& folder, const QString& exchange, FileType type,
                                        const QDate& date, const QString& memberId, const FirmVariants& variants) {
    if (!date.isValid())
        return std::nullopt;
    if (variants.fixedFolders)
        return fixedFolderFile(exchange, type, date, memberId);
    if (folder.isEmpty())
        return QString();
    const bool ftp = type == FileType::FtpFile;
    if (ftp && exchange == QLatin1String("NSE"))
        return inFolder(folder, date, {exchangeFile(date, memberId), finalExchangeFile(date, memberId)});
    if (ftp && exchange == QLatin1String("USE"))
        return inFolder(folder, date, {exchangeFile(date, memberId)});
    if (exchange == QLatin1String("MCX"))
        return inFolder(folder, date, {ftp ? mcxFile(date) : QStringLiteral("TradeCD.txt")});
    return std::nullopt;
}

}  // namespace velto::trades

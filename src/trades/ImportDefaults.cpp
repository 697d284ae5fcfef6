#include "ImportDefaults.h"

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

QString mcxFile(const QDate& date) {
    return QStringLiteral("Trd%1.Csv").arg(date.toString(QStringLiteral("yyyyMMdd")));
}

// Folders of sites that moved from Windows keep its separator.
QString inFolder(const QString& folder, const QString& name) {
    const QChar separator =
        folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/')) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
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
    if (ftp && (exchange == QLatin1String("NSE") || exchange == QLatin1String("USE")))
        return inFolder(folder, exchangeFile(date, memberId));
    if (exchange == QLatin1String("MCX"))
        return inFolder(folder, ftp ? mcxFile(date) : QStringLiteral("TradeCD.txt"));
    return std::nullopt;
}

}  // namespace velto::trades

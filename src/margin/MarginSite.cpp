/*
 * Builds the default import paths of an exchange's margin files for a trade date. An exchange
 * other than the three named gets no path at all, and a file that an exchange has no default for
 * stays unset.
 */
#include "MarginSite.h"

namespace velto::margin {

MarginDefaultPaths defaultMarginPaths(const QString& exchange, const QDate& tradeDate) {
    // The NSE and BSE names carry the day first, the MCX ones the year first.
    const QString day = tradeDate.toString(QStringLiteral("ddMMyyyy"));
    const QString iso = tradeDate.toString(QStringLiteral("yyyyMMdd"));
    MarginDefaultPaths paths;
    if (exchange == QLatin1String("NSE")) {
        // Place markers 1 to 3 are the file type, the member code and the day.
        const QString folder = QStringLiteral("O:\\DATAFILES\\NSE-CDS\\X_%1_%2_%3.lis");
        paths.mg13 = folder.arg(QStringLiteral("MG13"), QLatin1String(kNseMemberCode), day);
        paths.mg18 = folder.arg(QStringLiteral("MG18"), QLatin1String(kNseMemberCode), day);
        paths.mg17 = folder.arg(QStringLiteral("MG17"), QLatin1String(kNseMemberCode), day);
        paths.mg16 = folder.arg(QStringLiteral("MG16"), QLatin1String(kNseMemberCode), day);
    } else if (exchange == QLatin1String("BSE")) {
        // BSE names its files by its own codes, here MGTM for the mg13 box and MG01 for mg18.
        const QString folder = QStringLiteral("O:\\DATAFILES\\BSE-CDS\\BFX_%1_%2_%3.CSV");
        paths.mg13 = folder.arg(QStringLiteral("MGTM"), QLatin1String(kBseMemberCode), day);
        paths.mg18 = folder.arg(QStringLiteral("MG01"), QLatin1String(kBseMemberCode), day);
    } else if (exchange == QLatin1String("MCX")) {
        paths.mg13 = QStringLiteral("O:\\DATAFILES\\MCX-SX\\MSEI_MARGIN_4_%1.CSV").arg(iso);
        paths.mg18 = QStringLiteral("O:\\DATAFILES\\MCX-SX\\MSEI_MSC_%1.CSV").arg(iso);
    }
    return paths;
}

}  // namespace velto::margin

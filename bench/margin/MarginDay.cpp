/*
 * Writes one day's margin files through the demo writers, then imports them with one unattended
 * request per exchange. MarginDayFiles carries the paths from the first step to the second, and
 * the first exchange not taken in full ends the program.
 */
#include "MarginDay.h"

#include "MarginCompany.h"
#include "margin/MarginFileImport.h"

namespace velto::bench {

MarginDayFiles writeMarginDay(const QString& folder, const QDate& day, const QStringList& codes) {
    // For 27 March 2012 the name is X_MG13_27032012.LIS.
    const QString mg13 = QStringLiteral("X_MG13_%1.LIS").arg(day.toString(QStringLiteral("ddMMyyyy")));
    return {demo::writeNseMarginFiles(folder, mg13, 5, day, codes, kMarginPro),
            demo::writeExchangeMarginFiles(folder, 5, day, codes, {kMcxMemberId, kMarginPro})};
}

void importMarginDay(Session& s, const MarginDayFiles& files, const QDate& day) {
    // BSE's MG01 path travels in the field for MG18, while MCX and USE leave it empty. MG12 is set
    // afterwards, for NSE alone.
    const auto request = [&](const char* exchange, const QString& mg13, const QString& mg18 = {}) {
        margin::MarginImportRequest r;
        r.exchange = QString::fromLatin1(exchange);
        r.tradeDate = day;
        r.proCode = kMarginPro;
        r.mg13Path = mg13;
        r.mg18Path = mg18;
        r.batchMode = true;
        return r;
    };
    margin::MarginImportRequest nse = request("NSE", files.nse.mg13, files.nse.mg18);
    nse.mg12Path = files.nse.mg12;
    for (const margin::MarginImportRequest& r :
         {nse, request("MCX", files.others.mcx), request("USE", files.others.use),
          request("BSE", files.others.bseMg13, files.others.bseMg01)}) {
        const margin::MarginImportResult result = margin::MarginFileImport(s).run(r);
        // An import that succeeds but reports unmapped codes stops the program too, since fewer
        // rows would distort the figures.
        if (result.failed || !result.missingCodes.isEmpty())
            qFatal("the %s margin import did not take the day: %s", qPrintable(r.exchange),
                   qPrintable(result.missingCodes.isEmpty() ? result.messages.value(result.messages.size() - 1).text
                                                            : result.missingCodes.join(u' ')));
    }
}

}  // namespace velto::bench

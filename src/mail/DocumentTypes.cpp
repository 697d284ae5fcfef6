#include "DocumentTypes.h"

#include "masters/ReportTexts.h"

namespace velto::mail {

QString DocumentType::segment(const QString& exchange) const {
    return copies == CopiesUnder::UploadFolder ? QStringLiteral("CASH") : QStringLiteral("COM-") + exchange;
}

const QList<DocumentType>& documentTypes() {
    using C = CopiesUnder;
    using N = NameCase;
    static const QList<DocumentType> types{
        {QStringLiteral("CONTRACT_NOTE"), QStringLiteral("CN_CODE_DDMMYYYY_SEGMENT_SETTNO.html"),
         QStringLiteral("Email Body"), QStringLiteral("CUCN_{code}_{date}_{exchange}\\.html"), N::AsWritten,
         C::UploadFolder, true},
        // The day and the exchange bound the code, whatever "_" it holds: the name may end in a serial.
        {QStringLiteral("CUST_CONTRACT_NOTE"), QStringLiteral("CUCN_CUST_CODE_DDMMYYYY_SEGMENT_SETTNO.html"),
         QStringLiteral("Email Body"), QStringLiteral("CUCN_CUST_{code}_{date}_{exchange}(_[^_]+)?\\.html"),
         N::AsWritten, C::UploadFolder, true},
        // No program writes bills under this name: the kind has a text and no collector.
        {QStringLiteral("BILL_FILE"), QStringLiteral("BILL_CODE_DDMMYYYY_SEGMENT_SETTNO.txt"),
         QStringLiteral("Email-Bill"), QString(), N::AsWritten, C::UploadFolder},
        {QStringLiteral("FIN_LEDGER"), QStringLiteral("FIN_CODE_DDMMYYYY_SEGMENT_SETTNO.pdf"),
         QStringLiteral("Email-Fin"), QStringLiteral("FIN_{code}_{date}\\.PDF"), N::Any, C::ApplicationFolder},
        {QStringLiteral("MARGIN_FILE"), QStringLiteral("MGN_CODE_DDMMYYYY_SEGMENT.pdf"), QStringLiteral("Email-Margin"),
         QStringLiteral("MGN_{code}_{date}_{exchange}\\.(PDF|TXT)"), N::Any, C::UploadFolder},
        // Settlement statements have no text of their own: the usual greeting.
        {QStringLiteral("Quarterly_Settle"), QStringLiteral("Code_setl_unsetl_RIR(dd-mm-yyyy).pdf"), QString(),
         QStringLiteral("{code}_setl_unsetl_RIR\\(.*"), N::AsWritten, C::ApplicationFolder},
        {QStringLiteral("Trade_Confirmation"), QStringLiteral("CODE_EXCHANGE_CONF_RIR_DDMMYYYY.pdf"),
         QStringLiteral("Email-Confirmation"), QStringLiteral("{code}_{exchange}_CONF_RIR_[0-9]{8}\\.[A-Za-z]+"),
         N::AsWritten, C::ApplicationFolder},
        {QStringLiteral("NetPosition"), QStringLiteral("NetPosition_DDMMYYYY_CODE.pdf"),
         QStringLiteral("Email-NetPosition"), QStringLiteral("NetPosition_{date}_{code}\\.pdf"), N::AsWritten,
         C::ApplicationFolder},
    };
    return types;
}

const DocumentType* documentType(const QString& name) {
    for (const DocumentType& type : documentTypes())
        if (type.name == name)
            return &type;
    return nullptr;
}

QString mailText(const Session& s, const DocumentType& type) {
    const QString fallback = QStringLiteral("Your A/c Statements");
    if (type.reportType.isEmpty())
        return fallback;
    const QString text = masters::reportText(s, type.reportType).value_or(QString()).trimmed();
    return text.isEmpty() ? fallback : text;
}

}  // namespace velto::mail

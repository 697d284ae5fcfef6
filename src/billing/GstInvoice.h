#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <functional>
#include <memory>

namespace velto::billing {

// The GST tax invoices of an exchange's trading day: one for each client
// whose bills of the day carry GST (empty client: every client).
struct GstInvoiceRequest {
    QString exchange;
    QDate day;
    QString client;
};

inline constexpr const char* kInvoiceLayout = "Bill_Invoice_Rir";
inline const QString kNoInvoiceLayout = QStringLiteral("Bill Invoice Rpt File not found!'");

// The invoice rows in client order: per client, bill day, invoice date and
// number (the GST bill number the posting stored) the bills' charges of
// every kind summed, each with its name (the exchange's, in initial
// capitals, "Tax1narr" ... and "Stamp Duty" where it has none), and the GST
// parts; a client whose GST comes to 0 has none.
report::RowSource gstInvoiceRows(const Session& s, const GstInvoiceRequest& request);

// The clients "Export" writes invoices for: those with a bill of the day
// whose branch is set and is not a "TM", "H.O." or "PURC" one, and whose
// account group is a "Sundry" one; in code order.
QStringList invoiceExportClients(const Session& s, const GstInvoiceRequest& request);

// The invoice layout on `rows`, on A4 portrait: the site's own
// "Bill_Invoice_Rir.json" of the application folder where it keeps one.
std::shared_ptr<report::Report> gstInvoiceReport(report::RowSource rows);

// "Export": for the export list, one query over all its invoices, and for
// each client with an invoice the layout on his rows, handed to `write`
// ("Bill_Invoice_Rir_<code> <dd-mm-yyyy>.pdf"); a client without GST gets no file. The
// clients written, in order.
QStringList exportInvoices(const Session& s, const GstInvoiceRequest& request,
                           const std::function<void(const QString& client, const report::Report&)>& write);

}  // namespace velto::billing

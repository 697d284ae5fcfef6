#include "ClientLedgerExports.h"

#include "EntryKinds.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QDir>
#include <vector>

namespace velto::accounts {

FinLedgerRequest printedClientLedger(const ClientLedgerRequest& r) {
    FinLedgerRequest f;
    f.from = r.from;
    f.to = r.to;
    f.firstCode = f.lastCode = r.client;
    f.exchange = r.exchange;
    f.reportCode = reportCodeOf(r.selection);
    f.narration = r.narration;
    f.margin = r.showMargin ? MarginLines::Counted : MarginLines::LeftOut;
    f.ignoreOpening = r.ignoreOpening;
    f.openingSides = OpeningSides::Gross;
    f.mseiNarration = true;
    return f;
}

QString clientLedgerSheetFile(const QString& applicationFolder, const QString& client) {
    return QDir(applicationFolder).filePath(client + QStringLiteral("_FinLedger.xls"));
}

void exportClientLedgerSheet(const Session& s, const ClientLedgerRequest& r, const QString& clientName,
                             const QString& path) {
    const QString form = QStringLiteral("dd-MM-yyyy");
    sheet::Workbook book;
    sheet::Sheet& out = book.addSheet(QStringLiteral("Sheet1"));
    const sheet::CellStyle title{.bold = true, .numberFormat = {}};
    const sheet::CellStyle money{.bold = false, .numberFormat = QStringLiteral("0.00")};
    out.setText(0, 0, s.vars.companyName, title);
    out.setText(1, 0, QStringLiteral("Date From - %1 To %2").arg(r.from.toString(form), r.to.toString(form)), title);
    out.setText(2, 0, QStringLiteral("Client Code - %1 - Name - %2").arg(r.client, clientName), title);
    const QStringList headings{QStringLiteral("Date"),      QStringLiteral("Narration"),  QStringLiteral("Bill No"),
                               QStringLiteral("Cheque No"), QStringLiteral("Value Date"), QStringLiteral("Debit"),
                               QStringLiteral("Credit"),    QStringLiteral("Net")};
    for (int c = 0; c < headings.size(); ++c)
        out.setText(3, c, headings[c], title);
    int row = 4;
    const auto numbers = [&](Paise debit, Paise credit, Paise balance) {
        out.setNumber(row, 5, debit.amount(), money);
        out.setNumber(row, 6, credit.amount(), money);
        out.setNumber(row, 7, balance.amount(), money);
        ++row;
    };
    // The sheet holds every cell until it is saved: the lines are kept to follow the opening row.
    std::vector<ClientLedgerLine> lines;
    const auto sum = showClientLedger(s, r, [&](const ClientLedgerLine& l) { lines.push_back(l); });
    if (!sum.opening.isZero()) {
        out.setText(row, 0, r.from.toString(form));
        out.setText(row, 1, QStringLiteral("Opening Balance"));
        out.setText(row, 4, QStringLiteral("O"));
        numbers(sum.opening > Paise{} ? Paise{} : sum.opening.abs(), sum.opening > Paise{} ? sum.opening : Paise{},
                sum.opening);
    }
    for (const ClientLedgerLine& l : lines) {
        out.setText(row, 0, l.date.toString(form));
        out.setText(row, 1, l.narration);
        out.setText(row, 2, l.billNo);
        out.setText(row, 3, l.chequeNo);
        out.setText(row, 4, l.valueDate.toString(form));
        numbers(l.debit, l.credit, l.balance);
    }
    out.setColumnWidth(1, 40);
    book.save(path);
}

}  // namespace velto::accounts

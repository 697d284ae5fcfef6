/*
 * Turns a client ledger request into its two outputs: a request for the printed financial ledger,
 * and a workbook filled from the lines that showClientLedger streams. The sheet has three merged
 * title rows and a heading row, then the ledger from row 4 on, placed by one shared row counter.
 * Balances are credit minus debit, so a negative one stands on the debit side.
 */
#include "ClientLedgerExports.h"

#include "EntryKinds.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QDir>
#include <optional>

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

QString clientLedgerSheetTitle(const QString& client) {
    if (!files::canBeFileName(client))
        return {};
    return client + QStringLiteral("_FinLedger");
}

void exportClientLedgerSheet(const Session& s, const ClientLedgerRequest& r, const QString& clientName,
                             const QString& path) {
    const QString form = QStringLiteral("dd-MM-yyyy");
    // Written row by row as the lines are read: a ledger of any length takes
    // the memory of one row. Widths are set before the rows, so they are fixed
    // rather than fitted to what follows.
    sheet::SheetWriter out(path);
    // One width per heading below. The titles are merged over the same columns 0 to 7, so a new
    // column changes the widths, this loop's bound, the merges and the headings together.
    const double widths[] = {11, 40, 16, 11, 11, 14, 14, 14};
    for (int c = 0; c < 8; ++c)
        out.setColumnWidth(c, widths[c]);
    const sheet::CellStyle title{.bold = true, .numberFormat = {}, .fontPoints = 11};
    const sheet::CellStyle heading{.bold = true, .numberFormat = {}, .fontPoints = 0};
    const sheet::CellStyle money{.bold = false, .numberFormat = QStringLiteral("0.00"), .fontPoints = 0};
    out.merge(0, 0, 7, s.vars.companyName, title);
    out.merge(1, 0, 7, QStringLiteral("Date From - %1 To %2").arg(r.from.toString(form), r.to.toString(form)), title);
    out.merge(2, 0, 7, QStringLiteral("Client Code - %1 - Name - %2").arg(r.client, clientName), title);
    const QStringList headings{QStringLiteral("Date"),      QStringLiteral("Narration"),  QStringLiteral("Bill No"),
                               QStringLiteral("Cheque No"), QStringLiteral("Value Date"), QStringLiteral("Debit"),
                               QStringLiteral("Credit"),    QStringLiteral("Net")};
    for (int c = 0; c < headings.size(); ++c)
        out.setText(3, c, headings[c], heading);
    int row = 4;
    // Fills the last three columns and moves on to the next row, so a row's text cells have to be
    // set before this is called.
    const auto numbers = [&](Paise debit, Paise credit, Paise balance) {
        out.setNumber(row, 5, debit.amount(), money);
        out.setNumber(row, 6, credit.amount(), money);
        out.setNumber(row, 7, balance.amount(), money);
        ++row;
    };
    // The opening row comes before the lines, and the opening is known only
    // once the summary is read: it is written at the first line (or at the end).
    std::optional<Paise> opening;
    const auto openingRow = [&] {
        if (!opening || opening->isZero())
            return;
        out.setText(row, 0, r.from.toString(form));
        out.setText(row, 1, QStringLiteral("Opening Balance"));
        out.setText(row, 4, QStringLiteral("O"));
        // The sign picks the column: -250.00 goes under Debit as 250.00, 250.00 goes under Credit,
        // and Net keeps the sign.
        numbers(*opening > Paise{} ? Paise{} : opening->abs(), *opening > Paise{} ? *opening : Paise{}, *opening);
        opening.reset();
    };
    bool first = true;
    const auto sum = showClientLedger(s, r, [&](const ClientLedgerLine& l) {
        if (first) {
            // Takes the first line's own movement back out of its running balance: -40 after a
            // debit of 100 gives an opening of 60.
            opening = l.balance - (l.credit - l.debit);
            openingRow();
            first = false;
        }
        out.setText(row, 0, l.date.toString(form));
        out.setText(row, 1, l.narration);
        out.setText(row, 2, l.billNo);
        out.setText(row, 3, l.chequeNo);
        out.setText(row, 4, l.valueDate.toString(form));
        numbers(l.debit, l.credit, l.balance);
    });
    // With no line there is no running balance to work back from, so the summary's opening is
    // used; a zero one adds no row.
    if (first) {
        opening = sum.opening;
        openingRow();
    }
    out.finish();
}

}  // namespace velto::accounts

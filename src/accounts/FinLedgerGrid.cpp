/*
 * Builds the grid in one pass over the row source, adding to a single list of lines.
 * ledgerGridLines starts from the header lines and then watches the client code: a change closes
 * the client before and opens the next. The rows must therefore come grouped by client, as a code
 * that returns later would get a second heading and separate totals. The closing step also carries
 * a client's totals into the grand totals, so it has to run once per client, the last included.
 */
#include "FinLedgerGrid.h"

#include <stdexcept>

namespace velto::accounts {

namespace {

// Counted from the margin at 0, so they match sheet columns E and F in the total formulas.
constexpr int kDebitColumn = 5;
constexpr int kCreditColumn = 6;

// The fields the grid reads, by name.
struct Fields {
    explicit Fields(const QStringList& names)
        : code(index(names, "PARTY_CD")),
          name(index(names, "PAR_NAME")),
          date(index(names, "WDATE")),
          narration(index(names, "NARR")),
          bill(index(names, "BILLNO")),
          cheque(index(names, "CHQNO")),
          debit(index(names, "DEBIT")),
          credit(index(names, "CREDIT")) {}
    static int index(const QStringList& names, const char* name) {
        // The first match wins, whatever its case. A missing name throws before a row is read,
        // rather than give a position outside the rows.
        for (int at = 0; at < names.size(); ++at)
            if (names[at].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return at;
        throw std::runtime_error(std::string("The ledger's rows have no field ") + name);
    }
    int code, name, date, narration, bill, cheque, debit, credit;
};

}  // namespace

QList<GridLine> ledgerGridHeaderLines(const LedgerGridHeader& header) {
    QList<GridLine> lines(kLedgerGridHeaderRows);
    const QString texts[4] = {header.company, header.address, header.heading, {}};
    for (int r = 0; r < 4; ++r)
        lines[r] = GridLine::title(texts[r], r == 0);
    lines[4] = GridLine::of({{},
                             QStringLiteral("Date"),
                             QStringLiteral("Narration"),
                             QStringLiteral("Billno"),
                             QStringLiteral("Chq.No"),
                             QStringLiteral("Debit"),
                             QStringLiteral("Credit"),
                             QStringLiteral("Net. Balance")},
                            true);
    return lines;
}

namespace {
GridLine boldLine(const QStringList& cells = {}) { return GridLine::of(cells, true); }
}  // namespace

// An empty address part keeps its comma: "A", "B", "" and "D" give "A,B,,D".
LedgerGridHeader ledgerGridHeader(const Session& s, const QDate& from, const QDate& to) {
    const auto& v = s.vars;
    const QString form = QStringLiteral("dd-MM-yyyy");
    // One text of the grid's head, as the ledger has always shown the address.
    const QString address = QStringList{v.compAdd1, v.compAdd2, v.compAdd3, v.compAdd4}.join(QLatin1Char(','));
    return {v.companyName, address,
            QStringLiteral("Client Financial Ledger :%1 To %2").arg(from.toString(form), to.toString(form))};
}

bool ledgerTotalsAsFormulas(const QString& company) {
    return company.startsWith(QLatin1String("COR")) || company.startsWith(QLatin1String("YAV"));
}

QList<GridLine> ledgerGridLines(const LedgerGridHeader& header, const report::RowSource& rows, bool formulas) {
    const Fields f(rows.fields());
    QList<GridLine> lines = ledgerGridHeaderLines(header);
    QString client;
    int firstRow = 0;
    Paise running, debit, credit, grandDebit, grandCredit;
    const auto closeClient = [&] {
        const int totalsRow = int(lines.size());
        GridLine totals =
            boldLine({{}, {}, QStringLiteral("** Client Totals"), {}, {}, plainAmount(debit), plainAmount(credit)});
        if (formulas) {
            // The range runs from the client's heading row to his last line, one row above the
            // totals, so the formula never includes itself. For a first client with two lines,
            // firstRow is 6 and totalsRow is 8: =SUM(E6:E8), with the totals on sheet row 9.
            totals.formulas[kDebitColumn] = QStringLiteral("=SUM(E%1:E%2)").arg(firstRow).arg(totalsRow);
            totals.formulas[kCreditColumn] = QStringLiteral("=SUM(F%1:F%2)").arg(firstRow).arg(totalsRow);
        }
        lines << totals;
        grandDebit += debit;
        grandCredit += credit;
    };
    rows.open([&](const QVariantList& row) {
        const QString code = row[f.code].toString();
        // The first row is known by the line count, not by its code: an empty code would equal the
        // initial `client` and get no heading.
        if (lines.size() == kLedgerGridHeaderRows || code != client) {
            if (lines.size() > kLedgerGridHeaderRows) {
                closeClient();
                lines << boldLine() << GridLine{};
            }
            client = code;
            running = debit = credit = {};
            lines << GridLine::title(QStringLiteral("Client:  %1   %2").arg(code, row[f.name].toString()), true);
            firstRow = int(lines.size());
        }
        const Paise d = Paise::fromAmount(row[f.debit].toDouble()), c = Paise::fromAmount(row[f.credit].toDouble());
        // Credit positive: a debit of 100 and then a credit of 250 show -100 and 150.
        running += c - d;
        debit += d;
        credit += c;
        lines << GridLine::of({{},
                               row[f.date].toDate().toString(QStringLiteral("dd-MM-yyyy")),
                               row[f.narration].toString(),
                               row[f.bill].toString(),
                               row[f.cheque].toString(),
                               d.text(),
                               c.text(),
                               running.text()});
    });
    // Without rows there is no client to close, so no totals are written.
    if (lines.size() == kLedgerGridHeaderRows)
        return lines << GridLine{};
    // No later row closes the last client; this must come before the grand totals are written,
    // which still lack his amounts.
    closeClient();
    lines
        << boldLine()
        << boldLine(
               {QString(), QStringLiteral("* Totals"), {}, {}, {}, plainAmount(grandDebit), plainAmount(grandCredit)});
    return lines;
}

}  // namespace velto::accounts

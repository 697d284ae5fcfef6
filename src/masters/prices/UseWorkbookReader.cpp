/*
 * Turns each filled row of the sheet below the heading into a PriceLine for the sink, or into a
 * bad line with one reason. Rows are handed on as they are read, so the sink may already have
 * received good ones when a bad one turns up. The day of the price is not set here, as the sheet
 * has none.
 */
#include "UseWorkbookReader.h"

#include "PriceReader.h"

#include <QLocale>

namespace velto::masters {

namespace {

// Fifteen significant digits show a double such as 83.1 as "83.1" and not with its binary tail;
// the C locale keeps the point as decimal sign.
QString textOf(const sheet::CellValue& cell) {
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* number = std::get_if<double>(&cell))
        return QLocale::c().toString(*number, 'g', 15);
    if (const auto* date = std::get_if<QDate>(&cell))
        return files::writeDdMmYyyy(*date);
    return {};
}

bool isEmpty(const sheet::SheetRow& row) {
    for (const sheet::CellValue& cell : row.cells)
        if (!files::trimmedText(textOf(cell)).isEmpty())
            return false;
    return true;
}

}  // namespace

files::ReadOutcome UseWorkbookReader::read(sheet::WorkbookReader& rows, const Sink& sink, files::BadLines& bad) const {
    sheet::SheetRow row;
    bool any = false;
    if (rows.next(row))  // the headings
        while (rows.next(row)) {
            if (isEmpty(row))
                continue;
            any = true;
            // Columns up to G are read by index, so a row that ends early is padded with blank
            // cells.
            row.cells.resize(std::max<std::size_t>(row.cells.size(), 7));
            QStringList texts;
            for (const sheet::CellValue& cell : row.cells)
                texts << textOf(cell);
            PriceLine price;
            price.line = {row.number, texts.join(u',')};
            QString fault;
            const auto failed = [&](int column, const QString& why) {
                // Only the first fault of a row is kept. Column 4 is reported as "E".
                if (fault.isEmpty())
                    fault = QStringLiteral("column %1: %2").arg(QChar(u'A' + column)).arg(why);
            };

            const QString code = files::trimmedText(texts[2]);
            if (code.size() < 3)
                failed(2, QStringLiteral("\"%1\" is no contract code").arg(code));
            if (const auto* date = std::get_if<QDate>(&row.cells[3]); date && date->isValid())
                price.expiry = *date;
            else if (std::holds_alternative<QString>(row.cells[3]))
                price.expiry = QDate::fromString(files::trimmedText(texts[3]), QStringLiteral("M/d/yyyy"));
            if (!price.expiry.isValid())
                failed(3, QStringLiteral("\"%1\" is no date").arg(texts[3]));
            // "USDFUT" gives "FUTRIRUSD" followed by the expiry. A short code or invalid date has
            // set a fault by now, so such a name never reaches the sink.
            price.contract = code.right(3) + QStringLiteral("RIR") + code.left(3) + files::writeDdMonYyyy(price.expiry);
            if (const auto* cell = std::get_if<double>(&row.cells[4])) {
                price.price = *cell;
            } else {
                const files::Parsed<double> number = files::strictNumber(texts[4]);
                if (!number)
                    failed(4, texts[4].isEmpty() ? QStringLiteral("no number") : number.reason());
                // The 0 only fills the field: the fault already recorded keeps the row from the
                // sink.
                price.price = number.valueOr(0);
            }
            const files::Parsed<double> strike = files::numberOrBlank(texts[5]);
            if (!strike)
                failed(5, strike.reason());
            price.strike = strike.valueOr(0);
            const QString letter = files::trimmedText(texts[6]);
            // "C" becomes "CE" and "P" becomes "PE"; a blank cell means a future.
            price.optionType = letter.isEmpty() ? QStringLiteral("FX") : letter + QStringLiteral("E");
            if (!fault.isEmpty())
                bad.add(files::BadLine{rows.fileName(), row.number, price.line.text, fault});
            else
                sink(std::move(price));
        }
    // Rows that were all faulty are not refused here; they are reported through the bad lines
    // alone.
    if (!any)
        return files::ReadOutcome::refused(NoPriceLine, QStringLiteral("%1 holds no price line.").arg(rows.fileName()));
    return {};
}

}  // namespace velto::masters

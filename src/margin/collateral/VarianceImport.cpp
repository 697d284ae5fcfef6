/*
 * Imports haircuts for the scrip master from an NSE text file or a BSE workbook, and the list of
 * valid scrips from a text file. The two rate imports stage their records in a work table and then
 * apply them with set-wide updates, storing 100 less the margin rate. The list import writes
 * straight into VARSCRIP, which the NSE import consults when it matches by ISIN. Each import reads
 * on past a bad line to report the faults together, and commits only when there are none.
 */
#include "VarianceImport.h"

#include "CheckedColumns.h"
#include "CollateralImportResult.h"
#include "VarFile.h"
#include "WorkTable.h"
#include "platform/db/Dialect.h"
#include "platform/dialogs/ImportDone.h"
#include "platform/files/ValueSense.h"
#include "platform/format/Format.h"
#include "platform/loader/BulkLoader.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

// Both rate imports use this name with different columns, so each has the table made afresh before
// it writes.
const QString kRecords = QStringLiteral("VAR_RECORDS");

// The list import's messages carry no icon and the program's own title.
ui::Message plain(const QString& text) { return {ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok}; }

// One UPDATE sets every scrip a record names; where several records name
// one scrip the later line wins, as it did when each record was applied in
// turn. `match` ties a staged record to the scrip master's row.
QString updateByRecords(const Session& s, const QString& match, const QString& scrips) {
    const QString latest = QStringLiteral("(SELECT %2 FROM %1 WHERE V_LINE = (SELECT MAX(V_LINE) FROM %1 WHERE %3))");
    return QStringLiteral("UPDATE %1 SET VARIANCE = %2, VARIANCE_NOELM = %3 WHERE %4EXISTS (SELECT 1 FROM %5 WHERE %6)")
        .arg(s.table(tables::SHAREMST), latest.arg(kRecords, QStringLiteral("V_VAR"), match),
             latest.arg(kRecords, QStringLiteral("V_NOELM"), match), scrips, kRecords, match);
}

QString nseUpdate(const Session& s, const NseVarianceRequest& r) {
    if (r.basis == VarianceBasis::Isin)
        // An empty valid-scrip list narrows nothing; its symbols are
        // compared as the list stored them.
        return updateByRecords(s, QStringLiteral("V_ISIN = TRIM(ISINCODE)"),
                               QStringLiteral("(NOT EXISTS (SELECT 1 FROM %1) OR SH_SYMBOL IN (SELECT SYMBOL FROM %1)) "
                                              "AND ")
                                   .arg(s.table(tables::VARSCRIP)));
    // Records match by symbol alone and just EQ scrips are updated, so a BE record also reaches
    // the EQ scrip. If the file has both, the later line wins.
    if (r.mergeBeIntoEq)
        return updateByRecords(s, QStringLiteral("V_SYMBOL = TRIM(SH_SYMBOL)"),
                               QStringLiteral("TRIM(SH_SERIES) = 'EQ' AND "));
    return updateByRecords(s, QStringLiteral("V_SYMBOL = TRIM(SH_SYMBOL) AND V_SERIES = TRIM(SH_SERIES)"), QString());
}

QStringList fieldsOf(const QString& text) { return *files::splitFields(text, u',', files::Quoting::None); }

QString cellText(const sheet::CellValue& cell) {
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* number = std::get_if<double>(&cell))
        return format::plainForm(*number);
    if (const auto* date = std::get_if<QDate>(&cell))
        return files::writeDdMmYyyy(*date);
    return {};
}

// A number typed as text is accepted if the whole text is a number. A date or an empty cell gives
// none.
std::optional<double> cellNumber(const sheet::CellValue& cell) {
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (const auto* text = std::get_if<QString>(&cell))
        if (const files::Parsed<double> read = files::strictNumber(*text))
            return *read;
    return std::nullopt;
}

// A row without any cells counts as empty too.
bool emptyRow(const sheet::SheetRow& row) {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const sheet::CellValue& cell) { return cellText(cell).trimmed().isEmpty(); });
}

}  // namespace

RunResult VarianceImport::nse(const NseVarianceRequest& r) const {
    if (r.path.trimmed().isEmpty())
        return importEnded(Outcome::Refused, importMessage("Validate", QStringLiteral("Please Specify The File Name"),
                                                           ui::Icon::Warning));
    if (!QFileInfo(r.path).isFile())
        return importEnded(Outcome::Refused,
                           importMessage("Validate", QStringLiteral("Invalid File. Name"), ui::Icon::Warning));
    return failuresShown([&] {
        db::Connection& c = s_.db();
        // The work table is made before the transaction opens. On engines such as Oracle, a table
        // definition run inside it would commit the work done so far.
        freshWorkTable(c, kRecords,
                       QStringLiteral("(V_LINE NUMBER, V_SYMBOL VARCHAR2(4000), V_SERIES VARCHAR2(4000), "
                                      "V_ISIN VARCHAR2(4000), V_VAR NUMBER, V_NOELM NUMBER)"));
        files::LineReader reader(r.path);
        files::Line line;
        // This takes the header off the reader, so the loop below starts with the second line.
        if (!reader.next(line))
            return importEnded(Outcome::Failed,
                               importMessage("Error", QStringLiteral("%1 is empty.").arg(r.path), ui::Icon::Critical));
        files::BadLines bad;
        const files::Parsed<QDate> fileDate = varFileDate(line.text);
        // A bad header date is noted and reading goes on, so that the user sees it together with
        // the faulty records. The date is used again only after the check that nothing was noted.
        if (!fileDate)
            bad.add(reader, line, fileDate.reason());
        const CheckedColumns scrips(s_, tables::SHAREMST);
        db::Transaction transaction(c);
        qint64 records = 0;
        {
            // The writer has a block of its own, so it is finished and gone before the updates
            // read the table.
            loader::TableWriter writer(c, loader::TableName{QString(), kRecords},
                                       {"V_LINE", "V_SYMBOL", "V_SERIES", "V_ISIN", "V_VAR", "V_NOELM"});
            while (reader.next(line)) {
                const std::optional<files::Parsed<VarRecord>> record = varRecord(line.text);
                // No value at all means the line is not a detail record and is passed over; a
                // value holding a failure is a fault to report.
                if (!record)
                    continue;
                if (!*record) {
                    bad.add(reader, line, record->reason());
                    continue;
                }
                const VarRecord& var = **record;
                // A margin rate of 12.5 is stored as 87.5, the percentage of its value at which
                // the scrip counts.
                const files::Parsed<QVariant> variance = scrips.check("VARIANCE", 100.0 - var.rate);
                const files::Parsed<QVariant> noElm = scrips.check("VARIANCE_NOELM", 100.0 - var.noElmRate);
                // Both values are looked at, so a line with two faults reports both.
                for (const files::Parsed<QVariant>* value : {&variance, &noElm})
                    if (!*value)
                        bad.add(reader, line, value->reason());
                // After the first fault nothing more is staged, but the remaining lines are still
                // read for theirs.
                if (!variance || !noElm || !bad.isEmpty())
                    continue;
                writer.integer(line.number);
                writer.text(var.symbol);
                writer.text(var.series);
                writer.text(var.isin);
                writer.value(*variance);
                writer.value(*noElm);
                writer.endRow();
                ++records;
            }
            if (!bad.isEmpty())
                return faultyFile(r.path, std::move(bad));
            writer.finish();
        }
        // This must come before the update by records. A scrip the file does not name ends at 0,
        // and so counts for nothing, instead of keeping the percentage of an earlier file.
        c.execute(QStringLiteral("UPDATE %1 SET VARIANCE = 0, VARIANCE_NOELM = 0").arg(s_.table(tables::SHAREMST)));
        c.execute(nseUpdate(s_, r));
        const QString days = s_.table(tables::VARDATE);
        // Importing a file of the same date again adds no second row for that date.
        if (!c.queryRow(QStringLiteral("SELECT 1 FROM %1 WHERE VARDATE = ?").arg(days), {*fileDate}))
            c.execute(QStringLiteral("INSERT INTO %1 (VARDATE) VALUES (?)").arg(days), {*fileDate});
        transaction.commit();
        return importEnded(
            Outcome::Done,
            importMessage("Message", QStringLiteral("Variance SuccessFully Updated"), ui::Icon::Information), records);
    });
}

// Fills in just the scrips whose VARIANCE is 0 or NULL, so percentages set by the NSE import
// stand. The NSE import resets every scrip, so it has to run first if both are to count. With
// rates of 100 in row 3 and 40 in row 7 for one scrip, row 3 gives 0 and is passed over, and row 7
// gives 60. VARIANCE_NOELM is left as it was.
RunResult VarianceImport::bse(const QString& path) const {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return importEnded(Outcome::Refused,
                           importMessage("Validate", QStringLiteral("Not A valid File Name"), ui::Icon::Warning));
    return failuresShown([&] {
        db::Connection& c = s_.db();
        freshWorkTable(c, kRecords, QStringLiteral("(V_LINE NUMBER, V_SYMBOL VARCHAR2(4000), V_VAR NUMBER)"));
        sheet::WorkbookReader book(path);
        const CheckedColumns scrips(s_, tables::SHAREMST);
        files::BadLines bad;
        db::Transaction transaction(c);
        qint64 records = 0;
        {
            loader::TableWriter writer(c, loader::TableName{QString(), kRecords}, {"V_LINE", "V_SYMBOL", "V_VAR"});
            sheet::SheetRow row;
            bool headings = true;
            while (book.next(row)) {
                // exchange gives true once, so the first row is skipped as headings whatever it
                // holds. Blank rows are skipped without a report.
                if (std::exchange(headings, false) || emptyRow(row))
                    continue;
                // The rate is in the fifth cell, column E. A row that ends before it gets an empty
                // cell, and is then reported for having no number.
                const sheet::CellValue rateCell = row.cells.size() > 4 ? row.cells[4] : sheet::CellValue{};
                const std::optional<double> rate = cellNumber(rateCell);
                const QString symbol = row.cells.empty() ? QString() : cellText(row.cells[0]);
                if (!rate) {
                    bad.add({book.fileName(), row.number, symbol,
                             QStringLiteral("the rate \"%1\" is no number").arg(cellText(rateCell))});
                    continue;
                }
                // The range is tested on the rate as given, so the message speaks of the sheet's
                // own figure and not of 100 less it.
                if (const files::Parsed<double> percentage = files::sensiblePercentage(*rate); !percentage) {
                    bad.add({book.fileName(), row.number, symbol,
                             QStringLiteral("the rate (column E): %1").arg(percentage.reason())});
                    continue;
                }
                const files::Parsed<QVariant> variance = scrips.check("VARIANCE", 100.0 - *rate);
                if (!variance) {
                    bad.add({book.fileName(), row.number, symbol, variance.reason()});
                    continue;
                }
                // From the first fault on, rows are checked but no longer staged.
                if (!bad.isEmpty())
                    continue;
                writer.integer(row.number);
                writer.text(symbol);
                writer.value(*variance);
                writer.endRow();
                ++records;
            }
            if (!bad.isEmpty())
                return faultyFile(path, std::move(bad));
            writer.finish();
        }
        // Each row once filled the scrips still at 0, in the sheet's order:
        // the first row that gives a scrip a percentage other than 0 stands.
        c.execute(QStringLiteral("UPDATE %1 SET VARIANCE = COALESCE((SELECT V_VAR FROM %2 WHERE V_LINE = (SELECT "
                                 "MIN(V_LINE) FROM %2 WHERE V_SYMBOL = BSE_SYMBOL AND V_VAR <> 0)), 0) WHERE "
                                 "COALESCE(VARIANCE, 0) = 0 AND EXISTS (SELECT 1 FROM %2 WHERE V_SYMBOL = BSE_SYMBOL)")
                      .arg(s_.table(tables::SHAREMST), kRecords));
        transaction.commit();
        return importEnded(
            Outcome::Done,
            importMessage("Message", QStringLiteral("File Successfully imported"), ui::Icon::Information), records);
    });
}

// Replaces the whole list. A file without one usable line still succeeds and leaves the list
// empty, which the NSE import by ISIN takes as no restriction.
RunResult VarianceImport::validScrips(const QString& path) const {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return importEnded(Outcome::Refused, plain(QStringLiteral("Invalid File.")));
    return failuresShown([&] {
        db::Connection& c = s_.db();
        const CheckedColumns list(s_, tables::VARSCRIP);
        files::LineReader reader(path);
        files::BadLines bad;
        db::Transaction transaction(c);
        // The delete shares the transaction with the new rows, so it is not committed when a line
        // is faulty.
        c.execute(QStringLiteral("DELETE FROM %1").arg(s_.table(tables::VARSCRIP)));
        qint64 records = 0;
        {
            loader::TableWriter writer(c, loader::TableName{s_.owner(tables::VARSCRIP), tables::VARSCRIP.text()},
                                       {"SLNO", "SYMBOL", "SCRIPNAME"});
            files::Line line;
            while (reader.next(line)) {
                const QStringList fields = fieldsOf(line.text);
                // A line without a number, a symbol and a name, such as a heading, is passed over
                // silently. Only a line that has all three can be reported as faulty.
                if (fields.size() < 3 || !files::strictNumber(fields[0]) || files::trimmedText(fields[1]).isEmpty() ||
                    files::trimmedText(fields[2]).isEmpty())
                    continue;
                // The list was once written into the statement's text, where
                // an apostrophe would have ended it.
                const std::pair<const char*, QVariant> given[] = {
                    {"SLNO", fields[0]},
                    {"SYMBOL", QString(fields[1]).replace(u'\'', u' ')},
                    {"SCRIPNAME", QString(fields[2]).replace(u'\'', u' ')}};
                QVariantList values;
                for (const auto& [column, text] : given) {
                    const files::Parsed<QVariant> value = list.check(column, text);
                    if (!value)
                        bad.add(reader, line, value.reason());
                    // The empty value merely keeps the positions; a row containing one is not
                    // written, because its fault has been noted by then.
                    values << (value ? *value : QVariant());
                }
                if (!bad.isEmpty())
                    continue;
                // The values go out in the order of `given`, which must match the writer's column
                // list.
                for (const QVariant& value : values)
                    writer.value(value);
                writer.endRow();
                ++records;
            }
            if (!bad.isEmpty())
                return faultyFile(path, std::move(bad));
            writer.finish();
        }
        // The old list's removal and the new rows take effect together here.
        transaction.commit();
        return importEnded(Outcome::Done, ui::importDone(QStringLiteral("File imported successfully.")), records);
    });
}

}  // namespace velto::margin

#include "NcdexObligationFile.h"

#include "ObligationFields.h"

#include <QDir>
#include <QRegularExpression>

namespace velto::commodity {

namespace {

constexpr int kHeaderFields = 5;
constexpr int kFields = 8;
constexpr ObligationField kNumber{1, "delivery or receipt number"};
constexpr ObligationField kSymbol{2, "symbol"};
constexpr ObligationField kWarehouse{3, "warehouse"};
constexpr ObligationField kIsin{4, "ISIN"};
constexpr ObligationField kDeliverQty{5, "quantity to deliver"};
constexpr ObligationField kReceiveQty{6, "quantity to receive"};
constexpr ObligationField kDeliverValue{7, "value of the delivery"};
constexpr ObligationField kReceiveValue{8, "value of the receipt"};

// The header's date as the exchange writes it (DDMMYYYY, its first eight
// characters, blanks kept) against the report date: compared as text, so
// that a file of another day is never taken for this one.
bool ofDate(const QString& field, const QDate& reportDate) {
    const QString text = field.left(8);
    return text.size() == 8 &&
           text.left(2) + u'-' + text.mid(2, 2) + u'-' + text.mid(4, 4) == files::writeDdMmYyyy(reportDate);
}

// Whether the text is a day of the calendar written DDMMYYYY.
bool isDate(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8}$"));
    return digits.match(text).hasMatch() &&
           QDate(text.mid(4, 4).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt()).isValid();
}

}  // namespace

QString NcdexObligationFile::name() const { return QStringLiteral("NCDEX delivery obligation file"); }

QString NcdexObligationFile::accepts() const {
    return QStringLiteral(
        "a header line (date DDMMYYYY in field 3, settlement type 4, settlement number 5), then one obligation a "
        "line, fields separated by \",\": number, symbol, warehouse, ISIN, quantities to deliver and to receive, "
        "values of the delivery and of the receipt");
}

files::ReadOutcome NcdexObligationFile::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    if (!lines.next(line))
        return files::ReadOutcome::refused(kEmptyFile, QStringLiteral("the file is empty"));
    const files::Record header = *files::splitRecord(line, QLatin1Char(','), files::Quoting::None);
    // A header without a date where this layout has it is another file,
    // not this file of another day.
    if (header.size() < kHeaderFields || !isDate(files::trimmedText(header.field(2))))
        return files::ReadOutcome::refused(
            files::ReadOutcome::kOtherLayout,
            QStringLiteral("The file %1 is not an %2: its first line has no date (DDMMYYYY) in field 3.")
                .arg(QDir::toNativeSeparators(lines.fileName()), name()));
    if (!ofDate(header.field(2), reportDate_))
        return files::ReadOutcome::refused(kFileOfAnotherDate, QStringLiteral("File Doesn't Belongs To Given Date"));
    // An obligation stored twice would be allocated and posted twice.
    files::RepeatedKeys obligations;
    while (lines.next(line)) {
        const std::optional<files::Record> record = obligationRecord(lines, line, kFields, bad);
        if (!record)
            continue;
        ObligationLine o;
        o.line = line.number;
        o.text = line.text;
        o.settlementType = header.field(3);
        o.settlementNo = header.field(4);
        o.delvRecvNo = trimmedField(*record, kNumber);
        o.symbol = trimmedField(*record, kSymbol);
        o.warehouse = trimmedField(*record, kWarehouse);
        o.isin = trimmedField(*record, kIsin);
        const auto deliverQty = numberField(lines, line, *record, kDeliverQty, bad);
        const auto receiveQty = numberField(lines, line, *record, kReceiveQty, bad);
        const auto deliverValue = numberField(lines, line, *record, kDeliverValue, bad);
        const auto receiveValue = numberField(lines, line, *record, kReceiveValue, bad);
        if (!deliverQty || !receiveQty || !deliverValue || !receiveValue)
            continue;
        if (const std::optional<QString> repeated = obligations.repeated(
                QStringList{o.delvRecvNo, o.symbol, o.warehouse, o.isin}.join(QChar(0)), line.number)) {
            bad.add(lines, line, *repeated);
            continue;
        }
        // Older versions took such a line's quantity from the line before it.
        if (*deliverQty == 0 && *receiveQty == 0) {
            bad.add(lines, line,
                    QStringLiteral("fields %1 and %2: neither a quantity to deliver nor one to receive")
                        .arg(kDeliverQty.position)
                        .arg(kReceiveQty.position));
            continue;
        }
        o.deliverQty = *deliverQty;
        o.receiveQty = *receiveQty;
        o.deliverValue = *deliverValue;
        o.receiveValue = *receiveValue;
        sink(std::move(o));
    }
    return {};
}

}  // namespace velto::commodity

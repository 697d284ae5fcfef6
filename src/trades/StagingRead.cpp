#include "StagingTables.h"

#include "platform/files/ValueSense.h"
#include "platform/loader/BulkLoader.h"

#include <bit>

// Reading a trade into the values the work table takes, each checked as
// the day's table would take it: the half of staging that touches no
// connection and may run on the reading thread.
namespace velto::trades {

namespace {

QVariant text(const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); }

}  // namespace

bool StagingWriter::ofTheDay(const StagedTrade& trade) {
    if (!trade.tradeDate.isValid())
        return true;
    const files::Parsed<QDate> day = files::ofDayChosen(trade.tradeDate, day_);
    if (!day)
        bad_.add({{},
                  trade.sourceLine,
                  trade.sourceText.isEmpty() ? trade.tradeNo : trade.sourceText,
                  QStringLiteral("TRADE_DATE: %1").arg(day.reason())});
    return bool(day);
}

bool StagingWriter::read(int column, const StagedTrade& trade) {
    // Values the day's column stores as the trade gives them are written
    // straight from the trade; only the others go through the checker's
    // typed values (a variant per value cost more than the row's insert).
    Cell& cell = cells_[std::size_t(column)];
    const auto checked = [&](const QVariant& value) {
        files::Parsed<QVariant> fit = checker_->check(column, value);
        if (!fit) {
            bad_.add({{},
                      trade.sourceLine,
                      trade.sourceText.isEmpty() ? trade.tradeNo : trade.sourceText,
                      QStringLiteral("%1: %2").arg(columns_[column], fit.reason())});
            return false;
        }
        cell.value = *std::move(fit);
        cell.as = Cell::As::Checked;
        return true;
    };
    cell.as = Cell::As::Null;
    if (!cell.field)
        return true;
    if (const QString StagedTrade::*textField = cell.field->text) {
        const QString& text = trade.*textField;
        if (text.isEmpty())
            return true;
        if (!checker_->takesAsItIs(column, text))
            return checked(text);
        cell.text = text;
        cell.as = cell.numeric ? Cell::As::NumberText : Cell::As::Text;
    } else if (const std::optional<double> StagedTrade::*numberField = cell.field->number) {
        const std::optional<double>& number = trade.*numberField;
        if (!number)
            return true;
        const std::optional<qint64> whole = checker_->wholeNumber(column, *number);
        if (whole) {
            cell.whole = *whole;
            cell.as = Cell::As::Whole;
            return true;
        }
        // A file gives a contract's price line after line: the number the
        // line before gave the column is not checked again.
        const quint64 bits = std::bit_cast<quint64>(*number);
        if (cell.checkedNumber == bits) {
            cell.as = Cell::As::Checked;
            return true;
        }
        if (!checked(*number))
            return false;
        cell.checkedNumber = bits;
    } else {
        const QDate& day = trade.*(cell.field->day);
        if (!day.isValid())
            return true;
        if (!cell.date)
            return checked(day);
        cell.day = day;
        cell.as = Cell::As::Day;
    }
    return true;
}

void StagedRows::clear() {
    values_.clear();
    texts_.clear();
    checked_.clear();
    rows_ = 0;
}

bool StagingWriter::prepare(const StagedTrade& trade, StagedRows& rows) {
    // Every value is read before any is kept: a line with a value the
    // day's table cannot hold writes nothing.
    if (!ofTheDay(trade))
        return false;
    for (int i = 0; i < columns_.size(); ++i)
        if (!read(i, trade))
            return false;
    if (numbersAscend_)
        noteTradeNumber();
    summarize();
    using As = StagedRows::As;
    const auto keepText = [&](As as, QStringView view) {
        rows.values_.push_back({as, qint32(view.size()), rows.texts_.size()});
        rows.texts_.append(view);
    };
    const auto keepWhole = [&](qint64 whole) { rows.values_.push_back({As::Whole, 0, whole}); };
    const auto keepChecked = [&](const QVariant& value) {
        rows.values_.push_back({As::Checked, 0, qint64(rows.checked_.size())});
        rows.checked_.push_back(value);
    };
    for (const Cell& cell : cells_) {
        if (!cell.field)
            continue;
        switch (cell.as) {
        case As::Null:
            rows.values_.push_back({});
            break;
        case As::Text:
        case As::NumberText:
            keepText(cell.as, cell.text);
            break;
        case As::Whole:
            keepWhole(cell.whole);
            break;
        case As::Day:
            rows.values_.push_back({As::Day, 0, cell.day.toJulianDay()});
            break;
        case As::Checked:
            keepChecked(cell.value);
            break;
        }
    }
    keepChecked(text(trade.validCode));
    keepWhole(++seq_);
    keepWhole(trade.sourceLine);
    keepWhole(trade.oneOrderLine ? 1 : 0);
    ++rows.rows_;
    return true;
}

void StagingWriter::noteTradeNumber() {
    if (tradeNoColumn_ < 0) {
        numbersAscend_ = false;
        return;
    }
    const Cell& cell = cells_[std::size_t(tradeNoColumn_)];
    std::optional<qint64> number;
    switch (cell.as) {
    case StagedRows::As::Null:
        // An empty number equals no other line's.
        return;
    case StagedRows::As::Whole:
        number = cell.whole;
        break;
    case StagedRows::As::NumberText: {
        // A number as written: whole digits are the integer stored; any
        // other is left to the work table to compare.
        bool whole = false;
        const qint64 digits = cell.text.toLongLong(&whole);
        if (whole)
            number = digits;
        break;
    }
    default:
        break;
    }
    numbersAscend_ = number && (!lastTradeNo_ || *number > *lastTradeNo_);
    lastTradeNo_ = number;
}

void StagingWriter::summarize() {
    if (!summarizing_ || !summary_.usable())
        return;
    // A column's value as written: a text as the trade gives it, or as the
    // checker made it; nothing for a value of another kind.
    const auto textOf = [&](std::size_t part) -> std::optional<QStringView> {
        const Cell& cell = cells_[std::size_t(summaryColumns_[part])];
        switch (cell.as) {
        case StagedRows::As::Null:
            return QStringView();
        case StagedRows::As::Text:
        case StagedRows::As::NumberText:
            return cell.text;
        case StagedRows::As::Checked:
            if (cell.value.typeId() != QMetaType::QString)
                return std::nullopt;
            summaryTexts_[part] = cell.value.toString();
            return QStringView(summaryTexts_[part]);
        default:
            return std::nullopt;
        }
    };
    std::array<QStringView, 8> texts;
    for (std::size_t part = 0; part < texts.size(); ++part) {
        const std::optional<QStringView> text = textOf(part);
        if (!text) {
            summary_.forget();
            return;
        }
        texts[part] = *text;
    }
    const Cell& day = cells_[std::size_t(summaryColumns_[8])];
    const Cell& flag = cells_[std::size_t(summaryColumns_[9])];
    if (day.as != StagedRows::As::Day && day.as != StagedRows::As::Null) {
        summary_.forget();
        return;
    }
    summary_.add({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7],
                  day.as == StagedRows::As::Day ? day.day : QDate(), flag.as == StagedRows::As::Null});
}

}  // namespace velto::trades

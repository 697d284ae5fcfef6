/*
 * Feeds a report its texts, switches and rows, and writes it out as paginated text. Setters change
 * the report's own copy of the layout, found by name whatever the case. Rows arrive by two paths:
 * those held in memory are checked against the layout and sorted here, while a RowSource is
 * checked but keeps its own order. Either path replaces the report's rows last, so a failed check
 * leaves the former ones in place. Texts, switches and paper size must be set before the rendering
 * that is to show them.
 */
#include "Report.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include "Composer.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <algorithm>

namespace velto::report {

ReportError::ReportError(const QString& detail)
    : std::runtime_error((QLatin1String(kErrorMarker) + QLatin1String(": ") + detail).toStdString()) {}

Report::Report(Layout layout) : layout_(std::move(layout)) {}

void Report::setText(const QString& object, const QString& text) {
    bool found = false;
    detail::forEachBand(layout_, [&](Band& band) {
        for (Line& line : band.lines)
            for (Item& item : line)
                if (item.kind == Item::Kind::Text && !item.name.isEmpty() &&
                    item.name.compare(object, Qt::CaseInsensitive) == 0) {
                    item.text = text;
                    found = true;
                }
    });
    if (!found)
        throw ReportError(QStringLiteral("report %1 has no text object %2").arg(layout_.name, object));
}

// The reference points into this report's layout, so writing through it changes the next
// rendering. If several bands share the name, the last one visited is returned and the others stay
// as they are.
Band& Report::band(const QString& name) {
    Band* found = nullptr;
    detail::forEachBand(layout_, [&](Band& band) {
        if (band.name.compare(name, Qt::CaseInsensitive) == 0)
            found = &band;
    });
    if (found)
        return *found;
    throw ReportError(QStringLiteral("report %1 has no section %2").arg(layout_.name, name));
}

void Report::setSuppressed(const QString& name, bool suppressed) { band(name).suppressed = suppressed; }

void Report::setNewPageAfter(const QString& name, bool newPage) { band(name).newPageAfter = newPage; }

void Report::setDataSource(db::Query& query) {
    ReportData data;
    for (int i = 0; i < query.columnCount(); ++i)
        data.fields << query.columnName(i);
    // Runs once, with the first row current or after the loop when there was none, so that even an
    // empty result has a kind for each column.
    auto readKinds = [&] {
        for (int i = 0; i < query.columnCount(); ++i)
            data.kinds.push_back(query.fieldKind(i));
    };
    while (query.next()) {
        if (data.rows.empty())
            readKinds();
        QVariantList row;
        for (int i = 0; i < query.columnCount(); ++i)
            row << query.value(i);
        data.rows.push_back(std::move(row));
    }
    if (data.rows.empty())
        readKinds();
    setDataSource(std::move(data));
}

namespace {

// Each row must be as wide as the field list. With three fields and two kinds, column 2 is judged
// by its values; a column of nulls counts as text.
db::FieldKind kindOf(const ReportData& data, int column) {
    if (column < int(data.kinds.size()))
        return data.kinds[column];
    // Rows handed over without kinds: the first value that is not null tells.
    for (const auto& row : data.rows)
        if (!row[column].isNull())
            return detail::kindOfValue(row[column]);
    return db::FieldKind::Text;
}

}  // namespace

void Report::setDataSource(ReportData data) {
    for (QString& field : data.fields)
        field = field.toUpper();
    // Checked before sorting, which looks the layout's fields up.
    detail::checkFields(layout_, RowSource::held(data.fields, {}));
    std::vector<db::FieldKind> kinds;
    kinds.reserve(data.fields.size());
    for (int col = 0; col < data.fields.size(); ++col)
        kinds.push_back(kindOf(data, col));
    // Group fields come first, outermost leading, so that a group's rows lie together. Grouped by
    // CLIENT and sorted by descending NO, the rows (B,1), (A,1), (A,2) become (A,2), (A,1), (B,1).
    std::vector<std::pair<int, bool>> keys;  // column, descending
    keys.reserve(layout_.groups.size() + layout_.sort.size());
    for (const Group& group : layout_.groups)
        keys.emplace_back(data.fields.indexOf(group.field.toUpper()), false);
    for (const SortKey& key : layout_.sort)
        keys.emplace_back(data.fields.indexOf(key.field.toUpper()), key.descending);
    // Stable, so rows equal in every key keep the order they came in, as do all rows when the
    // layout has no keys.
    std::stable_sort(data.rows.begin(), data.rows.end(), [&](const QVariantList& a, const QVariantList& b) {
        for (const auto& [col, descending] : keys) {
            const int c = detail::compareValues(a[col], b[col], kinds[col]);
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    rows_ = RowSource::held(std::move(data.fields), std::move(data.rows), std::move(kinds));
}

void Report::setDataSource(RowSource rows) {
    rows = rows.withUpperCaseFields();
    detail::checkFields(layout_, rows);
    rows_ = std::move(rows);
}

Report Report::held() const {
    Report copy(*this);
    // Rows already held come with the copy; others are collected on the calling thread and not
    // sorted, being in the layout's order already.
    if (!rows_.heldRows()) {
        ReportData data = rows_.collect();
        copy.rows_ = RowSource::held(std::move(data.fields), std::move(data.rows), std::move(data.kinds));
    }
    return copy;
}

void Report::setUserPaperSize(int length, int width) {
    if (length <= 0 || width <= 0)
        throw ReportError(QStringLiteral("paper size %1 by %2 of report %3").arg(length).arg(width).arg(layout_.name));
    // Tenths become millimetres: 2400 by 3500 gives a page 240 mm high and 350 mm wide.
    layout_.page.heightMm = length / 10.0;
    layout_.page.widthMm = width / 10.0;
}

void Report::exportText(const QString& path, const TextExport& options) const {
    files::SaveFile file(path);
    if (!files::openPrivate(file))
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    textPages(options, [&](const QString& page) {
        // Encoded before writing because write() counts bytes, not characters: "é" is one
        // character but two bytes in UTF-8. A short write throws, so commit() is not reached.
        const QByteArray bytes = page.toUtf8();
        if (file.write(bytes) != bytes.size())
            throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    });
    if (!file.commit())
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace velto::report

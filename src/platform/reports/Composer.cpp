#include "Composer.h"

#include "platform/format/Format.h"

#include <QDateTime>
#include <algorithm>

namespace velto::report::detail {

namespace {

// The rows that a band instance shows: `row` gives its fields; positions
// `first` to `last` of the sorted rows are what its sums and counts cover.
struct Scope {
    int row = -1;
    int first = 0;
    int last = -1;
};

struct Block {
    const Band* band;
    Scope scope;
};

db::FieldKind kindOf(const ReportData& data, int column) {
    if (column < int(data.kinds.size()))
        return data.kinds[column];
    // Rows handed over without kinds: the first value that is not null tells.
    for (const auto& row : data.rows) {
        const QVariant& v = row[column];
        if (v.isNull())
            continue;
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return db::FieldKind::Date;
        bool number = false;
        v.toDouble(&number);
        return number && v.typeId() != QMetaType::QString ? db::FieldKind::Number : db::FieldKind::Text;
    }
    return db::FieldKind::Text;
}

int compareValues(const QVariant& a, const QVariant& b, db::FieldKind kind) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    switch (kind) {
    case db::FieldKind::Number: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case db::FieldKind::Date: {
        const QDateTime x = db::toDateTime(a), y = db::toDateTime(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case db::FieldKind::Text:
        break;
    }
    return QString::compare(a.toString(), b.toString());
}

int lineCount(const Band& band) { return band.suppressed ? 0 : int(band.lines.size()); }

class Composer {
public:
    Composer(const Layout& layout, const ReportData& data, int linesPerPage)
        : layout_(layout), data_(data), linesPerPage_(linesPerPage) {
        for (int col = 0; col < data.fields.size(); ++col)
            kinds_.push_back(kindOf(data, col));
    }

    std::vector<ComposedPage> run() {
        sortRows();
        for (const Block& block : blocks())
            place(block);
        if (!open_)
            startPage(wholeReport());
        finishPage();
        return std::move(pages_);
    }

private:
    int column(const QString& field) const { return data_.fields.indexOf(field.toUpper()); }
    const QVariant& value(int row, int col) const { return data_.rows[row][col]; }
    Scope wholeReport() const {
        return {order_.empty() ? -1 : order_.back(), 0, int(order_.size()) - 1};
    }

    void sortRows() {
        std::vector<std::pair<int, bool>> keys;  // column, descending
        for (const Group& group : layout_.groups)
            keys.emplace_back(column(group.field), false);
        for (const SortKey& key : layout_.sort)
            keys.emplace_back(column(key.field), key.descending);
        order_.resize(data_.rows.size());
        for (size_t i = 0; i < order_.size(); ++i)
            order_[i] = int(i);
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            for (const auto& [col, descending] : keys) {
                const int c = compareValues(value(a, col), value(b, col), kinds_[col]);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
    }

    // The outermost group level whose value changes at sorted position p
    // (0 at the first row; the number of groups when none changes).
    int breakLevel(int p) const {
        if (p == 0 || p >= int(order_.size()))
            return 0;
        const int levels = int(layout_.groups.size());
        for (int g = 0; g < levels; ++g) {
            const int col = column(layout_.groups[g].field);
            if (compareValues(value(order_[p], col), value(order_[p - 1], col), kinds_[col]) != 0)
                return g;
        }
        return levels;
    }

    std::vector<Block> blocks() const {
        std::vector<Block> out;
        const int n = int(order_.size());
        const int levels = int(layout_.groups.size());
        std::vector<int> starts(levels, 0);
        std::vector<int> breaks(n + 1);
        for (int p = 0; p <= n; ++p)
            breaks[p] = breakLevel(p);
        for (int p = 0; p < n; ++p) {
            for (int g = breaks[p]; g < levels; ++g) {
                int end = p + 1;
                while (end < n && breaks[end] > g)
                    ++end;
                starts[g] = p;
                out.push_back({&layout_.groups[g].header, {order_[p], p, end - 1}});
            }
            out.push_back({&layout_.detail, {order_[p], p, p}});
            for (int g = levels - 1; g >= breaks[p + 1]; --g)
                out.push_back({&layout_.groups[g].footer, {order_[p], starts[g], p}});
        }
        out.push_back({&layout_.reportFooter, wholeReport()});
        return out;
    }

    QString itemText(const Item& item, const Scope& scope, bool& numeric) const {
        numeric = false;
        switch (item.kind) {
        case Item::Kind::Text:
            return item.text;
        case Item::Kind::Rule:
            return {};
        case Item::Kind::PageNumber:
            return QString::number(pages_.size() + 1);
        case Item::Kind::Field: {
            if (scope.row < 0)
                return {};
            const int col = column(item.name);
            const db::FieldKind kind = kinds_[col];
            numeric = kind == db::FieldKind::Number;
            return format::formatValue(value(scope.row, col), item.format, kind);
        }
        case Item::Kind::Sum: {
            numeric = true;
            const int col = column(item.name);
            double sum = 0;
            for (int p = scope.first; p <= scope.last; ++p)
                sum += value(order_[p], col).toDouble();
            return format::formatValue(sum, item.format, db::FieldKind::Number);
        }
        case Item::Kind::Count: {
            numeric = true;
            const int col = item.name.isEmpty() ? -1 : column(item.name);
            int count = 0;
            for (int p = scope.first; p <= scope.last; ++p)
                count += col < 0 || !value(order_[p], col).isNull();
            return QString::number(count);
        }
        }
        return {};
    }

    PlacedLine resolve(const Line& line, const Scope& scope) const {
        PlacedLine out;
        for (const Item& item : line) {
            bool numeric = false;
            QString text = itemText(item, scope, numeric);
            out.push_back({&item, std::move(text), numeric});
        }
        return out;
    }

    void append(const Band& band, const Scope& scope) {
        if (band.suppressed)
            return;
        for (const Line& line : band.lines)
            current_.push_back(resolve(line, scope));
    }

    int bodyCapacity() const {
        const int header = (pages_.empty() ? lineCount(layout_.reportHeader) : 0) + lineCount(layout_.pageHeader);
        return linesPerPage_ - header - lineCount(layout_.pageFooter);
    }

    void startPage(const Scope& scope) {
        if (linesPerPage_ > 0 && bodyCapacity() <= 0)
            throw ReportError(QStringLiteral("a page of %1 lines leaves no room below the headings of report %2")
                                  .arg(linesPerPage_)
                                  .arg(layout_.name));
        current_.clear();
        if (pages_.empty())
            append(layout_.reportHeader, scope);
        append(layout_.pageHeader, scope);
        headerLines_ = int(current_.size());
        open_ = true;
    }

    void finishPage() {
        if (linesPerPage_ > 0 && lineCount(layout_.pageFooter) > 0)
            current_.resize(linesPerPage_ - lineCount(layout_.pageFooter));
        append(layout_.pageFooter, lastScope_);
        pages_.push_back(std::move(current_));
        current_.clear();
        open_ = false;
    }

    void place(const Block& block) {
        const Band& band = *block.band;
        if (band.suppressed)
            return;
        if (breakPending_ && open_ && &band != &layout_.reportFooter)
            finishPage();
        breakPending_ = false;
        if (!open_)
            startPage(block.scope);
        const int lines = int(band.lines.size());
        const int used = int(current_.size()) - headerLines_;
        if (linesPerPage_ > 0 && used > 0 && used + lines > bodyCapacity()) {
            finishPage();
            startPage(block.scope);
        }
        lastScope_ = block.scope;
        for (const Line& line : band.lines) {
            if (linesPerPage_ > 0 && int(current_.size()) - headerLines_ >= bodyCapacity()) {
                finishPage();
                startPage(block.scope);
            }
            current_.push_back(resolve(line, block.scope));
        }
        breakPending_ = band.newPageAfter;
    }

    const Layout& layout_;
    const ReportData& data_;
    const int linesPerPage_;
    std::vector<db::FieldKind> kinds_;
    std::vector<int> order_;
    std::vector<ComposedPage> pages_;
    ComposedPage current_;
    int headerLines_ = 0;
    bool open_ = false;
    bool breakPending_ = false;
    Scope lastScope_;
};

}  // namespace

void checkFields(const Layout& layout, const ReportData& data) {
    auto check = [&](const QString& field) {
        if (!data.fields.contains(field.toUpper()))
            throw ReportError(QStringLiteral("the field %1 of report %2 is not in its data").arg(field, layout.name));
    };
    forEachBand(layout, [&](const Band& band) {
        for (const Line& line : band.lines)
            for (const Item& item : line)
                if (item.kind == Item::Kind::Field || item.kind == Item::Kind::Sum ||
                    (item.kind == Item::Kind::Count && !item.name.isEmpty()))
                    check(item.name);
    });
    for (const Group& group : layout.groups)
        check(group.field);
    for (const SortKey& key : layout.sort)
        check(key.field);
}

std::vector<ComposedPage> compose(const Layout& layout, const ReportData& data, int linesPerPage) {
    checkFields(layout, data);
    return Composer(layout, data, linesPerPage).run();
}

}  // namespace velto::report::detail

/*
 * Lays rows out into pages of resolved lines, one row at a time, and gives each page to the sink
 * once it is finished. compose() checks the layout's fields, feeds the rows to add() and ends with
 * finish(), which closes the groups still open and the last page. add() compares a row with the
 * one before it to find which groups end; place() puts a band on the current page and turns pages.
 * A page footer is written last, from the scope of the band placed most recently.
 */
#include "Composer.h"

#include "platform/format/Format.h"

#include <QDateTime>
#include <QSet>
#include <unordered_map>

namespace velto::report::detail {

namespace {

int lineCount(const Band& band) { return band.suppressed ? 0 : int(band.lines.size()); }

bool totals(const Item& item) { return item.kind == Item::Kind::Sum || item.kind == Item::Kind::Count; }

bool bandTotals(const Band& band) {
    for (const Line& line : band.lines)
        for (const Item& item : line)
            if (totals(item))
                return true;
    return false;
}

// The sums and counts of the rows of a group (or of the report) so far.
struct Totals {
    std::vector<double> sums;
    std::vector<int> present;  // rows whose value is not null
    int rows = 0;
};

// What a band instance shows: `row` gives its fields; `totals` its sums and
// counts, or the row alone when null.
struct Scope {
    QVariantList row;
    const Totals* totals = nullptr;
};

class Composer {
public:
    Composer(const Layout& layout, const RowSource& rows, int linesPerPage, const PageSink& sink)
        : layout_(layout),
          fields_(rows.fields()),
          held_(rows.heldRows()),
          linesPerPage_(linesPerPage),
          sink_(sink),
          levels_(int(layout.groups.size())) {
        // Kinds the source declares are final; a column beyond them counts as Text until
        // learnKinds() meets its first value that is not null.
        kinds_ = rows.kinds();
        kindKnown_.assign(fields_.size(), false);
        for (size_t c = 0; c < kinds_.size() && c < kindKnown_.size(); ++c)
            kindKnown_[c] = true;
        kinds_.resize(fields_.size(), db::FieldKind::Text);
        for (const Group& group : layout.groups) {
            groupColumns_.push_back(column(group.field));
            headerTotals_.push_back(bandTotals(group.header));
        }
        // Each totalled column is kept once: count() adds a row's value per entry, so a column
        // listed twice would be summed double.
        forEachBand(layout, [&](const Band& band) {
            for (const Line& line : band.lines)
                for (const Item& item : line)
                    if (totals(item) && !item.name.isEmpty() && !totalled_.contains(column(item.name)))
                        totalled_ << column(item.name);
        });
        // The extra last entry, at levels_, is the report's. add() resets only the entries below
        // it, so it runs to the end.
        groupTotals_.assign(levels_ + 1, emptyTotals());
        heldHeaderTotals_.assign(levels_, emptyTotals());
        closed_.resize(levels_);
    }

    // Footers close from the innermost group outwards, then headers open from the outermost
    // inwards. With groups region and city, a new city in the same region gives level 1, and only
    // the city's footer and header are placed. A new region gives level 0: city footer, region
    // footer, region header, city header.
    void add(const QVariantList& row) {
        learnKinds(row);
        int level = 0;
        if (hasPrevious_) {
            level = breakLevel(previous_, row);
            for (int g = levels_ - 1; g >= level; --g)
                place(layout_.groups[g].footer, {previous_, &groupTotals_[g]});
            checkOrder(level, row);
        }
        for (int g = level; g < levels_; ++g)
            place(layout_.groups[g].header, headerScope(g, row));
        // Reset only after the headers: placing one may turn the page, and that page's footer
        // reads lastScope_, which can still point at the totals of the group just closed.
        for (int g = level; g < levels_; ++g)
            groupTotals_[g] = emptyTotals();
        for (Totals& t : groupTotals_)
            count(t, row);
        place(layout_.detail, {row, nullptr});
        previous_ = row;
        hasPrevious_ = true;
        ++position_;
    }

    // Without rows no group footer is placed and previous_ stays empty: in the report footer,
    // fields come out blank and sums are taken as 0.
    int finish() {
        if (hasPrevious_)
            for (int g = levels_ - 1; g >= 0; --g)
                place(layout_.groups[g].footer, {previous_, &groupTotals_[g]});
        place(layout_.reportFooter, {previous_, &groupTotals_[levels_]});
        // Nothing has been placed, as with no rows and a suppressed report footer: the report
        // still gets one page.
        if (!open_)
            startPage({previous_, &groupTotals_[levels_]});
        finishPage();
        return pages_;
    }

private:
    int column(const QString& field) const { return int(fields_.indexOf(field.toUpper())); }

    int itemColumn(const Item& item) {
        // Cached by the item's address, so the layout's items must not move while the report is
        // composed.
        auto it = itemColumns_.find(&item);
        if (it == itemColumns_.end())
            it = itemColumns_.emplace(&item, column(item.name)).first;
        return it->second;
    }

    Totals emptyTotals() const {
        return {std::vector<double>(fields_.size(), 0.0), std::vector<int>(fields_.size(), 0), 0};
    }

    void count(Totals& t, const QVariantList& row) const {
        ++t.rows;
        for (int col : totalled_) {
            // A null converts to 0 and leaves the sum alone; `present` tells it from a real zero.
            // Values 5, null and 7 give sum 12, present 2, rows 3.
            t.sums[col] += row[col].toDouble();
            t.present[col] += !row[col].isNull();
        }
    }

    // Must run before a row is compared or formatted, as both go by kinds_. The size check lets
    // the other methods index a row by column without testing.
    void learnKinds(const QVariantList& row) {
        if (row.size() != fields_.size())
            throw ReportError(QStringLiteral("a row of report %1 has %2 values for %3 fields")
                                  .arg(layout_.name)
                                  .arg(row.size())
                                  .arg(fields_.size()));
        for (int c = 0; c < row.size(); ++c)
            if (!kindKnown_[c] && !row[c].isNull()) {
                kinds_[c] = kindOfValue(row[c]);
                kindKnown_[c] = true;
            }
    }

    // The outermost group level whose value differs between the two rows
    // (the number of groups when none does).
    int breakLevel(const QVariantList& a, const QVariantList& b) const {
        for (int g = 0; g < levels_; ++g) {
            const int col = groupColumns_[g];
            if (compareValues(a[col], b[col], kinds_[col]) != 0)
                return g;
        }
        return levels_;
    }

    // A group closes for good: rows read as they pass must bring each group
    // together, or its totals would be split and shown twice.
    void checkOrder(int level, const QVariantList& row) {
        if (level >= levels_)
            return;
        // Null needs a key of its own: toString() would make it equal to an empty text, which
        // compareValues() holds apart.
        const auto key = [](const QVariant& v) { return v.isNull() ? QStringLiteral("\1") : v.toString(); };
        const int col = groupColumns_[level];
        closed_[level].insert(key(previous_[col]));
        // Inner groups start afresh under a new outer value: the same city may come in two
        // regions, but not twice within one.
        for (int g = level + 1; g < levels_; ++g)
            closed_[g].clear();
        if (closed_[level].contains(key(row[col])))
            throw ReportError(
                QStringLiteral("the rows of report %1 are out of order: %2 %3 comes again after its group")
                    .arg(layout_.name, layout_.groups[level].field, row[col].toString()));
    }

    Scope headerScope(int level, const QVariantList& row) {
        if (!held_ || !headerTotals_[level])
            return {row, nullptr};
        // Rows held in memory: the group's totals are known before its rows pass.
        Totals& t = heldHeaderTotals_[level];
        // Kept apart from groupTotals_, which still holds the closed group's totals while the
        // headers are placed.
        t = emptyTotals();
        // Counts from the current row up to the first that leaves the group. position_ indexes the
        // held rows, so the source must pass them in just that order.
        for (size_t p = position_; p < held_->size() && breakLevel(row, (*held_)[p]) > level; ++p)
            count(t, (*held_)[p]);
        return {row, &t};
    }

    QString itemText(const Item& item, const Scope& scope, bool& numeric) {
        numeric = false;
        switch (item.kind) {
        case Item::Kind::Text:
            return item.text;
        case Item::Kind::Rule:
            return {};
        case Item::Kind::PageNumber:
            // pages_ counts finished pages; the one being built is the next.
            return QString::number(pages_ + 1);
        case Item::Kind::Field: {
            if (scope.row.isEmpty())
                return {};
            const int col = itemColumn(item);
            numeric = kinds_[col] == db::FieldKind::Number;
            return format::formatValue(scope.row[col], item.format, kinds_[col]);
        }
        case Item::Kind::Sum: {
            numeric = true;
            const int col = itemColumn(item);
            double sum = 0;
            // Without totals, as in a detail line, a sum shows the row's own value.
            if (scope.totals)
                sum = scope.totals->sums[col];
            else if (!scope.row.isEmpty())
                sum = scope.row[col].toDouble();
            return format::formatValue(sum, item.format, db::FieldKind::Number);
        }
        // Without a field name this counts rows, with one only those where the field is not null;
        // for a lone row that is 1 or 0.
        case Item::Kind::Count: {
            numeric = true;
            const int col = item.name.isEmpty() ? -1 : itemColumn(item);
            int n = 0;
            if (scope.totals)
                n = col < 0 ? scope.totals->rows : scope.totals->present[col];
            else if (!scope.row.isEmpty())
                n = col < 0 || !scope.row[col].isNull();
            return QString::number(n);
        }
        }
        return {};
    }

    PlacedLine resolve(const Line& line, const Scope& scope) {
        PlacedLine out;
        out.reserve(line.size());
        for (const Item& item : line) {
            bool numeric = false;
            QString text = itemText(item, scope, numeric);
            // The placed line points at the layout's item, so a page is usable only while the
            // layout lives.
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

    // Body lines the current page can take. With 60 lines, a report header of 4, a page header of
    // 3 and a page footer of 2, the first page takes 51 and later ones 55.
    int bodyCapacity() const {
        const int header = (pages_ == 0 ? lineCount(layout_.reportHeader) : 0) + lineCount(layout_.pageHeader);
        return linesPerPage_ - header - lineCount(layout_.pageFooter);
    }

    void startPage(const Scope& scope) {
        // place() needs at least one body line on each page, or turning the page would make no
        // room. Zero lines per page means no limit.
        if (linesPerPage_ > 0 && bodyCapacity() <= 0)
            throw ReportError(QStringLiteral("a page of %1 lines leaves no room below the headings of report %2")
                                  .arg(linesPerPage_)
                                  .arg(layout_.name));
        current_.clear();
        if (pages_ == 0)
            append(layout_.reportHeader, scope);
        append(layout_.pageHeader, scope);
        headerLines_ = int(current_.size());
        open_ = true;
    }

    void finishPage() {
        // Pads with empty lines so that the footer ends on the page's last line: 60 lines with a
        // footer of 2 are filled up to 58 first. A page without a footer stays short.
        if (linesPerPage_ > 0 && lineCount(layout_.pageFooter) > 0)
            current_.resize(linesPerPage_ - lineCount(layout_.pageFooter));
        append(layout_.pageFooter, lastScope_);
        ComposedPage page = std::move(current_);
        current_.clear();
        open_ = false;
        // Raised only after the footer is resolved, since the page number and the first page's
        // report header both depend on it.
        ++pages_;
        sink_(std::move(page));
    }

    void place(const Band& band, const Scope& scope) {
        if (band.suppressed)
            return;
        // A break asked for by the band before is carried out only when another band follows, so
        // no blank page ends the report. The report footer stays on the page of the last band.
        if (breakPending_ && open_ && &band != &layout_.reportFooter)
            finishPage();
        breakPending_ = false;
        if (!open_)
            startPage(scope);
        const int lines = int(band.lines.size());
        const int used = int(current_.size()) - headerLines_;
        // A band that does not fit moves whole to a new page: with room for 40 lines and 38 used,
        // a band of 3 turns the page. On a page with no body lines yet it stays, since a fresh
        // page would hardly help.
        if (linesPerPage_ > 0 && used > 0 && used + lines > bodyCapacity()) {
            finishPage();
            startPage(scope);
        }
        // Set after the page turn above, so the finished page's footer still shows the band that
        // ended it, not the one coming.
        lastScope_ = scope;
        for (const Line& line : band.lines) {
            // Reached by a band taller than a page, which runs on line by line over as many pages
            // as it needs.
            if (linesPerPage_ > 0 && int(current_.size()) - headerLines_ >= bodyCapacity()) {
                finishPage();
                startPage(scope);
            }
            current_.push_back(resolve(line, scope));
        }
        breakPending_ = band.newPageAfter;
    }

    const Layout& layout_;
    const QStringList& fields_;
    const std::vector<QVariantList>* held_;
    const int linesPerPage_;
    const PageSink& sink_;
    const int levels_;
    std::vector<db::FieldKind> kinds_;
    std::vector<bool> kindKnown_;
    std::vector<int> groupColumns_;
    std::vector<bool> headerTotals_;
    QList<int> totalled_;
    std::unordered_map<const Item*, int> itemColumns_;
    std::vector<Totals> groupTotals_;  // per group level, then the report's
    std::vector<Totals> heldHeaderTotals_;
    std::vector<QSet<QString>> closed_;
    QVariantList previous_;
    bool hasPrevious_ = false;
    size_t position_ = 0;
    int pages_ = 0;
    ComposedPage current_;
    int headerLines_ = 0;
    bool open_ = false;
    bool breakPending_ = false;
    Scope lastScope_;
};

}  // namespace

db::FieldKind kindOfValue(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return db::FieldKind::Date;
    bool number = false;
    v.toDouble(&number);
    // A string such as "0042" converts to a double too; the type test keeps it Text.
    return number && v.typeId() != QMetaType::QString ? db::FieldKind::Number : db::FieldKind::Text;
}

// Null equals null and comes before any value. Text is compared by character code, so "B" comes
// before "a".
int compareValues(const QVariant& a, const QVariant& b, db::FieldKind kind) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    switch (kind) {
    case db::FieldKind::Number: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case db::FieldKind::Date: {
        const auto x = db::toDateAndTime(a), y = db::toDateAndTime(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case db::FieldKind::Text:
        break;
    }
    return QString::compare(a.toString(), b.toString());
}

// Once this passes, column() finds each field the layout names, so its result is used as an index
// untested. Names are looked up in upper case, so the source must list its fields that way.
void checkFields(const Layout& layout, const RowSource& rows) {
    const QStringList& fields = rows.fields();
    auto check = [&](const QString& field) {
        if (!fields.contains(field.toUpper()))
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
    if (rows.heldRows())
        return;
    // Rows read as they pass have totals only behind them: group footers and the report footer may
    // show them, while these bands may not.
    bool early = bandTotals(layout.reportHeader) || bandTotals(layout.pageHeader) || bandTotals(layout.pageFooter);
    for (const Group& group : layout.groups)
        early = early || bandTotals(group.header);
    if (early)
        throw ReportError(
            QStringLiteral("report %1 totals rows before they are read: its rows must be held").arg(layout.name));
}

int compose(const Layout& layout, const RowSource& rows, int linesPerPage, const PageSink& sink) {
    checkFields(layout, rows);
    Composer composer(layout, rows, linesPerPage, sink);
    rows.open([&](const QVariantList& row) { composer.add(row); });
    return composer.finish();
}

}  // namespace velto::report::detail

#include "GstRegister.h"
#include "GstRegisterFold.h"
#include "GstRegisterLines.h"

#include "common/Rounding.h"
#include "common/TitleCase.h"

#include <QHash>
#include <QMap>

#include <utility>
#include <vector>

// The register's rows as the window shows them: the statement's lines read
// once, folded into the register's rows, each shaped into its 68 columns.
namespace velto::billing::taxes {

using namespace gst;

namespace {

// What the register's rows show: the heads that are always 0 put back in
// their places.
class RowShapes {
public:
    explicit RowShapes(const GstRegisterRequest& r) : r_(r) {}

    // One row's values, written over the last row's: a register of 10,000
    // clients shapes 680,000 values, and an amount written over an amount
    // is stored in place. A sink that keeps a row keeps its own copy, which
    // the next row leaves as it was.
    const QVariantList& of(const RegisterRow& k) {
        auto text = [](const QString& value) { return value.isNull() ? QVariant() : QVariant(value); };
        if (row_.isEmpty())
            row_.resize(gstRegisterColumns().size());
        QVariant* out = row_.data();
        out[0] = r_.from;
        out[1] = r_.to;
        out[2] = r_.exchangeWise ? QVariant(k.exchange + QStringLiteral("-SX")) : QVariant();
        out[3] = r_.clientWise ? QVariant() : QVariant(k.day);
        out[4] = r_.clientWise && r_.branchWise ? text(k.branch) : QVariant();
        out[5] = r_.clientWise ? text(k.client) : QVariant();
        out[6] = r_.clientWise ? text(k.name) : QVariant();
        const bool states = r_.clientWise && r_.stateWise;
        out[7] = states ? QVariant(stateOf(k.state, k.stateName)) : QVariant();
        out[8] = states ? QVariant(stateOf(k.clientState, k.clientStateName)) : QVariant();
        QVariant* value = out + kPartyColumns;
        int amount = 0;
        for (const Head& h : kHeads)
            for (int i = 0; i < 5; ++i)
                (value++)->setValue(h.carried ? k.sums[amount++] : 0.0);
        for (int t = 0; t < 4; ++t)
            (value++)->setValue(k.sums[amount++]);
        return row_;
    }

private:
    // A register lists thousands of clients in a few dozen states: each
    // state's text is written once, and a client in the state of the one
    // before is told by one comparison rather than a look-up.
    QString stateOf(const QString& code, const QString& name) {
        if (!lastText_.isNull() && code == lastCode_ && name == lastName_)
            return lastText_;
        const std::pair<QString, QString> key{code, name};
        auto it = states_.constFind(key);
        if (it == states_.constEnd())
            it = states_.insert(key, stateText(code, name));
        lastCode_ = code;
        lastName_ = name;
        lastText_ = *it;
        return lastText_;
    }

    const GstRegisterRequest& r_;
    QHash<std::pair<QString, QString>, QString> states_;
    QString lastCode_, lastName_, lastText_;
    QVariantList row_;
};

// The month-wise register from the date-wise rows: each month's sums in
// calendar order, by segment within a month.
void foldMonths(const std::vector<QVariantList>& days, const report::RowSource::Sink& sink) {
    QMap<std::pair<int, QString>, QVariantList> months;
    for (const QVariantList& day : days) {
        const QDate d = day[3].toDate();
        QVariantList& month = months[{d.year() * 100 + d.month(), day[2].toString()}];
        if (month.isEmpty()) {
            month = day;
            month[3] = monthText(d);
            continue;
        }
        for (qsizetype c = kPartyColumns; c < day.size(); ++c)
            month[c] = roundDecimal(month[c].toDouble() + day[c].toDouble(), 2);
    }
    for (const QVariantList& month : months)
        sink(month);
}

}  // namespace

QString monthText(const QDate& day) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return QStringLiteral("%1-%2").arg(QLatin1String(months[day.month() - 1])).arg(day.year());
}

QString stateText(const QString& code, const QString& name) { return code + QLatin1Char('-') + titleCase(name); }

const QStringList& gstRegisterColumns() {
    static const QStringList columns = [] {
        QStringList c{"FDate", "TDate", "STN", "WDATE", "BRANCH", "CLIENT", "NAME", "STATE", "CLSTATE"};
        for (const Head& h : kHeads) {
            c << QLatin1String(h.column);
            for (const char* tax : kTaxes)
                c << QStringLiteral("%1_%2").arg(QLatin1String(tax), QLatin1String(h.suffix));
        }
        for (const char* tax : kTaxes)
            c << QLatin1String(tax);
        return c;
    }();
    return columns;
}

report::RowSource gstRegister(const Session& s, const GstRegisterRequest& r) {
    const GstRegisterQuery query = gstRegisterQuery(s, r);
    return report::RowSource(gstRegisterColumns(), [&s, r, query](const report::RowSource::Sink& sink) {
        RegisterFold fold(s, r);
        for (db::Query q = s.db().queryTyped(query.sql, query.params); q.next();)
            fold.add(q);
        const std::vector<const RegisterRow*> rows = fold.rows();
        RowShapes shapes(r);
        if (!r.clientWise && r.monthWise) {
            std::vector<QVariantList> days;
            days.reserve(rows.size());
            for (const RegisterRow* row : rows)
                days.push_back(shapes.of(*row));
            foldMonths(days, sink);
            return;
        }
        for (const RegisterRow* row : rows)
            sink(shapes.of(*row));
    });
}

}  // namespace velto::billing::taxes

/*
 * Reads, saves and deletes the brokerage plans of PMT_PLAN. Rows become a BrokeragePlan by column
 * position, with the amount kept as text; a save turns that text back into a number and chooses
 * between update and insert by whether the code exists. Save and delete answer a PlanResult, whose
 * flag tells the caller whether to empty its boxes.
 */
#include "BrokeragePlans.h"

#include "common/AmountText.h"
#include "platform/format/Format.h"

#include <cmath>
#include <stdexcept>

namespace velto::billing {

namespace {

PlanResult plain(const QString& text, bool cleared) {
    return {{ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok}, cleared};
}

QString digit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Reads by position, so its indexes and the order of kColumns must change together. A null AMT
// becomes an empty text, which amountOf turns back into null on a save; a flag is on only when its
// column holds exactly "1".
BrokeragePlan readPlan(const db::Row& r) {
    BrokeragePlan p;
    p.code = r.text(0);
    p.description = r.text(1);
    p.amountText = r.isNull(2) ? QString() : format::plainForm(r.number(2));
    p.equity = r.text(3) == QLatin1String("1");
    p.currency = r.text(4) == QLatin1String("1");
    p.commodity = r.text(5) == QLatin1String("1");
    return p;
}

const QString kColumns = QStringLiteral("CODE, DES, AMT, NSE, CURR, COMM");

// The amount as AMT holds it (NUMBER(9,2)); none for an empty box.
QVariant amountOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> amount = readAmount(text);
    if (!amount)
        throw std::invalid_argument(QStringLiteral("The amount \"%1\" is no number").arg(text).toStdString());
    // NUMBER(9,2) leaves seven digits before the point: 9999999.99 passes, while 10000000 and
    // -10000000 are refused.
    if (std::abs(*amount) >= 1e7)
        throw std::invalid_argument(
            QStringLiteral("The amount %1 is too large for a plan").arg(text.trimmed()).toStdString());
    return *amount;
}

}  // namespace

QList<BrokeragePlan> brokeragePlans(const Session& s) {
    QList<BrokeragePlan> out;
    auto q = s.db().query(QStringLiteral("SELECT %1 FROM %2").arg(kColumns, s.table(tables::PMT_PLAN)));
    while (q.next())
        out << readPlan(q.row());
    return out;
}

std::optional<BrokeragePlan> findBrokeragePlan(const Session& s, const QString& code) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE CODE = ?").arg(kColumns, s.table(tables::PMT_PLAN)), {code.trimmed()});
    if (!row)
        return std::nullopt;
    return readPlan(*row);
}

PlanResult saveBrokeragePlan(const Session& s, const BrokeragePlan& p) {
    const QString code = p.code.trimmed();
    const QString table = s.table(tables::PMT_PLAN);
    auto& c = s.db();
    db::Transaction work(c);
    const bool known =
        !code.isEmpty() && c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE CODE = ?").arg(table), {code});
    // An existing plan skips this test, so emptied boxes overwrite its description and amount.
    if (!known && (code.isEmpty() || p.description.trimmed().isEmpty() || p.amountText.trimmed().isEmpty()))
        return plain(QStringLiteral("Some Details are missing ,Please Enter all details "), false);
    // The code comes last because it is the last placeholder of both statements. amountOf may
    // throw here, before either statement has run.
    const db::Params values{p.description.trimmed(), amountOf(p.amountText), digit(p.equity),
                            digit(p.currency),       digit(p.commodity),     code};
    if (known)
        c.execute(
            QStringLiteral("UPDATE %1 SET DES = ?, AMT = ?, NSE = ?, CURR = ?, COMM = ? WHERE CODE = ?").arg(table),
            values);
    else
        c.execute(
            QStringLiteral("INSERT INTO %1 (DES, AMT, NSE, CURR, COMM, CODE) VALUES (?, ?, ?, ?, ?, ?)").arg(table),
            values);
    work.commit();
    return plain(known ? QStringLiteral(" Data Sucessfuly Updated ") : QStringLiteral(" Data Sucessfuly Inserted "),
                 true);
}

PlanResult deleteBrokeragePlan(const Session& s, const QString& code) {
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE = ?").arg(s.table(tables::PMT_PLAN)), {code.trimmed()});
    return plain(QStringLiteral("Sucessfully Deleted "), true);
}

}  // namespace velto::billing

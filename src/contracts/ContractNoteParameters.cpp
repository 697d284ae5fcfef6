/*
 * Moves the header and signature texts of an exchange between its CUPARA row and a map from column
 * name to text. The two column lists drive the SELECT, both UPDATEs and the order of their
 * parameters, so a column added to a list is loaded and saved with no other change. load fills the
 * map, and save checks it whole before it writes.
 */
#include "ContractNoteParameters.h"

#include "common/ColumnLimits.h"

namespace velto::contracts {

const QStringList& ContractNoteParameters::exchangeColumns() {
    static const QStringList columns{"AUTHSIGN1", "AUTHSIGN2", "AUTHSIGN3", "AUTHSIGN4", "CONTADD1",
                                     "CONTADD2",  "CONTADD3",  "EMAIL",     "CORPADD1",  "CORPADD2",
                                     "CORPADD3",  "PANNO",     "PLACE",     "GREV_EMAIL"};
    return columns;
}

const QStringList& ContractNoteParameters::companyColumns() {
    static const QStringList columns{"COMP_OFF_NAME", "COMP_OFF_CONT_NO", "COMP_OFF_EMAIL", "CORPORATE_OFFICE"};
    return columns;
}

NoteParameters ContractNoteParameters::load(const QString& exchange) {
    NoteParameters p;
    p.exchange = exchange;
    const auto row = s_.db().queryRow(QStringLiteral("SELECT %1, %2 FROM %3 WHERE EXCHANGE = ?")
                                          .arg(exchangeColumns().join(QStringLiteral(", ")),
                                               companyColumns().join(QStringLiteral(", ")), s_.table(tables::CUPARA)),
                                      {exchange});
    // The texts are taken by position, so this order must be that of the SELECT above.
    const QStringList all = exchangeColumns() + companyColumns();
    // Without a row for the exchange, each column still gets its key, with a null text.
    for (int i = 0; i < all.size(); ++i)
        p.values.insert(all[i], row ? row->text(i) : QString());
    return p;
}

RunResult ContractNoteParameters::save(const NoteParameters& p) {
    RunResult result;
    const ColumnLimits limits(s_, tables::CUPARA);
    // This check runs before the transaction opens, so a refusal leaves the table untouched. The
    // first misfit in key order is the one reported.
    for (auto it = p.values.cbegin(); it != p.values.cend(); ++it)
        if (const QString misfit = limits.misfit(it.key(), it.value()); !misfit.isEmpty()) {
            result.outcome = Outcome::Refused;
            result.message = {QStringLiteral("Validate"), misfit, ui::Icon::Information};
            return result;
        }
    // Writes the SET list and adds its values in one pass, which keeps placeholders and parameters
    // in step.
    const auto assignments = [&](const QStringList& columns, db::Params& params) {
        QStringList set;
        for (const QString& column : columns) {
            set << column + QStringLiteral(" = ?");
            params.add(p.values.value(column));
        }
        return set.join(QStringLiteral(", "));
    };
    db::Transaction work(s_.db());
    db::Params own;
    const QString ownSet = assignments(exchangeColumns(), own);
    // Added after the SET values, because the placeholder of the WHERE stands last.
    own.add(p.exchange);
    s_.db().execute(QStringLiteral("UPDATE %1 SET %2 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA), ownSet), own);
    db::Params shared;
    const QString sharedSet = assignments(companyColumns(), shared);
    s_.db().execute(QStringLiteral("UPDATE %1 SET %2").arg(s_.table(tables::CUPARA), sharedSet), shared);
    work.commit();
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QStringLiteral("Parameters Updated Successfully"),
                      ui::Icon::Information};
    return result;
}

}  // namespace velto::contracts

/*
 * Collects the register's wording from the parameter table: four charge labels, five company
 * fields and the financial year. Each comes from its own look-up, and a row that is not there
 * leaves a fallback, empty texts or unset dates.
 */
#include "GstRegister.h"

namespace velto::billing::taxes {

GstRegisterTexts gstRegisterTexts(const Session& s) {
    GstRegisterTexts texts;
    const QString parameters = s.table(tables::CUPARA);
    const std::optional<db::Row> nse = s.db().queryRow(
        QStringLiteral("SELECT TAX1NARR, TAX2NARR, TAX3NARR, TAX4NARR FROM %1 WHERE EXCHANGE = 'NSE'").arg(parameters));
    const char* const fallbacks[] = {"Sebi Charges", "Clearing Charges", "TAX3 Charges", "TAX4 Charges"};
    for (int i = 0; i < 4; ++i) {
        const QString narration = nse && !nse->isNull(i) ? nse->text(i) : QString::fromLatin1(fallbacks[i]);
        // With an NSE row whose TAX1NARR is NULL the first label reads "Clearing Charges/Sebi
        // Charges"; without the row it is "Sebi Charges" alone.
        texts.narrations << (i == 0 && nse ? QStringLiteral("Clearing Charges/") + narration : narration);
    }
    const std::optional<db::Row> company = s.db().queryRow(
        QStringLiteral("SELECT COMP_OFF_NAME, COMP_OFF_CONT_NO, COMP_OFF_EMAIL, GREV_EMAIL, CINNO FROM %1 "
                       "WHERE EXCHANGE = ?")
            .arg(parameters),
        {s.vars.defaultExchange});
    // Five entries are added even without a row, so each field keeps its position.
    for (int i = 0; i < 5; ++i)
        texts.company << (company ? company->text(i) : QString());
    if (const std::optional<db::Row> year = s.db().queryRow(
            QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 WHERE FINYRFROM IS NOT NULL ORDER BY EXCHANGE")
                .arg(parameters))) {
        texts.financialFrom = year->date(0);
        texts.financialTo = year->date(1);
    }
    return texts;
}

}  // namespace velto::billing::taxes

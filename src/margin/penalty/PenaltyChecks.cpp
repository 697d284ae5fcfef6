#include "PenaltyChecks.h"

#include "common/DataLock.h"
#include "common/ParameterRow.h"

namespace velto::margin::penalty {

ui::Message validate(const QString& text, ui::Icon icon) { return {QStringLiteral("Validate"), text, icon}; }

std::optional<ui::Message> postingDateRefusal(const Session& s, const QString& exchange, const QDate& date) {
    if (IsDateLocked(s, date, s.vars.loginUserId.toUpper(), exchange))
        return validate(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
    const auto year = ParameterRow::of(s, exchange, {QStringLiteral("FINYRFROM"), QStringLiteral("FINYRTO")});
    if (!year || date < year->date(QStringLiteral("FINYRFROM")) || date > year->date(QStringLiteral("FINYRTO")))
        return validate(QStringLiteral("Posting Date should be in Financial Year!"), ui::Icon::Information);
    return std::nullopt;
}

QString penaltyControlAccount(const Session& s, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("SHORTCONTROLCD")});
    return row ? row->text(QStringLiteral("SHORTCONTROLCD")) : QString();
}

}  // namespace velto::margin::penalty

/*
 * Parses and normalises day-first date text for the rest of the program. CheckDateText normalises
 * before it parses, but ToDbDate parses the text as given, so bare digits such as 31122024 must be
 * normalised first or it throws.
 */
#include "DateText.h"

#include "platform/db/DbError.h"
#include "platform/files/Files.h"

#include <QRegularExpression>
#include <stdexcept>

namespace velto {

QString normaliseDateText(const QString& text) {
    if (text.isEmpty() || text.mid(2, 1) == QLatin1String("-"))
        return text;
    const QString century = text.size() == 6 ? QStringLiteral("20") : QString();
    return text.mid(0, 2) + QLatin1Char('-') + text.mid(2, 2) + QLatin1Char('-') + century + text.mid(4);
}

namespace {

int monthOf(const QString& part) {
    // The pattern in readDateText admits one or two digits or three letters, so the part is never
    // empty here.
    if (part.front().isDigit())
        return part.toInt();
    return files::monthNumber(part);
}

}  // namespace

QDate readDateText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,2})[-/.](\\d{1,2}|[A-Za-z]{3})[-/.](\\d{4})\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return {};
    // QDate rejects what the pattern lets through: 31-02-2024 matches but gives an invalid date.
    return QDate(m.captured(3).toInt(), monthOf(m.captured(2)), m.captured(1).toInt());
}

bool CheckDateText(Session& s, QString& text) {
    text = normaliseDateText(text);
    if (!text.isEmpty() && !readDateText(text).isValid())
        return false;
    // Reached only by accepted text: a refusal leaves the session's previous value, though `text`
    // is already rewritten.
    s.vars.validDateText = text;
    return true;
}

QDate ToDbDate(const QString& text) {
    if (text.isEmpty())
        throw std::invalid_argument("Invalid use of Null");
    const QDate day = readDateText(text);
    if (!day.isValid())
        throw db::DbError(QStringLiteral("ORA-01861"), QStringLiteral("literal does not match format string"));
    return day;
}

QDate AddMonths(const QDate& day, int months) {
    const QDate moved = day.addMonths(months);
    // Qt only shortens days: 30-04-2024 plus one month gives 30-05-2024, which this moves to
    // 31-05-2024.
    if (day.isValid() && day.day() == day.daysInMonth())
        return QDate(moved.year(), moved.month(), moved.daysInMonth());
    return moved;
}

QDate GetServerDate(const Session& s) { return s.db().serverDate(); }

}  // namespace velto

/*
 * Draws the day's next journal number and spells it as text.
 */
#include "VoucherNumbers.h"

#include "Counters.h"

namespace velto {

namespace {
const QString kJournal = QStringLiteral("JV");
}

QString journalNumberText(const QString& voucherType, int number, const QDate& day) {
    return voucherType + QString::number(number) + QLatin1Char('-') + day.toString(QStringLiteral("ddMM"));
}

QString NextJournalNumber(const Session& s, const QDate& serverDay) {
    // The counter is asked with the full date, while the text shows only day and month, so the
    // year cannot be told from the number.
    const int number = NextBillNo(s, kJournal, serverDay.toString(QStringLiteral("dd-MM-yyyy")));
    return journalNumberText(kJournal, number, serverDay);
}

}  // namespace velto

#include "MarginUploadRecord.h"

#include "contracts/NoteNumbers.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace velto::margin {

namespace {

using contracts::plainForm;
using contracts::zeroPointForm;

// Month abbreviations in English whatever the machine's language.
QString dateText(const QDate& date, const QString& pattern) { return QLocale::c().toString(date, pattern); }

// NSE knows the member's own account by its code ending in the member id,
// the other exchanges by the code "OWN".
QString ownAccountFlag(const QString& clientCode, bool memberIdRule, const QString& memberId) {
    const bool own = memberIdRule ? clientCode.right(5) == memberId : clientCode == QLatin1String("OWN");
    return own ? QStringLiteral("P") : QStringLiteral("C");
}

QString fileTotal(const QVariant& total) { return total.isNull() ? QString() : zeroPointForm(total.toDouble()); }

}  // namespace

UploadLayout uploadLayout(const QString& exchange, bool newFormat) {
    const bool nse = exchange == QLatin1String("NSE");
    const bool bse = exchange == QLatin1String("BSE");
    if (newFormat)
        return nse ? UploadLayout::NewNse : bse ? UploadLayout::NewBse : UploadLayout::None;
    return nse ? UploadLayout::FirstNse : bse ? UploadLayout::FirstBse : UploadLayout::FirstOther;
}

QString uploadRecord(UploadLayout layout, const QDate& marginDate, const UploadRow& r, const QString& memberId) {
    const double deposit = std::max(r.deposit, 0.0);
    const double collected = std::min(deposit, r.margin);
    switch (layout) {
    case UploadLayout::FirstNse:
        return QStringList{dateText(marginDate, QStringLiteral("dd-MMM-yyyy")),
                           r.clientCode,
                           zeroPointForm(r.margin),
                           zeroPointForm(r.extremeLoss),
                           zeroPointForm(r.margin),
                           zeroPointForm(r.specialMargin),
                           ownAccountFlag(r.clientCode, true, memberId),
                           zeroPointForm(deposit)}
            .join(QLatin1Char(','));
    case UploadLayout::FirstBse:
        return QStringList{dateText(marginDate, QStringLiteral("dd-MM-yy")),
                           r.clientCode,
                           zeroPointForm(r.margin),
                           zeroPointForm(r.extremeLoss),
                           zeroPointForm(r.specialMargin),
                           plainForm(r.margin + r.extremeLoss),
                           ownAccountFlag(r.clientCode, false, memberId),
                           zeroPointForm(deposit)}
            .join(QLatin1Char(','));
    case UploadLayout::FirstOther:
        return QStringList{dateText(marginDate, QStringLiteral("dd MMM yyyy")),
                           r.clientCode,
                           zeroPointForm(r.margin),
                           zeroPointForm(r.extremeLoss),
                           QStringLiteral("0"),
                           QStringLiteral("0"),
                           QStringLiteral("0"),
                           plainForm(r.margin + r.extremeLoss),
                           ownAccountFlag(r.clientCode, false, memberId),
                           zeroPointForm(deposit)}
            .join(QLatin1Char(','));
    case UploadLayout::NewNse:
        return QStringList{dateText(marginDate, QStringLiteral("dd-MMM-yyyy")),
                           r.clientCode,
                           zeroPointForm(r.initialMargin),
                           zeroPointForm(r.specialMargin),
                           zeroPointForm(r.extremeLoss),
                           zeroPointForm(r.mtmLoss),
                           fileTotal(r.fileTotalMargin),
                           ownAccountFlag(r.clientCode, true, memberId),
                           zeroPointForm(collected)}
            .join(QLatin1Char(','));
    case UploadLayout::NewBse:
        return QStringList{dateText(marginDate, QStringLiteral("dd-MM-yy")),
                           r.clientCode,
                           zeroPointForm(r.initialMargin),
                           zeroPointForm(r.netBuyPremium),
                           zeroPointForm(r.specialMargin),
                           zeroPointForm(r.mtmLoss),
                           zeroPointForm(r.deliveryMargin),
                           QStringLiteral("0.00"),
                           fileTotal(r.fileTotalMargin),
                           ownAccountFlag(r.clientCode, false, memberId),
                           zeroPointForm(collected)}
            .join(QLatin1Char(','));
    case UploadLayout::None:
        break;
    }
    return {};
}

}  // namespace velto::margin

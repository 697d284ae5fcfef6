#include "MarginUploadRecord.h"

#include "contracts/NoteNumbers.h"
#include "platform/format/Csv.h"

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

// MCX-SX's own account: the code's last five characters, or all of a shorter
// one, are the member id; a row without a code is a client's.
QString mcxClientType(const QString& clientCode, const QString& memberId) {
    return !clientCode.isEmpty() && clientCode.right(5) == memberId ? QStringLiteral("P") : QStringLiteral("C");
}

// Both MCX-SX layouts begin alike: the day, the members, the client, his
// regular and special margins, four fields the segment leaves at 0 and the
// net buy premium.
QStringList mcxHead(const QString& day, const UploadRow& r, const QString& memberId) {
    const QString none = QStringLiteral("0.00");
    return {day,
            r.clearingMember,
            r.tradingMember,
            mcxClientType(r.clientCode, memberId),
            r.clientCode,
            zeroPointForm(r.regularMargin),
            zeroPointForm(r.specialMargin),
            none,
            none,
            none,
            none,
            zeroPointForm(r.netBuyPremium)};
}

// The new layout's tail: the file's total margin, the MTM loss, the deposit
// up to that total and what of the MTM loss or of the excess it covers.
QStringList mcxNewTail(const UploadRow& r, double deposit) {
    const bool total = !r.fileTotalMargin.isNull();
    const double totalMargin = r.fileTotalMargin.toDouble();
    const double limited = total && deposit > totalMargin ? totalMargin : deposit;
    double beyond = 0;
    if (deposit >= r.margin)
        beyond = r.mtmLoss;
    else if (total && deposit - totalMargin > 0)
        beyond = deposit - totalMargin;
    return {fileTotal(r.fileTotalMargin), zeroPointForm(r.mtmLoss), zeroPointForm(limited), zeroPointForm(beyond)};
}

}  // namespace

UploadLayout uploadLayout(const QString& exchange, bool newFormat) {
    const bool nse = exchange == QLatin1String("NSE");
    const bool bse = exchange == QLatin1String("BSE");
    const bool mcx = exchange == QLatin1String("MCX");
    if (newFormat)
        return nse   ? UploadLayout::NewNse
               : bse ? UploadLayout::NewBse
               : mcx ? UploadLayout::NewMcx
                     : UploadLayout::None;
    return nse   ? UploadLayout::FirstNse
           : bse ? UploadLayout::FirstBse
           : mcx ? UploadLayout::FirstMcx
                 : UploadLayout::FirstOther;
}

QString uploadRecord(UploadLayout layout, const QDate& marginDate, const UploadRow& r, const QString& memberId) {
    const double deposit = std::max(r.deposit, 0.0);
    const double collected = std::min(deposit, r.margin);
    switch (layout) {
    case UploadLayout::FirstNse:
        return format::layoutLine(QStringList{dateText(marginDate, QStringLiteral("dd-MMM-yyyy")), r.clientCode,
                                              zeroPointForm(r.margin), zeroPointForm(r.extremeLoss),
                                              zeroPointForm(r.margin), zeroPointForm(r.specialMargin),
                                              ownAccountFlag(r.clientCode, true, memberId), zeroPointForm(deposit)});
    case UploadLayout::FirstBse:
        return format::layoutLine(QStringList{dateText(marginDate, QStringLiteral("dd-MM-yy")), r.clientCode,
                                              zeroPointForm(r.margin), zeroPointForm(r.extremeLoss),
                                              zeroPointForm(r.specialMargin), plainForm(r.margin + r.extremeLoss),
                                              ownAccountFlag(r.clientCode, false, memberId), zeroPointForm(deposit)});
    case UploadLayout::FirstOther:
        return format::layoutLine(QStringList{dateText(marginDate, QStringLiteral("dd MMM yyyy")), r.clientCode,
                                              zeroPointForm(r.margin), zeroPointForm(r.extremeLoss),
                                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                              plainForm(r.margin + r.extremeLoss),
                                              ownAccountFlag(r.clientCode, false, memberId), zeroPointForm(deposit)});
    case UploadLayout::NewNse:
        return format::layoutLine(QStringList{
            dateText(marginDate, QStringLiteral("dd-MMM-yyyy")), r.clientCode, zeroPointForm(r.initialMargin),
            zeroPointForm(r.specialMargin), zeroPointForm(r.extremeLoss), zeroPointForm(r.mtmLoss),
            fileTotal(r.fileTotalMargin), ownAccountFlag(r.clientCode, true, memberId), zeroPointForm(collected)});
    case UploadLayout::NewBse:
        return format::layoutLine(
            QStringList{dateText(marginDate, QStringLiteral("dd-MM-yy")), r.clientCode, zeroPointForm(r.initialMargin),
                        zeroPointForm(r.netBuyPremium), zeroPointForm(r.specialMargin), zeroPointForm(r.mtmLoss),
                        zeroPointForm(r.deliveryMargin), QStringLiteral("0.00"), fileTotal(r.fileTotalMargin),
                        ownAccountFlag(r.clientCode, false, memberId), zeroPointForm(collected)});
    case UploadLayout::FirstMcx:
        return format::layoutLine((mcxHead(dateText(marginDate, QStringLiteral("ddMMMyyyy")).toUpper(), r, memberId)
                                   << zeroPointForm(r.margin) << zeroPointForm(deposit)));
    case UploadLayout::NewMcx:
        return format::layoutLine(
            (mcxHead(dateText(marginDate, QStringLiteral("ddMMMyyyy")), r, memberId) + mcxNewTail(r, deposit)));
    case UploadLayout::None:
        break;
    }
    return {};
}

}  // namespace velto::margin

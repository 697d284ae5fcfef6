#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The records of the margin upload file, one per client row.
namespace velto::margin {

// The record layouts: the first ("New Format" not ticked) per exchange, the
// new one for NSE, BSE and MCX-SX; no new layout exists for the others.
enum class UploadLayout { FirstNse, FirstBse, FirstMcx, FirstOther, NewNse, NewBse, NewMcx, None };
UploadLayout uploadLayout(const QString& exchange, bool newFormat);

// A client row's values, NULL amounts read as 0 but the file's total margin,
// which stays NULL when the file gave none.
struct UploadRow {
    QString clientCode;  // ACTUALCODE, as the exchange's file gave it
    double margin = 0, extremeLoss = 0, initialMargin = 0, specialMargin = 0, deposit = 0;
    double mtmLoss = 0, deliveryMargin = 0, netBuyPremium = 0;
    QVariant fileTotalMargin;  // TOTALMGN
    // MCX-SX's: the clearing and trading member, the regular margin; its
    // special margin is SPLMGN, NSE's SPLMGN1.
    QString clearingMember, tradingMember;
    double regularMargin = 0;
};

// The record's text, without its line end.
QString uploadRecord(UploadLayout layout, const QDate& marginDate, const UploadRow& row, const QString& memberId);

}  // namespace velto::margin

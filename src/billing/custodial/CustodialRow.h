#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velto::billing {

// One row of CUST_CUCHARGES as the run works it out: a client's contract
// line and side (no side in trade mode) of one exchange and day. Amounts
// are held as stored, each rounded to its column's scale when computed.
struct CustodialRow {
    QString client, contract, optionType;
    double strike = 0;
    QString side;  // "BUY", "SELL"; empty in trade mode
    QString instrument;
    std::optional<double> mktRate, qty, trxn, sebi, stamp, staxTrxn, turnoverBse;
    double debit = 0, brok = 0, stax = 0, totalBrok = 0, turnover = 0, turnoverSp = 0;
    std::optional<double> sbc, kkc;
    bool gst = false;  // the GST step worked it out
    double cgst = 0, sgst = 0, igst = 0, utt = 0;
    double trxnCgst = 0, trxnSgst = 0, trxnIgst = 0, trxnUtt = 0;
    double sebiCgst = 0, sebiSgst = 0, sebiIgst = 0, sebiUtt = 0;
    QString clientState, dealingState, dealingBranch;
    QString gstBillNo;
    std::optional<double> gstNo;
    QDate billDate;

    double charges() const { return trxn.value_or(0) + sebi.value_or(0) + stamp.value_or(0); }
};

}  // namespace velto::billing

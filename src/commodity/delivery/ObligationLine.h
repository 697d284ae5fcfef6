#pragma once

#include <QDate>
#include <QString>

namespace velto::commodity {

// One delivery obligation of an exchange's file, as either layout gives it.
struct ObligationLine {
    qint64 line = 0;  // in its file, for the bad line that names it
    QString text;
    // The NCDEX file's settlement, from its header line.
    QString settlementType;
    QString settlementNo;
    QString delvRecvNo;
    QString symbol;
    QString warehouse;
    QString isin;
    QString client;  // the MCX file's
    double deliverQty = 0;
    double receiveQty = 0;
    double deliverValue = 0;
    double receiveValue = 0;
    QDate expiry;  // the MCX file's
};

// Why a reader refused a whole obligation file (files::ReadOutcome::code).
enum ObligationRefusal { kFileOfAnotherDate = 1, kEmptyFile = 2 };

}  // namespace velto::commodity

#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QVariant>

// The additional margin rows of a day that the import found no client for,
// completed by hand ("Updation of Addtional Margin").
namespace velto::margin {

struct AdditionalMarginRow {
    qint64 id = 0;  // the row's identity in ADDMARGIN
    QString client, name, fileCode, instrument, symbol;
    QVariant margin;  // null where the file gave none
};

// The exchange's rows of the day, each with its client's name where the code is one.
QList<AdditionalMarginRow> additionalMarginRows(const Session& s, const QString& exchange, const QDate& day);

// The rows' total, a missing margin counting 0, as the window shows it:
// two decimals and a blank above zero, a blank otherwise.
QString additionalMarginTotalText(const QList<AdditionalMarginRow>& rows);

struct AdditionalMarginCode {
    qint64 id = 0;
    QString client;  // as typed; stored trimmed, empty as none
};

// Writes the codes of the rows shown for `exchange` (the exchange they were
// shown for, whatever the box says now) in one transaction: one UPDATE over
// a session work table. Only MCX and NCDEX rows are written. Answers the
// rows written.
int updateAdditionalMarginCodes(const Session& s, const QString& exchange, const QList<AdditionalMarginCode>& codes);

}  // namespace velto::margin

#pragma once

#include "common/Session.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velto::margin {

// The latest NSE capital-market settlements that began before a day, from the
// separate NSE database's settlement calendar; empty text where none did.
struct MarginSettlements {
    QString nse;  // SETTNO beginning "NN"
    QString bse;  // SETTNO beginning "BR"
};

// What a margin day brings with it on the margin edit window: the upload
// file, the day up to which deposits are counted, the next working day, the
// settlements whose rates value collateral, and the last rate day before it.
struct MarginDay {
    QDate marginDate;
    QString uploadPath;
    QDate asOnDate;
    QDate nextDay;
    // None without a separate NSE database: the window keeps what it showed.
    std::optional<MarginSettlements> settlements;
    QDate rateDate;
    // The latest collateral price day on or before the margin date.
    QDate collateralPriceDate;

    // Nothing for a date that is no date: every value needs one.
    static std::optional<MarginDay> derive(const Session& s, const QString& exchange, const QDate& marginDate);
};

// The folder the margin files of `exchange` go to: its CUPARA.FOLDERS as
// stored, unless that is blank, missing or the row is; then the program's folder.
QString marginExportFolder(const Session& s, const QString& exchange);

// The exchange's name for its margin upload file of `day`: NSE's carries the
// day, BSE's only the member id, every other exchange's both.
QString marginUploadName(const QString& exchange, const QString& memberId, const QDate& day);
// The upload file in the exchange's export folder.
QString marginUploadPath(const Session& s, const QString& exchange, const QDate& day);

// The settlements begun strictly before `day`; none without a separate NSE
// database (a registry row refused for its names counts as none). A calendar
// that is not there fails as a missing table does.
std::optional<MarginSettlements> settlementsBefore(const Session& s, const QDate& day);

// The latest rate day of RATEFILE strictly before `day`; `day` itself where
// there is none.
QDate rateDateBefore(const Session& s, const QDate& day);

// The latest VALUEDATE of the collateral prices on or before `day`; `day`
// itself where there is none.
QDate collateralPriceDateOn(const Session& s, const QDate& day);

}  // namespace velto::margin

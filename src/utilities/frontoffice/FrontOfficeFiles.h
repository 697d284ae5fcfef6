#pragma once

#include "PositionLayouts.h"
#include "common/RunResult.h"
#include "common/Session.h"
#include "schema/Step.h"

#include <QDate>
#include <optional>

// The files of the front-office systems beside the positions: the FT client
// list and deposit file, the deposit file of "Deposit File Export" and the
// party master of another company database.
namespace velto::utilities::frontoffice {

// The client tables' active flag, which the FT client list reads.
QList<schema::Step> frontOfficeSteps();

// The initial password of new front-office log-ins: velto.ini's
// [FrontOffice] InitialPassword of the application folder, stored protected
// with the site's key. Empty while unset.
QString initialPassword(const QString& applicationFolder);
void setInitialPassword(const QString& applicationFolder, const QString& password);

// The code page of the client uploads' files.
inline constexpr files::Encoding kClientUploadEncoding = files::Encoding::Windows1252;

// Why a client upload cannot carry `password`: unset, or holding a "|", a
// line end or a letter the file's code page lacks, which the front office
// would read as another field, another record or another password. The
// refusal never shows the password.
std::optional<ui::Message> initialPasswordRefusal(const QString& password);

// One client's record of the front-office client uploads: `row` gives the
// code, name, PIN code, group code, branch and group administrator in its
// first six columns (PIN "110001", group and branch "HO" where empty), the
// exchange's number in fields 24 and 47; `fields` fields, each ended by "|".
// A "|" or a line end in the row's texts is written as a blank, so that the
// record keeps its fields on its line; their letters the code page lacks are
// noted in `unwritten` by client and column.
QString clientUploadRecord(const db::Query& row, const QString& password, int exchangeNumber, int fields,
                           files::UnwrittenLetters& unwritten);

// "Position Export": `path` without its ".txt"; an empty result still writes
// an empty file.
RunResult exportPositions(const Session& s, const PositionExport& e, const QString& path);
// The position row of "Client Upload": `file` as named.
RunResult exportFtPositions(const Session& s, const PositionExport& e, const QString& file);

// The FT client list: the "Sundry Debtors/Creditors" clients introduced in
// [from, to], active, with MCX settings and a front-office list row; one
// 58-field record each. Refused, writing nothing, while the initial password
// cannot be carried (initialPasswordRefusal) or a client's text holds a
// letter the code page lacks; the file, which carries the password, is
// readable by its owner only.
RunResult exportClientList(const Session& s, const QDate& from, const QDate& to, const QString& file);

// The FT deposit file: every ledger account's balance up to `asOn`, non-zero
// ones only; the collateral layout with `collateral`, else the company's.
// `transactionDate` is the collateral records' date.
RunResult exportFtDeposits(const Session& s, const QDate& asOn, bool collateral, const QDate& transactionDate,
                           const QString& file);

struct DepositRequest {
    QDate asOn;
    bool shortBasis = false;
    bool odin = false;  // else Quendrix
    bool excludeMargin = false;
    QString firstSegment, secondSegment;  // ODIN
};
// "Deposit File Export": `path` without its ".txt"; UTF-16LE with a
// byte-order mark.
RunResult exportDeposits(const Session& s, const DepositRequest& r, const QString& path);
// The segment codes a company's ODIN file starts from.
std::pair<QString, QString> odinSegments(const Session& s);

// "Party Master Export": every party of `owner`'s client master on the
// other database `second`, quotes and commas taken out of each field and
// its line ends blanked; refused, writing nothing, where a text holds a
// letter the file's code page lacks.
// `file` as partyMasterFile names it.
RunResult exportPartyMaster(db::Connection& second, const QString& owner, const QString& file);
// The file the export writes for the name typed: it gains ".txt" unless it
// ends so.
QString partyMasterFile(const QString& typed);

}  // namespace velto::utilities::frontoffice

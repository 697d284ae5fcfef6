#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <utility>

namespace velto::utilities {

// The front-office trading system's client upload: the clients opened in a
// period, one record of 57 "|"-ended fields per client and commodity
// exchange he has settings for, then marked as sent (CLIENT_LIST.ODIN_EXP).
struct ClientUploadRequest {
    // The exchanges in the order written, each with its number in the
    // front-office system (MCX 16, NCDEX 64).
    QList<std::pair<QString, int>> exchanges;
    QDate from, to;  // INTRODATE, both included; an invalid one selects nobody
    QString path;
};

// The numbers the front-office system knows the commodity exchanges by.
inline constexpr int kMcxFrontOfficeNumber = 16;
inline constexpr int kNcdexFrontOfficeNumber = 64;

// The initial password every record carries is the site's protected
// setting (frontoffice::initialPassword); without it, or with one the file
// cannot carry, the upload is refused, saying how to set it. A client's
// text holding a letter the code page lacks refuses the upload by client
// and column, writing and marking nothing. The file is written whole and
// closed, readable by its owner only, before the clients are marked in one
// transaction: a failure leaves no client marked that was not sent.
RunResult uploadClients(const Session& s, const ClientUploadRequest& request);

// The path the window proposes: "Upload_client.txt" in the user's export folder.
QString proposedUploadPath();

}  // namespace velto::utilities

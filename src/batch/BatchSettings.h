#pragma once

#include <QString>

#include <optional>

namespace velto {
struct Session;
}

namespace velto::batch {

// One exchange's row of CUBATCH_PATH: the steps a batch day runs by default,
// where its files lie and how the exchange's FTP server is reached.
struct BatchSettingsRow {
    QString exchange;  // EXCH
    bool importTrades = false, importClosing = false, importMargin = false, importPositions = false;
    bool brokerage = false, billPosting = false, marginPosting = false, contractNotes = false;
    bool htmlNotes = false, schemeBrokerage = false, newBillSystem = false, optionMtm = false;
    QString path;      // root folder of the day's files
    QString memberId;  // the member's folders and names on the FTP server
    QString ftpHost, ftpUser;
    // CUFTP_PWD as stored: the protected form, or the clear password of a
    // row written before passwords were protected.
    QString storedPassword;
    QString htmlPath;  // CONT_HTML_PATH
    // ADVCONTROLCODE: the account the advance brokerage step forfeits to.
    QString advanceControlCode;
};

// The exchange's row, or none.
std::optional<BatchSettingsRow> readBatchSettings(Session& session, const QString& exchange);

// The FTP password in clear, for the log-in alone. Throws
// secrets::SecretError when the site's key cannot open it.
QString ftpPassword(const BatchSettingsRow& row);

// Replaces the exchange's row in one transaction. `typedPassword` is the
// password typed in this save; without one the stored password stays, a
// clear one of an older row now protected. A text longer than its column is
// refused before anything is written, by the setting it holds ("The folder
// name is longer than 4096 characters."), on either engine; empty when saved.
// Throws secrets::SecretError and db::DbError, leaving the row as it was.
[[nodiscard]] QString saveBatchSettings(Session& session, const BatchSettingsRow& row,
                                        const std::optional<QString>& typedPassword);

}  // namespace velto::batch

#include "CollateralImportResult.h"

#include "platform/db/DbError.h"
#include "platform/loader/BulkLoader.h"
#include "platform/spreadsheet/Spreadsheet.h"

namespace velto::margin {

RunResult importEnded(Outcome outcome, ui::Message shown, qint64 rows) {
    RunResult result;
    result.outcome = outcome;
    result.message = std::move(shown);
    result.rows = outcome == Outcome::Done ? rows : 0;
    return result;
}

ui::Message importMessage(const char* title, const QString& text, ui::Icon icon) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

RunResult faultyFile(const QString& path, files::BadLines bad) {
    RunResult result = importEnded(Outcome::Refused,
                                   importMessage("Error",
                                                 QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                                     .arg(path)
                                                     .arg(bad.count())
                                                     .arg(bad.summary()),
                                                 ui::Icon::Critical));
    result.badLines = std::move(bad);
    return result;
}

RunResult failuresShown(const std::function<RunResult()>& import) {
    const auto failed = [](const QString& text) {
        return importEnded(Outcome::Failed, importMessage("Error", text, ui::Icon::Critical));
    };
    try {
        return import();
    } catch (const db::DbError& error) {
        return failed(error.text());
    } catch (const loader::Refused& error) {
        return failed(error.message());
    } catch (const files::FileError& error) {
        return failed(QString::fromUtf8(error.what()));
    } catch (const sheet::SpreadsheetError& error) {
        return failed(QString::fromUtf8(error.what()));
    }
}

}  // namespace velto::margin

#include "DocumentCollector.h"
#include "platform/files/FileModes.h"

#include "common/ClientDocumentName.h"
#include "contracts/NoteDaysLock.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace velto::mail {

namespace {

const int kCodeWidth = 10;  // DIGITAL_UPLOAD.CODE and DIGITAL_LOGFILE.CODE
const QString kInvalidName = QStringLiteral("Invalid File Name");

QString dayKey(const QDate& date) { return date.toString(QStringLiteral("ddMMyyyy")); }

ui::Message validate(const char* text) {
    return {QStringLiteral("Validate"), QString::fromLatin1(text), ui::Icon::Warning};
}

bool refused(CollectResult& result, const char* text, const char* focus) {
    result.refusal = validate(text);
    result.focus = QString::fromLatin1(focus);
    return true;
}

bool checksFail(const CollectRequest& r, CollectResult& result) {
    if (r.signingEntry.isEmpty())
        return refused(result, "Please Specify The Digital ID", "Combo2");
    if (r.type.isEmpty())
        return refused(result, "Please Specify The File Type", "Combo3");
    if (!r.date.isValid())
        return refused(result, "Please Specify The Date", "Text3");
    if (r.dataFolder.isEmpty())
        return refused(result, "Please Specify The Data Folder", "Text1");
    if (r.firstCode.trimmed().isEmpty() || r.lastCode.trimmed().isEmpty())
        return refused(result, "Please Specify Valid Client Codes", "Text5");
    if (QFileInfo(QDir::cleanPath(r.dataFolder)).fileName() != dayKey(r.date))
        return refused(result, "File Folder Is Not Of The Date Specified", "Text3");
    return false;
}

bool inRange(const QString& code, const CollectRequest& r) {
    // By character codes, as typed: "a01" and "Z100" lie above "Z".
    return QString::compare(code, r.firstCode, Qt::CaseSensitive) >= 0 &&
           QString::compare(code, r.lastCode, Qt::CaseSensitive) <= 0;
}

// Every client's name, read once: a day of ten thousand notes asks one query.
QHash<QString, QString> clientNames(const Session& s, const QSet<QString>& codes) {
    QHash<QString, QString> names;
    if (codes.isEmpty())
        return names;
    auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME FROM %1").arg(s.table(tables::CUPARTYMST)));
    while (q.next())
        if (const QString code = q.text(0); codes.contains(code))
            names.insert(code, q.text(1));
    return names;
}

bool sameFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// Copies over an earlier copy. A copy is a copy: one cut short is replaced
// by the next "Get Data".
QString copyFile(const QString& source, const QString& target) {
    QFile::remove(target);
    // A copy takes its source's modes; a client's document is its user's alone.
    if (!QFile::copy(source, target) || !files::keepPrivate(target))
        return QStringLiteral("%1 could not be copied to %2").arg(source, target);
    return {};
}

void writeUploadLog(const Session& s, const CollectRequest& r, const DocumentType& type,
                    const std::vector<CollectedRow>& rows, const QDateTime& at) {
    if (rows.empty())
        return;
    const QString table = s.table(tables::DIGITAL_UPLOAD);
    const QString row = QLatin1Char('(') + db::placeholders(8) + QLatin1Char(')');
    const QString segment = type.segment(r.exchange);
    // Rows many at a time, within what either engine binds in one statement.
    const size_t chunk = 500;
    db::Transaction work(s.db());
    for (size_t start = 0; start < rows.size(); start += chunk) {
        const size_t end = std::min(rows.size(), start + chunk);
        QStringList values;
        db::Params params;
        for (size_t i = start; i < end; ++i) {
            const CollectedRow& c = rows[i];
            values << row;
            params.add(c.code).add(at).add(c.source).add(c.copy).add(r.userId).add(segment);
            params.add(c.known ? c.name : QStringLiteral("CLIENT NOT EXIST")).add(r.exchange);
        }
        s.db().execute(QStringLiteral("INSERT INTO %1 (CODE, UPLOAD_TIME, SOURCE_FILE, DESTINATION_FILE, USERID, "
                                      "SEGMENT, STATUS, EXCHANGE) VALUES %2")
                           .arg(table, values.join(QLatin1String(", "))),
                       params);
    }
    work.commit();
}

}  // namespace

QString codeOfFile(const DocumentType& type, const QString& fileName, const QDate& date, const QString& exchange) {
    if (!type.collects())
        return {};
    QString pattern = type.form;
    pattern.replace(QLatin1String("{date}"), dayKey(date))
        .replace(QLatin1String("{exchange}"), QRegularExpression::escape(exchange));
    const QString code =
        clientCodeOfName(pattern, fileName, type.nameCase == NameCase::Any ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return code.size() > kCodeWidth ? QString() : code;
}

QString copiesFolder(const CollectRequest& r, const DocumentType& type) {
    const QString base = type.copies == CopiesUnder::UploadFolder ? r.uploadFolder : r.applicationFolder;
    return QDir(QDir(base).filePath(type.name)).filePath(dayKey(r.date));
}

CollectResult collectDocuments(const Session& s, const CollectRequest& r) {
    CollectResult result;
    if (checksFail(r, result))
        return result;
    const DocumentType* type = documentType(r.type);
    if (!type || !type->collects())
        return result;
    // Notes copied while their run rewrites them would be half one run's.
    std::unique_ptr<contracts::NoteDaysLock> notes;
    if (type->contractNotes) {
        QString why;
        notes = contracts::NoteDaysLock::tryTake(s, r.exchange, r.date, r.date, &why);
        if (!notes) {
            result.refusal = ui::Message{QStringLiteral("Validate"), why, ui::Icon::Warning};
            return result;
        }
    }
    const QString target = copiesFolder(r, *type);
    if (!files::makePrivateFolder(target)) {
        result.refusal = ui::Message{
            QStringLiteral("Validate"),
            QStringLiteral("The folder %1 cannot be made").arg(QDir::toNativeSeparators(target)), ui::Icon::Warning};
        return result;
    }

    const QDir data(r.dataFolder);
    result.listed = data.entryList(QDir::Files, QDir::Name);
    struct Found {
        QString file, code;
    };
    std::vector<Found> found;
    QSet<QString> codes;
    for (const QString& file : result.listed) {
        const QString code = codeOfFile(*type, file, r.date, r.exchange);
        // A code beyond the range is not asked for: it is passed over quietly.
        if (code.isEmpty()) {
            // The margin and ledger kinds share their folders with other files.
            if (type->nameCase != NameCase::Any)
                result.passedOver.append({file, kInvalidName});
            continue;
        }
        if (!inRange(code, r))
            continue;
        found.push_back({file, code});
        codes.insert(code);
    }

    QStringList inOrder(codes.cbegin(), codes.cend());
    inOrder.sort();
    if (const QString twins = caseTwinRefusal(inOrder); !twins.isEmpty()) {
        result.refusal = ui::Message{QStringLiteral("Validate"), twins, ui::Icon::Warning};
        return result;
    }
    const QHash<QString, QString> names = clientNames(s, codes);
    // The day folder may be the kind's folder of copies itself: then every
    // file is its own copy, left as it is (never removed first).
    const bool inPlace = sameFolder(r.dataFolder, target);
    const QDateTime at(r.date, QTime::currentTime());
    const QString when = r.date.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') +
                         at.time().toString(QStringLiteral("h:mm:ss AP"));
    for (const Found& f : found) {
        CollectedRow row;
        row.code = f.code;
        row.known = names.contains(f.code);
        row.name = names.value(f.code);
        row.when = when;
        row.source = data.filePath(f.file);
        row.copy = QDir(target).filePath(f.file);
        if (const QString error = inPlace ? QString() : copyFile(row.source, row.copy); !error.isEmpty()) {
            result.passedOver.append({f.file, error});
            continue;
        }
        ++(row.known ? result.accepted : result.rejected);
        result.rows.push_back(std::move(row));
    }
    writeUploadLog(s, r, *type, result.rows, at);
    return result;
}

ui::Message collectMessage(const CollectResult& result) {
    return {
        QStringLiteral("Message"),
        QStringLiteral("No. Of Rejected Files: %1\nNo Of Accepted Files: %2").arg(result.rejected).arg(result.accepted),
        ui::Icon::Information};
}

std::optional<ui::Message> passedOverMessage(const CollectResult& result) {
    if (result.passedOver.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const PassedOver& p : result.passedOver)
        lines << (p.reason == kInvalidName ? QStringLiteral("%1: %2").arg(p.reason, p.file) : p.reason);
    return ui::Message{QStringLiteral("Message"), lines.join(QLatin1Char('\n')), ui::Icon::Information};
}

}  // namespace velto::mail

#include "MarginFileLoad.h"

#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

const QString kWork = QStringLiteral("VT_MARGIN_LINES");
constexpr qint64 kProgressEvery = 2000;

ui::Message message(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

QStringList amountColumns() {
    QStringList names;
    for (int a = 0; a < kAmounts; ++a)
        names << amountColumn(static_cast<Amount>(a));
    return names;
}

QStringList workColumns() {
    return QStringList{QStringLiteral("WDATE"), QStringLiteral("ACTUALCODE"), QStringLiteral("TMID"),
                       QStringLiteral("CMID"), QStringLiteral("RECORDMIRROR")} +
           amountColumns();
}

}  // namespace

QString marginImportLock(const QString& exchange, const QDate& date) {
    return QStringLiteral("margin-import:%1:%2").arg(exchange, date.toString(Qt::ISODate));
}

void MarginFileLoad::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kWork));
    QString columns = QStringLiteral(
        "(WDATE DATE, ACTUALCODE VARCHAR2(20), TMID VARCHAR2(5), CMID VARCHAR2(5), "
        "RECORDMIRROR VARCHAR2(1000)");
    for (const QString& amount : amountColumns())
        columns += QStringLiteral(", %1 NUMBER").arg(amount);
    c.dialect().createTempTable(c, kWork, db::parseColumnList(columns + QLatin1Char(')')));
}

MarginFileResult MarginFileLoad::run(const MarginFileJob& job, MarginImportResult& result) {
    MarginFileResult file;
    file.fileType = job.fileType;
    file.path = job.path;
    const auto refuse = [&](ui::Message shown) {
        result.messages << std::move(shown);
        result.failed = true;
        file.outcome = Outcome::Refused;
        return file;
    };
    if (job.refusesFPrefix && QFileInfo(job.path).fileName().startsWith(QLatin1String("F_")))
        return refuse(message("Alert", QStringLiteral("Wrong File Selected")));
    db::Connection& c = s_.db();
    if (request_.deletePreviousOnly) {
        db::Transaction transaction(c);
        c.lock(marginImportLock(job.exchange, request_.tradeDate));
        c.execute(
            QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND FILETYPE = ? AND EXCHANGE = ?").arg(s_.table(job.table)),
            db::Params{request_.tradeDate, job.fileType, job.exchange});
        transaction.commit();
        result.messages << message("Message", QStringLiteral("Import Deleted Successfully"));
        file.outcome = Outcome::Done;
        return file;
    }
    if (job.path.isEmpty() || !QFileInfo(job.path).isFile())
        return refuse(message("Import", QStringLiteral("File does not exist"), ui::Icon::Critical));
    try {
        file.rows = load(job, file, result);
    } catch (const MappingRefused& refused) {
        result.messages << refused.message;
        result.failed = true;
        file.outcome = Outcome::Failed;
    } catch (const files::FileError& error) {
        result.messages << message("Error", error.message(), ui::Icon::Critical);
        result.failed = true;
        file.outcome = Outcome::Failed;
    } catch (const db::DbError& error) {
        result.messages << message("Error", error.text(), ui::Icon::Critical);
        result.failed = true;
        file.outcome = Outcome::Failed;
    }
    return file;
}

qint64 MarginFileLoad::load(const MarginFileJob& job, MarginFileResult& file, MarginImportResult& result) {
    db::Connection& c = s_.db();
    const MarginReader reader(job.layout, request_.tradeDate);
    db::Transaction transaction(c);
    c.lock(marginImportLock(job.exchange, request_.tradeDate));
    c.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    files::ReadOutcome outcome;
    {
        loader::TableWriter writer(c, loader::TableName{{}, kWork}, workColumns());
        files::LineReader lines(job.path);
        outcome = reader.read(
            lines,
            [&](MarginRecord&& record) {
                writer.value(record.date.isValid() ? record.date : request_.tradeDate);
                writer.text(record.actualCode);
                writer.text(record.tmid);
                writer.text(record.cmid);
                writer.text(record.recordMirror);
                for (const std::optional<double>& amount : record.amounts)
                    amount ? writer.number(*amount) : writer.null();
                writer.endRow();
                if (++file.imported % kProgressEvery == 0 && progress_)
                    progress_(QStringLiteral("IMPORTING FILE"), file.imported);
            },
            file.badLines);
        writer.finish();
    }
    if (progress_)
        progress_(QStringLiteral("IMPORTING FILE"), file.imported);
    if (outcome.wasRefused()) {
        result.messages << message("Validate", QStringLiteral("File Does not Belong to Give Date!"));
        result.failed = true;
        file.outcome = Outcome::Refused;
        return 0;
    }
    if (!file.badLines.isEmpty()) {
        result.messages << message("Validate", QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                                   .arg(job.path)
                                                   .arg(file.badLines.count())
                                                   .arg(file.badLines.summary()));
        result.failed = true;
        file.outcome = Outcome::Refused;
        return 0;
    }

    const QString table = s_.table(job.table);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND FILETYPE = ? AND EXCHANGE = ?").arg(table),
              db::Params{request_.tradeDate, job.fileType, job.exchange});
    // Where the member keeps a list of its margin codes, the other codes of
    // the file are read and counted but not stored.
    const QString branches = s_.table(tables::CUBRANCHFILE);
    QString rows = QStringLiteral("FROM %1 W").arg(kWork);
    db::Params listed;
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND RECORDTYPE = 'M'").arg(branches),
                 db::Params{job.exchange})) {
        rows += QStringLiteral(
                    " WHERE UPPER(TRIM(W.ACTUALCODE)) IN (SELECT UPPER(TRIM(B.BRANCHCODE)) FROM %1 B "
                    "WHERE B.EXCHANGE = ? AND B.RECORDTYPE = 'M')")
                    .arg(branches);
        listed.add(job.exchange);
    }
    const qint64 count = c.scalar(QStringLiteral("SELECT COUNT(*) ") + rows, listed).toLongLong();
    if (count > 0) {
        const QStringList columns = workColumns();
        QStringList selected;
        for (const QString& column : columns)
            selected << QStringLiteral("W.") + column;
        db::Params params{job.exchange, job.fileType};
        for (const auto& item : listed.items())
            params.add(item.second);
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, FILETYPE, %2, SLNO) SELECT ?, ?, %3, %4 %5")
                      .arg(table, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                           c.dialect().nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), count), rows),
                  params);
    }
    if (progress_)
        progress_(QStringLiteral("UPDATING CLIENT CODE"), file.imported);
    mapClientCodes(s_, {job.table, job.exchange, request_.tradeDate, job.fileType}, request_, job.mapping);
    transaction.commit();
    file.outcome = Outcome::Done;
    if (!(job.quietInBatch && request_.batchMode))
        result.messages << message("Message", QStringLiteral("Margin File Imported Successfully"));
    return count;
}

}  // namespace velto::margin

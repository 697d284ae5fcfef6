#include "PledgeImport.h"

#include "CheckedColumns.h"
#include "CollateralImportResult.h"
#include "PledgeFileReader.h"
#include "platform/files/ValueSense.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

constexpr qint64 kProgressEvery = 100;

ui::Message validate(const QString& text) { return importMessage("Validate", text, ui::Icon::Warning); }

}  // namespace

RunResult PledgeImport::run(const PledgeImportRequest& r, const std::function<void(qint64)>& progress) const {
    if (!QFileInfo(r.path).isFile())
        return importEnded(Outcome::Refused, validate(QStringLiteral("Not A valid File Name")));
    const std::optional<QString> day = PledgeFileReader::dayOfName(r.path);
    if (!day)
        return importEnded(
            Outcome::Refused,
            importMessage("Error",
                          QStringLiteral("%1: a pledge file's name has five pieces cut at \"_\", the fifth its day.")
                              .arg(QFileInfo(r.path).fileName()),
                          ui::Icon::Critical));
    if (!r.date.isValid() || *day != r.date.toString(QStringLiteral("ddMMyyyy")))
        return importEnded(Outcome::Refused, validate(QStringLiteral("Not A valid File Date")));
    return failuresShown([&] { return load(r, progress); });
}

RunResult PledgeImport::load(const PledgeImportRequest& r, const std::function<void(qint64)>& progress) const {
    db::Connection& c = s_.db();
    const QString pledges = s_.table(tables::CUSEC_PLEDGE);
    const CheckedColumns columns(s_, tables::CUSEC_PLEDGE);
    files::LineReader lines(r.path);
    files::BadLines bad;
    db::Transaction transaction(c);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE TDATE = ? AND EXCH = ?").arg(pledges), {r.date, r.exchange});
    qint64 counted = 0;
    {
        loader::TableWriter writer(c, loader::TableName{s_.owner(tables::CUSEC_PLEDGE), tables::CUSEC_PLEDGE.text()},
                                   QStringList{"EXCH", "TDATE"} + PledgeFileReader::columns());
        const QStringList& names = PledgeFileReader::columns();
        const qsizetype haircutAt = names.indexOf(QStringLiteral("HAIRCUT"));
        qint64 written = 0;
        counted = PledgeFileReader().read(
            lines,
            [&](const PledgeRecord& record) {
                QStringList faults;
                QVariantList values;
                for (qsizetype i = 0; i < names.size(); ++i)
                    values << columns.checked(names[i].toLatin1().constData(), record.values[i], faults);
                // The haircut is the part of the value the clearing house
                // takes off, in per cent.
                if (const QVariant& haircut = values[haircutAt]; !haircut.isNull())
                    if (const files::Parsed<double> p = files::sensiblePercentage(haircut.toDouble()); !p)
                        faults << QStringLiteral("HAIRCUT: %1").arg(p.reason());
                for (const QString& fault : faults)
                    bad.add({lines.fileName(), record.line, record.values.join(u','), fault});
                if (!bad.isEmpty())
                    return;
                writer.text(r.exchange);
                writer.day(r.date);
                for (const QVariant& value : values)
                    writer.value(value);
                writer.endRow();
                if (++written % kProgressEvery == 0 && progress)
                    progress(written);
            },
            bad);
        if (!bad.isEmpty())
            return faultyFile(r.path, std::move(bad));
        writer.finish();
    }
    // A member the exchange's TM master lists twice has no one client.
    const QString members = s_.table(tables::TMMASTER);
    if (c.queryRow(QStringLiteral("SELECT t.TMID FROM %1 t WHERE t.EXCHANGE = ? AND t.TMID IN (SELECT TM FROM %2 "
                                  "WHERE EXCH = ? AND TDATE = ?) GROUP BY t.TMID HAVING COUNT(*) > 1")
                       .arg(members, pledges),
                   {r.exchange, r.exchange, r.date}))
        return importEnded(Outcome::Failed, importMessage("Validate", QStringLiteral("Duplicate Entry Exist in Data!"),
                                                          ui::Icon::Information));
    c.execute(QStringLiteral("UPDATE %1 SET CODE = (SELECT t.CLIENTID FROM %2 t WHERE t.TMID = TM AND t.EXCHANGE = "
                             "EXCH) WHERE EXCH = ? AND TDATE = ? AND CODE IS NULL")
                  .arg(pledges, members),
              {r.exchange, r.date});
    transaction.commit();
    if (progress)
        progress(counted);
    return importEnded(Outcome::Done,
                       importMessage("Message", QStringLiteral("File Successfully Imported"), ui::Icon::Information),
                       counted);
}

}  // namespace velto::margin

/*
 * Writes bank branches to BANKMASTER by two routes, both keyed by MICR. saveBank changes or adds a
 * single row directly. importBankFile gives RecordImport its callbacks: prepare builds the reader,
 * start creates a BankWriter, write feeds it the lines read and finish flushes the last part
 * chunk. The routes treat the codes differently: saveBank writes IFSCCODE and leaves BANKCODE
 * alone, while the import carries both over from the rows it replaces.
 */
#include "BankMaster.h"

#include "BankFileReader.h"
#include "RecordImport.h"
#include "ReferenceSteps.h"
#include "common/ColumnLimits.h"
#include "common/SchemaSteps.h"
#include "platform/loader/BulkLoader.h"

#include <QFileInfo>

namespace velto::masters {

namespace {

// BankWriter::flush gives its values by position, so this order must match the list there: seven
// from the line, then the two kept codes.
const QStringList kImportedColumns{QStringLiteral("MICR"),    QStringLiteral("BANKNAME"), QStringLiteral("ADD1"),
                                   QStringLiteral("ADD2"),    QStringLiteral("ADD3"),     QStringLiteral("CITY"),
                                   QStringLiteral("PINCODE"), QStringLiteral("BANKCODE"), QStringLiteral("IFSCCODE")};

// Lines written a chunk at a time: the chunk's MICRs lose their rows and
// get them back, through the bulk loader, with the lines' values and what
// the rows kept of their own.
class BankWriter {
public:
    explicit BankWriter(const Session& s) : s_(s) {}

    void add(BankLine&& line) {
        QString micr = line.micr;                          // the key, read before the line is moved
        chunk_.emplace(std::move(micr), std::move(line));  // a later line of a MICR replaces the earlier
        // Counts distinct MICRs: repeated lines of one branch do not fill a chunk.
        if (chunk_.size() >= kChunk)
            flush();
    }

    // The last line of a MICR wins across chunks too: met again in a later chunk, the MICR finds
    // the row the earlier chunk wrote, keeps its codes and replaces the rest.
    void flush() {
        // The import's finish also comes here when add has just emptied the chunk, say after
        // exactly 500 distinct MICRs; going on would build an IN list without values.
        if (chunk_.isEmpty())
            return;
        const QString table = s_.table(tables::BANKMASTER);
        const QStringList micrs = chunk_.keys();
        const QString in = db::placeholders(micrs.size());
        db::Params params;
        for (const QString& micr : micrs)
            params.add(micr);
        QHash<QString, std::pair<QVariant, QVariant>> kept;  // MICR -> BANKCODE, IFSCCODE
        {
            auto q = s_.db().query(
                QStringLiteral("SELECT MICR, BANKCODE, IFSCCODE FROM %1 WHERE MICR IN (%2)").arg(table, in), params);
            // Where the table holds several rows of one MICR, the codes of the first one fetched
            // are kept, and a single row takes the place of them all.
            while (q.next())
                if (!kept.contains(q.text(0)))
                    kept.insert(q.text(0), {q.value(1), q.value(2)});
        }
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE MICR IN (%2)").arg(table, in), params);
        loader::TableWriter writer(s_.db(), {s_.user, tables::BANKMASTER.text()}, kImportedColumns);
        for (const BankLine& bank : std::as_const(chunk_)) {
            // A MICR new to the table gets two invalid QVariants here, as it has no codes to carry
            // over.
            const auto own = kept.value(bank.micr);
            for (const QVariant& value :
                 {QVariant(bank.micr), QVariant(bank.bankName), QVariant(bank.add1), QVariant(bank.add2),
                  QVariant(bank.add3), QVariant(bank.city), QVariant(bank.pinCode), own.first, own.second})
                writer.value(value);
            writer.endRow();
        }
        writer.finish();
        chunk_.clear();
    }

private:
    static constexpr qsizetype kChunk = 500;
    const Session& s_;
    QHash<QString, BankLine> chunk_;
};

}  // namespace

void saveBank(const Session& s, const BankRow& bank) {
    const QString table = s.table(tables::BANKMASTER);
    const int updated =
        s.db().execute(QStringLiteral("UPDATE %1 SET BANKNAME = ?, ADD1 = ?, ADD2 = ?, ADD3 = ?, "
                                      "CITY = ?, PINCODE = ?, IFSCCODE = ? WHERE MICR = ?")
                           .arg(table),
                       {bank.bankName, bank.add1, bank.add2, bank.add3, bank.city, bank.pinCode, bank.ifsc, bank.micr});
    // No row had this MICR, so one is added. MICR is bound first here but last in the UPDATE,
    // where it belongs to the WHERE.
    if (updated == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (MICR, BANKNAME, ADD1, ADD2, ADD3, CITY, PINCODE, IFSCCODE) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(table),
                       {bank.micr, bank.bankName, bank.add1, bank.add2, bank.add3, bank.city, bank.pinCode, bank.ifsc});
}

RunResult importBankFile(const Session& s, const BankImportRequest& request) {
    if (request.path.isEmpty() || !QFileInfo(request.path).isFile())
        return runResult(Outcome::Refused, "Validate", QStringLiteral("Missing or Invalie File!"),
                         ui::Icon::Information);
    // Null until start has run; write and finish use it unchecked.
    std::unique_ptr<BankWriter> writer;
    RecordImport<BankLine> import;
    import.path = request.path;
    import.progress = request.progress;
    import.prepare = [&]()->std::unique_ptr<files::Reader<BankLine>> { ensure(s, bankMasterSteps());
    return std::make_unique<BankFileReader>(ColumnLimits(s, tables::BANKMASTER));
};
import.start = [&] { writer = std::make_unique<BankWriter>(s);
};  // namespace velto::masters
import.write = [&](BankLine && bank) { writer->add(std::move(bank));
}
;
import.finish = [&] { writer->flush();
}
;
import.unchanged = QStringLiteral("no bank detail was imported");
import.none = QStringLiteral("holds no bank detail");
import.done = QStringLiteral("Bank Detail Imported Successfully!");
// The system's error as it came, without an icon.
import.failure = ui::Icon::None;
return import.run(s);
}

}  // namespace velto::masters

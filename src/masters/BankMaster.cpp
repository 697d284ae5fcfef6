#include "BankMaster.h"

#include "BankFileReader.h"
#include "ReferenceSteps.h"
#include "RowBatch.h"
#include "common/ColumnLimits.h"
#include "common/SchemaSteps.h"

#include <QFileInfo>

namespace velto::masters {

namespace {

const QStringList kImportedColumns{QStringLiteral("MICR"),    QStringLiteral("BANKNAME"), QStringLiteral("ADD1"),
                                   QStringLiteral("ADD2"),    QStringLiteral("ADD3"),     QStringLiteral("CITY"),
                                   QStringLiteral("PINCODE"), QStringLiteral("BANKCODE"), QStringLiteral("IFSCCODE")};

// Lines written a chunk at a time: the chunk's MICRs lose their rows and
// get them back with the lines' values and what the rows kept of their own.
class BankWriter {
public:
    explicit BankWriter(const Session& s)
        : s_(s), table_(s.table(tables::BANKMASTER)), batch_(s.db(), table_, kImportedColumns) {}

    void add(BankLine&& line) {
        chunk_.insert(line.micr, std::move(line));  // a later line of a MICR replaces the earlier
        if (chunk_.size() >= kChunk)
            flush();
    }

    void flush() {
        if (chunk_.isEmpty())
            return;
        const QStringList micrs = chunk_.keys();
        const QString in = QStringList(micrs.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        db::Params params;
        for (const QString& micr : micrs)
            params.add(micr);
        QHash<QString, std::pair<QVariant, QVariant>> kept;  // MICR -> BANKCODE, IFSCCODE
        auto q = s_.db().query(
            QStringLiteral("SELECT MICR, BANKCODE, IFSCCODE FROM %1 WHERE MICR IN (%2)").arg(table_, in), params);
        while (q.next())
            if (!kept.contains(q.text(0)))
                kept.insert(q.text(0), {q.value(1), q.value(2)});
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE MICR IN (%2)").arg(table_, in), params);
        for (const BankLine& bank : std::as_const(chunk_)) {
            const auto own = kept.value(bank.micr);
            batch_.add({bank.micr, bank.bankName, bank.add1, bank.add2, bank.add3, bank.city, bank.pinCode, own.first,
                        own.second});
        }
        batch_.flush();
        chunk_.clear();
    }

private:
    static constexpr qsizetype kChunk = 500;
    const Session& s_;
    QString table_;
    RowBatch batch_;
    QHash<QString, BankLine> chunk_;
};

RunResult result(Outcome outcome, const char* title, const QString& text) {
    RunResult r;
    r.outcome = outcome;
    r.message.title = QString::fromLatin1(title);
    r.message.text = text;
    // A failure shows the error as the database or the system gave it.
    r.message.icon = outcome == Outcome::Failed ? ui::Icon::None : ui::Icon::Information;
    return r;
}

}  // namespace

void saveBank(const Session& s, const BankRow& bank) {
    const QString table = s.table(tables::BANKMASTER);
    const int updated =
        s.db().execute(QStringLiteral("UPDATE %1 SET BANKNAME = ?, ADD1 = ?, ADD2 = ?, ADD3 = ?, "
                                      "CITY = ?, PINCODE = ?, IFSCCODE = ? WHERE MICR = ?")
                           .arg(table),
                       {bank.bankName, bank.add1, bank.add2, bank.add3, bank.city, bank.pinCode, bank.ifsc, bank.micr});
    if (updated == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (MICR, BANKNAME, ADD1, ADD2, ADD3, CITY, PINCODE, IFSCCODE) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(table),
                       {bank.micr, bank.bankName, bank.add1, bank.add2, bank.add3, bank.city, bank.pinCode, bank.ifsc});
}

RunResult importBankFile(const Session& s, const BankImportRequest& request) {
    if (request.path.isEmpty() || !QFileInfo(request.path).isFile())
        return result(Outcome::Refused, "Validate", QStringLiteral("Missing or Invalie File!"));
    ensure(s, bankMasterSteps());
    try {
        files::LineReader lines(request.path);
        const BankFileReader reader(ColumnLimits(s, tables::BANKMASTER.text()));
        db::Transaction transaction(s.db());
        BankWriter writer(s);
        files::BadLines bad;
        qint64 read = 0;
        reader.read(
            lines,
            [&](BankLine&& bank) {
                // After a bad line nothing will be kept: the rest is only read for its faults.
                if (bad.isEmpty())
                    writer.add(std::move(bank));
                ++read;
                if (request.progress)
                    request.progress(read);
            },
            bad);
        if (!bad.isEmpty()) {
            RunResult refused = result(Outcome::Refused, "Validate",
                                       QStringLiteral("%1 has %2 faulty line(s); no bank detail was imported.\n\n%3")
                                           .arg(request.path)
                                           .arg(bad.count())
                                           .arg(bad.summary()));
            refused.badLines = std::move(bad);
            return refused;
        }
        if (read == 0)
            return result(Outcome::Refused, "Validate", QStringLiteral("%1 holds no bank detail.").arg(request.path));
        writer.flush();
        transaction.commit();
        RunResult done = result(Outcome::Done, "Message", QStringLiteral("Bank Detail Imported Successfully!"));
        done.rows = read;
        return done;
    } catch (const files::FileError& e) {
        return result(Outcome::Failed, "Error", e.message());
    } catch (const std::exception& e) {
        return result(Outcome::Failed, "Error", db::errorDescription(e));
    }
}

}  // namespace velto::masters

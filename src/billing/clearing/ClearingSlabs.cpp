/*
 * Moves slab rows between the texts of the screen and the columns of TXNCHARGES, with one list of
 * boxes driving reading, saving and listing alike. On the way in, valueOf turns each text into a
 * typed value or throws; on the way out, storedOf and textOf turn a row back into texts. Saving,
 * deleting and listing compare the password before they touch the slab table, while viewCharges
 * and ownCodeKnown ask for none.
 */
#include "ClearingSlabs.h"

#include "common/DateText.h"
#include "common/ScreenPassword.h"
#include "platform/db/Dialect.h"
#include "platform/format/Format.h"

#include <stdexcept>

namespace velto::billing::clearing {

// The order here is that of the SELECT, of the saved columns and of the list's cells. A box added
// here is at once read, saved and listed; its column must be in neither unseenSlabs nor
// kFixedValues, or an insert would name it twice.
const QList<SlabBox> kSlabBoxes = {
    {"FIRMNUMBER", BoxKind::Trimmed},
    {"TRDATE", BoxKind::Date},
    {"OOWNCODE", BoxKind::Text},
    {"FUT", BoxKind::LeadingNumber},
    {"OPT", BoxKind::LeadingNumber},
    {"EXCD", BoxKind::Text},
    {"MAXPDAY", BoxKind::NullWhenEmpty},
    {"MAXPMONTH", BoxKind::NullWhenEmpty},
    {"REMARK", BoxKind::Text},
    {"DTOFTRAN", BoxKind::Date},
    {"MINPMONTH", BoxKind::NullWhenEmpty},
    {"FIXPMONTH", BoxKind::NullWhenEmpty},
    {"RPT_DTIME", BoxKind::DateTime},
    {"PC_IP", BoxKind::Text},
    {"PC_HOST", BoxKind::Text},
    {"FUT_IRF", BoxKind::LeadingNumber},
    {"OPT_IRF", BoxKind::NullWhenEmpty},
    {"DLYCHRG", BoxKind::LeadingNumber},
    {"OPT_DAILY_TOP5", BoxKind::LeadingNumber},
    {"JOBB_CM", BoxKind::LeadingNumber},
    {"DELV_CM", BoxKind::LeadingNumber},
    {"DLYCHRG_MINMONTH", BoxKind::LeadingNumber},
};

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");
const QString kDateTimeForm = QStringLiteral("dd-MM-yyyy hh:mm:ss");

// The slab values the screen does not edit: a new row starts them at 0.
QStringList unseenSlabs() {
    // Two families of 5 daily and 2 monthly slabs with three parts each make 42 names,
    // FUT_DAILY_TOS1 to OPT_MONTHLY_TOP2; 41 are left once OPT_DAILY_TOP5 is taken out.
    QStringList columns;
    for (const char* family : {"FUT", "OPT"}) {
        for (int n = 1; n <= 5; ++n)
            for (const char* part : {"TOS", "TOE", "TOP"})
                columns << QStringLiteral("%1_DAILY_%2%3").arg(QLatin1String(family), QLatin1String(part)).arg(n);
        for (int n = 1; n <= 2; ++n)
            for (const char* part : {"TOS", "TOE", "TOP"})
                columns << QStringLiteral("%1_MONTHLY_%2%3").arg(QLatin1String(family), QLatin1String(part)).arg(n);
    }
    columns.removeOne(QStringLiteral("OPT_DAILY_TOP5"));  // edited on the screen
    return columns;
}

// Columns no part of this system reads, written as the exchange-side back
// offices that share the table expect them in a new row.
const QList<std::pair<QString, QVariant>> kFixedValues = {
    {"BASE", "B"},   {"PNAME", "JEQ"},      {"FUT_OVER", "N"},        {"XEXEC", "N"},
    {"ASSIGN", "N"}, {"ASEX_ON_PREM", "N"}, {"ASEX_ON_FUTRATE", "N"}, {"LATEPAYIN_BASED", "N"},
    {"CYCLEX", "N"}, {"VERIFY_YN", "N"},    {"LATEPAYIN_PER", 0},     {"FUT_PRO", 0},
    {"OPT_PRO", 0},  {"FUT_PRO_PERLOT", 0}, {"OPT_PRO_PERLOT", 0},    {"PRO_CODE", "0"},
};

// Gives the value to bind for one box, or throws std::invalid_argument with the column and the
// text as typed, so the message tells which box was refused.
QVariant valueOf(const SlabBox& box, const QString& text) {
    const QString column = QString::fromLatin1(box.column);
    const auto refuse = [&](const char* what) {
        throw std::invalid_argument(
            QStringLiteral("%1: \"%2\" is %3").arg(column, text, QLatin1String(what)).toStdString());
    };
    switch (box.kind) {
    case BoxKind::Text:
        return text.isEmpty() ? QVariant() : QVariant(text);
    case BoxKind::Trimmed: {
        const QString trimmed = text.trimmed();
        return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
    }
    case BoxKind::Date: {
        if (text.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::QDate));
        const QDate day = readDateText(text.trimmed());
        if (!day.isValid())
            refuse("no date");
        return day;
    }
    case BoxKind::DateTime: {
        if (text.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::QDateTime));
        // The full form is tried first; a bare date is then taken as the start of that day.
        QDateTime when = QDateTime::fromString(text.trimmed(), kDateTimeForm);
        if (!when.isValid()) {
            const QDate day = readDateText(text.trimmed());
            if (!day.isValid())
                refuse("no date and time");
            when = day.startOfDay();
        }
        return when;
    }
    // Nothing is refused here: "0.0 25" gives 0.025, and a text without a leading number gives 0,
    // not NULL.
    case BoxKind::LeadingNumber:
        // as older versions read these boxes: blanks anywhere in them ignored
        return format::leadingNumber(QString(text).remove(QLatin1Char(' ')));
    // Stricter than LeadingNumber: the whole text must be a number, so "12abc" and "1,000" are
    // refused, and so is a box of blanks alone.
    case BoxKind::NullWhenEmpty: {
        if (text.isEmpty())
            return QVariant(QMetaType(QMetaType::Double));
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            refuse("no number");
        return number;
    }
    }
    return {};
}

// NULL becomes an empty text whatever the kind. A NULL in a LeadingNumber column therefore turns
// into 0 when the loaded row is saved again, while a NullWhenEmpty column keeps its NULL.
QString textOf(const db::Row& row, const SlabBox& box) {
    const QString column = QString::fromLatin1(box.column);
    if (row.isNull(column))
        return {};
    switch (box.kind) {
    case BoxKind::Date:
        return row.date(column).toString(kDateForm);
    case BoxKind::DateTime:
        return row.dateTime(column).toString(kDateTimeForm);
    default:
        return row.text(column);
    }
}

QString boxColumns() {
    QStringList columns;
    for (const SlabBox& box : kSlabBoxes)
        columns << QString::fromLatin1(box.column);
    return columns.join(QStringLiteral(", "));
}

StoredSlab storedOf(const db::Row& row) {
    StoredSlab slab;
    for (const SlabBox& box : kSlabBoxes)
        slab.boxes.insert(QString::fromLatin1(box.column), textOf(row, box));
    slab.rowId = row.integer(QStringLiteral("ROW_ID"));
    if (!row.isNull(QStringLiteral("CHANGE_DATE")))
        slab.changed = row.dateTime(QStringLiteral("CHANGE_DATE")).toString(kDateTimeForm);
    return slab;
}

}  // namespace

QString firmNumberOf(const QString& exchange) { return QStringLiteral("QUTAV") + exchange; }

void setClearingPassword(const Session& s, const QString& password) {
    setScreenPassword(s, tables::TXNCHARGES_PWD, password);
}

bool clearingPasswordMatches(const Session& s, const QString& typed) {
    return screenPasswordMatches(s, tables::TXNCHARGES_PWD, typed);
}

// The password is compared first, then the own code, then every box is turned into its value. All
// of that comes before the transaction, so a refused box leaves no half-written row.
SlabOutcome saveSlab(const Session& s, const QString& password, const SlabEntry& entry, std::optional<qint64> rowId) {
    if (!clearingPasswordMatches(s, password))
        return SlabOutcome::NotAllowed;
    if (entry.value(QStringLiteral("OOWNCODE")).isEmpty())
        return SlabOutcome::OwnCodeBlank;
    QStringList columns;
    db::Params values;
    // Names and values grow in the same order, which ties each placeholder to its column in both
    // statements below.
    for (const SlabBox& box : kSlabBoxes) {
        columns << QString::fromLatin1(box.column);
        values.add(valueOf(box, entry.value(QString::fromLatin1(box.column))));
    }
    db::Connection& c = s.db();
    const QString table = s.table(tables::TXNCHARGES);
    const QDateTime now = c.dialect().serverNow(c);
    db::Transaction transaction(c);
    // Looked up inside the transaction: an UPDATE for a row deleted since it was loaded would
    // change nothing and lose the entry without a word.
    const bool held =
        rowId && c.queryRow(QStringLiteral("SELECT 1 FROM %1 WHERE ROW_ID = ?").arg(table), {*rowId}).has_value();
    if (held) {
        // Older versions rewrote the slabs and the validity of a row saved
        // again, changing what its client was charged; only what the screen
        // shows is written back.
        QStringList assignments;
        for (const QString& column : columns)
            assignments << column + QStringLiteral(" = ?");
        values.add(now).add(*rowId);
        c.execute(QStringLiteral("UPDATE %1 SET %2, CHANGE_DATE = ? WHERE ROW_ID = ?")
                      .arg(table, assignments.join(QStringLiteral(", "))),
                  values);
    } else {
        columns << QStringLiteral("CHANGE_DATE") << QStringLiteral("DATETO");
        values.add(now).add(QDate(2050, 12, 31));
        for (const QString& slab : unseenSlabs()) {
            columns << slab;
            values.add(0);
        }
        for (const auto& [column, value] : kFixedValues) {
            columns << column;
            values.add(value);
        }
        // 22 boxes, 2 dates, 41 slabs and 16 fixed values make 81 columns with as many
        // placeholders.
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")),
                           QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
    }
    transaction.commit();
    return SlabOutcome::Done;
}

// Done also stands for nothing deleted. The firm number only has to be there and is not compared
// with the row; the row identity alone picks what goes.
SlabOutcome deleteSlab(const Session& s, const QString& password, std::optional<qint64> rowId,
                       const QString& firmNumber) {
    if (!clearingPasswordMatches(s, password))
        return SlabOutcome::NotAllowed;
    if (rowId && !firmNumber.isEmpty())
        s.db().execute(QStringLiteral("DELETE FROM %1 WHERE ROW_ID = ?").arg(s.table(tables::TXNCHARGES)), {*rowId});
    return SlabOutcome::Done;
}

std::optional<StoredSlab> viewCharges(const Session& s, const QString& firmNumber, const QString& ownCode,
                                      const QString& exchange) {
    // The own code must match as stored, while firm number and exchange are compared without outer
    // blanks. Of several rows the lowest ROW_ID is taken, whatever their dates of transaction.
    const std::optional<db::Row> row = s.db().queryRow(
        QStringLiteral("SELECT %1, ROW_ID, CHANGE_DATE FROM %2 WHERE TRIM(FIRMNUMBER) = ? AND OOWNCODE = ? "
                       "AND TRIM(EXCD) = ? ORDER BY ROW_ID")
            .arg(boxColumns(), s.table(tables::TXNCHARGES)),
        {firmNumber.trimmed(), ownCode, exchange.trimmed()});
    if (!row)
        return std::nullopt;
    return storedOf(*row);
}

// A wrong password and an empty table both give an empty list; a caller who must tell them apart
// has to ask clearingPasswordMatches.
QList<QStringList> listSlabs(const Session& s, const QString& password) {
    QList<QStringList> list;
    if (!clearingPasswordMatches(s, password))
        return list;
    db::Query q = s.db().query(QStringLiteral("SELECT %1, ROW_ID, CHANGE_DATE FROM %2 ORDER BY ROW_ID")
                                   .arg(boxColumns(), s.table(tables::TXNCHARGES)));
    while (q.next()) {
        const StoredSlab slab = storedOf(q.row());
        QStringList cells;
        // Leaves out three of the 22 boxes; the two cells added after them bring each row to 21.
        for (const SlabBox& box : kSlabBoxes)
            if (QLatin1String(box.column) != QLatin1String("RPT_DTIME") &&
                QLatin1String(box.column) != QLatin1String("PC_IP") &&
                QLatin1String(box.column) != QLatin1String("PC_HOST"))
                cells << slab.boxes.value(QString::fromLatin1(box.column));
        cells << QString::number(slab.rowId) << slab.changed;
        list << cells;
    }
    return list;
}

bool ownCodeKnown(const Session& s, const QString& code) {
    QStringList masters{s.table(tables::CUPARTYMST)};
    for (const char* exchange : {"NSE", "COM"})
        if (const auto sibling = s.siblings.of(QString::fromLatin1(exchange)))
            masters << sibling->table(QStringLiteral("PARTYMST"));
    QStringList probes;
    db::Params params;
    // One probe per master, each binding the code again: with only COM registered, two probes and
    // two values. UNION ALL may give the code more than once, but one row is answer enough.
    for (const QString& master : masters) {
        probes << QStringLiteral("SELECT PAR_CODE FROM %1 WHERE PAR_CODE = ?").arg(master);
        params.add(code);
    }
    return s.db().queryRow(probes.join(QStringLiteral(" UNION ALL ")), params).has_value();
}

}  // namespace velto::billing::clearing

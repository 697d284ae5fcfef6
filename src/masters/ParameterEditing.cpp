/*
 * Moves one exchange's parameters between the database row and the texts on the screen, driven
 * throughout by the shared field table. Loading turns a row into texts. Saving runs three checks
 * in a fixed order, each able to stop it with a refusal, and only then turns the texts into column
 * values and writes them. The checks work on the caller's own texts, so what they rewrite is both
 * what gets saved and what the screen shows.
 */
#include "ParameterEditing.h"

#include "ParameterFields.h"
#include "common/ColumnLimits.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/ParameterColumns.h"
#include "platform/format/Format.h"

#include <QRegularExpression>

namespace velto::masters {

namespace {

const QString kValidate = QStringLiteral("Validate");
// The title some of these checks have always shown.
const QString kValiadate = QStringLiteral("Valiadate");

// Number fields have the kind Text and are known only by the way they are saved, hence the second
// test.
QString shown(const ParameterField& field, const QVariant& value) {
    if (field.kind == FieldKind::Date)
        return format::formatValue(value, {}, db::FieldKind::Date);
    if (field.isNumber())
        return format::formatValue(value, {}, db::FieldKind::Number);
    return value.toString();
}

ParameterRefusal refuse(const char* control, const QString& title, const char* text) {
    return {QString::fromLatin1(control), title, QString::fromLatin1(text)};
}

// A plain number: sign, decimals and an exponent, nothing else.
std::optional<double> plainNumber(const QString& text) {
    // Accepts "12", "5.", ".5", "-1.5e3" and blanks around them; refuses "1,000", "12abc" and a
    // lone sign. Trimming follows because the pattern lets blanks through.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.trimmed().toDouble();
}

// A number as its column keeps it, rounded to the column's decimals;
// nothing when it is no number or too large for the column.
std::optional<QVariant> columnNumber(const QString& text, const ColumnLimits& limits, const QString& column) {
    auto value = plainNumber(text);
    // An empty misfit means that the value fits; otherwise it is refused here rather than left to
    // the database.
    if (!value || !limits.misfit(column, *value).isEmpty())
        return std::nullopt;
    return limits.stored(column, *value);
}

// Every date a day and every number a number that fits its column, before
// any other check: an older version stored 0 for letters in a number field.
std::optional<ParameterRefusal> checkForms(const ColumnLimits& limits, FieldTexts& texts) {
    for (const ParameterField& field : parameterFields()) {
        // A reference into the caller's texts, so a date normalised below stays so even when a
        // later check refuses the save. A control missing from the texts gets an empty entry and
        // is passed over.
        QString& text = texts[field.name()];
        if (!field.column || text.isEmpty())
            continue;
        if (field.kind == FieldKind::Date) {
            text = normaliseDateText(text);
            if (!readDateText(text).isValid())
                return ParameterRefusal{field.name(), ui::applicationTitle(), QStringLiteral("Invalid Date"),
                                        ui::Icon::None};
        } else if (field.isNumber() && !columnNumber(text, limits, field.columnName())) {
            return ParameterRefusal{field.name(), kValidate, QStringLiteral("Invalid value!")};
        }
    }
    return std::nullopt;
}

// Runs after the form check, so any date filled in here is known to be readable. Both ends of the
// year count: for a year from 1 April to 31 March, 31 March passes and the following 1 April is
// refused. The refusal names no control, so the focus stays where it is.
std::optional<ParameterRefusal> checkLockDate(const FieldTexts& texts) {
    const QString lock = texts.value(QStringLiteral("DataBlockDate"));
    if (lock.isEmpty())
        return std::nullopt;
    // Without a financial year there is no year for the lock date to lie in.
    const QDate from = readDateText(texts.value(QStringLiteral("Text13")));
    const QDate to = readDateText(texts.value(QStringLiteral("Text18")));
    const QDate day = readDateText(lock);
    if (from.isValid() && to.isValid() && day >= from && day <= to)
        return std::nullopt;
    return ParameterRefusal{{}, kValidate, QStringLiteral(" Lock Date must be in Between Financial Year")};
}

std::optional<ParameterRefusal> checkAccounts(const Session& s, FieldTexts& texts) {
    // An empty code normally passes as "not used"; with evenEmpty it is looked up like any other.
    // Only the PRO code is checked that way.
    auto missing = [&](const char* control, bool evenEmpty = false) {
        const QString code = texts.value(QString::fromLatin1(control));
        return (evenEmpty || !code.isEmpty()) && !PartyExists(s, code);
    };
    if (missing("Text36", true))
        return refuse("Text36", kValiadate, "Invalid PRO Code!");
    if (missing("Text31"))
        return refuse("Text31", kValiadate, "Invalid Account Code!");
    QString& stampTax = texts[QStringLiteral("Text32")];
    // Changed in place before the lookup, so the code that is checked, the code that is saved and
    // the code shown afterwards are the same.
    stampTax = stampTax.toUpper();
    if (missing("Text32"))
        return refuse("Text32", kValidate, "Invalid Code!");
    const struct {
        const char* control;
        const QString& title;
    } accounts[] = {{"Text33", kValiadate}, {"Text35", kValiadate}, {"Text45", kValiadate}, {"Text48", kValidate},
                    {"Text55", kValidate},  {"Text53", kValidate},  {"Text74", kValidate}};
    for (const auto& account : accounts)
        if (missing(account.control))
            return refuse(account.control, account.title, "Invalid Account Code!");
    const struct {
        const char* control;
        const char* narration;
    } narrated[] = {{"Text33", "Text34"}, {"Text45", "Text47"}};
    // Comes after all the account checks, so a wrong account is reported before a missing
    // narration. The focus goes to the narration, not to the account.
    for (const auto& tax : narrated)
        if (!texts.value(QString::fromLatin1(tax.control)).isEmpty() &&
            texts.value(QString::fromLatin1(tax.narration)).isEmpty())
            return refuse(tax.narration, kValidate, "Narration is Missing");
    return std::nullopt;
}

// The value the save binds for a field; nothing when the field leaves its
// column alone.
std::optional<QVariant> valueOf(const ParameterField& field, const QString& text, const ColumnLimits& limits) {
    const ParameterColumn& column = parameterColumn(field.columnName());
    // The column's default replaces only an empty text, and only the two OrDefault forms below use
    // it.
    const QString orDefault = text.isEmpty() ? QString::fromLatin1(column.nullValue) : text;
    switch (field.write) {
    case WriteForm::Text:
        return QVariant(text);
    case WriteForm::TextUnlessEmpty:
        return text.isEmpty() ? std::nullopt : std::optional<QVariant>(text);
    case WriteForm::NumberUnlessEmpty:
        if (text.isEmpty())
            return std::nullopt;
        // No value here would mean that the column is silently skipped; the form check has already
        // refused any filled-in text that could lead to that.
        return columnNumber(text, limits, field.columnName());
    case WriteForm::TextOrDefault:
        return QVariant(orDefault);
    case WriteForm::NumberOrDefault:
        return columnNumber(orDefault, limits, field.columnName());
    case WriteForm::Date:
        return QVariant(readDateText(text));
    case WriteForm::NotSaved:
        break;
    }
    return std::nullopt;
}

std::optional<ParameterRefusal> write(const Session& s, const ColumnLimits& limits, const QString& exchange,
                                      const FieldTexts& texts) {
    QStringList assignments;
    db::Params exchangeRow;
    QList<std::pair<QString, QVariant>> company[3];
    for (const ParameterField& field : parameterFields()) {
        if (field.update == Update::None)
            continue;
        // Fields saved as Text or Date give a value even when empty, so the SET list built here is
        // never empty.
        const auto value = valueOf(field, texts.value(field.name()), limits);
        if (!value)
            continue;
        if (field.update == Update::ExchangeRow) {
            assignments << field.columnName() + QStringLiteral(" = ?");
            exchangeRow.add(*value);
        } else {
            // Relies on the three company values standing next to each other in the enum:
            // CompanyOne gives index 0, CompanyTwo 1 and CompanyThree 2.
            company[int(field.update) - int(Update::CompanyOne)].append({field.columnName(), *value});
        }
    }
    // Bound last because the WHERE comes after the SET list: with two assignments, the exchange is
    // the third question mark.
    exchangeRow.add(exchange);

    db::Transaction work(s.db());
    const int rows = s.db().execute(QStringLiteral("UPDATE %1 SET %2 WHERE EXCHANGE = ?")
                                        .arg(s.table(tables::CUPARA), assignments.join(QStringLiteral(", "))),
                                    exchangeRow);
    // An older version went on to change every row's company-wide values
    // and reported success for an exchange it had no row of.
    if (rows == 0)
        return ParameterRefusal{QStringLiteral("Combo4"), kValidate,
                                QStringLiteral("No parameters of exchange %1 exist: nothing was saved.").arg(exchange)};
    // Written inside the same transaction, after the exchange's row is known to exist, so a
    // failure here also undoes that row's update.
    for (const auto& values : company)
        writeCompanyWide(s, values);
    work.commit();
    return std::nullopt;
}

}  // namespace

std::optional<FieldTexts> loadParameters(const Session& s, const QString& exchange) {
    auto row =
        s.db().queryRow(QStringLiteral("SELECT * FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {exchange});
    if (!row)
        return std::nullopt;
    QHash<QString, QVariant> values;
    for (int i = 0; i < row->columnCount(); ++i)
        values.insert(row->columnName(i), row->value(i));
    FieldTexts texts;
    for (const ParameterField& field : parameterFields()) {
        if (!field.column)
            continue;
        // A column that the row does not have comes back as an empty variant and is treated like a
        // NULL.
        QVariant value = values.value(field.columnName());
        // The other column is tried first, and nullShows is used only if that is NULL too. What is
        // shown this way is an ordinary text to the save: a field of the form Text showing "N" for
        // a NULL stores "N".
        if (value.isNull() && field.nullFrom)
            value = values.value(QString::fromLatin1(field.nullFrom));
        texts.insert(field.name(), value.isNull() ? QString::fromLatin1(field.nullShows) : shown(field, value));
    }
    return texts;
}

QHash<QString, int> parameterFieldLengths(const Session& s) {
    const ColumnLimits limits(s, tables::CUPARA);
    QHash<QString, int> lengths;
    for (const ParameterField& field : parameterFields()) {
        int length = field.maxLength;
        if (field.column && field.kind == FieldKind::Text) {
            const int width = limits.width(field.columnName());
            // Zero means "no limit" on both sides. A field limit of 10 on a column of width 6
            // gives 6, no field limit on a width of 20 gives 20, and an unknown width leaves the
            // field's own limit.
            if (width > 0 && (length == 0 || width < length))
                length = width;
        }
        if (length > 0)
            lengths.insert(field.name(), length);
    }
    return lengths;
}

// The form check must come first, because the later steps read dates and numbers without testing
// them again. One set of column limits serves both the check and the write, so a number is judged
// and rounded by the same rules.
std::optional<ParameterRefusal> saveParameters(const Session& s, const QString& exchange, FieldTexts& texts) {
    const ColumnLimits limits(s, tables::CUPARA);
    if (auto refusal = checkForms(limits, texts))
        return refusal;
    if (auto refusal = checkLockDate(texts))
        return refusal;
    if (auto refusal = checkAccounts(s, texts))
        return refusal;
    return write(s, limits, exchange, texts);
}

}  // namespace velto::masters

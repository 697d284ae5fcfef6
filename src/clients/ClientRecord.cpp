/*
 * Converts between the client master's field texts and a typed CUPARTYMST record, with the table
 * clientColumns() driving both directions. clientRecordOf builds the record for a save and stops
 * at the first field that cannot be stored, returning its refusal instead of a record.
 * clientFormOf turns a stored record back into field texts. ACTIVEFLAG, CONTRACT and CINFLAG stand
 * outside the table, so they are set by hand after its loop.
 */
#include "ClientRecord.h"

#include "ClientColumns.h"

namespace velto::clients {

Outcome unreadable(const QString& label, const QString& control) {
    return refusal(QStringLiteral("Invalid %1!").arg(label), control);
}

Outcome tooLong(const QString& label, int width, const QString& control) {
    return refusal(QStringLiteral("%1 takes at most %2 characters!").arg(label).arg(width), control);
}

std::variant<ClientRecord, Outcome> clientRecordOf(const ClientForm& form, const ColumnLimits& limits) {
    ClientRecord record;
    record.code = form.value(QLatin1String(kCodeField));
    // A value the column cannot hold refuses the save, by the field's caption.
    const auto misfit = [&](const QString& column, const QVariant& value, const QString& label,
                            const QString& control) -> std::optional<Outcome> {
        // An empty answer from `limits` means the value fits the column.
        if (limits.misfit(column, value).isEmpty())
            return std::nullopt;
        // The value's type picks the message: a text is refused with the column's width, a date or
        // number as invalid.
        if (value.typeId() == QMetaType::QString)
            return tooLong(label, limits.width(column), control);
        return unreadable(label, control);
    };
    if (auto refused =
            misfit(QStringLiteral("PAR_CODE"), record.code, QStringLiteral("Client Code*"), QLatin1String(kCodeField)))
        return *refused;
    for (const ClientColumn& c : clientColumns()) {
        const QString column = QLatin1String(c.column), control = QLatin1String(c.control);
        const QString text = form.value(control);
        // Must come before savedValue, which gives nothing both for an unreadable date or number
        // and for an empty "text, kept" field. After this check nothing can only mean the second,
        // so the column is skipped without a refusal.
        if (!isReadable(c.save, text))
            return unreadable(QLatin1String(c.label), control);
        const auto value = savedValue(c.save, text, c.itemWidth);
        if (!value)
            continue;
        if (auto refused = misfit(column, *value, QLatin1String(c.label), control))
            return *refused;
        record.values.insert(column, *value);
    }
    ActiveExchanges ticks{};
    for (int i = 0; i < static_cast<int>(ticks.size()); ++i)
        ticks[i] = form.value(QLatin1String(kActiveFields[i])) == QLatin1String("1");
    record.values.insert(QStringLiteral("ACTIVEFLAG"), activeFlag(ticks));
    record.values.insert(QStringLiteral("CONTRACT"), QStringLiteral("Y"));
    record.values.insert(QStringLiteral("CINFLAG"), cinFlag(form.value(QStringLiteral("Text42"))));
    return record;
}

ClientForm clientFormOf(const ClientRecord& record) {
    ClientForm form;
    form.insert(QLatin1String(kCodeField), record.code);
    for (const ClientColumn& c : clientColumns()) {
        if (c.show == ShowRule::None)
            continue;
        const QVariant stored = record.value(QLatin1String(c.column));
        form.insert(QLatin1String(c.control), c.show == ShowRule::Coded
                                                  ? shownEntry(c.entries(), stored, QLatin1String(c.blank))
                                                  : shownValue(c.show, stored, QLatin1String(c.otherwise)));
    }
    // A NULL flag ticks every box, so a client stored without one shows as active everywhere.
    const ActiveExchanges ticks = activeExchanges(record.value(QStringLiteral("ACTIVEFLAG")));
    for (int i = 0; i < static_cast<int>(ticks.size()); ++i)
        form.insert(QLatin1String(kActiveFields[i]), ticks[i] ? QStringLiteral("1") : QStringLiteral("0"));
    // Runs after the loop because it replaces the entry made there and reads the PAN from the
    // filled form. A stored type is left alone, even where the PAN suggests another.
    if (record.value(QStringLiteral("UCICATG")).isNull())
        form.insert(QStringLiteral("UCICATG"), clientTypeOfPan(form.value(QStringLiteral("Text25"))));
    return form;
}

}  // namespace velto::clients

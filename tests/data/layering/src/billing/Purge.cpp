// A writer of whatever table it is handed: the books only through the door.
void purgeDay(Session& s, const schema::Table& table) {
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ?").arg(s.table(table)), {day});
}

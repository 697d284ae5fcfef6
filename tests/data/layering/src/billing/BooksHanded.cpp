// The books handed on to a statement that writes them: as an argument to a
// writer of another file, through a parameter, as a loop variable, and to
// the bulk writer, each beside the same form over a work table; and the
// books' own table taken outside the door, outside their upkeep and
// through the tests' hold.
void clearTable(Session& s, const schema::Table& t) {
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ?").arg(s.table(t)), {day});
}
void clear(Session& s) {
    clearTable(s, tables::PARTYTRN);
    clearTable(s, tables::CUMARGIN);
    purgeDay(s, tables::CUSTOCKTRN);
    purgeDay(s, tables::CUMARGIN);
}
const MergedTable kMerged[] = {{"Merging Financial", tables::PARTYTRN}, {"Merging Bills", tables::CUBILL}};
const MergedTable kWorked[] = {{"Merging Bills", tables::CUBILL}};
void relabel(Session& s) {
    for (const MergedTable& t : kMerged)
        s.db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE WDATE = ?").arg(s.table(t.table), t.column), {day});
    for (const MergedTable& t : kWorked)
        s.db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE WDATE = ?").arg(s.table(t.table), t.column), {day});
    loader::TableWriter books(s.db(), {s.owner(tables::CUSTOCKTRN), tables::CUSTOCKTRN.reader().text()}, columns);
    loader::TableWriter work(s.db(), {{}, kWork}, columns);
}
void handedAnyway(Session& s) { clearTable(s, tables::PARTYTRN.writable()); }
void upkeptAnyway(Session& s) { clearTable(s, schema::BooksUpkeep::table(tables::PARTYTRN)); }
void fixtureAnyway(Session& s) { clearTable(s, test::booksTable(tables::PARTYTRN)); }

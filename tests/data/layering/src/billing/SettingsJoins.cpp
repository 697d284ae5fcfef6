// Joins of the client settings: the table itself, named or through a
// variable, beside the folded rows and a test that a client has any.
void settingsReads(Session& s) {
    const QString fixes = s.table(tables::CUPARTYMST_FIXES), margins = s.table(tables::CUMARGIN);
    s.db().query(QStringLiteral("SELECT M.CLIENTCD FROM %1 M JOIN %2 F ON F.PARTY_CD = M.CLIENTCD")
                     .arg(margins, s.table(tables::CUPARTYMST_FIXES)));
    s.db().query(QStringLiteral("SELECT F.PARTY_CD FROM %1 F LEFT JOIN %2 P ON P.PAR_CODE = F.PARTY_CD")
                     .arg(fixes, s.table(tables::CUPARTYMST)));
    s.db().query(QStringLiteral("SELECT M.CLIENTCD FROM %1 M JOIN %2 F ON F.PARTY_CD = M.CLIENTCD")
                     .arg(margins, settingsJoinSql(s)));
    s.db().query(QStringLiteral("SELECT 1 FROM %1 M WHERE EXISTS (SELECT 1 FROM %2 F WHERE F.PARTY_CD = M.CLIENTCD)")
                     .arg(margins, fixes));
}

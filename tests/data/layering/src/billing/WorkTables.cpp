// A work table made anew by its bare name: the drop reaches a real table of
// that name when the session has none of its own.
void prepare(db::Connection& c) {
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kWork));
    c.execute(QStringLiteral("DROP TABLE %1").arg(kWork));
    c.dialect().createTempTable(c, kWork, columns);
    c.dialect().replaceTempTable(c, kWork, columns);
}

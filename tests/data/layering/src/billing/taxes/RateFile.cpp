// A folder that only reads .csv files makes no line of one.
QString pick() { return ui::dialogs().openFile(QString(), QString(), QStringLiteral("*.csv")); }
QString shown(const QStringList& parts) { return parts.join(QLatin1Char(',')); }

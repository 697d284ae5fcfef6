// A folder that only reads .csv files makes no line of one.
QString pick() { return ui::dialogs().openFile(QString(), QString(), QStringLiteral("*.csv")); }
QString shown(const QStringList& parts) { return parts.join(QLatin1Char(',')); }
// But a line it writes to a file of any name is a line of a file.
void keep(files::TextFileWriter& out, const QStringList& fields) { out.writeLine(fields.join(u',')); }

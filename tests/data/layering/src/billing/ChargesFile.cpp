// A .csv written by bare joins, beside joins that make no line of one.
QString chargesFile(const QString& folder) { return folder + QStringLiteral("/Charges_Report.csv"); }
QString line(const QStringList& fields) { return fields.join(QLatin1Char(',')); }
void write(files::TextFileWriter& out, const QStringList& fields) {
    out.writeLine(fields.join(u','));
    out.writeLine(format::csvLine(fields));
    const QString marks = QStringList(3, QStringLiteral("?")).join(u',');
}

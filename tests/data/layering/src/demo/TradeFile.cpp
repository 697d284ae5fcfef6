// The demo writes the exchanges' own files as they write them.
QString name() { return QStringLiteral("TRD20120327.CSV"); }
QString line(const QStringList& f) { return f.join(','); }

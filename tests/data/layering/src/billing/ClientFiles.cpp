// A client's file made with the process's mask and narrowed afterwards, and
// one made its user's alone.
void writeBill(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    file.commit();
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

void writeNote(const QString& path, const QByteArray& bytes) {
    files::SaveFile file(path);
    if (files::openPrivate(file) && file.write(bytes) == bytes.size())
        file.commit();
}

#include "NoteImages.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QUrl>

namespace velto::contracts {

QString embeddedLogo(const QString& file, const QString& applicationFolder) {
    QString path = file.trimmed();
    if (path.isEmpty())
        return {};
    const QUrl url(path);
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().size() > 1)  // a web address; "C:" is a drive
        return {};
    QFile image(QDir(applicationFolder).absoluteFilePath(path));
    if (!image.open(QIODevice::ReadOnly) || image.size() > kLargestLogo)
        return {};
    const QByteArray bytes = image.readAll();
    // Images only, and of the kinds that carry no script of their own.
    const QString type = QMimeDatabase().mimeTypeForData(bytes).name();
    static const QStringList kinds{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/gif"), QStringLiteral("image/bmp")};
    if (!kinds.contains(type))
        return {};
    return QStringLiteral("data:%1;base64,%2").arg(type, QString::fromLatin1(bytes.toBase64()));
}

}  // namespace velto::contracts

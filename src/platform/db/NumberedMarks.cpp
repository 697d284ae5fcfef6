#include "NumberedMarks.h"

namespace velto::db {

QString numberedMarks(const QString& sql) {
    QString out;
    out.reserve(sql.size() + sql.size() / 8);
    QChar closing;        // the quote of the text or name being read
    bool inLine = false;  // a "--" comment, to the end of its line
    int blockDepth = 0;   // "/* */" comments open
    int mark = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        const QChar following = i + 1 < sql.size() ? sql[i + 1] : QChar();
        const bool opensBlock = ch == u'/' && following == u'*';
        const bool closesBlock = ch == u'*' && following == u'/';
        if (inLine) {
            inLine = ch != u'\n';
        } else if (blockDepth > 0 || (closing.isNull() && opensBlock)) {
            if (opensBlock || closesBlock) {
                blockDepth += opensBlock ? 1 : -1;
                out += ch;
                out += following;
                ++i;
                continue;
            }
        } else if (!closing.isNull()) {
            if (ch == closing)
                closing = QChar();
        } else if (ch == u'?') {
            out += QLatin1Char('$') + QString::number(++mark);
            continue;
        } else if (ch == u'\'' || ch == u'"' || ch == u'`') {
            closing = ch;
        } else if (ch == u'-' && following == u'-') {
            inLine = true;
        }
        out += ch;
    }
    return out;
}

}  // namespace velto::db

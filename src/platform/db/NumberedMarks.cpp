/*
 * Numbers a statement's question marks in two passes: the first builds a mask exactly as long as
 * the text, the second finds the marks in the mask and copies the rest from the text itself.
 */
#include "NumberedMarks.h"

namespace velto::db {

QString sqlCodeMask(const QString& sql) {
    QString mask = sql;
    QChar closing;        // the quote of the text or name being read
    bool inLine = false;  // a "--" comment, to the end of its line
    int blockDepth = 0;   // "/* */" comments open
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        const QChar following = i + 1 < sql.size() ? sql[i + 1] : QChar();
        const bool opensBlock = ch == u'/' && following == u'*';
        const bool closesBlock = ch == u'*' && following == u'/';
        if (inLine) {
            inLine = ch != u'\n';
            mask[i] = u' ';
        } else if (blockDepth > 0 || (closing.isNull() && opensBlock)) {
            mask[i] = u' ';
            if (opensBlock || closesBlock) {
                blockDepth += opensBlock ? 1 : -1;
                mask[++i] = u' ';
            }
        } else if (!closing.isNull()) {
            // A doubled quote closes and reopens at once, so 'it''s' becomes '__''_' with no
            // special case.
            if (ch == closing)
                closing = QChar();
            else
                mask[i] = u'_';
        } else if (ch == u'\'' || ch == u'"' || ch == u'`') {
            closing = ch;
        } else if (ch == u'-' && following == u'-') {
            inLine = true;
            mask[i] = u' ';
        }
    }
    return mask;
}

QString numberedMarks(const QString& sql) {
    const QString mask = sqlCodeMask(sql);
    QString out;
    out.reserve(sql.size() + sql.size() / 8);
    int mark = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        // For example, a = ? AND b = '?' AND c = ? becomes a = $1 AND b = '?' AND c = $2.
        if (mask[i] == u'?')
            out += QLatin1Char('$') + QString::number(++mark);
        else
            out += sql[i];
    }
    return out;
}

}  // namespace velto::db

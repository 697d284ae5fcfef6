#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>

namespace velto::demo {

// A generated file written line by line, each ended "\r\n" as the exchanges
// end theirs, in blocks of a megabyte: a day of a million lines takes the
// memory of one block.
class LineSink {
public:
    explicit LineSink(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly))
            throw std::runtime_error(("cannot write " + path).toStdString());
    }
    LineSink(const LineSink&) = delete;
    LineSink& operator=(const LineSink&) = delete;
    ~LineSink() { flush(); }

    void line(const QByteArray& text) {
        block_ += text;
        block_ += "\r\n";
        if (block_.size() > (1 << 20))
            flush();
    }

private:
    void flush() {
        file_.write(block_);
        block_.clear();
    }
    QFile file_;
    QByteArray block_;
};

}  // namespace velto::demo

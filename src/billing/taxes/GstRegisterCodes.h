#pragma once

#include "GstRegisterLines.h"

#include "platform/db/Connection.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The GST register's keys as numbers: what its fold groups the statement's
// lines on.
namespace velto::billing::taxes::gst {

// Every value of a key as a number: keys of a dozen codes compare and hash
// as a dozen integers.
template <typename Value>
class Codes {
public:
    int of(const Value& value) {
        if (const auto it = codes_.constFind(value); it != codes_.constEnd())
            return *it;
        const int code = int(codes_.size());
        codes_.insert(value, code);
        return code;
    }

private:
    QHash<Value, int> codes_;
};

// A key of codes, hashed as they are.
template <std::size_t n>
struct CodeKey {
    std::array<int, n> codes;
    friend bool operator==(const CodeKey&, const CodeKey&) = default;
    friend std::size_t qHash(const CodeKey& key, std::size_t seed = 0) {
        return qHashRange(key.codes.begin(), key.codes.end(), seed);
    }
};

// A day column's codes, with the last value read: a day's bills mostly
// repeat the day of the bill before them, so most are told by one
// comparison rather than a look-up.
template <typename Value>
class ColumnCodes {
public:
    int of(const Value& value, Codes<Value>& codes) {
        if (last_ < 0 || value != lastValue_) {
            lastValue_ = value;
            last_ = codes.of(value);
        }
        return last_;
    }

private:
    Value lastValue_{};
    int last_ = -1;
};

// The statement's texts as numbers, told by the bytes the engine holds: a
// day's bills repeat the bill before them in exchange, branch, states and
// flags, so most are told by one comparison, and a text is made only for a
// value not seen before (a register of 200,000 bills made one for each of
// its texts, most of them a client code it had seen that day).
class TextCodes {
public:
    // The code of `column`'s text on the current row; -1 for NULL.
    int of(const db::Query& q, int column) {
        const QByteArrayView bytes = q.bytes(column);
        if (bytes.isNull())
            return -1;
        const std::string_view now(bytes.data(), std::size_t(bytes.size()));
        Last& last = last_[std::size_t(column)];
        if (last.code >= 0 && now == last.bytes)
            return last.code;
        // Kept before the text is asked for: making it may free the bytes.
        last.bytes.assign(now);
        if (const auto it = codes_.find(last.bytes); it != codes_.end()) {
            last.code = it->second;
            return last.code;
        }
        last.code = int(texts_.size());
        codes_.emplace(last.bytes, last.code);
        texts_.push_back(q.text(column));
        return last.code;
    }
    // The code of a text the program gives.
    int of(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        const std::string key(bytes.constData(), std::size_t(bytes.size()));
        if (const auto it = codes_.find(key); it != codes_.end())
            return it->second;
        const int code = int(texts_.size());
        codes_.emplace(key, code);
        texts_.push_back(text);
        return code;
    }
    // The text of a code; the null text for -1.
    const QString& text(int code) const { return code < 0 ? null_ : texts_[std::size_t(code)]; }

private:
    struct Last {
        std::string bytes;
        int code = -1;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    std::array<Last, Amount0> last_{};
    std::unordered_map<std::string, int, Hash, std::equal_to<>> codes_;
    std::vector<QString> texts_;
    const QString null_;
};

}  // namespace velto::billing::taxes::gst

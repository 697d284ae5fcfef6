#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Settings files written by hand (the credentials file, velto.ini): sections
// in brackets and "key=value" lines. A value is read exactly as written, with
// its commas, semicolons and quotes; only the blanks around the "=" and at
// the ends of the line are not part of it. Lines whose first character
// (after blanks) is "#" or ";" are comments. Sections and keys are compared
// without regard to case.
namespace velto::settings {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsFile {
public:
    // The settings of `path`; none when there is no such file. Throws
    // SettingsError, naming the file and line, for a file that cannot be
    // read or a line that is neither a section, a setting nor a comment.
    static SettingsFile read(const QString& path);

    // Sections in file order; settings before the first section are in "".
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool contains(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

    // Throws SettingsError for a value that could not be read back as it
    // stands (a line break, blanks at either end) or a key that is not a word.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the file in one step (a reader never sees half of it), readable
    // and writable by its owner only. Throws SettingsError.
    void writePrivate(const QString& path) const;

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> values;
    };
    const Section* find(const QString& section) const;
    QList<Section> sections_;
};

}  // namespace velto::settings

#pragma once

#include <QString>
#include <QStringList>

// Ini files with the Windows profile-string rules, which Config.ini, the
// language files and the name-card files were written for (QSettings follows
// other rules and rewrites the whole file):
//  - section and key names match without regard to case, around blanks;
//  - a value loses its surrounding blanks and one pair of enclosing quotes;
//  - the first of duplicate sections or keys wins;
//  - a write replaces the value in place and keeps every other line, comment
//    and line ending; a missing key goes to the end of its section, a missing
//    section to the end of the file, a missing file is created.
// The file is cp1250 on disk.
class IniFile
{
public:
    // The largest file read. Config.ini, the language files and the name-card
    // files are a few kilobytes; this leaves room for a user's own sections.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // Loads the file; a missing or unreadable file reads as empty. Only a
    // regular file of at most MaxFileBytes is read.
    explicit IniFile(QString path);

    const QString& path() const { return path_; }
    bool existed() const { return existed_; }
    // Something is at the path that could not be read: a folder, a pipe, a
    // device, a file too large or not readable. It reads as empty, and save()
    // leaves it alone, since its other lines could not be kept.
    bool refused() const { return refused_; }
    // Why the file was not read, for a message: "File not found", "Not a
    // regular file", "File too large"...; empty once it was read.
    const QString& readProblem() const { return readProblem_; }

    // The value, cut to maxLength characters, or the default when the section
    // or key is missing. A key with nothing after '=' gives an empty text.
    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int maxLength = 2047) const;
    bool hasKey(const QString& section, const QString& key) const;

    void write(const QString& section, const QString& key, const QString& value);

    // Writes the file through SaveFile, so a failure leaves the old file byte
    // for byte; false when it could not be written or was refused on loading,
    // and `problem`, when given, then says why ("Disk full").
    bool save(QString* problem = nullptr) const;

private:
    struct Location
    {
        qsizetype sectionLine = -1;  // line of "[section]"
        qsizetype keyLine = -1;      // line of the key, -1 when missing
        qsizetype insertAfter = -1;  // last non-blank line of the section
    };
    Location locate(const QString& section, const QString& key) const;
    QString newline() const;

    QString path_;
    bool existed_ = false;
    bool refused_ = false;
    QString readProblem_;
    QStringList lines_;
    QStringList endings_; // the line ending each line had, kept on rewrite
};

/*
 * Keeps an ini file as two parallel lists: each line's text without its ending, and the ending
 * itself. That way a save writes back every untouched line and line ending as it was. The
 * constructor fills both lists from the cp1250 bytes, and read and write both start from locate's
 * scan. save joins the lists and encodes them again. A file refused on loading keeps empty lists,
 * and save then reports the load's reason instead of writing.
 */
#include "IniFile.h"

#include "Cp1250.h"
#include "RegularFile.h"
#include "SaveFile.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs are stripped; any other character at either end, a '\r' among them, stays
// part of the text.
QString trimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first).toString();
}

// "[name]" gives name; anything else gives a null string.
QString sectionName(const QString& line)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(u'['))
        return {};
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return {};
    // Takes what lies between '[' and the first ']', trimmed; anything after ']' is ignored, so
    // "[Main] ; note" gives "Main".
    return trimBlanks(QStringView(t).mid(1, close - 1));
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString keyOf(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {};
    return trimBlanks(QStringView(line).left(eq));
}

QString valueOf(const QString& line)
{
    QString v = trimBlanks(QStringView(line).mid(line.indexOf(u'=') + 1));
    // One pair of matching quotes is removed: 'x' and "x" both give x, while "x' keeps both quotes
    // because the ends differ.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

IniFile::IniFile(QString path)
    : path_(std::move(path))
{
    const regularfile::Contents file = regularfile::readWhole(path_, MaxFileBytes);
    if (!file.ok()) {
        // A missing file or folder is not refused: it reads as empty, and save creates it.
        refused_ = !file.missing();
        readProblem_ = file.reason();
        return;
    }
    existed_ = true;
    const QString text = cp1250::decode(file.bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf(u'\n', start);
        // A last line without '\n' gets an empty ending, so it is written back without one. Text
        // that ends in '\n' adds no empty line after it.
        if (nl < 0) {
            lines_.append(text.mid(start));
            endings_.append(QString());
            break;
        }
        // A '\r' just before '\n' counts as part of the ending, so "a=1\r\n" gives the line "a=1"
        // with the ending "\r\n".
        const bool crlf = nl > start && text.at(nl - 1) == u'\r';
        lines_.append(text.mid(start, nl - start - (crlf ? 1 : 0)));
        endings_.append(crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"));
        start = nl + 1;
    }
}

IniFile::Location IniFile::locate(const QString& section, const QString& key) const
{
    Location loc;
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString name = sectionName(lines_.at(i));
        if (!name.isNull()) {
            if (inSection)
                break; // the first section of that name ends here
            if (sameName(name, section)) {
                inSection = true;
                loc.sectionLine = i;
                loc.insertAfter = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // insertAfter tracks the last non-blank line, so a new key goes above the blank lines that
        // separate this section from the next.
        if (!trimBlanks(lines_.at(i)).isEmpty())
            loc.insertAfter = i;
        // Only the first line naming the key is taken; a later duplicate is never read or
        // replaced.
        if (loc.keyLine < 0 && lines_.at(i).contains(u'=') && sameName(keyOf(lines_.at(i)), key))
            loc.keyLine = i;
    }
    return loc;
}

QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue,
                      int maxLength) const
{
    const Location loc = locate(section, key);
    if (loc.keyLine < 0)
        return defaultValue.left(maxLength);
    return valueOf(lines_.at(loc.keyLine)).left(maxLength);
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return locate(section, key).keyLine >= 0;
}

QString IniFile::newline() const
{
    for (const QString& e : endings_) {
        if (!e.isEmpty())
            return e;
    }
    // When no line has an ending yet (a new file or a single unterminated line), CRLF is used.
    return QStringLiteral("\r\n");
}

void IniFile::write(const QString& section, const QString& key, const QString& value)
{
    const Location loc = locate(section, key);
    if (loc.keyLine >= 0) {
        const QString& line = lines_.at(loc.keyLine);
        // Everything up to and including '=' stays, so the key's case and spacing are kept, and
        // the new value follows as given.
        lines_[loc.keyLine] = line.left(line.indexOf(u'=') + 1) + value;
        return;
    }
    const QString nl = newline();
    if (!lines_.isEmpty() && endings_.last().isEmpty())
        endings_.last() = nl; // the last line had no line end of its own
    if (loc.sectionLine >= 0) {
        lines_.insert(loc.insertAfter + 1, key + u'=' + value);
        endings_.insert(loc.insertAfter + 1, nl);
        return;
    }
    lines_.append(u'[' + section + u']');
    endings_.append(nl);
    lines_.append(key + u'=' + value);
    endings_.append(nl);
}

bool IniFile::save(QString* problem) const
{
    const auto fail = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return false;
    };
    if (refused_)
        return fail(readProblem_);
    QString text;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        text += lines_.at(i) + endings_.at(i);
    if (const std::optional<SaveFailure> failure = SaveFile(path_, cp1250::encode(text)))
        return fail(failure->reason);
    return true;
}

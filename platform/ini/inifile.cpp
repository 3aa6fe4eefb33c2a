/*
 * Reads and edits an INI file as a list of its text lines, so that comments, blank lines and
 * entries nobody changed are written back as they were. Lookups and edits first compare the file's
 * time and size with those remembered and parse it again only when they differ. An edit changes
 * the lines in memory and then replaces the whole file atomically. An index from section name to
 * header line speeds up lookups and has to be rebuilt whenever lines move. Const methods may
 * refresh this shared state too.
 */
#include "platform/ini/inifile.h"

#include "platform/fs/atomicfile.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"

#include <QFile>
#include <QSet>

#include <sys/stat.h>

#include <tuple>

namespace platform {
namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// True the first time a name is seen (case ignored), and remembers it.
bool Once(QSet<QString>& seen, const QString& name)
{
    // Inserting a name that is already in the set leaves its size alone, so growth means the name
    // is new.
    const qsizetype before = seen.size();
    seen.insert(name.toCaseFolded());
    return seen.size() != before;
}

// The value as the Windows profile functions give it: blanks trimmed and one
// pair of enclosing quotes removed.
QString Unquote(QString v)
{
    v = v.trimmed();
    // The length check keeps a lone quote from counting as both ends. Blanks inside the quotes
    // survive, and a value with two different quote marks stays whole.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// When and how large the file was last written, from one status call:
// -2, -2 for no file.
std::pair<qint64, qint64> Stamp(const QString& fileName)
{
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {-2, -2};
    // The size also reveals a rewrite that left the same time but another length.
    return {qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, qint64(status.st_size)};
}

} // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

void IniFile::Reload() const
{
    const auto [stamp, size] = Stamp(fileName_);
    if (stamp == stamp_ && size == size_)
        return;
    // The stamp was taken before the read, so a write that lands in between shows as a difference
    // at the next call. A file that cannot be opened counts as empty until its stamp changes.
    stamp_ = stamp;
    size_ = size;
    lines_.clear();
    headers_.clear();
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    // Only a file whose line ends are all bare "\n" keeps them; mixed files, and files without any
    // line end, are saved with "\r\n".
    newline_ = bytes.contains("\r\n") || !bytes.contains('\n') ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text = FromCp1250(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList raw = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty piece. Keeping that piece would add a blank line
    // at every save.
    if (!raw.isEmpty() && raw.back().isEmpty())
        raw.removeLast();
    QString current;
    for (const QString& t : raw) {
        Line line{t, {}, {}, {}};
        const QString s = t.trimmed();
        // An opening bracket alone marks the line as a header, so it ends the section before it
        // even when the closing bracket is missing.
        line.header = s.startsWith(QLatin1Char('['));
        if (line.header && s.contains(QLatin1Char(']'))) {
            // "[ CIL ]" has its closing bracket at index 6; the five characters from index 1 are "
            // CIL ", trimmed to "CIL".
            current = s.mid(1, s.indexOf(QLatin1Char(']')) - 1).trimmed();
            line.section = current;
        } else if (!s.startsWith(QLatin1Char(';')) && s.contains(QLatin1Char('='))) {
            // The first equals sign divides the line: "a=b=c" has the key "a" and the value "b=c".
            const qsizetype eq = s.indexOf(QLatin1Char('='));
            line.key = s.left(eq).trimmed();
            line.value = Unquote(s.mid(eq + 1));
            line.section = current;
        } else {
            line.section = current;
        }
        lines_.append(line);
    }
    Reindex();
}

void IniFile::Reindex() const
{
    headers_.clear();
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].header && lines_[i].key.isEmpty()) {
            const QString name = lines_[i].section.toCaseFolded();
            // Of several sections with one name, the first is indexed, so lookups and edits go to
            // that one.
            if (!headers_.contains(name))
                headers_.insert(name, i);
        }
}

void IniFile::Save()
{
    QString text;
    // The stored text is written, not the parsed key and value, which preserves quotes and spacing
    // of untouched lines.
    for (const Line& l : lines_)
        text += l.text + newline_;
    try {
        WriteFileAtomically(fileName_, ToCp1250(text));
    } catch (...) {
        // Stamp gives a real size or -2, so -1 matches neither and the next Reload parses again.
        stamp_ = size_ = -1; // what is in memory was not written: read the file again
        throw;
    }
    // Remembering the new stamp keeps the next call from parsing what was just written.
    std::tie(stamp_, size_) = Stamp(fileName_);
}

qsizetype IniFile::SectionHeader(const QString& section) const
{
    return headers_.value(section.toCaseFolded(), -1);
}

// Index one past the last line that belongs to the section (trailing blank
// lines stay between sections).
qsizetype IniFile::SectionEnd(qsizetype header) const
{
    // With a header at 0, "a=1" at 1, a blank at 2 and the next header at 3, the walk stops at 3
    // but the result is 2, so a new key goes before the blank line.
    qsizetype end = header + 1;
    qsizetype lastContent = header + 1;
    while (end < lines_.size() && !lines_[end].header) {
        ++end;
        if (!lines_[end - 1].text.trimmed().isEmpty())
            lastContent = end;
    }
    return lastContent;
}

std::optional<QString> IniFile::Find(const QString& section, const QString& key) const
{
    Reload();
    const qsizetype h = SectionHeader(section);
    if (h < 0)
        return std::nullopt;
    // The first of duplicate keys wins. An entry "key=" yields an empty string, which is different
    // from a missing key and does not bring the default.
    for (qsizetype i = h + 1; i < lines_.size() && !lines_[i].header; ++i)
        if (!lines_[i].key.isEmpty() && Same(lines_[i].key, key))
            return lines_[i].value;
    return std::nullopt;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Find(section, key).value_or(defaultValue);
}

qint64 IniFile::ReadInteger(const QString& section, const QString& key, qint64 defaultValue) const
{
    const auto v = Find(section, key);
    if (!v)
        return defaultValue;
    bool ok = false;
    const qint64 n = ParseInteger(*v, &ok);
    return ok ? n : defaultValue;
}

// Any integer other than zero is true; a value that ParseInteger rejects gives the default.
bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const auto v = Find(section, key);
    if (!v)
        return defaultValue;
    bool ok = false;
    const double d = ParseNumber(*v, &ok);
    return ok ? d : defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    WriteStrings({{section, key, value}});
}

// One reload and one save surround all the values, so they reach the file together in a single
// replacement.
void IniFile::WriteStrings(const QList<Value>& values)
{
    Reload();
    for (const Value& v : values)
        Put(v.section, v.key, v.value);
    Save();
}

// Changes memory only: the caller reloads before and saves after. The header index is correct
// again on return.
void IniFile::Put(const QString& section, const QString& key, const QString& value)
{
    const QString text = key + QLatin1Char('=') + value;
    qsizetype h = SectionHeader(section);
    if (h < 0) {
        if (!lines_.isEmpty() && !lines_.back().text.trimmed().isEmpty())
            lines_.append(Line{QString(), lines_.back().section, {}, {}});
        // The size before the append is the index the header is about to get. Nothing else moves,
        // so no rebuild is needed.
        headers_.insert(section.toCaseFolded(), lines_.size());
        lines_.append(Line{QLatin1Char('[') + section + QLatin1Char(']'), section, {}, {}, true});
        lines_.append(Line{text, section, key, value});
        return;
    }
    const QString sectionName = lines_[h].section;
    const qsizetype end = SectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        if (!lines_[i].key.isEmpty() && Same(lines_[i].key, key)) {
            // The key keeps the spelling it has in the file; the line is rebuilt as "key=value"
            // without the blanks or quotes it had.
            lines_[i] = Line{lines_[i].key + QLatin1Char('=') + value, sectionName, lines_[i].key, value};
            return;
        }
    }
    // Every header after this point moves down by one, which makes the index stale until it is
    // rebuilt.
    lines_.insert(end, Line{text, sectionName, key, value});
    Reindex();
}

void IniFile::WriteInteger(const QString& section, const QString& key, qint64 value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    // Digits, not words, because ReadBool reads the value as an integer.
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, FormatGeneral(value));
}

// Sections come in file order; a repeated name appears once, in its first spelling.
QStringList IniFile::ReadSections() const
{
    Reload();
    QStringList out;
    QSet<QString> seen;
    for (const Line& l : lines_)
        if (l.header && l.key.isEmpty() && Once(seen, l.section))
            out.append(l.section);
    return out;
}

// The pointers lead into lines_ and hold only until the lines are parsed again or edited. The two
// callers use them at once, with no other call in between.
std::vector<const IniFile::Line*> IniFile::SectionKeys(const QString& section) const
{
    Reload();
    std::vector<const Line*> out;
    const qsizetype h = SectionHeader(section);
    if (h < 0)
        return out;
    QSet<QString> seen;
    const qsizetype end = SectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i)
        if (!lines_[i].key.isEmpty() && Once(seen, lines_[i].key))
            out.push_back(&lines_[i]);
    return out;
}

QStringList IniFile::ReadSection(const QString& section) const
{
    QStringList out;
    for (const Line* l : SectionKeys(section))
        out.append(l->key);
    return out;
}

QStringList IniFile::ReadSectionValues(const QString& section) const
{
    QStringList out;
    for (const Line* l : SectionKeys(section))
        out.append(l->key + QLatin1Char('=') + l->value);
    // The value is the parsed one, so a line a="x" is returned as a=x.
    return out;
}

bool IniFile::SectionExists(const QString& section) const
{
    Reload();
    return SectionHeader(section) >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    return Find(section, key).has_value();
}

void IniFile::EraseSection(const QString& section)
{
    Reload();
    bool changed = false;
    // Sections repeated under the same name go too: after each removal the rebuilt index points to
    // the next one, until none is left.
    for (qsizetype h = SectionHeader(section); h >= 0; h = SectionHeader(section)) {
        qsizetype end = h + 1;
        // Runs up to the next header, unlike SectionEnd, so the blank lines after the section are
        // removed with it.
        while (end < lines_.size() && !lines_[end].header)
            ++end;
        lines_.remove(h, end - h);
        Reindex();
        changed = true;
    }
    // An absent section causes no write, so the file's time stays as it was.
    if (changed)
        Save();
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    Reload();
    const qsizetype h = SectionHeader(section);
    if (h < 0)
        return;
    const qsizetype end = SectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        if (!lines_[i].key.isEmpty() && Same(lines_[i].key, key)) {
            lines_.remove(i);
            // Headers below the removed line have moved up by one.
            Reindex();
            Save();
            return;
        }
    }
}

} // namespace platform

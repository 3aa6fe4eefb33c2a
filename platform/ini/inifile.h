#pragma once
// Windows INI files as the suite's programs use them: sections and keys are
// case-insensitive, the file keeps its order, comments and line endings,
// text is Windows-1250. Every write reaches the file at once, through a
// temporary file and a rename; a missing file reads as empty. The file is
// read again when it changed on disk, so another program's writes are seen.
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    qint64 ReadInteger(const QString& section, const QString& key, qint64 defaultValue = 0) const;
    // Stored as an integer: any non-zero number is true.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue = false) const;
    // Read with '.' or ',' as decimal separator.
    double ReadFloat(const QString& section, const QString& key, double defaultValue = 0) const;

    // Writes throw FileError when the file cannot be written.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Several values, each as WriteString writes it, with one write of the
    // file (settings of many keys in a large file).
    struct Value {
        QString section, key, value;
    };
    void WriteStrings(const QList<Value>& values);
    void WriteInteger(const QString& section, const QString& key, qint64 value);
    void WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"
    void WriteFloat(const QString& section, const QString& key, double value); // general form

    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;       // the keys
    QStringList ReadSectionValues(const QString& section) const; // "key=value" lines
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    struct Line {
        QString text;     // the line as it stands in the file
        QString section;  // set on section headers
        QString key;      // set on key lines
        QString value;
        bool header = false; // begins with "[": a section header, or a line that ends a section
    };

    void Reload() const;
    // The value set in the lines, the file not written.
    void Put(const QString& section, const QString& key, const QString& value);
    // The first header of each section, case-folded; made in one pass
    // after every read and every change of the lines.
    void Reindex() const;
    void Save();
    std::optional<QString> Find(const QString& section, const QString& key) const;
    qsizetype SectionHeader(const QString& section) const;
    qsizetype SectionEnd(qsizetype header) const;
    // The key lines of the section, the first line of each key, in file order.
    std::vector<const Line*> SectionKeys(const QString& section) const;

    QString fileName_;
    mutable QList<Line> lines_;
    mutable QHash<QString, qsizetype> headers_;
    mutable QString newline_ = QStringLiteral("\r\n");
    mutable qint64 stamp_ = -1;
    mutable qint64 size_ = -1;
};

} // namespace platform

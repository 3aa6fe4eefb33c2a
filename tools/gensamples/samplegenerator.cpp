/*
 * Generates Paradox tables from a layout file and CSV sources. ReadLayout turns the layout into
 * table specifications; GenerateSamples checks the CSV rows against them, while WriteEmptyTables
 * passes no rows at all. Both go through WriteTable, which creates the table, fills it cell by
 * cell, closes it and overwrites its time stamp. Faults in the sources and errors of the dataset
 * layer are reported as SourceError with the place where they arose.
 */
#include "tools/gensamples/samplegenerator.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gensamples {

using platform::db::TFieldType;
using platform::db::TTable;

namespace {

// Splits "name:type" at the first colon, with spaces and letter case of the type ignored: "kod :
// a10" gives the name "kod", type A and size 10. Without a colon the type stays empty and the text
// is refused.
FieldSpec ParseField(const QString& text, const QString& where)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString type = colon < 0 ? QString() : text.mid(colon + 1).trimmed().toUpper();
    FieldSpec f;
    f.Name = text.left(colon).trimmed();
    if (f.Name.isEmpty() || type.isEmpty())
        throw SourceError(where + QStringLiteral(": field \"") + text + QStringLiteral("\" is not name:type"));
    f.Type = type.at(0);
    // Only A carries a size, and it must have one: a bare "A" fails in toInt. The other letters
    // must stand alone, so "N8" is refused.
    if (f.Type == QLatin1Char('A')) {
        bool ok = false;
        f.Size = type.mid(1).toInt(&ok);
        if (!ok || f.Size < 1 || f.Size > 255)
            throw SourceError(where + QStringLiteral(": alpha field \"") + text + QStringLiteral("\" needs a size 1-255"));
    } else if (type.size() != 1 || !QStringLiteral("SINDL").contains(f.Type)) {
        throw SourceError(where + QStringLiteral(": unknown type in \"") + text + QLatin1Char('"'));
    }
    return f;
}

// Blank items vanish, so "kod, ,rok," gives two items.
QStringList SplitList(const QString& text)
{
    QStringList items;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    return items;
}

} // namespace

// A leading UTF-8 byte order mark is dropped so that it cannot become part of the first header
// name.
QString ReadUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(path + QStringLiteral(": cannot be read (") + file.errorString() + QLatin1Char(')'));
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

namespace {

// ParseField lets through A and the letters of "SINDL", so the default branch stands for L.
TFieldType DataType(const FieldSpec& f)
{
    switch (f.Type.unicode()) {
    case 'A':
        return TFieldType::ftString;
    case 'S':
        return TFieldType::ftSmallint;
    case 'I':
        return TFieldType::ftInteger;
    case 'N':
        return TFieldType::ftFloat;
    case 'D':
        return TFieldType::ftDate;
    default:
        return TFieldType::ftBoolean;
    }
}

// Puts one CSV cell into the field of the record being appended; an empty
// cell stays blank.
void SetCell(TTable& table, const FieldSpec& f, const QString& cell, const QString& where)
{
    if (cell.isEmpty())
        return;
    // Builds the exception without throwing it; the callers throw.
    auto bad = [&](const QString& what) {
        return SourceError(where + QStringLiteral(", field ") + f.Name + QStringLiteral(": ") + what + QStringLiteral(" \"") +
                           cell + QLatin1Char('"'));
    };
    platform::db::TField& field = table.FieldByName(f.Name);
    switch (f.Type.unicode()) {
    case 'A':
        // Text goes in untrimmed, spaces included, unlike the other types. A text of exactly
        // f.Size characters still fits.
        if (cell.size() > f.Size)
            throw bad(QStringLiteral("text longer than %1 characters").arg(f.Size));
        field.SetAsString(cell);
        break;
    case 'S':
    case 'I': {
        bool ok = false;
        const qint64 n = cell.trimmed().toLongLong(&ok);
        // Parsing in 64 bits lets a too large number be refused instead of wrapping round. The
        // limit is symmetric, so for S -32767 passes and -32768 does not.
        const qint64 limit = f.Type == QLatin1Char('S') ? 32767 : 2147483647;
        if (!ok || n < -limit || n > limit)
            throw bad(QStringLiteral("not an integer of the field's range"));
        field.SetAsInteger(n);
        break;
    }
    case 'N': {
        bool ok = false;
        const double x = cell.trimmed().toDouble(&ok);
        if (!ok)
            throw bad(QStringLiteral("not a number"));
        field.SetAsFloat(x);
        break;
    }
    case 'D': {
        const QDate d = QDate::fromString(cell.trimmed(), Qt::ISODate);
        if (!d.isValid())
            throw bad(QStringLiteral("not a date YYYY-MM-DD"));
        field.SetValue(d);
        break;
    }
    default: {
        const QString v = cell.trimmed().toUpper();
        if (v != QLatin1String("T") && v != QLatin1String("F"))
            throw bad(QStringLiteral("not T or F"));
        field.SetAsBoolean(v == QLatin1String("T"));
        break;
    }
    }
}

// The dataset layer stamps a new Paradox table with the time it was written
// (a DOS date and time, four bytes at 0x60 of the header). The samples carry
// a fixed stamp instead, so that the same sources give the same files.
constexpr qint64 kHeaderStampOffset = 0x60;
// The date fills the high word: 44 years since 1980 shifted by 9 bits, month 1 by 5, day 1,
// together 0x5821. The low word, the time, is zero, which gives 0x58210000.
constexpr quint32 kFixedStamp = ((2024u - 1980u) << 9 | 1u << 5 | 1u) << 16; // 1.1.2024 0:00

} // namespace

// The table must be closed first, or the layer could write its own stamp again. ReadWrite keeps
// the contents, where WriteOnly alone would truncate the file; the file must have at least 100
// bytes, the stamp's offset plus four.
void FixHeaderStamp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.size() < kHeaderStampOffset + 4 || !file.seek(kHeaderStampOffset))
        throw SourceError(path + QStringLiteral(": the written table cannot be stamped"));
    char bytes[4];
    // Low byte first on any machine: 00 00 21 58.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((kFixedStamp >> (8 * i)) & 0xFF);
    if (file.write(bytes, 4) != 4)
        throw SourceError(path + QStringLiteral(": the written table cannot be stamped"));
}

namespace {

// Row 0 is taken as the header and skipped, so an empty `rows` and a lone header both give an
// empty table. The other rows must be as wide as spec.Fields, because the cells are indexed
// without a check.
void WriteRows(const TableSpec& spec, const std::vector<QStringList>& rows, const QString& dir, const QString& file,
               const QString& csvPath)
{
    TTable table(spec.Source);
    table.SetDatabaseName(dir);
    table.SetTableName(file);
    table.SetTableType(platform::db::TTableType::ttParadox);
    for (const FieldSpec& f : spec.Fields)
        table.FieldDefs().Add(f.Name, DataType(f), f.Type == QLatin1Char('A') ? f.Size : 0);
    // The key has to be defined before CreateTable, which builds the table from these definitions.
    // A specification without a key gives a table without a primary index.
    if (!spec.Key.isEmpty())
        table.IndexDefs().Add(QString(), spec.Key.join(QLatin1Char(';')), platform::db::ixPrimary);
    table.CreateTable();
    table.Open();
    for (size_t r = 1; r < rows.size(); ++r) {
        const QString where = csvPath + QStringLiteral(", row %1").arg(r + 1);
        table.Append();
        for (size_t c = 0; c < spec.Fields.size(); ++c)
            SetCell(table, spec.Fields[c], rows[r][qsizetype(c)], where);
        // Caught here and not left to WriteTable, since the row number is known only here.
        try {
            table.Post();
        } catch (const platform::db::EDatabaseError& e) {
            throw SourceError(where + QStringLiteral(": ") + e.Message());
        }
    }
    table.Close();
    // Stamped last, after Close, so that no later write of the layer replaces the fixed time.
    FixHeaderStamp(table.FilePath());
}

// The table `file` of `spec` in `dir` with the rows after the header row;
// a failure of the layer names the table.
void WriteTable(const TableSpec& spec, const std::vector<QStringList>& rows, const QString& dir, const QString& file,
                const QString& csvPath)
{
    try {
        WriteRows(spec, rows, dir, file, csvPath);
    } catch (const platform::db::EDatabaseError& e) {
        throw SourceError(QDir(dir).filePath(file) + QStringLiteral(": ") + e.Message());
    }
}

} // namespace

// A section's name becomes Source, the base name of its CSV file. The whole layout is checked
// before the caller gets any of it, so a bad section stops the run before a table is written.
std::vector<TableSpec> ReadLayout(const QString& layoutFile)
{
    if (!QFileInfo::exists(layoutFile))
        throw SourceError(layoutFile + QStringLiteral(": missing"));
    const platform::IniFile ini(layoutFile);
    std::vector<TableSpec> tables;
    for (const QString& section : ini.ReadSections()) {
        const QString where = layoutFile + QStringLiteral(" [") + section + QLatin1Char(']');
        TableSpec t;
        t.Source = section;
        t.Dir = ini.ReadString(section, QStringLiteral("dir")).trimmed();
        t.Files = SplitList(ini.ReadString(section, QStringLiteral("files")));
        for (const QString& f : SplitList(ini.ReadString(section, QStringLiteral("fields"))))
            t.Fields.push_back(ParseField(f, where));
        t.Key = SplitList(ini.ReadString(section, QStringLiteral("key")));
        if (t.Dir.isEmpty() || t.Files.isEmpty() || t.Fields.empty())
            throw SourceError(where + QStringLiteral(": dir, files and fields are required"));
        // Key item k must be field k, ignoring case: with fields kod, rok, plocha the key
        // "Kod,rok" passes and "rok" alone fails. The size test comes first and keeps a key longer
        // than the field list from reading past its end.
        for (qsizetype k = 0; k < t.Key.size(); ++k)
            if (qsizetype(t.Fields.size()) <= k || t.Fields[size_t(k)].Name.compare(t.Key[k], Qt::CaseInsensitive) != 0)
                throw SourceError(where + QStringLiteral(": the key must name the leading fields in order"));
        tables.push_back(std::move(t));
    }
    return tables;
}

// Reads the text once, character by character, with `quoted` telling whether separators count as
// text. The line kod,"a ""b"", c" gives two cells: kod and a "b", c. Rows may differ in width
// here; the callers check that.
std::vector<QStringList> ParseCsv(const QString& text, const QString& fileNameForErrors)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // Tells a blank line, which gives no row, from a line holding just "", which gives a row with
    // one empty cell. Row numbers in later messages therefore count the rows kept, not the lines
    // of the file.
    bool cellStarted = false;
    int line = 1;
    auto endRow = [&] {
        if (cellStarted || !row.isEmpty()) {
            row << cell;
            rows.push_back(row);
        }
        row.clear();
        cell.clear();
        cellStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote stands for one quote character; the second is skipped so that it
                // does not close the cell.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell += ch;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (ch == QLatin1Char('\n'))
                    ++line;
                cell += ch;
            }
        } else if (ch == QLatin1Char('"') && cell.isEmpty()) {
            // A quote opens a quoted cell only while the cell is empty; in 12"x it is ordinary
            // text.
            quoted = true;
            cellStarted = true;
        } else if (ch == QLatin1Char(',')) {
            row << cell;
            cell.clear();
            cellStarted = true;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // CR LF is taken as one line end, so `line` rises once for it.
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRow();
            ++line;
        } else {
            cell += ch;
            cellStarted = true;
        }
    }
    // `line` is the last line reached here, not the one where the quote was opened.
    if (quoted)
        throw SourceError(fileNameForErrors + QStringLiteral(": unterminated quoted cell at line %1").arg(line));
    // Adds a last row that has no line end; after a final line end nothing is pending and no row
    // is added.
    endRow();
    return rows;
}

// Applies to the output alone: a layout directory "phs" is read as "phs" and written as "PHS".
QString OutputDirName(const QString& dir) { return dir.toUpper(); }

// Tables are handled one after another, so a bad source leaves the tables of earlier sections
// written. The answer counts files: a section listing two files adds 2.
int GenerateSamples(const QString& sourcesDir, const QString& outDir)
{
    const std::vector<TableSpec> tables = ReadLayout(QDir(sourcesDir).filePath(QStringLiteral("tables.ini")));
    int written = 0;
    for (const TableSpec& spec : tables) {
        const QString csvPath = QDir(sourcesDir).filePath(spec.Dir + QLatin1Char('/') + spec.Source + QStringLiteral(".csv"));
        const std::vector<QStringList> rows = ParseCsv(ReadUtf8(csvPath), csvPath);
        if (rows.empty())
            throw SourceError(csvPath + QStringLiteral(": no header row"));
        const QStringList& header = rows.front();
        // The sizes are compared first, which keeps the index into spec.Fields within range in the
        // loop.
        bool headerMatches = header.size() == qsizetype(spec.Fields.size());
        for (qsizetype c = 0; headerMatches && c < header.size(); ++c)
            headerMatches = header[c].trimmed().compare(spec.Fields[size_t(c)].Name, Qt::CaseInsensitive) == 0;
        if (!headerMatches)
            throw SourceError(csvPath + QStringLiteral(": the header row does not list the fields of tables.ini"));
        // WriteRows relies on this check when it indexes the cells.
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r].size() != header.size())
                throw SourceError(csvPath + QStringLiteral(", row %1: %2 cells, %3 expected")
                                                .arg(r + 1)
                                                .arg(rows[r].size())
                                                .arg(header.size()));
        const QString dir = QDir(outDir).filePath(OutputDirName(spec.Dir));
        if (!QDir().mkpath(dir))
            throw SourceError(dir + QStringLiteral(": cannot be created"));
        for (const QString& file : spec.Files) {
            WriteTable(spec, rows, dir, file, csvPath);
            ++written;
        }
    }
    return written;
}

// Writes the tables that are both listed in `files` and known to the layout; a name the layout
// lacks is passed over without a message. A table already found in `dir` is left as it is and not
// counted, so a second run adds nothing.
int WriteEmptyTables(const QString& sourcesDir, const QStringList& files, const QString& dir)
{
    int written = 0;
    for (const TableSpec& spec : ReadLayout(QDir(sourcesDir).filePath(QStringLiteral("tables.ini"))))
        for (const QString& file : spec.Files) {
            if (!files.contains(file, Qt::CaseInsensitive) || QFileInfo::exists(platform::ResolveInDir(dir, file)))
                continue;
            WriteTable(spec, {}, dir, file, QDir(dir).filePath(file));
            ++written;
        }
    return written;
}

} // namespace gensamples

#pragma once
// Writes the sample code-list and management-set tables as Paradox tables
// from their readable sources: a layout file (tables.ini: per table its
// directory, file names, typed fields and primary key) and one UTF-8 CSV
// file of rows per table. The output is the same, byte for byte, for the
// same sources.
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace gensamples {

// A plain error in the sources or in writing a table; what() names the
// file (and line) and the problem.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One field of a table as the layout writes it: "KOD:A3", "BON_A:S".
struct FieldSpec {
    QString Name;
    QChar Type;  // A, S, I, N, D, L
    int Size = 0; // characters of an alpha field
};

struct TableSpec {
    QString Source;       // the section name, also the CSV file's base name
    QString Dir;          // "ciselnik" or "phs"
    QStringList Files;    // file names written
    std::vector<FieldSpec> Fields;
    QStringList Key;      // leading fields of the primary index
};

// The tables of a layout file, in file order.
std::vector<TableSpec> ReadLayout(const QString& layoutFile);

// The rows of an RFC 4180 CSV text (quotes, doubled quotes, CR LF or LF);
// blanks inside cells are kept. Empty lines are skipped.
std::vector<QStringList> ParseCsv(const QString& text, const QString& fileNameForErrors);

// Reads a UTF-8 text file (a leading byte-order mark dropped).
QString ReadUtf8(const QString& path);

// Puts the fixed time stamp into a written Paradox table, so that the same
// sources give the same bytes.
void FixHeaderStamp(const QString& path);

// The output directory of a source directory: "ciselnik" -> "CISELNIK".
QString OutputDirName(const QString& dir);

// Writes every table of `sourcesDir`/tables.ini into `outDir`/CISELNIK and
// `outDir`/PHS; answers the number of table files written.
int GenerateSamples(const QString& sourcesDir, const QString& outDir);
// Writes the tables of `sourcesDir`/tables.ini whose file names are among
// `files`, without rows, into `dir` (a table already there is kept);
// answers the number written.
int WriteEmptyTables(const QString& sourcesDir, const QStringList& files, const QString& dir);

} // namespace gensamples

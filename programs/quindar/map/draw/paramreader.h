#pragma once
// TCteniParametru: the reader of the symbol definition files (linzn.txt,
// Srafy.txt): section lines "[NAME]", KEY=VALUE lines, ";" comments and
// empty lines, handed out one at a time with one line read ahead.
#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace quindar::map {

class TCteniParametru {
public:
    struct TLine {
        bool IsValue = false;
        bool IsSection = false;
        bool Eof = false; // this line is the file's last
        QString Key;
        QString Value;
    };

    explicit TCteniParametru(const QString& fileName);
    virtual ~TCteniParametru();
    // False when the file does not open or is empty.
    bool Opened() const { return opened_; }
    // The next line; a reader at its end answers an empty last line.
    TLine ReadLine();
    qint32 LineNo() const { return lineNo_; }
    const QString& LastValue() const { return lastValue_; }
    bool ConvError() const { return convError_; }

    // Reads on to the section line `section` whose next line is "KOD" with
    // the value `code`; with `needsMore` that line must not be the last.
    // False at the end of the file.
    bool FindBlock(const QString& section, qint32 code, bool needsMore);

    qint32 ValueAsInteger();
    double ValueAsReal();
    // 1, A, T (ANO, TRUE) true; 0, F, N (NE, FALSE) and an empty value false;
    // the first of these characters in the value decides.
    bool ValueAsBoolean();

private:
    bool ReadAhead();

    std::unique_ptr<QFile> file_;
    bool opened_ = false;
    bool haveNext_ = false;
    QString next_;
    qint32 lineNo_ = 0;
    QString lastValue_;
    bool convError_ = false;
};

// One line of the syntax (for the reader and its tests).
TCteniParametru::TLine ParseParameterLine(const QString& line);

} // namespace quindar::map

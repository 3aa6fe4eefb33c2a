#pragma once
// Texts written into the text columns of the Paradox tables of both
// generations, never cut without a word: the second generation stores a
// value whole or refuses it with a message, and a note line longer than
// its column goes on in further note rows; the first generation's narrower
// layout takes what fits and the save reports what it cut.
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {
class TField;
}

namespace storage {

// Sets the field `pole` (of any type) to `text`. A text longer than a text
// field holds raises EDatabaseError with the Czech message of
// ZpravaDlouhehoTextu: a save never shortens a text.
void ZapisText(platform::db::TField& pole, const QString& text);

// "Text „…“ má 84 znaků, sloupec POZNAMKA tabulky POR_POZN.DB jich pojme 80."
QString ZpravaDlouhehoTextu(const QString& tabulka, const QString& sloupec, int sirka, const QString& text);

// For a layout narrower than the data it takes (the first generation's):
// sets the field to `text` cut to the field's width, and adds the cut text
// to `zkracene` ("kde: " + the message of ZpravaDlouhehoTextu + what was
// stored), for the save to report once it has gone on to the end.
void ZapisTextZkraceny(platform::db::TField& pole, const QString& text, const QString& kde, QStringList& zkracene);

// One note line as the texts of the rows a note column `sirka` characters
// wide takes: pieces of at most `sirka` characters, each but the last broken
// after its last blank when that lies in its second half (the blank stays at
// the end of the piece), so that the pieces joined give the line back. An
// empty line is one empty piece; `sirka` 0 (no limit) leaves the line whole.
QStringList CastiRadkuPoznamky(const QString& radek, int sirka);

// Second generation: a note row's ID is the number of its line (0 for the
// first); a line longer than the note column goes on in rows whose IDs are
// the line's number plus 1, 2, … times kPokracovaniPoznamky, which the
// loader joins back to the line.
constexpr qint32 kPokracovaniPoznamky = 100000;

struct TRadekPoznamky {
    qint32 Id = 0;
    QString Text;
};

// The rows of the note lines `radky` in a note column `sirka` wide, in
// line order; `tabulka` names the table in the message of a note that the
// IDs cannot number (EDatabaseError).
std::vector<TRadekPoznamky> RadkyPoznamky98(const QStringList& radky, int sirka, const QString& tabulka);

// The lines of stored note rows (in any order): each line's rows by their
// IDs, joined.
QStringList RadkyZPoznamek98(std::vector<TRadekPoznamky> ulozene);

} // namespace storage

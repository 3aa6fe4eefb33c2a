#pragma once
// The Word output of the output tables on .docx documents: the table of
// the 18 outputs, their settings in Sorvek.ini, the writers of the title
// sheet and tables 1 to 7, and the run that writes every checked output
// and joins them into Tabulky.docx. Each document is filled from its
// template in memory and saved once, complete, beside and renamed; a
// failure keeps the previous file and names the output.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace sorvek {

class TSestavy;

constexpr int kPocetVystupu = 18;

struct TVystupWordu {
    const char* Popis;    // the caption of the check list (a key of [Word seznam])
    const char* Sablona;  // in the program's directory
    const char* Dokument; // in the work directory
};
const std::array<TVystupWordu, kPocetVystupu>& TabulkaVystupu();

// "Nastavení výstupů do dokumentu MS Word" as Sorvek.ini stores it.
struct TNastaveniWordu {
    std::array<bool, kPocetVystupu> Zaskrtnute; // all checked at the start
    bool JedenDokument = false;                 // "Ukládat jako jeden dokument"
    bool Viditelne = false;                     // "Zviditelnit zápis do  MS Word"
    TNastaveniWordu() { Zaskrtnute.fill(true); }
    // [Word nastaveni] and [Word seznam] of `sorvekIni`; a section without
    // keys leaves the checks as they are.
    void Nacti(const QString& sorvekIni);
    void Uloz(const QString& sorvekIni) const;
};

// The document layer in place of Word: always there while the templates
// are; cells are addressed as Word 9.0 does.
QString LabWVersion();
QString VerzeBunek();

struct TUdalostiWordu {
    std::function<void(const QString&)> Postup; // "Zapisuji tabulku 3."
    std::function<bool()> Prerusit;             // "Přeruš" pressed
    std::function<void(const QString&)> Zapsano; // each document written, its path
};

// What the writers did to their documents, in order: the templates
// loaded, the cells set, the rows inserted, the pages joined, the files
// saved. It measures the document layer alone against the writers.
struct TZaznamWordu {
    enum class TDruh { Sablona, Bunka, Radky, Pripoj, Uloz };
    struct TKrok {
        TDruh Druh;
        QString Text; // the file, or the cell's text
        int T = 0, R = 0, C = 0;
    };
    std::vector<TKrok> Kroky;
};
// While set, every step of the writers is also recorded there.
void NahravejWord(TZaznamWordu* zaznam);

// "Dokumenty Word": after table 1's computed check ("Dosud nebyl proveden
// výpočet !!!" and false) every checked output in order, then Tabulky.docx
// when asked, each document written told to `u.Zapsano`. A document that
// cannot be written throws with the output named; the files written before
// stay.
bool ZapisDoWordu(TSestavy& s, const TNastaveniWordu& n, const TUdalostiWordu& u = {});
// Joins the documents of the checked outputs into Tabulky.docx.
void SpojDokumenty(TSestavy& s, const TNastaveniWordu& n);

} // namespace sorvek

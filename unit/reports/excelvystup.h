#pragma once
// The workbook output of the management-book reports: a template loaded
// from the directory "sablony" stands for the workbook opened in Excel; the
// operations write into its sheet "List1", relative to its named cells or at
// absolute cells, copy and delete template rows, and save it as a workbook
// in <data directory>/vypocty. The held workbooks stand for the workbooks
// open in Excel until zavriVExceluVse drops them.
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::office {
class TWorkbook;
class TWorksheet;
} // namespace platform::office

namespace forest {

class TLHC;
class TUznanePorostyMN;

// A report that cannot go on (no workbook, no sheet "List1", a missing
// named cell); the Czech message names the template and what is missing.
class EChybaSestavy : public std::runtime_error {
public:
    explicit EChybaSestavy(const QString& zprava) : std::runtime_error(zprava.toStdString()), zprava_(zprava) {}
    const QString& Zprava() const { return zprava_; }

private:
    QString zprava_;
};

// The template <jmeno>.xltx in `adresar` (any letter case); empty when missing.
QString NajdiSablonu(const QString& adresar, const QString& jmeno);
// "sablony" beside the program.
QString VychoziAdresarSablon();

class TExcelVystup {
public:
    TExcelVystup();
    ~TExcelVystup();

    // Where the module's messages go (the user's message box by default).
    std::function<void(const QString&)> Hlaseni;

    // A workbook is held from an earlier run.
    bool excelJePripojen() const;
    // Drops every held workbook unsaved.
    void zavriVExceluVse();
    // Opens the template as the current workbook; a file that does not open
    // is reported by name and leaves no current workbook.
    void otevriVExcelu(const QString& cesta, bool ponechatViditelny);
    void otevriDalsiVExcelu(const QString& cesta);
    // Saves the current workbook (directories made when missing); written
    // beside and renamed, so a failed save keeps the old file. Throws
    // EChybaSestavy naming the file.
    void ulozVExcelu(const QString& cesta);
    // Saves as <adresarDat>/vypocty/<jmeno>.xlsx; a failure is reported as
    // "Nepodařilo se uložení do souboru " + the path and answers false.
    bool ulozVypocetVExcelu(const QString& adresarDat, const QString& jmeno);
    static QString CestaVypoctu(const QString& adresarDat, const QString& jmeno);

    void zapisVExceluText(int radek, int sloupec, const QString& text);
    // With `vynechatMale` a value below 1e-5 in magnitude leaves the cell.
    void zapisVExceluCislo(int radek, int sloupec, bool vynechatMale, double hodnota);
    void zapisVExceluVzorec(int radek, int sloupec, const QString& r1c1);
    void zapisVExceluVzorecCislo(int radek, int sloupec, double hodnota);
    // Relative to a named cell; a name the workbook lacks ends the report
    // (EChybaSestavy naming template and name).
    void zapisVExceluTextOdJmena(const QString& jmeno, int dRadek, int dSloupec, const QString& text);
    void zapisVExceluCisloOdJmena(const QString& jmeno, int dRadek, int dSloupec, double hodnota);
    void zapisVExceluTextDoJmena(const QString& jmeno, const QString& text);
    void vlozVExceluRadekUJmena(const QString& jmeno);
    void smazVExceluRadekUJmena(const QString& jmeno);
    void podtrhniVExceluOdJmena(const QString& jmeno, int dRadek, int dSloupec, int vaha, int pocet);
    void podtrhniVExcelu(int radek, int sloupec, int vaha, int pocet);
    void podtrhniVExceluTeckovane(int radek, int sloupec, int vaha, int pocet);
    void vybarviVExceluBunku(int paleta, int radek, int sloupec, int cervena, int zelena, int modra);
    void nastavVExceluPismo(int radek, int sloupec, int zacatek, int delka, const QString& pismo, double velikost,
                            const QString& styl);
    void smazVExceluRadky(int od, int po, int& pocitadlo);
    void smazVExceluOblast(int radek1, int sloupec1, int radek2, int sloupec2);
    void slucVExceluBunky(int radek1, int sloupec1, int radek2, int sloupec2);
    void kopirujVExceluZem(int zRadek1, int zSloupec1, int zRadek2, int zSloupec2, int cRadek, int cSloupec);
    // Columns 1 to 40 of one row.
    void kopirujVExceluRadek(int zdroj, int cil);
    double vyskaVExceluRadku(int od, int po);
    void kopirujVExceluRadky(int od, int po, int cil, bool kopirovat, double& vyska);
    void kopirujVExceluOblast(int radek1, int sloupec1, int radek2, int sloupec2, int cRadek, int cSloupec, bool kopirovat,
                              double& vyska);
    void nastavVExceluVyskuRadku(int radek, bool nastavit, double& vyska, double nova, double standardni);
    void vlozVExceluKonecStranky(int radek, int sloupec);
    // Every named cell whose name (or its part before "__") is a property
    // of the unit's presentation row gets that property's text.
    void vyplnVExceluJmena(TLHC* lhc, TUznanePorostyMN* uznane);

    // The current workbook (nullptr when none), with every row insertion done.
    platform::office::TWorkbook* AktualniSesit();

private:
    // The sheet before a change at `radek` (0: anywhere): rows still to be
    // inserted are inserted first when the change lies at or below them.
    platform::office::TWorksheet& List(int radek = 0);
    // The sheet "List1" of the current workbook as it is.
    platform::office::TWorksheet& ListSesitu();
    // Rows inserted one by one at a named cell are inserted together when
    // something else needs the rows below (one shift of the sheet instead
    // of one a row): the same sheet as inserting them one at a time, as
    // every row a report writes meanwhile lies above them.
    struct TOdlozeneRadky {
        int Radek = 0;
        int Pocet = 0;
    };
    void VlozOdlozene();
    // Row and column of a named cell; throws when the workbook lacks it.
    std::pair<int, int> PoziceJmena(const QString& jmeno);
    void Podtrhni(int radek, int sloupec, int vaha, int pocet, bool teckovane);
    void Ohlas(const QString& zprava) const;

    struct TSesit;
    std::vector<std::unique_ptr<TSesit>> sesity_;
    TSesit* aktualni_ = nullptr;
    TOdlozeneRadky odlozene_;
};

} // namespace forest

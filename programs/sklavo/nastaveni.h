#pragma once
// Sklavo's settings from vzv.ini of the program directory: the data
// directory, its output directory "Tabulky", the code-list directory (the
// program's "Ciselnik" wins over [Database] TCiselnik), the language of the
// reports ([Sestavy] Jazyk) and the Kravnik edition (PHS\PHS.INI beside the
// data directory, [ObecneParametry] VerzeProKravnik = ANO).
#include <QString>

namespace sklavo {

struct TNastaveni {
    QString Program;
    QString Data;
    QString Vystup;
    QString Ciselnik;
    QString Napoveda;
    bool Nemecky = false;
    bool VerzeProKravnik = false;
};

// False with the Czech messages (one a line, ending with "Není nastavena
// cesta k datovým souborům !") when the settings cannot be used; an empty
// key Data is refused so that no result goes to the root.
bool NactiKonfiguraci(const QString& adresarProgramu, TNastaveni& nastaveni, QString& chyba);

// Registers the table password of vzv.ini ([DATABASE] HESLO) with the
// dataset layer's session, when one is set.
void ZaregistrujHeslo(const QString& adresarProgramu);

} // namespace sklavo

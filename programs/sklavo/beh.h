#pragma once
// One Sklavo session: the settings, the units of LHC.DB with the chosen
// one, and the computation over the chosen unit that leaves the entry list
// and writes Sklavo.xlsx. One computation at a time.
#include "programs/sklavo/nastaveni.h"
#include "programs/sklavo/sesit.h"
#include "programs/sklavo/vypocet.h"

namespace sklavo {

class TBehSklava {
public:
    // Settings, the table password and LHC.DB; false with a Czech message.
    bool Otevri(const QString& adresarProgramu, QString& chyba);

    const TNastaveni& Nastaveni() const { return nastaveni_; }
    void NastavNemecky(bool nemecky) { nastaveni_.Nemecky = nemecky; }
    const std::vector<TRadekLHC>& Lhc() const { return lhc_; }
    // The unit chosen (the first row of LHC.DB until another is chosen).
    const TRadekLHC* Zvoleny() const;
    // False when LHC.DB has no row of that ID.
    bool Zvol(qint64 id);

    bool Bezi() const { return bezi_; }
    // The computation (nothing when one is going on); messages of rows
    // left out and of a workbook that could not be saved go to `zpravy`.
    // False with a Czech message when the tables cannot be read.
    bool SpoctiProcenta(bool induktivni, const TPrubehVypoctu& prubeh, QStringList& zpravy, QString& chyba);

    // The workbook the last computation wrote; empty when it wrote none.
    const QString& ZapsanySesit() const { return zapsanySesit_; }
    const TSeznamHS& Seznam() const { return seznam_; }
    TIdentitaCelku Identita() const;
    // The list window's caption: name, three blanks and the years.
    QString TitulekSeznamu() const;

private:
    TNastaveni nastaveni_;
    std::vector<TRadekLHC> lhc_;
    qint64 zvoleny_ = 0;
    bool bezi_ = false;
    TSeznamHS seznam_;
    QString zapsanySesit_;
};

} // namespace sklavo

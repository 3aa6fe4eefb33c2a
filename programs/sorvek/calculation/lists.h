#pragma once
// The lists of the plan and the area tables that the calculation writes
// beside the output tables: the thinning list, the meliorative species, the
// felling deviations, the afforestation, the phenotype classes and the area
// tables. Each is one part of the calculation's list hook, called in the
// order the calculation creates, fills and finishes them.
#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/calculation/worktable.h"

// The model's elements the lists read, whole.
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

#include <functional>
#include <memory>

namespace sorvek {

// Every list and area table, in the calculation's order.
std::unique_ptr<TSeznamyAPlochy> VytvorSeznamyAPlochy();

std::unique_ptr<TSeznamyAPlochy> PlochoveTabulky();   // TABPLOCH, TABPLOSU, TABPLOCHA
std::unique_ptr<TSeznamyAPlochy> SeznamVychovy();     // TABVYCHO
std::unique_ptr<TSeznamyAPlochy> SeznamMelDr();       // TBMelDr1
std::unique_ptr<TSeznamyAPlochy> SeznamyDuvTO();      // TBDuvTO, TBDuvTO_N
std::unique_ptr<TSeznamyAPlochy> SeznamyZalesneni();  // TBHolina, TBZalDre
std::unique_ptr<TSeznamyAPlochy> SeznamGenKl();       // TBGenKl

// One storey reached by the lists' walk, with the elements above it.
struct TEtazSeznamu {
    forest::TDilec& Dilec;
    forest::TPorost& Porost;
    forest::TPorostniSkupina& Skupina;
    forest::TEtaz& Etaz;
};

// Every storey of the compartment in collection order. The stands are
// skipped once `preruseno` is set; with `bezNeu` the stand groups "Neu"
// are left out.
void ProjdiEtaze(forest::TOddeleni& oddeleni, const bool& preruseno, bool bezNeu,
                 const std::function<void(const TEtazSeznamu&)>& etaz);

// The note of a stand group's text behind `znacka` ("NMD:"), up to the
// first `dalsi` ("DTO:") that begins after the note's first character, or
// to the end; untrimmed. Empty without `znacka`.
QString PoznamkaZa(const QString& text, const QString& znacka, const QString& dalsi);

// The designation of a storey's row in a list, read from the storey and
// the elements above it.
struct TOznaceniEtaze {
    explicit TOznaceniEtaze(const TEtazSeznamu& m);
    qint32 Urad;
    QString Dil, Por, Skup, Etaz;
};

// Sets the designation: the office into `okres` ("OKRES", "Okres"), the
// unit, compartment, subcompartment, stand, stand group and storey.
void NastavOznaceniEtaze(platform::db::TTable& t, const TStavVypoctu& s, forest::TOddeleni& odd, const TOznaceniEtaze& o,
                         const char* okres);

// The validity of the computed plan, "2021-2030".
QString Platnost(const TStavVypoctu& s);

} // namespace sorvek

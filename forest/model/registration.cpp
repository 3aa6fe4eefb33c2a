#include "forest/model/registration.h"

#include "forest/model/arealcodes.h"
#include "forest/model/areas.h"
#include "forest/model/bookvalues.h"
#include "forest/model/categories.h"
#include "forest/model/codes.h"
#include "forest/model/derived.h"
#include "forest/model/designations.h"
#include "forest/model/elementvalues.h"
#include "forest/model/obsahphsini.h"
#include "forest/model/outlineowners.h"
#include "forest/model/protectiontexts.h"
#include "forest/model/exchange.h"
#include "forest/model/forms.h"
#include "forest/model/editor.h"
#include "forest/model/identita.h"
#include "forest/model/inputs.h"
#include "forest/model/korekce.h"
#include "forest/model/landrows.h"
#include "forest/model/mapoveplochy.h"
#include "forest/model/mzd.h"
#include "forest/model/names.h"
#include "forest/model/owners.h"
#include "forest/model/printtexts.h"
#include "forest/model/prirustky.h"
#include "forest/model/propertyrecursors.h"
#include "forest/model/protection.h"
#include "forest/model/texts.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/statuses.h"
#include "forest/model/editactions.h"
#include "forest/model/fellings.h"
#include "forest/model/stockedits.h"
#include "forest/model/stockentry.h"
#include "forest/model/stocks.h"
#include "forest/model/unittree.h"
#include "forest/model/volumes.h"
#include "forest/model/hospsoubor.h"
#include "forest/model/filtry.h"
#include "forest/model/zmenyploch.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"

namespace forest {

void RegisterForestModelClasses()
{
    static const bool registered = [] {
        using framework::RegisterElementClass;
        // The classes that loaders create by name.
        RegisterElementClass(TEtazMoje::StaticClass());
        RegisterElementClass(TDrevina::StaticClass());
        RegisterElementClass(TPoskozeni::StaticClass());
        RegisterElementClass(TZalesneni::StaticClass());
        RegisterElementClass(TPorostniSkupinaMoje::StaticClass());
        RegisterElementClass(TZvlSt::StaticClass());
        RegisterElementClass(TKategorie1::StaticClass());
        RegisterElementClass(TDilecMoje::StaticClass());
        RegisterElementClass(TPorostMoje::StaticClass());
        RegisterElementClass(TOddeleniMoje::StaticClass());
        RegisterElementClass(TLHCMoje::StaticClass());
        RegisterElementClass(TBezlesi::StaticClass());
        RegisterElementClass(TJinyPozemek::StaticClass());
        RegisterElementClass(TOstatni::StaticClass());
        // The classes that the sets create and the sets themselves, so that a
        // model file of a tree reads back whole in a fresh program.
        RegisterElementClass(TLHC::StaticClass());
        RegisterElementClass(TOddeleni::StaticClass());
        RegisterElementClass(TDilec::StaticClass());
        RegisterElementClass(TPorost::StaticClass());
        RegisterElementClass(TPorostniSkupina::StaticClass());
        RegisterElementClass(TEtaz::StaticClass());
        RegisterElementClass(TCastParcely::StaticClass());
        RegisterElementClass(TOrg_Uroven::StaticClass());
        RegisterElementClass(TNasobny_LongInt::StaticClass());
        RegisterElementClass(TNasobny_Vlastnik::StaticClass());
        RegisterElementClass(TOddeleniMN::StaticClass());
        RegisterElementClass(TDilecMN::StaticClass());
        RegisterElementClass(TPorostMN::StaticClass());
        RegisterElementClass(TPorostniSkupinaMN::StaticClass());
        RegisterElementClass(TEtazMN::StaticClass());
        RegisterElementClass(TDrevinaMN::StaticClass());
        RegisterElementClass(TZalesneniMN::StaticClass());
        RegisterElementClass(TPoskozeniMN::StaticClass());
        RegisterElementClass(TBezlesiMN::StaticClass());
        RegisterElementClass(TJinyPozemekMN::StaticClass());
        RegisterElementClass(TOstatniMN::StaticClass());
        RegisterElementClass(TCastParcelyMN::StaticClass());
        RegisterElementClass(TKategorie1MN::StaticClass());
        RegisterElementClass(TZvlStMN::StaticClass());
        RegisterElementClass(TOrg_UrovenMN::StaticClass());
        RegisterElementClass(TNasobny_VlastnikMN::StaticClass());
        RegisterElementClass(TNasobny_LongIntMN::StaticClass());
        RegisterElementClass(TOwPopisText::StaticClass());
        RegisterElementClass(TOwPopisTextMN::StaticClass());
        // The summing recursor of the subtree totals and the cadastral-area table.
        RegisterElementClass(TSumaPodleProperty::StaticClass());
        RegisterElementClass(TFPole::StaticClass());
        RegisterElementClass(TMajitel::StaticClass());
        RegisterElementClass(TMajitelMN::StaticClass());
        RegisterElementClass(TObsahPhsIni::StaticClass());
        RegisterElementClass(TRadekPole::StaticClass());

        // The computed values, one topic a call.
        InstallInputs();
        InstallAreas();
        InstallVolumes();
        InstallStocks();
        InstallStockEntry();
        InstallStockEdits();
        InstallFellings();
        InstallEditActions();
        InstallDesignations();
        InstallCategories();
        InstallMzd();
        InstallProtection();
        InstallCodes();
        InstallNames();
        InstallForms();
        InstallOwners();
        InstallTexts();
        InstallDerived();
        InstallArealCodes();
        InstallExchange();
        InstallStatuses();
        InstallElementValues();
        InstallPrintTexts();
        InstallHospSoubor();
        InstallKorekce();
        InstallFiltry();
        InstallZmenyPloch();
        InstallPrirustky();
        InstallMapovePlochy();
        InstallIdentita();
        InstallEditor();
        InstallBookValues();
        InstallProtectionTexts();
        return true;
    }();
    (void)registered;
}

const std::vector<framework::TClassRef>& ForestModelClasses()
{
    static const std::vector<framework::TClassRef> classes = {
        &TLesniPrvek::StaticClass(),
        &TRadekPole::StaticClass(),
        &TLesniSlozenyPrvek::StaticClass(),
        &TNasobny_LongInt::StaticClass(),
        &TNasobny_Vlastnik::StaticClass(),
        &TLesniPlosnyPrvek::StaticClass(),
        &TOwPopisText::StaticClass(),
        &TKategorie1::StaticClass(),
        &TKategorie1MN::StaticClass(),
        &TCastParcely::StaticClass(),
        &TLesniPlosnyNeporostniPrvek::StaticClass(),
        &TLHC::StaticClass(),
        &TPoskozeni::StaticClass(),
        &TDrevinaMN::StaticClass(),
        &TDrevina::StaticClass(),
        &TZalesneni::StaticClass(),
        &TZalesneniMN::StaticClass(),
        &TEtaz::StaticClass(),
        &TPorostniSkupina::StaticClass(),
        &TBezlesi::StaticClass(),
        &TZvlSt::StaticClass(),
        &TOrg_Uroven::StaticClass(),
        &TZvlStMN::StaticClass(),
        &TPorost::StaticClass(),
        &TDilec::StaticClass(),
        &TJinyPozemek::StaticClass(),
        &TOstatni::StaticClass(),
        &TOddeleni::StaticClass(),
        &TMajitel::StaticClass(),
        &TObsahPhsIni::StaticClass(),
    };
    return classes;
}

void RegisterForestEntityClasses()
{
    framework::RegisterKernelClasses();
    framework::RegisterRecursorClasses();
    RegisterForestBaseClasses();
    RegisterForestCodelistClasses();
    RegisterForestModelClasses();
}

} // namespace forest

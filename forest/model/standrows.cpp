#include "forest/model/standrows.h"

#include "forest/model/propertytable.h"

namespace forest {

VARDO_DESCRIBE(TKategorie1)
{
    TPropertyTable t(c);
    t.String("KATEGORIE", &Self::KATEGORIE);
    t.Integer("KAT_SPEC", R, "accessors");
    t.String("CeleOznaceni", R, "designations");
}

VARDO_DESCRIBE(TZvlSt)
{
    TPropertyTable t(c);
    t.String("ZVL_STATUT", &Self::ZVL_STATUT).SetBy("accessors");
    t.Boolean("Z_Porostu", &Self::Z_Porostu);
    t.String("ZVL_STATUT_nazev", R, "categories");
    t.String("ZVL_STATUT_nazevZkr", R, "categories");
    t.String("ZVL_STATUT_XML", R, "accessors");
    t.String("ZVL_STATUT_P", R, "accessors");
    t.Integer("CisloZvlStInduktDopredu", R, "accessors");
    t.String("CeleOznaceni", R, "designations");
}

VARDO_DESCRIBE(TOrg_Uroven)
{
    TPropertyTable t(c);
    t.Integer("ORG_UROVEN", &Self::ORG_UROVEN);
    t.String("CeleOznaceni", R, "designations");
}

} // namespace forest

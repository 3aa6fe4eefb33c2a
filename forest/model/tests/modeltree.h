#pragma once
// A fixture for the tests of the computed values: the classes registered
// once, and a unit built level by level through the sets' action
// properties and properties by name, as loaders and scripts build it.
#include "forest/base/registrace.h"
#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include "forest/model/tests/printers.h"

#include <gtest/gtest.h>

namespace forest {

class ModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        framework::RegisterKernelClasses();
        framework::RegisterRecursorClasses();
        framework::RegisterModelClasses();
        RegisterForestBaseClasses();
        RegisterForestModelClasses();
    }

    // A new member of the set by its key, made current.
    template <class T>
    static T* New(TLesniMnozina* set, const QString& key)
    {
        set->SetPropertyAsString(QStringLiteral("NovyPrvek"), key);
        return dynamic_cast<T*>(set->AktualniPrvek());
    }
    static void Set(framework::TElement* e, const char* name, const QString& value)
    {
        e->SetPropertyAsString(QString::fromLatin1(name), value);
    }
    static QString Get(framework::TElement* e, const char* name)
    {
        return e->GetPropertyAsString(QString::fromLatin1(name));
    }
    static double Real(framework::TElement* e, const char* name) { return Get(e, name).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
    static qint64 Int(framework::TElement* e, const char* name) { return Get(e, name).toLongLong(); }

    // Unit 601 / compartment 12 / subcompartment a / stand 1, and a stand
    // group, storey and species below a given parent.
    framework::TOwned<TLHC> Unit()
    {
        framework::TOwned<TLHC> lhc(new TLHCMoje());
        Set(lhc.get(), "LHC_KOD", QStringLiteral("601"));
        auto* odd = New<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("12"));
        Set(odd, "ODD", QStringLiteral("12"));
        auto* dil = New<TDilec>(odd->DilecMN(), QStringLiteral("a"));
        Set(dil, "DIL", QStringLiteral("a"));
        auto* por = New<TPorost>(dil->GetPorostMN(), QStringLiteral("1"));
        Set(por, "POR", QStringLiteral("1"));
        return lhc;
    }
    static TPorost* Stand(TLHC* lhc) { return lhc->AktualniPorostKdyzJe(); }
    static TPorostniSkupina* Group(TPorost* por, const QString& psk, double plocha)
    {
        auto* s = New<TPorostniSkupina>(por->GetPorostniSkupinaMN(), psk);
        Set(s, "PSK", psk);
        s->StoredPlocha = plocha;
        return s;
    }
    static TEtaz* Storey(TPorostniSkupina* s, const QString& etaz)
    {
        auto* e = New<TEtaz>(s->GetEtazMN(), etaz);
        Set(e, "ETAZ", etaz);
        return e;
    }
    static TDrevina* Species(TEtaz* e, const QString& kod, int zast = 0)
    {
        auto* d = New<TDrevina>(e->GetDrevinaMN(), kod);
        Set(d, "DR_ZKR", kod);
        d->ZAST = zast;
        return d;
    }
    static TZalesneni* Planting(TEtaz* e, const QString& kod, int podil, double plocha = 0)
    {
        auto* z = New<TZalesneni>(e->GetZalesneniMN(), kod);
        Set(z, "ZAL_DR", kod);
        z->ZAL_DR_P = podil;
        z->ZAL_P = plocha;
        return z;
    }
};

} // namespace forest

#pragma once
// A unit of Sklavo's tables built in memory by a test: one compartment and
// part per stand, every ID counted from 100.
#include "programs/sklavo/vstup.h"

namespace sklavotest {

inline constexpr qint64 kLhc = 1;

struct TStavba {
    sklavo::TTabulkyCelku T;
    qint64 Id = 100;

    TStavba()
    {
        T.KodyDrevin.insert(QStringLiteral("SM"), 1);
        T.KodyDrevin.insert(QStringLiteral("BK"), 41);
    }

    qint64 Porost(const QString& kategorie, int zvlStatus = 0, const QStringList& prekryvy = {},
                  const QStringList& statuty = {})
    {
        const qint64 odd = ++Id;
        T.Oddeleni.Pridej(kLhc, {odd, QString::number(odd)});
        const qint64 dil = ++Id;
        T.Dilce.Pridej(odd, {dil, QStringLiteral("a")});
        const qint64 por = ++Id;
        T.Porosty.Pridej(dil, {por, QStringLiteral("1"), kategorie, zvlStatus});
        for (const QString& p : prekryvy)
            T.Prekryvy.Pridej(por, p);
        for (const QString& s : statuty)
            T.ZvlStatuty.Pridej(por, s);
        return por;
    }

    // A stand group of `pskP` ha with the given storeys; the IDs of the storeys.
    std::vector<qint64> Skupina(qint64 por, double pskP, std::vector<sklavo::TRadekEtaze> etaze)
    {
        const qint64 psk = ++Id;
        T.Skupiny.Pridej(por, {psk, QStringLiteral("1"), pskP});
        std::vector<qint64> idy;
        for (sklavo::TRadekEtaze& e : etaze) {
            e.Id = ++Id;
            idy.push_back(e.Id);
            T.Etaze.Pridej(psk, e);
        }
        return idy;
    }

    // A stand of one storey (2 ha) of one species row; the storey's ID.
    qint64 Jednoducha(const QString& kategorie, int hs, int vek, double zasoba, const QString& zkratka = QStringLiteral("SM"))
    {
        const qint64 et = Skupina(Porost(kategorie), 2, {Etaz(hs, vek)}).front();
        Drevina(et, zkratka, zasoba);
        return et;
    }

    static sklavo::TRadekEtaze Etaz(int hs, int vek, int obmyti = 100, int obnDoba = 20)
    {
        sklavo::TRadekEtaze e;
        e.Etaz = QStringLiteral("1");
        e.Zakm = 10;
        e.Hs = hs;
        e.Obmyti = obmyti;
        e.ObnDoba = obnDoba;
        e.Vek = vek;
        return e;
    }

    void Drevina(qint64 etaz, const QString& zkratka, double zasoba, int zast = 100, int bonita = 24)
    {
        T.Dreviny.Pridej(etaz, {zkratka, zast, bonita, zasoba, false, 0});
    }

    void Navrh(qint64 etaz, int druh, const QString& zkratka, double objem, bool maStav = false, int stav = 0)
    {
        T.Navrhy.Pridej(etaz, {druh, zkratka, objem, maStav, stav});
    }
};

} // namespace sklavotest

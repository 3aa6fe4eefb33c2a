/*
 * Writes the debug table of a run. Otevri builds the column layout and keeps the open table,
 * Pridej appends one record for each call, and Zavri, also run by the destructor, lets the table
 * go. The three share the pointer tabulka_: while it is null, Pridej does nothing, so a caller
 * that wants no debug table need not test for it.
 */
#include "programs/fendrik/ladeni.h"

#include "platform/db/table.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace fendrik {

using platform::db::TFieldType;

namespace {

// Sets both the columns made in Otevri and the loop in Pridej, so the two must go on using the
// same constant.
constexpr int kSledovanychStavu = 4;

} // namespace

TLadiciTabulka::TLadiciTabulka() = default;
TLadiciTabulka::~TLadiciTabulka() { Zavri(); }

bool TLadiciTabulka::Otevri(const QString& adresar, QString& chyba)
{
    // A table left open by an earlier call is released before its file is made again.
    Zavri();
    for (const char* stary : {"pracdata.db", "pracdata.px"})
        QFile::remove(QDir(adresar).filePath(QLatin1String(stary)));
    try {
        auto t = std::make_unique<platform::db::TTable>();
        t->SetDatabaseName(adresar);
        t->SetTableName(QStringLiteral("pracdatT.db"));
        auto& pole = t->FieldDefs();
        pole.Add(QStringLiteral("CisRec"), TFieldType::ftInteger);
        pole.Add(QStringLiteral("Kat"), TFieldType::ftString, 3);
        for (const char* jmeno : {"hs", "obmyti", "ObnDoba", "Vek"})
            pole.Add(QLatin1String(jmeno), TFieldType::ftInteger);
        pole.Add(QStringLiteral("PlochaEt"), TFieldType::ftFloat);
        pole.Add(QStringLiteral("Zakm"), TFieldType::ftInteger);
        pole.Add(QStringLiteral("DrevZkr"), TFieldType::ftString, 3);
        for (const char* jmeno : {"DrevKod", "DrevTab", "Zast", "Bonita"})
            pole.Add(QLatin1String(jmeno), TFieldType::ftInteger);
        // Gives Zas1 to Zas4, then Prir1 to Prir4, then TV1 to TV4; Pridej builds the same names
        // to find the fields.
        for (const char* predpona : {"Zas", "Prir", "TV"})
            for (int i = 1; i <= kSledovanychStavu; ++i)
                pole.Add(QLatin1String(predpona) + QString::number(i), TFieldType::ftFloat);
        t->CreateTable();
        t->SetExclusive(true);
        t->Open();
        // Taken over only once creating and opening have succeeded. After an exception tabulka_
        // stays null and the half-made table is destroyed with t.
        tabulka_ = std::move(t);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Ladicí tabulku pracdatT.db v %1 nelze vytvořit: %2")
                    .arg(QDir::toNativeSeparators(adresar), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TLadiciTabulka::Pridej(const TVstupDreviny& radek, int drevTab, const TVypocet& vypocet)
{
    if (!tabulka_)
        return;
    platform::db::TTable& t = *tabulka_;
    t.Append();
    auto cele = [&](const char* jmeno, qint64 x) { t.FieldByName(QLatin1String(jmeno)).SetAsInteger(x); };
    auto realne = [&](const QString& jmeno, double x) { t.FieldByName(jmeno).SetAsFloat(x); };
    // At least one decade state is needed, and each state read here must hold a cohort, because
    // front() of an empty vector is undefined.
    const auto& stavy = vypocet.Decennia();
    cele("CisRec", vypocet.PocetRadku());
    t.FieldByName(QStringLiteral("Kat")).SetAsString(radek.Kat.left(3));
    cele("hs", radek.Hs);
    cele("obmyti", radek.Obmyti);
    cele("ObnDoba", radek.ObnDoba);
    cele("Vek", std::lround(stavy[0].Kohorty.front().Vek));
    realne(QStringLiteral("PlochaEt"), radek.PlochaEt);
    cele("Zakm", radek.Zakm);
    t.FieldByName(QStringLiteral("DrevZkr")).SetAsString(radek.DrevZkr.left(3));
    cele("DrevKod", radek.DrevKod);
    cele("DrevTab", drevTab);
    cele("Zast", radek.Zast);
    cele("Bonita", radek.Bonita);
    // Stops at the fourth state or at the last one, whichever comes first; columns of states that
    // do not exist are not set.
    for (int i = 1; i <= kSledovanychStavu && size_t(i) <= stavy.size(); ++i) {
        const TKohorta& prvni = stavy[size_t(i - 1)].Kohorty.front();
        realne(QStringLiteral("Zas%1").arg(i), prvni.Zasoba);
        realne(QStringLiteral("TV%1").arg(i), prvni.TezVych);
        // The last state gets no increment. With three states Zas1 to Zas3 and TV1 to TV3 are
        // filled, but only Prir1 and Prir2; with five states all four are.
        if (size_t(i) < stavy.size())
            realne(QStringLiteral("Prir%1").arg(i), prvni.Prirust);
    }
    t.Post();
}

void TLadiciTabulka::Zavri()
{
    if (tabulka_ && tabulka_->Active())
        tabulka_->Close();
    tabulka_.reset();
}

} // namespace fendrik

#include "unit/core/zdrojserver.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/model/unittree.h"
#include "storage/oracle/gmbstrom.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/types.h"

namespace forest {

namespace {

class TZdrojLHP : public TZdrojCelku {
public:
    TZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
        : db_(std::move(db)), par_(par), cteni_(*db_, par)
    {
    }
    ~TZdrojLHP() override
    {
        if (db_->InTransaction())
            db_->Rollback();
    }

    QString JakBylNacten() const override { return QStringLiteral("Oracle-LHP"); }

    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        try {
            // A new walk reads a new snapshot.
            if (db_->InTransaction())
                db_->Rollback();
            db_->StartSnapshot();
            if (!cteni_.NactiLHC(lhc, verze_, chyba))
                return false;
            oddeleni_ = cteni_.Oddeleni();
            dalsi_ = 0;
        } catch (const platform::db::EDatabaseError& e) {
            chyba = QStringLiteral("LHC %1 nelze z databáze LHP načíst: %2").arg(par_.Text(), e.Message());
            return false;
        }
        return true;
    }

    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        while (dalsi_ < oddeleni_.size()) {
            const auto [odd, id] = oddeleni_[dalsi_++];
            if (TOddeleni* o = cteni_.NactiOddeleni(lhc, odd, id, zpravy))
                return o;
        }
        return nullptr;
    }

    bool JeKonecOddeleni() const override { return dalsi_ >= oddeleni_.size(); }

    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        bool ok = false;
        const qint32 hledane = cislo.trimmed().toInt(&ok);
        for (const auto& [odd, id] : oddeleni_)
            if (ok && odd == hledane)
                return cteni_.NactiOddeleni(lhc, odd, id, zpravy);
        return nullptr;
    }

    QStringList CislaOddeleni() override
    {
        QStringList cisla;
        for (const auto& p : oddeleni_)
            cisla << QString::number(p.first);
        return cisla;
    }

    qint32 Verze() const { return verze_; }

private:
    std::unique_ptr<platform::db::TServerDatabase> db_;
    storage::TParLHC par_;
    storage::TCteniLHP cteni_;
    std::vector<std::pair<qint32, qint32>> oddeleni_;
    size_t dalsi_ = 0;
    qint32 verze_ = 0;
};

class TZdrojGMB : public TZdrojCelku {
public:
    TZdrojGMB(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
        : db_(std::move(db)), par_(par), cteni_(*db_, par), ciselniky_(*db_, par.Id)
    {
    }
    ~TZdrojGMB() override
    {
        if (kontejner_)
            kontejner_->SetOraGMB(nullptr);
        if (db_->InTransaction())
            db_->Rollback();
    }

    QString JakBylNacten() const override { return QStringLiteral("GMB-Oracle"); }

    bool NactiLHC(TLHC& lhc, QString& chyba) override
    {
        try {
            if (db_->InTransaction())
                db_->Rollback();
            db_->StartSnapshot();
            if (!cteni_.NactiLHC(lhc, chyba))
                return false;
            oddeleni_ = cteni_.Oddeleni();
            dalsi_ = 0;
        } catch (const platform::db::EDatabaseError& e) {
            chyba = QStringLiteral("LHC %1 nelze ze schématu gmb načíst: %2").arg(par_.Text(), e.Message());
            return false;
        }
        // The container names codes from the enterprise's code lists.
        kontejner_ = lhc.FindElementOfClass<TCiselVardo>();
        if (kontejner_)
            kontejner_->SetOraGMB(&ciselniky_);
        return true;
    }

    TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) override
    {
        return dalsi_ < oddeleni_.size() ? cteni_.NactiOddeleni(lhc, oddeleni_[dalsi_++], zpravy) : nullptr;
    }

    bool JeKonecOddeleni() const override { return dalsi_ >= oddeleni_.size(); }

    TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) override
    {
        bool ok = false;
        const qint32 hledane = cislo.trimmed().toInt(&ok);
        for (qint32 odd : oddeleni_)
            if (ok && odd == hledane)
                return cteni_.NactiOddeleni(lhc, odd, zpravy);
        return nullptr;
    }

    QStringList CislaOddeleni() override
    {
        QStringList cisla;
        for (qint32 odd : oddeleni_)
            cisla << QString::number(odd);
        return cisla;
    }

private:
    std::unique_ptr<platform::db::TServerDatabase> db_;
    storage::TParLHC par_;
    storage::TCteniGMB cteni_;
    storage::TCiselnikyGMB ciselniky_;
    TCiselVardo* kontejner_ = nullptr;
    std::vector<qint32> oddeleni_;
    size_t dalsi_ = 0;
};

} // namespace

std::unique_ptr<TZdrojCelku> VytvorZdrojGMB(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
{
    return std::make_unique<TZdrojGMB>(std::move(db), par);
}

std::unique_ptr<TZdrojCelku> VytvorZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par)
{
    return std::make_unique<TZdrojLHP>(std::move(db), par);
}

std::optional<qint32> VerzeZdrojeLHP(const TZdrojCelku& zdroj)
{
    if (const auto* lhp = dynamic_cast<const TZdrojLHP*>(&zdroj))
        return lhp->Verze();
    return std::nullopt;
}

} // namespace forest

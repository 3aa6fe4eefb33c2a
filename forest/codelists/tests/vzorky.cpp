#include "vzorky.h"

#include "forest/codelists/registrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vzorky {

QString Ciselnik() { return QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"); }

QString Phs() { return QStringLiteral(VARDO_SAMPLES_DIR "/PHS"); }

framework::TOwned<forest::TTabulka> Tabulka(const QString& adresar, const QString& soubor)
{
    return framework::TOwned<forest::TTabulka>(new forest::TTabulka(adresar, soubor));
}

void KopirujAdresar(const QString& zdroj, const QString& cil, const QStringList& bez)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        if (!bez.contains(f.fileName(), Qt::CaseInsensitive))
            ASSERT_TRUE(QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()))) << f.filePath().toStdString();
}

void VytvorTabulku(const QString& cesta, const QStringList& pole, int klic, const std::vector<QStringList>& radky)
{
    using platform::db::TFieldType;
    platform::db::TTable t;
    t.SetTableName(cesta);
    t.SetTableType(cesta.endsWith(QLatin1String(".DBF"), Qt::CaseInsensitive) ? platform::db::TTableType::ttDBase
                                                                               : platform::db::TTableType::ttParadox);
    QStringList klicova;
    for (const QString& p : pole) {
        const QString jmeno = p.section(QLatin1Char(':'), 0, 0);
        const QString typ = p.section(QLatin1Char(':'), 1);
        const TFieldType ft = typ.startsWith(QLatin1Char('A')) ? TFieldType::ftString
                              : typ == QLatin1String("S")      ? TFieldType::ftSmallint
                              : typ == QLatin1String("I")      ? TFieldType::ftInteger
                                                               : TFieldType::ftFloat;
        t.FieldDefs().Add(jmeno, ft, ft == TFieldType::ftString ? typ.mid(1).toInt() : 0);
        if (klicova.size() < klic)
            klicova << jmeno;
    }
    if (klic > 0)
        t.IndexDefs().Add(QString(), klicova.join(QLatin1Char(';')), platform::db::ixPrimary);
    t.CreateTable();
    t.Open();
    for (const QStringList& radek : radky) {
        t.Append();
        for (int i = 0; i < radek.size(); ++i)
            if (!radek[i].isEmpty())
                t.Fields(i).SetAsString(radek[i]);
        t.Post();
    }
    t.Close();
}

void Test::SetUp()
{
    forest::RegisterForestCodelistClasses();
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QFileInfo::exists(Ciselnik() + "/CIS_DREV.DB")) << "the sample code lists were not generated";
}

QStringList Test::Zpravy() const
{
    QStringList texty;
    for (const auto& e : ui.Events())
        texty << e.text;
    return texty;
}

} // namespace vzorky

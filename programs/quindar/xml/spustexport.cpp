/*
 * Prepares and runs one export, turning refusals and standard exceptions into a message in the
 * result. SpustExport probes the template, cleans the map, makes the directory, sets the switches
 * on the unit and the model, copies the template as the DTD and runs the writer. An early return
 * leaves Kod at its default 1, while whatever the earlier steps changed stays changed.
 */
#include "programs/quindar/xml/spustexport.h"

#include "dialogs/utils/filecopy.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/pristup.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "programs/quindar/xml/dtd.h"
#include "programs/quindar/xml/exportlhc.h"
#include "programs/quindar/xml/mapa.h"
#include "unit/core/lesnicelek.h"

#include <QDir>

namespace quindar {

QString SablonaVarianty(TVarianta varianta, bool park)
{
    // Without a default label a compiler can warn about a new variant that has no case; Numerika
    // leaves the switch for the return below.
    switch (varianta) {
    case TVarianta::Mapa: return park ? QStringLiteral("Xml_ExpDor.dtd") : QStringLiteral("Xml_Exp.dtd");
    case TVarianta::Ostatni: return park ? QStringLiteral("Xml_Exp_SOSTDor.dtd") : QStringLiteral("Xml_Exp_SOST.dtd");
    case TVarianta::Numerika: break;
    }
    return park ? QStringLiteral("XmlExpNUDor.dtd") : QStringLiteral("XmlExpNU.dtd");
}

QString AdresarPlavaXml(const QString& zvoleny)
{
    // The nine characters are the separator and the eight letters, folded in a copy:
    // "C:\data\PlavaXml" gives "/PLAVAXML" and is returned as it came. A bare "PLAVAXML" has no
    // separator and gets the directory appended.
    QString konec = zvoleny.right(9).toUpper();
    konec.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (zvoleny.size() >= 9 && konec == QLatin1String("/PLAVAXML"))
        return zvoleny;
    return zvoleny + QStringLiteral("/PLAVAXML");
}

TVysledekExportu SpustExport(forest::TLesniCelek& celek, const QString& zvolenyAdresar, const TVolbyVarianty& volby)
{
    TVysledekExportu vysledek;
    // The unit must have its LHC here, as the pointer is followed without a test.
    forest::TLHC& lhc = *celek.LHC();
    const QString sablona = volby.Sablona.isEmpty()
                                ? QDir(volby.AdresarProgramu).filePath(SablonaVarianty(volby.Varianta, lhc.VerzeProPark1))
                                : volby.Sablona;
    // A template that cannot drive the export writes nothing.
    {
        // The probe is judged by its messages and not by a return value, so whatever the reader
        // complains about becomes Zprava. It runs before the first change to the map, the disk or
        // the model.
        QStringList hlaseni;
        TDTDelement kontrola([&](const QString& h) { hlaseni << h; });
        if (kontrola.OtevriDTD(sablona))
            kontrola.NajdiElement(QStringLiteral("DATAISLH"));
        if (!hlaseni.isEmpty()) {
            vysledek.Zprava = hlaseni.join(QLatin1Char('\n'));
            return vysledek;
        }
    }
    // The map's designations without blanks, as the writer asks for them.
    if (volby.Varianta != TVarianta::Numerika && volby.Mapa) {
        if (volby.RadkaPrubehu)
            volby.RadkaPrubehu(QStringLiteral("Hledam mezery."));
        volby.Mapa->OdstranMezery();
        if (volby.RadkaPrubehu)
            volby.RadkaPrubehu(QStringLiteral("Mezery vyhledány případně odstraněny."));
    }
    const QString adresar = AdresarPlavaXml(zvolenyAdresar);
    // mkpath also succeeds for a directory that exists already; isDir then confirms that the path
    // really is a directory.
    if (!QDir().mkpath(adresar) || !QFileInfo(adresar).isDir()) {
        vysledek.Zprava = QStringLiteral("Nelze vytořit adresář \"%1\".").arg(adresar);
        return vysledek;
    }
    if (volby.Varianta == TVarianta::Ostatni && lhc.GetPropertyAsString(QStringLiteral("LHO")) == QLatin1String("A")) {
        vysledek.Zprava = QStringLiteral("Ostatní pozemky na osnovách nemají být.");
        return vysledek;
    }
    // ProGMB, Odkorneno and MzdPod80 are not fields of export_; they are set on the unit and the
    // model, before the writer is made, and are not put back on return.
    lhc.ExportProGMB = volby.ProGMB;
    forest::TNastaveniModelu& model = forest::NastaveniModelu();
    model.ZasobyBezKury = volby.Odkorneno;
    model.ExportDoXML = true;
    lhc.VypMzdDleKestriny1 = volby.MzdPod80;
    // The code names both files: "604000" gives 604000.dtd and 604000.xml side by side, the form
    // in which DoctypeXml refers to its DTD. The error file has a fixed name, the same for all
    // codes in the directory.
    const QString kod = lhc.GetPropertyAsString(QStringLiteral("LHC_KOD_XML"));
    const QString dtd = QDir(adresar).filePath(kod + QStringLiteral(".dtd"));
    if (const quint8 n = dialogs::KopirujSoubor(sablona, dtd); n != dialogs::kKopieHotova) {
        vysledek.Zprava = QStringLiteral("Nelze vytvořit soubor \"%1\". Chyba %2").arg(dtd).arg(n);
        return vysledek;
    }
    forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(&lhc);
    TVolbyExportu export_;
    export_.DTDFileName = dtd;
    export_.XMLFileName = QDir(adresar).filePath(kod + QStringLiteral(".xml"));
    export_.ErrorFileName = QDir(adresar).filePath(QStringLiteral("error.txt"));
    export_.TypPlava = volby.TypPlava;
    export_.KU_DATUM = volby.KU_DATUM;
    export_.SmazZruseneZvlSt = volby.SmazZruseneZvlSt;
    // True when there is no code list, no MZDHospSoub or an empty one. The order of the tests
    // keeps a null pointer from being followed.
    export_.RozvinoutMZD = !kontejner || !kontejner->MZDHospSoub() || kontejner->MZDHospSoub()->GetCount() == 0;
    export_.Mapa = volby.Mapa;
    export_.AdresarProgramu = volby.AdresarProgramu;
    export_.RadkaPrubehu = volby.RadkaPrubehu;
    export_.Hlaseni = volby.Hlaseni;
    TExportLHC_XML zapisovac(celek, export_);
    // After an exception Kod stays 1 and SouborXml stays empty, so a caller does not take the path
    // for a finished file.
    try {
        vysledek.Chyby = zapisovac.Export();
    } catch (const std::exception& e) {
        vysledek.Zprava = QString::fromStdString(e.what());
        return vysledek;
    }
    vysledek.SouborXml = export_.XMLFileName;
    // Counted errors give 4, yet the file is still named in SouborXml. Lines in error.txt without
    // a counted error change the message alone, and Kod is 0.
    vysledek.Kod = vysledek.Chyby > 0 ? 4 : 0;
    if (vysledek.Chyby > 0)
        vysledek.Zprava = QStringLiteral("Export proveden s chybami: %1 (viz error.txt)").arg(vysledek.Chyby);
    else if (zapisovac.RadkuChyb() > 0)
        vysledek.Zprava = QStringLiteral("Export proveden, v error.txt jsou hlášení: %1").arg(zapisovac.RadkuChyb());
    else
        vysledek.Zprava = QStringLiteral("Export proveden.");
    return vysledek;
}

} // namespace quindar

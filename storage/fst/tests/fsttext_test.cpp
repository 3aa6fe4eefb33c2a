// The text of exchange files: only the 38 Czech accented letters change
// their bytes; the rest keep their Windows-1250 bytes in both directions,
// through every reader and writer, except the characters whose byte would
// read back as one of those letters: they are written in a plain form.
#include "storage/fst/fstcodelist.h"
#include "storage/fst/fstheader.h"
#include "storage/fst/fstreader.h"
#include "storage/fst/fsttext.h"
#include "storage/fst/fstwriter.h"
#include "storage/fst/tests/fsttestfiles.h"

#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct TPar {
    const char16_t* text;
    const char* bajty;
};

// Text and its bytes: „ 0x84, — 0x97, € 0x80 as in Windows-1250; Ž, č, ů
// as the DOS 852 letters 0xA6, 0x9F, 0x85. "–" (0x96, the DOS byte of "ľ"),
// “ (0x93, "ö"), ‘ ’ (0x91, 0x92), … (0x85, "ů"), a no-break space (0xA0,
// "á") and § (0xA7, "ž") would read back as letters: their plain forms.
const TPar kPary[] = {
    {u"a – b", "a - b"}, {u"„x“", "\x84x\""}, {u"‘x’", "'x'"}, {u"a…", "a..."}, {u"1\u00A0m", "1 m"},
    {u"§ 5", "? 5"}, {u"a — b", "a \x97 b"}, {u"100 €", "100 \x80"}, {u"Žluč ů", "\xA6lu\x9F \x85"}, {u"@&#", "@&#"},
};

TEST(FstText, OnlyTheCzechLettersChangeTheirBytes)
{
    for (const TPar& p : kPary)
        EXPECT_EQ(storage::TextDoFST(QString::fromUtf16(p.text)), QByteArray(p.bajty)) << p.bajty;
}

TEST(FstText, NoCharacterReadsBackAsAnotherLetter)
{
    // Each text reads back with its own characters or plain ones, never
    // with a letter it did not hold.
    for (const TPar& p : kPary) {
        const QString zpet = storage::TextZFST(storage::TextDoFST(QString::fromUtf16(p.text)));
        EXPECT_EQ(zpet, storage::TextZFST(QByteArray(p.bajty))) << p.bajty;
        for (const QChar c : zpet)
            EXPECT_TRUE(c.unicode() < 0x80 || QString::fromUtf16(p.text).contains(c)) << p.bajty;
    }
}

TEST(FstText, BytesOutsideTheLettersReadAsWritten)
{
    // Bytes that are no DOS 852 letter of the 38 read as Windows-1250.
    const TPar pary[] = {{u"a — b", "a \x97 b"}, {u"„x", "\x84x"}, {u"100 €", "100 \x80"}, {u"Žluč ů", "\xA6lu\x9F \x85"}};
    for (const TPar& p : pary)
        EXPECT_EQ(storage::TextZFST(QByteArray(p.bajty)), QString::fromUtf16(p.text)) << p.bajty;
}

QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FstText, WritersKeepTheBytes)
{
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("PP.FST"));
    storage::TZapisovacDatFST zapis(data, {"ODD", "POR_TEXT"});
    zapis.PridejRadek({QStringLiteral("1"), QString::fromUtf16(u"„x“ – § Ž")});
    QString chyba;
    ASSERT_TRUE(zapis.Dokonci(chyba)) << chyba.toStdString();
    EXPECT_TRUE(Obsah(data).endsWith("1@\x84x\" - ? \xA6\r\n"));

    const QString ciselnik = tmp.filePath(QStringLiteral("cis_004.FST"));
    ASSERT_TRUE(storage::ZapisCiselnikFST(ciselnik, QString::fromUtf16(u"Druh – pozemku"), {"KOD", "POPIS"},
                                          {{"1", QString::fromUtf16(u"§ 3 „lesní“")}}, chyba));
    EXPECT_EQ(Obsah(ciselnik), QByteArray("Druh - pozemku\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n1@? 3 \x84lesn\xA1\"\r\n"));
}

TEST(FstText, ReadersKeepTheBytes)
{
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    const QString ocekavany = QString::fromUtf16(u"„x — 5 €");
    const QByteArray hodnota = "\x84x \x97 5 \x80";

    storage::TPrenasecZeStandarduData data(
        fsttest::Zapis(tmp, "@\r\n&\r\n2\r\nODD\r\nPOR_TEXT\r\n1\r\n1@" + hodnota + "\r\n", QStringLiteral("PP.FST")));
    data.NactiDalsiRadek();
    EXPECT_EQ(data.NosicHlavicka().Hodnoty.value(1), ocekavany);

    storage::TPrenasecZeStandarduCiselnik ciselnik(fsttest::Zapis(
        tmp, "\x84" "DRUH\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n1@" + hodnota + "\r\n", QStringLiteral("cis_004.FST")));
    EXPECT_EQ(ciselnik.JmenoCiselniku(), QString::fromUtf16(u"„DRUH"));
    ciselnik.NactiDalsiRadek();
    EXPECT_EQ(ciselnik.NosicHlavicka().Hodnoty.value(1), ocekavany);

    storage::THlavickaFST hlavicka;
    QString chyba;
    ASSERT_TRUE(storage::NactiHlavickuFST(
        fsttest::Zapis(tmp, "@\r\n&\r\n1\r\nN\x80ZEV\r\n0\r\n", QStringLiteral("JP.FST")), hlavicka, chyba));
    EXPECT_EQ(hlavicka.Sloupce, QStringList({QString::fromUtf16(u"N€ZEV")}));
}

} // namespace

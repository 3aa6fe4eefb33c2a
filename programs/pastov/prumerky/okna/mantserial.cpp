#include "programs/pastov/prumerky/okna/mantserial.h"
#include "programs/pastov/prumerky/chyba.h"

#include "platform/fs/atomicfile.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastov::prumerky {

namespace {

QPushButton* Tlacitko(const QString& text, const char* jmeno, const QString& napoveda = {})
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(jmeno));
    b->setToolTip(napoveda);
    return b;
}

} // namespace

TFMantSerial::TFMantSerial(QString adresar, QWidget* parent)
    : QDialog(parent), adresar_(std::move(adresar)), ladeni_(QFileInfo::exists(QDir(adresar_).filePath("binarni.dat"))),
      port_(adresar_, ladeni_)
{
    setObjectName(QStringLiteral("FMantSerial"));
    setWindowTitle(QStringLiteral("Mantax - čtení ze sériového portu"));
    BOK = Tlacitko(QStringLiteral("OK"), "BOK", QStringLiteral("Pokračovat převodem načtených dat"));
    BZrus = Tlacitko(QStringLiteral("Zrušit"), "BZrus", QStringLiteral("Zrušit další operace"));
    BZDigSouboru = Tlacitko(QStringLiteral("Import treelist"), "BZDigSouboru",
                            QStringLiteral("Externí vstup ze souboru TREELIST.DIG exportovaného programem DIGICOM"));
    BDoSouboru = Tlacitko(QStringLiteral("Do souboru"), "BDoSouboru");
    BZeSouboru = Tlacitko(QStringLiteral("Ze souboru"), "BZeSouboru");
    CBUlozPrevData = new QCheckBox(QStringLiteral("Uložit převedená data"));
    CBUlozPrevData->setObjectName(QStringLiteral("CBUlozPrevData"));
    CBZahrnVysky = new QCheckBox(QStringLiteral("Zahrnout výšky"));
    CBZahrnVysky->setObjectName(QStringLiteral("CBZahrnVysky"));
    CBZahrnVysky->setChecked(true);
    Stav = new QLabel;
    Stav->setObjectName(QStringLiteral("Stav"));
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {BOK, BZrus, BZDigSouboru})
        tlacitka->addWidget(b);
    auto* ladeni = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BDoSouboru, BZeSouboru, CBUlozPrevData, CBZahrnVysky})
        ladeni->addWidget(w);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Stav);
    l->addLayout(tlacitka);
    l->addLayout(ladeni);
    for (QWidget* w : std::initializer_list<QWidget*>{BDoSouboru, BZeSouboru, CBUlozPrevData, CBZahrnVysky})
        w->setVisible(ladeni_);
    resize(width(), ladeni_ ? 300 : 82);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BZrus, &QPushButton::clicked, this, &QDialog::reject);
    connect(BZeSouboru, &QPushButton::clicked, this, &TFMantSerial::ZeSouboru);
    connect(BDoSouboru, &QPushButton::clicked, this, &TFMantSerial::DoSouboru);
    connect(BZDigSouboru, &QPushButton::clicked, this, [this] {
        const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Import treelist"), adresar_,
                                                         QStringLiteral("Treelist (*.dig);;Všechny soubory (*)"));
        if (!soubor.isEmpty())
            ImportTreelistu(soubor);
    });
    connect(&port_, &TMantaxPort::ZacatekCteni, this, [this] { Stav->setText(QStringLiteral("Čtou se data z průměrky")); });
    connect(&port_, &TMantaxPort::Dokonceno, this, &TFMantSerial::Dokonceno);
    connect(&port_, &TMantaxPort::Nedokonceno, this, [this](const QString& zprava) {
        Stav->setText(zprava);
        BOK->setEnabled(false);
    });
    connect(&port_, &TMantaxPort::ChybaZapisu, this, [](const QString& zprava) { platform::Ui().Error(zprava); });
    // the section always holds its five keys
    try {
        NactiNastaveniPortu(Cesta(QStringLiteral("Pastov.INI")));
    } catch (const std::exception&) {
        // reported when the window opens the port
    }
}

QString TFMantSerial::Cesta(const QString& jmeno) const
{
    return QDir(adresar_).filePath(jmeno);
}

void TFMantSerial::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    prectena_ = false;
    BOK->setEnabled(false);
    BZrus->setEnabled(true);
    Stav->setText(QStringLiteral("Sériový port se nepodařilo aktivovat"));
    dump_.clear();
    try {
        if (port_.Otevri(NactiNastaveniPortu(Cesta(QStringLiteral("Pastov.INI")))))
            Stav->setText(QStringLiteral("Program je připraven číst data z průměrky"));
    } catch (const EPrumerka& chyba) {
        Stav->setText(chyba.Zprava());
    }
}

void TFMantSerial::done(int r)
{
    port_.Zavri();
    QDialog::done(r);
}

void TFMantSerial::Dokonceno(const QByteArray& dump)
{
    dump_ = dump;
    prectena_ = true;
    Stav->setText(TextPoctuBytu(dump_.size(), false));
    BOK->setEnabled(true);
}

void TFMantSerial::ZeSouboru()
{
    QFile f(Cesta(QStringLiteral("dataprum.dat")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    dump_ = f.readAll();
    prectena_ = true;
    Stav->setText(TextPoctuBytu(dump_.size(), true));
    BOK->setEnabled(true);
}

void TFMantSerial::DoSouboru()
{
    // a transfer under way: what came so far
    if (!port_.Prijem().Zacal() || port_.Prijem().Hotovo())
        return;
    try {
        platform::WriteFileAtomically(Cesta(QStringLiteral("dataprum.dat")), port_.Prijem().Data());
    } catch (const platform::FileError& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

void TFMantSerial::ImportTreelistu(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::Ui().Error(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
        return;
    }
    try {
        platform::WriteFileAtomically(Cesta(QStringLiteral("dataprum.dat")), DumpZTreelistu(QString::fromLatin1(f.readAll())));
    } catch (const platform::FileError& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
        return;
    }
    ZeSouboru();
}

QStringList TFMantSerial::DecodeMantaxDump()
{
    const QStringList zaznamy = pastov::prumerky::DecodeMantaxDump(dump_, CBZahrnVysky->isChecked());
    const auto zapis = [this](const QString& jmeno, const QByteArray& obsah) {
        try {
            platform::WriteFileAtomically(Cesta(jmeno), obsah);
        } catch (const platform::FileError& e) {
            platform::Ui().Error(QString::fromUtf8(e.what()));
        }
    };
    // a copy that could not be read back (a code above 9, a value above
    // 999) is not written
    try {
        if (!ZapisTreelist(adresar_, dump_))
            platform::Ui().Warn(QStringLiteral("Kopie treelist.dig se nezapíše: záznam průměrky se nevejde do čtyř znaků."));
    } catch (const platform::FileError& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    if (CBUlozPrevData->isChecked())
        zapis(QStringLiteral("dataprum.txt"), platform::ToCp1250(zaznamy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return zaznamy;
}

} // namespace pastov::prumerky

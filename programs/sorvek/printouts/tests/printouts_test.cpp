// The canvas printouts of one calculated small unit: each table printed
// into a PDF at 600 dpi and drawn into an image at 96 dpi.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/entries.h"
#include "programs/sorvek/printouts/printjob.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/print/tests/pdfcheck.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace sorvek;
namespace pdf = platform::print::testing;

// The unit calculated once for every test; each test works on its own
// copy of the work tables.
class Tisky : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        zdroj_ = new QTemporaryDir;
        const QString koren = zdroj_->path();
        gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), koren);
        const QString program = QDir(koren).filePath(QStringLiteral("program"));
        storagetest::Kopiruj(storagetest::Ciselnik(), QDir(program).filePath(QStringLiteral("CISELNIK")));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), QDir(koren).filePath(QStringLiteral("PHS")));
        QProcess p;
        p.start(QStringLiteral(SORVEK_EXE), {QStringLiteral("--batch"), QDir(koren).filePath(QStringLiteral("ZDROJ")),
                                             QStringLiteral("--program"), program, QStringLiteral("--vypocet"),
                                             QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete zdroj_;
        zdroj_ = nullptr;
    }

    void SetUp() override
    {
        platform::SetDecimalSeparator(QLatin1Char(','));
        tabulky = QDir(tmp.path()).filePath(QStringLiteral("Tabulky"));
        storagetest::Kopiruj(QDir(zdroj_->path()).filePath(QStringLiteral("ZDROJ/Tabulky")), tabulky);
        s.AdresarTabulek = tabulky;
        s.LhcKod = QStringLiteral("700100");
        s.LhcNazev = QStringLiteral("Zkušební celek");
        s.LhcOd = QStringLiteral("2021");
        s.LhcDo = QStringLiteral("2030");
        s.Zprava = [this](const QString& z) { zpravy << z; };
    }

    // Prints an entry into a PDF; the file's path, empty when none was made.
    QString Tiskni(const QString& sestava)
    {
        const QString soubor = QDir(tmp.path()).filePath(sestava + QStringLiteral(".pdf"));
        auto sber = std::make_unique<TSberPdf>(soubor);
        TSberPdf& cil = *sber;
        s.NastavCil(std::move(sber));
        const bool hotovo = NajdiTiskovouSestavu(sestava)->Tiskni(s);
        const bool zapsano = hotovo && cil.Dokonci();
        s.NastavCil(nullptr);
        return zapsano ? soubor : QString();
    }

    static QTemporaryDir* zdroj_;
    QTemporaryDir tmp;
    QString tabulky;
    TSestavy s;
    QStringList zpravy;
};

QTemporaryDir* Tisky::zdroj_ = nullptr;

TEST_F(Tisky, Vypis)
{
    for (const char* n : {"1", "7", "2", "3", "3p", "4", "5"}) {
        const QString f = Tiskni(QLatin1String(n));
        ASSERT_FALSE(f.isEmpty()) << n << zpravy.join('\n').toStdString();
        std::cout << "==== " << n << " pages " << pdf::PdfPageCount(f) << "\n" << pdf::PdfText(f).toStdString() << "\n";
    }
}

} // namespace

// brandul --batch with the report commands: "Proveď výpočty" and two
// previews into the numbered PDF files, and the recognised stands with the
// question dialog filled and answered from the command line.
#include "platform/print/tests/pdfcheck.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct TVysledek {
    int kod = -1;
    QString out;
    QString err;
};

TVysledek Brandul(const QStringList& argumenty)
{
    QProcess proces;
    proces.start(QStringLiteral(BRANDUL_EXE), argumenty);
    proces.waitForFinished(60000);
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

TEST(BrandulReportBatch, ComputationAndPreviewsIntoNumberedPdfs)
{
    brandul::testing::TSampleUnit unit;
    const QString pdf = unit.dir.path() + QStringLiteral("/r.pdf");
    const TVysledek v = Brandul({QStringLiteral("--batch"), QStringLiteral("--data"), unit.data, QStringLiteral("--pdf"), pdf,
                                 QStringLiteral("FVybHkPt"), QStringLiteral("Provevpoty1"), QStringLiteral("Oddlnporevrech1"),
                                 QStringLiteral("VpiskolLHPmtntba1")});
    EXPECT_EQ(v.kod, 0) << v.err.toStdString();
    EXPECT_TRUE(platform::print::testing::PdfText(pdf).contains(QStringLiteral("Oddělení po revírech")));
    EXPECT_TRUE(platform::print::testing::PdfText(unit.dir.path() + QStringLiteral("/r-2.pdf"))
                    .contains(QStringLiteral("Výpis úkolů LHP - obnovní těžba")));
}

TEST(BrandulReportBatch, RecognisedStandsWithTheDialogFilled)
{
    brandul::testing::TSampleUnit unit;
    const TVysledek v = Brandul({QStringLiteral("--batch"), QStringLiteral("--data"), unit.data, QStringLiteral("--answer"),
                                 QStringLiteral("Ano"), QStringLiteral("FVybHkPt"), QStringLiteral("TFdotazComb.ComboBox1=2"),
                                 QStringLiteral("TFdotazComb.EdDrev=SM"), QStringLiteral("Provevpoty2"), QStringLiteral("Ahoj1")});
    EXPECT_EQ(v.kod, 0) << v.err.toStdString();
    EXPECT_TRUE(v.err.contains(QStringLiteral("ASK: Dotaz na kraj. -> Ano"))) << v.err.toStdString();
    EXPECT_TRUE(v.out.contains(QStringLiteral("OPEN: ") + unit.data + QStringLiteral("/vypocty/posudek_lomdar.xlsx")))
        << v.out.toStdString();
}

} // namespace

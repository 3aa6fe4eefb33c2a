// modelcalc: builds a unit by hand from a file of lines and prints computed
// values of its elements (the line format is in calculator.h).
//
//   modelcalc [--ciselnik DIR] [--phs DIR] [--answer Ano|Ne|...]... FILE
//   modelcalc --notes
//   modelcalc --help
//
// --ciselnik and --phs default to the sample code lists and the sample
// management-set directory. Exit status 1 when a line failed, 2 on bad use.
#include "tools/modelcalc/calculator.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringConverter>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    modelcalc::TNastaveni nastaveni;
    nastaveni.Ciselnik = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    nastaveni.Phs = QStringLiteral(VARDO_SAMPLES_DIR "/PHS");
    QString soubor;
    const QStringList args = app.arguments().mid(1);
    const char* const pouziti = "usage: modelcalc [--ciselnik DIR] [--phs DIR] [--answer Ano|Ne|...]... FILE | --notes\n";
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(pouziti, stdout);
        return 0;
    }
    if (args == QStringList{QStringLiteral("--notes")}) {
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        modelcalc::VypisPoznamky(out);
        return 0;
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool sHodnotou = i + 1 < args.size();
        if (a == QLatin1String("--ciselnik") && sHodnotou)
            nastaveni.Ciselnik = args[++i];
        else if (a == QLatin1String("--phs") && sHodnotou)
            nastaveni.Phs = args[++i];
        else if (a == QLatin1String("--answer") && sHodnotou)
            nastaveni.Odpovedi << args[++i];
        else if (soubor.isEmpty() && !a.startsWith(QLatin1String("--")))
            soubor = a;
        else
            soubor.clear(), i = int(args.size());
    }
    if (soubor.isEmpty()) {
        std::fputs(pouziti, stderr);
        return 2;
    }
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "CHYBA: soubor %s nelze otevřít\n", soubor.toLocal8Bit().constData());
        return 2;
    }
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return modelcalc::Spust(radky, nastaveni, out, err);
}

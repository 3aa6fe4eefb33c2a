#pragma once
// The answers of the batch command: every message one stderr line
// "ZPRAVA text", every conflict and question "DOTAZ titulek | řádky |
// odpověď", answered from the answers given in order (the last one given
// answers every further one); without any, the first one stops the command.
#include "programs/nivelka/kopie/rozhodovani.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace nivelka {

// Whether a text is an answer: N, P, S, D:DESIGNATION, Ano, Ne.
bool JeOdpoved(const QString& text);

class TRozhodovaniDavky final : public TRozhodovani {
public:
    TRozhodovaniDavky(QStringList odpovedi, QTextStream& err);

    void Zprava(const QString& text) override;
    TOdpovedKonfliktu Konflikt(const TKonflikt& konflikt, QString& oznaceni) override;
    bool Otazka(const QString& titulek, const QString& radek, bool vychoziAno) override;

private:
    // The next answer, printed with the question; TBezOdpovedi without one.
    // A question asked again after its answer was refused takes only an
    // answer not used yet.
    QString Odpoved(const QString& titulek, const QString& radky, bool opakovane);

    QStringList odpovedi_;
    qsizetype dalsi_ = 0;
    QTextStream& err_;
};

} // namespace nivelka

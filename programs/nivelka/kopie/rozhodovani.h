#pragma once
// What the copy engine asks of its user: messages, the conflict of an
// element that already exists in the target, and yes/no questions. The
// window answers them with its dialogs, the batch command from its answers.
#include <QString>

#include <stdexcept>

namespace nivelka {

// The answer to a conflict: N keep the old element, P delete it and copy the
// new one, S merge both, D copy the new one under another designation.
enum class TOdpovedKonfliktu { Nenahravat, Prehrat, Sehrat, Dalsi };

struct TKonflikt {
    QString Text;             // the first line of the dialog
    bool NabidnoutSehrat = false; // the merge button is offered
    bool Opakovane = false;   // asked again after a rejected designation
};

class TRozhodovani {
public:
    virtual ~TRozhodovani() = default;
    virtual void Zprava(const QString& text) = 0;
    // The answer; for Dalsi the new designation in `oznaceni`.
    virtual TOdpovedKonfliktu Konflikt(const TKonflikt& konflikt, QString& oznaceni) = 0;
    // A yes/no question with its first line; true for "Ano".
    virtual bool Otazka(const QString& titulek, const QString& radek, bool vychoziAno) = 0;
};

// Ends a command with the target left as it was: "Ne" to the missing-column
// question, a column that cannot be added.
class TKonecPrikazu : public std::runtime_error {
public:
    TKonecPrikazu() : std::runtime_error("konec příkazu") {}
};

// A conflict or a question that no answer was given for (the batch command).
class TBezOdpovedi : public std::runtime_error {
public:
    explicit TBezOdpovedi(const QString& dotaz) : std::runtime_error(dotaz.toStdString()) {}
};

// An answer that does not fit the conflict or question it was given to.
class TChybnaOdpoved : public std::runtime_error {
public:
    explicit TChybnaOdpoved(const QString& text) : std::runtime_error(text.toStdString()) {}
};

} // namespace nivelka

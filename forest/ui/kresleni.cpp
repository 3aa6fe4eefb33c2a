/*
 * Draws and measures text in cell boxes, and paints the error mark. ZalomATiskniText does the
 * layout with the painter's current font, either drawing or only measuring. VypisTextDoBunky calls
 * it repeatedly in measuring mode to find a font size, then once more to draw, so both modes must
 * advance y in the same way. Callers give the top of the text, not its baseline.
 */
#include "forest/ui/kresleni.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "platform/print/font.h"

namespace forest::ui {

namespace {

void Kresli(QPainter& p, int x, int y, const QString& text)
{
    // QPainter draws from the baseline, so the ascent is added to the given top.
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

} // namespace

void TextVpravo(QPainter& p, int pravy, int y, const QString& text)
{
    const QFontMetrics m = p.fontMetrics();
    // With pravy = 200, a text 50 wide and an "I" 4 wide, the text starts at x = 146.
    Kresli(p, pravy - m.horizontalAdvance(text) - m.horizontalAdvance(QLatin1Char('I')), y, text);
}

void TextNaStred(QPainter& p, int levy, int pravy, const QString& text, int y)
{
    Kresli(p, XNaStred(levy, pravy, p.fontMetrics().horizontalAdvance(text)), y, text);
}

TVysledekTextu ZalomATiskniText(QPainter& p, int levy, int pravy, const QString& text, TPoziceTisku pozice,
                                int dolni, int horni, bool kreslit)
{
    const QFontMetrics m = p.fontMetrics();
    const int sirka = pravy - levy - 1;
    const int vyska = m.height();
    TVysledekTextu vysledek;
    int y = horni;
    for (const QString& radek : text.split(kZlomRadku)) {
        const bool vejde = m.horizontalAdvance(radek) <= sirka;
        // Overwritten for each line, so the result speaks of the last one, as it was before
        // wrapping.
        vysledek.PosledniRadekVejde = vejde;
        if (vejde) {
            if (kreslit) {
                if (pozice == TPoziceTisku::naPravo)
                    TextVpravo(p, pravy, y, radek);
                else if (pozice == TPoziceTisku::uprostred)
                    TextNaStred(p, levy, pravy, radek, y);
                else
                    Kresli(p, levy, y, radek);
            }
        } else {
            // Words packed greedily into pieces no wider than the box.
            const QStringList slova = radek.split(QLatin1Char(' '));
            QString kus;
            for (qsizetype i = 0; i < slova.size() && y <= dolni; ++i) {
                const QString delsi = kus.isEmpty() ? slova[i] : kus + QLatin1Char(' ') + slova[i];
                // The first word of a piece is taken even when wider than the box: a single long
                // word is never broken, and the loop always moves on.
                if (kus.isEmpty() || m.horizontalAdvance(delsi) <= sirka) {
                    kus = delsi;
                    continue;
                }
                // Wrapped pieces start at the left edge whatever `pozice` says.
                if (kreslit)
                    Kresli(p, levy, y, kus);
                y += vyska;
                kus = slova[i];
            }
            if (!kus.isEmpty() && y <= dolni && kreslit)
                Kresli(p, levy, y, kus);
        }
        y += vyska;
    }
    // y is now one line height below the top of the last line. With horni = 0, dolni = 40 and
    // height 15, two lines end at 30 and fit, three end at 45 and do not.
    vysledek.VejdeSe = y <= dolni;
    return vysledek;
}

bool VypisTextDoBunky(QPainter& p, int levy, int pravy, const QString& text, TPoziceTisku pozice, int dolni,
                      int horni, bool zmensit)
{
    const QFont puvodni = p.font();
    if (zmensit) {
        QFont f = puvodni;
        for (;;) {
            const TVysledekTextu mereni = ZalomATiskniText(p, levy, pravy, text, pozice, dolni, horni, false);
            // Shrinking also goes on while the last line needs wrapping, even if the height
            // suffices. A font sized in pixels has pointSize() −1 and stops here at once.
            if ((mereni.VejdeSe && mereni.PosledniRadekVejde) || f.pointSize() <= 7)
                break;
            f.setPointSize(f.pointSize() - 1);
            // The next measurement reads its metrics from the painter, so the smaller font must be
            // set there.
            p.setFont(f);
        }
    }
    const bool vejde = ZalomATiskniText(p, levy, pravy, text, pozice, dolni, horni, true).VejdeSe;
    p.setFont(puvodni);
    return vejde;
}

QFont PismoSady(const QString& jmeno, int velikost, bool tucne)
{
    QFont f(platform::print::SubstituteFontFamily(jmeno));
    f.setPointSize(velikost);
    f.setBold(tucne);
    return f;
}

void KresliZnackuChyby(QPainter& p, const QRect& r, qint32 chyba)
{
    const int w = r.width(), h = r.height();
    // For a cell 100 × 20 at the origin this corner is (80, 4) and the one below it (80, 16); the
    // mark widens from there to the right edge.
    const QPoint hrot(r.left() + qRound(0.8 * w), r.top() + qRound(0.2 * h));
    p.save();
    p.setPen(Qt::black);
    p.setBrush(Qt::red);
    p.drawPolygon(QPolygon({QPoint(r.right(), r.top()), hrot, QPoint(hrot.x(), r.top() + qRound(0.8 * h)),
                            QPoint(r.right(), r.bottom())}));
    p.setFont(PismoSady(QStringLiteral("Small Fonts"), 7, false));
    p.drawText(hrot.x(), hrot.y() + p.fontMetrics().ascent(), QString::number(chyba));
    p.restore();
}

bool VypisTextDoBunkyZmensit(QPainter& p, int levy, int pravy, const QString& text, TPoziceTisku pozice,
                             int dolni, int horni)
{
    return VypisTextDoBunky(p, levy, pravy, text, pozice, dolni, horni, true);
}

} // namespace forest::ui

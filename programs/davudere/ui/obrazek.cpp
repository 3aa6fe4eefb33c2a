/*
 * Paints the picture of the main window into a pixmap of the requested size. ObrazekRelaskopu lays
 * down sky and ground, has Jehlican draw the trees from the far ones to the near ones, and puts
 * the sample point with its two sight lines on top. Positions and heights are fractions of the
 * size, while pen widths and the dot are in fixed pixels.
 */
#include "programs/davudere/ui/obrazek.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace davudere {

namespace {

// A conifer standing at `pata` (the foot of its stem), `vyska` tall.
void Jehlican(QPainter& p, QPointF pata, double vyska, const QColor& koruna)
{
    const double sirka = vyska * 0.36;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x4a, 0x2b));
    p.drawRect(QRectF(pata.x() - vyska * 0.025, pata.y() - vyska * 0.22, vyska * 0.05, vyska * 0.22));
    p.setBrush(koruna);
    // Three overlapping tiers, each narrower than the one below. For a height of 100 their bases
    // lie 15, 40 and 65 above the foot, with widths 36, 27 and 18; the top tip reaches 105. The
    // stem, drawn earlier, shows below the lowest base.
    for (int patro = 0; patro < 3; ++patro) {
        const double spodek = pata.y() - vyska * (0.15 + 0.25 * patro);
        const double s = sirka * (1.0 - 0.25 * patro);
        p.drawPolygon(QPolygonF({QPointF(pata.x() - s / 2, spodek), QPointF(pata.x() + s / 2, spodek),
                                 QPointF(pata.x(), spodek - vyska * 0.4)}));
    }
}

} // namespace

QPixmap ObrazekRelaskopu(QSize velikost)
{
    QPixmap obrazek(velikost);
    const double w = velikost.width();
    const double h = velikost.height();
    const double obzor = h * 0.72;
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient nebe(0, 0, 0, obzor);
    nebe.setColorAt(0, QColor(0xb9, 0xd9, 0xf2));
    nebe.setColorAt(1, QColor(0xee, 0xf6, 0xfb));
    p.fillRect(QRectF(0, 0, w, obzor), nebe);
    p.fillRect(QRectF(0, obzor, w, h - obzor), QColor(0x9c, 0xb8, 0x6a));

    // The stand: farther trees smaller and paler.
    const struct {
        double X, Vyska;
        QColor Barva;
    } stromy[] = {{0.10, 0.42, QColor(0x5d, 0x8a, 0x5a)}, {0.27, 0.36, QColor(0x5d, 0x8a, 0x5a)},
                  {0.45, 0.45, QColor(0x5d, 0x8a, 0x5a)}, {0.88, 0.40, QColor(0x5d, 0x8a, 0x5a)},
                  {0.18, 0.62, QColor(0x2f, 0x6b, 0x3a)}, {0.62, 0.58, QColor(0x2f, 0x6b, 0x3a)},
                  {0.78, 0.66, QColor(0x2f, 0x6b, 0x3a)}};
    // A taller tree stands slightly lower below the horizon and so looks nearer. The array order
    // is the painting order.
    for (const auto& s : stromy)
        Jehlican(p, QPointF(w * s.X, obzor + h * 0.04 * s.Vyska), h * s.Vyska, s.Barva);

    // The sample point and the opening of the relascope towards the stem of
    // the tree on the right: a counted tree fills the angle.
    const double vyska = h * 0.66;
    // The factors 0.78 and 0.66 repeat the last tree of the array and must change with it. The
    // lines end a tenth of its height above the foot, at both edges of the stem.
    const QPointF prsniVyska(w * 0.78, obzor + h * 0.04 * 0.66 - vyska * 0.1);
    const QPointF polovinaKmene(vyska * 0.025, 0);
    const QPointF stanovisko(w * 0.40, h * 0.93);
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.5, Qt::DashLine));
    p.drawLine(stanovisko, prsniVyska - polovinaKmene);
    p.drawLine(stanovisko, prsniVyska + polovinaKmene);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(stanovisko, 4, 4);
    // The painter has to finish before the pixmap is handed out.
    p.end();
    return obrazek;
}

} // namespace davudere

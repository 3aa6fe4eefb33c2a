#pragma once
// The body of IsPointInRing (a template, so that areas read their vertices
// without copying them).

namespace framework {

template <class VertexAt>
bool IsPointInRing(int count, VertexAt vertex, TWorldPoint p)
{
    if (count < 3)
        return false;
    const TWorldPoint rayEnd{1e20, p.Y};
    int counter = 0;
    bool cameFromAbove = true;
    double yFirst = 0;
    double yLast = 0;
    TWorldPoint s = vertex(0);
    TWorldPoint n = vertex(1);
    const bool startOnRun = p.X == s.X && p.Y >= s.Y;
    bool firstRunDone = false;
    bool inRun = startOnRun;
    for (int i = 1; i <= count; ++i) {
        bool crossing = false;
        bool hit = false;
        const bool skipped = (p.X > s.X && p.X > n.X) || (p.Y < s.Y && p.Y < n.Y) || (p.Y > s.Y && p.Y > n.Y);
        if (!skipped) {
            double x = 0;
            double y = 0;
            bool parallel = false;
            IntersectSegments(p, rayEnd, s, n, x, y, parallel, hit, crossing);
            if (p.Y == n.Y) {
                crossing = false;
                if (!inRun) {
                    cameFromAbove = p.Y < s.Y;
                    inRun = true;
                }
            } else if (inRun) {
                inRun = false;
                if (startOnRun && !firstRunDone) {
                    firstRunDone = true;
                    yFirst = n.Y;
                    crossing = false;
                }
                if ((cameFromAbove && p.Y < n.Y) || (!cameFromAbove && p.Y > n.Y))
                    crossing = false;
            }
            if (crossing && hit)
                ++counter;
        }
        if (startOnRun && p.Y != n.Y)
            yLast = n.Y;
        s = n;
        n = vertex((i + 1) % count);
    }
    if (startOnRun && ((yFirst < p.Y && p.Y < yLast) || (yLast < p.Y && p.Y < yFirst)))
        ++counter;
    return counter % 2 == 1;
}

} // namespace framework

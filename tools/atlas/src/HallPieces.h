// Dining-hall pieces other than tables: windows, counters, mats, slogans, posters, banners, cabinets, fans, screens.
#pragma once

#include <string>

#include "Painter.h"

class HallPieces {
public:
    // Returns false when `family` is not a hall piece.
    static bool Draw(Painter& p, const std::string& family, int n);
    // Shared with the street front: a lattice window of chain place n.
    static void Window(Painter& p, int n, bool street);

private:
    static void Counter(Painter& p, int n, bool pass);
    static void DoorMat(Painter& p, int n);
    static void Slogan(Painter& p, int n, int which);
    static void Poster(Painter& p, int n, int which);
    static void Banner(Painter& p, int n);
    static void Cabinet(Painter& p, int n);
    static void Fan(Painter& p, int n);
    static void Screen(Painter& p, int n);
};

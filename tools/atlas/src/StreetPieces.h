// Street-front pieces: shop door and sign board (the window is shared with the hall).
#pragma once

#include <string>

#include "Painter.h"

class StreetPieces {
public:
    static bool Draw(Painter& p, const std::string& family, int n);

private:
    static void Door(Painter& p, int n);
    static void SignBoard(Painter& p, int n);
};

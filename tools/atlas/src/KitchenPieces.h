// Kitchen pieces: stove bench, cutting table, sink, work table with steamers, freezer.
#pragma once

#include <string>

#include "Painter.h"

class KitchenPieces {
public:
    static bool Draw(Painter& p, const std::string& family, int n);

private:
    static void Cabinet(Painter& p, double x, double y, double w, double h, int n);
    static void CookBench(Painter& p, int n);
    static void CuttingTable(Painter& p, int n);
    static void DishWasher(Painter& p, int n);
    static void CookTable(Painter& p, int n);
    static void Freezer(Painter& p, int n);
};

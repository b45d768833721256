// Tables and their stools: hall square tables, hall long tables with eight stools, street queue benches.
#pragma once

#include "DecorationLook.h"
#include "Painter.h"

// n is the place in the slot's chain; `look` is what the decoration's name asks for (shape, material) and
// wins over the place's default.
class TableArt {
public:
    static void CommonTable(Painter& p, int n, const DecorationLook& look = {});
    static void CommonStool(Painter& p, int n, bool upper, const DecorationLook& look = {});
    static void LongTable(Painter& p, int n, const DecorationLook& look = {});
    static void LongStool(Painter& p, int n, const DecorationLook& look = {});
    static void LongStoolBack(Painter& p, int n, bool left, const DecorationLook& look = {});
    static void WaitTable(Painter& p, int n, const DecorationLook& look = {});
    static void WaitBench(Painter& p, int n, const DecorationLook& look = {});
    // Whether the square table's top is drawn round.
    static bool RoundTop(int n, const DecorationLook& look);
};

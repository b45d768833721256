// Tables and their stools: hall square tables, hall long tables with eight stools, street queue benches.
#pragma once

#include "Painter.h"

class TableArt {
public:
    static void CommonTable(Painter& p, int n);
    static void CommonStool(Painter& p, int n, bool upper);
    static void LongTable(Painter& p, int n);
    static void LongStool(Painter& p, int n);
    static void LongStoolBack(Painter& p, int n, bool left);
    static void WaitTable(Painter& p, int n);
    static void WaitBench(Painter& p, int n);
};

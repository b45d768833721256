// Contact sheets: one cell per sprite, drawn on a warm checker so transparency shows, name underneath.
#include "ContactSheet.h"

#include <algorithm>
#include <filesystem>

#include "Painter.h"

namespace fs = std::filesystem;

namespace {
// Picks the sprites whose name contains the filter, splits them into pages and paints each page as
// a grid of labelled cells into its own PNG. The grid constants are values for zoom 1; a larger
// zoom grows the cells and lowers the column and row counts to match. Every sheet gets its own
// cairo surface, freed before the next begins, and the first failed write ends the run.
constexpr int kBaseCols = 10, kBaseRows = 9, kBaseCell = 180, kLabel = 26;
}

std::vector<std::string> ContactSheet::Write(const std::vector<RenderedSprite>& all, const std::string& file,
                                             const std::string& filter, std::string& error, double zoom) {
    zoom = std::max(1.0, zoom);
    // At zoom 2 a cell is 360 pixels and a sheet holds 5 columns by 4 rows; the lower bounds below
    // keep at least 2 columns and 1 row at extreme zooms.
    const int kCell = static_cast<int>(kBaseCell * zoom);
    const int kCols = std::max(2, static_cast<int>(kBaseCols / zoom));
    const int kRowsMax = std::max(1, static_cast<int>(kBaseRows / zoom));
    std::vector<const RenderedSprite*> list;
    for (const auto& s : all)
        if (filter.empty() || s.def->name.find(filter) != std::string::npos) list.push_back(&s);
    std::vector<std::string> written;
    const size_t perSheet = static_cast<size_t>(kCols * kRowsMax);
    // Rounds up, so 91 sprites at 90 per sheet need 2 sheets. An empty list still gives one blank
    // sheet.
    const size_t sheets = std::max<size_t>(1, (list.size() + perSheet - 1) / perSheet);
    const fs::path base(file);
    for (size_t sheet = 0; sheet < sheets; ++sheet) {
        // The inner min keeps the unsigned subtraction from wrapping below zero.
        const size_t here = std::min(perSheet, list.size() - std::min(list.size(), sheet * perSheet));
        const int kRows = std::max<int>(1, static_cast<int>((here + kCols - 1) / kCols));
        const int w = kCols * kCell, h = kRows * (kCell + kLabel);
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surf);
        Painter p(cr, w, h, 1);
        p.Rect(0, 0, w, h);
        p.Fill(Color::Hex(0xefe6da));
        for (size_t k = 0; k < perSheet; ++k) {
            size_t i = sheet * perSheet + k;
            if (i >= list.size()) break;
            const RenderedSprite& s = *list[i];
            const int cx = static_cast<int>(k % kCols) * kCell, cy = static_cast<int>(k / kCols) * (kCell + kLabel);
            // Checker behind the sprite shows its transparent parts.
            for (int yy = 0; yy < kCell; yy += 15)
                for (int xx = 0; xx < kCell; xx += 15)
                    if (((xx + yy) / 15) % 2) {
                        p.Rect(cx + xx, cy + yy, 15, 15);
                        p.Fill(Color::Hex(0xe2d6c6));
                    }
            const double sw = s.def->w, sh = s.def->h;
            // Shrinks to fit with a 5 pixel margin but never enlarges beyond zoom: at zoom 1 a 300
            // pixel wide sprite gets 170 / 300, about 0.57.
            const double scale = std::min({zoom, (kCell - 10) / sw, (kCell - 10) / sh});
            cairo_save(cr);
            cairo_translate(cr, cx + (kCell - sw * scale) / 2, cy + (kCell - sh * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, s.surface, 0, 0);
            // The filter belongs to the current source pattern, so it has to follow the call that
            // sets the source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            // Pivot mark.
            const double px = cx + (kCell - sw * scale) / 2 + s.def->pivotX * sw * scale;
            // pivotY counts up from the sprite's bottom edge while the sheet's y grows downward,
            // hence the flip.
            const double py = cy + (kCell - sh * scale) / 2 + (1 - s.def->pivotY) * sh * scale;
            p.Circle(px, py, 2.5);
            p.Fill(Color{0.2, 0.6, 1, 0.8});
            std::string label = s.def->name;
            const std::string dims = std::to_string(s.def->w) + "x" + std::to_string(s.def->h);
            double size = p.FitText(label, kCell - 6, 13, 13);
            p.Text(label, cx + kCell / 2.0, cy + kCell + 8, size, Palette::Outline, false);
            p.Text(dims + (s.handMade ? " hand-made" : ""), cx + kCell / 2.0, cy + kCell + 20, 9,
                   Palette::DarkGrey, false);
        }
        cairo_destroy(cr);
        std::string path = file;
        if (sheet > 0)
            path = (base.parent_path() / (base.stem().string() + "_" + std::to_string(sheet + 1) + base.extension().string())).string();
        if (!base.parent_path().empty()) fs::create_directories(base.parent_path());
        cairo_status_t st = cairo_surface_write_to_png(surf, path.c_str());
        cairo_surface_destroy(surf);
        // The surface is already released here, so both outcomes free it; on failure the caller
        // still gets the sheets written earlier.
        if (st != CAIRO_STATUS_SUCCESS) {
            error = path + ": " + cairo_status_to_string(st);
            return written;
        }
        written.push_back(path);
    }
    return written;
}

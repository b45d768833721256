// Drawn at 256 units and scaled, so every size keeps the same proportions.
#include "AppIcon.h"

#include <cairo.h>

#include "Painter.h"
#include "Palette.h"

namespace AppIcon {
namespace {

void Draw(Painter& p) {
    // Tile: a warm wood-framed square with rounded corners, as the home screen's buttons are.
    p.RoundRect(8, 8, 240, 240, 52);
    p.ShapeV(Palette::Paper, Palette::LightGold, 8, 248, 1.6);
    p.RoundRect(22, 22, 212, 212, 42);
    p.ShapeV(Color::Hex(0xffe9c2), Palette::Paper, 22, 234, 0.8);
    // Hanger and cap.
    p.Line(128, 26, 128, 56, Palette::DarkWood, 7);
    p.RoundRect(92, 50, 72, 20, 8);
    p.Shape(Palette::Gold);
    // Lantern body: a wide red ellipse with ribs.
    p.Ellipse(128, 124, 82, 62);
    p.ShapeV(Palette::Red, Palette::DeepRed, 62, 186, 1.6);
    for (double rx : {54.0, 26.0}) {
        p.Ellipse(128, 124, rx, 60);
        p.Stroke(Palette::DeepRed.Darker(0.15), 4);
    }
    p.Shine(78, 86, 30, 20);
    // The character of the restaurant's name on the lantern.
    p.Text("香", 128, 126, 64, Palette::LightGold, true, Palette::DeepRed.Darker(0.3));
    // Bottom cap and tassel.
    p.RoundRect(96, 178, 64, 18, 8);
    p.Shape(Palette::Gold);
    p.RoundRect(120, 194, 16, 12, 4);
    p.Shape(Palette::Gold);
    p.Poly({{114, 204}, {142, 204}, {150, 236}, {106, 236}});
    p.Shape(Palette::Red);
    for (double x : {116.0, 124.0, 132.0, 140.0}) p.Line(x, 208, x + (x - 128) * 0.35, 232, Palette::DeepRed, 2.5);
}

}  // namespace

bool Write(const std::string& path, int size, std::string& err) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 256.0, size / 256.0);
    Painter p(cr, 256, 256, 4.0);
    Draw(p);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        err = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace AppIcon

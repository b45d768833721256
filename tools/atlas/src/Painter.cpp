// Outlined flat shapes and text on a Cairo context.
#include "Painter.h"

#include <cmath>

namespace {
// Shapes are built as the Cairo context's current path and painted in a separate step. Rect,
// Ellipse and the other path methods start a fresh path, and Shape, ShapeV, Fill or Stroke then
// uses it up, so a path must be built again before it can be painted twice. Line, OutlineLine,
// Shine and Text do both steps themselves. Colour, line width, font, clip and transform live in
// the shared context and outlast the call that set them, unless Save and Restore enclose it.
const char* kFont = "WenQuanYi Micro Hei";
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Painter::Painter(cairo_t* cr, double w, double h, double outline) : cr_(cr), w_(w), h_(h), ow_(outline) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

void Painter::SetColor(const Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Painter::Rect(double x, double y, double w, double h) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
}

void Painter::RoundRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so the corner arcs cannot overlap: a 40x20 box
    // asked for radius 15 gets 10.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_path(cr_);
    cairo_new_sub_path(cr_);
    // Only the corners are drawn, since cairo_arc joins each arc to the previous point with a
    // straight line, which forms the sides.
    cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A zero scale would make the matrix impossible to invert and put the context into an error
    // state, hence the small minimum.
    cairo_scale(cr_, std::fmax(rx, 0.01), std::fmax(ry, 0.01));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore, but the stretch does not, so a later outline has an even
    // width all round.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Painter::Poly(std::initializer_list<std::pair<double, double>> pts, bool close) {
    cairo_new_path(cr_);
    bool first = true;
    for (const auto& [x, y] : pts) {
        if (first) cairo_move_to(cr_, x, y);
        else cairo_line_to(cr_, x, y);
        first = false;
    }
    if (close) cairo_close_path(cr_);
}

void Painter::Arc(double cx, double cy, double r, double a0, double a1) {
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, a0 * kPi / 180, a1 * kPi / 180);
}

void Painter::Shape(const Color& fill, double outlineScale) {
    SetColor(fill);
    // The path is kept for the outline, which is centred on the edge and so reaches half its width
    // beyond the shape. Both branches below end with an empty path.
    cairo_fill_preserve(cr_);
    if (outlineScale > 0) {
        SetColor(Palette::Outline);
        cairo_set_line_width(cr_, ow_ * outlineScale);
        cairo_stroke(cr_);
    } else {
        cairo_new_path(cr_);
    }
}

void Painter::ShapeV(const Color& top, const Color& bottom, double y0, double y1, double outlineScale) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so this releases only the one created
    // here.
    cairo_pattern_destroy(p);
    if (outlineScale > 0) {
        SetColor(Palette::Outline);
        cairo_set_line_width(cr_, ow_ * outlineScale);
        cairo_stroke(cr_);
    } else {
        cairo_new_path(cr_);
    }
}

void Painter::Fill(const Color& fill) {
    SetColor(fill);
    cairo_fill(cr_);
}

void Painter::Stroke(const Color& c, double width) {
    SetColor(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::Line(double x0, double y0, double x1, double y1, const Color& c, double width) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    Stroke(c, width);
}

void Painter::OutlineLine(double x0, double y0, double x1, double y1, const Color& c, double width) {
    // The wider dark line must come first. With width 10 and outline 3 it is 16 wide, which leaves
    // 3 visible on each side.
    Line(x0, y0, x1, y1, Palette::Outline, width + 2 * ow_);
    Line(x0, y0, x1, y1, c, width);
}

void Painter::Shine(double x, double y, double w, double h) {
    Ellipse(x, y, w, h);
    Fill(Color{1, 1, 1, 0.45});
}

void Painter::Rotate(double deg) { cairo_rotate(cr_, deg * kPi / 180); }

void Painter::ClipRect(double x, double y, double w, double h) {
    Rect(x, y, w, h);
    cairo_clip(cr_);
}

double Painter::FitText(const std::string& s, double maxW, double maxH, double start) {
    cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = start;
    // Width is measured, while height is judged by the font size alone. The search stops at 6 or
    // just below, and that last size is returned without being measured.
    while (size > 6) {
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t ext;
        cairo_text_extents(cr_, s.c_str(), &ext);
        if (ext.x_advance <= maxW && size <= maxH) break;
        size -= 1;
    }
    return size;
}

void Painter::Text(const std::string& s, double x, double y, double size, const Color& fill, bool outlined,
                   const Color& outline) {
    cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, s.c_str(), &ext);
    cairo_new_path(cr_);
    // Centres the ink vertically, not the baseline. With a y_bearing of -16 and a height of 20 the
    // baseline lands at y + 6, so the glyphs span y - 10 to y + 10.
    cairo_move_to(cr_, x - ext.x_advance / 2, y - (ext.y_bearing + ext.height / 2));
    cairo_text_path(cr_, s.c_str());
    if (outlined) {
        SetColor(outline);
        // The outline is 16% of the text size but at least 2: size 50 gives 8, size 10 gives 2.
        // The fill painted afterwards covers its inner half.
        cairo_set_line_width(cr_, std::fmax(2.0, size * 0.16));
        cairo_stroke_preserve(cr_);
    }
    SetColor(fill);
    cairo_fill(cr_);
}

// Thin drawing layer over Cairo: outlined flat shapes in the house style.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "Palette.h"

class Painter {
public:
    // `outline` is the outline width in sprite pixels; icons pass a wider one so lines stay visible when shrunk.
    Painter(cairo_t* cr, double w, double h, double outline = 3.0);

    cairo_t* Cr() const { return cr_; }
    double W() const { return w_; }
    double H() const { return h_; }
    double Ow() const { return ow_; }
    void SetOw(double ow) { ow_ = ow; }

    // Paths (replace the current path).
    void Rect(double x, double y, double w, double h);
    void RoundRect(double x, double y, double w, double h, double r);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
    void Poly(std::initializer_list<std::pair<double, double>> pts, bool close = true);
    void Arc(double cx, double cy, double r, double a0, double a1);  // degrees, open path

    // Paint the current path.
    void Shape(const Color& fill, double outlineScale = 1.0);  // fill + soft outline
    void Fill(const Color& fill);
    void Stroke(const Color& c, double width);
    void Line(double x0, double y0, double x1, double y1, const Color& c, double width);
    void OutlineLine(double x0, double y0, double x1, double y1, const Color& c, double width);  // thick line with outline

    // Vertical two-colour fill of the current path (top colour to bottom colour), then outline.
    void ShapeV(const Color& top, const Color& bottom, double y0, double y1, double outlineScale = 1.0);

    // Small shine spot in the upper left of a shape: the one highlight the style allows.
    void Shine(double x, double y, double w, double h);

    // Text with the CJK font; (x, y) is the centre of the text box.
    void Text(const std::string& s, double x, double y, double size, const Color& fill, bool outlined = true,
              const Color& outline = Palette::Outline);
    // Largest size at which `s` fits in maxW x maxH.
    double FitText(const std::string& s, double maxW, double maxH, double start);

    void Save() { cairo_save(cr_); }
    void Restore() { cairo_restore(cr_); }
    void Translate(double x, double y) { cairo_translate(cr_, x, y); }
    void Scale(double s) { cairo_scale(cr_, s, s); }
    void Scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
    void Rotate(double deg);
    void ClipRect(double x, double y, double w, double h);
    void ClipPath() { cairo_clip(cr_); }

private:
    void SetColor(const Color& c);
    cairo_t* cr_;
    double w_, h_, ow_;
};

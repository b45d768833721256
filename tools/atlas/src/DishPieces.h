// The vessels and ingredients dish pictures are built from: plates, bowls, pots, glasses, fish, birds, cubes.
#pragma once

#include "Painter.h"

class DishPieces {
public:
    // Vessels. (cx, cy) is the centre of the opening; each returns nothing and leaves the food to the caller.
    static void Plate(Painter& p, double cx, double cy, double rx, double ry, const Color& rim);
    // A bowl seen from the side: body below the opening, the opening filled with `contents`.
    static void Bowl(Painter& p, double cx, double cy, double rx, double depth, const Color& body,
                     const Color& band, const Color& contents);
    // A brown clay pot with two ear handles; the opening filled with `contents`.
    static void ClayPot(Painter& p, double cx, double cy, double rx, double depth, const Color& contents);
    // A round bamboo steamer basket, open; the floor of the basket shows as `floor`.
    static void Steamer(Painter& p, double cx, double cy, double rx, double ry, const Color& floor);
    // A small saucer of dip beside the main dish.
    static void Dip(Painter& p, double cx, double cy, double r, const Color& sauce);
    // A tall drinking glass standing on (cx, base); liquid fills from the bottom to `fill` (0..1).
    static void Glass(Painter& p, double cx, double base, double w, double h, const Color& liquid, double fill);

    // Ingredients.
    // A whole fish lying on its side, head to the left; `cuts` scores the flank.
    static void Fish(Painter& p, double cx, double cy, double len, const Color& body, bool cuts);
    // A whole roast bird seen from above at an angle, breast up.
    static void Bird(Painter& p, double cx, double cy, double size, const Color& skin);
    // A chunky cube drawn with its top and one side, as tofu, pork or stew pieces.
    static void Cube(Painter& p, double x, double y, double s, const Color& top, const Color& side);
    // A curled shrimp, tail at angle `deg`.
    static void Shrimp(Painter& p, double x, double y, double r, const Color& shell, double deg);
    static void Chilli(Painter& p, double x, double y, double len, double deg, const Color& c);
    // A sprinkle of scallion rings around (x, y) within radius r.
    static void Scallion(Painter& p, double x, double y, double r, int count, int seed);
    // Small dots (sesame, pepper, beans) around (x, y).
    static void Dots(Painter& p, double x, double y, double rx, double ry, int count, double size, const Color& c,
                     int seed);
    // Glossy sauce pool in an ellipse.
    static void Sauce(Painter& p, double cx, double cy, double rx, double ry, const Color& c);
    // Two or three rising wisps of steam above (x, y).
    static void Steam(Painter& p, double x, double y, double h);
    static void Leaf(Painter& p, double x, double y, double len, double deg, const Color& c);
};

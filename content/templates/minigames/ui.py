# Small builders for the mini-game window templates (rect transforms, images, texts, buttons, panels).
# Positions are canvas units (1080 x 1920, y up) relative to the anchor; see content/templates/README.md.

BROWN = "#5a3214"
CREAM = "#fff1d6"
WHITE = "#ffffff"
DEEP_RED = "#b5302a"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, rotation=None, scale=None, stretch=False):
    r = {}
    if stretch:
        r["stretch"] = True
    else:
        r["anchor"] = list(anchor)
        r["pos"] = [pos[0], pos[1], 0]
        r["size"] = list(size)
    if pivot is not None:
        r["pivot"] = list(pivot)
    if rotation:
        r["rotation"] = rotation
    if scale is not None:
        r["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, 1]
    return r


def node(name, r, components=(), children=()):
    n = {"name": name, "rect": r}
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite, color=None, raycast=False, sliced=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value="", size=40, color=BROWN, align="MiddleCenter", key=None, wrap=None):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if wrap is not None:
        t["wrap"] = wrap
    out = [t]
    if key:
        out.append({"type": "LanguageCompoment", "languageKey": key})
    return out


def label(name, r, key=None, value="", size=40, color=BROWN, align="MiddleCenter"):
    return node(name, r, text(value, size, color, align, key))


def button(name, r, sprite, key=None, size=46, icon=None, color=WHITE):
    # A pressable picture with its label; an optional icon sits left of the label.
    kids = []
    if icon:
        kids.append(node("Icon", rect((0, 0.5), (70, 0), (72, 56)), [image(icon)]))
        kids.append(label("Text", rect((0.5, 0.5), (30, 4), (r["size"][0] - 120, r["size"][1] - 20)), key, size=size,
                          color=color))
    elif key:
        kids.append(label("Text", rect((0.5, 0.5), (0, 4), (r["size"][0] - 30, r["size"][1] - 20)), key, size=size,
                          color=color))
    return node(name, r, [image(sprite, raycast=True, sliced=sprite.startswith("ui_btn")), {"type": "Button"},
                          {"type": "BtnSound"}], kids)


def title(key, y=0, width=620):
    return node("Title", rect((0.5, 1), (0, y), (width, 124)), [image("ui_panel_title", sliced=True)],
                [label("Text", rect((0.5, 0.5), (0, 8), (width - 90, 90)), key, size=52, color=WHITE)])


def counter(name, r, key):
    # A small framed counter: its label on top, the value under it.
    w, h = r["size"]
    return node(name, r, [image("ui_panel_inner", sliced=True)], [
        label("Label", rect((0.5, 1), (0, -30), (w - 20, 46)), key, size=32, color="#8a5a2b"),
        label("Value", rect((0.5, 0), (0, 40), (w - 20, 70)), value="0", size=58, color=DEEP_RED),
    ])


def sub_panel(name, box_size, box_children, box_pos=(0, 0)):
    # A dimmed full-screen layer that takes every tap, with the paper box in the middle.
    return node(name, rect(stretch=True), [image("ui_mask", color="#000000a8", raycast=True)], [
        node("Box", rect((0.5, 0.5), box_pos, box_size), [image("ui_panel", raycast=True, sliced=True)], box_children)
    ])


def hint(key, y=120, width=920):
    return node("Hint", rect((0.5, 0), (0, y), (width, 84)), [image("ui_tip", color="#ffffffd0", sliced=True)],
                [label("Text", rect(stretch=True), key, size=36, color=CREAM)])


def close_button():
    return button("Close", rect((1, 1), (-84, -120), (112, 112)), "ui_close")


def tier_marks(width, fills, rewards):
    # Ticks under a bar at each fill with the reward of that tier: (amount text, "coin" or "money").
    marks = []
    for i, (fill, (amount, icon)) in enumerate(zip(fills, rewards)):
        x = -width / 2 + width * fill
        marks.append(node(f"Mark{i}", rect((0.5, 0.5), (round(x), 0), (130, 150)), [], [
            node("Tick", rect((0.5, 1), (0, -8), (8, 26)), [image("ui_white", color="#8a5a2b")]),
            node("Icon", rect((0.5, 0.5), (0, 0), (56, 56)), [image(icon)]),
            label("Amount", rect((0.5, 0.5), (0, -50), (130, 44)), value=amount, size=34),
        ]))
    return marks


def bar(name, r, fill_name, fill_sprite="ui_bar_fill"):
    w, h = r["size"]
    return node(name, r, [image("ui_bar_bg", sliced=True)], [
        node(fill_name, rect((0.5, 0.5), (0, 0), (w - 16, h - 16)),
             [image(fill_sprite, imageType="Filled", fillMethod="Horizontal", fillAmount=0)])
    ])

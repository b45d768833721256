# Writes the staff and renovation window templates (PanelStaff, PanelStaffDescribe, PanelStaffCloth,
# PanelRenovation, PanelDecoration) and their pooled rows (StaffItem, DecorationPartItem, DecorationItem).
#
#   /usr/bin/python3 content/templates/economy/make_staff_decoration.py
#
# The JSON is what ships; edit the layout here and re-run, then commit both. Child names are the ones the
# window code looks up, so rename them only together with the code.
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "templates")

BROWN = "#5a3214"
LIGHT = "#8a6a48"
CREAM = "#fff1d6"
WHITE = "#ffffff"
GOLD = "#ffd36b"


def rect(anchor=None, pos=(0, 0), size=None, pivot=None, stretch=False, amin=None, amax=None, scale=None):
    r = {}
    if scale is not None:
        r["scale"] = list(scale)
    if stretch:
        r["stretch"] = True
        if size:
            r["size"] = list(size)
        return r
    if amin is not None:
        r["anchorMin"], r["anchorMax"] = list(amin), list(amax)
    elif anchor is not None:
        r["anchor"] = list(anchor)
    if pivot is not None:
        r["pivot"] = list(pivot)
    r["pos"] = [pos[0], pos[1], 0]
    if size is not None:
        r["size"] = list(size)
    return r


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = r
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def img(sprite, color=None, sliced=False, ray=False, native=False):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    if not ray:
        c["raycastTarget"] = False
    if native:
        c["nativeSize"] = True
    return c


def txt(size, color=BROWN, align="MiddleCenter", text="", wrap=False):
    c = {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if wrap:
        c["wrap"] = True
    return c


def lang(key):
    return {"type": "LanguageCompoment", "languageKey": key}


def label(name, r, key, size, color=BROWN, align="MiddleCenter"):
    return node(name, r, [txt(size, color, align), lang(key)])


def text(name, r, size, color=BROWN, align="MiddleCenter", wrap=False):
    return node(name, r, [txt(size, color, align, wrap=wrap)])


def button(name, r, sprite, children=(), sliced=True, active=True):
    return node(name, r, [img(sprite, sliced=sliced, ray=True), {"type": "Button"}, {"type": "BtnSound"}],
                children, active)


# A window whose panel hides the room behind it takes a solid backdrop marked opaque, so the frame does not
# draw the room under it at all.
SOLID_BACKDROP = "#3b2a1f"


def window(name, uitype, objs, children, mask="#000000a0", opaque=False):
    backdrop = img("ui_white", SOLID_BACKDROP, ray=True) if opaque else img("ui_mask", mask, ray=True)
    if opaque:
        backdrop["opaque"] = True
    return {"name": name, "rect": {"stretch": True},
            "components": [{"type": name, "UIType": uitype, "posZ": 0, "cameraKey": "UICamera", "objsList": objs},
                           backdrop],
            "children": children}


def title(key, width=460):
    return node("Title", rect((0.5, 1), (0, 0), (width, 120)), [img("ui_panel_title", sliced=True)],
                [label("Text", rect(stretch=True), key, 52, WHITE)])


def close_button(name="Quit"):
    return button(name, rect((1, 1), (-30, -30), (96, 96)), "ui_close", sliced=False)


def write(name, tree, comment):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + comment + " Written by economy/make_staff_decoration.py.\n")
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- staff list
TYPE_KEYS = ["staff_waiter", "staff_cashier", "staff_cleaner", "staff_chef", "staff_washer", "staff_greeter",
             "staff_god"]


def counters():
    boxes = []
    w, gap = 126, 8
    x0 = -(len(TYPE_KEYS) * w + (len(TYPE_KEYS) - 1) * gap) / 2 + w / 2
    for t, key in enumerate(TYPE_KEYS):
        boxes.append(node(f"Type{t}", rect((0.5, 0.5), (x0 + t * (w + gap), 0), (w, 166)),
                          [img("ui_panel_inner", sliced=True)],
                          [node("Icon", rect((0.5, 1), (0, -40), (60, 60)), [img(f"staff_icon{t}_1")]),
                           node("Label", rect((0.5, 0), (0, 74), (w - 8, 50)),
                                [txt(20, LIGHT, wrap=True), lang(key)]),
                           text(f"Count{t}", rect((0.5, 0), (0, 26), (w - 6, 40)), 30)]))
    return node("Counters", rect((0.5, 1), (0, -222), (940, 166)), (), boxes)


staff_objs = ["Panel/Quit", "Panel/List"] + [f"Panel/Counters/Type{t}/Count{t}" for t in range(len(TYPE_KEYS))]
write("PanelStaff", window("PanelStaff", "Normal", staff_objs, opaque=True, children=[
    node("Panel", rect((0.5, 0.5), (0, -20), (1000, 1740)), [img("ui_panel", sliced=True)], [
        title("staff_title"),
        close_button(),
        counters(),
        node("List", rect((0.5, 0), (0, 30), (940, 1375), pivot=(0.5, 0)),
             [img("ui_panel_inner", "#f3dfbf", sliced=True, ray=True), {"type": "RectMask2D"},
              {"type": "ScrollRect", "content": "Panel/List/Content", "vertical": True, "horizontal": False,
               "movementType": "Clamped"},
              {"type": "LoopList", "spacing": 14, "paddingStart": 14, "paddingEnd": 14, "defaultItemSize": 190}],
             [node("Content", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 0)))]),
    ])]), "Staff list: the hired/total counter per staff type over a list of StaffItem rows.")

write("StaffItem", node("StaffItem", rect((0.5, 1), (0, 0), (900, 190), pivot=(0.5, 1)),
                        [img("staff_Bg0", sliced=True, ray=True), {"type": "Button"}, {"type": "BtnSound"},
                         {"type": "StaffItem"}], [
    node("Outline", rect(stretch=True, size=(12, 12)), [img("ui_hint_box", GOLD, sliced=True)], active=False),
    node("Border", rect((0, 0.5), (100, 0), (166, 166)), [img("staff_border0")]),
    node("Icon", rect((0, 0.5), (100, 4), (140, 140)), [img("portrait_fwy_xm")]),
    node("Lock", rect((0, 0.5), (100, 0), (150, 150)), [img("ui_panel_inner", "#00000070", sliced=True)],
         [node("Mark", rect((0.5, 0.5), (0, 0), (56, 64)), [img("ui_lock")])]),
    node("Level", rect((0, 0), (100, 26), (120, 44)), [img("ui_tip", sliced=True)],
         [text("Text", rect(stretch=True), 28, CREAM)]),
    text("Name", rect((0, 1), (200, -60), (360, 60), pivot=(0, 0.5)), 44, BROWN, "MiddleLeft"),
    text("Duty", rect((0, 0), (200, 52), (670, 50), pivot=(0, 0.5)), 28, LIGHT, "MiddleLeft"),
    node("TypeIcon", rect((1, 1), (-60, -60), (64, 64)), [img("staff_icon0_1")]),
    node("Score", rect((1, 1), (-250, -60), (260, 60)), [img("ui_panel_inner", sliced=True)], [
        label("Label", rect((0, 0.5), (12, 0), (150, 50), pivot=(0, 0.5)), "staffinfo_service", 24, LIGHT,
              "MiddleLeft"),
        text("Value", rect((1, 0.5), (-14, 0), (90, 50), pivot=(1, 0.5)), 34, BROWN, "MiddleRight")]),
]), "One staff list row; its object carries the member's id while shown.")

# ---------------------------------------------------------------- staff detail


def info_row(name, y, key, value_name):
    return node(name, rect((0.5, 1), (0, y), (820, 76)), [img("ui_panel_inner", sliced=True)], [
        label("Label", rect((0, 0.5), (24, 0), (230, 60), pivot=(0, 0.5)), key, 30, LIGHT, "MiddleLeft"),
        text(value_name, rect((1, 0.5), (-24, 0), (560, 60), pivot=(1, 0.5)), 28, BROWN, "MiddleRight")])


flash_clip = {"type": "Animator", "default": "flash", "clips": [
    {"name": "flash", "frames": ["ui_sparkle", "ui_glow"], "fps": 2, "loop": False}]}

desc_objs = ["Panel/Quit", "Panel/Upgrade", "Panel/Cloth", "Panel/Upgrade/ad", "Panel/Upgrade/coin",
             "PanelGet", "PanelGet/Box/GetCloth", "Panel/Photo/Portrait", "Panel/Name", "Panel/Describe",
             "Panel/DutyRow/Duty", "Panel/Photo/Level", "Panel/Photo/NotOwned", "Panel/BonusRow/Bonus",
             "Panel/ServiceRow/Service", "Panel/SpeedRow/Speed", "Panel/Upgrade/Price", "Panel/Upgrade/BtnLabel",
             "Panel/Next", "Panel/Next/NextService", "Panel/Next/NextBonus", "Panel/Collect", "Panel/Photo/Border",
             "Panel/TypeIcon", "Panel/Photo/Flash", "Panel/Photo/Effect"]
write("PanelStaffDescribe", window("PanelStaffDescribe", "PopUp", desc_objs, [
    node("Panel", rect((0.5, 0.5), (0, 0), (920, 1320)), [img("ui_panel", sliced=True)], [
        title("staffinfo_title"),
        close_button(),
        node("Photo", rect((0.5, 1), (0, -260), (220, 220)), (), [
            node("Flash", rect(stretch=True, size=(80, 80)), [img("ui_glow", GOLD), flash_clip], active=False),
            node("Border", rect(stretch=True), [img("staff_border0")]),
            node("Portrait", rect((0.5, 0.5), (0, 6), (180, 180)), [img("portrait_fwy_xm")]),
            node("Effect", rect((1, 1), (-6, -6), (110, 110)), [img("ui_sparkle", GOLD), dict(flash_clip)],
                 active=False),
            node("Level", rect((0.5, 0), (0, 6), (150, 50)), [img("ui_tip", sliced=True)],
                 [text("Text", rect(stretch=True), 30, CREAM)]),
            node("NotOwned", rect((0.5, 0), (0, 6), (190, 50)), [img("ui_btn_grey", sliced=True)],
                 [label("Text", rect(stretch=True), "staffinfo_not_hired", 28, WHITE)]),
        ]),
        node("TypeIcon", rect((0.5, 1), (150, -190), (64, 64)), [img("staff_icon0_1")]),
        text("Name", rect((0.5, 1), (0, -425), (800, 70)), 50),
        text("Describe", rect((0.5, 1), (0, -500), (800, 70)), 30, LIGHT, wrap=True),
        info_row("DutyRow", -590, "staffinfo_duty", "Duty"),
        info_row("BonusRow", -678, "staffinfo_bonus", "Bonus"),
        info_row("ServiceRow", -766, "staffinfo_service", "Service"),
        info_row("SpeedRow", -854, "staffinfo_speed", "Speed"),
        node("Next", rect((0.5, 1), (0, -962), (820, 110)), [img("ui_paper", "#fff6e2", sliced=True)], [
            label("Label", rect((0, 0.5), (24, 0), (200, 60), pivot=(0, 0.5)), "staffinfo_next", 30, LIGHT,
                  "MiddleLeft"),
            node("ServiceIcon", rect((0.5, 0.5), (-110, 0), (48, 48)), [img("ui_star_on")]),
            text("NextService", rect((0.5, 0.5), (-30, 0), (110, 60)), 34, "#3a8a2a"),
            node("BonusIcon", rect((0.5, 0.5), (100, 0), (48, 52)), [img("ui_upgrade")]),
            text("NextBonus", rect((0.5, 0.5), (200, 0), (150, 60)), 34, "#3a8a2a"),
        ]),
        text("Collect", rect((0.5, 1), (0, -962), (820, 90)), 34, BROWN, wrap=True),
        button("Cloth", rect((0.5, 0), (-230, 110), (300, 120)), "ui_btn_blue", [
            label("Label", rect(stretch=True), "staffinfo_cloth", 40, WHITE)]),
        button("Upgrade", rect((0.5, 0), (170, 110), (420, 120)), "ui_btn_green", [
            text("BtnLabel", rect((0.5, 1), (0, -34), (380, 50)), 36, WHITE),
            node("coin", rect((0.5, 0), (-90, 34), (44, 44)), [img("coin")]),
            node("ad", rect((0.5, 0), (-90, 34), (56, 44)), [img("ui_ad")], active=False),
            text("Price", rect((0.5, 0), (30, 34), (200, 44)), 32, CREAM),
        ]),
    ]),
    node("PanelGet", rect(stretch=True), [img("ui_mask", "#000000b0", ray=True), {"type": "Button"}], [
        node("Glow", rect((0.5, 0.5), (0, 60), (700, 700)), [img("ui_glow", GOLD)]),
        node("Box", rect((0.5, 0.5), (0, 0), (640, 760)), [img("ui_paper", sliced=True)], [
            label("Title", rect((0.5, 1), (0, -80), (560, 70)), "staffinfo_get", 46),
            node("Shadow", rect((0.5, 0.5), (0, -262), (240, 56)), [img("ui_shadow")]),
            node("GetCloth", rect((0.5, 0.5), (0, -82), (128, 179), scale=(2, 2)), [img("cloth_fwy_xm_1", native=True)]),
            label("Hint", rect((0.5, 0), (0, 44), (560, 44)), "ui_close", 28, LIGHT),
        ]),
    ], active=False),
]), "Staff detail with the hire/upgrade button and the PanelGet overlay shown after a hire.")

# ---------------------------------------------------------------- outfits


def cloth_slot(i, key, x):
    return node(f"Slot{i}", rect((0.5, 0), (x, 110), (300, 300), pivot=(0.5, 0)),
                [img("ui_panel_inner", sliced=True, ray=True), {"type": "Button"}, {"type": "BtnSound"},
                 {"type": "ClothItem"}], [
        node("Icon", rect((0.5, 0.5), (0, 20), (190, 190)), [img("cloth_fwy_xm_1_icon")]),
        label("Label", rect((0.5, 0), (0, 30), (280, 44)), key, 30),
        node("Lock", rect(stretch=True), [img("ui_panel_inner", "#000000a0", sliced=True)], [
            node("Mark", rect((0.5, 0.5), (0, 30), (56, 64)), [img("ui_lock")]),
            label("Text", rect((0.5, 0.5), (0, -40), (280, 44)), "cloth_locked", 28, WHITE)]),
    ])


write("PanelStaffCloth", window("PanelStaffCloth", "PopUp",
                                ["Panel/Close", "Panel/Slot0", "Panel/Slot1", "Panel/Tick", "Panel/Stage/Preview"], [
    node("Panel", rect((0.5, 0.5), (0, 0), (920, 1320)), [img("ui_panel", sliced=True)], [
        title("cloth_title"),
        close_button("Close"),
        # A little dressing room: curtains, a lamp each side, and a round rug the member stands on.
        node("Stage", rect((0.5, 1), (0, -170), (780, 600), pivot=(0.5, 1)), [img("win_dressing", sliced=True)], [
            node("Rug", rect((0.5, 0), (0, 92), (400, 120)), [img("win_stage")]),
            node("Shadow", rect((0.5, 0), (0, 70), (260, 60)), [img("ui_shadow")]),
            node("Preview", rect((0.5, 0), (0, 90), (10, 10), scale=(2.4, 2.4)), [], []),
        ]),
        cloth_slot(0, "cloth_default", -180),
        cloth_slot(1, "cloth_second", 180),
        node("Tick", rect((1, 1), (0, 0), (80, 80)), [img("ui_tick")]),
    ]),
]), "Outfit window: two outfit slots, the tick on the one worn and the figure preview.")

# ---------------------------------------------------------------- renovation


def room_toggle(name, key, x, on):
    return node(name, rect((0.5, 1), (x, -190), (290, 100)), [img("ui_tab_off", sliced=True, ray=True),
                {"type": "Toggle", "isOn": on, "group": "Panel/Tabs", "graphic": f"Panel/Tabs/{name}/On"}], [
        node("On", rect(stretch=True), [img("ui_tab_on", sliced=True)]),
        label("Label", rect(stretch=True), key, 40)])


write("PanelRenovation", window("PanelRenovation", "Normal",
                                ["Panel/Quit", "Panel/List", "Panel/Tabs/ToggleDoor", "Panel/Tabs/ToggleHouse",
                                 "Panel/Tabs/ToggleKitchen"], opaque=True, children=[
    node("Panel", rect((0.5, 0.5), (0, -20), (1040, 1760)), [img("ui_panel", sliced=True)], [
        title("renovation_title"),
        close_button(),
        node("Tabs", rect((0.5, 1), (0, 0), (1040, 0)), [{"type": "ToggleGroup"}], [
            room_toggle("ToggleDoor", "renovation_door", -310, True),
            room_toggle("ToggleHouse", "renovation_house", 0, False),
            room_toggle("ToggleKitchen", "renovation_kitchen", 310, False)]),
        node("List", rect((0.5, 0), (0, 30), (990, 1480), pivot=(0.5, 0)),
             [img("ui_panel_inner", "#f3dfbf", sliced=True, ray=True), {"type": "RectMask2D"},
              {"type": "ScrollRect", "content": "Panel/List/Content", "vertical": True, "horizontal": False,
               "movementType": "Clamped"},
              {"type": "LoopList", "spacing": 14, "paddingStart": 12, "paddingEnd": 12, "defaultItemSize": 360}],
             [node("Content", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 0)))]),
    ])]), "Renovation: a toggle per room over the room's slot rows.")

write("DecorationPartItem", node("DecorationPartItem", rect((0.5, 1), (0, 0), (960, 360), pivot=(0.5, 1)),
                                 [img("ui_paper", "#fff6e2", sliced=True), {"type": "DecorationPartItem"}], [
    node("Header", rect((0, 1), (20, -12), (360, 60), pivot=(0, 1)), [img("ui_tip", sliced=True)],
         [text("Title", rect(stretch=True), 34, CREAM)]),
    node("Strip", rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 14), size=(-24, 270)),
         [img("ui_white", "#00000000", ray=True), {"type": "RectMask2D"},
          {"type": "ScrollRect", "content": "Strip/Content", "vertical": False, "horizontal": True,
           "movementType": "Clamped"}],
         [node("Content", rect(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), pos=(0, 0), size=(10, 0)))]),
]), "One renovation row: the slot's name over a horizontal strip of DecorationItem cells.")

write("DecorationItem", node("DecorationItem", rect((0, 0.5), (0, 0), (210, 260), pivot=(0, 0.5)),
                             [img("ui_panel_inner", sliced=True, ray=True), {"type": "ScrollHelper"},
                              {"type": "DecorationItem"}], [
    node("Outline", rect(stretch=True, size=(14, 14)), [img("ui_hint_box", GOLD, sliced=True)], active=False),
    node("Icon", rect((0.5, 1), (0, -74), (112, 112)), [img("hall_wall_1_icon")]),
    node("Name", rect((0.5, 1), (0, -156), (200, 60)), [txt(24, wrap=True)]),
    node("State0", rect((0.5, 0), (0, 36), (180, 50)), [img("ui_btn_grey", sliced=True)],
         [label("Text", rect(stretch=True), "ui_owned", 26, WHITE)]),
    node("State1", rect((0.5, 0), (0, 36), (180, 50)), [img("ui_btn_green", sliced=True)],
         [label("Text", rect(stretch=True), "ui_using", 26, WHITE),
          node("Tick", rect((1, 1), (-4, 0), (40, 40)), [img("ui_tick")])], active=False),
    node("State2", rect((0.5, 0), (0, 36), (190, 50)), [img("ui_btn_yellow", sliced=True)], [
        node("Coin", rect((0, 0.5), (28, 0), (36, 36)), [img("coin")]),
        node("Money", rect((0, 0.5), (28, 0), (44, 34)), [img("money")], active=False),
        text("Price", rect((0.5, 0.5), (18, 0), (140, 44)), 26, BROWN)], active=False),
    node("State3", rect((0.5, 0), (0, 36), (180, 50)), [img("ui_btn_grey", "#9a8a7a", sliced=True)], [
        node("Mark", rect((0, 0.5), (26, 0), (30, 34)), [img("ui_lock")]),
        label("Text", rect((0.5, 0.5), (16, 0), (130, 44)), "ui_locked", 24, WHITE)], active=False),
]), "One decoration cell: states 0 owned, 1 in use, 2 price, 3 locked.")

deco_objs = ["Panel/Quit", "Panel/State2/Buy", "Panel/AdBuy", "Panel/State0/Use", "Panel/Describe", "Panel/Name",
             "Panel/IconBox/Icon", "Panel/ScoreRow/Score", "Panel/FuncRow/FuncStr", "Panel/FuncRow/FuncValue",
             "Panel/State2/Buy/CoinIcon", "Panel/State2/Buy/MoneyIcon", "Panel/State0", "Panel/State1",
             "Panel/State2", "Panel/State3", "Panel/State2/Buy/Price", "Panel/State3/Condition"]
write("PanelDecoration", window("PanelDecoration", "PopUp", deco_objs, [
    node("Panel", rect((0.5, 0.5), (0, 0), (860, 1080)), [img("ui_panel", sliced=True)], [
        title("decoration_title"),
        close_button(),
        node("IconBox", rect((0.5, 1), (0, -290), (260, 260)), [img("ui_panel_inner", sliced=True)],
             [node("Icon", rect((0.5, 0.5), (0, 0), (200, 200)), [img("hall_wall_1_icon")])]),
        text("Name", rect((0.5, 1), (0, -470), (760, 70)), 48),
        text("Describe", rect((0.5, 1), (0, -555), (760, 90)), 30, LIGHT, wrap=True),
        node("ScoreRow", rect((0.5, 1), (0, -665), (760, 76)), [img("ui_panel_inner", sliced=True)], [
            label("Label", rect((0, 0.5), (24, 0), (340, 60), pivot=(0, 0.5)), "decoration_score", 32, LIGHT,
                  "MiddleLeft"),
            text("Score", rect((1, 0.5), (-24, 0), (300, 60), pivot=(1, 0.5)), 34, BROWN, "MiddleRight")]),
        node("FuncRow", rect((0.5, 1), (0, -755), (760, 76)), [img("ui_panel_inner", sliced=True)], [
            text("FuncStr", rect((0, 0.5), (24, 0), (540, 60), pivot=(0, 0.5)), 32, LIGHT, "MiddleLeft"),
            text("FuncValue", rect((1, 0.5), (-24, 0), (160, 60), pivot=(1, 0.5)), 34, "#3a8a2a",
                 "MiddleRight")]),
        node("State0", rect((0.5, 0), (0, 110), (760, 130)), (), [
            button("Use", rect((0.5, 0.5), (0, 0), (380, 120)), "ui_btn_green",
                   [label("Label", rect(stretch=True), "decoration_use", 42, WHITE)])]),
        node("State1", rect((0.5, 0), (0, 110), (760, 130)), (), [
            node("Box", rect((0.5, 0.5), (0, 0), (380, 120)), [img("ui_btn_grey", sliced=True)],
                 [label("Label", rect(stretch=True), "decoration_using", 42, WHITE)])], active=False),
        node("State2", rect((0.5, 0), (0, 110), (760, 130)), (), [
            button("Buy", rect((0.5, 0.5), (-190, 0), (340, 120)), "ui_btn_yellow", [
                node("CoinIcon", rect((0, 0.5), (56, 0), (52, 52)), [img("coin")]),
                node("MoneyIcon", rect((0, 0.5), (56, 0), (62, 48)), [img("money")], active=False),
                text("Price", rect((0.5, 0.5), (30, 0), (230, 60)), 36, BROWN)])], active=False),
        button("AdBuy", rect((0.5, 0), (190, 110), (340, 120)), "ui_btn_blue", [
            node("Ad", rect((0, 0.5), (50, 0), (62, 48)), [img("ui_ad")]),
            label("Label", rect((0.5, 0.5), (30, 0), (240, 60)), "decoration_ad_buy", 30, WHITE)], active=False),
        node("State3", rect((0.5, 0), (0, 110), (760, 130)), (), [
            node("Mark", rect((0.5, 0.5), (0, 36), (48, 56)), [img("ui_lock")]),
            text("Condition", rect((0.5, 0.5), (0, -30), (740, 56)), 32, BROWN)], active=False),
    ]),
]), "Decoration dialog: buy with coins or money, buy by ad, or put in use.")

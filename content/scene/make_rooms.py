# Writes the four room templates (street, hall, kitchen, backyard) from one floor plan; the JSON is what ships.
#
#   /usr/bin/python3 content/scene/make_rooms.py [--atlas build/res/Image/Image.json]
#
# The plan below is the restaurant's layout: each room's strip width and camera start, where every ornament,
# table, seat, service spot, walk node, staff spot and lane stands. Strip coordinates: x from the strip's left
# edge, y from the screen's middle (up is positive); the 1080 x 1920 portrait screen shows 1080 of a strip.
# Sprite sizes and pivots come from the baked atlas so pictures stand where the plan puts their feet.
# Hand edits to the generated files are lost at the next run.
import argparse
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "content", "templates", "rooms")
SPRITES = {}

# Drawing orders (canvas sorting orders). Everything of a room stays below 0, where the windows draw.
ORDER_ROOM = -100      # backgrounds, walls, floors, wall pieces
ORDER_WALL_FURN = -80  # counters and cabinets standing against the wall


def sprite(name):
    s = SPRITES.get(name)
    if not s:
        return {"w": 100, "h": 100, "pivot": [0.5, 0.5]}
    return s


def rect(x, y, w=None, h=None, pivot=None, anchor=(0, 0.5), scale=None):
    r = {"anchor": list(anchor), "pos": [round(x, 1), round(y, 1), 0]}
    if w is not None:
        r["size"] = [w, h]
    if pivot is not None:
        r["pivot"] = list(pivot)
    if scale is not None:
        r["scale"] = scale
    return r


def obj(name, r=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(name, x, y, spr, ray=False, comps=None, children=None, scale=None, active=True, tint=None, size=None):
    """A picture at its atlas size, or stretched to `size` (soft light is stored small)."""
    s = sprite(spr)
    c = {"type": "Image", "sprite": spr, "raycastTarget": ray}
    if tint:
        c["color"] = tint
    w, h = size or (s["w"], s["h"])
    return obj(name, rect(x, y, w, h, s["pivot"], scale=scale), [c] + (comps or []), children, active)


def tiled(name, x, y, w, h, spr, ray=True, comps=None):
    return obj(name, rect(x, y, w, h, (0, 0)), [{"type": "Image", "sprite": spr, "imageType": "Tiled", "raycastTarget": ray}] + (comps or []))


def canvas(order):
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": order}


def ornament(name, x, y, spr, upgrade_at=(0, 0), order=None, scale=None, tile=None):
    """A decoration piece: picture, opacity, the upgrade marker (its button) above it."""
    comps = [{"type": "CanvasGroup"}, {"type": "Ornament", "couldUpgrade": f"{PREFIX}{name}/Upgrade",
                                       "upgradeButton": f"{PREFIX}{name}/Upgrade"}]
    if order is not None:
        comps.insert(0, canvas(order))
    up = image("Upgrade", upgrade_at[0], upgrade_at[1], "ui_upgrade", ray=True, comps=[{"type": "Button"}], active=False)
    up["rect"]["anchor"] = [0.5, 0.5]
    if tile:
        w, h = tile
        o = tiled(name, x, y, w, h, spr, comps=comps)
        up["rect"]["anchor"] = [0.5, 0.5]
    else:
        o = image(name, x, y, spr, comps=comps, scale=scale)
    o["children"] = [up]
    return o


PREFIX = "content/"


def node(x, y, gx, gy, sort):
    return obj(f"Point {gx}-{gy}", rect(x, y, 20, 20), [{"type": "PathPoint", "point": [gx, gy], "sort": sort}])


def nav_button(name, x, y, left):
    spr = "ui_arrow_left" if left else "ui_arrow_right"
    s = sprite(spr)
    return obj(name, rect(x, y, 150, 150), [{"type": "Image", "sprite": "ui_ring", "raycastTarget": True,
                                              "color": "#fff4dcee"}, {"type": "Button"}],
               [obj("Arrow", rect(0, 0, s["w"], s["h"], anchor=(0.5, 0.5)),
                    [{"type": "Image", "sprite": spr, "raycastTarget": False}])])


def fixed_edges(bubbles_left, bubbles_right, bubble_y=300):
    """Edge arrows and attention bubbles fixed to the screen (they do not scroll with the strip).

    bubble_y puts the bubbles clear above the heads of whoever can stand under them at the screen's edges."""
    out = []
    for i, (nm, x, spr) in enumerate([("ArrowLeft", 70, "ui_arrow_left"), ("ArrowRight", 1010, "ui_arrow_right")]):
        s = sprite(spr)
        out.append(obj(nm, rect(x, 120, s["w"], s["h"], anchor=(0, 0.5)),
                       [canvas(-5), {"type": "Image", "sprite": spr, "raycastTarget": False, "color": "#ffd23cff"},
                        {"type": "Animator", "clips": [{"name": "pulse", "transform": "pulse", "amplitude": 0.12, "period": 0.8}]}],
                       active=False))
    s = sprite("ui_bubble_attention")
    for i in range(2):
        x = 70 if i in bubbles_left else 1010
        out.append(obj(f"Popo{i}", rect(x, bubble_y, s["w"], s["h"], anchor=(0, 0.5)),
                       [canvas(-5), {"type": "Image", "sprite": "ui_bubble_attention", "raycastTarget": False}],
                       active=False))
    return out


def room(name, comp, width, init_pos, strip_children, extra=None):
    comp = dict(comp)
    comp.setdefault("content", "content")
    comp["initPos"] = init_pos
    comp["moyuObjs"] = ["Popo0", "Popo1"]
    comp["arrows"] = ["ArrowLeft", "ArrowRight"]
    strip = obj("content", {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "pos": [init_pos, 0, 0], "size": [width, 1920]},
                None, strip_children)
    return obj(name, {"stretch": True},
               [canvas(ORDER_ROOM), {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                comp, {"type": "ScrollRect", "content": "content", "horizontal": True, "vertical": False,
                       "movementType": "Clamped", "decelerationRate": 0.135}],
               [strip] + (extra or []))


def indicators(x, y):
    """The four table indicators: order, food ready, bill (button), dirty (button)."""
    kids = [image("Order", 0, 0, "ui_bubble_order", active=False),
            image("Food", 0, 0, "ui_bubble_food", active=False),
            image("Bill", 0, 0, "ui_bubble_bill", ray=True, comps=[{"type": "Button"}], active=False),
            image("Dirty", 0, -60, "ui_dirty", ray=True, comps=[{"type": "Button"}], active=False)]
    for k in kids:
        k["rect"]["anchor"] = [0.5, 0.5]
    return obj("States", rect(x, y, 0, 0, anchor=(0.5, 0.5)), [canvas(-4)], kids)


# ---------------------------------------------------------------- hall
HALL_W = 3240
HALL_COLS = [170 + 110 * k for k in range(25)]  # grid columns (x) 0..24
HALL_ROWS = {0: 110, 1: -70, 2: -210, 3: -340}  # grid rows (y)
HALL_SORT = {0: -70, 1: -50, 2: -35, 3: -30}
# The rows stay above the home screen's task bar (about y -550) and below the wall (y 180).
BACK_Y, MID_Y, FRONT_Y = 60, -210, -470
TC_X = [940, 1270, 1600, 1930, 2260, 2590]
TI_X = [875, 1425, 1975, 2525]


def col_of(x):
    return min(range(len(HALL_COLS)), key=lambda k: abs(HALL_COLS[k] - x))


def hall_nodes():
    cells = set()
    for k in range(len(HALL_COLS)):
        cells.add((k, 1))
        cells.add((k, 3))
    for k in (0, 1, 2, 3, 4, 24):  # along the wall: the door side and the kitchen pass
        cells.add((k, 0))
    for x in (HALL_COLS[2], 1160, 1710, 2260, HALL_COLS[24]):  # through the booth row
        cells.add((col_of(x), 2))
    return sorted(cells)


def table_common(i, x):
    global PREFIX
    name = f"tc{i + 1}"
    p = f"content/Tables/{name}/"
    y = BACK_Y
    cloth = f"content/Paths/Point {col_of(x)}-1"
    kids = [
        image("StoolU0", -52, 58, "hall_stoolCommon_1U"), image("StoolU1", 52, 58, "hall_stoolCommon_1U"),
        obj("Seat0", rect(-52, 92, 0, 0, anchor=(0.5, 0.5)), None, [obj("idleU", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
        obj("Seat1", rect(52, 92, 0, 0, anchor=(0.5, 0.5)), None, [obj("idleU", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
        image("Table", 0, 0, "hall_tableCommon_1"),
        image("Food", 0, 40, "can1_1", active=False),
        image("Leftover", 0, 40, "table_leftover", active=False),
        image("StoolD0", -52, -42, "hall_stoolCommon_1D"), image("StoolD1", 52, -42, "hall_stoolCommon_1D"),
        obj("Seat2", rect(-52, -8, 0, 0, anchor=(0.5, 0.5)), None, [obj("idleD", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
        obj("Seat3", rect(52, -8, 0, 0, anchor=(0.5, 0.5)), None, [obj("idleD", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
        indicators(0, 150),
        image("Upgrade", 120, 90, "ui_upgrade", ray=True, comps=[{"type": "Button"}], active=False),
        obj("Service", rect(96, -112, 10, 10, anchor=(0.5, 0.5))),
    ]
    for k in kids:
        k["rect"]["anchor"] = [0.5, 0.5]
    comps = [canvas(-60), {"type": "CanvasGroup"},
             {"type": "TableCommon", "table": p + "Table", "stoolUp": [p + "StoolU0", p + "StoolU1"],
              "stoolDown": [p + "StoolD0", p + "StoolD1"],
              "sitPos": [p + "Seat0/idleU", p + "Seat1/idleU", p + "Seat2/idleD", p + "Seat3/idleD"],
              "couldUpgrade": p + "Upgrade", "upgradeButton": p + "Upgrade"},
             {"type": "Table", "serviceTra": p + "Service", "clothPathPoint": cloth,
              "stateObjs": [p + "States/Order", p + "States/Food", p + "States/Bill", p + "States/Dirty"],
              "foodIcon": p + "Food", "eatObj": p + "Leftover", "food": "can1", "eatBaseTime": 5}]
    return obj(name, rect(x, y, 200, 130, (0.5, 0.3)), comps, kids)


def table_interval(i, x, y, order, row_above, serve_from_above):
    name = f"ti{i + 1}"
    p = f"content/Tables/{name}/"
    serve_y = 118 if serve_from_above else -102
    cloth_row = row_above if serve_from_above else row_above + 2
    cloth = f"content/Paths/Point {col_of(x + 120)}-{cloth_row}"
    up_x = [-105, 0, 105]
    kids = [image("Stool1Bg", -196, -20, "hall_stoolInterval_1_1_bg"),
            image("Stool8Bg", 196, -20, "hall_stoolInterval_1_8_bg")]
    kids += [image(f"Stool{k + 2}", up_x[k], 62, f"hall_stoolInterval_1_{k + 2}") for k in range(3)]
    kids += [obj("Seat0", rect(-105, 96, 0, 0), None, [obj("idleU", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
             obj("Seat1", rect(105, 96, 0, 0), None, [obj("idleU", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))])]
    kids += [image("Table", 0, 0, "hall_tableInterval_1"),
             image("Food", -40, 22, "can1_1", active=False),
             image("Leftover", -40, 22, "table_leftover", active=False)]
    kids += [image("Stool1", -196, -2, "hall_stoolInterval_1_1"), image("Stool8", 196, -2, "hall_stoolInterval_1_8")]
    kids += [image(f"Stool{k + 5}", up_x[k], -44, f"hall_stoolInterval_1_{k + 5}") for k in range(3)]
    kids += [obj("Seat2", rect(-105, -10, 0, 0), None, [obj("idleD", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
             obj("Seat3", rect(105, -10, 0, 0), None, [obj("idleD", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
             indicators(0, 150),
             image("Upgrade", 200, 90, "ui_upgrade", ray=True, comps=[{"type": "Button"}], active=False),
             obj("Service", rect(120 + (col_of(x + 120) and 0), serve_y, 10, 10))]
    for k in kids:
        k["rect"]["anchor"] = [0.5, 0.5]
    stools = [p + "Stool1"] + [p + f"Stool{k}" for k in range(2, 8)] + [p + "Stool8"]
    comps = [canvas(order), {"type": "CanvasGroup"},
             {"type": "TableInterval", "table": p + "Table", "stools": stools, "stool1bg": p + "Stool1Bg",
              "stool8bg": p + "Stool8Bg",
              "sitPos": [p + "Seat0/idleU", p + "Seat1/idleU", p + "Seat2/idleD", p + "Seat3/idleD"],
              "couldUpgrade": p + "Upgrade", "upgradeButton": p + "Upgrade"},
             {"type": "Table", "serviceTra": p + "Service", "clothPathPoint": cloth,
              "stateObjs": [p + "States/Order", p + "States/Food", p + "States/Bill", p + "States/Dirty"],
              "foodIcon": p + "Food", "eatObj": p + "Leftover", "food": "can1", "eatBaseTime": 5}]
    return obj(name, rect(x, y, 360, 120, (0.5, 0.3)), comps, kids)


def hall():
    global PREFIX
    PREFIX = "content/Decor/"
    W = HALL_W
    wall_y = 180
    bg = obj("Bg", rect(0, -960, W, 1920, (0, 0)), None, [
        tiled("Ceiling", 0, 1790, W, 130, "hall_ceiling", ray=True),
    ])
    for c in bg["children"]:
        c["rect"]["anchor"] = [0, 0]
    # The hall's own fittings stand on the wall: doorways, pillars, lanterns under the ceiling.
    fittings = [image("Entrance", 170, wall_y, "hall_entrance"),
                image("KitchenDoor", 3080, wall_y, "hall_kitchenDoor")]
    fittings += [image(f"Pillar{i}", x, wall_y, "hall_pillar") for i, x in enumerate((1105, 1765, 2425))]
    fittings += [image(f"Lantern{i}", 300 + 440 * i, 838, "hall_lantern") for i in range(7)]
    # Fixed props around the slots: lamps on the pillars, shelves over the bar and the pass, plants between
    # the back tables, a menu board by the door, a tea cart by the kitchen.
    fittings += [image(f"Sconce{i}", x, 430, "hall_sconce") for i, x in enumerate((1105, 1765, 2425))]
    fittings += [image("ShelfBar", 520, 360, "hall_shelf"), image("ShelfPass", 2880, 330, "hall_shelf"),
                 image("Scroll0", 2620, 640, "hall_scroll"), image("Scroll1", 330, 700, "hall_scroll")]
    fittings += [image(f"Plant{i}", x, 150, "hall_plant") for i, x in enumerate((1105, 1765, 2425))]
    fittings += [image("PlantDoor", 330, -330, "hall_plant"), image("PlantPass", 3100, -60, "hall_plant"),
                 image("MenuBoard", 300, -150, "hall_menuBoard"), image("TeaCart", 3080, -250, "hall_teaCart")]
    # Rugs under the middle row only: the front row sits under the task bar, and every rug is a large area
    # the busy hall fills again each frame.
    floor_detail = [image(f"Rug{i}", x, MID_Y + 10, "hall_rug") for i, x in enumerate(TI_X)]
    decor = [
        ornament("Wall", 0, wall_y, "hall_wall_1", tile=(W, 780 - 130), upgrade_at=(0, 0)),
        ornament("Floor", 0, -960, "hall_floor_1", tile=(W, 960 + wall_y), upgrade_at=(0, 0)),
    ] + floor_detail + fittings + [
        # The windows and posters reach up behind the home screen's top row: their markers sit on the
        # pictures' lower half, below the row's name plates, where they can be seen and tapped.
        ornament("Window0", 880, 520, "hall_window_1", upgrade_at=(70, -20)),
        ornament("Window1", 1435, 520, "hall_window_1", upgrade_at=(70, -20)),
        ornament("Window2", 2095, 520, "hall_window_1", upgrade_at=(70, -20)),
        ornament("Poster1", 1230, 520, "hall_poster1_1", upgrade_at=(55, -20)),
        ornament("Poster2", 1640, 520, "hall_poster2_1", upgrade_at=(55, -20)),
        ornament("Slogan1", 520, 720, "hall_slogan1_1", upgrade_at=(100, 20)),
        ornament("Slogan2", 2095, 720, "hall_slogan2_1", upgrade_at=(100, 20)),
        ornament("Banner", 2330, 780, "hall_banner_1", upgrade_at=(40, -190)),
        ornament("Fan0", 1435, 935, "hall_fan_1", upgrade_at=(60, -100)),
        ornament("Fan1", 2095, 935, "hall_fan_1", upgrade_at=(60, -100)),
        ornament("DoorMat", 170, 132, "hall_doorMat_1", upgrade_at=(80, 0)),
        ornament("KitchenDoorMat", 3080, 132, "hall_doorMat_1", upgrade_at=(80, 0)),
        ornament("BarCounter", 520, 150, "hall_barCounter_1", upgrade_at=(120, 150), order=ORDER_WALL_FURN),
        ornament("WinCabinet", 745, 180, "hall_winCabinet_1", upgrade_at=(75, 190), order=ORDER_WALL_FURN),
        ornament("TakeMeal", 2880, 150, "hall_takeMeal_1", upgrade_at=(110, 120), order=ORDER_WALL_FURN),
        ornament("Pingfeng0", 560, MID_Y - 70, "hall_pingfeng_1", upgrade_at=(80, 170), order=-41),
        ornament("Pingfeng1", 560, FRONT_Y - 80, "hall_pingfeng_1", upgrade_at=(80, 170), order=-21),
        ornament("Pingfeng2", 2900, FRONT_Y - 80, "hall_pingfeng_1", upgrade_at=(80, 170), order=-21),
    ]
    tables = [table_common(i, x) for i, x in enumerate(TC_X)]
    for i, x in enumerate(TI_X):
        tables.append(table_interval(i, x, MID_Y, -40, 1, True))
    for i, x in enumerate(TI_X):
        tables.append(table_interval(i + 4, x, FRONT_Y, -20, 3, True))
    nodes = [node(HALL_COLS[gx], HALL_ROWS[gy], gx, gy, HALL_SORT[gy]) for gx, gy in hall_nodes()]
    paths = obj("Paths", {"stretch": True},
                [{"type": "PathHouseMgr", "min": [-1, 0], "max": [len(HALL_COLS), 3],
                  "pathPoint": [f"content/Paths/{n['name']}" for n in nodes],
                  "goOutPoint": "content/Paths/Point 0-0", "takePoint": "content/Paths/Point 24-0"}], nodes)
    guests = obj("Guests", {"stretch": True}, None, [obj("GuestParent", rect(HALL_COLS[0], HALL_ROWS[0], 10, 10))])
    # Places the staff and visitors use: where each kind waits, the cashier's post, rubbish spots.
    anchors = obj("Anchors", {"stretch": True}, None, [
        obj("Cashier", rect(520, 206, 10, 10)),
        obj("WaiterHome0", rect(HALL_COLS[24], HALL_ROWS[1], 10, 10)),
        obj("WaiterHome1", rect(HALL_COLS[23], HALL_ROWS[1], 10, 10)),
        obj("WaiterHome2", rect(HALL_COLS[21], HALL_ROWS[1], 10, 10)),
        obj("WaiterHome3", rect(HALL_COLS[20], HALL_ROWS[1], 10, 10)),
        obj("CleanerHome", rect(HALL_COLS[3], HALL_ROWS[3], 10, 10)),
        obj("CaishenStart", rect(HALL_COLS[0], HALL_ROWS[0], 10, 10)),
        obj("CheckerStart", rect(HALL_COLS[0], HALL_ROWS[0], 10, 10)),
    ] + [obj(f"Rubbish{i}", rect(x, y, 10, 10)) for i, (x, y) in enumerate(
        [(610, -100), (1270, -350), (1930, -100), (2480, -350), (830, -350), (1600, -100)])])
    strip = [bg, obj("Decor", {"stretch": True}, None, decor), obj("Tables", {"stretch": True}, None, tables),
             paths, guests, anchors,
             nav_button("EnterOutDoor", 120, -470, True), nav_button("Enterkitchen", W - 120, -470, False)]
    comp = {"type": "House", "room": 1,
            "wall": "content/Decor/Wall", "floor": "content/Decor/Floor",
            "window": [f"content/Decor/Window{i}" for i in range(3)],
            "barCounter": "content/Decor/BarCounter", "takeMeal": "content/Decor/TakeMeal",
            "tableCommons": [f"content/Tables/tc{i + 1}" for i in range(6)],
            "doorMat": "content/Decor/DoorMat", "kitchenDoorMat": "content/Decor/KitchenDoorMat",
            "slogan1": "content/Decor/Slogan1", "slogan2": "content/Decor/Slogan2",
            "poster1": "content/Decor/Poster1", "poster2": "content/Decor/Poster2",
            "banner": "content/Decor/Banner", "winCabinet": "content/Decor/WinCabinet",
            "fans": ["content/Decor/Fan0", "content/Decor/Fan1"],
            "tableIntervals": [f"content/Tables/ti{i + 1}" for i in range(8)],
            "pingfeng": [f"content/Decor/Pingfeng{i}" for i in range(3)],
            "buttons": {"EnterOutDoor": "content/EnterOutDoor", "Enterkitchen": "content/Enterkitchen"}}
    return room("HouseIn", comp, W, -1150, strip, fixed_edges({1}, {0}))


# ---------------------------------------------------------------- street
STREET_W = 2160
STREET_COLS = [120 * k for k in range(19)]
STREET_ROWS = {0: 70, 1: -150, 2: -300, 3: -430}
STREET_SORT = {0: -70, 1: -40, 2: -30, 3: -25}
DOOR_X = 1080
BENCH_X = [760, 1400]


def street_nodes():
    cells = set((k, r) for k in range(len(STREET_COLS)) for r in (1, 2, 3))
    cells.add((9, 0))  # the door
    return sorted(cells)


def bench(i, x):
    name = f"table{i + 1}"
    p = f"content/Benches/{name}/"
    kids = [image("StoolU", 0, 62, "out_stoolWait_1"),
            obj("Seat0", rect(-70, 96, 0, 0), None, [obj("idleU", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
            obj("Seat1", rect(70, 96, 0, 0), None, [obj("idleU", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
            image("Table", 0, 0, "out_tableWait_1"),
            image("StoolD", 0, -48, "out_stoolWait_1"),
            obj("Seat2", rect(-70, -12, 0, 0), None, [obj("idleD", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
            obj("Seat3", rect(70, -12, 0, 0), None, [obj("idleD", rect(0, 0, 0, 0, anchor=(0.5, 0.5)))]),
            image("Upgrade", 150, 70, "ui_upgrade", ray=True, comps=[{"type": "Button"}], active=False)]
    for k in kids:
        k["rect"]["anchor"] = [0.5, 0.5]
    col = min(range(len(STREET_COLS)), key=lambda k: abs(STREET_COLS[k] - x))
    comps = [canvas(-45), {"type": "CanvasGroup"},
             {"type": "TableWait", "table": p + "Table", "stoolUp": [p + "StoolU"], "stoolDown": [p + "StoolD"],
              "sitPos": [p + "Seat0/idleU", p + "Seat1/idleU", p + "Seat2/idleD", p + "Seat3/idleD"],
              "closePoint": f"content/Paths/Point {col}-1",
              "couldUpgrade": p + "Upgrade", "upgradeButton": p + "Upgrade"}]
    return obj(name, rect(x, -20, 260, 90, (0.5, 0.2)), comps, kids)


def street():
    global PREFIX
    PREFIX = "content/Front/"
    W = STREET_W
    bg = obj("Bg", rect(0, -960, W, 1920, (0, 0)), None, [
        tiled("Sky", 0, 1080, W, 840, "street_sky", ray=True),
        image("HousesLeft", 0, 1070, "street_houses_left", ray=True),
        image("HousesRight", W, 1070, "street_houses_right", ray=True),
        tiled("Pavement", 0, 380, W, 690, "street_pavement", ray=True),
        tiled("Curb", 0, 350, W, 40, "street_curb", ray=True),
        tiled("Road", 0, 0, W, 360, "street_road", ray=True),
        image("Tree0", 70, 400, "street_tree"), image("Tree1", W - 70, 400, "street_tree"),
        image("Lamp0", 240, 400, "street_lamp"), image("Lamp1", W - 240, 400, "street_lamp"),
    ])
    for c in bg["children"]:
        c["rect"]["anchor"] = [0, 0]
    front_l, front_r = 330, 1830
    front = [
        ornament("Wall", front_l, 120, "out_wall_1", tile=(front_r - front_l, 700), upgrade_at=(0, 0)),
        tiled("Roof", (front_l + front_r) / 2 - 800, 820, 1600, 150, "street_roof", ray=False),
        image("RoofCrest", (front_l + front_r) / 2, 934, "street_roofCrest"),
        ornament("SignBoard", DOOR_X, 700, "out_signBoard_1", upgrade_at=(200, 0)),
        ornament("Door", DOOR_X, 118, "out_door_1", upgrade_at=(110, 200)),
        ornament("Window0", 520, 360, "out_window_1", upgrade_at=(90, 80)),
        ornament("Window1", 790, 360, "out_window_1", upgrade_at=(90, 80)),
        ornament("Window2", 1370, 360, "out_window_1", upgrade_at=(90, 80)),
        ornament("Window3", 1640, 360, "out_window_1", upgrade_at=(90, 80)),
        image("Step", DOOR_X, 118, "street_step"),
    ]
    # Fixed props along the front: light from the windows on the paving, flower boxes, strings of lanterns,
    # a pair of stone lions at the door, a menu board, a bicycle and crates, drain covers in the paving.
    props = [image(f"Light{i}", x, 60, "street_lightPool", size=(300, 120)) for i, x in enumerate((520, 790, 1370, 1640))]
    props += [image(f"Planter{i}", x, 200, "street_planter") for i, x in enumerate((520, 790, 1370, 1640))]
    props += [image(f"Lanterns{i}", x, 570, "street_lanterns") for i, x in enumerate((590, 1570))]
    props += [image("LionLeft", DOOR_X - 200, 110, "street_lion", scale=[-1, 1]),
              image("LionRight", DOOR_X + 200, 110, "street_lion"),
              image("MenuBoard", 560, 40, "street_menuBoard"), image("Bicycle", 340, 60, "street_bicycle"),
              image("Crates", 1960, 90, "street_crates"),
              image("Manhole0", 600, -380, "street_manhole"), image("Manhole1", 1700, -250, "street_manhole")]
    # Flower boxes along the kerb, low enough that the passers-by on the front lane stay in sight.
    props += [image(f"KerbPlanter{i}", x, -590, "street_planter") for i, x in enumerate((420, 900, 1420, 1900))]
    front = front[:1] + props[:4] + front[1:] + props[4:]
    benches = [bench(i, x) for i, x in enumerate(BENCH_X)]
    nodes = [node(STREET_COLS[gx], STREET_ROWS[gy], gx, gy, STREET_SORT[gy]) for gx, gy in street_nodes()]
    last = len(STREET_COLS) - 1
    paths = obj("Paths", {"stretch": True},
                [{"type": "PathOutMgr", "min": [-1, 0], "mapSize": [last, 3],
                  "pathPoint": [f"content/Paths/{n['name']}" for n in nodes],
                  "spwanPoint": [f"content/Paths/Point 0-1", f"content/Paths/Point {last}-1",
                                 f"content/Paths/Point {last}-2"],
                  "centerPoint": "content/Paths/Point 9-1", "doorPoint": "content/Paths/Point 9-0",
                  "initPoint": ["content/Paths/Point 2-1", "content/Paths/Point 16-1", "content/Paths/Point 4-2"]}],
                nodes)
    entrances = [
        image("Ballon", 130, -10, "mg_ballon_entrance", ray=True, comps=[{"type": "Button"},
              {"type": "Animator", "clips": [{"name": "bob", "transform": "bob", "amplitude": 8, "period": 1.2}]}]),
        image("Maze", W - 130, -10, "mg_maze_entrance", ray=True, comps=[{"type": "Button"},
              {"type": "Animator", "clips": [{"name": "bob", "transform": "bob", "amplitude": 8, "period": 1.2}]}]),
    ]
    full = image("FullTip", DOOR_X, 560, "street_fullSign", active=False, comps=[canvas(-10)], children=[
        obj("Text", rect(0, -8, 200, 60, anchor=(0.5, 0.5)),
            [{"type": "Text", "text": "", "fontSize": 44, "color": "#ffffff", "alignment": "MiddleCenter",
              "raycastTarget": False}, {"type": "LanguageCompoment", "languageKey": "rooms_full"}])])
    anchors = obj("Anchors", {"stretch": True}, None, [
        obj("Greeter", rect(DOOR_X + 170, 40, 10, 10)),
        obj("VisitorEnter", rect(0, STREET_ROWS[2], 10, 10)),
        obj("VisitorDoor", rect(DOOR_X, STREET_ROWS[0], 10, 10)),
        obj("VisitorLeave", rect(W, STREET_ROWS[2], 10, 10)),
    ] + [obj(f"Rubbish{i}", rect(x, y, 10, 10)) for i, (x, y) in enumerate([(300, -230), (1400, -370), (1850, -220)])])
    strip = [bg, obj("Front", {"stretch": True}, [canvas(-90)], front), obj("Entrances", {"stretch": True}, [canvas(-46)], entrances),
             obj("Benches", {"stretch": True}, None, benches), paths,
             obj("Guests", {"stretch": True}), obj("PassersBy", {"stretch": True}), full, anchors,
             nav_button("EnterHouse", DOOR_X + 200, 200, False)]
    comp = {"type": "OutDoor", "room": 0,
            "door": "content/Front/Door", "wall": "content/Front/Wall", "signBoard": "content/Front/SignBoard",
            "windows": [f"content/Front/Window{i}" for i in range(4)],
            "table1": "content/Benches/table1", "table2": "content/Benches/table2",
            "ballon": "content/Entrances/Ballon", "maze": "content/Entrances/Maze",
            "spwanTime": 2,
            "spawnPos": ["content/Paths/Point 0-2", "content/Paths/Point 0-3"],
            "endPos": [f"content/Paths/Point {last}-2", f"content/Paths/Point {last}-3"],
            "parent": "content/PassersBy",
            "buttons": {"EnterHouse": "content/EnterHouse", "Btn_Ballon": "content/Entrances/Ballon",
                        "Btn_Maze": "content/Entrances/Maze"}}
    return room("OutDoor", comp, W, -(W / 2), strip, fixed_edges(set(), {0}))


# ---------------------------------------------------------------- kitchen
def kitchen():
    global PREFIX
    PREFIX = "content/Decor/"
    W = 1620
    base = 200
    bg = obj("Bg", rect(0, -960, W, 1920, (0, 0)), None, [
        tiled("Ceiling", 0, 1790, W, 130, "kitchen_ceiling", ray=True),
    ])
    for c in bg["children"]:
        c["rect"]["anchor"] = [0, 0]
    decor = [
        ornament("Wall", 0, base, "kitchen_wall_1", tile=(W, 960 - base - 130), upgrade_at=(0, 0)),
        ornament("Floor", 0, -960, "kitchen_floor_1", tile=(W, 960 + base), upgrade_at=(0, 0)),
        image("HallDoor", 110, base, "kitchen_door"), image("YardDoor", W - 110, base, "kitchen_yardDoor"),
        image("Hood", 330, 510, "kitchen_hood"), image("Shelf", 900, 540, "kitchen_shelf"),
        ornament("CookBench", 330, base - 30, "kitchen_cookBench_1", upgrade_at=(120, 190), order=ORDER_WALL_FURN),
        ornament("CuttingTable", 620, base - 30, "kitchen_cuttingTable_1", upgrade_at=(100, 150), order=ORDER_WALL_FURN),
        ornament("CookTable", 880, base - 30, "kitchen_cookTable_1", upgrade_at=(110, 160), order=ORDER_WALL_FURN),
        ornament("DishWasher", 1150, base - 30, "kitchen_dishWasher_1", upgrade_at=(100, 165), order=ORDER_WALL_FURN),
        ornament("Freezer", 1380, base - 30, "kitchen_freezer_1", upgrade_at=(70, 225), order=ORDER_WALL_FURN),
        # Fixed props: a mat where the chef stands, a utensil rail, stores along the walls, a drain, and the
        # stove's warmth (above the stove, which has its own drawing order).
        image("Mat", 330, 120, "kitchen_mat"), image("Drain", 420, -190, "kitchen_drain"),
        image("Rack", 1230, 590, "kitchen_rack"),
        image("Jars", 175, -130, "kitchen_jars"), image("Crates", 1440, -120, "kitchen_crates"),
        image("Sacks", 1040, -560, "kitchen_sacks"), image("PrepTable", 780, -430, "kitchen_prepTable"), image("Barrel", 330, -560, "kitchen_barrel"),
        image("Warmth", 330, base - 20, "kitchen_warmth", size=(360, 300), comps=[canvas(ORDER_WALL_FURN + 1)]),
    ]
    chef = image("Chef", 330, 520, "ui_bubble_chef", ray=True, comps=[canvas(-5), {"type": "Button"}], active=False,
                 # The countdown hangs on a plate under the bubble, so it never covers the chef's face in it.
                 children=[obj("TimePlate", rect(0, -72, 124, 44, anchor=(0.5, 0.5)),
                               [{"type": "Image", "sprite": "ui_plate", "imageType": "Sliced", "raycastTarget": False}]),
                           obj("time", rect(0, -72, 124, 44, anchor=(0.5, 0.5)),
                               [{"type": "Text", "text": "", "fontSize": 30, "color": "#fff1d6",
                                 "alignment": "MiddleCenter", "raycastTarget": False}])])
    anchors = obj("Anchors", {"stretch": True}, None, [
        obj("Chef", rect(330, 110, 10, 10)), obj("Washer", rect(1150, 110, 10, 10)),
        obj("ChefIdle", rect(700, -120, 10, 10)), obj("WasherIdle", rect(1250, -160, 10, 10)),
        obj("Rubbish0", rect(500, -300, 10, 10)), obj("Rubbish1", rect(1100, -380, 10, 10)),
    ])
    strip = [bg, obj("Decor", {"stretch": True}, None, decor), chef, obj("Staff", {"stretch": True}), anchors,
             nav_button("EnterHouse", 120, -300, True), nav_button("EnterBackYard", W - 120, -300, False)]
    comp = {"type": "Kitchen", "room": 2,
            "floor": "content/Decor/Floor", "wall": "content/Decor/Wall", "cookTable": "content/Decor/CookTable",
            "cuttingTable": "content/Decor/CuttingTable", "dishWasher": "content/Decor/DishWasher",
            "cookBench": "content/Decor/CookBench", "freezer": "content/Decor/Freezer", "chef": "content/Chef",
            "buttons": {"EnterHouse": "content/EnterHouse", "EnterBackYard": "content/EnterBackYard"}}
    # The chef and the washer work at the back wall, their heads (the chef's hat) up to 260 above the middle,
    # and either can stand under an edge bubble: the bubbles go higher than in the other rooms.
    return room("Kitchen", comp, W, -620, strip, fixed_edges({0}, {1}, bubble_y=370))


# ---------------------------------------------------------------- backyard
YARD_W = 2160
# The home screen covers the top bar, a column of buttons on each side (the right one down to the middle of the
# screen, the left one with the visitors' shortcuts a little lower), the task bar and the bottom buttons. The
# plots stand in the open ground between them, in the view the room opens at (strip 540..1620): three between
# the two columns, four across the band above the task bar. The seller's cart stands by the fence above them.
PLOTS = [(850, -110), (1075, -110), (1300, -110), (660, -430), (900, -430), (1140, -430), (1380, -430)]
POPUP_INSETS = [190, 200]           # the seed pop-up stays between the home screen's two button columns
CROP_IDS = range(8)                 # the seed pop-up's buttons, one per crop id


def text(name, r, size, color, key=None, align="MiddleCenter", value=None, glyphs=False):
    c = {"type": "Text", "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if value is not None:
        c["text"] = value
    if glyphs:
        c["renderMode"] = "Glyphs"
    comps = [c]
    if key:
        comps.append({"type": "LanguageCompoment", "languageKey": key})
    return obj(name, r, comps)


def centred(x, y, w, h, pivot=(0.5, 0.5)):
    return rect(x, y, w, h, pivot, anchor=(0.5, 0.5))


def plot(i, x, y):
    """A plot: the soil picture (tap to plant), the crop picture standing on it, one object per state and the
    growth bar under it."""
    me = f"content/Lands/Land{i}/"
    kids = [
        obj("Seeding", centred(0, 0, 250, 160), [{"type": "Image", "sprite": "farm_plot_select", "raycastTarget": False}],
            active=False),
        obj("Icon", centred(0, -8, 150, 170, (0.5, 0.08)),
            [{"type": "Image", "sprite": "crop_0_life_0", "raycastTarget": False}], active=False),
        obj("Seed", centred(0, 6, 72, 72), [{"type": "Image", "sprite": "farm_plant_hint", "raycastTarget": False},
                                            {"type": "Animator", "clips": [{"name": "bob", "transform": "bob",
                                                                            "amplitude": 6, "period": 1.2}]}]),
        obj("Grow", centred(0, 0, 10, 10), active=False),
        obj("Reap", centred(0, 70, 220, 270), [{"type": "Image", "sprite": "ui_white", "color": "#ffffff00",
                                                "raycastTarget": True}, {"type": "Button"}],
            [obj("Bubble", centred(0, 100, 96, 110), [
                {"type": "Image", "sprite": "farm_reap", "raycastTarget": False},
                {"type": "Animator", "clips": [{"name": "bob", "transform": "bob", "amplitude": 8, "period": 0.9}]}])],
            active=False),
        obj("Slider", centred(0, -88, 176, 38), [{"type": "Image", "sprite": "farm_progress", "raycastTarget": False}], [
            obj("Fill", centred(0, 0, 164, 26), [{"type": "Image", "sprite": "farm_progress_fill", "imageType": "Filled",
                                                  "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]),
            text("Time", {"stretch": True}, 26, "#fffbe8", value="00:00", glyphs=True)], active=False),
    ]
    land = {"type": "Land", "stateObjs": [me + n for n in ("Seed", "Grow", "Reap", "Seeding")],
            "sliderObj": me + "Slider", "sliderImg": me + "Slider/Fill", "sliderTxt": me + "Slider/Time",
            "icon": me + "Icon", "reapButton": me + "Reap"}
    return obj(f"Land{i}", rect(x, y, 220, 130, (0.5, 0.5)),
               [{"type": "Image", "sprite": "farm_plot", "raycastTarget": True}, {"type": "Button"}, land], kids)


def seed_popup():
    """The seed choice over a tapped plot: a board with one button per crop (packet, name, count badge). The
    catcher behind it covers the strip, so a tap beside the board cancels and no other plot takes taps."""
    me = "content/SeedPanel/Select/"
    items = []
    for k in CROP_IDS:
        col, row = k % 4, k // 4
        x, y = -237 + col * 158, 60 - row * 190
        items.append(obj(f"Crop{k}", centred(x, y, 150, 176), [
            {"type": "Image", "sprite": "ui_white", "color": "#ffffff00", "raycastTarget": True}, {"type": "Button"},
            {"type": "BtnSound"},
            {"type": "CropItem", "index": k, "numText": f"{me}Crop{k}/Badge/Num", "nameText": f"{me}Crop{k}/Name",
             "image": f"{me}Crop{k}/Packet"}], [
            obj("Packet", centred(0, 16, 96, 110), [{"type": "Image", "sprite": f"crop_{k}_seed", "raycastTarget": False}]),
            text("Name", centred(0, -64, 150, 38), 26, "#5a3214"),
            obj("Badge", centred(48, 62, 52, 52), [{"type": "Image", "sprite": "ui_reddot", "raycastTarget": False}], [
                text("Num", {"stretch": True}, 26, "#ffffff", value="0")])]))
    items.append(text("Caption", centred(0, 196, 620, 56), 34, "#8a5228", key="farm_pick"))
    select = obj("Select", rect(0, 0, 680, 500, (0.5, -0.13)),
                 [{"type": "Image", "sprite": "farm_seed_board", "imageType": "Filled", "fillMethod": "Vertical",
                   "fillOrigin": 0, "raycastTarget": True}], items)
    catcher = obj("Catcher", {"stretch": True},
                  [{"type": "Image", "sprite": "ui_white", "color": "#00000030", "raycastTarget": True}, {"type": "Button"}])
    return obj("SeedPanel", {"stretch": True}, [canvas(-20), {"type": "GraphicRaycaster"}], [catcher, select],
               active=False)


def backyard():
    W = YARD_W
    bg = obj("Bg", rect(0, -960, W, 1920, (0, 0)), None, [
        tiled("Sky", 0, 1200, W, 720, "yard_sky", ray=True),
        tiled("Hills", 0, 1200, W, 300, "yard_hills", ray=True),
        tiled("Grass", 0, 0, W, 1200, "yard_grass", ray=True),
        image("BackDoor", 120, 1150, "yard_backDoor"),
        image("Tree0", 1900, 1180, "yard_tree"), image("Shed", 420, 1180, "yard_shed"),
        tiled("FenceRow", 0, 1130, W, 110, "yard_fenceRow", ray=True),
        tiled("Path", 0, 960 - 330, W, 120, "yard_path", ray=True),
        image("Flowers0", 700, 1135, "yard_flowers"), image("Flowers1", 1560, 1135, "yard_flowers"),
        image("Well", 1620, 960, "yard_well"), image("Scarecrow", 580, 900, "yard_scarecrow"),
        image("Tools", 1590, 960 - 390, "yard_tools"),
    ] + [image(f"Stones{i}", x, 960 + y, "yard_stones") for i, (x, y) in enumerate(PLOTS)])
    for c in bg["children"]:
        c["rect"]["anchor"] = [0, 0]
    lands = [plot(i, x, y) for i, (x, y) in enumerate(PLOTS)]
    # The seller comes in from the right behind the plots, sets up his cart by the fence and leaves to the left;
    # the thief slips in at the right and sneaks up and down the path between the two rows.
    visitors = obj("Visitors", {"stretch": True}, None, [
        obj("SalePath0", rect(W + 100, 130, 10, 10)), obj("SalePath1", rect(1240, 130, 10, 10)),
        obj("SalePath2", rect(1160, 160, 10, 10)), obj("SalePath3", rect(-100, 130, 10, 10)),
        obj("SaleCar", rect(1160, 160, 10, 10)),
        obj("ThiefSpawn", rect(W + 80, -270, 10, 10)),
    ] + [obj(f"ThiefPath{i}", rect(x, y, 10, 10)) for i, (x, y) in
         enumerate([(1520, -275), (1120, -262), (640, -275), (1120, -250)])])
    strip = [bg, obj("Lands", {"stretch": True}, [canvas(-60)], lands), visitors, obj("Layer", {"stretch": True}),
             nav_button("Btn_Kitchen", 120, -300, True), seed_popup()]
    n = len(lands)
    comp = {"type": "Backyard", "room": 3, "lands": [f"content/Lands/Land{i}" for i in range(n)],
            "seedPanel": "content/SeedPanel", "saleMan": "content/Visitors/SaleCar", "thief": "content/Visitors/ThiefSpawn",
            "buttons": {"Btn_Kitchen": "content/Btn_Kitchen"}}
    t = room("Backyard", comp, W, -1080, strip, fixed_edges({0}, set()))
    t["components"].insert(4, {"type": "BackyardFarm", "lands": [f"content/Lands/Land{i}" for i in range(n)],
                               "seedPanel": "content/SeedPanel", "seedCancel": "content/SeedPanel/Catcher", "seedSelect": "content/SeedPanel/Select",
                               "seedItems": [f"content/SeedPanel/Select/Crop{k}" for k in CROP_IDS],
                               "screenInset": POPUP_INSETS})
    return t


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--atlas", default=os.path.join(ROOT, "build", "res", "Image", "Image.json"))
    args = ap.parse_args()
    with open(args.atlas, encoding="utf-8") as f:
        SPRITES.update(json.load(f)["sprites"])
    os.makedirs(OUT, exist_ok=True)
    heads = {
        "OutDoor": "The street: the restaurant's front, two queue benches, the mini-game stalls, pavement lanes.",
        "HouseIn": "The dining hall: six tables for four along the back, eight long tables in two rows, the bar and the pass.",
        "Kitchen": "The kitchen: stove, cutting board, work table, sink and freezer along the wall.",
        "Backyard": "The backyard: seven plots with their crops and growth bars, the seed pop-up, the seed seller's and the thief's ways.",
    }
    for build in (street, hall, kitchen, backyard):
        t = build()
        path = os.path.join(OUT, t["name"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"// {heads[t['name']]} Written by content/scene/make_rooms.py.\n")
            json.dump(t, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()

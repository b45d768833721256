# Writes templates/staff/StaffMgr.json: the staff members, the rubbish spots and the four visitors, in one
# layer per room. The staff manager moves each layer into its room's strip when the game starts and puts
# every object listed under "anchors" on the room's own spot of that name (content/scene/make_rooms.py
# lays those out), so this file holds what stands there, not where the rooms are.
#
#   /usr/bin/python3 content/templates/staff/make_staff.py
#
# The JSON is what ships; hand edits to it are lost at the next run.
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "StaffMgr.json")

# Drawing orders: rubbish on the floor under everyone, the kitchen's and the street's staff in front of
# their furniture (the hall's walkers take each walk node's order as they go).
ORDER_RUBBISH = -75
ORDER_KITCHEN = -50
ORDER_STREET = -38


def obj(name, rect=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if rect is not None:
        o["rect"] = rect
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def member(staff_id, order=-50, work_on=None):
    """One staff member: the outfit is loaded under it by id; Hit takes the tap while it slacks."""
    kids = [
        obj("Hit", {"anchor": [0.5, 0.043], "pivot": [0.5, 0], "pos": [0, -6, 0], "size": [124, 162]},
            [{"type": "Image", "sprite": "ui_white", "color": "#ffffff00", "raycastTarget": False}]),
        obj("Popo", {"anchor": [0.5, 1], "pivot": [0.2, 0], "pos": [10, 4, 0], "size": [110, 100]},
            [{"type": "Image", "sprite": "popo0", "raycastTarget": False},
             {"type": "Animator", "clips": [{"name": "bob", "transform": "bob", "amplitude": 6, "period": 1.4}]}],
            active=False),
    ]
    if work_on:
        kids.append(work_on)
    return obj(staff_id, {"anchor": [0, 0.5], "pivot": [0.5, 0.043], "size": [98, 138]},
               [{"type": "Canvas", "overrideSorting": True, "sortingOrder": order}, {"type": "Mover"}], kids)


def glow(name, pos, size, tint, period):
    return obj(name, {"anchor": [0.5, 0.043], "pos": pos, "size": size},
               [{"type": "Image", "sprite": "ui_glow", "color": tint, "raycastTarget": False},
                {"type": "Animator", "clips": [{"name": "flicker", "transform": "pulse", "amplitude": 0.18,
                                                "period": period}]}])


def sparkles(name, pos):
    bits = [obj(f"Bit{i}", {"anchor": [0.5, 0.5], "pos": [x, y, 0], "size": [s, s]},
                [{"type": "Image", "sprite": "ui_sparkle", "color": "#e8f6ffff", "raycastTarget": False}])
            for i, (x, y, s) in enumerate([(-30, 0, 40), (10, 26, 30), (34, -6, 36), (-6, -20, 26)])]
    return obj(name, {"anchor": [0.5, 0.043], "pos": pos, "size": [120, 80]},
               [{"type": "Animator", "clips": [{"name": "bubble", "transform": "bob", "amplitude": 10, "period": 0.9}]}],
               bits)


def rubbish_spot(i):
    return obj(f"Spot{i}", {"anchor": [0, 0.5], "size": [88, 64]},
               [{"type": "Rubbish", "icon": f"HouseIn/Rubbish/Spot{i}/Icon", "border": f"HouseIn/Rubbish/Spot{i}/Border",
                 "animator": f"HouseIn/Rubbish/Spot{i}/Sweep"}],
               [obj("Border", {"anchor": [0.5, 0.5], "size": [88, 64]},
                    [{"type": "Image", "sprite": "rubbish1_border", "raycastTarget": False},
                     {"type": "Animator", "clips": [{"name": "blink", "transform": "pulse", "amplitude": 0.08, "period": 1.0}]}]),
                obj("Icon", {"anchor": [0.5, 0.5], "size": [88, 64]}, [{"type": "Image", "sprite": "rubbish1"}]),
                obj("Sweep", {"anchor": [0.5, 0.5], "pos": [30, 40, 0], "size": [80, 96]},
                    [{"type": "Image", "sprite": "ui_broom", "raycastTarget": False},
                     {"type": "Animator", "clips": [{"name": "sweep", "transform": "rotate", "amplitude": 30, "period": 0.5}]}],
                    active=False)])


def visitor(name, body, comps, children=None, order=-30):
    # The god of wealth's and the inspector's bodies bring their own canvas; the backyard's get one here.
    own = body in ("caishen", "checker")
    o = {"template": f"templates/visitors/{body}", "name": name, "active": False,
         "rect": {"anchor": [0, 0.5], "pivot": [0.5, 0.043], "size": [98, 138]},
         "components": ([] if own else [{"type": "Canvas", "overrideSorting": True, "sortingOrder": order}]) + comps}
    if children:
        o["children"] = children
    return o


HALL_WAITERS = ["fwy_xm", "fwy_dz", "fwy_tt", "fwy_al"]
HALL_CASHIERS = ["fwy_ll", "fwy_qq"]
HALL_CLEANERS = ["fwy_lw", "fwy_zs"]


def main():
    anchors = {}
    street = [member("fwy_yb", ORDER_STREET), member("fwy_hh", ORDER_STREET)]
    anchors["Staff/fwy_yb"] = "Anchors/Greeter"
    anchors["Staff/fwy_hh"] = ["Anchors/Greeter", -340, 0]

    hall = [member(i) for i in HALL_WAITERS + HALL_CASHIERS + HALL_CLEANERS] + [member("fwy_cs")]
    for k, i in enumerate(HALL_WAITERS):
        anchors[f"Staff/{i}"] = f"Anchors/WaiterHome{k}"
    anchors["Staff/fwy_ll"] = "Anchors/Cashier"
    anchors["Staff/fwy_qq"] = ["Anchors/Cashier", 110, 0]
    anchors["Staff/fwy_lw"] = "Anchors/CleanerHome"
    anchors["Staff/fwy_zs"] = ["Anchors/CleanerHome", 110, 0]
    anchors["Staff/fwy_cs"] = ["Anchors/Cashier", -250, -60]
    spots = [rubbish_spot(i) for i in range(6)]
    for i in range(6):
        anchors[f"Rubbish/Spot{i}"] = f"Anchors/Rubbish{i}"
    caishen = visitor("Caishen", "caishen", [{"type": "Mover"}, {"type": "Caishen"}])
    caishen_hit = obj("Hit", {"anchor": [0.5, 0.043], "pivot": [0.5, 0], "pos": [0, -6, 0], "size": [110, 140]},
                      [{"type": "Image", "sprite": "ui_white", "color": "#ffffff00"}])
    caishen["children"] = [caishen_hit]
    checker = visitor("Checker", "checker", [{"type": "Mover"}, {"type": "Checker"}])
    anchors["Caishen"] = "Anchors/CaishenStart"
    anchors["Checker"] = "Anchors/CheckerStart"

    kitchen = [member("fwy_lz", ORDER_KITCHEN, glow("WorkOn", [0, 150, 0], [150, 150], "#ff8a2ccc", 0.35)),
               member("fwy_dc", ORDER_KITCHEN, glow("WorkOn", [0, 150, 0], [150, 150], "#ff8a2ccc", 0.3)),
               member("fwy_xw", ORDER_KITCHEN, sparkles("WorkOn", [0, 140, 0]))]
    anchors["Staff/fwy_lz"] = ["Anchors/Chef", 0, -10]
    anchors["Staff/fwy_dc"] = ["Anchors/Chef", 290, -10]
    anchors["Staff/fwy_xw"] = ["Anchors/Washer", 0, -10]

    thief = visitor("Thief", "thief", [{"type": "Thief", "finger": "Backyard/Visits/Thief/Finger"}], [
        obj("Finger", {"anchor": [0.5, 0.043], "pos": [55, 23, 0], "size": [90, 110]},
            [{"type": "Image", "sprite": "farm_finger", "raycastTarget": False},
             {"type": "Animator", "clips": [{"name": "point", "transform": "bob", "amplitude": 10, "period": 0.8}]}]),
        obj("Hit", {"anchor": [0.5, 0.043], "pivot": [0.5, 0], "pos": [0, -6, 0], "size": [110, 140]},
            [{"type": "Image", "sprite": "ui_white", "color": "#ffffff00"}])], order=-35)
    seller = visitor("SaleMan", "saleman", [{"type": "SaleMan", "car": "Backyard/Visits/SaleMan/Car",
                                            "saleTimeText": "Backyard/Visits/SaleMan/Car/Time/Text"}], [
        obj("Car", {"anchor": [0.5, 0.043], "pivot": [0.5, 0], "pos": [-170, -20, 0], "size": [320, 260]},
            [{"type": "Image", "sprite": "farm_cart"}],
            [obj("Time", {"anchor": [0.5, 1], "pos": [0, 40, 0], "size": [200, 64]},
                 [{"type": "Image", "sprite": "ui_tip", "imageType": "Sliced", "raycastTarget": False}],
                 [obj("Text", {"stretch": True},
                      [{"type": "Text", "text": "01:00", "fontSize": 40, "color": "#fff1d6",
                        "alignment": "MiddleCenter", "raycastTarget": False, "renderMode": "Glyphs"}])])],
            active=False),
        obj("Hit", {"anchor": [0.5, 0.043], "pivot": [0.5, 0], "pos": [0, -6, 0], "size": [110, 140]},
            [{"type": "Image", "sprite": "ui_white", "color": "#ffffff00"}])], order=-34)
    yard = obj("Visits", {"stretch": True},
               [{"type": "BackyardVisitors", "thief": "Backyard/Visits/Thief", "saleMan": "Backyard/Visits/SaleMan",
                 "thiefPath": [f"Visitors/ThiefPath{i}" for i in range(4)], "thiefSpawn": "Visitors/ThiefSpawn",
                 "salePath": [f"Visitors/SalePath{i}" for i in range(4)]}],
               [thief, seller])

    layers = [
        obj("OutDoor", {"stretch": True}, None, [obj("Staff", {"stretch": True}, None, street)]),
        obj("HouseIn", {"stretch": True}, None, [
            obj("Rubbish", {"stretch": True}, [{"type": "Canvas", "overrideSorting": True, "sortingOrder": ORDER_RUBBISH},
                                                {"type": "RubbishMgr"}], spots),
            obj("Staff", {"stretch": True}, None, hall), caishen, checker]),
        obj("kitchen", {"stretch": True}, None, [obj("Staff", {"stretch": True}, None, kitchen)]),
        obj("Backyard", {"stretch": True}, None, [yard]),
    ]
    route = ["Paths/Point 4-1", "Paths/Point 12-1", "Paths/Point 20-1", "Paths/Point 21-3", "Paths/Point 9-3",
             "Paths/Point 1-3", "Paths/Point 0-0"]
    root = obj("StaffMgr", {"stretch": True},
               [{"type": "StaffMgr", "caishen": "HouseIn/Caishen", "checker": "HouseIn/Checker",
                 "caishenPath": route, "anchors": anchors}], layers)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("// The staff, the rubbish spots and the visitors, one layer per room. Written by "
                "content/templates/staff/make_staff.py.\n")
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", OUT)


if __name__ == "__main__":
    main()

# Writes the reward windows: PanelSignIn (the seven-day sign-in), PanelOnLine (the online award with its
# slot reel) and PanelGetCoin (the currency mall with its gift-pack tiles and the discount pop-up).
#
#   /usr/bin/python3 content/templates/rewards/make_rewards.py
#
# The JSON is what ships; hand edits to it are lost at the next run.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = "#ffffff"
BROWN = "#7a4a26"
DARK = "#5a3418"
RED = "#a3302a"
GOLD = "#ffd166"
# The red of the paper's strip (the atlas red at 85 % over white) and the gift-pack title band's height.
BAND_RED = "#df6158"
BAND_H = 76


def obj(name, rect=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = rect if rect is not None else {"stretch": True}
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    r = {"anchor": list(anchor), "pos": [x, y, 0], "size": [w, h]}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def img(sprite, sliced=False, ray=False, color=None, native=False):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": ray}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if native:
        c["nativeSize"] = True
    return c


def text(size, color=WHITE, align="MiddleCenter", value="", wrap=False, glyphs=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "wrap": wrap}
    if glyphs:
        c["renderMode"] = "Glyphs"
    return c


def lang(key):
    return {"type": "LanguageCompoment", "languageKey": key}


def label(name, rect, key, size, color=WHITE, wrap=False):
    return obj(name, rect, [text(size, color, wrap=wrap), lang(key)])


def button(name, rect, sprite, key=None, size=40, extra=None, children=None):
    kids = list(children or [])
    if key:
        kids.append(label("Label", {"stretch": True}, key, size))
    return obj(name, rect, [img(sprite, sliced=True, ray=True), {"type": "Button"}, {"type": "BtnSound"}] +
               (extra or []), kids)


def window(name, comp, objs, children, mask_alpha="a0"):
    comp = dict(comp)
    comp.update({"type": name, "UIType": "PopUp", "posZ": 0, "cameraKey": "UICamera", "objsList": objs})
    return {"name": name, "rect": {"stretch": True},
            "components": [comp, img("ui_mask", ray=True, color="#000000" + mask_alpha)],
            "children": children}


def panel(w, h, title_key, children, y=0):
    title = obj("Title", at(0, 0, 560, 110, (0.5, 1)), [img("ui_panel_title", sliced=True)],
                [label("Text", {"stretch": True}, title_key, 50)])
    return obj("Panel", at(0, y, w, h), [img("ui_panel", sliced=True, ray=True)], [title] + children)


def quit_button(name="Quit", x=-20, y=-20):
    return obj(name, at(x, y, 96, 96, (1, 1), (1, 1)),
               [img("ui_close", ray=True), {"type": "Button"}, {"type": "BtnSound"}])


# ---------------------------------------------------------------- sign-in

def sign_tile(i, rect, wide=False):
    p = f"Panel/Content/Day{i}"
    # Bottom up in a small tile: the claim button, the amount above it, the icon above that, so that the
    # button never hides what the day gives. The wide tile stacks its label, amount and button right of the icon.
    icon_box = at(-190 if wide else 0, -8 if wide else 30, 160, 160)
    kids = [
        obj("Bg", {"stretch": True}, [img("signBg0", sliced=True)]),
        obj("Day", at(0, -34, 220, 56, (0.5, 1)), [text(34, DARK)]),
        obj("IconBox", icon_box, None, [obj("Icon", at(0, 0, 64, 64), [img("coin")])]),
        obj("Cloth", at(-60 if not wide else -130, 50, 56, 56), [img("ui_sparkle")], active=False),
        obj("Num", at(150 if wide else 0, 120 if not wide else 0, 400 if wide else 230, 56, (0.5, 0) if not wide else (0.5, 0.5)),
            [text(46 if wide else 36, RED)]),
    ]
    if wide:
        kids.append(obj("Word", at(150, 56, 280, 90), [img("SignIn-CH3")]))
    kids.append(obj("Claimed", {"stretch": True}, [img("ui_white", color="#3a2410a0")],
                    [obj("Stamp", at(0, 30, 120, 120), [img("ui_stamp")]),
                     obj("Tick", at(0, 30, 64, 64), [img("ui_tick")]),
                     obj("Band", at(0, -98 if not wide else -78, 200, 52), [img("ui_tip", sliced=True)],
                         [label("Text", {"stretch": True}, "signin_claimed", 32)])], active=False))
    kids.append(obj("Claim", {"stretch": True},
                    [img("ui_white", ray=True, color="#ffffff00"), {"type": "Button"}, {"type": "BtnSound"}],
                    [obj("Glow", at(0, 0, rect["size"][0] + 40, rect["size"][1] + 40), [img("ui_glow", color="#fff3a060")],
                         None),
                     obj("Btn", at(150 if wide else 0, 52, 200, 70, (0.5, 0)), [img("ui_btn_green", sliced=True),
                          {"type": "Animator", "clips": [{"name": "beat", "transform": "pulse", "amplitude": 0.06,
                                                          "period": 0.9}]}],
                         [label("Label", {"stretch": True}, "signin_claim", 32)])], active=False))
    comp = {"type": "SignInItem", "icon": f"{p}/IconBox/Icon", "num": f"{p}/Num", "claimed": f"{p}/Claimed",
            "claim": f"{p}/Claim", "day": f"{p}/Day", "itemBg": f"{p}/Bg", "clothObj": f"{p}/Cloth"}
    if wide:
        comp["word"] = f"{p}/Word"
    return obj(f"Day{i}", rect, [comp], kids)


def sign_in():
    tiles = []
    w, h, gap = 270, 300, 24
    for i in range(6):
        row, col = divmod(i, 3)
        x = (col - 1) * (w + gap)
        y = 330 - row * (h + gap)
        tiles.append(sign_tile(i, at(x, y, w, h)))
    tiles.append(sign_tile(6, at(0, -330, 3 * w + 2 * gap, 260), wide=True))
    # The claim glow of a tile draws over its neighbours only inside the tile.
    content = obj("Content", at(0, -60, 880, 960), None, tiles)
    tip = label("Tip", at(0, -140, 820, 60, (0.5, 1)), "signin_tip", 34, BROWN)
    get = obj("PanelGet", {"stretch": True},
              [img("ui_white", ray=True, color="#000000c0"), {"type": "Button"}],
              [obj("Glow", at(0, 80, 640, 640), [img("ui_glow", color="#fff0a0ff"),
                    {"type": "Animator", "clips": [{"name": "spin", "transform": "rotate", "period": 6}]}]),
               label("Title", at(0, 420, 700, 90), "signin_get", 64, GOLD),
               obj("StaffObj", dict(at(0, 40, 300, 300), scale=[1.8, 1.8, 1]), None,
                   [obj("Cloth", at(0, 0, 128, 179), [img("cloth_fwy_hh_1", native=True)])]),
               label("Hint", at(0, -260, 800, 60), "signin_tap_close", 36, "#f4e6c8")], active=False)
    return window("PanelSignIn", {
        "content": "Panel/Content", "list": [f"Panel/Content/Day{i}" for i in range(7)],
        "staffObj": "PanelGet/StaffObj", "staffCloth": "PanelGet/StaffObj/Cloth"},
        ["Panel", "Quit", "PanelGet"],
        [panel(960, 1320, "signin_title", [tip, content]),
         obj("Quit", at(430, 610, 96, 96), [img("ui_close", ray=True), {"type": "Button"}, {"type": "BtnSound"}]),
         get])


# ---------------------------------------------------------------- online award

def online():
    reel_images = [obj(f"Img{i}", at(0, [152, 76, 0, -76, -152][i], 96, 76), [img(f"tiger{[2, 3, 4, 5, 6][i]}")])
                   for i in range(5)]
    reel = obj("Reel", at(0, 0, 200, 228), [{"type": "RectMask2D"},
                                            {"type": "ScollToDraw",
                                             "ArardImgArr": [f"Panel/tiger/Machine/Reel/Img{i}" for i in range(5)]}],
               reel_images)
    machine = obj("Machine", at(-40, 60, 300, 330), [img("ui_reel_frame", sliced=True)],
                  [obj("Window", at(0, 0, 210, 238), [img("ui_white", color="#fff8e8ff")]),
                   reel,
                   obj("Line", at(0, 0, 220, 6), [img("ui_white", color="#e0403080")])])
    lever = obj("hindle", at(190, 120, 60, 180, pivot=(0.5, 0.1)), [img("ui_lever")])
    get = button("Get", at(-210, -330, 320, 116), "ui_btn_green", "online_get")
    double = button("Double", at(180, -330, 380, 116), "ui_btn_purple", None,
                    extra=[{"type": "Animator", "clips": [{"name": "beat", "transform": "pulse", "amplitude": 0.06,
                                                           "period": 0.8}]}],
                    children=[obj("Ad", at(44, 0, 56, 56, (0, 0.5)), [img("ui_ad")]),
                              label("Label", at(30, 0, 300, 110), "online_double", 32, wrap=True)])
    tiger = obj("tiger", at(0, -110, 880, 400), None, [machine, get, double])
    amount = obj("AwardRect", at(0, 30, 600, 110), [img("ui_panel_inner", sliced=True)],
                 [obj("Icon", at(60, 0, 64, 64, (0, 0.5)), [img("coin")]),
                  obj("Num", at(40, 0, 440, 110), [text(60, RED, glyphs=True)])])
    # While the award is not due, the countdown and the gift waiting below it fill the machine's place.
    countdown = obj("Target", at(0, -120, 760, 70), [text(40, BROWN, glyphs=True)],
                    [obj("Gift", at(0, -200, 240, 240), [img("ui_icon_award"),
                          {"type": "Animator", "clips": [{"name": "bob", "transform": "bob", "amplitude": 8,
                                                          "period": 1.6}]}]),
                     obj("Shadow", at(0, -330, 200, 40), [img("ui_shadow")])])
    tip = label("Tip", at(0, -140, 800, 60, (0.5, 1)), "online_tip", 34, BROWN)
    temp = obj("TempMul", at(0, 25, 96, 76), [img("tiger2")], active=False)
    mask = obj("mask", {"stretch": True}, [img("ui_white", ray=True, color="#00000001")], active=False)
    body = panel(900, 1100, "online_title", [tip, obj("Glow", at(0, 200, 420, 420), [img("ui_glow", color="#fff2b080")]),
                                             amount, countdown, tiger,
                                             obj("hindleBase", at(160, -60, 60, 60), None, [lever]), temp,
                                             quit_button()])
    # The lever sits beside the machine; its base is where it turns.
    body["children"][-3]["children"][0]["rect"] = at(0, 0, 60, 180, pivot=(0.5, 0.1))
    body["children"][-3]["name"] = "hindle"
    body["children"][-3]["children"][0]["name"] = "Stick"
    return window("PanelOnLine", {
        "awardNumText": "Panel/AwardRect/Num", "awardTargetText": "Panel/Target", "awardRect": "Panel/AwardRect", "awardIcon": "Panel/AwardRect/Icon",
        "hindle": "Panel/hindle", "tempMul": "Panel/TempMul", "tiger": "Panel/tiger/Machine/Reel"},
        ["Panel", "Panel/tiger/Get", "Panel/tiger/Double", "Panel/Quit", "Panel/tiger", "Panel/hindle", "mask"],
        [body, mask])


# ---------------------------------------------------------------- currency mall

def pack_tile(index, root, w=440, h=330, timed=False, starter=False):
    p = f"{root}/Pack{index}"
    money_only = index in (3, 8)
    kids = [
        obj("Bg", {"stretch": True}, [img("ui_paper", sliced=True)]),
        # The paper's own red strip is too thin for a title: a taller strip of the same red holds the name,
        # two lines at most (the longest English names), inside the paper's 6-unit edge.
        obj("Band", at(0, -6, w - 12, BAND_H, (0.5, 1), (0.5, 1)), [img("ui_white", color=BAND_RED)],
            [obj("Name", {"stretch": True, "size": [-24, -8]}, [text(26, WHITE, wrap=True)])]),
        obj("Coins", at(-70 if not money_only else 0, 12, 200, 130), None,
            [obj("Icon", at(0, 30, 64, 64), [img("coin")]), obj("Num", at(0, -40, 220, 50), [text(34, RED)])]),
        obj("Money", at(90, 12, 200, 130), None,
            [obj("Icon", at(0, 30, 96, 80), [img("money1")]), obj("Num", at(0, -40, 200, 50), [text(34, RED)])]),
        obj("Tip", at(0, 62, w - 40, 44, (0.5, 0)), [text(30, BROWN, glyphs=True)]),
    ]
    claim_kids = [obj("Ad", at(30, 0, 56, 46, (0, 0.5)), [img("ui_ad")]),
                  obj("Price", at(24, 0, 250, 80), [text(34, WHITE)])]
    if timed or index == 12:
        claim_kids = [label("Label", {"stretch": True}, "ui_free" if index == 12 else "ui_watch_ad", 34)]
        if index != 12:
            claim_kids.insert(0, obj("Ad", at(24, 0, 48, 40, (0, 0.5)), [img("ui_ad")]))
            claim_kids[1]["rect"] = at(24, 0, 230, 80)
    claim = obj("Claim", at(0, 62, 280, 80, (0.5, 0)),
                [img("ui_btn_blue" if not (timed or index == 12) else "ui_btn_green", sliced=True, ray=True),
                 {"type": "Button"},
                 {"type": "BtnSound"},
                 {"type": "Animator", "clips": [{"name": "beat", "transform": "pulse", "amplitude": 0.07,
                                                 "period": 0.8}]}],
                claim_kids + [obj("Red", at(-6, -6, 36, 36, (1, 1)), [img("ui_reddot")], active=False)])
    kids.append(claim)
    kids.append(obj("SoldOut", {"stretch": True}, [img("ui_white", ray=True, color="#2a1a0c90")],
                    [obj("Stamp", at(0, 20, 120, 120), [img("ui_stamp")]),
                     label("Text", at(0, -60, 300, 60), "ui_sold_out", 40, GOLD)], active=False))
    if index in (10, 11, 13):
        kids.append(obj("Badge", at(-6, -88, 120, 70, (0, 1), (0, 1)), [img("ui_discount")]))
    comp = {"type": "PayAwardItem", "awardIndex": index, "tipText": f"{p}/Tip", "coinText": f"{p}/Coins/Num",
            "moneyText": f"{p}/Money/Num", "maskObj": f"{p}/SoldOut", "claimBtn": f"{p}/Claim",
            "redPoint": f"{p}/Claim/Red", "nameText": f"{p}/Band/Name"}
    if not (timed or index == 12):
        comp["payText"] = f"{p}/Claim/Price"
        comp["adObj"] = f"{p}/Claim/Ad"
    if index == 5:
        # The starter pack names its amounts in its own text only.
        kids[2]["active"] = False
        kids[3]["active"] = False
        kids.insert(2, obj("Gift", at(0, 12, 130, 130), [img("ui_icon_mall")]))
    if money_only:
        kids[2]["active"] = False
        kids[3]["rect"] = at(0, 12, 200, 130)
    if index in (6, 7) or (index == 0) or index == 2 or index == 10:
        kids[3]["active"] = False
        kids[2]["rect"] = at(0, 12, 220, 130)
    return obj(f"Pack{index}", at(0, 0, w, h, (0.5, 1)), [comp], kids)


def mall():
    root = "Panel/Scroll/Viewport/Content"
    order = [5, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12]
    tiles = [pack_tile(i, root, timed=i in (6, 7, 8, 9)) for i in order]
    content = obj("Content", {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, 0, 0], "size": [900, 2400]},
                  None, tiles)
    scroll = obj("Scroll", at(0, -70, 920, 1240), [{"type": "ScrollRect", "content": "Panel/Scroll/Viewport/Content",
                                                    "vertical": True, "horizontal": False}],
                 [obj("Viewport", {"stretch": True}, [{"type": "RectMask2D"}, img("ui_white", ray=True, color="#00000000")],
                      [content])])
    tip = label("Tip", at(0, -130, 860, 50, (0.5, 1)), "mall_tip", 32, BROWN)
    discount_tile = pack_tile(13, "Discount/Box", w=520, h=380)
    discount_tile["rect"] = at(0, -60, 520, 380)
    discount = obj("Discount", {"stretch": True}, [img("ui_white", ray=True, color="#000000b0")],
                   [obj("Box", at(0, 0, 640, 620), [img("ui_panel", sliced=True, ray=True)],
                        [obj("Title", at(0, 0, 460, 100, (0.5, 1)), [img("ui_panel_title", sliced=True)],
                             [label("Text", {"stretch": True}, "mall_discount", 46)]),
                         label("Tip", at(0, -120, 560, 50, (0.5, 1)), "mall_discount_tip", 30, BROWN),
                         discount_tile,
                         obj("DiscountClose", at(-16, -16, 90, 90, (1, 1), (1, 1)),
                             [img("ui_close", ray=True), {"type": "Button"}, {"type": "BtnSound"}])])],
                   active=False)
    items = [f"{root}/Pack{i}" for i in order] + ["Discount/Box/Pack13"]
    return window("PanelGetCoin", {"tipText": "Panel/Tip", "items": items, "tileContent": root,
                                   "columns": 2, "cellWidth": 440, "cellHeight": 330, "spacing": 20},
                  ["Panel", "Panel/Close", "Discount", "Discount/Box/DiscountClose"],
                  [panel(980, 1500, "mall_title", [tip, scroll, quit_button("Close")]), discount])


def write(name, data):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        f.write(f"// Written by make_rewards.py: the {name} window.\n")
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("PanelSignIn", sign_in())
    write("PanelOnLine", online())
    write("PanelGetCoin", mall())

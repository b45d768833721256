# Writes the mini-game window templates (balloon darts, maze ball, hair plucking) and the dart; the JSON is
# what ships, this script is how the layouts are kept.
#
#   /usr/bin/python3 content/templates/minigames/make_minigames.py
#
# Hand edits to a generated file are lost at the next run.
import json
import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import (BROWN, CREAM, DEEP_RED, WHITE, bar, button, close_button, counter, hint, image, label, node,  # noqa: E402
                rect, sub_panel, text, tier_marks, title)

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, obj, comment):
    path = os.path.join(HERE, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + comment + " Written by make_minigames.py.\n")
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def window(name, component, background, children):
    return node(name, rect(stretch=True), [component, image(background, raycast=True)], children)


def buy_panel(title_key, price_key, icon):
    return sub_panel("PanelBuy", (860, 780), [
        title(title_key, y=40),
        node("Icon", rect((0.5, 1), (0, -190), (180, 180)), [image(icon)]),
        button("Minus", rect((0.5, 0.5), (-240, 40), (120, 120)), "ui_minus"),
        node("Num", rect((0.5, 0.5), (0, 40), (280, 140)), [image("ui_panel_inner", sliced=True)],
             [label("NumText", rect(stretch=True), value="5", size=80, color=DEEP_RED)]),
        button("Plus", rect((0.5, 0.5), (240, 40), (120, 120)), "ui_plus"),
        node("Cost", rect((0.5, 0.5), (0, -90), (520, 80)), [], [
            node("Coin", rect((0.5, 0.5), (-120, 0), (72, 72)), [image("coin")]),
            label("CostText", rect((0.5, 0.5), (60, 0), (260, 80)), value="2500", size=56, color=BROWN,
                  align="MiddleLeft"),
        ]),
        label("Price", rect((0.5, 0.5), (0, -165), (760, 50)), price_key, size=32, color="#8a5a2b"),
        button("Buy", rect((0.5, 0), (0, 90), (380, 132)), "ui_btn_green", key="mg_buy", size=50),
    ])


def ad_panel(title_key, offer_key, plus_key):
    return sub_panel("PanelAd", (860, 740), [
        title(title_key, y=40),
        label("Label", rect((0.5, 1), (0, -150), (700, 50)), "mg_score_now", size=36, color="#8a5a2b"),
        label("AdScoreText", rect((0.5, 1), (0, -250), (600, 140)), value="0", size=120, color=DEEP_RED),
        label("Offer", rect((0.5, 0.5), (0, -60), (760, 60)), offer_key, size=38),
        button("AdBuy", rect((0.5, 0), (-195, 90), (350, 132)), "ui_btn_yellow", key=plus_key, size=44, icon="ui_ad"),
        button("EndGame", rect((0.5, 0), (195, 90), (350, 132)), "ui_btn_blue", key="mg_end", size=46),
    ])


def result_panel(fills, rewards, extra=()):
    width = 720
    return sub_panel("PanelResult", (900, 880), [
        title("mg_result_title", y=40),
        label("Label", rect((0.5, 1), (0, -150), (700, 50)), "mg_score", size=36, color="#8a5a2b"),
        label("ResultScoreText", rect((0.5, 1), (0, -255), (600, 150)), value="0", size=130, color=DEEP_RED),
        bar("Bar", rect((0.5, 0.5), (0, 40), (width + 20, 60)), "Slider"),
        node("Marks", rect((0.5, 0.5), (0, -30), (width, 120)), [], tier_marks(width, fills, rewards)),
        node("btns", rect((0.5, 0), (0, 0), (860, 330)), [], [
            button("Upgrade", rect((0.5, 0), (0, 190), (440, 120)), "ui_btn_yellow", key="mg_upgrade", size=44,
                   icon="ui_ad"),
            button("Result", rect((0.5, 0), (0, 50), (440, 120)), "ui_btn_green", key="mg_collect", size=48),
        ]),
        *extra,
    ])


def hud(title_key, count_key):
    return node("Hud", rect(stretch=True), [], [
        title(title_key, y=-120, width=600),
        counter("Score", rect((0, 1), (200, -300), (300, 150)), "mg_score"),
        counter("Count", rect((1, 1), (-200, -300), (300, 150)), count_key),
    ])


# --- balloon darts -------------------------------------------------------------------------------------

SLIDER_BALLON = [0, 0.2, 0.4, 0.6, 0.8, 1.0]


def balloon_positions():
    # One in the middle, seven on the inner ring, thirteen on the outer one: 21 on the disk.
    pts = [(0, 0)]
    for i in range(7):
        a = math.radians(90 + i * 360 / 7)
        pts.append((round(185 * math.cos(a)), round(185 * math.sin(a))))
    for i in range(13):
        a = math.radians(90 + 360 / 26 + i * 360 / 13)
        pts.append((round(345 * math.cos(a)), round(345 * math.sin(a))))
    return pts


def ballon_window():
    balloons = []
    for i, (x, y) in enumerate(balloon_positions()):
        balloons.append(node(f"Ballon{i}", rect((0.5, 0.5), (x, y), (104, 135)), [
            image(f"ballon{i % 3}"),
            {"type": "Animator", "clips": [{"name": "pop", "bool": "pop", "frames": ["mg_pop0", "mg_pop1", "mg_pop2"],
                                            "fps": 12, "loop": False}]},
            {"type": "Ballon"},
            # The round part of the balloon, not its string.
            {"type": "CircleCollider2D", "radius": 48, "offset": [0, 16]},
        ]))
    game = node("Game", rect((0.5, 0.5), (0, 130), (1080, 1080)), [
        {"type": "DartMgr", "aim": "Game/Aim", "disk": "Game/Disk", "touch": "Touch",
         "scoreText": "Hud/Score/Value", "dartNumText": "Hud/Count/Value",
         "ballons": [f"Game/Disk/Ballon{i}" for i in range(21)],
         # The aim stays over the disk on a phone screen; a dart waits at the bottom.
         "border": 460, "dartAngleBorder": 30, "diskRotateSpeed": -30, "moveTime": 0.3, "dartInitPos": [0, -690]},
    ], [
        node("Stand", rect((0.5, 0.5), (0, -420), (260, 420)), [image("mg_disk_stand")]),
        node("Disk", rect((0.5, 0.5), (0, 0), (900, 900)), [image("mg_disk")], balloons),
        node("Aim", rect((0.5, 0.5), (0, 0), (140, 140)), [image("mg_aim")]),
    ])
    comp = {"type": "PanelBallon", "UIType": "Normal", "posZ": 0, "cameraKey": "UICamera", "dartMgr": "Game",
            "sliderBorder": SLIDER_BALLON,
            "objsList": ["PanelBuy", "PanelAd", "PanelResult", "PanelBuy/Box/Buy", "PanelAd/Box/AdBuy",
                         "PanelAd/Box/EndGame", "PanelResult/Box/btns/Result", "PanelResult/Box/btns/Upgrade",
                         "Close", "PanelBuy/Box/Minus", "PanelBuy/Box/Plus", "PanelResult/Box/btns",
                         "PanelBuy/Box/Num/NumText", "PanelBuy/Box/Cost/CostText", "PanelAd/Box/AdScoreText",
                         "PanelResult/Box/ResultScoreText", "PanelResult/Box/Bar/Slider"]}
    rewards = [("100", "coin")] + [(str(k), "money") for k in range(1, 6)]
    return window("PanelBallon", comp, "mg_bg_fair", [
        game,
        node("Touch", rect(stretch=True), [image("ui_white", color="#ffffff00", raycast=True), {"type": "MiniGameTouch"}]),
        hud("mg_ballon_title", "mg_darts"),
        hint("mg_dart_hint", y=70),
        buy_panel("mg_buy_darts", "mg_dart_price", "mg_dart_bundle"),
        ad_panel("mg_out_darts", "mg_ad_darts", "mg_plus5"),
        result_panel(SLIDER_BALLON, rewards),
        close_button(),
    ])


def dart():
    # Its pivot is the tip: where it lands is where it hits.
    return node("Dart", rect((0.5, 0.5), (0, 0), (66, 196), pivot=(0.5, 0.97)), [image("mg_dart")])


def main():
    write("PanelBallon", ballon_window(), "Balloon darts: the disk of 21 balloons, aim and darts, buy / ad / result panels.")
    write("Dart", dart(), "One dart of the balloon game (pooled).")


if __name__ == "__main__":
    main()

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
    # The backdrop is painted edge to edge: marked opaque, the rooms under a game are not drawn at all.
    return node(name, rect(stretch=True), [component, image(background, raycast=True, opaque=True)], children)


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
        node("Marks", rect((0.5, 0.5), (0, -40), (width, 150)), [], tier_marks(width, fills, rewards)),
        node("btns", rect((0.5, 0), (0, 0), (860, 340), pivot=(0.5, 0)), [], [
            button("Upgrade", rect((0.5, 0), (0, 230), (440, 120)), "ui_btn_yellow", key="mg_upgrade", size=44,
                   icon="ui_ad"),
            button("Result", rect((0.5, 0), (0, 90), (440, 120)), "ui_btn_green", key="mg_collect", size=48),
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


# --- maze ball -----------------------------------------------------------------------------------------

MAZE_W, MAZE_H = 3920, 1200      # the strip; its left edge sits on the screen's left edge at scroll 0
WALL = 40
SCORE_MAZE = [0, 120, 240, 360, 480, 600]
SLIDER_MAZE = [0, 0.2, 0.4, 0.6, 0.8, 1.0]


def wall(x0, y0, x1, y1, visible=True):
    # A wall from corner to corner in strip units (x from the strip's left edge, y from its middle).
    comps = [image("mg_maze_wall", sliced=True)] if visible else []
    comps.append({"type": "BoxCollider2D"})
    return node("Maze", rect((0, 0.5), ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0)), comps)


def maze_walls():
    top, bottom = MAZE_H / 2 - 24, -MAZE_H / 2 + 24
    walls = [wall(0, top, MAZE_W, MAZE_H / 2, False), wall(0, -MAZE_H / 2, MAZE_W, bottom, False),
             wall(0, -MAZE_H / 2, 24, MAZE_H / 2, False), wall(MAZE_W - 24, -MAZE_H / 2, MAZE_W, MAZE_H / 2, False)]
    # Eleven cross walls, each with a 280 gap low, high or in the middle: the ball snakes through them.
    gaps = "LHMLHLMHLHM"
    for k, g in enumerate(gaps):
        x = 460 + 300 * k
        x0, x1 = x - WALL / 2, x + WALL / 2
        if g == "L":
            walls.append(wall(x0, bottom + 280, x1, top))
        elif g == "H":
            walls.append(wall(x0, bottom, x1, top - 280))
        else:
            walls.append(wall(x0, 140, x1, top))
            walls.append(wall(x0, bottom, x1, -140))
    # A few ledges off the cross walls make the corridors bend.
    for x, y, length in [(1060, 300, 100), (1960, -300, 100), (2860, 300, 100), (1660, -160, -100), (2560, 160, -100)]:
        x0, x1 = (x, x + length) if length > 0 else (x + length, x)
        walls.append(wall(x0, y - WALL / 2, x1, y + WALL / 2))
    return walls


def maze_stars():
    spots = [(240, 380), (610, -380), (910, 380), (1210, -400), (1210, 400), (1510, -380), (1810, 380),
             (2110, -400), (2110, 400), (2410, -380), (2710, 380), (3010, -400), (3010, 400), (3310, -380)]
    stars = [node(f"MazeStar{i}", rect((0, 0.5), p, (64, 64)), [image("mg_maze_star"),
                                                               {"type": "CircleCollider2D", "radius": 26}])
             for i, p in enumerate(spots)]
    stars.append(node("MazeStarGoal", rect((0, 0.5), (3720, 0), (150, 150)),
                      [image("mg_maze_goal"), {"type": "CircleCollider2D", "radius": 48}]))
    return stars


def maze_checkpoints():
    # A flag mark in the middle of a corridor; passing anywhere through the corridor counts.
    return [node(f"safePos{i}", rect((0, 0.5), (x, 0), (72, 72)),
                 [image("mg_maze_safe"), {"type": "BoxCollider2D", "size": [60, MAZE_H - 60]}])
            for i, x in enumerate([240, 1210, 2110, 3010])]


def maze_window():
    stars = maze_stars()
    field = node("Field", rect((0.5, 0.5), (0, -60), (1080, MAZE_H)), [
        {"type": "Ball", "maze": "Field/MazeStrip", "rect": "Field/Ball", "hit": "Field/MazeStrip/Hit",
         "lastSafePos": "Field/MazeStrip/safePos0", "touch": "Touch", "scoreText": "Hud/Score/Value",
         "ballNumText": "Hud/Count/Value", "mazeStars": [f"Field/MazeStrip/{s['name']}" for s in stars]},
    ], [
        node("MazeStrip", rect((0, 0.5), (0, 0), (MAZE_W, MAZE_H), pivot=(0, 0.5)),
             [image("mg_maze_floor", imageType="Tiled")],
             maze_checkpoints() + maze_walls() + stars
             + [node("Hit", rect((0, 0.5), (0, 0), (120, 120)), [image("mg_maze_hit")])]),
        node("Ball", rect((0.5, 0.5), (-300, 0), (76, 76)), [
            image("mg_maze_ball"), {"type": "CircleCollider2D", "radius": 34, "moving": True},
            {"type": "TriggerRelay"}]),
    ])
    comp = {"type": "PanelMaze", "UIType": "Normal", "posZ": 0, "cameraKey": "UICamera", "ball": "Field",
            "scoreBorder": SCORE_MAZE, "sliderBorder": SLIDER_MAZE,
            "objsList": ["PanelBuy", "PanelAd", "PanelResult", "Success", "PanelBuy/Box/Buy", "PanelAd/Box/AdBuy",
                         "PanelAd/Box/EndGame", "PanelResult/Box/btns/Result", "PanelResult/Box/btns/Upgrade",
                         "Success/Box/PanelSuccess", "Close", "PanelBuy/Box/Minus", "PanelBuy/Box/Plus",
                         "PanelResult/Box/btns", "PanelBuy/Box/Num/NumText", "PanelBuy/Box/Cost/CostText",
                         "PanelAd/Box/AdScoreText", "PanelResult/Box/ResultScoreText", "PanelResult/Box/Bar/Slider"]}
    rewards = [("5000", "coin")] + [(str(k), "money") for k in range(1, 6)]
    fills = SLIDER_MAZE
    # Larger than the result box it lies on, which waits under it.
    success = sub_panel("Success", (940, 960), [
        title("mg_success_title", y=40),
        node("Goal", rect((0.5, 1), (0, -300), (300, 300)), [image("mg_maze_goal")]),
        label("Text", rect((0.5, 0.5), (0, -60), (800, 120)), "mg_success_text", size=42),
        button("PanelSuccess", rect((0.5, 0), (0, 90), (400, 132)), "ui_btn_green", key="mg_see_reward", size=48),
    ])
    buy = buy_panel("mg_buy_balls", "mg_ball_price", "mg_maze_balls")
    return window("PanelMaze", comp, "mg_bg_maze", [
        field,
        node("Touch", rect(stretch=True), [image("ui_white", color="#ffffff00", raycast=True), {"type": "MiniGameTouch"}]),
        hud("mg_maze_title", "mg_balls"),
        hint("mg_maze_hint", y=70),
        buy,
        ad_panel("mg_out_balls", "mg_ad_ball", "mg_plus1"),
        result_panel(fills, rewards),
        success,
        close_button(),
    ])


def main_maze():
    write("PanelMaze", maze_window(), "Maze ball: the long maze strip with walls, stars and checkpoints, buy / ad / result / success panels.")



# --- hair plucking -------------------------------------------------------------------------------------

# Where stray hairs grow on the face picture (its own pixels, 560 x 640 with the face 40 down, y down) and which way each points
# (degrees, counter-clockwise from straight up).
HAIR_SPOTS = [(170, 228, 15), (390, 228, -15), (420, 476, -128), (258, 384, 118), (302, 384, -118), (150, 424, 60),
              (410, 424, -60), (280, 566, 180), (226, 552, 148), (334, 552, -148), (36, 330, 90), (524, 330, -90),
              (120, 280, 40)]
FACE_SCALE = 1.25


def hair(i, sx, sy, rot):
    x, y = round((sx - 280) * FACE_SCALE), round((280 - sy) * FACE_SCALE)
    base = f"Face/Hair{i}"
    return node(f"Hair{i}", rect((0.5, 0.5), (x, y), (110, 200), pivot=(0.5, 0), rotation=rot), [
        # The hair's own box takes the presses, so a thin hair is easy to catch.
        image("ui_white", color="#ffffff00", raycast=True),
        {"type": "PluckHair", "image": base + "/Pic", "tip": base + "/Tip", "outDis": 30},
    ], [
        node("Pic", rect((0.5, 0), (0, 0), (30, 104), pivot=(0.5, 0)), [image("mg_hair")]),
        node("Tip", rect((0.5, 0), (0, 104), (80, 98), pivot=(0.5, 0)), [
            image("mg_hair_tip"),
            {"type": "Animator", "clips": [{"name": "bob", "transform": "bob", "amplitude": 14, "period": 0.7}]},
        ]),
    ])


def pluck_window():
    hairs = [hair(i, *spot) for i, spot in enumerate(HAIR_SPOTS)]
    comp = {"type": "PanelPluck", "UIType": "Normal", "posZ": 0, "cameraKey": "UICamera",
            "hairs": [f"Face/Hair{i}" for i in range(len(HAIR_SPOTS))], "slider": "Progress/Fill",
            "rate": "Rate",
            "objsList": ["Success", "Success/Box/PanelSuccess", "Success/Box/Reward/RewardText",
                         "Success/Box/Reward/RewardIcon"]}
    success = sub_panel("Success", (860, 760), [
        title("mg_pluck_success", y=40),
        node("Gift", rect((0.5, 1), (0, -230), (200, 200)), [image("ui_icon_award")]),
        label("Text", rect((0.5, 0.5), (0, -20), (760, 60)), "mg_pluck_reward", size=40),
        node("Reward", rect((0.5, 0.5), (0, -120), (520, 100)), [], [
            node("RewardIcon", rect((0.5, 0.5), (-110, 0), (86, 86)), [image("coin")]),
            label("RewardText", rect((0.5, 0.5), (90, 0), (260, 100)), value="+0", size=66, color=DEEP_RED,
                  align="MiddleLeft"),
        ]),
        button("PanelSuccess", rect((0.5, 0), (0, 80), (380, 132)), "ui_btn_green", key="mg_claim", size=50),
    ])
    return window("PanelPluck", comp, "mg_bg_pluck", [
        node("Title", rect(stretch=True), [], [title("mg_pluck_title", y=-120, width=620)]),
        node("Face", rect((0.5, 0.5), (0, 110), (round(560 * FACE_SCALE), round(640 * FACE_SCALE))),
             [image("mg_face")], hairs),
        bar("Progress", rect((0.5, 0), (0, 300), (800, 64)), "Fill", fill_sprite="ui_bar_fill_green"),
        label("Rate", rect((0.5, 0), (0, 385), (300, 80)), value="0%", size=56, color=CREAM),
        hint("mg_pluck_hint", y=110),
        success,
    ])


def main_pluck():
    write("PanelPluck", pluck_window(), "Hair plucking: the chef's face with its stray hairs, the progress bar and the prize panel.")


if __name__ == "__main__":
    main()
    main_maze()
    main_pluck()

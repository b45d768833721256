#!/usr/bin/python3
# Sets the balance numbers of both data workbooks (DataCH.xlsx and DataEN.xlsx, the same numbers in each) from
# the tables below, which were tuned by playing the real game with tools/pacing (see docs/pacing.md).
# Idempotent: it writes absolute values, so running it twice changes nothing the second time.
#   /usr/bin/python3 content/excel/authoring/retune.py
import os
import re

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
EXCEL = os.path.dirname(HERE)

# Restaurant rows by level: earning bonus %, offline hours, facility, service and food scores to reach the level.
RESTAURANT = {
    1: (0, 2, 0, 0, 0),
    2: (5, 1, 44, 11, 36),
    3: (10, 1, 45, 15, 48),
    4: (20, 1, 48, 20, 64),
    5: (60, 1, 62, 38, 92),
    6: (140, 1, 76, 54, 112),
    7: (210, 1, 103, 73, 112),
    8: (320, 1, 113, 84, 112),
    9: (430, 1, 125, 97, 127),
    10: (520, 1, 140, 108, 143),
    11: (580, 1, 238, 178, 238),
    12: (650, 1, 302, 227, 324),
    13: (720, 1, 389, 259, 432),
    14: (780, 1, 464, 313, 518),
    15: (840, 1, 562, 378, 626),
    16: (910, 1, 680, 454, 756),
    17: (980, 1, 821, 540, 907),
    18: (1040, 1, 983, 600, 1080),
    19: (1100, 1, 1166, 645, 1274),
    20: (1170, 1, 1270, 690, 1380),
}

# Hire prices of staff hired with coins.
STAFF_PRICE = {"fwy_ll": 1200}
# Staff upgrade prices: (first upgrade, step per level).
STAFF_UPGRADE = {}

# Recipe shop prices by the dish's tier (its first selling price tells the tier); the signature dishes sold for
# meal tickets keep theirs.
DISH_SHOP = {1: 800, 2: 2000, 3: 40000, 4: 400000, 5: 4000000}
# Upgrade prices to levels 2-5 by tier.
DISH_UPGRADE = {0: (200, 700, 1800, 4500)}

# Decoration prices and bonus values (%), by id.
DECORATION_PRICE = {
    # Booths: more tables within reach in the middle levels, where the earnings must outgrow the offline cap.
    "hall_ti1_1": 30000, "hall_ti2_1": 60000, "hall_ti3_1": 120000, "hall_ti4_1": 250000, "hall_ti5_1": 500000,
    "hall_ti6_1": 1000000, "hall_ti7_1": 2000000, "hall_ti8_1": 4000000,
}
DECORATION_BONUS = {
    # Offline earnings: half the first draft's, so that a session earns more than the collection it starts with.
    "hall_wall_2": 1, "hall_wall_3": 2, "hall_wall_4": 3, "hall_wall_5": 4, "hall_wall_6": 5,
    "hall_floor_2": 1, "hall_floor_3": 2, "hall_floor_4": 3, "hall_floor_5": 4, "hall_floor_6": 5,
    "hall_barCounter_2": 1, "hall_barCounter_3": 2, "hall_barCounter_4": 4, "hall_barCounter_5": 5,
    "hall_winCabinet_1": 1, "hall_winCabinet_2": 1, "hall_winCabinet_3": 2, "hall_winCabinet_4": 2,
    "hall_winCabinet_5": 3,
    "kitchen_floor_2": 1, "kitchen_floor_3": 2, "kitchen_floor_4": 3, "kitchen_wall_2": 1, "kitchen_wall_3": 2,
    "kitchen_wall_4": 3, "out_wall_2": 1, "out_wall_3": 2, "out_wall_4": 3, "out_wall_5": 4,
}

# Task rewards by task id: (currency word, amount).
TASK_REWARD = {}

R_BONUS, R_OFFLINE, R_FACILITY, R_SERVICE, R_FOOD = 3, 4, 5, 6, 7
S_ID, S_GET, S_FIRST_UPGRADE, S_STEP = 0, 6, 14, 15
D_ID, D_PRICE1, D_UPGRADES, D_CURRENCY, D_SHOP = 1, 8, (10, 13, 16, 19), 23, 24
C_ID, C_PRICE, C_BONUS = 0, 5, 11
T_ID, T_TYPE, T_TARGET, T_TEXT, T_CURRENCY, T_REWARD = 0, 2, 3, 1, 4, 5
SCORE_TASK = {"装饰评分": R_FACILITY, "服务评分": R_SERVICE, "美食评分": R_FOOD}
TIERS = [12, 30, 85, 300, 1200, 4000]    # the first selling price of each tier's main dishes


def tier_of(price1):
    return min(range(len(TIERS)), key=lambda t: abs(TIERS[t] - price1))


def rows(ws):
    return list(ws.iter_rows(min_row=2))


def retune(path):
    wb = openpyxl.load_workbook(path)
    old_targets = {}
    for row in rows(wb["Restaurant"]):
        level = row[0].value
        if level is None:
            continue
        old_targets[level] = {c: row[c].value for c in (R_FACILITY, R_SERVICE, R_FOOD)}
        if level in RESTAURANT:
            for c, v in zip((R_BONUS, R_OFFLINE, R_FACILITY, R_SERVICE, R_FOOD), RESTAURANT[level]):
                row[c].value = v
    new_targets = {r[0].value: {c: r[c].value for c in (R_FACILITY, R_SERVICE, R_FOOD)}
                   for r in rows(wb["Restaurant"]) if r[0].value is not None}
    for row in rows(wb["Staff"]):
        sid = row[S_ID].value
        if sid in STAFF_PRICE:
            kind = str(row[S_GET].value).split(",")[0]
            row[S_GET].value = "%s,%d" % (kind, STAFF_PRICE[sid])
        if sid in STAFF_UPGRADE:
            row[S_FIRST_UPGRADE].value, row[S_STEP].value = STAFF_UPGRADE[sid]
    for row in rows(wb["Dish"]):
        if row[D_ID].value is None or row[D_CURRENCY].value != "硬币":
            continue
        tier = tier_of(row[D_PRICE1].value)
        if tier in DISH_SHOP and row[D_SHOP].value:
            row[D_SHOP].value = DISH_SHOP[tier]
        if tier in DISH_UPGRADE:
            for c, v in zip(D_UPGRADES, DISH_UPGRADE[tier]):
                row[c].value = v
    for row in rows(wb["Decoration"]):
        did = row[C_ID].value
        if did in DECORATION_PRICE:
            row[C_PRICE].value = DECORATION_PRICE[did]
        if did in DECORATION_BONUS:
            row[C_BONUS].value = DECORATION_BONUS[did]
    # Score tasks ask for a level's target: they follow it, number in the text included.
    for row in rows(wb["Task"]):
        if row[T_ID].value is None:
            continue
        col = SCORE_TASK.get(row[T_TYPE].value)
        if col is not None:
            old = int(row[T_TARGET].value)
            level = next((lv for lv, t in old_targets.items() if t[col] == old), None)
            if level is not None and new_targets[level][col] != old:
                new = new_targets[level][col]
                row[T_TARGET].value = new if isinstance(row[T_TARGET].value, int) else str(new)
                row[T_TEXT].value = re.sub(r"(?<!\d)%d(?!\d)" % old, str(new), row[T_TEXT].value)
        if row[T_ID].value in TASK_REWARD:
            row[T_CURRENCY].value, row[T_REWARD].value = TASK_REWARD[row[T_ID].value]
    wb.save(path)


def main():
    for name in ("DataCH.xlsx", "DataEN.xlsx"):
        retune(os.path.join(EXCEL, name))


if __name__ == "__main__":
    main()

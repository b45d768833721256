# The game's numbers: price, score and bonus curves of dishes, staff, decorations, levels, crops and rewards.
import math

import tables as T

# ---------------------------------------------------------------- dishes
# Per tier: cost price, selling price at level 0, cooking seconds, shop price, first upgrade price, score at level 0.
DISH_TIER = [
    dict(cost=3, sold=12, make=3, price=0, up=400, score=2),
    dict(cost=8, sold=30, make=4, price=2500, up=1500, score=4),
    dict(cost=25, sold=85, make=5, price=25000, up=12000, score=7),
    dict(cost=70, sold=300, make=6, price=250000, up=100000, score=12),
    dict(cost=200, sold=1200, make=8, price=2500000, up=800000, score=20),
    dict(cost=600, sold=4000, make=10, price=25000000, up=5000000, score=32),
]
DISH_SOLD_MUL = [1.0, 1.6, 2.6, 4.0, 6.0]
DISH_SCORE_MUL = [1.0, 2.0, 3.0, 4.5, 6.5]
DISH_UP_MUL = [0, 1, 2.5, 6, 15]
PREMIUM_DISH_MONEY = 1500  # tier-5 signature dishes cost money instead of coins


def dish_rows():
    rows = []
    for order, (did, tier, premium, *_texts) in enumerate(T.DISHES, start=1):
        t = DISH_TIER[tier]
        # Drinks and staples cook faster but earn a little less than the cuisine's dishes.
        quick = did.startswith(("js_", "zs_"))
        make = max(2, t["make"] - (1 if quick else 0))
        sold = [round(t["sold"] * m * (0.9 if quick else 1.0)) for m in DISH_SOLD_MUL]
        scores = [round(t["score"] * m) for m in DISH_SCORE_MUL]
        ups = [t["up"] * m for m in DISH_UP_MUL]
        if tier == 0:
            cur, price = T.COIN, 0
        elif premium:
            cur, price = T.MONEY, PREMIUM_DISH_MONEY
        else:
            cur, price = T.COIN, t["price"]
        rows.append(dict(order=order, id=did, tier=tier, cost=t["cost"], sold=sold, scores=scores,
                         ups=ups, make=make, currency=cur, price=price))
    return rows


# ---------------------------------------------------------------- staff
# (hire price, work %, slack seconds, slack rewards, score, serve seconds, first upgrade price, price step,
#  work % per level, score per level)
STAFF_NUM = {
    "fwy_xm": (800, 5, 120, "硬币,50,80%;粮票,1,20%", 5, 5, 1500, 1500, 3, 3),
    "fwy_ll": (3000, 5, 150, "硬币,80,80%;粮票,1,20%", 6, 4, 4000, 3000, 3, 3),
    "fwy_dz": (20000, 8, 130, "硬币,200,85%;粮票,2,15%", 10, 5, 20000, 15000, 3, 5),
    "fwy_lw": (8000, 5, 160, "硬币,100,80%;粮票,1,20%", 6, 5, 8000, 6000, 3, 3),
    "fwy_lz": (15000, 5, 180, "硬币,150,80%;粮票,2,20%", 10, 5, 15000, 12000, 2, 5),
    "fwy_xw": (30000, 5, 150, "硬币,200,80%;粮票,2,20%", 10, 10, 30000, 20000, 3, 5),
    "fwy_yb": (60000, 3, 140, "硬币,300,80%;粮票,2,20%", 14, 3, 60000, 40000, 1, 7),
    "fwy_tt": (0, 8, 120, "硬币,500,75%;粮票,3,25%", 14, 5, 0, 0, 3, 6),
    "fwy_qq": (300000, 8, 150, "硬币,1000,80%;粮票,3,20%", 20, 4, 300000, 200000, 3, 9),
    "fwy_zs": (150000, 8, 160, "硬币,800,80%;粮票,3,20%", 18, 5, 150000, 100000, 3, 8),
    "fwy_dc": (3000000, 5, 180, "硬币,5000,80%;粮票,5,20%", 30, 5, 2000000, 1500000, 1, 14),
    "fwy_al": (20000000, 12, 150, "硬币,20000,80%;粮票,5,20%", 45, 5, 10000000, 8000000, 3, 20),
    "fwy_hh": (0, 2, 140, "硬币,2000,80%;粮票,5,20%", 20, 3, 0, 0, 1, 8),
    "fwy_cs": (0, 20, 200, "硬币,10000,70%;粮票,10,30%", 60, 5, 0, 0, 2, 20),
}
STAFF_SPEED = {0: 120, 1: 100, 2: 100, 3: 110, 4: 100, 5: 100, 6: 150}
# Service added by each member's second outfit.
CLOTH_SERVICE = {"fwy_xm": 10, "fwy_ll": 10, "fwy_dz": 15, "fwy_lz": 15, "fwy_yb": 20}


def staff_rows():
    rows = []
    for sid, type_icon, room, get_type, *_rest in T.STAFF:
        hire, work, moyu, awards, score, serve, up, step, wlv, slv = STAFF_NUM[sid]
        rows.append(dict(id=sid, typeIcon=type_icon, room=room, getType=get_type, price=hire, work=work,
                         moyu=moyu, awards=awards, score=score, serve=serve, up=up, step=step, wlv=wlv, slv=slv,
                         func=_rest[6], second=_rest[7], speed=STAFF_SPEED[type_icon]))
    return rows


# ---------------------------------------------------------------- decorations
# Per family: first price, price growth per step, score of the first piece, free first piece, money-priced last
# piece, bonus values (%) along the chain.
DECO_FAMILY = {
    ("hall", "wall"): dict(p=1500, g=6, s=3, free=True, bonus=[0, 2, 4, 6, 8, 10]),
    ("hall", "floor"): dict(p=1500, g=6, s=3, free=True, bonus=[0, 2, 4, 6, 8, 10]),
    ("hall", "window"): dict(p=1200, g=6, s=3, bonus=[2, 4, 6, 8, 10]),
    ("hall", "barCounter"): dict(p=3000, g=7, s=3, free=True, bonus=[0, 3, 5, 8, 10]),
    ("hall", "takeMeal"): dict(p=5000, g=9, s=3, free=True, bonus=[0, 1, 2, 3]),
    ("hall", "tableCommon"): dict(p=1200, s=2, bonus=[0, 5, 10, 15, 20, 25],
                                  ladder=[None, 3000, 15000, 80000, 400000, 2000000]),
    ("hall", "doorMat"): dict(p=800, g=8, s=2, bonus=[1, 2, 3, 4]),
    ("hall", "slogan1"): dict(p=2000, g=15, s=3, bonus=[1, 2, 3]),
    ("hall", "slogan2"): dict(p=2500, g=15, s=3, bonus=[1, 2, 3]),
    ("hall", "poster1"): dict(p=1000, g=9, s=2, bonus=[5, 10, 15, 20]),
    ("hall", "poster2"): dict(p=1000, g=9, s=2, bonus=[5, 10, 15, 20]),
    ("hall", "banner"): dict(p=3000, g=15, s=3, bonus=[1, 2, 3]),
    ("hall", "winCabinet"): dict(p=6000, g=7, s=4, money_last=600, bonus=[1, 2, 3, 4, 6]),
    ("hall", "fan"): dict(p=4000, g=9, s=3, bonus=[5, 10, 15, 20]),
    ("hall", "tableInterval"): dict(p=80000, s=5, bonus=[0, 5, 10, 15, 20, 25],
                                    ladder=[None, 200000, 1000000, 5000000, 20000000, 80000000]),
    ("hall", "pingfeng"): dict(p=20000, g=9, s=4, bonus=[5, 10, 15, 20]),
    ("kitchen", "floor"): dict(p=2000, g=8, s=2, free=True, bonus=[0, 2, 4, 6]),
    ("kitchen", "wall"): dict(p=2000, g=8, s=2, free=True, bonus=[0, 2, 4, 6]),
    ("kitchen", "cookBench"): dict(p=4000, g=6, s=3, free=True, money_last=800, bonus=[0, 2, 3, 5, 6, 8]),
    ("kitchen", "cuttingTable"): dict(p=2500, g=7, s=2, bonus=[1, 2, 3, 3, 4]),
    ("kitchen", "dishWasher"): dict(p=6000, g=7, s=3, bonus=[1, 2, 3, 3, 4]),
    ("kitchen", "cookTable"): dict(p=4000, g=9, s=2, free=True, bonus=[0, 1, 2, 3]),
    ("kitchen", "freezer"): dict(p=8000, g=7, s=3, bonus=[1, 2, 3, 3, 4]),
    ("out", "door"): dict(p=2000, g=6, s=3, free=True, money_last=500, bonus=[0, 1, 2, 3, 4, 5]),
    ("out", "window"): dict(p=1500, g=9, s=2, free=True, bonus=[0, 1, 2, 3]),
    ("out", "wall"): dict(p=2500, g=7, s=3, free=True, bonus=[0, 2, 4, 6, 8]),
    ("out", "signBoard"): dict(p=2500, g=6, s=3, free=True, bonus=[0, 2, 3, 4, 5, 6]),
    ("out", "tableWait"): dict(p=3000, s=2, bonus=[0, 20, 40, 60], ladder=[None, 8000, 60000, 400000]),
}
DECO_SCORE_GROWTH = 2.2  # each step of a chain scores this much more than the one before
FREE_TABLE_SLOTS = {("hall", 5), ("hall", 6), ("out", 4)}  # two dining tables and one bench at the start
# Price of the first piece of each further table: the dining room grows table by table.
TABLE_FIRST_PRICE = {
    "tableCommon": [0, 0, 2000, 5000, 12000, 30000],
    "tableInterval": [80000, 150000, 300000, 600000, 1200000, 2500000, 5000000, 10000000],
    "tableWait": [0, 12000],
}


def deco_id(room, family, slot_type, n):
    if family == "tableCommon":
        return "hall_tc%d_%d" % (slot_type - 4, n)
    if family == "tableInterval":
        return "hall_ti%d_%d" % (slot_type - 18, n)
    if family == "tableWait":
        return "out_tw%d_%d" % (slot_type - 3, n)
    return "%s_%s_%d" % (room, family, n)


def deco_icon(room, family, n):
    if family in ("tableCommon", "tableInterval", "tableWait"):
        return "%s_%s_%d" % (room, family, n)
    return "%s_%s_%d_icon" % (room, family, n)


def _round_price(v):
    if v < 1000:
        return int(round(v / 10.0) * 10)
    digits = int(math.log10(v)) - 1
    step = 10 ** digits
    return int(round(v / step) * step)


def deco_rows():
    """Slots and their chains with numbers, in workbook order."""
    slots = []
    same_family_seen = {}
    for room, stype, family, part_ch, part_en, func, d_ch, d_en, names in T.SLOTS:
        f = DECO_FAMILY[(room, family)]
        k = same_family_seen.get((room, family), 0)
        same_family_seen[(room, family)] = k + 1
        free_first = f.get("free", False) or (room, stype) in FREE_TABLE_SLOTS
        chain = []
        for n in range(1, len(names) + 1):
            if "ladder" in f:
                price = TABLE_FIRST_PRICE[family][k] if n == 1 else f["ladder"][n - 1]
            else:
                price = f["p"] * f["g"] ** (n - 1)
            currency = T.COIN
            if n == 1 and free_first:
                price = 0
            elif n == len(names) and f.get("money_last"):
                currency, price = T.MONEY, f["money_last"]
            else:
                price = _round_price(price)
            score = f["s"] * DECO_SCORE_GROWTH ** (n - 1)
            chain.append(dict(id=deco_id(room, family, stype, n), n=n, price=price, currency=currency,
                              score=round(score, 1), bonus=f["bonus"][n - 1], icon=deco_icon(room, family, n)))
        slots.append(dict(room=room, type=stype, family=family, func=func, chain=chain))
    return slots


# ---------------------------------------------------------------- levels
ACCOUNT = [0, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 135, 150, 165, 180]
OFFLINE_HOURS = [2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6]
RUBBISH_RATE = [5, 8, 10, 10, 12, 12, 14, 14, 15, 15, 16, 16, 18, 18, 18, 20, 20, 20, 22, 22]

# ---------------------------------------------------------------- crops
# (level needed from 1, ripe seconds, seed price, harvest coins)
CROP_NUM = [(2, 300, 20, 45), (2, 900, 40, 130), (3, 1800, 150, 510), (4, 3600, 800, 2600),
            (6, 7200, 4000, 13600), (8, 14400, 20000, 68000), (11, 28800, 120000, 408000),
            (15, 43200, 450000, 1530000)]


def seed_rates(level_index):
    """Seller's chances per crop at a level: crops usable at this or the next level, newest weighted most."""
    usable = [i for i, c in enumerate(CROP_NUM) if c[0] <= level_index + 2]
    weights = [1.0 + 0.8 * rank for rank in range(len(usable))]
    total = sum(weights)
    rates = [0.0] * len(CROP_NUM)
    for i, w in zip(usable, weights):
        rates[i] = round(w / total, 2)
    drift = round(1.0 - sum(rates), 2)
    rates[usable[-1]] = round(rates[usable[-1]] + drift, 2)
    return rates


# ---------------------------------------------------------------- rewards
ONLINE = [(60, T.COIN, 500), (180, T.MONEY, 5), (300, T.COIN, 2000), (600, T.MONEY, 10), (900, T.COIN, 8000),
          (1200, T.MONEY, 15), (1800, T.COIN, 30000), (3600, T.MONEY, 30)]

SIGN_IN = [  # rounds of seven; the staff member comes only in the first round, which is never repeated
    (T.COIN, 2000), (T.MONEY, 10), (T.COIN, 5000), ("cloth_fwy_xm_2", 1), (T.MONEY, 20), (T.COIN, 20000),
    ("fwy_hh", 1),
    (T.COIN, 10000), (T.MONEY, 20), (T.COIN, 30000), ("cloth_fwy_ll_2", 1), (T.MONEY, 30), (T.COIN, 80000),
    ("cloth_fwy_lz_2", 1),
    (T.COIN, 50000), (T.MONEY, 30), ("cloth_fwy_dz_2", 1), (T.COIN, 150000), (T.MONEY, 50), ("cloth_fwy_yb_2", 1),
    (T.MONEY, 100),
]

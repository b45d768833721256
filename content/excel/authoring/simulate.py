# A month of play, minute by minute: a fast first guess of the earnings and levels only. The real game, played
# by tools/pacing, is the judge (docs/pacing.md); this model re-states the rules and drifts from them.
# The income model follows the game's rules: groups arrive every 10 s x (1 - guest bonus), take a free table or
# walk away (Erlang loss over the unlocked tables), wait for a waiter three times (order, food, clearing), cook for
# the distinct dishes' times x (1 - cook bonus), eat 5 s x (1 - table bonus), and pay
# (1 + level bonus) x (selling - cost) per portion. Offline: (level + 2)^3 coins a minute x (1 + offline bonus).
import random

import balance as B
import tables as T

WALK_IN = 12.0        # seconds from the street centre to the table
WAITER_WALK = (4.0, 8.0, 4.0)  # walking seconds of the three waiter tasks (order, food via the pass, clearing)
CASHIER_WALK = 4.0
TAP_BILL = 6.0        # seconds an attentive player takes to tap a bill when no cashier is hired
SLACK_TAP = 10.0      # seconds a slacking member idles before the player taps it
PLOTS = 6             # backyard plots in the scene
CAISHEN_EVERY = 8.0   # minutes between god-of-wealth visits (240 s, alternating with the inspector)
CAISHEN_TAPS = 40     # taps in his ten seconds
PEOPLE = 2.5          # average group size (uniform 1..4)

# The week of a player the numbers are tuned for: day 1 plays three hours from 10:00 and twenty minutes at 21:00;
# later days play three twenty-minute sessions (08:00, 13:00, 21:00). Minute 0 is day 1, 10:00.
def sessions(days=30):
    out = [(0, 180), (660, 680)]
    for d in range(2, days + 1):
        midnight = (d - 1) * 1440 - 600
        for h in (8, 13, 21):
            s = midnight + h * 60
            out.append((s, s + 20))
    return out


def level_targets():
    """Minutes of play after which each level (index 1..19) should be reached: level 2 after 15 minutes, level 5
    after the first three hours, level 10 at the end of day 3 and level 20 at the end of day 30."""
    anchors = {1: 15, 4: 175, 9: 318, 19: 1938}
    keys = sorted(anchors)
    out = {}
    for a, b in zip(keys, keys[1:]):
        ta, tb = anchors[a], anchors[b]
        for i in range(a, b + 1):
            out[i] = ta * (tb / ta) ** ((i - a) / (b - a))
    return out


def erlang_b(c, a):
    b = 1.0
    for k in range(1, c + 1):
        b = a * b / (k + a * b)
    return b


class Player:
    def __init__(self, task_rewards=None, seed=7):
        self.rng = random.Random(seed)
        self.dishes = B.dish_rows()
        self.staff = B.staff_rows()
        self.slots = B.deco_rows()
        self.coins, self.money = 5000, 100
        self.dish_level = {d["id"]: (0 if d["tier"] == 0 else -1) for d in self.dishes}
        self.staff_level = {s["id"]: -1 for s in self.staff}
        self.outfits = set()
        self.slot_n = {}  # (room, type) -> best owned chain position (1-based), 0 = empty
        for s in self.slots:
            self.slot_n[(s["room"], s["type"])] = 1 if s["chain"][0]["price"] == 0 else 0
        self.level = 0
        self.collections = 0
        self.played = 0
        self.shop = []
        self.task_rewards = task_rewards or {}
        self.requirements = {0: (0, 0, 0)}
        self.log = []  # (minute, level index, coins/min active, offline coins/min, facility, service, food)
        self.spent = 0
        self.earned = {"tables": 0.0, "offline": 0.0, "tasks": 0.0, "daily": 0.0, "other": 0.0, "farm": 0.0}

    # ------------------------------------------------------------ scores and bonuses
    def deco_in_use(self):
        for s in self.slots:
            n = self.slot_n[(s["room"], s["type"])]
            if n:
                yield s, s["chain"][n - 1]

    def facility(self):
        return int(sum(round(d["score"]) for _s, d in self.deco_in_use()))

    def service(self):
        tot = 0
        for s in self.staff:
            lv = self.staff_level[s["id"]]
            if lv >= 0:
                cloth = B.CLOTH_SERVICE.get(s["id"], 0) if s["id"] in self.outfits else 0
                tot += s["score"] + lv * s["slv"] + cloth
        return tot

    def food(self):
        return sum(d["scores"][self.dish_level[d["id"]]] for d in self.dishes if self.dish_level[d["id"]] >= 0)

    def staff_work(self, s):
        lv = self.staff_level[s["id"]]
        return 0.0 if lv < 0 else (s["work"] + s["wlv"] * lv) / 100.0

    def bonus(self, func):
        tot = sum(self.staff_work(s) for s in self.staff if s["func"] == func)
        for slot, d in self.deco_in_use():
            if slot["func"] == func and slot["family"] not in ("tableCommon", "tableInterval"):
                tot += d["bonus"] / 100.0
        return tot

    # ------------------------------------------------------------ income
    def table_income(self):
        owned = [d for d in self.dishes if self.dish_level[d["id"]] >= 0]
        waiters = [s for s in self.staff if s["typeIcon"] == 0 and self.staff_level[s["id"]] >= 0]
        if not waiters or not owned:
            return 0.0
        cashiers = [s for s in self.staff if s["typeIcon"] == 1 and self.staff_level[s["id"]] >= 0]
        tables = [d for slot, d in self.deco_in_use() if slot["family"] in ("tableCommon", "tableInterval")]
        per_guest = sum((lo + hi) / 2.0 for lo, hi in
                        (map(int, g[3].split(",")) for g in T.GUESTS)) / len(T.GUESTS)
        portions = PEOPLE * per_guest
        distinct = min(portions, len(owned))
        profit = sum(d["sold"][self.dish_level[d["id"]]] - d["cost"] for d in owned) / len(owned)
        make = sum(d["make"] for d in owned) / len(owned)
        cook = distinct * make * max(0.0, 1 - self.bonus("DownCookTime"))
        eat = sum(5.0 * (1 - d["bonus"] / 100.0) for d in tables) / len(tables)
        sw = sum(s["serve"] * max(0.0, 1 - self.staff_work(s)) for s in waiters) / len(waiters)
        avail_w = sum(s["moyu"] / (s["moyu"] + SLACK_TAP) for s in waiters)
        waiter_task = (sum(WAITER_WALK) + 3 * sw) / 3.0
        if cashiers:
            pay = CASHIER_WALK + sum(s["serve"] * max(0.0, 1 - self.staff_work(s)) for s in cashiers) / len(cashiers)
        else:
            pay = TAP_BILL
        arrival = 6.0 / max(0.1, 1 - self.bonus("UpGuestSpeed"))  # groups a minute
        x = arrival * 0.5
        for _ in range(30):
            rho = min(0.95, x * 3 * waiter_task / 60.0 / avail_w)
            wait = 3 * waiter_task * rho / (1 - rho) / avail_w
            occupancy = WALK_IN + sum(WAITER_WALK) + 3 * sw + cook + eat + pay + wait
            a = arrival * occupancy / 60.0
            x_new = arrival * (1 - erlang_b(len(tables), a))
            x_new = min(x_new, 0.95 * avail_w * 60.0 / (3 * waiter_task))
            x = 0.5 * x + 0.5 * x_new
        return x * portions * profit * (1 + B.ACCOUNT[self.level] / 100.0)

    def offline_rate(self):
        return (self.level + 2) ** 3 * (1 + self.bonus("UpOfflineEarning"))

    def side_income(self):
        """Coins a minute from taps on slacking staff, rubbish, the god of wealth and the farm."""
        coins = money = 0.0
        for s in self.staff:
            if self.staff_level[s["id"]] < 0:
                continue
            per_min = 60.0 / (s["moyu"] + SLACK_TAP)
            for entry in s["awards"].split(";"):
                word, amount, rate = entry.split(",")
                v = per_min * int(amount) * int(rate[:2]) / 100.0
                if word == T.COIN:
                    coins += v
                else:
                    money += v
        coins += 0.6 * 10 * (self.level + 1)  # a piece of rubbish swept every couple of minutes
        if self.staff_level["fwy_cs"] < 0:
            coins += CAISHEN_TAPS * 0.95 * (self.level + 1) / CAISHEN_EVERY
            money += CAISHEN_TAPS * 0.05 / CAISHEN_EVERY
        return coins, money

    def farm_rate(self, max_ripe):
        if self.level < 1:
            return 0.0, 0
        best, best_ripe = 0.0, 0
        for need, ripe, sold, award in B.CROP_NUM:
            if need - 1 <= self.level and ripe <= max_ripe * 60:
                v = (award - sold) * PLOTS
                if v / ripe > best / max(best_ripe, 1):
                    best, best_ripe = v, ripe
        return best, best_ripe

    # ------------------------------------------------------------ buying
    def candidates(self):
        for d in self.dishes:
            lv = self.dish_level[d["id"]]
            if lv < 0 and d["id"] in self.shop:
                yield ("dish", d["id"]), d["currency"], d["price"]
            elif 0 <= lv < 4:
                yield ("dishup", d["id"]), T.COIN, d["ups"][lv + 1]
        for s in self.staff:
            lv = self.staff_level[s["id"]]
            if s["getType"] != 0:
                continue
            if lv < 0:
                yield ("hire", s["id"]), T.COIN, s["price"]
            elif lv < 9:
                yield ("staffup", s["id"]), T.COIN, s["up"] + lv * s["step"]
        for slot in self.slots:
            n = self.slot_n[(slot["room"], slot["type"])]
            if n < len(slot["chain"]):
                d = slot["chain"][n]
                yield ("deco", (slot["room"], slot["type"])), d["currency"], d["price"]

    def apply(self, item, undo=False):
        kind, key = item
        step = -1 if undo else 1
        if kind == "dish":
            self.dish_level[key] = -1 if undo else 0
        elif kind == "dishup":
            self.dish_level[key] += step
        elif kind == "hire":
            self.staff_level[key] = -1 if undo else 0
        elif kind == "staffup":
            self.staff_level[key] += step
        elif kind == "deco":
            self.slot_n[key] += step

    def value(self, base, item):
        f0, s0, d0, inc0, off0 = base
        self.apply(item)
        f, s, d = self.facility(), self.service(), self.food()
        inc = self.table_income() if item[0] != "deco" or self._deco_affects_income(item[1]) else inc0
        off = self.offline_rate()
        self.apply(item, undo=True)
        v = (f - f0) / (f0 + 30.0) + (s - s0) / (s0 + 30.0) + (d - d0) / (d0 + 30.0)
        v += 1.5 * (inc - inc0) / (inc0 + 30.0) + 0.5 * (off - off0) / (off0 + 30.0)
        return v

    def _deco_affects_income(self, key):
        slot = next(s for s in self.slots if (s["room"], s["type"]) == key)
        return slot["func"] in ("DownMealTime", "DownCookTime", "UpGuestSpeed")

    def shop_refresh(self):
        self.shop = self.rng.sample([d["id"] for d in self.dishes], 6)

    def buy_all(self):
        while True:
            base = (self.facility(), self.service(), self.food(), self.table_income(), self.offline_rate())
            best, best_v = None, 0.0
            for item, cur, price in self.candidates():
                wallet = self.coins if cur == T.COIN else self.money
                if price > wallet:
                    continue
                v = self.value(base, item) / max(price, 1)
                if cur == T.MONEY:
                    v /= 200.0  # money is scarce: spend it only where it buys a lot
                if v > best_v:
                    best, best_v, best_cur, best_price = item, v, cur, price
            if best is None:
                return
            if best_cur == T.COIN:
                self.coins -= best_price
                self.spent += best_price
            else:
                self.money -= best_price
            self.apply(best)

    # ------------------------------------------------------------ the month
    def run(self, days=30):
        targets = level_targets()
        last_end = None
        day_active = {}
        online_next = {}
        planted = (0.0, 0)
        plan = sessions(days)
        for idx, (start, end) in enumerate(plan):
            day = (start + 600) // 1440 + 1
            if last_end is not None:
                gap = start - last_end
                off = min(gap, B.OFFLINE_HOURS[self.level] * 60) * self.offline_rate()
                self.coins += off
                self.earned["offline"] += off
                value, ripe = planted
                if ripe and gap * 60 >= ripe:
                    self.coins += value
                    self.earned["farm"] += value
            if day not in day_active:
                day_active[day] = 0.0
                online_next[day] = 0
                cur, num = B.SIGN_IN[min(day - 1, len(B.SIGN_IN) - 7 + (day - 1) % 7)
                                     if day - 1 >= len(B.SIGN_IN) else day - 1]
                if cur == T.COIN:
                    self.coins += num
                    self.earned["daily"] += num
                elif cur == T.MONEY:
                    self.money += num
                elif cur.startswith("cloth_"):
                    self.outfits.add(cur[len("cloth_"):-2])
                elif self.staff_level[cur] < 0:
                    self.staff_level[cur] = 0
            for minute in range(start, end):
                if minute == 30:  # the ad-hired waiter
                    self.staff_level["fwy_tt"] = 0
                if minute % 5 == 0:
                    self.shop_refresh()
                inc = self.table_income()
                side_c, side_m = self.side_income()
                farm_v, farm_r = self.farm_rate(30)
                farm = farm_v / (farm_r / 60.0) if farm_r else 0.0
                self.coins += inc + side_c + farm
                self.money += side_m
                self.earned["tables"] += inc
                self.earned["other"] += side_c
                self.earned["farm"] += farm
                if self.staff_level["fwy_cs"] < 0 and minute >= 20 and int(minute) % int(CAISHEN_EVERY) == 0:
                    self.collections += 1
                    if self.collections >= 50:
                        self.staff_level["fwy_cs"] = 0
                day_active[day] += 1
                self.played += 1
                while online_next[day] < len(B.ONLINE):
                    due = sum(o[0] for o in B.ONLINE[:online_next[day] + 1]) / 60.0
                    if day_active[day] < due:
                        break
                    _s, cur, num = B.ONLINE[online_next[day]]
                    if cur == T.COIN:
                        self.coins += num
                        self.earned["daily"] += num
                    else:
                        self.money += num
                    online_next[day] += 1
                self.buy_all()
                nxt = self.level + 1
                if nxt < len(B.ACCOUNT) and self.played >= targets[nxt]:
                    self.requirements[nxt] = (self.facility(), self.service(), self.food())
                    self.level = nxt
                    reward = self.task_rewards.get(nxt, (0, 0))
                    self.coins += reward[0]
                    self.money += reward[1]
                    self.earned["tasks"] += reward[0]
                    self.log.append((minute, nxt, inc, self.offline_rate(), *self.requirements[nxt],
                                     self.snapshot()))
            last_end = end
            if idx + 1 < len(plan):
                planted = self.farm_rate(plan[idx + 1][0] - end)
        return self

    def snapshot(self):
        return dict(owned=sum(1 for v in self.dish_level.values() if v >= 0),
                    staff=sum(1 for v in self.staff_level.values() if v >= 0),
                    dish_levels=sum(max(v, 0) for v in self.dish_level.values()),
                    staff_levels=sum(max(v, 0) for v in self.staff_level.values()),
                    coins=self.coins, money=self.money, spent=self.spent,
                    decos=[(k, v) for k, v in self.slot_n.items()],
                    staff_ids=[k for k, v in self.staff_level.items() if v >= 0])


def max_scores():
    p = Player()
    for d in p.dishes:
        p.dish_level[d["id"]] = 4
    for s in p.staff:
        p.staff_level[s["id"]] = 9
        p.outfits.add(s["id"])
    for s in p.slots:
        p.slot_n[(s["room"], s["type"])] = len(s["chain"])
    return p.facility(), p.service(), p.food(), p.table_income()


if __name__ == "__main__":
    p = Player().run()
    print("max facility/service/food/income:", max_scores())
    for row in p.log:
        m, lv, inc, off, f, s, d, snap = row
        print("L%-2d at %7.0f min (day %2d)  active %9.0f/min  offline %7.0f/min  reqs F%5d S%5d D%5d"
              "  dishes %2d staff %2d spent %d" % (lv + 1, m, (m + 600) // 1440 + 1, inc, off, f, s, d,
                                                   snap["owned"], snap["staff"], snap["spent"]))
    print(p.earned)

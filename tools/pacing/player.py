# The simulated player: what it taps in a session, what it buys and when it levels the restaurant up.
import json
import time

from catalogue import MENU_TABS

KNOWN_WINDOWS = {"PanelHome", "PanelLoading", "PanelGuide"}
NEEDS = {"food": "needFood", "service": "needService", "facility": "needFacility"}


class Player:
    def __init__(self, game, cat, name, record):
        self.g = game
        self.cat = cat
        self.name = name
        self.record = record          # callbacks of the run (level-ups, purchases)
        self.shop = []
        self.shop_seen = -1e9
        self.skip = {}                # id -> clock seconds until which a purchase that failed is not retried
        self.shortcuts = {}           # what had to go through a console row instead of a tap
        self.ui_failures = {}
        self.session = None
        self.first_shop = None

    # --- reading the game -------------------------------------------------------------------------------------
    def state(self):
        return json.loads(self.g.ask("pacing-state"))

    def now(self):
        return int(self.g.ask("now")) / 1e7

    def tap(self, path):
        err = self.g.do("tap " + path)
        if err:
            key = path.split("/")[0] + "/" + path.split("/")[-1]
            self.ui_failures[key] = self.ui_failures.get(key, 0) + 1
        return err is None

    def reach(self, path):
        """Taps a control; when a tap cannot reach it, runs its click through the console instead (counted)."""
        if self.tap(path):
            return True
        if self.g.do("press " + path) is None:
            key = "press " + path.split("/")[0] + "/" + path.split("/")[-2]
            self.shortcuts[key] = self.shortcuts.get(key, 0) + 1
            return True
        return False

    def close(self, window):
        self.g.do("close " + window)

    def close_all(self, keep=()):
        for w in self.state()["windows"]:
            if w not in KNOWN_WINDOWS and w not in keep:
                self.close(w)
        self.g.do("wait 0.5")

    # --- the tutorial, pop-ups and rewards --------------------------------------------------------------------
    def tutorials(self, first=False):
        """Presses what each tutorial step asks for until no step comes any more."""
        steps = 0
        if first:
            while self.g.ask("pref GuideIsComplte") != "1" and steps < 200:
                if self.g.do("guide-wait 90") is None:
                    self.g.do("guide-next")
                steps += 1
            return steps
        if self.g.do("guide-wait 3"):
            return 0
        while steps < 200:
            self.g.do("guide-next")
            steps += 1
            if self.g.do("guide-wait 30"):
                break
        return steps

    def popups(self):
        if self.g.ask("guide") not in (None, "none"):
            self.tutorials()
        st = self.state()
        wins = set(st["windows"])
        if "PanelOffline" in wins:
            amount = self.g.ask("offline")
            if self.tap("PanelOffline/Panel/Get"):
                self.g.do("wait 1")
                if self.session is not None and amount not in (None, "none"):
                    self.session["offline"] += int(amount)
            else:
                self.close("PanelOffline")
        if "PanelSignIn" in wins:
            tile = (self.g.ask("signin") or "0 1").split()[0]
            if self.tap("PanelSignIn/Panel/Content/Day%s/Claim" % tile):
                self.g.do("wait 1")
                self.g.do("tap PanelSignIn/PanelGet")
        self.close_all()

    def chores(self, st):
        """Taps that keep the money coming: bills without a cashier, slacking staff, task rewards."""
        if "fwy_ll" not in st["staff"]:
            for i in st["bills"]:
                if self.g.do("poke bill HouseIn %d" % i) is None:
                    self.shortcuts["bill (poke bill)"] = self.shortcuts.get("bill (poke bill)", 0) + 1
        for sid in st["slacking"]:
            if self.g.do("poke staff " + sid) is None:
                self.shortcuts["slacking staff (poke staff)"] = self.shortcuts.get("slacking staff (poke staff)", 0) + 1
        self.close_all()
        if self.g.ask("reddot Task") == "true":
            if self.tap("PanelHome/TaskBar/Get"):
                self.g.do("wait 1")
                self.close_all()
        if self.g.ask("visitor caishen") == "present":
            if self.g.do("poke visitor caishen") is None:
                self.shortcuts["god of wealth (poke visitor)"] = self.shortcuts.get("god of wealth (poke visitor)", 0) + 1
                self.g.do("wait 0.5")
                for _ in range(40):
                    if self.g.do("tap PanelCaishen/Click"):
                        break
                self.close_all()
        if self.g.ask("award-left") == "0" and self.g.ask("active PanelHome/Award") == "true":
            if self.tap("PanelHome/Award"):
                self.g.do("wait 0.5")
                if self.tap("PanelOnLine/Panel/tiger/Get"):
                    self.g.do("wait 8")
                self.close_all()

    # --- levels and purchases ---------------------------------------------------------------------------------
    def level_up(self, st):
        if st["max"] or any(st[c] < st[n] for c, n in NEEDS.items()):
            return False
        if not self.tap("PanelHome/Level"):
            return False
        self.g.do("wait 0.5")
        ok = self.reach("PanelRestaurant/Panel/Upgrade")
        self.g.do("wait 1.5")
        self.close_all()
        if ok:
            self.tutorials()
            self.close_all()
            self.record.level_up(self.state()["level"])
        return ok

    def look_at_shop(self):
        if self.tap("PanelHome/Shop"):
            self.g.do("wait 0.5")
            offer = self.g.ask("shop")
            self.shop = offer.split("|") if offer and offer != "none" else []
            self.shop_seen = self.now()
            if self.first_shop is None:
                st = self.state()
                self.first_shop = [{"id": d, "price": self.cat.dishes[d]["unlockPrice"],
                                    "coins": self.cat.dishes[d]["unlockCurrency"] == 0, "owned": d in st["dishes"]}
                                   for d in self.shop if d in self.cat.dishes]
            self.close_all()

    def choose(self, st, cands):
        """What an unmet condition needs, the most per coin of what it can pay now; it saves when the cheapest
        such purchase is within three times its coins, else small change goes on what earns (new tables, the
        first staff, recipes above the menu's average) or raises a score."""
        need = {c: max(0, st[n] - st[c]) for c, n in NEEDS.items()}
        coins = st["coins"]
        now = self.now()
        # A recipe that sells for more than the menu's average raises what every table pays.
        menu = [self.cat.dishes[d]["soldPrice"][lv] - self.cat.dishes[d]["buyPrice"] for d, lv in st["dishes"].items()]
        menu_price = sum(menu) / len(menu) if menu else 0
        needed, spare = [], []
        for c in cands:
            if c["price"] <= 0 or c["gain"] <= 0 or self.skip.get(c["id"], 0) > now:
                continue
            useful = min(c["gain"], need[c["cond"]])
            earns = c.get("new_table") or (c["kind"] == "hire" and c["type"] in ("Cashier", "Waiter", "Chef")) \
                or (c["kind"] == "dish" and c["earn"] > menu_price)
            value = (useful + 0.2 * c["gain"]) / c["price"] * (3 if earns else 1)
            if useful > 0:
                needed.append((value, c))
            elif c["price"] <= (0.25 if earns else 0.1) * coins:
                spare.append((value, c))
        now_needed = [v for v in needed if v[1]["price"] <= coins]
        if now_needed:
            return max(now_needed, key=lambda v: v[0])[1]
        if needed and min(v[1]["price"] for v in needed) <= 3 * coins:
            return None             # saving: it is within reach soon
        return max(spare, key=lambda v: v[0])[1] if spare else None

    def buy_step(self):
        """Buys the best purchase if it can be paid now; False when the player saves instead."""
        st = self.state()
        if self.now() - self.shop_seen > 300:
            self.look_at_shop()
            st = self.state()
        cands = self.cat.candidates(st, self.shop)
        self.record.trace(st, cands)
        c = self.choose(st, cands)
        if not c or c["price"] > st["coins"]:
            return False
        before = st
        getattr(self, "buy_" + c["kind"])(c)
        self.close_all()
        after = self.state()
        if after["coins"] < before["coins"]:
            spent = before["coins"] - after["coins"]
            raised = [k for k in NEEDS if after[k] > before[k] and before[k] < before[NEEDS[k]]]
            self.record.purchase(c, spent, raised)
            return True
        self.skip[c["id"]] = self.now() + 120
        return False

    def buy_decoration(self, c):
        row = "PanelRenovation/Panel/List/Content/%s" % c["slot"]["key"]
        self.g.do("renovate " + c["id"])
        self.g.do("wait 3")                     # the list scrolls to the slot: a tenth of a second a row, 28 rows at most
        cell = row + "/Strip/Content/" + c["id"]
        if self.g.do("tap " + cell):
            self.g.do("drag %s/Strip -400 0" % row)
            self.g.do("wait 0.3")
            self.reach(cell)
        self.g.do("wait 0.3")
        self.reach("PanelDecoration/Panel/State2/Buy")
        self.g.do("wait 0.3")

    def _staff_dialog(self, c):
        if not self.tap("PanelHome/Staff"):
            return
        self.g.do("wait 0.5")
        row = "PanelStaff/Panel/List/Content/" + c["id"]
        for _ in range(3):
            if self.g.do("tap " + row) is None:
                break
            self.g.do("drag PanelStaff/Panel/List 0 500")
            self.g.do("wait 0.5")
        else:
            if not self.reach(row):
                return
        self.g.do("wait 0.3")
        self.reach("PanelStaffDescribe/Panel/Upgrade")
        self.g.do("wait 0.5")
        if self.g.ask("active PanelStaffDescribe/PanelGet") == "true":
            self.g.do("tap PanelStaffDescribe/PanelGet")

    buy_hire = _staff_dialog
    buy_train = _staff_dialog

    def buy_dish(self, c):
        if not self.tap("PanelHome/Shop"):
            return
        self.g.do("wait 0.5")
        offer = (self.g.ask("shop") or "").split("|")
        if c["id"] in offer:
            self.reach("PanelShop/Panel/Item%d/Buy" % offer.index(c["id"]))
            self.g.do("wait 0.3")
        self.shop = offer

    def buy_upgrade(self, c):
        if not self.tap("PanelHome/Menu"):
            return
        self.g.do("wait 0.5")
        self.reach("PanelMenu/Panel/Tabs/Strip/" + MENU_TABS[c["id"].split("_")[0]])
        self.g.do("wait 0.3")
        if self.reach("PanelMenu/Panel/List/Content/" + c["id"]):
            self.g.do("wait 0.3")
            self.reach("PanelDish/Box/Upgrade")
            self.g.do("wait 0.3")

    # --- a session --------------------------------------------------------------------------------------------
    def play(self, seconds, tick=5.0):
        """Plays until `seconds` of game time have passed from now."""
        end = self.now() + seconds
        while self.now() < end:
            self.popups()
            st = self.state()
            self.chores(st)
            st = self.state()
            if self.level_up(st):
                continue
            for _ in range(6):
                if not self.buy_step():
                    break
            left = end - self.now()
            if left > 0:
                self.g.do("wait %.2f" % min(tick, left))

# What can be bought and what it gives, read from the baked record sets the game itself loads.
import json
import os

ROOMS = {0: "OutDoor", 1: "HouseIn", 2: "kitchen"}
MENU_TABS = {"c": "ChuanCai", "h": "HuiCai", "jz": "JiangZeCai", "js": "JiuShui", "l": "LuCai",
             "my": "MinYueCai", "x": "XiangCai", "zs": "ZhuShi"}


class Catalogue:
    def __init__(self, data_dir):
        def load(name):
            with open(os.path.join(data_dir, name + ".json"), encoding="utf-8") as f:
                return json.load(f)

        self.levels = load("Restaurant")
        self.dishes = {d["id"]: d for d in load("Dish")}
        self.decorations = {d["id"]: d for d in load("Decoration")}
        self.staff = {s["id"]: s for s in load("Staff")}
        self.slots = []
        for p in load("DecorationPart"):
            chain = [x for x in p["decorationes"] if x]
            table = p["func"] == 0
            self.slots.append({"key": "%s_%d" % (ROOMS[p["room"]], p["type"]), "room": ROOMS[p["room"]],
                               "type": p["type"], "chain": chain, "table": table})

    def candidates(self, st, shop):
        """Every purchase open now for coins: (kind, id, price, condition, score gain, extra)."""
        out = []
        owned = set(st["owned"])
        for slot in self.slots:
            cur = st["slots"].get(slot["key"], "-1")
            nxt = next((d for d in slot["chain"] if d not in owned), None)
            if nxt is None:
                continue
            d = self.decorations[nxt]
            if d["currency"] != 0:
                continue
            base = self.decorations[cur]["score"] if cur in self.decorations else 0
            out.append({"kind": "decoration", "id": nxt, "price": d["price"], "cond": "facility",
                        "gain": d["score"] - base, "slot": slot, "new_table": slot["table"] and cur == "-1"})
        for sid, s in self.staff.items():
            if s["getType"] != 0:
                continue
            lv = st["staff"].get(sid)
            if lv is None:
                out.append({"kind": "hire", "id": sid, "price": s["price"], "cond": "service", "gain": s["score"],
                            "type": s["type"]})
            elif lv < 9:
                out.append({"kind": "train", "id": sid, "price": s["upgradePrice"] + lv * s["upgradeLevel"],
                            "cond": "service", "gain": s["upgradeScoreLevel"], "type": s["type"]})
        for did, lv in st["dishes"].items():
            d = self.dishes[did]
            if lv < 4:
                out.append({"kind": "upgrade", "id": did, "price": d["upgradePrice"][lv + 1], "cond": "food",
                            "gain": d["scores"][lv + 1] - d["scores"][lv],
                            "earn": d["soldPrice"][lv + 1] - d["soldPrice"][lv]})
        for slot_index, did in enumerate(shop):
            d = self.dishes.get(did)
            if not d or did in st["dishes"] or d["unlockCurrency"] != 0:
                continue
            out.append({"kind": "dish", "id": did, "price": d["unlockPrice"], "cond": "food", "gain": d["scores"][0],
                        "slot_index": slot_index, "earn": d["soldPrice"][0] - d["buyPrice"]})
        return out

#!/usr/bin/python3
# Lays out DataCH.xlsx, DataEN.xlsx and Language.xlsx from tables.py, balance.py and the simulated month.
# The committed workbooks are the source of truth; run this only to regenerate a balanced draft:
#   /usr/bin/python3 content/excel/authoring/build_workbooks.py
import os
import sys

import openpyxl

import balance as B
import language as L
import simulate as S
import tables as T

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
CH, EN = 0, 1


def round_half_up(v):
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def nice(v):
    """Rounds an amount to two significant digits, as a designer would write it."""
    v = int(v)
    if v < 100:
        return max(v, 1)
    step = 10 ** (len(str(v)) - 2)
    return int(round(v / step) * step)


# ------------------------------------------------------------------ calibration
def calibrate():
    first = S.Player().run()
    rates = {lv: inc for _m, lv, inc, *_rest in first.log}
    rates[0] = 60.0
    rewards = {}
    for lv in range(1, len(B.ACCOUNT)):
        # the tasks of a level pay about four minutes of that level's table earnings
        rewards[lv] = (nice(4 * 4 * rates.get(lv - 1, rates[0])), 10 + 5 * lv)
    second = S.Player(task_rewards=rewards).run()
    return first, second, rates


# ------------------------------------------------------------------ tasks
TASK_TEXT = {
    "UnlockDecoration": ("购买装饰“{name}”", "Buy the {name}"),
    "UnlockStaff": ("招聘{name}", "Hire {name}"),
    "Service": ("招待{n}桌客人", "Serve {n} tables"),
    "BuyDish": ("在菜谱商店购买{n}道新菜", "Buy {n} new recipes in the shop"),
    "DecorationScore": ("装饰评分达到{n}", "Reach a facility score of {n}"),
    "UpgradeDish": ("升级菜品{n}次", "Upgrade dishes {n} times"),
    "OwnStaff": ("拥有{n}名员工", "Have {n} staff members"),
    "Level": ("餐厅达到{n}级", "Raise the restaurant to level {n}"),
    "OwnDish": ("菜单上拥有{n}道菜", "Have {n} dishes on the menu"),
    "UpgradeStaff": ("升级员工{n}次", "Upgrade staff {n} times"),
    "ServiceScore": ("服务评分达到{n}", "Reach a service score of {n}"),
    "DishScore": ("美食评分达到{n}", "Reach a food score of {n}"),
}
TASK_TEXT_ONE = {"BuyDish": "Buy a new recipe in the shop", "UpgradeDish": "Upgrade a dish",
                 "UpgradeStaff": "Upgrade a staff member", "Service": "Serve a table",
                 "OwnStaff": "Have a staff member"}


HIREABLE = sum(1 for s in T.STAFF if s[3] in (0, 1))


def make_tasks(sim, rewards, deco_names, staff_names):
    rows = []
    last = {}

    def add(kind, target, reward, name=None):
        if isinstance(target, int) and kind in ("OwnDish", "OwnStaff", "DishScore", "DecorationScore",
                                                "ServiceScore"):
            if target <= last.get(kind, 0):
                kind, target = "Service", 10 * (2 + len(rows) // 5)  # nothing new to ask: serve guests instead
            else:
                last[kind] = target
        n = target
        ch = TASK_TEXT[kind][CH].format(n=n, name=name[CH] if name else "")
        if isinstance(n, int) and n == 1 and kind in TASK_TEXT_ONE:
            en = TASK_TEXT_ONE[kind]
        else:
            en = TASK_TEXT[kind][EN].format(n=n, name=name[EN] if name else "")
        rows.append(dict(id=len(rows) + 1, kind=kind, target=str(target), text=(ch, en), reward=reward))

    coin = lambda lv, share: (T.COIN, max(300, nice(rewards[max(lv, 1)][0] * share)))
    money = lambda lv: (T.MONEY, rewards[max(lv, 1)][1])
    # The first level walks the player through every screen once.
    add("OwnStaff", 1, (T.COIN, 300))
    add("Service", 3, (T.COIN, 300))
    add("BuyDish", 1, (T.COIN, 500))
    add("UpgradeDish", 1, (T.COIN, 500))
    add("UnlockDecoration", "hall_tc3_1", (T.MONEY, 10), deco_names["hall_tc3_1"])
    add("UnlockStaff", "fwy_ll", (T.COIN, 800), staff_names["fwy_ll"])
    add("Level", 2, (T.MONEY, 20))
    events = ["Service", "UpgradeDish", "BuyDish", "UpgradeStaff"]
    scores = ["DishScore", "DecorationScore", "ServiceScore"]
    reqs = sim.requirements
    snaps = {lv: snap for _m, lv, *_r, snap in sim.log}
    snaps[0] = sim.log[0][-1]
    for lv in range(1, len(B.ACCOUNT) - 1):
        nxt = lv + 1
        ev = events[(lv - 1) % 4]
        n_ev = {"Service": 10 + 10 * lv, "UpgradeDish": 2 + lv // 4, "BuyDish": 1 + lv // 8,
                "UpgradeStaff": 1 + lv // 6}[ev]
        add(ev, n_ev, coin(lv, 0.25))
        # something the simulated player bought on the way to the next level
        before, after = snaps[lv], snaps[nxt]
        new_staff = [s for s in after["staff_ids"] if s not in before["staff_ids"]
                     and next(x for x in T.STAFF if x[0] == s)[3] == 0]
        grown = [(k, v) for (k, v), (_k0, v0) in zip(after["decos"], before["decos"]) if v > v0]
        if lv % 3 == 1 and new_staff:
            add("UnlockStaff", new_staff[0], coin(lv, 0.25), staff_names[new_staff[0]])
        elif lv % 3 == 2 and grown:
            (room, stype), n = grown[-1]
            slot = next(s for s in B.deco_rows() if (s["room"], s["type"]) == (room, stype))
            did = slot["chain"][n - 1]["id"]
            add("UnlockDecoration", did, coin(lv, 0.25), deco_names[did])
        elif lv % 2 == 0 and before["staff"] < HIREABLE:
            # members hired with coins or the ad; the sign-in and the god of wealth come on their own
            add("OwnStaff", min(max(after["staff"], last.get("OwnStaff", 0) + 1), HIREABLE), coin(lv, 0.25))
        else:
            add("OwnDish", min(max(after["owned"], last.get("OwnDish", 10) + 1), len(T.DISHES)), coin(lv, 0.25))
        kind = scores[(lv - 1) % 3]
        idx = {"DecorationScore": 0, "ServiceScore": 1, "DishScore": 2}[kind]
        add(kind, reqs[nxt][idx], coin(lv, 0.25))
        other = scores[lv % 3]
        idx = {"DecorationScore": 0, "ServiceScore": 1, "DishScore": 2}[other]
        add(other, reqs[nxt][idx], money(lv))
        add("Level", nxt + 1, coin(lv, 0.25))
    return rows


# ------------------------------------------------------------------ sheets
HEAD = {
    "Restaurant": (["等级", "名称", "图标", "收益加成%", "离线时长(小时)", "装饰评分", "服务评分", "美食评分", "硬币(未用)",
                    "美食(未用)", "垃圾概率%", "罚款", "种子概率"],
                   ["Level", "Name", "Icon", "Bonus %", "Offline hours", "Facility", "Service", "Food",
                    "Coin (unused)", "Food (unused)", "Rubbish %", "Fine", "Seed chances"]),
    "Dish": (["序号", "ID", "名称", "描述", "类型", "菜系", "等级", "成本", "售价1", "评分1", "升2费用", "售价2", "评分2",
              "升3费用", "售价3", "评分3", "升4费用", "售价4", "评分4", "升5费用", "售价5", "评分5", "制作时间", "货币",
              "价格"],
             ["Order", "ID", "Name", "Description", "Kind", "Cuisine", "Level", "Cost", "Price 1", "Score 1",
              "Upgrade to 2", "Price 2", "Score 2", "Upgrade to 3", "Price 3", "Score 3", "Upgrade to 4", "Price 4",
              "Score 4", "Upgrade to 5", "Price 5", "Score 5", "Cook seconds", "Currency", "Shop price"]),
    "DecorationPart": (["功能", "槽位", "房间", "部位"] + ["装饰%d" % i for i in range(1, 11)],
                       ["Bonus", "Slot", "Room", "Part"] + ["Decoration %d" % i for i in range(1, 11)]),
    "Decoration": (["ID", "名称", "解锁条件", "解锁说明", "货币", "价格", "房间", "部位", "评分", "描述", "功能", "加成%",
                    "图标"],
                   ["ID", "Name", "Unlock", "Unlock text", "Currency", "Price", "Room", "Part", "Score",
                    "Description", "Bonus", "Bonus %", "Icon"]),
    "Staff": (["ID", "名称", "描述", "房间", "类型", "职责", "获得方式,价格", "速度", "功能", "能力%", "摸鱼间隔(秒)",
               "摸鱼奖励", "服务评分", "服务时间(秒)", "首次升级费用", "每级加价", "每级能力%", "每级评分", "头像",
               "默认服装", "第二套服装", "类型图标"],
              ["ID", "Name", "Description", "Room", "Type", "Duty", "Get type,price", "Speed", "Bonus", "Work %",
               "Slack after (s)", "Slack rewards", "Score", "Serve seconds", "First upgrade", "Price step",
               "Work % per level", "Score per level", "Icon", "Default outfit", "Second outfit", "Type icon"]),
    "Guest": (["ID", "名称", "点菜数量", "模板"], ["ID", "Name", "Dishes per guest", "Template"]),
    "Task": (["ID", "描述", "类型", "目标", "奖励货币", "奖励数量"],
             ["ID", "Text", "Type", "Target", "Reward currency", "Reward"]),
    "OnlineAward": (["ID", "间隔(秒)", "货币", "数量"], ["ID", "Seconds", "Currency", "Amount"]),
    "PayAward": (["价格", "展示", "硬币+粮票", "限购", "领取间隔(秒)", "道具ID", "领取方式", "每日弹出", "所需视频"],
                 ["Price", "Show", "Coins+money", "Buy limit", "Claim interval (s)", "Item id", "Claim mode",
                  "Pop-ups a day", "Ads needed"]),
    "Cloth": (["ID", "员工ID", "图标", "服务加成"], ["ID", "Staff ID", "Icon", "Service bonus"]),
    "SignIn": (["天数", "奖励类型", "数量"], ["Day", "Reward", "Amount"]),
    "Crop": (["所需等级", "种子名称", "ID", "成熟时间(秒)", "种子价格", "收获硬币"],
             ["Level needed", "Seed name", "ID", "Ripe seconds", "Seed price", "Harvest coins"]),
}
SHEET_ORDER = ["Restaurant", "Dish", "DecorationPart", "Decoration", "Staff", "Guest", "Task", "OnlineAward",
               "PayAward", "Cloth", "SignIn", "Notes", "Crop"]

# Gift packs: (price text, Chinese show, English show, coins, money, buy limit, claim interval, item id,
# claim mode, pop-ups a day, ads needed). Index 1 daily deal, 4 fallback of the not-enough window, 5 one-time
# starter pack, 6-9 timed free gifts, 12 the daily free gift, 13 the discount offer.
PACKS = [
    ("0.99", "2万硬币", "20,000 coins", 20000, 0, 5, 0, 0, 0, 0, 1),
    ("1.99", "每日特惠：5万硬币+20粮票", "Daily deal: 50,000 coins + 20 meal tickets", 50000, 20, 1, 0, 0, 0, 0, 1),
    ("2.99", "20万硬币", "200,000 coins", 200000, 0, 5, 0, 0, 0, 0, 2),
    ("2.99", "100粮票", "100 meal tickets", 0, 100, 3, 0, 0, 0, 0, 2),
    ("4.99", "100万硬币+50粮票", "1,000,000 coins + 50 meal tickets", 1000000, 50, 3, 0, 0, 0, 0, 3),
    ("0.99", "新手礼包：3万硬币+100粮票", "Starter pack: 30,000 coins + 100 meal tickets", 30000, 100, 1, 0, 5, 0, 0,
     1),
    ("", "免费硬币", "Free coins", 2000, 0, 3, 600, 0, 1, 0, 1),
    ("", "免费硬币", "Free coins", 10000, 0, 2, 1800, 0, 1, 0, 1),
    ("", "免费粮票", "Free meal tickets", 0, 10, 1, 3600, 0, 1, 0, 1),
    ("", "免费大礼", "Free big gift", 50000, 20, 1, 7200, 0, 1, 0, 1),
    ("9.99", "1000万硬币", "10,000,000 coins", 10000000, 0, 2, 0, 0, 2, 1, 5),
    ("19.99", "财神宝箱：1亿硬币+500粮票", "Fortune chest: 100,000,000 coins + 500 meal tickets", 100000000, 500,
     1, 0, 0, 2, 1, 8),
    ("", "每日免费礼包", "Daily free gift", 1000, 5, 1, 0, 0, 0, 0, 1),
    ("0.99", "限时折扣：500万硬币+100粮票", "Limited offer: 5,000,000 coins + 100 meal tickets", 5000000, 100, 1, 0,
     0, 0, 0, 2),
]

NOTES = [
    ("这张表不会被游戏读取。", "The game does not read this sheet."),
    ("货币和任务类型只有中文词：英文表也写“硬币”“粮票”和中文任务类型。",
     "Currencies and task types have Chinese words only: the English workbook uses them too."),
    ("第8、11张表（礼包、签到）按行号编号：中间不能有空行。",
     "Sheets 8 and 10 (packs, sign-in) are numbered by row: never leave a blank row inside them."),
    ("摸鱼奖励的概率写两位数字，例如 05%。", "Slack reward chances take two digits, e.g. 05%."),
    ("部位名称是存档键的一部分：上线后不要改名。", "Part names are part of saved keys: never rename them after release."),
    ("数值由 content/excel/authoring 的脚本推算，见 content/README.md。",
     "The numbers come from the scripts in content/excel/authoring; see content/README.md."),
]


def build(sim, rates):
    dishes = B.dish_rows()
    staff = B.staff_rows()
    slots = B.deco_rows()
    text = {}
    for did, _tier, _p, nch, nen, dch, den in T.DISHES:
        text[did] = ((nch, dch), (nen, den))
    deco_names = {}
    deco_meta = {}
    for (room, stype, family, pch, pen, func, dch, den, names), slot in zip(T.SLOTS, slots):
        for d in slot["chain"]:
            nm = names[d["n"] - 1]
            deco_names[d["id"]] = nm
            deco_meta[d["id"]] = (room, (pch, pen), func, (dch, den), slot)
    staff_names = {s[0]: (s[4], s[5]) for s in T.STAFF}
    rewards = {lv: (nice(4 * 4 * rates.get(lv - 1, rates[0])), 10 + 5 * lv) for lv in range(1, len(B.ACCOUNT))}
    tasks = make_tasks(sim, rewards, deco_names, staff_names)
    books = []
    for lang in (CH, EN):
        wb = openpyxl.Workbook()
        wb.remove(wb.active)
        sheets = {}
        for name in SHEET_ORDER:
            ws = wb.create_sheet(name)
            sheets[name] = ws
            if name in HEAD:
                ws.append(HEAD[name][lang])
        room_word = lambda r: T.ROOM[r][lang]
        func_word = lambda f: T.FUNC[f][lang]
        # levels
        for i in range(len(B.ACCOUNT)):
            f, s, d = sim.requirements.get(i, (0, 0, 0))
            fine = nice(2 * rates.get(i, rates[0]))
            rates_txt = ",".join(("%g" % r) for r in B.seed_rates(i))
            sheets["Restaurant"].append([i + 1, T.LEVEL_NAMES[i][lang], "restaurant_%d" % (i + 1), B.ACCOUNT[i],
                                         B.OFFLINE_HOURS[i], f, s, d, 0, 0, B.RUBBISH_RATE[i], fine, rates_txt])
        # dishes
        for d in dishes:
            key = d["id"].split("_")[0]
            cch, cen, kind = T.CUISINE[key]
            row = [d["order"], d["id"], text[d["id"]][lang][0], text[d["id"]][lang][1], T.FOOD_TYPE[kind][lang],
                   (cch, cen)[lang], 0, d["cost"]]
            for lv in range(5):
                row += [d["sold"][lv], d["scores"][lv]]
                if lv < 4:
                    row.append(int(d["ups"][lv + 1]))
            row += [d["make"], d["currency"], d["price"]]
            sheets["Dish"].append(row)
        # slots and decorations
        for (room, stype, family, pch, pen, func, dch, den, names), slot in zip(T.SLOTS, slots):
            ids = [c["id"] for c in slot["chain"]]
            sheets["DecorationPart"].append([func_word(func), stype + 1, room_word(room), (pch, pen)[lang]]
                                            + ids + [None] * (10 - len(ids)))
        for slot in slots:
            prev = None
            for c in slot["chain"]:
                room, part, func, desc, _s = deco_meta[c["id"]]
                nm = deco_names[c["id"]][lang]
                tier = T.TIER_WORDS[min(c["n"] - 1, len(T.TIER_WORDS) - 1)][lang]
                if prev is None:
                    unlock, unlock_txt = "0", ""
                else:
                    pn = deco_names[prev][lang]
                    unlock = prev
                    unlock_txt = ("拥有“%s”后解锁" % pn) if lang == CH else ("Unlocks once you own the %s" % pn)
                sheets["Decoration"].append([c["id"], nm, unlock, unlock_txt, c["currency"], c["price"],
                                             room_word(room), part[lang], round_half_up(c["score"]),
                                             desc[lang] + ("" if lang == CH else " ") + tier, func_word(func),
                                             c["bonus"], c["icon"]])
                prev = c["id"]
        # staff and outfits
        for s, meta in zip(staff, T.STAFF):
            sid = s["id"]
            second = "cloth_%s_2" % sid if s["second"] else None
            sheets["Staff"].append([sid, (meta[4], meta[5])[lang], (meta[8], meta[9])[lang], room_word(s["room"]),
                                    T.STAFF_TYPE[s["typeIcon"]][lang], (meta[6], meta[7])[lang],
                                    "%d,%d" % (s["getType"], s["price"]), s["speed"], func_word(s["func"]),
                                    s["work"], s["moyu"], s["awards"], s["score"], s["serve"], s["up"], s["step"],
                                    s["wlv"], s["slv"], "portrait_%s" % sid, "cloth_%s_1" % sid, second,
                                    s["typeIcon"]])
        for s in staff:
            for k in (1, 2):
                if k == 2 and not s["second"]:
                    continue
                cid = "cloth_%s_%d" % (s["id"], k)
                sheets["Cloth"].append([cid, s["id"], cid + "_icon", 0 if k == 1 else B.CLOTH_SERVICE[s["id"]]])
        for gid, gch, gen, order, kind in T.GUESTS:
            sheets["Guest"].append([gid, (gch, gen)[lang], order, "guest_" + kind])
        for t in tasks:
            target = int(t["target"]) if t["target"].isdigit() else t["target"]
            sheets["Task"].append([t["id"], t["text"][lang], T.TASK_WORD[t["kind"]], target, t["reward"][0],
                                   t["reward"][1]])
        for i, (sec, cur, num) in enumerate(B.ONLINE):
            sheets["OnlineAward"].append([i, sec, cur, num])
        for p in PACKS:
            sheets["PayAward"].append([p[0] or None, (p[1], p[2])[lang], "%d+%d" % (p[3], p[4])] + list(p[5:]))
        for i, (typ, num) in enumerate(B.SIGN_IN):
            label = ("第%d天" % (i + 1)) if lang == CH else ("Day %d" % (i + 1))
            sheets["SignIn"].append([label, typ, num])
        sheets["Notes"].append(["说明" if lang == CH else "Notes"])
        for n in NOTES:
            sheets["Notes"].append([n[lang]])
        for i, ((nch, nen), (need, ripe, sold, award)) in enumerate(zip(T.CROPS, B.CROP_NUM)):
            sheets["Crop"].append([need, (nch, nen)[lang], i, ripe, sold, award])
        books.append(wb)
    lang_wb = openpyxl.Workbook()
    ws = lang_wb.active
    ws.title = "Language"
    ws.append(["Key", "中文", "English"])
    for key, ch, en in L.CODE_KEYS + L.LAYOUT_KEYS:
        ws.append([key, ch, en])
    return books[0], books[1], lang_wb, tasks


def main():
    first, second, rates = calibrate()
    ch, en, lang, tasks = build(second, rates)
    ch.save(os.path.join(OUT, "DataCH.xlsx"))
    en.save(os.path.join(OUT, "DataEN.xlsx"))
    lang.save(os.path.join(OUT, "Language.xlsx"))
    print("wrote the workbooks: %d tasks" % len(tasks))
    for m, lv, inc, off, f, s, d, snap in second.log:
        print("level %2d after %5.0f min played (day %2d): %8.0f coins/min at the tables, offline %6.0f/min,"
              " needs F%d S%d D%d" % (lv + 1, S.level_targets()[lv], (m + 600) // 1440 + 1, inc, off, f, s, d))
    print({k: int(v) for k, v in second.earned.items()})


if __name__ == "__main__":
    sys.exit(main())

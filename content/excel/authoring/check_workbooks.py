#!/usr/bin/python3
# Checks the committed workbooks as the game will read them: sheet layout, word tables, ids the code depends on,
# sprite names the art draws, and that the Chinese and English workbooks hold the same ids and numbers.
#   /usr/bin/python3 content/excel/authoring/check_workbooks.py   (exit code 1 and a list of problems on failure)
import os
import re
import sys

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
EXCEL = os.path.dirname(HERE)

CURRENCY = {"硬币", "粮票"}
ROOM = [{"门口", "大堂", "厨房"}, {"Doorway", "Lobby", "lobby", "Kitchen"}]
FUNC = [{"减少用餐时间", "增加离线收益", "增加结账速度", "增加来客速率", "增加等待时间", "增加排队等待时间", "减少制作时间",
         "减少菜品制作时间", "增加洗碗速度", "服务速度提高", "增加清扫速度", "增加打扫速度"},
        {"Reduce meal times", "Increase offline revenue", "Increase checkout speed", "Increase visitor rate",
         "Increase the waiting time", "Reduce production time", "Increase the speed of dishwashing",
         "Increased speed of service", "Increase cleaning speed"}]
KIND = [{"菜品", "酒水", "主食"}, {"Dish", "Beverage", "Staple"}]
CUISINE = [["川菜", "徽菜", "江浙菜", "酒水", "鲁菜", "闽粤菜", "湘菜", "主食"],
           ["Sicuhan Cuisine", "Anhui Cuisine", "Jiangsu and Zhejiang Cuisine", "Beverage", "Shandong Cuisine",
            "Fujian Cantonese Cuisine", "Hunan Cuisine", "Staple"]]
TASK = ["解锁装饰", "解锁员工", "招待顾客", "购买菜谱", "装饰评分", "升级菜品", "招聘员工", "星级达到", "拥有菜品", "升级员工",
        "服务评分", "美食评分"]
STARTING = ["my_yscx", "x_zjd", "zs_mf", "zs_mt", "js_kl", "js_tgy", "jz_xhcy", "my_se", "c_myss", "jz_njky"]
SLOT_FAMILY = {
    "hall": {0: "wall", 1: "floor", 2: "window", 3: "barCounter", 4: "takeMeal", 11: "doorMat", 12: "slogan1",
             13: "slogan2", 14: "poster1", 15: "poster2", 16: "banner", 17: "winCabinet", 18: "fan", 27: "pingfeng",
             **{t: "tableCommon" for t in range(5, 11)}, **{t: "tableInterval" for t in range(19, 27)}},
    "kitchen": {0: "floor", 1: "wall", 2: "cookBench", 3: "cuttingTable", 4: "dishWasher", 5: "cookTable",
                6: "freezer"},
    "out": {0: "door", 1: "window", 2: "wall", 3: "signBoard", 4: "tableWait", 5: "tableWait"},
}
ROOM_KEY = {"门口": "out", "Doorway": "out", "大堂": "hall", "Lobby": "hall", "lobby": "hall", "厨房": "kitchen",
            "Kitchen": "kitchen"}
CODE_KEYS = {"kcwa": 0, "gg_sb": 0, "zxjl_sj": 1, "day": 1, "ts_gm": 2, "lpbgl": 0, "ybbgl": 0, "sr_ts": 0, "h": 0,
             "sd_sxsj": 1, "qdhq": 0, "yg_sj": 0, "yg_zp": 0, "js": 0, "rw_wc": 0, "rw_dc": 0, "rubbishTip": 0,
             "szzq": 1, "jiazhi": 1, "jbbg": 0, "dpdjts": 0, "dpdjts1": 0}
SHEETS = 13

problems = []


def bad(msg):
    problems.append(msg)


def text(v):
    return "" if v is None else str(v)


def rows(ws, end):
    """Data rows as the game reads them: 'skip', 'stop' or 'key'."""
    out = []
    for r in ws.iter_rows(min_row=2, values_only=True):
        empty = all(text(c).strip() == "" for c in r)
        if end == "skip" and empty:
            continue
        if end == "stop" and empty:
            break
        if end == "key" and text(r[0] if r else None) == "":
            break
        out.append(list(r))
    return out


def check_cells(book, ws):
    for r in ws.iter_rows(min_row=1):
        for c in r:
            if isinstance(c.value, float) and c.value.is_integer():
                bad("%s/%s!%s: whole number written as a float (%r) reads as '%s'" % (
                    book, ws.title, c.coordinate, c.value, c.value))
            if isinstance(c.value, str) and c.value != c.value.strip():
                bad("%s/%s!%s: stray blanks around %r" % (book, ws.title, c.coordinate, c.value))


def load(lang):
    name = "Data%s.xlsx" % lang
    wb = openpyxl.load_workbook(os.path.join(EXCEL, name))
    if len(wb.worksheets) != SHEETS:
        bad("%s: %d sheets, expected %d" % (name, len(wb.worksheets), SHEETS))
    for ws in wb.worksheets:
        check_cells(name, ws)
    ws = wb.worksheets
    return dict(
        name=name,
        restaurant=rows(ws[0], "skip"), dish=rows(ws[1], "stop"), part=rows(ws[2], "skip"),
        deco=rows(ws[3], "skip"), staff=rows(ws[4], "stop"), guest=rows(ws[5], "key"), task=rows(ws[6], "key"),
        online=rows(ws[7], "stop"), pay=rows(ws[8], "stop"), cloth=rows(ws[9], "stop"),
        signin=rows(ws[10], "stop"), crop=rows(ws[12], "key"),
        raw_counts=[ws[i].max_row - 1 for i in (8, 10)],
    )


def word(book, sheet, row, col, value, allowed):
    if text(value) not in allowed:
        bad("%s/%s row %d c%d: %r is not one of the table words" % (book, sheet, row, col, value))


def check_book(d, lang):
    n = d["name"]
    li = 0 if lang == "CH" else 1
    # restaurant
    if len(d["restaurant"]) < 20 or len(d["restaurant"]) % 5:
        bad("%s: %d restaurant rows, want at least 20 in tiers of five" % (n, len(d["restaurant"])))
    crops = len(d["crop"])
    prev = (0, 0, 0)
    for i, r in enumerate(d["restaurant"]):
        if r[2] != "restaurant_%d" % (i + 1):
            bad("%s/Restaurant row %d: icon %r" % (n, i + 1, r[2]))
        cur = tuple(r[5:8])
        if any(a < b for a, b in zip(cur, prev)):
            bad("%s/Restaurant row %d: targets fall below the previous level" % (n, i + 1))
        prev = cur
        rates = [float(x) for x in text(r[12]).split(",")]
        if len(rates) != crops or sum(rates) > 1.0001:
            bad("%s/Restaurant row %d: seed chances %r (one per crop, summing to at most 1)" % (n, i + 1, r[12]))
    # dishes
    ids = [r[1] for r in d["dish"]]
    for sid in STARTING + ["my_dzxlp"]:
        if sid not in ids:
            bad("%s: dish %s missing" % (n, sid))
    if len(ids) < 48 or len(set(ids)) != len(ids):
        bad("%s: %d dishes (unique: %d), want at least 48" % (n, len(ids), len(set(ids))))
    per = {}
    for i, r in enumerate(d["dish"], start=1):
        word(n, "Dish", i, 4, r[4], KIND[li])
        word(n, "Dish", i, 5, r[5], CUISINE[li])
        word(n, "Dish", i, 23, r[23], CURRENCY)
        per[r[5]] = per.get(r[5], 0) + 1
        for c in [0, 6, 7, 22, 24] + [9 + 3 * k for k in range(5)] + [10 + 3 * k for k in range(4)]:
            if not isinstance(r[c], int):
                bad("%s/Dish row %d c%d: %r is not a whole number" % (n, i, c, r[c]))
    for c in CUISINE[li]:
        if per.get(c, 0) < 4:
            bad("%s: cuisine %s has %d dishes, want 4" % (n, c, per.get(c, 0)))
    fallback = [r for r in d["dish"] if r[1] in STARTING and r[5] in (CUISINE[li][3], CUISINE[li][7])]
    if not fallback:
        bad("%s: no starting drink or staple" % n)
    # slots and decorations
    decos = {r[0]: r for r in d["deco"]}
    if len(decos) != len(d["deco"]):
        bad("%s: decoration ids repeat" % n)
    seen = {}
    free_tables = 0
    for i, r in enumerate(d["part"], start=1):
        word(n, "DecorationPart", i, 0, r[0], FUNC[li])
        word(n, "DecorationPart", i, 2, r[2], ROOM[li])
        room = ROOM_KEY.get(text(r[2]), "?")
        stype = r[1] - 1
        if (room, stype) in seen:
            bad("%s/DecorationPart row %d: slot %s %d twice" % (n, i, room, stype))
        seen[(room, stype)] = r
        family = SLOT_FAMILY.get(room, {}).get(stype)
        if family is None:
            bad("%s/DecorationPart row %d: no room ornament for slot %s %d" % (n, i, room, stype))
            continue
        chain = [text(x) for x in r[4:14]]
        while chain and chain[-1] == "":
            chain.pop()
        if not 3 <= len(chain) <= 10 or "" in chain:
            bad("%s/DecorationPart row %d: chain of %d" % (n, i, len(chain)))
        for k, did in enumerate(chain, start=1):
            dr = decos.get(did)
            if dr is None:
                bad("%s: slot %s %d names unknown decoration %s" % (n, room, stype, did))
                continue
            if ROOM_KEY.get(text(dr[6])) != room or text(dr[7]).lower() != text(r[3]).lower():
                bad("%s: decoration %s is not in slot %s/%s" % (n, did, room, r[3]))
            want_unlock = "0" if k == 1 else chain[k - 2]
            if text(dr[2]) != want_unlock:
                bad("%s: decoration %s unlock %r, want %r" % (n, did, dr[2], want_unlock))
            if family in ("tableCommon", "tableInterval", "tableWait"):
                icon = "%s_%s_%d" % (room, family, k)
            else:
                icon = "%s_%s_%d_icon" % (room, family, k)
            if dr[12] != icon:
                bad("%s: decoration %s icon %r, want %r" % (n, did, dr[12], icon))
            if family in ("tableCommon", "tableInterval") and k == 1 and dr[5] == 0:
                free_tables += 1
    for room, types in SLOT_FAMILY.items():
        for stype in types:
            if (room, stype) not in seen:
                bad("%s: slot %s %d missing" % (n, room, stype))
    if free_tables < 2:
        bad("%s: %d dining tables free at the start, want 2" % (n, free_tables))
    if seen.get(("out", 4)) and decos.get(text(seen[("out", 4)][4]), [0] * 6)[5] != 0:
        bad("%s: the first queue bench is not free" % n)
    parts = {}
    for (room, _t), r in seen.items():
        key = (room, text(r[3]).lower())
        if key in parts:
            bad("%s: part %r twice in %s (saved keys would collide)" % (n, r[3], room))
        parts[key] = 1
    for i, r in enumerate(d["deco"], start=1):
        word(n, "Decoration", i, 4, r[4], CURRENCY)
        word(n, "Decoration", i, 6, r[6], ROOM[li])
        word(n, "Decoration", i, 10, r[10], FUNC[li])
        if not isinstance(r[11], int) or not isinstance(r[5], int):
            bad("%s/Decoration row %d: price and bonus must be whole numbers" % (n, i))
    for ess in ("hall_wall_1", "hall_floor_1", "kitchen_floor_1", "kitchen_wall_1", "out_door_1"):
        if decos.get(ess, [0] * 6)[5] != 0:
            bad("%s: %s should be free at the start" % (n, ess))
    # staff and outfits
    staff = {r[0]: r for r in d["staff"]}
    cloth = {r[0]: r for r in d["cloth"]}
    types = sorted({r[21] for r in d["staff"]})
    if types != list(range(len(types))) or len(types) < 7:
        bad("%s: staff typeIcon values %r must run 0..n-1 over the seven duties" % (n, types))
    count = {t: sum(1 for r in d["staff"] if r[21] == t) for t in types}
    for t, want in ((0, 3), (1, 2), (2, 2), (3, 1), (4, 1), (5, 1), (6, 1)):
        if count.get(t, 0) < want:
            bad("%s: %d staff of type %d, want %d" % (n, count.get(t, 0), t, want))
    if len(staff) < 14:
        bad("%s: %d staff, want 14" % (n, len(staff)))
    get_types = {}
    for i, r in enumerate(d["staff"], start=1):
        sid = r[0]
        if not re.fullmatch(r"[a-z0-9_]+", sid):
            bad("%s: staff id %r" % (n, sid))
        word(n, "Staff", i, 3, r[3], ROOM[li])
        word(n, "Staff", i, 8, r[8], FUNC[li])
        parts6 = text(r[6]).split(",")
        if len(parts6) != 2 or not all(p.lstrip("-").isdigit() for p in parts6):
            bad("%s/Staff row %d: c6 %r is not 'getType,price'" % (n, i, r[6]))
        else:
            get_types.setdefault(int(parts6[0]), []).append(sid)
        for entry in text(r[11]).split(";"):
            p = entry.split(",")
            if len(p) != 3 or p[0] not in CURRENCY or not p[1].isdigit() or not re.fullmatch(r"\d\d%", p[2]):
                bad("%s/Staff row %d: slack reward %r (want word,amount,NN%%)" % (n, i, entry))
        if r[18] != "portrait_" + sid:
            bad("%s: staff %s portrait %r" % (n, sid, r[18]))
        if r[19] != "cloth_%s_1" % sid or r[19] not in cloth:
            bad("%s: staff %s default outfit %r" % (n, sid, r[19]))
        if r[20] not in (None, "") and (r[20] != "cloth_%s_2" % sid or r[20] not in cloth):
            bad("%s: staff %s second outfit %r" % (n, sid, r[20]))
    if get_types.get(2) != ["fwy_cs"]:
        bad("%s: the god of wealth fwy_cs must be the one member obtained by collection" % n)
    for g in (1, 3):
        if not get_types.get(g):
            bad("%s: no staff member of get type %d" % (n, g))
    for i, r in enumerate(d["cloth"], start=1):
        if r[1] not in staff or r[2] != r[0] + "_icon" or not re.fullmatch(r"cloth_%s_[12]" % re.escape(r[1]), r[0]):
            bad("%s/Cloth row %d: %r" % (n, i, r[:3]))
    # guests
    if len(d["guest"]) < 6:
        bad("%s: %d guest kinds, want 6" % (n, len(d["guest"])))
    for i, r in enumerate(d["guest"], start=1):
        lo_hi = text(r[2]).split(",")
        if len(lo_hi) != 2 or int(lo_hi[0]) > int(lo_hi[1]) or int(lo_hi[0]) < 1:
            bad("%s/Guest row %d: dishes per guest %r" % (n, i, r[2]))
        if not re.fullmatch(r"guest_[a-z]+", text(r[3])):
            bad("%s/Guest row %d: template %r" % (n, i, r[3]))
    # tasks
    if len(d["task"]) < 60:
        bad("%s: %d tasks, want 60" % (n, len(d["task"])))
    used = set()
    for i, r in enumerate(d["task"], start=1):
        word(n, "Task", i, 2, r[2], TASK)
        word(n, "Task", i, 4, r[4], CURRENCY)
        used.add(r[2])
        if r[2] == "解锁装饰" and r[3] not in decos:
            bad("%s/Task row %d: unknown decoration %r" % (n, i, r[3]))
        elif r[2] == "解锁员工" and (r[3] not in staff or text(staff[r[3]][6]).split(",")[0] != "0"):
            bad("%s/Task row %d: %r is not a member hired with coins" % (n, i, r[3]))
        elif r[2] not in ("解锁装饰", "解锁员工") and not isinstance(r[3], int):
            bad("%s/Task row %d: target %r is not a number" % (n, i, r[3]))
    if used != set(TASK):
        bad("%s: task kinds never used: %s" % (n, sorted(set(TASK) - used)))
    # online awards, packs, sign-in, crops
    if len(d["online"]) < 6:
        bad("%s: %d online awards, want 6" % (n, len(d["online"])))
    for i, r in enumerate(d["online"], start=1):
        word(n, "OnlineAward", i, 2, r[2], CURRENCY)
    if len(d["pay"]) < 14 or d["raw_counts"][0] != len(d["pay"]):
        bad("%s: %d gift packs (blank rows inside?), want 14" % (n, len(d["pay"])))
    for i, r in enumerate(d["pay"]):
        if "+" not in text(r[2]):
            bad("%s/PayAward pack %d: amounts %r need '+'" % (n, i, r[2]))
        if r[4] and r[4] > 0 and i <= 5:
            bad("%s/PayAward pack %d: timed packs must come after pack 5" % (n, i))
    if d["pay"][12][4] or text(d["pay"][12][0]) or d["pay"][12][3] != 1:
        bad("%s: pack 12 must be the free daily gift (no price, not timed, once a day)" % n)
    if d["pay"][5][5] != 5 or d["pay"][5][3] != 1:
        bad("%s: pack 5 must be the one-time starter pack (item 5, limit 1)" % n)
    if d["pay"][1][3] != 1:
        bad("%s: pack 1 must be the once-a-day deal" % n)
    if not text(d["pay"][4][0]):
        bad("%s: pack 4, the not-enough fallback, needs a price" % n)
    sig = d["signin"]
    if len(sig) < 14 or len(sig) % 7 or d["raw_counts"][1] != len(sig):
        bad("%s: %d sign-in rows, want whole rounds of 7 (at least 2)" % (n, len(sig)))
    kinds = set()
    for i, r in enumerate(sig, start=1):
        t = text(r[1])
        if len(t) <= 2:
            word(n, "SignIn", i, 1, t, CURRENCY)
            kinds.add(t)
        elif t.startswith("cloth"):
            if t not in cloth:
                bad("%s/SignIn row %d: unknown outfit %s" % (n, i, t))
            kinds.add("cloth")
        else:
            if t not in staff:
                bad("%s/SignIn row %d: unknown staff %s" % (n, i, t))
            if i > len(sig) - 7:
                bad("%s/SignIn row %d: a staff reward in the repeating last round would reset its level" % (n, i))
            kinds.add("staff")
    if kinds != CURRENCY | {"cloth", "staff"}:
        bad("%s: sign-in lacks some reward kinds: %s" % (n, kinds))
    if len(d["crop"]) < 6:
        bad("%s: %d crops, want 6" % (n, len(d["crop"])))
    for i, r in enumerate(d["crop"]):
        if r[2] != i:
            bad("%s/Crop row %d: id %r must be the row position %d" % (n, i + 1, r[2], i))


def signature(d):
    """Every id and number of a workbook, without the translated texts."""
    def nums(r):
        return [c for c in r if isinstance(c, (int, float))]
    return dict(
        restaurant=[nums(r) + [r[2], r[12]] for r in d["restaurant"]],
        dish=[[r[0], r[1]] + nums(r) + [r[23]] for r in d["dish"]],
        part=[[r[1]] + r[4:14] for r in d["part"]],
        deco=[[r[0], r[2], r[4], r[5], r[8], r[11], r[12]] for r in d["deco"]],
        staff=[[r[0], r[6], r[11], r[18], r[19], r[20]] + nums(r) for r in d["staff"]],
        guest=[[r[0], r[2], r[3]] for r in d["guest"]],
        task=[[r[0], r[2], r[3], r[4], r[5]] for r in d["task"]],
        online=d["online"], pay=[[r[0], r[2]] + r[3:9] for r in d["pay"]],
        cloth=d["cloth"], signin=[r[1:] for r in d["signin"]], crop=[[r[0]] + r[2:] for r in d["crop"]],
    )


def check_language():
    wb = openpyxl.load_workbook(os.path.join(EXCEL, "Language.xlsx"))
    ws = wb.worksheets[0]
    check_cells("Language.xlsx", ws)
    keys = {}
    for i, r in enumerate(rows(ws, "key"), start=2):
        k, ch, en = text(r[0]), text(r[1]), text(r[2])
        if k in keys:
            bad("Language.xlsx row %d: key %s repeats (the load would stop)" % (i, k))
        keys[k] = (ch, en)
        if not ch or not en:
            bad("Language.xlsx row %d: %s lacks a text" % (i, k))
        for lang_text in (ch, en):
            if sorted(set(re.findall(r"\{(\d+)\}", lang_text))) != sorted(set(re.findall(r"\{(\d+)\}", ch))):
                bad("Language.xlsx: %s has different placeholders in its two texts" % k)
    for k, nph in CODE_KEYS.items():
        if k not in keys:
            bad("Language.xlsx: key %s missing" % k)
            continue
        for lang_text in keys[k]:
            if set(re.findall(r"\{(\d+)\}", lang_text)) != {str(i) for i in range(nph)}:
                bad("Language.xlsx: %s needs placeholders {0}..{%d}: %r" % (k, nph - 1, lang_text))


def main():
    ch, en = load("CH"), load("EN")
    check_book(ch, "CH")
    check_book(en, "EN")
    a, b = signature(ch), signature(en)
    for key in a:
        if a[key] != b[key]:
            for i, (x, y) in enumerate(zip(a[key], b[key])):
                if x != y:
                    bad("%s differs between the languages at row %d: %r / %r" % (key, i + 1, x, y))
                    break
            else:
                bad("%s: %d rows in Chinese, %d in English" % (key, len(a[key]), len(b[key])))
    check_language()
    for p in problems:
        print(p)
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

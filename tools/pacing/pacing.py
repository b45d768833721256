#!/usr/bin/env python3
# Plays the real headless game as two kinds of player and records when each restaurant level is reached.
import argparse
import csv
import datetime as dt
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from catalogue import Catalogue  # noqa: E402
from game import Game  # noqa: E402
from player import NEEDS, Player  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
START = dt.datetime(2025, 3, 5, 10, 0, 0)


def schedule(player, days):
    """(start, minutes) of every session: as the pacing plan in content/README.md describes the two players."""
    out = []
    for d in range(days):
        day = START.replace(hour=0) + dt.timedelta(days=d)
        if player == "attentive":
            hours = [(10, 180), (21, 20)] if d == 0 else [(8, 20), (13, 20), (21, 20)]
        else:
            hours = [(10, 5), (20, 5)] if d == 0 else [(9, 5), (20, 5)]
        for h, m in hours:
            out.append((day + dt.timedelta(hours=h), m))
    return out


class Record:
    def __init__(self):
        self.levels = []
        self.sessions = []
        self.played = 0.0          # seconds of play before the current session
        self.session = None
        self.clock = None
        self.traces = []
        self.spent_total = 0
        self.first = {}            # the first minutes after the tutorial: coins, budget, the first shop offer

    def level_up(self, level):
        s = self.session
        at = self.clock()
        into = (at - s["start"]).total_seconds()
        self.levels.append({"level": level + 1, "played_minutes": round((self.played + into) / 60, 1),
                            "day": (at.date() - START.date()).days + 1, "clock": at.isoformat()})
        s["levelups"] += 1
        if into - s["offline_at"] < 60:
            s["first_minute"] += 1

    def trace(self, st, cands):
        """The scores against the next level's targets, and whether each unmet condition has a purchase open."""
        at = self.clock()
        into = (at - self.session["start"]).total_seconds()
        row = {"played_minutes": round((self.played + into) / 60, 2), "clock": at.isoformat(), "level": st["level"] + 1,
               "coins": st["coins"]}
        for cond, need in NEEDS.items():
            row[cond] = st[cond]
            row["need_" + cond] = st[need]
            row["open_" + cond] = int(any(c["cond"] == cond and c["gain"] > 0 for c in cands))
        f = self.first
        if "tutorial_end" in f and "budget_5_min" not in f and (at - f["tutorial_end"]).total_seconds() >= 300:
            f["budget_5_min"] = st["coins"] + self.spent_total - f["spent_at_tutorial_end"]
        if self.traces and self.traces[-1]["played_minutes"] > row["played_minutes"] - 0.5 and \
                self.traces[-1]["level"] == row["level"]:
            return
        self.traces.append(row)

    def purchase(self, c, spent, raised):
        s = self.session
        s["purchases"] += 1
        s["spent"] += spent
        self.spent_total += spent
        if raised and s["spent"] > s["coins_at_start"] + s["offline"]:
            s["raised_in_session"] = True


def play(player, days, out_dir, seed, binary, res, log_dir):
    data_dir = os.path.join(res, "Data", "EN")
    cat = Catalogue(data_dir)
    profile = tempfile.mkdtemp(prefix="pacing-profile-")
    settings = os.path.join(ROOT, "tests", "scripts", "gates_off.json")
    rec = Record()
    g = Game(binary, profile, START.isoformat(), settings, seed=seed,
             log=os.path.join(log_dir, player + ".log") if log_dir else None, res=res)
    p = Player(g, cat, player, rec)
    rec.clock = lambda: dt.datetime.fromisoformat(g.ask("clock"))
    try:
        for n, (start, minutes) in enumerate(schedule(player, days)):
            if n == 0:
                g.do("wait 4")
                g.do("tap PanelOpen")
                g.do("wait 1")
                g.do("tap PanelOpen")
            else:
                g.do("restart " + start.isoformat())
                g.do("wait 4")
            st = p.state()
            s = {"start": start, "minutes": minutes, "coins_at_start": st["coins"], "offline": 0, "spent": 0,
                 "purchases": 0, "levelups": 0, "first_minute": 0, "raised_in_session": False, "offline_at": 4.0}
            rec.session = p.session = s
            if n == 0:
                p.tutorials(first=True)
                p.close_all()
                s["coins_at_start"] = p.state()["coins"]
                rec.first.update(tutorial_end=rec.clock(), coins_after_tutorial=s["coins_at_start"],
                                 spent_at_tutorial_end=0)
            p.popups()
            s["offline_at"] = (rec.clock() - start).total_seconds()
            left = minutes * 60 - (rec.clock() - start).total_seconds()
            p.play(left)
            end = rec.clock()
            s["coins_at_end"] = p.state()["coins"]
            s["earned"] = s["coins_at_end"] + s["spent"] - s["coins_at_start"] - s["offline"]
            s["played"] = (end - start).total_seconds() / 60
            rec.played += (end - start).total_seconds()
            rec.sessions.append(s)
            write(out_dir, rec, p)       # after every session, so a long run can be looked at while it plays
            print("%s %s: level %d, %d coins, %d offline, %d earned, %d bought" % (
                player, start.isoformat(), p.state()["level"] + 1, s["coins_at_end"], s["offline"], s["earned"],
                s["purchases"]), flush=True)
    finally:
        g.close()
        shutil.rmtree(profile, ignore_errors=True)
    write(out_dir, rec, p)
    return out_dir


def write(out_dir, rec, p):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "levels.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, ["level", "played_minutes", "day", "clock"])
        w.writeheader()
        w.writerows(rec.levels)
    with open(os.path.join(out_dir, "sessions.csv"), "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["start", "minutes", "coins_at_start", "offline", "earned", "purchases", "levelups",
                    "levelups_first_minute", "raised_in_session"])
        for s in rec.sessions:
            w.writerow([s["start"].isoformat(), round(s["played"], 1), s["coins_at_start"], s["offline"], s["earned"],
                        s["purchases"], s["levelups"], s["first_minute"], int(s["raised_in_session"])])
    if rec.traces:
        with open(os.path.join(out_dir, "trace.csv"), "w", newline="") as f:
            w = csv.DictWriter(f, list(rec.traces[0]))
            w.writeheader()
            w.writerows(rec.traces)
    first = {k: v for k, v in rec.first.items() if k not in ("tutorial_end", "spent_at_tutorial_end")}
    first["first_shop"] = p.first_shop
    with open(os.path.join(out_dir, "first_session.json"), "w") as f:
        json.dump(first, f, indent=1)
    with open(os.path.join(out_dir, "shortcuts.json"), "w") as f:
        json.dump({"console_rows": p.shortcuts, "taps_that_failed": p.ui_failures}, f, indent=1, sort_keys=True)


def first_hour(out_dir, seed, binary, res):
    """After the tutorial: what ten minutes without a tap earn, against the cheapest purchase that raises a
    level condition, and how many recipes of the first shop offer five minutes pay for."""
    cat = Catalogue(os.path.join(res, "Data", "EN"))
    profile = tempfile.mkdtemp(prefix="pacing-idle-")
    settings = os.path.join(ROOT, "tests", "scripts", "gates_off.json")
    g = Game(binary, profile, START.isoformat(), settings, seed=seed, res=res)
    p = Player(g, cat, "idle", Record())
    try:
        g.do("wait 4")
        g.do("tap PanelOpen")
        g.do("wait 1")
        g.do("tap PanelOpen")
        p.tutorials(first=True)
        p.close_all()
        st = p.state()
        coins0 = st["coins"]
        p.look_at_shop()
        offer = list(p.shop)
        cands = [c for c in cat.candidates(st, offer) if c["gain"] > 0 and st[c["cond"]] < st[NEEDS[c["cond"]]]]
        cheapest = min(cands, key=lambda c: c["price"])
        g.do("wait 300")
        coins5 = p.state()["coins"]
        g.do("wait 300")
        coins10 = p.state()["coins"]
    finally:
        g.close()
        shutil.rmtree(profile, ignore_errors=True)
    shop = [{"id": d, "price": cat.dishes[d]["unlockPrice"], "owned": d in st["dishes"]} for d in offer]
    affordable = [s for s in shop if not s["owned"] and cat.dishes[s["id"]]["unlockCurrency"] == 0
                  and s["price"] <= coins5]
    result = {"coins_after_tutorial": coins0, "idle_earned_5_min": coins5 - coins0,
              "idle_earned_10_min": coins10 - coins0,
              "cheapest_useful": {"kind": cheapest["kind"], "id": cheapest["id"], "price": cheapest["price"]},
              "first_shop": shop, "shop_affordable_in_5_min": len(affordable)}
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "first_hour.json"), "w") as f:
        json.dump(result, f, indent=1)
    return result


def shop_odds(cat, owned, budget, draw=6):
    """Under the shop's uniform draw from the whole catalogue: the chance that a fresh offer holds at least three
    recipes not owned and paid for with coins within `budget`, and the number such an offer holds on average."""
    from math import comb
    ids = list(cat.dishes)
    good = sum(1 for d in ids if d not in owned and cat.dishes[d]["unlockCurrency"] == 0
               and cat.dishes[d]["unlockPrice"] <= budget)
    n = len(ids)
    p3 = sum(comb(good, k) * comb(n - good, draw - k) for k in range(3, draw + 1)) / comb(n, draw)
    return round(p3, 3), round(draw * good / n, 2)


def check_first_hour(out_dir, res):
    """The first-hour targets; returns the list of those missed."""
    cat = Catalogue(os.path.join(res, "Data", "EN"))
    with open(os.path.join(out_dir, "first_hour.json")) as f:
        idle = json.load(f)
    with open(os.path.join(out_dir, "first_session.json")) as f:
        first = json.load(f)
    levels = read_levels(os.path.join(out_dir, "levels.csv"))
    at = {r["level"]: r["played"] for r in levels}
    missed = []
    if idle["idle_earned_10_min"] < idle["cheapest_useful"]["price"]:
        missed.append("ten idle minutes earn %d, the cheapest purchase that raises a condition costs %d" %
                      (idle["idle_earned_10_min"], idle["cheapest_useful"]["price"]))
    if not 12 <= at.get(2, 1e9) <= 18:
        missed.append("level 2 after %s played minutes (12-18 wanted)" % at.get(2))
    if at.get(5, 1e9) > 180:
        missed.append("level 5 after %s played minutes (180 at most)" % at.get(5))
    budget = first.get("budget_5_min", 0)
    shop = first.get("first_shop") or []
    affordable = [s["id"] for s in shop if s["coins"] and not s["owned"] and s["price"] <= budget]
    owned = {s["id"] for s in shop if s["owned"]} | {d for d, v in cat.dishes.items() if v["unlockPrice"] == 0}
    p3, mean = shop_odds(cat, owned, budget)
    report = {"idle_earned_10_min": idle["idle_earned_10_min"], "cheapest_useful": idle["cheapest_useful"],
              "level_2_played": at.get(2), "level_5_played": at.get(5), "budget_5_min": budget,
              "first_shop_affordable": affordable, "shop_chance_3_affordable": p3, "shop_mean_affordable": mean}
    with open(os.path.join(out_dir, "first_hour_check.json"), "w") as f:
        json.dump({"report": report, "missed": missed}, f, indent=1)
    print(json.dumps(report))
    return missed


def read_levels(path):
    with open(path) as f:
        return [{"level": int(r["level"]), "played": float(r["played_minutes"]), "day": int(r["day"])}
                for r in csv.DictReader(f)]


def read_plan():
    with open(os.path.join(HERE, "plan.csv")) as f:
        return [{"level": int(r["level"]), "played": float(r["played_minutes"]), "day": int(r["day"])}
                for r in csv.DictReader(f)]


def plot(out_png, runs):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    plan = read_plan()
    fig, (a, b) = plt.subplots(1, 2, figsize=(13, 5))
    a.plot([r["day"] for r in plan], [r["level"] for r in plan], "k--", label="plan")
    b.plot([r["played"] for r in plan], [r["level"] for r in plan], "k--", label="plan")
    for name, levels in runs.items():
        rows = [{"level": 1, "played": 0, "day": 1}] + levels
        a.step([r["day"] for r in rows], [r["level"] for r in rows], where="post", label=name)
        b.step([r["played"] for r in rows], [r["level"] for r in rows], where="post", label=name)
    a.set_xlabel("calendar day")
    b.set_xlabel("played minutes")
    b.set_xscale("symlog", linthresh=60)
    for ax in (a, b):
        ax.set_ylabel("restaurant level")
        ax.set_yticks(range(1, 21))
        ax.grid(True, alpha=0.3)
        ax.legend()
    fig.suptitle("Restaurant level over a month of play (the real game, headless)")
    fig.tight_layout()
    fig.savefig(out_png, dpi=80)


def table(runs):
    plan = {r["level"]: r for r in read_plan()}
    names = list(runs)
    lines = ["| level | plan (played min / day) | " + " | ".join("%s (played min / day)" % n for n in names) + " |",
             "|---|---|" + "---|" * len(names)]
    for lv in range(2, 21):
        cells = []
        for n in names:
            hit = next((r for r in runs[n] if r["level"] == lv), None)
            cells.append("%g / %d" % (hit["played"], hit["day"]) if hit else "–")
        pl = plan.get(lv)
        lines.append("| %d | %s | %s |" % (lv, "%g / %d" % (pl["played"], pl["day"]) if pl else "", " | ".join(cells)))
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--player", choices=["attentive", "passive", "both"], default="both")
    ap.add_argument("--days", type=int, default=30)
    ap.add_argument("--out", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--res", help="a resource folder to play instead of the build's (a trial bake)")
    ap.add_argument("--first-hour", action="store_true", help="also measure the idle first ten minutes")
    ap.add_argument("--check-first-hour", action="store_true",
                    help="exit 1 unless the first-hour targets hold (needs --player attentive)")
    args = ap.parse_args()
    # The run plays on a copy of the game and its data, so a rebuild meanwhile does not change it.
    snapshot = tempfile.mkdtemp(prefix="pacing-game-")
    binary = os.path.join(snapshot, "lantern-kitchen")
    shutil.copy2(os.path.join(args.build, "app", "lantern-kitchen"), binary)
    res = os.path.join(snapshot, "res")
    shutil.copytree(args.res or os.path.join(args.build, "res"), res)
    os.makedirs(args.out, exist_ok=True)
    try:
        run_all(args, binary, res)
        if args.check_first_hour:
            missed = check_first_hour(args.out, res)
            for m in missed:
                print("missed: " + m)
            return 1 if missed else 0
    finally:
        shutil.rmtree(snapshot, ignore_errors=True)
    return 0


def run_all(args, binary, res):
    players = ["attentive", "passive"] if args.player == "both" else [args.player]
    dirs = {n: (os.path.join(args.out, n) if len(players) > 1 else args.out) for n in players}
    with ProcessPoolExecutor(max_workers=len(players) + 1) as pool:
        jobs = [pool.submit(play, n, args.days, dirs[n], args.seed, binary, res, args.out) for n in players]
        idle = pool.submit(first_hour, args.out, args.seed, binary, res) if args.first_hour else None
        for j in jobs:
            j.result()
        if idle:
            print(json.dumps(idle.result()))
    runs = {n: read_levels(os.path.join(dirs[n], "levels.csv")) for n in players}
    if len(players) > 1:
        for n in players:
            shutil.copy(os.path.join(dirs[n], "levels.csv"), os.path.join(args.out, n + "-levels.csv"))
    plot(os.path.join(args.out, "pacing.png"), runs)
    with open(os.path.join(args.out, "table.md"), "w") as f:
        f.write(table(runs) + "\n")
    print(table(runs))


if __name__ == "__main__":
    sys.exit(main())

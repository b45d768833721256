#!/usr/bin/env python3
# Reads a pacing run (tools/pacing/run --out DIR) and writes the tables of docs/pacing.md: levels against the plan,
# the no-walls figures of the attentive player's sessions, and which condition held up each level.
#   tools/pacing/report.py DIR        (DIR holds attentive/ and passive/)
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONDS = ("facility", "service", "food")


def read(path):
    with open(path) as f:
        return list(csv.DictReader(f))


def walls(sessions, levels):
    """From level 5 on: the share of level-ups in a session's first minute (after the launch and the offline
    window), of sessions in which something bought with the session's own earnings raised a condition, and of
    20-minute sessions earning at least their offline collection."""
    import datetime as dt
    starts = sorted(dt.datetime.fromisoformat(s["start"]) for s in sessions)
    late = [r for r in levels if int(r["level"]) >= 5]
    first = 0
    for r in late:
        at = dt.datetime.fromisoformat(r["clock"])
        start = max(s for s in starts if s <= at)
        first += (at - start).total_seconds() <= 70
    raised = sum(int(s["raised_in_session"]) for s in sessions)
    twenty = [s for s in sessions if abs(float(s["minutes"]) - 20) < 1]
    earned = sum(1 for s in twenty if int(s["earned"]) >= int(s["offline"]))
    return {"first_minute": first, "first_minute_of": len(late), "raised_sessions": raised,
            "sessions": len(sessions), "twenty_earned_offline": earned, "twenty": len(twenty)}


def blockers(trace):
    """For each level: the condition that stayed unmet longest on the way to it, and the played minutes it alone
    held the level after the other two were met."""
    out = {}
    by_level = {}
    for t in trace:
        by_level.setdefault(int(t["level"]), []).append(t)
    levels = sorted(by_level)
    for i, level in enumerate(levels):
        rows = by_level[level]
        start = float(rows[0]["played_minutes"])
        reached = i + 1 < len(levels)
        end = float(by_level[levels[i + 1]][0]["played_minutes"]) if reached else float(rows[-1]["played_minutes"])
        unmet_until = {}
        closed = set()
        for t in rows:
            for c in CONDS:
                if int(t[c]) < int(t["need_" + c]):
                    unmet_until[c] = float(t["played_minutes"])
                    if t["open_" + c] == "0":
                        closed.add(c)
        if not unmet_until:
            continue
        order = sorted(unmet_until, key=unmet_until.get)
        last = order[-1]
        second = unmet_until[order[-2]] if len(order) > 1 else start
        out[level + 1] = {"blocker": last, "blocked_minutes": round(end - second, 1), "minutes": round(end - start, 1),
                          "no_purchase": sorted(closed), "reached": reached}
    return out


def main():
    run = sys.argv[1]
    a_dir = os.path.join(run, "attentive")
    sessions = read(os.path.join(a_dir, "sessions.csv"))
    levels = read(os.path.join(a_dir, "levels.csv"))
    w = walls(sessions, levels)
    print("Attentive, from level 5 on: %d of %d level-ups in a session's first minute; in %d of %d sessions a "
          "purchase paid with the session's own earnings raised a condition; %d of %d twenty-minute sessions "
          "earned at least their offline collection." % (w["first_minute"], w["first_minute_of"],
                                                        w["raised_sessions"], w["sessions"],
                                                        w["twenty_earned_offline"], w["twenty"]))
    att = {int(r["level"]): r for r in levels}
    p_path = os.path.join(run, "passive", "levels.csv")
    pas = {int(r["level"]): r for r in read(p_path)} if os.path.exists(p_path) else {}

    def at(lv, key, d=att):
        return float(d[lv][key]) if lv in d else None

    checks = [
        ("level 2 after 12-18 played minutes", at(2, "played_minutes"),
         at(2, "played_minutes") is not None and 12 <= at(2, "played_minutes") <= 18),
        ("level 5 within 180 played minutes", at(5, "played_minutes"),
         at(5, "played_minutes") is not None and at(5, "played_minutes") <= 180),
        ("level 10 on day 3 or 4", at(10, "day"), at(10, "day") in (3, 4)),
        ("level 20 between day 25 and 35", at(20, "day"), at(20, "day") is not None and 25 <= at(20, "day") <= 35),
        ("at most a third of the level-ups from level 5 on in a session's first minute",
         "%d/%d" % (w["first_minute"], w["first_minute_of"]), 3 * w["first_minute"] <= w["first_minute_of"]),
        ("in two thirds of the sessions a purchase from the session's own earnings raises a condition",
         "%d/%d" % (w["raised_sessions"], w["sessions"]), 3 * w["raised_sessions"] >= 2 * w["sessions"]),
        ("twenty-minute sessions earning at least their offline collection",
         "%d/%d" % (w["twenty_earned_offline"], w["twenty"]), w["twenty_earned_offline"] == w["twenty"]),
    ]
    if pas:
        later = [lv for lv in att if lv in pas and int(pas[lv]["day"]) > int(att[lv]["day"])]
        reached = [lv for lv in att if lv in pas]
        checks.append(("passive on a later day at every level both reach", "%d/%d" % (len(later), len(reached)),
                       len(later) == len(reached)))
    print()
    print("| target | measured | met |")
    print("|---|---|---|")
    for name, value, ok in checks:
        print("| %s | %s | %s |" % (name, value, "yes" if ok else "no"))
    print()
    print("| level | held up by | minutes it held the level alone | played minutes at this level | "
          "condition without a purchase open |")
    print("|---|---|---|---|---|")
    for level, b in blockers(read(os.path.join(a_dir, "trace.csv"))).items():
        if level > 20:
            continue
        print("| %d | %s%s | %s | %s | %s |" % (level, b["blocker"], "" if b["reached"] else " (not reached)",
                                              b["blocked_minutes"], b["minutes"], ", ".join(b["no_purchase"]) or "-"))


if __name__ == "__main__":
    main()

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
    """For each level: the condition met last, and the played minutes it stayed unmet after the other two were."""
    out = {}
    by_level = {}
    for t in trace:
        by_level.setdefault(int(t["level"]), []).append(t)
    for level, rows in sorted(by_level.items()):
        met_at = {}
        closed = set()
        for t in rows:
            for c in CONDS:
                if c not in met_at and int(t[c]) >= int(t["need_" + c]):
                    met_at[c] = float(t["played_minutes"])
                if int(t[c]) < int(t["need_" + c]) and t["open_" + c] == "0":
                    closed.add(c)
        start = float(rows[0]["played_minutes"])
        end = float(rows[-1]["played_minutes"])
        order = sorted(CONDS, key=lambda c: met_at.get(c, 1e9))
        last = order[-1]
        second = met_at.get(order[1], start)
        out[level + 1] = {"blocker": last, "blocked_minutes": round(met_at.get(last, end) - max(second, start), 1),
                          "minutes": round(met_at.get(last, end) - start, 1), "no_purchase": sorted(closed),
                          "reached": last in met_at}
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

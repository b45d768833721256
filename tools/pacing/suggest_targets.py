#!/usr/bin/env python3
# Suggests the restaurant rows' score targets from a pacing run: the score total the attentive player holds at
# each level's planned played minute, split as that level's current targets split it. A starting point for the
# next run of content/excel/authoring/retune.py, never the last word: the run after the change is the judge.
#   tools/pacing/suggest_targets.py RUN_DIR [--data build/res/Data/EN]
import argparse
import csv
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("run")
    ap.add_argument("--data", default=os.path.join(HERE, "..", "..", "build", "res", "Data", "EN"))
    ap.add_argument("--from-level", type=int, default=3)
    args = ap.parse_args()
    with open(os.path.join(args.data, "Restaurant.json")) as f:
        rows = json.load(f)
    with open(os.path.join(HERE, "plan.csv")) as f:
        plan = {int(r["level"]): float(r["played_minutes"]) for r in csv.DictReader(f)}
    with open(os.path.join(args.run, "trace.csv")) as f:
        trace = [{k: float(v) for k, v in r.items() if k != "clock"} for r in csv.DictReader(f)]
    last = None
    for level in range(2, len(rows) + 1):
        row = rows[level - 1]
        old = (row["facilityScore"], row["serveScore"], row["foodScore"])
        if level < args.from_level:
            print("    %d: (%d, %d, %d, %d, %d)," % ((level, round(row["account"] * 100), row["offline"]) + old))
            last = old
            continue
        at = plan[level]
        seen = [t for t in trace if t["played_minutes"] <= at]
        if not seen or trace[-1]["played_minutes"] < at:
            new = old                  # the run did not play that long: keep the row
        else:
            t = seen[-1]
            total = t["facility"] + t["service"] + t["food"]
            share = sum(old)
            new = tuple(max(1, round(total * o / share)) for o in old)
        if last:
            new = tuple(max(n, l) for n, l in zip(new, last))
        last = new
        print("    %d: (%d, %d, %d, %d, %d)," % ((level, round(row["account"] * 100), row["offline"]) + new))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""A day of play: 24 game-hours of a returning player's busy restaurant, headless, hour by hour.

    /usr/bin/python3 bench/day_of_play.py [--build build] [--hours 24]

The restaurant is at its last level with every staff member hired and every slot furnished; nobody touches
it, so the inspector's fines and the visitors come and go on their own. After every game-hour the script
prints the live scene objects (the QA row `objects`) and the game's CPU seconds for that hour. The last line
compares hour N with hour 1: both figures should stay within 10 %.
"""
import argparse
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
STAFF = ["fwy_xm", "fwy_dz", "fwy_tt", "fwy_al", "fwy_ll", "fwy_qq", "fwy_lw", "fwy_zs", "fwy_yb", "fwy_hh",
         "fwy_lz", "fwy_dc", "fwy_xw"]
GUIDES = ["Rubbish", "checker", "Backyard", "OutDoor", "Level"]


def script(hours):
    lines = ["pref set-int GuideIsComplte 1", "pref set-int isFirstLog 0", "pref set-int Restaurant 19"]
    lines += ["pref set-int Staff_Level%s 0" % s for s in STAFF]
    lines += ["pref set-int Guide_Pass%s 1" % g for g in GUIDES]
    lines += ["restart", "wait 4", "furnish", "room HouseIn", "camera -1620", "print objects"]
    for _ in range(hours):
        lines += ["wait 3600", "print objects"]
    return "\n".join(lines) + "\n"


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--hours", type=int, default=24)
    args = ap.parse_args()
    game = os.path.join(args.build, "app", "lantern-kitchen")
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "day.qa")
        with open(path, "w") as f:
            f.write(script(args.hours))
        cmd = [game, "--headless", "--seed", "5", "--profile", os.path.join(tmp, "profile"),
               "--clock", "2025-03-05T10:00:00", "--scene-settings", os.path.join(ROOT, "tests/scripts/gates_off.json"),
               "--script", path]
        p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        rows, last = [], None
        for line in p.stdout:
            line = line.strip()
            if not line.isdigit():
                continue
            now = cpu_seconds(p.pid)
            if last is not None:
                rows.append((len(rows) + 1, int(line), now - last))
                print("hour %2d  objects %5d  cpu %.2f s" % rows[-1], flush=True)
            else:
                print("start    objects %5d" % int(line), flush=True)
            last = now
        p.wait()
    if len(rows) >= 2:
        first, end = rows[0], rows[-1]
        print("hour %d / hour 1: objects %.3f, cpu %.3f" % (end[0], end[1] / first[1], end[2] / first[2]))


if __name__ == "__main__":
    main()

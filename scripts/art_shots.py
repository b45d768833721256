# Screenshots of the rooms and windows for art review: early and late game, English and Chinese.
#
#   /usr/bin/python3 scripts/art_shots.py OUT_DIR [--only NAME,NAME]
#
# "late" is a profile at a high restaurant level with the last piece of every decoration chain in use, every
# staff member hired and plenty of coins. Shots are written as OUT_DIR/<stage>_<lang>_<screen>.png.
import argparse
import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DATA = os.path.join(ROOT, "build", "res", "Data", "CH")
ROOMS = {0: "OutDoor", 1: "HouseIn", 2: "kitchen"}


def load(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def late_profile():
    rows = ["pref set-int Restaurant 12", "pref set-int G_Coin_Index 987654321", "pref set-int G_Money_Index 4321"]
    for part in load("DecorationPart"):
        chain = [d for d in part["decorationes"] if d]
        if not chain:
            continue
        for d in chain:
            rows.append(f"pref set-int DecorationIsOwn{d} 1")
        rows.append(f"pref set-text Decoration{ROOMS[part['room']]}{part['part']} {chain[-1]}")
    for s in load("Staff"):
        rows.append(f"pref set-int Staff_Level{s['id']} 3")
        if s.get("cloth"):
            rows.append(f"pref set-text Staff_Cloth{s['id']} {s['cloth']}")
            rows.append(f"pref set-int Cloth_{s['cloth']} 1")
    for k in range(8):
        rows.append(f"pref set-int Seed_Num{k} 5")
    return rows


def screens(out, tag):
    s = lambda n: f"screenshot {os.path.join(out, tag + '_' + n + '.png')}"
    return {
        "hall": ["room HouseIn", "wait 25", "camera -1150", "frames 3", s("hall"), "camera -2200", "frames 3", s("hall_right")],
        "street": ["room OutDoor", "wait 6", s("street")],
        "kitchen": ["room kitchen", "wait 3", s("kitchen")],
        "yard": ["room Backyard", "wait 3", s("yard")],
        "bill": ["room HouseIn", "wait 30", "serve 0", "wait 60", "serve 0", "wait 60", "poke bill HouseIn 0", "frames 20", s("bill"), "close PanelBill"],
        "task": ["open PanelTask", "frames 20", s("task"), "close PanelTask"],
        "offline": ["pause", "wait 5400", "resume", "frames 20", s("offline"), "close PanelOffline"],
        "adget": ["open PanelAdGet", "frames 20", s("adget"), "close PanelAdGet"],
        "maze": ["deal 20000 coin", "open PanelMaze", "frames 30", "tap PanelMaze/PanelBuy/Box/Buy", "frames 30", s("maze"), "close PanelMaze"],
        "cloth": ["open PanelStaff", "frames 10", "tap PanelStaff/Panel/List/Content/fwy_xm", "frames 10", "tap PanelStaffDescribe/Panel/Cloth", "frames 20", s("cloth"), "close PanelStaffCloth",
                  "close PanelStaffDescribe", "close PanelStaff"],
        "seed": ["room Backyard", "visit seed", "wait 12", "poke visitor seed", "frames 20", s("seed"), "close PanelSeedStore"],
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--only", default="")
    ap.add_argument("--stages", default="early,late")
    ap.add_argument("--langs", default="0,1")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="a build folder (app/ and res/)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    only = [x for x in args.only.split(",") if x]
    for stage in args.stages.split(","):
        for lang in args.langs.split(","):
            tag = f"{stage}_{'en' if lang == '0' else 'ch'}"
            rows = ["pref set-int isFirstLog 0", "pref set-int GuideIsComplte 1", "pref set-int Guide_PassRubbish 1",
                    "pref set-int Guide_Passchecker 1", f"pref set-int language {lang}"]
            if stage == "late":
                rows += late_profile()
            rows += ["restart", "wait 4"]
            for name, cmds in screens(args.out, tag).items():
                if stage == "late" and name == "bill":
                    continue  # the cashier settles every table: no bill for the player to open
                if stage == "early" and name in ("cloth", "seed"):
                    continue  # nobody to dress and no backyard yet
                if not only or name in only:
                    rows += cmds
            rows.append("quit")
            with tempfile.TemporaryDirectory() as prof:
                script = os.path.join(prof, "shots.qa")
                with open(script, "w", encoding="utf-8") as f:
                    f.write("\n".join(rows) + "\n")
                r = subprocess.run([os.path.join(args.build, "app", "lantern-kitchen"), "--headless", "--profile", os.path.join(prof, "p"), "--script", script,
                                    "--clock", "2025-03-05T10:00:00"], capture_output=True, text=True)
                print(tag, "rc", r.returncode, (r.stdout + r.stderr).strip().splitlines()[-3:] if r.returncode else "")


if __name__ == "__main__":
    main()

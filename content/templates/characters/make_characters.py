# Writes the character body templates (guests, staff outfits, visitors) from the baked data; the JSON is what ships.
#
#   /usr/bin/python3 content/templates/characters/make_characters.py [--data build/res/Data/CH]
#
# Re-run it after adding a guest kind or an outfit to the workbooks (and bake first), then commit the JSON.
# Hand edits to a generated file are lost at the next run; new guest kinds also need a TemplatePath line
# (the script prints the lines that are missing).
import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
TEMPLATES = os.path.join(ROOT, "content", "templates")

# Frame size and feet pivot of every character frame (tools/atlas, docs/art.md).
SIZE = [98, 138]
FEET = [0.5, 0.043]
# The art faces right; the game's movers turn a character by its scale x (1 = facing left), so the body is
# mirrored once here.
BODY_SCALE = [-1, 1]


def frames(who, anim, count):
    return [f"{who}_{anim}_{f}" for f in range(count)]


def clip(who, name, count, fps, anim=None, flag=None, trigger=None, loop=None):
    c = {"name": name}
    if flag:
        c["bool"] = flag
    if trigger:
        c["trigger"] = trigger
    c["frames"] = frames(who, anim or name, count)
    c["fps"] = fps
    if loop is not None:
        c["loop"] = loop
    return c


def guest_clips(res):
    # One flag at a time (the guest switches the old one off first); "stand" covers the frame in between.
    clips = [clip(res, "stand", 1, 1, anim="walk"), clip(res, "walk", 4, 8, flag="walk")]
    for c in "UD":  # the seat anchor's last letter: U upper stool, D lower stool
        clips.append(clip(res, "eat" + c, 3, 6, flag="eat" + c))
        clips.append(clip(res, "idle" + c, 2, 2, flag="idle" + c))
    return "stand", clips


def outfit_clips(outfit):
    # work = the duty's own motion, work1 = walking with a tray of food, work2 = wiping a table.
    return "idle", [
        clip(outfit, "idle", 2, 2),
        clip(outfit, "walk", 4, 8, flag="walk"),
        clip(outfit, "work", 4, 6, flag="work"),
        clip(outfit, "work1", 4, 8, flag="work1"),
        clip(outfit, "work2", 4, 6, flag="work2"),
    ]


VISITORS = {
    # name: (default clip, clips, catches taps, sorts itself)
    # The god of wealth scatters coins ("saqian") instead of walking once he has been tapped.
    "caishen": ("idle", [clip("caishen", "idle", 2, 2), clip("caishen", "saqian", 4, 8, flag="saqian"),
                         clip("caishen", "walk", 4, 8, flag="walk")], True, True),
    # The inspector writes the fine ("work", 1.1 s) where he stands.
    "checker": ("idle", [clip("checker", "idle", 2, 2), clip("checker", "work", 4, 4, flag="work"),
                         clip("checker", "walk", 4, 8, flag="walk")], False, True),
    # The thief is always on the move: he sneaks (run frames, slow) until "run"; the steal takes 2.3 s at the plot.
    "thief": ("sneak", [clip("thief", "sneak", 4, 5, anim="run"), clip("thief", "run", 4, 12, flag="run"),
                        clip("thief", "steal", 3, 1.3, trigger="steal", loop=False)], True, False),
    "saleman": ("idle", [clip("saleman", "idle", 2, 2), clip("saleman", "walk", 4, 8, flag="walk")], True, False),
}


def body(name, default, clips, tappable, sorts):
    first = next(c for c in clips if c["name"] == default)["frames"][0]
    image = {"type": "Image", "sprite": first, "nativeSize": True}
    if not tappable:
        image["raycastTarget"] = False
    # A nested canvas draws with its parent's until the game turns on overrideSorting (walking guests, the
    # god of wealth and the inspector take their own drawing order).
    return {
        "name": name,
        "rect": {"pivot": FEET, "size": SIZE},
        "components": ([{"type": "Canvas"}] if sorts else [])
        + [{"type": "Animator", "target": "Body", "default": default, "clips": clips}],
        "children": [{"name": "Body", "rect": {"anchor": FEET, "pivot": FEET, "size": SIZE, "scale": BODY_SCALE},
                      "components": [image]}],
    }


def dump(obj, comment):
    # One clip per line keeps the files readable and their diffs small.
    j = lambda v: json.dumps(v, ensure_ascii=False)
    *others, anim = obj["components"]
    anim = dict(anim)
    clips = anim.pop("clips")
    child = obj["children"][0]
    return (f"// {comment}\n{{\n"
            f'  "name": {j(obj["name"])},\n'
            f'  "rect": {j(obj["rect"])},\n'
            '  "components": [\n' + "".join(f"    {j(c)},\n" for c in others)
            + f'    {j(anim)[:-1]}, "clips": [\n'
            + ",\n".join("      " + j(c) for c in clips)
            + "]}\n  ],\n"
            f'  "children": [\n    {j(child)}\n  ]\n}}\n')


def write(path, obj, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dump(obj, comment)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def load(data, table):
    with open(os.path.join(data, table + ".json"), encoding="utf-8") as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", default=os.path.join(ROOT, "build", "res", "Data", "CH"))
    args = ap.parse_args()

    guests = sorted({g["res"] for g in load(args.data, "Guest")})
    outfits = {c["id"] for c in load(args.data, "Cloth")}
    for s in load(args.data, "Staff"):
        outfits |= {s["defaultCloth"], s["cloth"]} - {""}

    for res in guests:
        default, clips = guest_clips(res)
        write(os.path.join(TEMPLATES, "characters", res + ".json"), body(res, default, clips, False, True),
              f"Guest character {res}: body frames and animator flags; the game adds Guest and the mover.")
    for outfit in sorted(outfits):
        default, clips = outfit_clips(outfit)
        write(os.path.join(TEMPLATES, "Cloth", outfit + ".json"), body(outfit, default, clips, True, False),
              f"Staff outfit {outfit}: loaded by outfit id under the staff member; flags walk, work, work1, work2.")
    for name, (default, clips, tappable, sorts) in VISITORS.items():
        write(os.path.join(TEMPLATES, "visitors", name + ".json"), body(name, default, clips, tappable, sorts),
              f"Visitor body {name}: frames and animator flags; the game adds its behaviour and mover.")

    with open(os.path.join(TEMPLATES, "TemplatePath.txt"), encoding="utf-8") as f:
        listed = {line.split("\t")[0] for line in f.read().splitlines() if "\t" in line}
    missing = [f"{res}\ttemplates/characters/{res}" for res in guests if res not in listed]
    if missing:
        print("TemplatePath.txt lacks:\n" + "\n".join(missing), file=sys.stderr)
    print(f"{len(guests)} guests, {len(outfits)} outfits, {len(VISITORS)} visitors")


if __name__ == "__main__":
    main()

# Adds the cashier hire to the end of the first tutorial, so that bills settle themselves from the start.
# Idempotent: re-running leaves the file unchanged once the steps are there.
import copy
import json
import os

PATH = os.path.join(os.path.dirname(__file__), "..", "..", "guide", "Guide.json")

STEPS = [
    ("PanelHome/Staff", "再招一位收银员：每张账单她都会结清，你不点也一直有钱进账。点员工。",
     "One more hire: a cashier settles every bill, so coins keep coming even when you just watch. Tap Staff."),
    ("PanelStaff/Panel/List/Content/fwy_ll", "这位收银员算盘打得飞快。点她的卡片。",
     "This cashier's abacus never stops. Tap her card."),
    ("PanelStaffDescribe/Panel/Upgrade", "点招聘，请她加入。", "Tap Hire to bring her on board."),
    ("PanelStaffDescribe/Panel/Quit", "从现在起账单会自己结清。关闭这个窗口。",
     "From now on the bills settle themselves. Close this window."),
    ("PanelStaff/Panel/Quit", "关闭员工列表，回到店里。", "Close the staff list to get back to the restaurant."),
]


def main():
    with open(PATH, encoding="utf-8") as f:
        guides = json.load(f)
    level = next(g for g in guides if g["id"] == "Level")
    items = level["items"]
    if any(i["forcePathInHierarchy"] == "PanelStaff/Panel/List/Content/fwy_ll" for i in items):
        return
    # The waiter's hire (steps 3-7) is the pattern: the same controls, forced in the same order.
    pattern = {i["forcePathInHierarchy"]: i for i in items[3:8]}
    pattern["PanelStaff/Panel/List/Content/fwy_ll"] = pattern["PanelStaff/Panel/List/Content/fwy_xm"]
    new = []
    for path, ch, en in STEPS:
        step = copy.deepcopy(pattern[path])
        step["forcePathInHierarchy"] = path
        step["tipText"] = {"CH": ch, "EN": en}
        new.append(step)
    items[len(items) - 1:len(items) - 1] = new      # before the farewell, which ends the tutorial
    with open(PATH, "w", encoding="utf-8") as f:
        f.write(json.dumps(guides, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()

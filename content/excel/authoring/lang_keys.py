#!/usr/bin/python3
# Adds or updates language rows in Language.xlsx from the per-area key lists in content/excel/keys/*.tsv.
# Each area keeps its new keys in its own list, so work on several screens at once merges as text; after a
# merge, run this once to bring the workbook up to date (it only writes rows that differ):
#   /usr/bin/python3 content/excel/authoring/lang_keys.py            # every list
#   /usr/bin/python3 content/excel/authoring/lang_keys.py FILE.tsv   # one list
# A list line is: key<TAB>Chinese<TAB>English, with \n for a line break and \t for a tab; # starts a comment.
# Needs Debian's python3-openpyxl.
import glob
import os
import sys

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
EXCEL = os.path.dirname(HERE)
BOOK = os.path.join(EXCEL, "Language.xlsx")


def unescape(s):
    out, i = [], 0
    while i < len(s):
        if s[i] == "\\" and i + 1 < len(s):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(s[i + 1], s[i + 1]))
            i += 2
        else:
            out.append(s[i])
            i += 1
    return "".join(out)


def read_list(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3 or not parts[0]:
                sys.exit(f"{path}:{n}: expected key<TAB>Chinese<TAB>English")
            rows.append((parts[0], unescape(parts[1]), unescape(parts[2]), f"{path}:{n}"))
    return rows


def main(argv):
    lists = argv[1:] or sorted(glob.glob(os.path.join(EXCEL, "keys", "*.tsv")))
    wanted, where = {}, {}
    for path in lists:
        for key, ch, en, at in read_list(path):
            if key in wanted and wanted[key] != (ch, en):
                sys.exit(f"{at}: key {key} is also listed differently at {where[key]}")
            wanted[key], where[key] = (ch, en), at
    wb = openpyxl.load_workbook(BOOK)
    ws = wb.worksheets[0]
    row_of = {}
    for r in range(2, ws.max_row + 1):
        k = ws.cell(r, 1).value
        if k:
            row_of[str(k)] = r
    changed = 0
    for key, (ch, en) in wanted.items():
        r = row_of.get(key)
        if r is None:
            r = ws.max_row + 1
            ws.cell(r, 1).value = key
            row_of[key] = r
        if ws.cell(r, 2).value != ch or ws.cell(r, 3).value != en:
            ws.cell(r, 2).value, ws.cell(r, 3).value = ch, en
            changed += 1
    if changed:
        wb.save(BOOK)
    print(f"lang_keys: {len(wanted)} keys listed, {changed} rows written")


if __name__ == "__main__":
    main(sys.argv)

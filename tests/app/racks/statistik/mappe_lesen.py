"""Prints what a spreadsheet program would show of a workbook: one line per fact, read by openpyxl.

Usage: mappe_lesen.py <workbook.xlsx> <output.txt>
"""
import sys

import openpyxl


def text(t):
    """The plain text of a chart or axis title (None when there is none)."""
    if t is None or t.tx is None or t.tx.rich is None:
        return None
    return "".join(r.t for p in t.tx.rich.p for r in (p.r or []))


def main(path, out):
    wb = openpyxl.load_workbook(path)
    ws = wb.worksheets[0]
    lines = ["sheets=%d" % len(wb.worksheets), "title=" + ws.title,
             "selection=" + ws.sheet_view.selection[0].sqref,
             "widthB=%g" % ws.column_dimensions["B"].width]
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            kind = "n" if isinstance(c.value, (int, float)) else "s"
            lines.append("cell %s=%s:%s" % (c.coordinate, kind, c.value))
            f = c.font
            lines.append("font %s=%s,%g,%s,%s" % (c.coordinate, f.name, f.sz or 0, "bold" if f.b else "plain",
                                                 f.color.rgb if f.color is not None else "-"))
            lines.append("align %s=%s" % (c.coordinate, c.alignment.horizontal))
    for ch in ws._charts:
        kind = type(ch).__name__
        if kind == "BarChart":
            kind += ":" + ch.barDir
        lines.append("chart=" + kind)
        lines.append("chart.title=%s" % text(ch.title))
        lines.append("chart.legend=%s" % ("none" if ch.legend is None else "shown"))
        for s in ch.series:
            lines.append("series.cat=" + (s.cat.numRef or s.cat.strRef).f)
            lines.append("series.val=" + s.val.numRef.f)
        if kind.startswith("BarChart"):
            lines.append("chart.x=%s" % text(ch.x_axis.title))
            lines.append("chart.y=%s" % text(ch.y_axis.title))
        a = ch.anchor
        lines.append("chart.from=%d,%d,%d,%d" % (a._from.col, a._from.colOff, a._from.row, a._from.rowOff))
        lines.append("chart.to=%d,%d,%d,%d" % (a.to.col, a.to.colOff, a.to.row, a.to.rowOff))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

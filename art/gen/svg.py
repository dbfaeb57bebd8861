"""Small helpers that write SVG text, and the registry of every produced picture."""

import os

from palette import INK, LINE


def f(v):
    """Number formatting that keeps the SVG short and stable."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = "<%s%s" % (tag, (" " + a) if a else "")
    if body is None:
        return head + "/>"
    return head + ">" + body + "</%s>" % tag


def g(*children, **kw):
    return el("g", "".join(children), **kw)


def path(d, fill="none", stroke=INK, sw=LINE, **kw):
    return el("path", d=d, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None,
              stroke_linejoin="round" if sw else None, stroke_linecap="round" if sw else None, **kw)


def circle(cx, cy, r, fill, stroke=INK, sw=LINE, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if sw else None,
              stroke_width=sw if sw else None, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=LINE, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke if sw else None,
              stroke_width=sw if sw else None, **kw)


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=LINE, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill,
              stroke=stroke if sw else None, stroke_width=sw if sw else None,
              stroke_linejoin="round" if sw else None, **kw)


def poly(points, fill, stroke=INK, sw=LINE, **kw):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return el("polygon", points=pts, fill=fill, stroke=stroke if sw else None,
              stroke_width=sw if sw else None, stroke_linejoin="round" if sw else None, **kw)


def line(x1, y1, x2, y2, stroke=INK, sw=LINE, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
              stroke_linecap="round", **kw)


def text(x, y, s, size, fill=INK, weight="bold", anchor="middle", family="DejaVu Sans", **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return el("text", s, x=x, y=y, font_family=family, font_size=size, font_weight=weight,
              fill=fill, text_anchor=anchor, **kw)


def tr(x=0, y=0, s=None, r=None, sx=None, sy=None):
    parts = []
    if x or y:
        parts.append("translate(%s,%s)" % (f(x), f(y)))
    if r:
        parts.append("rotate(%s)" % f(r))
    if s is not None and s != 1:
        parts.append("scale(%s)" % f(s))
    if sx is not None or sy is not None:
        parts.append("scale(%s,%s)" % (f(sx if sx is not None else 1), f(sy if sy is not None else 1)))
    return " ".join(parts) or None


def mirror(body, w=128):
    """The same drawing facing the other way."""
    return g(body, transform="translate(%s,0) scale(-1,1)" % f(w))


_grad_id = [0]


def gradient(stops, x1=0, y1=0, x2=0, y2=1, radial=False):
    """Returns (id, definition) of a gradient; stops are (offset, colour[, opacity])."""
    _grad_id[0] += 1
    gid = "g%d" % _grad_id[0]
    body = "".join(el("stop", offset=s[0], stop_color=s[1],
                      stop_opacity=(s[2] if len(s) > 2 else None)) for s in stops)
    if radial:
        d = el("radialGradient", body, id=gid, cx=x1, cy=y1, r=x2, gradientUnits="objectBoundingBox")
    else:
        d = el("linearGradient", body, id=gid, x1=x1, y1=y1, x2=x2, y2=y2)
    return gid, d


def document(w, h, body, defs="", vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%s" height="%s" viewBox="0 0 %s %s">' % (f(w), f(h), f(vw), f(vh)))
    return head + (("<defs>" + defs + "</defs>") if defs else "") + body + "</svg>\n"


class Registry:
    """Every produced picture: its path under qrc:/plunioapp/, pixel size and SVG source."""

    def __init__(self):
        self.items = {}

    def add(self, qrc_path, w, h, body, defs="", keep_svg=False, vw=None, vh=None):
        if qrc_path in self.items:
            raise ValueError("picture made twice: " + qrc_path)
        svg = document(w, h, body, defs, vw=vw, vh=vh)
        self.items[qrc_path] = {"w": w, "h": h, "svg": svg, "keep_svg": keep_svg}

    def write(self, out_dir, src_dir):
        """Writes each SVG (only when its text changed, so renders stay incremental) and returns
        the render list lines."""
        jobs = []
        for p, it in sorted(self.items.items()):
            if it["keep_svg"]:
                target = os.path.join(out_dir, p)
            else:
                target = os.path.join(src_dir, os.path.splitext(p)[0] + ".svg")
                jobs.append("%s\t%s\t%d\t%d" % (target, os.path.join(out_dir, p), it["w"], it["h"]))
            write_if_changed(target, it["svg"])
        return jobs


def write_if_changed(target, content):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.exists(target):
        with open(target, encoding="utf-8") as fh:
            if fh.read() == content:
                return
    tmp = target + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(content)
    os.replace(tmp, target)

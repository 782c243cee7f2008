#!/usr/bin/env python3
"""Builds every picture and sound of Geomirra's resource folder (except the
map pictures, which live under resources/maps/).

Run it through generate.sh, which checks the tools first. Everything is
written flat into resources/; the list of what was written goes to
art/manifest.txt.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

ART = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(ART)
NODE = os.path.join(ART, "node_modules")
DRAWN = os.path.join(ART, "drawn")
CONVERT = os.environ.get("CONVERT", "/usr/bin/convert")
RSVG = os.environ.get("RSVG", "rsvg-convert")
SOX = os.environ.get("SOX", "sox")

OPENCLIPART = "/usr/share/openclipart/svg/signs_and_symbols/flags"
TANGO = "/usr/share/icons/Tango"
BLUE_MARBLE = "/usr/share/marble/data/maps/earth/bluemarble/bluemarble.jpg"
STELLARIUM = "/usr/share/stellarium/textures"

# The flags window's canvas is 288 x 183 and the window takes the size of
# the picture, so every flag is 144 pixels high and at most 288 wide.
FLAG_HEIGHT = 144
FLAG_MAX_WIDTH = 288

produced = []


def run(*args):
    subprocess.run(args, check=True)


def out_path(name):
    return os.path.join(OUT, name)


# ---------------------------------------------------------------- flags

def flag_source(kind, key):
    if kind == "country":
        return os.path.join(NODE, "svg-country-flags", "svg", key + ".svg")
    if kind == "region":
        return os.path.join(NODE, "region-flags", "svg", key + ".svg")
    if kind == "flagicon":
        return os.path.join(NODE, "flag-icon", "svg", key + ".svg")
    if kind == "circle":
        return os.path.join(NODE, "circle-flags", "flags", key + ".svg")
    if kind == "openclipart":
        return os.path.join(OPENCLIPART, key + ".svg")
    if kind == "drawn":
        return os.path.join(DRAWN, key + ".svg")
    raise ValueError("unknown flag source " + kind)


def unmasked_circle(svg_path, tmp):
    """circle-flags draws a square flag and clips it to a disc with one
    mask; dropping the mask reference gives the square flag back."""
    text = open(svg_path, encoding="utf-8").read()
    text = re.sub(r'\s+mask="url\(#[^)]*\)"', "", text)
    path = os.path.join(tmp, os.path.basename(svg_path))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def render_svg(svg, png, width=None, height=None):
    args = [RSVG, "-l", "en"]
    if width:
        args += ["-w", str(width)]
    if height:
        args += ["-h", str(height)]
    run(*args, svg, "-o", png)


def write_picture(png, dest, shaped=False, size=None):
    """Converts a rendered RGBA PNG into the format that dest's extension
    asks for. Flags are flattened on white unless they are shaped (a
    non-rectangular flag keeps its transparent surround)."""
    ext = os.path.splitext(dest)[1].lower()
    args = [CONVERT, png]
    if size:
        args += ["-resize", "%dx%d!" % size]
    if ext == ".gif":
        if shaped:
            args += ["-channel", "A", "-threshold", "50%", "+channel"]
        else:
            args += ["-background", "white", "-alpha", "remove", "-alpha", "off"]
        args += ["-dither", "None", "-colors", "256"]
    elif ext == ".jpg":
        args += ["-background", "white", "-alpha", "remove", "-alpha", "off",
                 "-quality", "92", "-sampling-factor", "4:4:4"]
    elif ext == ".png":
        if not shaped:
            args += ["-background", "white", "-alpha", "remove", "-alpha", "off"]
        args += ["-define", "png:exclude-chunks=date,time"]
    elif ext in (".tif", ".tiff"):
        args += ["-compress", "lzw"]
    else:
        raise ValueError("unknown picture format " + dest)
    args += ["-strip", dest]
    run(*args)


def make_flag(row, tmp):
    name, kind, key, shape = row
    svg = flag_source(kind, key)
    if not os.path.exists(svg):
        raise FileNotFoundError(svg)
    work = tempfile.mkdtemp(dir=tmp)
    if kind == "circle":
        svg = unmasked_circle(svg, work)
    png = os.path.join(work, "flag.png")
    if shape == "3:2":
        # A square design stretched to the 3:2 of the real flag.
        render_svg(svg, png, width=FLAG_HEIGHT * 3, height=FLAG_HEIGHT * 2)
        size = (FLAG_HEIGHT * 3 // 2, FLAG_HEIGHT)
    else:
        # Render at four times the size and let ImageMagick scale down:
        # thin lines and small lettering come out smoother than rsvg's own.
        render_svg(svg, png, height=FLAG_HEIGHT * 4)
        # Some drawings sit on a page a little larger than the flag, and a
        # page whose width is not a whole number of pixels leaves a faint
        # last column: cut the picture to what is actually painted.
        with Image.open(png) as im:
            im = im.convert("RGBA")
            box = im.getchannel("A").point(lambda a: 255 if a > 128 else 0).getbbox()
            im.crop(box).save(png)
        with Image.open(png) as im:
            aspect = im.width / im.height
        if aspect * FLAG_HEIGHT > FLAG_MAX_WIDTH:
            size = (FLAG_MAX_WIDTH, round(FLAG_MAX_WIDTH / aspect))
        else:
            size = (round(FLAG_HEIGHT * aspect), FLAG_HEIGHT)
    write_picture(png, out_path(name), shaped=(shape == "shaped"), size=size)
    return name


def read_flag_table():
    rows = []
    with open(os.path.join(ART, "flags.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            cols += [""] * (4 - len(cols))
            rows.append(tuple(cols[:4]))
    return rows


# Language flags of the Preferences window, at the sizes of their canvases.
LANGUAGE_FLAGS = [
    ("lang_Australia.gif", "au", 50, 25),
    ("lang_France.gif", "fr", 39, 25),
    ("lang_Germany.gif", "de", 39, 25),
    ("lang_Italy.gif", "it", 39, 25),
    ("lang_Japan.gif", "jp", 39, 26),
    ("lang_Denmark.gif", "dk", 30, 25),
    ("lang_Netherlands.gif", "nl", 39, 25),
    ("lang_Spain.gif", "es", 39, 25),
    ("lang_Norway.gif", "no", 33, 25),
    ("lang_China.gif", "cn", 33, 25),
    ("lang_Russian.jpg", "ru", 39, 25),
    ("Lang_Swedish.jpg", "se", 39, 27),
]


def make_language_flag(entry, tmp):
    name, code, w, h = entry
    svg = flag_source("country", code)
    work = tempfile.mkdtemp(dir=tmp)
    png = os.path.join(work, "lang.png")
    render_svg(svg, png, width=w * 4, height=h * 4)
    write_picture(png, out_path(name), size=(w, h))
    return name


# ---------------------------------------------------------------- icons

# Toolbar icons: (icon file, mask file, Tango icon or drawn SVG).
TOOLBAR = [
    ("back.png", "backMask.png", "back"),
    ("test.png", "TestMask.png", "32x32/actions/media-playback-start.png"),
    ("preferences.png", "prefsMask.png", "32x32/categories/preferences-system.png"),
    ("skip.png", "skipMask.png", "32x32/actions/media-skip-forward.png"),
    ("flag.png", "flagMask.png", "drawn:icons/flag"),
    ("Help.png", "HelpMask.png", "32x32/apps/help-browser.png"),
    ("Stop.tiff", "StopMask.png", "32x32/actions/process-stop.png"),
]


def icon_image(source, tmp):
    if source == "back":
        # A globe with a back arrow over its lower left: "back to the world".
        globe = Image.open(os.path.join(TANGO, "32x32/apps/internet-web-browser.png")).convert("RGBA")
        arrow = Image.open(os.path.join(TANGO, "22x22/actions/go-previous.png")).convert("RGBA")
        canvas = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
        canvas.alpha_composite(globe.resize((28, 28), Image.LANCZOS), (4, 0))
        canvas.alpha_composite(arrow, (0, 10))
        return canvas
    if source.startswith("drawn:"):
        png = os.path.join(tmp, "icon.png")
        render_svg(os.path.join(DRAWN, source[6:] + ".svg"), png, width=32, height=32)
        return Image.open(png).convert("RGBA")
    return Image.open(os.path.join(TANGO, source)).convert("RGBA")


def save_mask(alpha, dest):
    """The platform's picture masks are grey pictures in which black is
    opaque and white is transparent, so the mask is the inverted alpha."""
    mask = Image.eval(alpha, lambda a: 255 - a)
    mask.save(dest, optimize=True)


def make_icons(tmp):
    names = []
    for icon, mask, source in TOOLBAR:
        im = icon_image(source, tmp)
        png = os.path.join(tmp, "icon-" + icon + ".png")
        im.save(png)
        if icon.endswith(".png"):
            im.save(out_path(icon), optimize=True)
        else:
            write_picture(png, out_path(icon), shaped=True)
        save_mask(im.getchannel("A"), out_path(mask))
        names += [icon, mask]
    return names


def make_separator_dot():
    """PicSeparatorDot.png: a d-by-d dot on the left and its mask on the
    right (black opaque, white transparent), d = 8 for the default
    8-pixel divider."""
    d, s = 8, 8
    yy, xx = np.mgrid[0:d * s, 0:d * s]
    c = (d * s - 1) / 2.0
    r = np.hypot(xx - c, yy - c) / s
    cover = np.clip(3.2 - r, 0.0, 1.0)
    cover = cover.reshape(d, s, d, s).mean(axis=(1, 3))
    shade = np.clip(0.55 - 0.06 * (np.arange(d)[:, None] - d / 2.0), 0, 1)
    dot = np.repeat((shade * 255 * np.ones((d, d)))[:, :, None], 3, axis=2)
    left = np.where(cover[:, :, None] > 0, dot, 255)
    right = np.repeat((255 - cover * 255)[:, :, None], 3, axis=2)
    im = np.concatenate([left, right], axis=1).astype(np.uint8)
    Image.fromarray(im, "RGB").save(out_path("PicSeparatorDot.png"), optimize=True)
    return ["PicSeparatorDot.png"]


# ---------------------------------------------------------------- planets

import planets  # noqa: E402  (lives beside this file)


def make_planets():
    names = []
    for name, im in planets.render_all(BLUE_MARBLE, STELLARIUM):
        im.save(out_path(name), optimize=True)
        names.append(name)
    return names


# ---------------------------------------------------------------- sounds

def bell(tmp, name, freq, start, length, gain, wave="sine"):
    """One struck note: the fundamental and two soft overtones that die
    away faster, delayed by start seconds. Gives the list of its parts."""
    parts = []
    for i, (mult, g, decay) in enumerate(((1, 1.0, 1.0), (2, 0.35, 0.6), (3, 0.12, 0.4))):
        path = os.path.join(tmp, "%s-%d.wav" % (name, i))
        n = length * decay
        run(SOX, "-R", "-n", "-r", "44100", "-c", "1", "-b", "16", path,
            "synth", "%.3f" % n, wave, "%.2f" % (freq * mult),
            "fade", "q", "0.008", "fade", "l", "0", "%.3f" % n, "%.3f" % (n - 0.008),
            *(["lowpass", "1800"] if wave != "sine" else []),
            "vol", "%.3f" % (gain * g), "pad", "%.3f" % start)
        parts.append(path)
    return parts


def glide(tmp, name, f0, f1, start, length, gain, wave="sine"):
    path = os.path.join(tmp, name + ".wav")
    run(SOX, "-R", "-n", "-r", "44100", "-c", "1", "-b", "16", path,
        "synth", "%.3f" % length, wave, "%.1f:%.1f" % (f0, f1),
        "fade", "h", "%.3f" % (length * 0.3), "%.3f" % length, "%.3f" % (length * 0.6),
        "vol", "%.3f" % gain, "pad", "%.3f" % start)
    return path


def whoosh(tmp, name, start, length, gain):
    path = os.path.join(tmp, name + ".wav")
    run(SOX, "-R", "-n", "-r", "44100", "-c", "1", "-b", "16", path,
        "synth", "%.3f" % length, "pinknoise",
        "sinc", "600-5000", "fade", "h", "%.3f" % (length * 0.6), "%.3f" % length,
        "%.3f" % (length * 0.4), "vol", "%.3f" % gain, "pad", "%.3f" % start)
    return path


def mixdown(parts, dest, reverb=True):
    flat = []
    for p in parts:
        flat += p if isinstance(p, list) else [p]
    parts = flat
    args = [SOX, "-R", "-m"] + parts + ["-r", "44100", "-c", "1", "-b", "16",
                                        "--comment", "", dest]
    if reverb:
        args += ["reverb", "25", "50", "35", "100", "0", "-2"]
    args += ["norm", "-4"]
    run(*args)


def make_sounds(tmp):
    c5, e5, g5, c6, e6, g6 = 523.25, 659.26, 783.99, 1046.50, 1318.51, 1567.98
    # yes: a bright rising two-note chime.
    mixdown([bell(tmp, "y1", c6, 0.0, 0.30, 0.6), bell(tmp, "y2", g6, 0.09, 0.45, 0.6)],
            out_path("yes.aif"))
    # no: two low, soft notes falling a third.
    mixdown([bell(tmp, "n1", 329.63, 0.0, 0.16, 0.7, "triangle"),
             bell(tmp, "n2", 261.63, 0.13, 0.30, 0.7, "triangle")],
            out_path("no.aif"))
    # skip: two quick upward blips, the answer slipping past.
    mixdown([glide(tmp, "s1", 520, 1040, 0.0, 0.12, 0.6),
             glide(tmp, "s2", 780, 1560, 0.10, 0.14, 0.6)],
            out_path("skip.aif"))
    # goInto: an airy swoosh that lands on a soft chime.
    mixdown([whoosh(tmp, "g1", 0.0, 0.45, 0.35),
             glide(tmp, "g2", 330, 660, 0.05, 0.30, 0.25),
             bell(tmp, "g3", e6, 0.32, 0.45, 0.45)],
            out_path("goInto.aif"))
    # complete: a little major arpeggio with a held top note.
    mixdown([bell(tmp, "c1", c5, 0.00, 0.45, 0.5), bell(tmp, "c2", e5, 0.11, 0.45, 0.5),
             bell(tmp, "c3", g5, 0.22, 0.50, 0.5), bell(tmp, "c4", c6, 0.33, 0.90, 0.6),
             bell(tmp, "c5", g5, 0.33, 0.90, 0.3), bell(tmp, "c6", e5, 0.33, 0.90, 0.3)],
            out_path("complete.aif"))
    return ["complete.aif", "goInto.aif", "no.aif", "skip.aif", "yes.aif"]


# ---------------------------------------------------------------- main

def main():
    tmp = tempfile.mkdtemp(prefix="geomirra-art-")
    try:
        rows = read_flag_table()
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            jobs = [pool.submit(make_flag, r, tmp) for r in rows]
            jobs += [pool.submit(make_language_flag, e, tmp) for e in LANGUAGE_FLAGS]
            planet_job = pool.submit(make_planets)
            for j in jobs:
                produced.append(j.result())
            produced.extend(planet_job.result())
        produced.extend(make_icons(tmp))
        produced.extend(make_separator_dot())
        produced.extend(make_sounds(tmp))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)

    if len(set(produced)) != len(produced):
        sys.exit("a file name was produced twice")
    with open(os.path.join(ART, "manifest.txt"), "w", encoding="utf-8") as f:
        for name in sorted(produced):
            f.write(name + "\n")
    print("wrote %d files into %s" % (len(produced), OUT))


if __name__ == "__main__":
    main()

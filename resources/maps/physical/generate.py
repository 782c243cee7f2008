#!/usr/bin/python3
"""Makes the physical map pictures and the Solar System picture of Geomirra.

    /usr/bin/python3 resources/maps/physical/generate.py [--only KEY ...] [--overlays DIR]

Writes the pictures into resources/ (flat, by file name)."""
import argparse
import json
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

import labels as labelling  # noqa: E402
import relief  # noqa: E402
import solar  # noqa: E402

RESOURCES = os.path.normpath(os.path.join(HERE, '..', '..'))
JPEG_QUALITY = 88


def control_points():
    out = {}
    with open(os.path.join(HERE, 'control_points.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            key, idx, lat, lon, anchor, weight, name = line.rstrip('\n').split('\t')
            out.setdefault(key, {})[int(idx)] = dict(lat=float(lat), lon=float(lon), anchor=anchor,
                                                      weight=float(weight), name=name)
    return out


def contact_sheet(layouts, path, with_labels=False):
    """All the pictures on one sheet, each with its file name (and, if asked, its labels)."""
    cell_w, cell_h, cols = 620, 500, 3
    keys = list(layouts)
    rows = (len(keys) + cols - 1) // cols
    sheet = Image.new('RGB', (cell_w * cols, cell_h * rows), (40, 40, 40))
    d = ImageDraw.Draw(sheet)
    f = labelling.font(14)
    for n, key in enumerate(keys):
        layout = layouts[key]
        img = Image.open(os.path.join(RESOURCES, layout['file'])).convert('RGB')
        if with_labels:
            img = labelling.draw_labels(img, layout['labels'])
        s = min((cell_w - 20) / img.width, (cell_h - 44) / img.height)
        img = img.resize((round(img.width * s), round(img.height * s)), Image.LANCZOS)
        x = (n % cols) * cell_w + (cell_w - img.width) // 2
        y = (n // cols) * cell_h + 10
        sheet.paste(img, (x, y))
        d.text((x, y + img.height + 6), '%s  %d x %d' % (layout['file'], layout['width'], layout['height']),
               font=f, fill=(235, 235, 235))
    sheet.save(path, 'JPEG', quality=85, optimize=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--only', nargs='*', help='map keys to make (default: all)')
    ap.add_argument('--overlays', help='also write each picture with its labels laid over it into this folder')
    ap.add_argument('--report', action='store_true',
                    help='print how far each label lies from its feature and the lowest label contrasts')
    args = ap.parse_args()
    layouts = labelling.load_layouts()
    with open(os.path.join(HERE, 'maps.json'), encoding='utf-8') as f:
        configs = json.load(f)
    points = control_points()
    keys = args.only or list(layouts)
    started = time.time()
    for key in keys:
        t0 = time.time()
        layout = layouts[key]
        if key == 'solar':
            img = solar.render(layout)
        else:
            cfg = configs[key]
            frame = relief.MapFrame(cfg, layout, points[key])
            img = relief.render(frame, cfg)
            if args.report:
                if frame.warp is not None:
                    print('   warped by at most %.0f px' % frame.warp_most)
                for name, d, w in sorted(zip(frame.names, frame.residuals, frame.robust_weights), key=lambda t: -t[1]):
                    print('   %-26s %5.1f px  (weight %.2f)' % (name, d, w))
        img = labelling.protect_labels(img, layout['labels'])
        assert img.size == (layout['width'], layout['height'])
        if args.report:
            worst = sorted((labelling.contrast_ratio(img, l), l['text']) for l in layout['labels'])[:4]
            print('   lowest label contrast: ' + ', '.join('%s %.1f' % (t, c) for c, t in worst))
        path = os.path.join(RESOURCES, layout['file'])
        img.save(path, 'JPEG', quality=JPEG_QUALITY, optimize=True, progressive=False)
        if args.overlays:
            os.makedirs(args.overlays, exist_ok=True)
            labelling.draw_labels(img, layout['labels'], boxes=False).save(
                os.path.join(args.overlays, key + '.png'))
        print('%-8s %-24s %.1f s' % (key, layout['file'], time.time() - t0), flush=True)
    if not args.only:
        contact_sheet(layouts, os.path.join(HERE, 'contact_sheet.jpg'))
    if args.overlays:
        contact_sheet({k: layouts[k] for k in keys}, os.path.join(args.overlays, 'contact_sheet_labels.jpg'), True)
    print('all done in %.1f s' % (time.time() - started))


if __name__ == '__main__':
    main()

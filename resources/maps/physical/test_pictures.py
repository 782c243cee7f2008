#!/usr/bin/python3
"""Checks the pictures made by generate.py: each one is there, is a JPEG that decodes, has its
window's exact pixel size and is not a blank field.

    /usr/bin/python3 resources/maps/physical/test_pictures.py"""
import os
import sys

from PIL import Image, ImageStat

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))

EXPECTED = {
    'WorldMapPhysical.jpg': (1005, 410),
    'PhysicalMapNorth.jpg': (1024, 557),
    'PhysicalMapSouth.jpg': (692, 715),
    'PhysicalMapEurope.jpg': (845, 636),
    'PhysicalMapAfrica.jpg': (766, 692),
    'PhysicalMapMidEast.jpg': (815, 701),
    'PhysicalMapAsia.jpg': (946, 703),
    'PhysicalMapOceania.jpg': (993, 714),
    'SolarMap.jpg': (915, 613),
}


def check(name, size):
    path = os.path.join(RESOURCES, name)
    if not os.path.exists(path):
        return 'missing'
    with Image.open(path) as img:
        if img.format != 'JPEG':
            return 'is %s, not JPEG' % img.format
        if img.size != size:
            return 'is %d x %d, not %d x %d' % (img.size + size)
        img.load()  # decodes every scan line
        if img.mode != 'RGB':
            return 'has mode %s, not RGB' % img.mode
        spread = max(ImageStat.Stat(img).stddev)
        if spread < 10:
            return 'is nearly uniform (standard deviation %.1f)' % spread
    return None


def main():
    failed = 0
    for name, size in EXPECTED.items():
        problem = check(name, size)
        print('%-4s %s%s' % ('FAIL' if problem else 'ok', name, ': ' + problem if problem else ''))
        failed += bool(problem)
    print('%d passed, %d failed' % (len(EXPECTED) - failed, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

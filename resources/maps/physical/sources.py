"""Source data of the physical maps, read from Debian's marble-qt-data where it is installed.

Everything here is a global grid in plate carree (longitude -180..180 left to right, latitude
90..-90 top to bottom) or a list of polylines in degrees. The grids built from vector data are
kept in a cache folder so that a second run starts at once."""
import os

import numpy as np
from PIL import Image, ImageDraw

MARBLE = '/usr/share/marble/data'
SRTM_DIR = MARBLE + '/maps/earth/srtm/3'          # 16 x 8 tiles of 675 px: 2 arc minutes per pixel
BLUE_MARBLE = MARBLE + '/maps/earth/bluemarble/bluemarble.jpg'
NATURAL_EARTH = MARBLE + '/naturalearth'
HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.environ.get('GEOMIRRA_MAP_CACHE', os.path.expanduser('~/.cache/geomirra-physical-maps'))

GRID_W, GRID_H = 10800, 5400

# Grey level of the relief tiles against height in metres (read off known places: ocean trenches,
# abyssal plains, shelves, lowlands, plateaus, Tibet). The tiles store height on a curve that is
# steep near sea level, so the table is dense there.
GREY_TO_METRES = np.array([
    (0, -11000), (23, -5500), (28, -5000), (38, -4000), (51, -2000), (64, -1000), (72, -300),
    (78, -80), (87, -20), (94, 0), (104, 10), (113, 40), (117, 80), (126, 150), (138, 300),
    (146, 500), (165, 800), (182, 1200), (196, 2000), (199, 2400), (208, 3200), (215, 3800),
    (229, 4900), (255, 8800)], dtype=np.float64)


def require(path):
    if not os.path.exists(path):
        raise SystemExit('missing %s: install the Debian package marble-qt-data' % path)
    return path


def relief_metres():
    """Height of land and depth of the sea in metres, 2 arc minutes per pixel (float32)."""
    cached = os.path.join(CACHE, 'relief.npy')
    if os.path.exists(cached):
        return np.load(cached, mmap_mode='r')
    grey = np.zeros((GRID_H, GRID_W), np.uint8)
    for row in range(8):
        for col in range(16):
            tile = require('%s/%06d/%06d_%06d.jpg' % (SRTM_DIR, row, row, col))
            grey[row * 675:(row + 1) * 675, col * 675:(col + 1) * 675] = np.asarray(Image.open(tile).convert('L'))
    lut = np.interp(np.arange(256), GREY_TO_METRES[:, 0], GREY_TO_METRES[:, 1]).astype(np.float32)
    metres = lut[grey]
    _save(cached, metres)
    return metres


def blue_marble():
    """The Blue Marble colour picture (2700 x 1350), with its seas and lakes filled by the colour of
    the nearest land, so that land colour does not fade into water colour at our own coastlines."""
    cached = os.path.join(CACHE, 'bluemarble_land.npy')
    if os.path.exists(cached):
        return np.load(cached)
    rgb = np.asarray(Image.open(require(BLUE_MARBLE)).convert('RGB')).astype(np.float32) / 255.0
    m = masks()
    f = GRID_W // rgb.shape[1]
    land = downsample(m['land'], f) / 255.0
    lake = downsample(m['lake'], f) / 255.0
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    waterlike = (b > r + 0.05) & (b > g) & (r + g + b < 1.2)
    known = (land > 0.99) & (lake < 0.01) & ~waterlike
    # coastal pixels of the picture mix land and water colours: leave a pixel's margin out
    for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        known &= np.roll(np.roll((land > 0.99) & ~waterlike, dy, 0), dx, 1)
    filled = _fill_from(rgb, known)
    _save(cached, filled)
    return filled


def _fill_from(rgb, known):
    """Spreads the colours of the known pixels into the unknown ones (pull-push over a pyramid)."""
    w = known.astype(np.float32)
    c = rgb * w[..., None]
    levels = [(c, w)]
    while min(c.shape[:2]) > 2:
        h, wd = c.shape[0] // 2 * 2, c.shape[1] // 2 * 2
        c = c[:h, :wd]
        w = w[:h, :wd]
        c = c[0::2, 0::2] + c[1::2, 0::2] + c[0::2, 1::2] + c[1::2, 1::2]
        w = w[0::2, 0::2] + w[1::2, 0::2] + w[0::2, 1::2] + w[1::2, 1::2]
        levels.append((c, w))
    c, w = levels[-1]
    col = c / np.maximum(w, 1e-6)[..., None]
    for c, w in reversed(levels[:-1]):
        up = np.stack([np.asarray(Image.fromarray(np.ascontiguousarray(col[..., k], dtype=np.float32), 'F').resize(
            (c.shape[1], c.shape[0]), Image.BILINEAR)) for k in range(3)], -1)
        own = c / np.maximum(w, 1e-6)[..., None]
        a = np.clip(w, 0, 1)[..., None]
        col = own * a + up * (1 - a)
    return np.where(known[..., None], rgb, col).astype(np.float32)


def read_pn2(name):
    """The rings or lines of one of Marble's Natural Earth files (.pn2), as (kind, array of (lat, lon)).

    Layout (big-endian): a version byte, the number of records (32 bits) and a colour flag byte;
    then records. A record of kind 4 opens a polygon (4, a 32-bit id and a ring count byte) whose
    rings follow; every other record is a ring or a line: kind byte (0 line, 2 outer ring, 3 hole),
    32-bit id, 32-bit number of absolute nodes, and per absolute node its latitude and longitude
    (16 bits each, in 1/120 degree) and a 16-bit count of the nodes that follow it as two signed
    bytes each, offsets from that absolute node."""
    b = open(require('%s/%s.pn2' % (NATURAL_EARTH, name)), 'rb').read()
    o = 6
    out = []
    while o < len(b):
        if b[o] == 4:
            o += 6
            continue
        kind = b[o]
        nabs = int.from_bytes(b[o + 5:o + 9], 'big')
        o += 9
        parts = []
        for _ in range(nabs):
            lat, lon = np.frombuffer(b[o:o + 4], '>i2').astype(np.int32)
            cnt = int.from_bytes(b[o + 4:o + 6], 'big')
            o += 6
            rel = np.frombuffer(b[o:o + 2 * cnt], 'i1').reshape(-1, 2).astype(np.int32)
            o += 2 * cnt
            parts.append(np.array([[lat, lon]], np.int32))
            parts.append(rel + [lat, lon])
        out.append((kind, np.concatenate(parts).astype(np.float64) / 120.0))
    return out


def _raster(records):
    """Fills outer rings and cuts out their holes, in the file's order, on the global grid."""
    img = Image.new('L', (GRID_W, GRID_H), 0)
    d = ImageDraw.Draw(img)
    sx = GRID_W / 360.0
    sy = GRID_H / 180.0
    for kind, ring in records:
        if kind not in (2, 3) or len(ring) < 3:
            continue
        x = (ring[:, 1] + 180.0) * sx
        y = (90.0 - ring[:, 0]) * sy
        d.polygon(list(zip(x.tolist(), y.tolist())), fill=255 if kind == 2 else 0)
    return np.asarray(img).copy()


def masks():
    """Land, lake and ice masks (uint8, 255 inside), 2 arc minutes per pixel."""
    out = {}
    for name in ('land', 'lake', 'glacier'):
        path = os.path.join(CACHE, 'mask_%s.npy' % name)
        if os.path.exists(path):
            out[name] = np.load(path, mmap_mode='r')
    if len(out) == 3:
        return out
    shelves = _raster(read_pn2('ne_50m_antarctic_ice_shelves_polys'))
    land = np.maximum(_raster(read_pn2('ne_50m_land')), shelves)
    lake = _raster(read_pn2('ne_50m_lakes'))
    glacier = np.maximum(_raster(read_pn2('ne_50m_glaciated_areas')), shelves)
    for name, a in (('land', land), ('lake', lake), ('glacier', glacier)):
        _save(os.path.join(CACHE, 'mask_%s.npy' % name), a)
        out[name] = a
    return out


def rivers():
    return [line for kind, line in read_pn2('ne_50m_rivers_lake_centerlines') if len(line) > 1]


def _save(path, a):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    np.save(path + '.tmp.npy', a)
    os.replace(path + '.tmp.npy', path)


def downsample(a, f):
    """Averages f x f blocks of a global grid (f a power of two)."""
    a = np.asarray(a, dtype=np.float32)
    while f > 1:
        h, w = a.shape[0] // 2 * 2, a.shape[1] // 2 * 2
        a = a[:h, :w]
        a = 0.25 * (a[0::2, 0::2] + a[1::2, 0::2] + a[0::2, 1::2] + a[1::2, 1::2])
        f //= 2
    return a


def sample(grid, lat, lon):
    """Bilinear sample of a global grid at the given coordinates (wrapping in longitude)."""
    h, w = grid.shape[:2]
    fx = (np.asarray(lon) + 180.0) * (w / 360.0) - 0.5
    fy = (90.0 - np.asarray(lat)) * (h / 180.0) - 0.5
    fy = np.clip(fy, 0, h - 1.001)
    x0 = np.floor(fx).astype(np.int64)
    y0 = np.floor(fy).astype(np.int64)
    tx = (fx - x0).astype(np.float32)
    ty = (fy - y0).astype(np.float32)
    x0 %= w
    x1 = (x0 + 1) % w
    y1 = np.minimum(y0 + 1, h - 1)
    if grid.ndim == 3:
        tx = tx[..., None]
        ty = ty[..., None]
    g = grid
    top = g[y0, x0] * (1 - tx) + g[y0, x1] * tx
    bot = g[y1, x0] * (1 - tx) + g[y1, x1] * tx
    return (top * (1 - ty) + bot * ty).astype(np.float32)

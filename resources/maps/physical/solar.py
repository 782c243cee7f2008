"""The Solar System picture: the Sun rising over the left edge and the nine bodies that orbit it,
each under its click area, on a dark field of stars. The globes are drawn here from procedural
surfaces; the Earth wears the Blue Marble picture."""
import numpy as np
from PIL import Image

import sources

SS = 3  # sub-pixels per pixel

# The Sun's disc: centre and radius in picture pixels (most of it lies left of the picture).
SUN_CENTRE = (-300.0, 232.0)
SUN_RADIUS = 436.0


def _hash3(ix, iy, iz, seed):
    h = (ix * 374761393 + iy * 668265263 + iz * 2147483647 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF).astype(np.float32) / 65535.0


def noise3(x, y, z, seed=0):
    """Smooth value noise in three dimensions, values 0..1."""
    ix, iy, iz = np.floor(x).astype(np.int64), np.floor(y).astype(np.int64), np.floor(z).astype(np.int64)
    fx, fy, fz = x - ix, y - iy, z - iz
    fx, fy, fz = [t * t * (3 - 2 * t) for t in (fx, fy, fz)]
    out = 0
    for dx in (0, 1):
        for dy in (0, 1):
            for dz in (0, 1):
                w = (fx if dx else 1 - fx) * (fy if dy else 1 - fy) * (fz if dz else 1 - fz)
                out = out + w * _hash3(ix + dx, iy + dy, iz + dz, seed)
    return out


def fbm(x, y, z, octaves=5, seed=0):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total = total + amp * noise3(x, y, z, seed + o * 17)
        norm += amp
        x, y, z, amp = x * 2.03, y * 2.03, z * 2.03, amp * 0.5
    return total / norm


def _ramp(t, stops):
    t = np.clip(t, 0, 1)
    pos = np.array([s[0] for s in stops])
    out = np.stack([np.interp(t, pos, [s[1][c] / 255.0 for s in stops]) for c in range(3)], -1)
    return out.astype(np.float32)


# ---- surfaces: functions of (x, y, z) on the unit sphere, y the spin axis, returning RGB 0..1

def mercury(x, y, z):
    n = fbm(x * 3, y * 3, z * 3, 6, 11)
    c = fbm(x * 9, y * 9, z * 9, 3, 12)
    craters = np.clip((c - 0.62) * 6, 0, 1)
    return _ramp(n * 0.8 + 0.1 - 0.25 * craters, [(0, (70, 66, 62)), (0.5, (138, 130, 120)), (1, (196, 188, 176))])


def venus(x, y, z):
    swirl = fbm(x * 2 + 3 * y, y * 6, z * 2, 5, 21)
    return _ramp(0.35 + 0.5 * swirl + 0.08 * np.sin(y * 9 + swirl * 4),
                 [(0, (168, 128, 70)), (0.5, (222, 190, 130)), (1, (246, 228, 186))])


def mars(x, y, z):
    n = fbm(x * 2.5, y * 2.5, z * 2.5, 6, 31)
    dark = np.clip((fbm(x * 1.6, y * 1.6, z * 1.6, 4, 32) - 0.5) * 4, 0, 1)
    col = _ramp(n, [(0, (120, 52, 28)), (0.5, (188, 92, 50)), (1, (226, 148, 96))])
    col = col * (1 - 0.45 * dark[..., None])
    cap = np.clip((np.abs(y) - 0.88) * 14, 0, 1)[..., None]
    return col * (1 - cap) + np.array([0.94, 0.92, 0.9], np.float32) * cap


def jupiter(x, y, z):
    lat = np.arcsin(np.clip(y, -1, 1))
    turb = fbm(x * 4, y * 14, z * 4, 5, 41)
    b = np.sin(lat * 11 + turb * 2.2) * 0.5 + 0.5
    fine = fbm(x * 8, y * 40, z * 8, 3, 42)
    col = _ramp(0.65 * b + 0.35 * fine, [(0, (140, 92, 62)), (0.35, (190, 146, 106)), (0.65, (226, 204, 172)),
                                          (1, (244, 234, 214))])
    # the Great Red Spot, south of the equator on the side that faces us
    d = np.hypot((x - 0.35) / 0.24, (y + 0.36) / 0.12)
    spot = np.clip(1.2 - d, 0, 1)[..., None]
    return col * (1 - spot) + np.array([0.72, 0.36, 0.22], np.float32) * spot


def saturn(x, y, z):
    lat = np.arcsin(np.clip(y, -1, 1))
    turb = fbm(x * 3, y * 10, z * 3, 4, 51)
    b = np.sin(lat * 9 + turb * 1.2) * 0.5 + 0.5
    return _ramp(b, [(0, (186, 152, 98)), (0.5, (222, 196, 140)), (1, (240, 224, 180))])


def uranus(x, y, z):
    lat = np.arcsin(np.clip(y, -1, 1))
    return _ramp(0.5 + 0.15 * np.sin(lat * 5) + 0.1 * fbm(x * 3, y * 6, z * 3, 3, 61),
                 [(0, (120, 186, 196)), (1, (190, 232, 236))])


def neptune(x, y, z):
    lat = np.arcsin(np.clip(y, -1, 1))
    turb = fbm(x * 3, y * 9, z * 3, 4, 71)
    col = _ramp(0.45 + 0.25 * np.sin(lat * 7 + turb * 2) + 0.2 * turb, [(0, (30, 60, 150)), (1, (92, 140, 230))])
    d = np.hypot((x + 0.2) / 0.2, (y + 0.3) / 0.1)
    spot = np.clip(1 - d, 0, 1)[..., None] * 0.6
    return col * (1 - spot) + np.array([0.08, 0.15, 0.4], np.float32) * spot


def pluto(x, y, z):
    n = fbm(x * 3, y * 3, z * 3, 5, 81)
    col = _ramp(n, [(0, (96, 70, 52)), (0.5, (170, 140, 112)), (1, (222, 206, 184))])
    heart = np.clip(1.4 - np.hypot((x - 0.15) / 0.35, (y + 0.1) / 0.32), 0, 1)[..., None]
    return col * (1 - heart) + np.array([0.92, 0.88, 0.82], np.float32) * heart


def earth_factory():
    bm = np.asarray(Image.open(sources.require(sources.BLUE_MARBLE)).convert('RGB'), np.float32) / 255.0

    def earth(x, y, z):
        lat = np.degrees(np.arcsin(np.clip(y, -1, 1)))
        lon = np.degrees(np.arctan2(x, z)) + 15.0  # Europe and Africa face us
        col = sources.sample(bm, lat, (lon + 180) % 360 - 180)
        cloud = np.clip((fbm(x * 4 + 9, y * 7, z * 4, 5, 91) - 0.55) * 3, 0, 0.8)[..., None]
        return col * (1 - cloud) + cloud * 0.95
    return earth


def _globe(canvas, cx, cy, r, surface, light, tilt=0.0, spin=0.0):
    """Draws a lit globe of radius r (sub-pixels) centred at (cx, cy) onto the float canvas."""
    h, w = canvas.shape[:2]
    x0, x1 = int(max(0, cx - r - 2)), int(min(w, cx + r + 3))
    y0, y1 = int(max(0, cy - r - 2)), int(min(h, cy + r + 3))
    if x0 >= x1 or y0 >= y1:
        return
    yy, xx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
    nx = (xx + 0.5 - cx) / r
    ny = -(yy + 0.5 - cy) / r
    rr = nx * nx + ny * ny
    inside = rr < 1.0
    nz = np.sqrt(np.clip(1 - rr, 0, 1))
    # surface coordinates: tilt the spin axis in the picture plane, then turn about it
    ct, st = np.cos(tilt), np.sin(tilt)
    sx, sy = nx * ct + ny * st, -nx * st + ny * ct
    cs, sn = np.cos(spin), np.sin(spin)
    px, pz = sx * cs + nz * sn, -sx * sn + nz * cs
    col = surface(px, sy, pz)
    lx, ly, lz = light
    lam = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
    shade = 0.04 + 0.96 * lam ** 0.85
    shade = shade * (0.82 + 0.18 * nz)  # a touch of limb darkening
    rgb = col * shade[..., None]
    # soft edge: coverage from the distance to the rim
    edge = np.clip((1 - np.sqrt(rr)) * r + 0.5, 0, 1)[..., None]
    a = np.where(inside[..., None], edge, 0)
    canvas[y0:y1, x0:x1] = canvas[y0:y1, x0:x1] * (1 - a) + rgb * a


def _rings(canvas, cx, cy, r, light, front, tilt=-0.32, inner=1.25, outer=2.1, flatten=0.3):
    """Saturn's rings, seen obliquely; 'front' draws the half in front of the globe."""
    h, w = canvas.shape[:2]
    ro = r * outer
    x0, x1 = int(max(0, cx - ro - 2)), int(min(w, cx + ro + 3))
    y0, y1 = int(max(0, cy - ro - 2)), int(min(h, cy + ro + 3))
    yy, xx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
    dx, dy = xx + 0.5 - cx, yy + 0.5 - cy
    ct, st = np.cos(tilt), np.sin(tilt)
    u = dx * ct + dy * st
    v = (-dx * st + dy * ct) / flatten
    d = np.hypot(u, v) / r
    band = (d > inner) & (d < outer)
    t = (d - inner) / (outer - inner)
    dens = 0.55 + 0.35 * np.sin(t * 40) * np.sin(t * 7 + 1)
    dens = np.where((t > 0.62) & (t < 0.68), 0.08, dens)  # the Cassini division
    dens = dens * np.clip(np.minimum(t, 1 - t) * 12, 0, 1)
    in_front = v > 0
    if not front:
        # behind the globe: hidden where the globe covers it
        hide = np.hypot(dx, dy) < r
        sel = band & ~in_front & ~hide
    else:
        sel = band & in_front
    col = _ramp(t, [(0, (150, 128, 96)), (0.5, (214, 194, 152)), (1, (176, 156, 120))])
    # the globe's shadow on the rings behind it, on the side away from the Sun
    lit = np.where((u * -light[0] > 0) & (np.abs(v * flatten) < r) & ~in_front, 0.35, 1.0)
    a = np.where(sel, dens, 0)[..., None]
    canvas[y0:y1, x0:x1] = canvas[y0:y1, x0:x1] * (1 - a) + col * lit[..., None] * a


def _starfield(h, w, rng):
    """Stars and a faint band of the Milky Way, drawn at picture size and enlarged."""
    hp, wp = h // SS, w // SS
    yy, xx = np.mgrid[0:hp, 0:wp].astype(np.float32)
    band = np.exp(-((yy - (0.85 * hp - 0.55 * xx)) / (0.22 * hp)) ** 2)
    neb = fbm(xx / 30.0, yy / 30.0, np.zeros_like(xx) + 3.3, 5, 7)
    sky = (band * (0.035 + 0.05 * neb))[..., None] * np.array([0.8, 0.85, 1.0], np.float32)
    sky += np.array([0.01, 0.012, 0.03], np.float32)
    sky = np.stack([np.asarray(Image.fromarray(np.ascontiguousarray(sky[..., k], dtype=np.float32), 'F').resize((w, h), Image.BILINEAR))
                    for k in range(3)], -1)
    n = int(wp * hp * 0.004)
    xs = rng.uniform(0, w, n)
    ys = rng.uniform(0, h, n)
    mag = rng.power(0.25, n)  # most stars faint, a few bright
    tint = rng.uniform(-1, 1, n)
    col = np.stack([1.0 + 0.12 * tint, np.ones(n), 1.0 - 0.15 * tint], -1) * (0.25 + 0.75 * mag)[:, None]
    rad = (0.6 + 1.1 * mag) ** 2 * SS * 0.4
    ix, iy = xs.astype(int), ys.astype(int)
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            px, py = ix + dx, iy + dy
            ok = (px >= 0) & (px < w) & (py >= 0) & (py < h)
            f = np.exp(-((px + 0.5 - xs) ** 2 + (py + 0.5 - ys) ** 2) / rad)
            v = col * f[:, None]
            np.maximum.at(sky, (py[ok], px[ok]), v[ok].astype(np.float32))
    return sky


def _sun(canvas, glow_only=False):
    h, w = canvas.shape[:2]
    cx, cy, R = SUN_CENTRE[0] * SS, SUN_CENTRE[1] * SS, SUN_RADIUS * SS
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.hypot(xx + 0.5 - cx, yy + 0.5 - cy) / R
    # corona: a glow fading into space
    glow = np.exp(-np.maximum(d - 1, 0) * 9.0) * (d >= 1)
    canvas += (glow * 0.55)[..., None] * np.array([1.0, 0.55, 0.2], np.float32)
    if glow_only:
        return
    # the disc, worked out only where it shows
    x1 = int(min(w, cx + R + 2))
    sub = (slice(None), slice(0, x1))
    d, xx, yy = d[sub], xx[sub], yy[sub]
    mu = np.sqrt(np.clip(1 - d * d, 0, 1))
    inten = 0.22 + 0.78 * mu ** 1.1                     # limb darkening
    gx, gy = xx / (SS * 4.0), yy / (SS * 4.0)
    gran = fbm(gx, gy, np.full_like(gx, 1.7), 3, 101)   # granulation
    inten = inten * (0.85 + 0.22 * gran)
    spots = noise3(xx / (SS * 9.0), yy / (SS * 9.0), np.full_like(gx, 5.1), 103)
    inten = inten * (1 - 0.55 * np.clip((spots - 0.9) * 12, 0, 1))
    col = _ramp(inten, [(0, (110, 24, 4)), (0.3, (180, 58, 10)), (0.55, (226, 110, 24)), (0.8, (250, 180, 70)),
                        (1, (255, 232, 160))])
    a = np.clip((1 - d) * R + 0.5, 0, 1)[..., None]
    canvas[sub] = canvas[sub] * (1 - a) + col * a


# Globe of each body: index -> (surface, radius in pixels, axis tilt in radians, spin)
BODIES = {1: ('mercury', 14, 0.0, 0.3), 2: ('venus', 20, 0.0, 0.0), 3: ('earth', 21, 0.41, 0.0),
          4: ('mars', 16.5, 0.44, 1.0), 5: ('jupiter', 44, 0.05, 0.0), 6: ('saturn', 27, 0.35, 0.0),
          7: ('uranus', 31, 1.7, 0.0), 8: ('neptune', 28, 0.5, 0.0), 9: ('pluto', 13, 0.3, 0.4)}


def render(layout):
    w, h = layout['width'], layout['height']
    W, H = w * SS, h * SS
    rng = np.random.default_rng(20240611)
    canvas = _starfield(H, W, rng)
    _sun(canvas)
    surfaces = dict(mercury=mercury, venus=venus, earth=earth_factory(), mars=mars, jupiter=jupiter,
                    saturn=saturn, uranus=uranus, neptune=neptune, pluto=pluto)
    sun = np.array(SUN_CENTRE)
    for lab in layout['labels']:
        i = lab['index']
        if i not in BODIES:
            continue
        name, r, tilt, spin = BODIES[i]
        hx, hy, hw, hh = lab['hotspot']
        c = np.array([hx + hw / 2.0, hy + hh / 2.0])
        if i == 9:
            c[1] = hy + hh / 2.0 + 1.5  # Pluto's click area starts above the picture: keep it whole
        to_sun = sun - c
        to_sun = to_sun / np.linalg.norm(to_sun)
        light = np.array([to_sun[0], -to_sun[1], 0.35])
        light = light / np.linalg.norm(light)
        if name == 'saturn':
            _rings(canvas, c[0] * SS, c[1] * SS, r * SS, light, front=False)
        _globe(canvas, c[0] * SS, c[1] * SS, r * SS, surfaces[name], light, tilt, spin)
        if name == 'saturn':
            _rings(canvas, c[0] * SS, c[1] * SS, r * SS, light, front=True)
        if i in LEADERS:
            _leader(canvas, c, r, lab)
    img = Image.fromarray((np.clip(canvas, 0, 1) * 255 + 0.5).astype(np.uint8), 'RGB')
    return img.resize((w, h), Image.LANCZOS)


# Bodies whose label stands well away from them (Saturn's lies beyond its click area, under
# Uranus): a faint line leads from the body to the start of its label.
LEADERS = {6: 2.0}  # index -> where the line starts: the rings' right tip, in body radii


def _leader(canvas, c, r, lab):
    reach = LEADERS[lab['index']] * r
    x0, y0 = c[0] + reach * np.cos(-0.32), c[1] + reach * np.sin(-0.32)
    x1, y1 = lab['left'] - 3.0, lab['top'] + lab['size'] * 0.75
    h, w = canvas.shape[:2]
    n = int(np.hypot(x1 - x0, y1 - y0) * SS * 2)
    t = np.linspace(0, 1, n)
    xs, ys = (x0 + (x1 - x0) * t) * SS, (y0 + (y1 - y0) * t) * SS
    # dotted: two sub-pixel lengths on, one off
    on = (np.floor(t * n / (SS * 3)) % 3) != 2
    colour = np.array([0.78, 0.8, 0.86], np.float32)
    for dy in range(-1, 2):
        for dx in range(-1, 2):
            px, py = np.floor(xs).astype(int) + dx, np.floor(ys).astype(int) + dy
            ok = on & (px >= 0) & (px < w) & (py >= 0) & (py < h)
            a = np.exp(-((px + 0.5 - xs) ** 2 + (py + 0.5 - ys) ** 2) / (SS * 0.5))[ok, None] * 0.8
            canvas[py[ok], px[ok]] = canvas[py[ok], px[ok]] * (1 - a) + colour * a

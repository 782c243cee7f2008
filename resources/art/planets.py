"""The ten pictures of the Solar System map: lit globes on a transparent
background. Earth, Mars, Uranus, Neptune and Pluto are wrapped in public
domain NASA/JPL maps; the Sun, Mercury, Venus, Jupiter and Saturn are
painted here from noise, bands and craters.
"""

import math

import numpy as np
from PIL import Image

SIZE = 144          # every globe picture is SIZE x SIZE
SATURN_WIDTH = 288  # Saturn is wider, for its rings
SS = 4              # supersampling per axis
LIGHT = np.array([-0.62, 0.38, 0.69])
LIGHT = LIGHT / np.linalg.norm(LIGHT)


# ---------------------------------------------------------------- geometry

def rot_x(a):
    c, s = math.cos(a), math.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def rot_z(a):
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


class View:
    """Sample grid of a picture w x h (supersampled), with a sphere of
    radius r (pixels) centred at (cx, cy)."""

    def __init__(self, w, h, r, cx=None, cy=None):
        self.w, self.h, self.r = w, h, r
        cx = w / 2.0 if cx is None else cx
        cy = h / 2.0 if cy is None else cy
        ys, xs = np.mgrid[0:h * SS, 0:w * SS]
        self.x = ((xs + 0.5) / SS - cx) / r
        self.y = (cy - (ys + 0.5) / SS) / r
        rr = self.x ** 2 + self.y ** 2
        self.inside = rr < 1.0
        self.z = np.sqrt(np.clip(1.0 - rr, 0.0, 1.0))

    def normals(self):
        return np.stack([self.x, self.y, self.z], axis=-1)

    def body(self, tilt_deg, toward_deg, lon0_deg):
        """Body coordinates (unit vector, latitude, longitude) of every
        sample on the visible hemisphere. tilt turns the pole in the
        picture plane, toward leans it to the viewer, lon0 is the
        longitude in the middle of the disc."""
        m = rot_z(math.radians(tilt_deg)) @ rot_x(math.radians(toward_deg))
        n = self.normals()
        b = n @ m  # view -> body (m is orthonormal)
        lat = np.arcsin(np.clip(b[..., 1], -1, 1))
        lon = np.arctan2(b[..., 0], b[..., 2]) + math.radians(lon0_deg)
        lon = (lon + math.pi) % (2 * math.pi) - math.pi
        return b, lat, lon, m

    def shade(self, ambient=0.06, limb=0.25):
        n = self.normals()
        d = np.clip(n @ LIGHT, 0.0, 1.0)
        # Soft terminator and a little limb darkening.
        lit = ambient + (1 - ambient) * d ** 0.85
        lit *= 1.0 - limb * (1.0 - self.z) ** 2
        return lit


def finish(rgb, alpha, w, h):
    """Downsample the supersampled picture to w x h, premultiplied so the
    antialiased rim carries no dark fringe."""
    rgb = np.clip(rgb, 0, 1)
    alpha = np.clip(alpha, 0, 1)
    pre = rgb * alpha[..., None]
    pre = pre.reshape(h, SS, w, SS, 3).mean(axis=(1, 3))
    a = alpha.reshape(h, SS, w, SS).mean(axis=(1, 3))
    col = np.where(a[..., None] > 1e-6, pre / np.maximum(a[..., None], 1e-6), 0)
    out = np.concatenate([col, a[..., None]], axis=-1)
    return Image.fromarray((out * 255 + 0.5).astype(np.uint8), "RGBA")


# ---------------------------------------------------------------- textures

def sample_map(img, lat, lon):
    """Bilinear lookup of an equirectangular map (longitude -180..180 left
    to right, north at the top)."""
    h, w = img.shape[:2]
    fx = (lon / (2 * math.pi) + 0.5) * w - 0.5
    fy = (0.5 - lat / math.pi) * h - 0.5
    x0 = np.floor(fx).astype(int)
    y0 = np.floor(fy).astype(int)
    tx, ty = fx - x0, fy - y0
    x0m, x1m = x0 % w, (x0 + 1) % w
    y0c, y1c = np.clip(y0, 0, h - 1), np.clip(y0 + 1, 0, h - 1)
    a = img[y0c, x0m] * (1 - tx)[..., None] + img[y0c, x1m] * tx[..., None]
    b = img[y1c, x0m] * (1 - tx)[..., None] + img[y1c, x1m] * tx[..., None]
    return a * (1 - ty)[..., None] + b * ty[..., None]


def load_map(path):
    im = Image.open(path).convert("RGB")
    return np.asarray(im, dtype=np.float32) / 255.0


class Noise:
    """Smooth, seamless noise on the sphere: a sum of plane waves in 3-D,
    octave by octave. Deterministic for a given seed."""

    def __init__(self, seed, octaves=5, waves=12, base=2.0):
        rng = np.random.default_rng(seed)
        self.layers = []
        for o in range(octaves):
            k = rng.normal(size=(waves, 3))
            k /= np.linalg.norm(k, axis=1)[:, None]
            k *= base * (2.0 ** o)
            phase = rng.uniform(0, 2 * math.pi, size=waves)
            self.layers.append((k, phase, 0.5 ** o))

    def __call__(self, p):
        total = np.zeros(p.shape[:-1])
        norm = 0.0
        for k, phase, amp in self.layers:
            total += amp * np.sin(p @ k.T + phase).sum(axis=-1) / math.sqrt(len(phase))
            norm += amp
        return total / norm  # roughly -1..1


def mix(a, b, t):
    t = np.clip(t, 0, 1)[..., None]
    return np.asarray(a) * (1 - t) + np.asarray(b) * t


def ramp(stops, t):
    """Piecewise-linear colour ramp; stops = [(t, (r, g, b)), ...]."""
    t = np.asarray(t)
    out = np.zeros(t.shape + (3,))
    ts = [s[0] for s in stops]
    cs = np.array([s[1] for s in stops], dtype=float)
    for c in range(3):
        out[..., c] = np.interp(t, ts, cs[:, c])
    return out


# ---------------------------------------------------------------- bodies

def globe(colour_fn, tilt=0.0, toward=10.0, lon0=0.0, ambient=0.06, limb=0.25,
          atmosphere=None):
    v = View(SIZE, SIZE, SIZE / 2.0 - 4)
    b, lat, lon, _ = v.body(tilt, toward, lon0)
    rgb = colour_fn(b, lat, lon) * v.shade(ambient, limb)[..., None]
    if atmosphere is not None:
        rim = (1.0 - v.z) ** 3
        lit = np.clip(v.normals() @ LIGHT + 0.25, 0, 1)
        rgb = mix(rgb, atmosphere, 0.55 * rim * lit)
    alpha = v.inside.astype(float)
    return finish(rgb, alpha, SIZE, SIZE)


def sun():
    w = h = SIZE
    r = SIZE / 2.0 - 14
    v = View(w, h, r)
    mu = v.z
    gran = Noise(11, octaves=3, waves=24, base=18.0)(v.normals())
    base = ramp([(0.0, (0.90, 0.30, 0.04)), (0.5, (1.0, 0.60, 0.10)),
                 (1.0, (1.0, 0.88, 0.40))], 0.1 + 0.9 * mu ** 0.7 + 0.10 * gran)
    rgb = base
    rgb *= (0.62 + 0.38 * mu ** 0.5)[..., None]
    # Glow outside the disc.
    dist = np.sqrt(v.x ** 2 + v.y ** 2)
    glow = np.clip(1.0 - (dist - 1.0) / 0.22, 0, 1) ** 2 * 0.75
    alpha = np.where(v.inside, 1.0, glow)
    rgb = np.where(v.inside[..., None], rgb, np.array([1.0, 0.62, 0.15]))
    return finish(rgb, alpha, w, h)


def mercury_colour(b, lat, lon):
    rng = np.random.default_rng(3)
    n = Noise(5, octaves=6, base=3.0)(b)
    shade = 0.55 + 0.12 * n
    centres = rng.normal(size=(160, 3))
    centres /= np.linalg.norm(centres, axis=1)[:, None]
    radii = 0.03 + 0.17 * rng.random(160) ** 3
    for c, rad in zip(centres, radii):
        d = np.arccos(np.clip(b @ c, -1, 1)) / rad
        floor = np.where(d < 0.85, -0.07, 0.0)
        rim = 0.10 * np.exp(-((d - 0.95) / 0.12) ** 2)
        shade = shade + floor * (d < 1.2) + rim
    grey = np.clip(shade, 0, 1)[..., None] * np.array([1.0, 0.96, 0.92])
    return grey


def venus_colour(b, lat, lon):
    warp = Noise(21, octaves=4, base=1.5)(b)
    n = Noise(22, octaves=5, base=2.5)(b + 0.6 * warp[..., None])
    bands = np.sin(lat * 5.0 + 1.5 * warp) * 0.5 + 0.5
    t = 0.55 + 0.22 * n + 0.12 * bands
    return ramp([(0.0, (0.72, 0.55, 0.30)), (0.5, (0.90, 0.77, 0.52)),
                 (1.0, (0.99, 0.93, 0.76))], t)


def jupiter_colour(b, lat, lon):
    turb = Noise(31, octaves=5, base=3.0)(b)
    y = np.sin(lat) + 0.035 * turb
    # Zones (pale) and belts (brown), north to south.
    bands = [(-1.0, (0.80, 0.74, 0.66)), (-0.62, (0.72, 0.62, 0.52)),
             (-0.48, (0.92, 0.86, 0.76)), (-0.36, (0.70, 0.50, 0.34)),
             (-0.22, (0.96, 0.92, 0.84)), (-0.08, (0.86, 0.72, 0.56)),
             (0.04, (0.97, 0.93, 0.84)), (0.16, (0.66, 0.45, 0.30)),
             (0.30, (0.93, 0.88, 0.78)), (0.44, (0.74, 0.58, 0.44)),
             (0.58, (0.90, 0.84, 0.74)), (1.0, (0.76, 0.70, 0.64))]
    rgb = ramp(bands, y)
    fine = Noise(32, octaves=3, base=12.0)(b)
    rgb *= (0.96 + 0.05 * fine)[..., None]
    # The Great Red Spot, an oval in the southern tropics.
    dlon = (lon - 0.35 + math.pi) % (2 * math.pi) - math.pi
    spot = (dlon / 0.26) ** 2 + ((lat + 0.38) / 0.09) ** 2
    rgb = mix(rgb, (0.78, 0.36, 0.22), np.clip(1.25 - spot, 0, 1))
    return rgb


def saturn_colour(b, lat, lon):
    turb = Noise(41, octaves=4, base=3.0)(b)
    y = np.sin(lat) + 0.02 * turb
    bands = [(-1.0, (0.62, 0.60, 0.52)), (-0.6, (0.80, 0.72, 0.52)),
             (-0.3, (0.90, 0.80, 0.58)), (-0.12, (0.84, 0.72, 0.50)),
             (0.0, (0.95, 0.87, 0.66)), (0.14, (0.85, 0.73, 0.51)),
             (0.35, (0.91, 0.82, 0.60)), (0.65, (0.78, 0.71, 0.52)),
             (1.0, (0.60, 0.60, 0.56))]
    return ramp(bands, y)


def saturn():
    w, h = SATURN_WIDTH, SIZE
    r = 60.0
    v = View(w, h, r)
    tilt, toward = -10.0, 24.0
    b, lat, lon, m = v.body(tilt, toward, 0.0)
    planet = saturn_colour(b, lat, lon) * v.shade(0.06, 0.3)[..., None]
    # Ring plane through the centre; its normal is the planet's pole.
    pole = m[:, 1]
    zr = -(pole[0] * v.x + pole[1] * v.y) / pole[2]
    pr = np.stack([v.x, v.y, zr], axis=-1)
    d = np.linalg.norm(pr, axis=-1)
    # Ring brightness and opacity by distance (planet radii).
    radii = [1.23, 1.52, 1.53, 1.94, 1.95, 2.02, 2.03, 2.26, 2.27]
    opac = np.interp(d, radii, [0.10, 0.25, 0.80, 0.95, 0.10, 0.10, 0.75, 0.70, 0.0],
                     left=0.0, right=0.0)
    bright = np.interp(d, [1.23, 1.53, 1.8, 1.95, 2.03, 2.27],
                       [0.45, 0.62, 0.92, 0.85, 0.75, 0.65])
    fine = 0.92 + 0.08 * np.sin(d * 90.0)
    ring_rgb = (bright * fine)[..., None] * np.array([0.93, 0.85, 0.68])
    # The planet's shadow on the rings, behind the globe away from the light.
    proj = pr - np.outer(pr.reshape(-1, 3) @ LIGHT, LIGHT).reshape(pr.shape)
    behind = (pr @ LIGHT) < 0
    shadow = behind & (np.linalg.norm(proj, axis=-1) < 1.0)
    ring_rgb = np.where(shadow[..., None], ring_rgb * 0.25, ring_rgb)
    # Rings' shadow on the globe: cast along the light onto the ring plane.
    ps = v.normals()
    t = -(ps @ pole) / (LIGHT @ pole)
    hit = ps + t[..., None] * LIGHT
    dh = np.linalg.norm(hit, axis=-1)
    ring_shade = np.interp(dh, radii, [0.10, 0.25, 0.80, 0.95, 0.10, 0.10, 0.75, 0.70, 0.0],
                           left=0.0, right=0.0)
    planet *= (1.0 - 0.6 * ring_shade * (t > 0))[..., None]

    ring_front = zr > 0
    # Compose back to front: far ring, planet, near ring.
    rgb = np.zeros(v.x.shape + (3,))
    alpha = np.zeros(v.x.shape)
    far = (~ring_front) & (opac > 0)
    rgb = np.where(far[..., None], ring_rgb, rgb)
    alpha = np.where(far, opac, alpha)
    rgb = np.where(v.inside[..., None], planet, rgb)
    alpha = np.where(v.inside, 1.0, alpha)
    near = ring_front & (opac > 0)
    a = np.where(near, opac, 0.0)
    rgb_pre = rgb * alpha[..., None] * (1 - a[..., None]) + ring_rgb * a[..., None]
    alpha = alpha * (1 - a) + a
    rgb = np.where(alpha[..., None] > 0, rgb_pre / np.maximum(alpha[..., None], 1e-6), 0)
    return finish(rgb, alpha, w, h)


def textured(path, gamma=1.0, gain=1.0):
    tex = load_map(path)
    if gamma != 1.0 or gain != 1.0:
        tex = np.clip(gain * tex ** gamma, 0, 1)

    def colour(b, lat, lon):
        return sample_map(tex, lat, lon)
    return colour


def render_all(blue_marble, stellarium):
    import os
    st = lambda n: os.path.join(stellarium, n)  # noqa: E731
    yield "Sun.png", sun()
    yield "Mercury.png", globe(mercury_colour, tilt=0, toward=4, limb=0.15)
    yield "Venus.png", globe(venus_colour, tilt=-3, toward=5, limb=0.35)
    yield "Earth.png", globe(textured(blue_marble, gain=1.1), tilt=-23.4, toward=12,
                             lon0=15, ambient=0.04, atmosphere=(0.55, 0.75, 1.0))
    yield "Mars.png", globe(textured(st("mars.png")), tilt=-25, toward=15, lon0=-60,
                            limb=0.2, atmosphere=(0.9, 0.65, 0.5))
    yield "Jupiter.png", globe(jupiter_colour, tilt=-3, toward=3, lon0=0, limb=0.35)
    yield "Saturn.png", saturn()
    yield "Uranus.png", globe(textured(st("uranus.png")), tilt=-60, toward=40, limb=0.35)
    yield "Neptune.png", globe(textured(st("neptune.png")), tilt=-28, toward=10, lon0=30,
                               limb=0.35)
    yield "Pluto.png", globe(textured(st("pluto.png")), tilt=-60, toward=30, lon0=180,
                             limb=0.1)

"""Renders one physical map picture: shaded relief in Blue Marble colours, seas by depth, lakes,
rivers and ice, in a projection fitted to the map's label layout."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import geo
import labels as labelling
import sources

# Sea colour by depth in metres (sRGB): dark enough everywhere for white labels.
SEA_RAMP = np.array([
    (0, (58, 112, 170)), (-60, (48, 99, 160)), (-200, (38, 84, 146)), (-1000, (27, 66, 126)),
    (-3000, (19, 50, 106)), (-5000, (13, 39, 90)), (-8000, (8, 28, 70))], dtype=object)
LAKE = np.array((52, 106, 166), np.float32) / 255
RIVER = np.array((44, 92, 158), np.float32) / 255
TUNDRA = np.array((104, 100, 76), np.float32) / 255


def _sea_colour(depth):
    d = np.array([p[0] for p in SEA_RAMP], np.float64)[::-1]
    out = np.empty(depth.shape + (3,), np.float32)
    for c in range(3):
        v = np.array([p[1][c] for p in SEA_RAMP], np.float64)[::-1] / 255.0
        out[..., c] = np.interp(np.minimum(depth, 0), d, v)
    return out


def blur(a, sigma):
    """Gaussian-like blur (three box passes per axis) that keeps the array's size."""
    if sigma <= 0.3:
        return a
    r = max(1, int(round(np.sqrt(12 * sigma * sigma / 3 + 1) / 2)))
    out = a.astype(np.float32)
    for axis in (0, 1):
        for _ in range(3):
            pad = [(0, 0)] * out.ndim
            pad[axis] = (r + 1, r)
            c = np.cumsum(np.pad(out, pad, mode='edge'), axis=axis, dtype=np.float64)
            n = out.shape[axis]
            hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
            lo = np.take(c, np.arange(0, n), axis=axis)
            out = ((hi - lo) / (2 * r + 1)).astype(np.float32)
    return out


class MapFrame:
    """A picture's projection and its fitted plane-to-pixel transform."""

    def __init__(self, cfg, layout, points):
        self.cfg = cfg
        self.width, self.height = layout['width'], layout['height']
        self.proj = geo.Projection(cfg['lon0'])
        labs = {l['index']: l for l in layout['labels']}
        lat, lon, u, v, w, self.names = [], [], [], [], [], []
        for idx, p in sorted(points.items()):
            x, y = labelling.anchor_point(labs[idx], p['anchor'])
            lat.append(p['lat'])
            lon.append(p['lon'])
            u.append(x)
            v.append(y)
            w.append(p['weight'])
            self.names.append(p['name'])
        X, Y = self.proj.forward(np.array(lat), np.array(lon))
        self.anchor_u, self.anchor_v = list(u), list(v)
        if cfg.get('full_turn'):
            # the world map spans exactly 360 degrees of longitude: fit the rest
            sx = self.width / 360.0
            t, d, rw = geo.fit_plane_to_pixel(X * 0, Y, np.array(u) - sx * X, v, w, 'scale')
            m = t.m.copy()
            m[0, 0] = sx
            self.transform = geo.PlaneToPixel(m)
            pu, pv = self.transform.apply(X, Y)
            d = np.hypot(pu - np.array(u), pv - np.array(v))
        else:
            self.transform, d, rw = geo.fit_plane_to_pixel(X, Y, u, v, w, cfg.get('model', 'scale'))
        self.warp = None
        if cfg.get('warp', True) and not cfg.get('full_turn'):
            # What the projection leaves: a smooth warp brings each feature under its label,
            # loose features (seas) more loosely; stiffened until it folds nothing.
            # Labels the robust fit found set well away from their features (a sea's name
            # written in open water) do not pull the warp.
            keep = rw > 0.1
            X, Y, u, v, w = X[keep], Y[keep], np.asarray(u)[keep], np.asarray(v)[keep], np.asarray(w)[keep] * rw[keep]
            pu, pv = self.transform.apply(X, Y)
            # The frame holds still: pins along it keep the warp local.
            W, H = self.width, self.height
            pins = [(x, y) for x in np.linspace(0, W, 5) for y in (0, H)] + [(x, y) for x in (0, W) for y in np.linspace(0, H, 5)[1:-1]]
            anchors = np.concatenate([np.stack([u, v], -1), np.array(pins, dtype=np.float64)])
            shifts = np.concatenate([np.stack([pu - np.array(u), pv - np.array(v)], -1), np.zeros((len(pins), 2))])
            stiff = np.concatenate([0.002 / np.asarray(w, dtype=np.float64), np.full(len(pins), 0.05)])
            uu, vv = np.meshgrid(np.arange(0, W + 1, 8.0), np.arange(0, H + 1, 8.0))
            for _ in range(16):
                warp = geo.ThinPlate(anchors, shifts, stiff)
                gu, gv = warp.shift(uu, vv)
                if warp.smallest_jacobian(W, H) > 0.3 and np.hypot(gu, gv).max() <= cfg.get('max_warp', 60):
                    break
                stiff = stiff * 2
            self.warp = warp
            X, Y = self.proj.forward(np.array(lat), np.array(lon))
            pu, pv = self.transform.apply(X, Y)
            u, v = np.array(self.anchor_u, dtype=np.float64), np.array(self.anchor_v, dtype=np.float64)
            su, sv = warp.shift(u, v)
            d = np.hypot(pu - (u + su), pv - (v + sv))
            uu, vv = np.meshgrid(np.arange(0, self.width + 1, 4.0), np.arange(0, self.height + 1, 4.0))
            gu, gv = warp.shift(uu, vv)
            self.warp_most = float(np.hypot(gu, gv).max())
        self.residuals = d
        self.robust_weights = rw

    def latlon_grid(self, ss):
        """Latitude and longitude of the centres of the ss x ss sub-pixels of every pixel."""
        u = (np.arange(self.width * ss) + 0.5) / ss
        v = (np.arange(self.height * ss) + 0.5) / ss
        uu, vv = np.meshgrid(u, v)
        if self.warp is not None:
            su, sv = self.warp.shift(uu, vv)
            uu, vv = uu + su, vv + sv
        X, Y = self.transform.invert(uu, vv)
        return self.proj.inverse(X, Y)

    def to_pixels(self, lat, lon):
        X, Y = self.proj.forward(lat, lon)
        qu, qv = self.transform.apply(X, Y)
        if self.warp is None:
            return qu, qv
        # The pixel the warp takes onto this plane point, by fixed-point iteration.
        pu, pv = qu.copy(), qv.copy()
        for _ in range(20):
            su, sv = self.warp.shift(pu, pv)
            pu, pv = qu - su, qv - sv
        return pu, pv

    def degrees_per_pixel(self):
        return 1.0 / self.transform.scale()


def _pyramid_level(deg_per_subpixel):
    """Which power-of-two reduction of the 2-arc-minute grids suits the sub-pixel size."""
    f = 1
    while (1.0 / 30.0) * f * 2 <= deg_per_subpixel * 1.2 and f < 16:
        f *= 2
    return f


_grid_cache = {}


def _grids(f):
    if f not in _grid_cache:
        m = sources.masks()
        _grid_cache[f] = dict(relief=sources.downsample(sources.relief_metres(), f),
                              land=sources.downsample(m['land'], f) / 255.0,
                              lake=sources.downsample(m['lake'], f) / 255.0,
                              glacier=sources.downsample(m['glacier'], f) / 255.0)
    return _grid_cache[f]


def hillshade(z, lat, lon, azimuth=315.0, altitude=45.0):
    """Lambertian shading of a height field given on a grid of known coordinates."""
    rad = np.pi / 180.0
    dlat_dv, dlat_du = np.gradient(lat)
    dlon_dv, dlon_du = np.gradient(lon)
    coslat = np.cos(lat * rad)
    # ground distance (metres) covered by one step along u and along v
    k = 111320.0
    gu = np.hypot(dlat_du * k, dlon_du * k * coslat) + 1e-6
    gv = np.hypot(dlat_dv * k, dlon_dv * k * coslat) + 1e-6
    dz_dv, dz_du = np.gradient(z)
    sx = dz_du / gu            # slope towards the right of the picture
    sy = -dz_dv / gv           # slope towards the top of the picture
    az = azimuth * rad
    alt = altitude * rad
    lx, ly, lz = np.sin(az) * np.cos(alt), np.cos(az) * np.cos(alt), np.sin(alt)
    n = np.sqrt(1 + sx * sx + sy * sy)
    return (-sx * lx - sy * ly + lz) / n


def render(frame, cfg, rivers=True):
    ss = cfg.get('supersample', 2)
    lat, lon = frame.latlon_grid(ss)
    deg_sub = frame.degrees_per_pixel() / ss
    f = _pyramid_level(deg_sub)
    g = _grids(f)
    z = sources.sample(g['relief'], lat, lon)
    land = sources.sample(g['land'], lat, lon)
    lake = sources.sample(g['lake'], lat, lon)
    glacier = sources.sample(g['glacier'], lat, lon)
    bm = sources.sample(sources.blue_marble(), lat, lon)

    # the relief tiles are 8-bit: smooth away their steps before shading, more on flat land
    src_px = (1.0 / 30.0) * f / deg_sub  # source pixel in sub-pixels
    zs = blur(z, max(0.6, 0.7 * src_px))
    exaggeration = cfg.get('exaggeration', 3.5) * (deg_sub * 111.0) ** 0.5 * 1.6
    shade = hillshade(zs * exaggeration, lat, lon)
    flat = np.sin(45.0 * np.pi / 180.0)
    rel = shade / flat

    # land: Blue Marble colour, a touch of contrast, then shaded
    # The Blue Marble mosaic keeps late snow on low Arctic land and hills; an atlas shows that land
    # as tundra and keeps white for glaciers and high mountains.
    hi = bm.max(-1)
    lo = bm.min(-1)
    snow = np.clip((lo - 0.5) / 0.25, 0, 1) * np.clip(1 - (hi - lo) / 0.2, 0, 1)
    keep = np.maximum(np.clip((z - 1800.0) / 1500.0, 0, 1), np.clip(glacier, 0, 1))
    thaw = (snow * (1 - keep))[..., None]
    bm = bm * (1 - thaw) + TUNDRA * thaw
    col = np.clip((bm - 0.5) * cfg.get('land_contrast', 1.08) + 0.5 + cfg.get('land_lift', 0.0), 0, 1)
    sat = cfg.get('land_saturation', 1.1)
    grey = col.mean(-1, keepdims=True)
    col = np.clip(grey + (col - grey) * sat, 0, 1)
    strength = cfg.get('shade_strength', 0.9)
    land_shade = np.clip(1 + strength * (rel - 1), 0.25, 1.5)[..., None]
    land_rgb = np.clip(col * land_shade, 0, 1)
    # ice caps stay white-blue, lightly shaded
    ice = np.clip(glacier, 0, 1)[..., None] * 0.6
    ice_rgb = np.clip(np.array([0.93, 0.95, 0.98], np.float32) * np.clip(1 + 0.8 * strength * (rel - 1), 0.5, 1.15)[..., None], 0, 1)
    land_rgb = land_rgb * (1 - ice) + ice_rgb * ice

    # sea: colour by depth, the sea floor lightly shaded
    sea_rgb = _sea_colour(np.minimum(zs, -1.0))
    sea_shade = np.clip(1 + 0.25 * (rel - 1), 0.75, 1.2)[..., None]
    sea_rgb = np.clip(sea_rgb * sea_shade, 0, 1)

    a = np.clip(land, 0, 1)[..., None]
    rgb = sea_rgb * (1 - a) + land_rgb * a
    lk = np.clip(lake, 0, 1)[..., None]
    rgb = rgb * (1 - lk) + LAKE * lk

    img = Image.fromarray((np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8), 'RGB')
    if rivers:
        _draw_rivers(img, frame, ss, cfg)
    img = img.resize((frame.width, frame.height), Image.LANCZOS)
    return img


def _draw_rivers(img, frame, ss, cfg):
    width = cfg.get('river_width', 1.0) * ss
    overlay = Image.new('L', img.size, 0)
    d = ImageDraw.Draw(overlay)
    for line in sources.rivers():
        u, v = frame.to_pixels(line[:, 0], line[:, 1])
        u, v = u * ss, v * ss
        pts = list(zip(u.tolist(), v.tolist()))
        # break the line where the projection cuts it (a jump across the picture)
        seg = [pts[0]]
        for p, q in zip(pts, pts[1:]):
            if abs(q[0] - p[0]) > img.size[0] / 3:
                if len(seg) > 1:
                    d.line(seg, fill=255, width=max(1, int(round(width))), joint='curve')
                seg = []
            seg.append(q)
        if len(seg) > 1:
            d.line(seg, fill=255, width=max(1, int(round(width))), joint='curve')
    alpha = np.asarray(overlay.filter(ImageFilter.GaussianBlur(0.35 * ss)), np.float32)[..., None] / 255.0
    alpha *= cfg.get('river_opacity', 0.9)
    base = np.asarray(img, np.float32) / 255.0
    out = base * (1 - alpha) + RIVER * alpha
    img.paste(Image.fromarray((out * 255 + 0.5).astype(np.uint8), 'RGB'))

"""The projection of the physical maps and its fit to a map's label layout.

The label layouts place their labels as on a plate carree map (equal steps of longitude and
latitude): a test of the azimuthal equal-area, Miller and equidistant conic projections against
them left the labels two to three times further from their features. So every map is an
equirectangular projection about a central meridian, scaled and shifted onto the picture."""
import numpy as np


def wrap_lon(lon):
    return (lon + 180.0) % 360.0 - 180.0


class Projection:
    """Equirectangular projection about a central meridian; plane coordinates in degrees, y north."""

    def __init__(self, lon0=0.0):
        self.lon0 = float(lon0)

    def forward(self, lat, lon):
        return wrap_lon(np.asarray(lon, dtype=np.float64) - self.lon0), np.asarray(lat, dtype=np.float64).copy()

    def inverse(self, x, y):
        """Latitude and longitude; the longitude runs on continuously past 180 degrees."""
        return np.asarray(y, dtype=np.float64).copy(), np.asarray(x, dtype=np.float64) + self.lon0


class PlaneToPixel:
    """The 2-D transform from projected plane coordinates to picture pixels: pixel = m @ [x, y, 1]."""

    def __init__(self, m):
        self.m = np.asarray(m, dtype=np.float64)

    def apply(self, x, y):
        m = self.m
        return m[0, 0] * x + m[0, 1] * y + m[0, 2], m[1, 0] * x + m[1, 1] * y + m[1, 2]

    def invert(self, u, v):
        ai = np.linalg.inv(self.m[:, :2])
        du, dv = u - self.m[0, 2], v - self.m[1, 2]
        return ai[0, 0] * du + ai[0, 1] * dv, ai[1, 0] * du + ai[1, 1] * dv

    def scale(self):
        """Pixels per plane unit (the geometric mean of the two axes)."""
        return float(np.sqrt(abs(np.linalg.det(self.m[:, :2]))))


def _design(x, y, model):
    one, zero = np.ones(len(x)), np.zeros(len(x))
    if model == 'similarity':
        # u = a x + b y + tu ; v = b x - a y + tv   (y points north, v down)
        return np.stack([x, y, one, zero], 1), np.stack([-y, x, zero, one], 1)
    if model == 'scale':
        # u = sx x + tu ; v = -sy y + tv   (no rotation: north stays up)
        return np.stack([x, zero, one, zero], 1), np.stack([zero, -y, zero, one], 1)
    if model == 'affine':
        return (np.stack([x, y, one, zero, zero, zero], 1), np.stack([zero, zero, zero, x, y, one], 1))
    raise ValueError(model)


def _to_matrix(p, model):
    if model == 'similarity':
        a, b, tu, tv = p
        return [[a, b, tu], [b, -a, tv]]
    if model == 'scale':
        sx, sy, tu, tv = p
        return [[sx, 0, tu], [0, -sy, tv]]
    a, b, c, d, e, f = p
    return [[a, b, c], [d, e, f]]


def fit_plane_to_pixel(x, y, u, v, w, model, iterations=30, c=2.5):
    """Robust least squares fit of pixel = T(plane): iteratively reweighted with Tukey's biweight,
    so that a few labels set well beside their features do not pull the whole map.

    Returns the transform, each point's distance in pixels and its final robust weight."""
    x, y, u, v, w = (np.asarray(a, dtype=np.float64) for a in (x, y, u, v, w))
    au, av = _design(x, y, model)
    a = np.concatenate([au, av])
    rhs = np.concatenate([u, v])
    rw = np.ones_like(w)
    for _ in range(iterations):
        ww = np.sqrt(np.concatenate([w * rw, w * rw]))
        p, *_ = np.linalg.lstsq(a * ww[:, None], rhs * ww, rcond=None)
        r = (a @ p - rhs).reshape(2, -1)
        d = np.hypot(r[0], r[1])
        scale = max(np.median(d) * 1.4826, 6.0)  # never trust the labels closer than a few pixels
        t = d / (c * scale)
        rw = np.where(t < 1, (1 - t ** 2) ** 2, 0.02)
    return PlaneToPixel(_to_matrix(p, model)), d, rw


class ThinPlate:
    """A smooth displacement of the picture plane through control points: a thin-plate spline
    with a stiffness per point (the larger, the more it may miss that point)."""

    def __init__(self, points, shifts, stiffness):
        p = np.asarray(points, dtype=np.float64) / 100.0  # hundreds of pixels keep it well scaled
        n = len(p)
        k = self._kernel(p[:, None, :] - p[None, :, :])
        a = np.zeros((n + 3, n + 3))
        a[:n, :n] = k + np.diag(np.asarray(stiffness, dtype=np.float64))
        a[:n, n] = a[n, :n] = 1
        a[:n, n + 1:] = p
        a[n + 1:, :n] = p.T
        rhs = np.zeros((n + 3, 2))
        rhs[:n] = np.asarray(shifts, dtype=np.float64) / 100.0
        self.p, self.coef = p, np.linalg.solve(a, rhs)

    @staticmethod
    def _kernel(d):
        r2 = (d ** 2).sum(-1)
        with np.errstate(divide='ignore', invalid='ignore'):
            return np.where(r2 > 0, 0.5 * r2 * np.log(r2), 0.0)

    def shift(self, u, v):
        """The displacement at pixel positions (arrays of any shape), in pixels."""
        shape = np.shape(u)
        q = np.stack([np.ravel(u), np.ravel(v)], -1) / 100.0
        n = len(self.p)
        out = np.empty((len(q), 2))
        for s in range(0, len(q), 65536):
            qq = q[s:s + 65536]
            k = self._kernel(qq[:, None, :] - self.p[None, :, :])
            out[s:s + 65536] = k @ self.coef[:n] + self.coef[n] + qq @ self.coef[n + 1:]
        out *= 100.0
        return out[:, 0].reshape(shape), out[:, 1].reshape(shape)

    def smallest_jacobian(self, width, height, step=6.0):
        uu, vv = np.meshgrid(np.arange(-20, width + 20, step), np.arange(-20, height + 20, step))
        h = 0.5
        ax, ay = self.shift(uu + h, vv)
        bx, by = self.shift(uu - h, vv)
        cx, cy = self.shift(uu, vv + h)
        dx, dy = self.shift(uu, vv - h)
        j = (1 + (ax - bx) / (2 * h)) * (1 + (cy - dy) / (2 * h)) - ((ay - by) / (2 * h)) * ((cx - dx) / (2 * h))
        return float(j.min())

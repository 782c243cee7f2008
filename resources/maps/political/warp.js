// A smooth local warp of a picture's pixel plane: a thin-plate spline through
// control points (a point that should move from src to dst, with a stiffness:
// the larger `soft`, the more the spline may miss it). Applied to every vertex
// of every place, lake and neighbour before rasterising, so shared borders
// move together and stay closed.

import { gauss } from './fit.js';

const U = (r2) => (r2 > 0 ? 0.5 * r2 * Math.log(r2) : 0); // r^2 log r

// controls: [{ src: [x, y], dst: [x, y], soft }]. Returns a function of a
// point, or the identity when there is nothing to move.
export function thinPlate(controls) {
  if (controls.length < 3) return (p) => p;
  const n = controls.length;
  // Work in units of 100 px so the kernel stays well scaled.
  const S = 100;
  const pts = controls.map((c) => [c.src[0] / S, c.src[1] / S]);
  const A = Array.from({ length: n + 3 }, () => new Array(n + 3).fill(0));
  for (let i = 0; i < n; i++) {
    for (let j = 0; j < n; j++) {
      const dx = pts[i][0] - pts[j][0], dy = pts[i][1] - pts[j][1];
      A[i][j] = U(dx * dx + dy * dy);
    }
    A[i][i] += controls[i].soft ?? 0;
    A[i][n] = A[n][i] = 1;
    A[i][n + 1] = A[n + 1][i] = pts[i][0];
    A[i][n + 2] = A[n + 2][i] = pts[i][1];
  }
  const bx = [...controls.map((c) => (c.dst[0] - c.src[0]) / S), 0, 0, 0];
  const by = [...controls.map((c) => (c.dst[1] - c.src[1]) / S), 0, 0, 0];
  const wx = gauss(A, bx), wy = gauss(A, by);
  return ([x, y]) => {
    const u = x / S, v = y / S;
    let fx = wx[n] + wx[n + 1] * u + wx[n + 2] * v;
    let fy = wy[n] + wy[n + 1] * u + wy[n + 2] * v;
    for (let i = 0; i < n; i++) {
      const dx = u - pts[i][0], dy = v - pts[i][1];
      const k = U(dx * dx + dy * dy);
      fx += wx[i] * k; fy += wy[i] * k;
    }
    return [x + fx * S, y + fy * S];
  };
}

// The smallest Jacobian determinant of the warp over a grid of the picture:
// at or below zero the warp folds the plane over itself.
export function smallestJacobian(f, width, height, step = 8) {
  return foldedPoints(f, width, height, step, -Infinity).least;
}

// The grid points where the warp's Jacobian falls below `limit`, and the
// smallest Jacobian seen.
export function foldedPoints(f, width, height, step = 8, limit = 0.1) {
  let least = Infinity;
  const points = [];
  const h = 0.5;
  for (let y = -40; y <= height + 40; y += step) for (let x = -40; x <= width + 40; x += step) {
    const a = f([x + h, y]), b = f([x - h, y]), c = f([x, y + h]), d = f([x, y - h]);
    const j = ((a[0] - b[0]) * (c[1] - d[1]) - (a[1] - b[1]) * (c[0] - d[0])) / (4 * h * h);
    least = Math.min(least, j);
    if (j < limit) points.push([x, y]);
  }
  return { least, points };
}

// The largest displacement of the warp over a grid of the picture.
export function largestShift(f, width, height, step = 4) {
  let most = 0;
  for (let y = 0; y <= height; y += step) for (let x = 0; x <= width; x += step) {
    const q = f([x, y]);
    most = Math.max(most, Math.hypot(q[0] - x, q[1] - y));
  }
  return most;
}

// How much the warp bends shapes where it counts: over the given points
// (the map's own land), the range of its local area scale and the largest
// ratio of its local stretch in one direction to that in another, both from
// the Jacobian. A similarity has area 1 and anisotropy 1 everywhere; a place
// squeezed to a band shows as a large anisotropy.
export function distortion(f, points) {
  let areaMin = Infinity, areaMax = -Infinity;
  const ratios = [];
  const h = 0.5;
  for (const [x, y] of points) {
    const a = f([x + h, y]), b = f([x - h, y]), c = f([x, y + h]), d = f([x, y - h]);
    const j11 = (a[0] - b[0]) / (2 * h), j21 = (a[1] - b[1]) / (2 * h);
    const j12 = (c[0] - d[0]) / (2 * h), j22 = (c[1] - d[1]) / (2 * h);
    const det = j11 * j22 - j12 * j21;
    // Singular values from the Frobenius norm and the determinant.
    const fro = j11 * j11 + j12 * j12 + j21 * j21 + j22 * j22;
    const root = Math.sqrt(Math.max(0, fro * fro - 4 * det * det));
    const s1 = Math.sqrt((fro + root) / 2), s2 = Math.sqrt(Math.max(0, (fro - root) / 2));
    areaMin = Math.min(areaMin, det);
    areaMax = Math.max(areaMax, det);
    ratios.push(s2 > 0 ? s1 / s2 : 1e9);
  }
  if (!points.length) return null;
  ratios.sort((p, q) => p - q);
  const r = (v) => +v.toFixed(2);
  // The largest ratio sits on a pixel or two; the 95th percentile says how
  // much of the land is bent.
  return { areaMin: r(areaMin), areaMax: r(areaMax), anisotropy: r(ratios[ratios.length - 1]), anisotropy95: r(ratios[Math.floor(0.95 * (ratios.length - 1))]) };
}

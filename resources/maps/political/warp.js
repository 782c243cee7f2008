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

// A warp that keeps every small square of the plane as near a square as it
// can (turned and scaled, hardly sheared or squeezed), through the same
// control points: a mesh of nodes every `cell` pixels solved by least
// squares, bilinear between them. Where two close controls disagree, the
// thin-plate spline shears the land between them into bands; this one turns
// and scales it instead, so places keep their shapes. `rigidity` weighs the
// squares' shape, `bend` the smoothness along each line of nodes (without
// it a control would pull a spike of the mesh), against the controls, each
// weighing 1/soft.
export function asSimilar(controls, width, height, { cell = 16, margin = 48, rigidity = 1, bend = 4 } = {}) {
  if (controls.length < 3) return (p) => p;
  const x0 = -margin, y0 = -margin;
  const nx = Math.ceil((width + 2 * margin) / cell) + 1, ny = Math.ceil((height + 2 * margin) / cell) + 1;
  const n = nx * ny;
  const id = (i, j) => j * nx + i;
  // Rows of the least-squares system over the unknowns [x of every node, y of every node]:
  // terms [[unknown, coefficient]], the value they should sum to, and a weight.
  const rows = [];
  const row = (terms, rhs, w) => rows.push({ terms, rhs, w });
  // At each corner of each square, its two edges stay at right angles and
  // of equal length: with y down, edge a->c is edge a->b turned a quarter,
  // (c - a) = (-(b - a).y, (b - a).x).
  for (let j = 0; j + 1 < ny; j++) for (let i = 0; i + 1 < nx; i++) {
    for (const [a, b, c] of [[id(i, j), id(i + 1, j), id(i, j + 1)], [id(i + 1, j), id(i + 1, j + 1), id(i, j)],
      [id(i + 1, j + 1), id(i, j + 1), id(i + 1, j)], [id(i, j + 1), id(i, j), id(i + 1, j + 1)]]) {
      row([[c, 1], [a, -1], [n + b, 1], [n + a, -1]], 0, rigidity);
      row([[n + c, 1], [n + a, -1], [b, -1], [a, 1]], 0, rigidity);
    }
  }
  for (let j = 0; j < ny; j++) for (let i = 0; i < nx; i++) {
    const lines = [];
    if (i > 0 && i + 1 < nx) lines.push([id(i - 1, j), id(i, j), id(i + 1, j)]);
    if (j > 0 && j + 1 < ny) lines.push([id(i, j - 1), id(i, j), id(i, j + 1)]);
    for (const [a, b, c] of lines) {
      row([[a, 1], [b, -2], [c, 1]], 0, bend);
      row([[n + a, 1], [n + b, -2], [n + c, 1]], 0, bend);
    }
  }
  // A point's bilinear weights on the nodes of its cell (beyond the mesh,
  // those of the nearest cell, extended).
  const weights = (p) => {
    const fx = (p[0] - x0) / cell, fy = (p[1] - y0) / cell;
    const i = Math.max(0, Math.min(nx - 2, Math.floor(fx))), j = Math.max(0, Math.min(ny - 2, Math.floor(fy)));
    const u = fx - i, v = fy - j;
    return [[id(i, j), (1 - u) * (1 - v)], [id(i + 1, j), u * (1 - v)], [id(i, j + 1), (1 - u) * v], [id(i + 1, j + 1), u * v]];
  };
  for (const c of controls) {
    const w = 1 / Math.max(c.soft ?? 0, 1e-6);
    const b = weights(c.src);
    row(b, c.dst[0], w);
    row(b.map(([k, v]) => [n + k, v]), c.dst[1], w);
  }
  const X = solveSparse(rows, 2 * n, (k) => (k < n ? x0 + (k % nx) * cell : y0 + Math.floor((k - n) / nx) * cell));
  return (q) => {
    let x = 0, y = 0;
    for (const [k, a] of weights(q)) { x += a * X[k]; y += a * X[n + k]; }
    return [x, y];
  };
}

// Least squares over `size` unknowns from weighted rows, by conjugate
// gradients on the sparse normal equations (each unknown meets only a few
// others), starting from start(k).
function solveSparse(rows, size, start) {
  const N = Array.from({ length: size }, () => new Map());
  const rhs = new Float64Array(size);
  for (const r of rows) {
    for (const [k, a] of r.terms) {
      if (r.rhs) rhs[k] += r.w * a * r.rhs;
      for (const [m, c] of r.terms) N[k].set(m, (N[k].get(m) || 0) + r.w * a * c);
    }
  }
  const first = new Int32Array(size + 1);
  N.forEach((m, k) => (first[k + 1] = first[k] + m.size));
  const col = new Int32Array(first[size]), val = new Float64Array(first[size]), diag = new Float64Array(size);
  N.forEach((m, k) => {
    let o = first[k];
    for (const [c, v] of m) { col[o] = c; val[o++] = v; if (c === k) diag[k] = v; }
  });
  const apply = (v, out) => {
    for (let k = 0; k < size; k++) {
      let s = 0;
      for (let o = first[k]; o < first[k + 1]; o++) s += val[o] * v[col[o]];
      out[k] = s;
    }
  };
  const X = Float64Array.from({ length: size }, (_, k) => start(k));
  const Ap = new Float64Array(size);
  apply(X, Ap);
  const res = rhs.map((v, k) => v - Ap[k]);
  const z = res.map((v, k) => v / diag[k]);
  const p = z.slice();
  let rz = 0, r0 = 0;
  for (let k = 0; k < size; k++) { rz += res[k] * z[k]; r0 += res[k] * res[k]; }
  r0 = Math.sqrt(r0);
  for (let it = 0; it < 5000 && rz > 0; it++) {
    apply(p, Ap);
    let pAp = 0;
    for (let k = 0; k < size; k++) pAp += p[k] * Ap[k];
    const alpha = rz / pAp;
    let rr = 0;
    for (let k = 0; k < size; k++) { X[k] += alpha * p[k]; res[k] -= alpha * Ap[k]; rr += res[k] * res[k]; }
    if (Math.sqrt(rr) < 1e-8 * (r0 + 1)) break;
    let rz1 = 0;
    for (let k = 0; k < size; k++) { z[k] = res[k] / diag[k]; rz1 += res[k] * z[k]; }
    const beta = rz1 / rz;
    rz = rz1;
    for (let k = 0; k < size; k++) p[k] = z[k] + beta * p[k];
  }
  return X;
}

// Fits a map projection and a similarity transform to a label layout:
// capital bullets mark their cities, hot-spots mark small places, place
// labels pull gently towards their places, and every probe point must lie
// well inside its own place.

import * as d3 from 'd3-geo';
import * as d3p from 'd3-geo-projection';
import { signedDistance, simplifyRing, polygonArea, mapUnit } from './geom.js';

const RAD = Math.PI / 180;

// Each family: its parameter names and how to build a d3 projection from them.
export const FAMILIES = {
  conicConformal: { params: ['lon0', 'lat1', 'lat2'],
    make: (p) => d3.geoConicConformal().parallels([p.lat1, p.lat2]).rotate([-p.lon0, 0]) },
  conicEqualArea: { params: ['lon0', 'lat1', 'lat2'],
    make: (p) => d3.geoConicEqualArea().parallels([p.lat1, p.lat2]).rotate([-p.lon0, 0]) },
  orthographic: { params: ['lon0', 'lat0'],
    make: (p) => d3.geoOrthographic().rotate([-p.lon0, -p.lat0]) },
  azimuthalEqualArea: { params: ['lon0', 'lat0'],
    make: (p) => d3.geoAzimuthalEqualArea().rotate([-p.lon0, -p.lat0]) },
  equirectangular: { params: ['lon0', 'lat1'],
    make: (p) => stretchX(d3.geoEquirectangular().rotate([-p.lon0, 0]), Math.cos(p.lat1 * RAD)) },
  mercator: { params: ['lon0'], make: (p) => d3.geoMercator().rotate([-p.lon0, 0]) },
  transverseMercator: { params: ['lon0'], make: (p) => d3.geoTransverseMercator().rotate([-p.lon0, 0]) },
  naturalEarth: { params: ['lon0'], make: (p) => d3.geoNaturalEarth1().rotate([-p.lon0, 0]) },
  robinson: { params: ['lon0'], make: (p) => d3p.geoRobinson().rotate([-p.lon0, 0]) },
};

function stretchX(proj, k) {
  const f = (pt) => { const q = proj(pt); return q && [q[0] * k, q[1]]; };
  f.invert = (q) => proj.invert([q[0] / k, q[1]]);
  return f;
}

export function makeProjection(family, p) {
  const proj = FAMILIES[family].make(p);
  if (proj.scale) proj.scale(1).translate([0, 0]);
  return (pt) => proj(pt);
}

export function similarity([a, b, tx, ty]) {
  return ([x, y]) => [a * x - b * y + tx, b * x + a * y + ty];
}

// Weighted least-squares similarity from source points to targets.
function solveSimilarity(pairs) {
  // unknowns a, b, tx, ty; rows: a x - b y + tx = X ; b x + a y + ty = Y
  const N = Array.from({ length: 4 }, () => new Float64Array(4));
  const v = new Float64Array(4);
  const addRow = (row, val, w) => {
    for (let i = 0; i < 4; i++) {
      v[i] += w * row[i] * val;
      for (let j = 0; j < 4; j++) N[i][j] += w * row[i] * row[j];
    }
  };
  for (const { src: [x, y], dst: [X, Y], w } of pairs) {
    addRow([x, -y, 1, 0], X, w);
    addRow([y, x, 0, 1], Y, w);
  }
  return gauss(N, v);
}

export function gauss(A, b) {
  const n = b.length;
  const M = A.map((r, i) => [...r, b[i]]);
  for (let c = 0; c < n; c++) {
    let piv = c;
    for (let r = c + 1; r < n; r++) if (Math.abs(M[r][c]) > Math.abs(M[piv][c])) piv = r;
    [M[c], M[piv]] = [M[piv], M[c]];
    for (let r = 0; r < n; r++) {
      if (r === c || M[c][c] === 0) continue;
      const f = M[r][c] / M[c][c];
      for (let k = c; k <= n; k++) M[r][k] -= f * M[c][k];
    }
  }
  return M.map((r, i) => r[n] / r[i]);
}

export function nelderMead(f, x0, steps, { maxEval = 3000, tol = 1e-7 } = {}) {
  const n = x0.length;
  let simplex = [x0.slice()];
  for (let i = 0; i < n; i++) {
    const x = x0.slice();
    x[i] += steps[i];
    simplex.push(x);
  }
  let vals = simplex.map(f);
  let evals = n + 1;
  while (evals < maxEval) {
    const order = vals.map((v, i) => i).sort((a, b) => vals[a] - vals[b]);
    simplex = order.map((i) => simplex[i]);
    vals = order.map((i) => vals[i]);
    if (Math.abs(vals[n] - vals[0]) <= tol * (Math.abs(vals[0]) + 1e-9)) break;
    const c = new Array(n).fill(0);
    for (let i = 0; i < n; i++) for (let k = 0; k < n; k++) c[k] += simplex[i][k] / n;
    const at = (t) => c.map((ck, k) => ck + t * (simplex[n][k] - ck));
    const xr = at(-1), fr = f(xr); evals++;
    if (fr < vals[0]) {
      const xe = at(-2), fe = f(xe); evals++;
      if (fe < fr) { simplex[n] = xe; vals[n] = fe; } else { simplex[n] = xr; vals[n] = fr; }
    } else if (fr < vals[n - 1]) {
      simplex[n] = xr; vals[n] = fr;
    } else {
      const xc = fr < vals[n] ? at(-0.5) : at(0.5);
      const fc = f(xc); evals++;
      if (fc < Math.min(fr, vals[n])) { simplex[n] = xc; vals[n] = fc; } else {
        for (let i = 1; i <= n; i++) {
          simplex[i] = simplex[i].map((v, k) => simplex[0][k] + 0.5 * (v - simplex[0][k]));
          vals[i] = f(simplex[i]); evals++;
        }
      }
    }
  }
  const best = vals.indexOf(Math.min(...vals));
  return { x: simplex[best], f: vals[best], evals };
}

const huber = (r, d) => (r <= d ? 0.5 * r * r : d * (r - 0.5 * d));
const cauchy = (r, c) => 0.5 * c * c * Math.log(1 + (r * r) / (c * c));

export const PROBE_MARGIN = 4;

// controls: { points: [{lonlat, px, w, kind}], labels: [{lonlat, px, w}], probes: [{x, y, polys}] }
export function fitMap(family, init, controls, bounds) {
  const names = FAMILIES[family].params;
  const p0 = names.map((k) => init[k] ?? 0);

  const build = (pv) => makeProjection(family, Object.fromEntries(names.map((k, i) => [k, pv[i]])));

  const linearStart = (pv) => {
    const proj = build(pv);
    const pairs = [];
    for (const c of controls.points) { const s = proj(c.lonlat); if (s) pairs.push({ src: s, dst: c.px, w: c.w }); }
    for (const c of controls.labels) { const s = proj(c.lonlat); if (s) pairs.push({ src: s, dst: c.px, w: c.w * 0.5 }); }
    return solveSimilarity(pairs);
  };

  let probeWeight = 20;
  const objective = (v) => {
    const pv = v.slice(0, names.length);
    const T = v.slice(names.length);
    if (T[0] === 0 && T[1] === 0) return 1e12;
    const proj = build(pv);
    const M = similarity(T);
    let f = 0;
    for (const c of controls.points) {
      const q = M(proj(c.lonlat));
      f += c.w * huber(Math.hypot(q[0] - c.px[0], q[1] - c.px[1]), 6);
    }
    for (const c of controls.labels) {
      const q = M(proj(c.lonlat));
      f += c.w * cauchy(Math.hypot(q[0] - c.px[0], q[1] - c.px[1]), 30);
    }
    for (const pr of controls.probes) {
      const polys = mapUnit(pr.polys, (pt) => M(proj(pt)));
      const d = signedDistance(polys, pr.x, pr.y);
      const m = pr.margin ?? PROBE_MARGIN;
      if (d < m) f += probeWeight * (m - d) ** 2;
    }
    // Maps stand north-up: the central meridian stays (nearly) vertical.
    const tilt = Math.abs(Math.atan2(T[1], T[0])) * 180 / Math.PI - (bounds && bounds.tilt !== undefined ? bounds.tilt : 4);
    if (tilt > 0) f += 200 * tilt * tilt;
    names.forEach((k, i) => {
      const lim = (bounds && bounds[k]) ?? (k === 'lon0' ? 40 : 30);
      const over = Math.abs(pv[i] - (init[k] ?? 0)) - lim;
      if (over > 0) f += 100 * over * over;
    });
    return f;
  };

  let best = null;
  let start = p0;
  for (let round = 0; round < 3; round++) {
    const T0 = linearStart(start);
    const v0 = [...start, ...T0];
    const scale = Math.hypot(T0[0], T0[1]);
    const steps = [...names.map(() => 3), scale * 0.03, scale * 0.03, 8, 8];
    const r = nelderMead(objective, v0, steps, { maxEval: 2500 });
    if (!best || r.f < best.f) best = r;
    start = best.x.slice(0, names.length);
  }
  // A few shaken restarts (a fixed pseudo-random sequence, so every run
  // gives the same pictures) to leave shallow local minima.
  let seed = 12345;
  const rnd = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648) * 2 - 1;
  for (let k = 0; k < 6; k++) {
    const T = best.x.slice(names.length);
    const scale = Math.hypot(T[0], T[1]);
    const jitter = [...names.map(() => 4 * rnd()), scale * 0.03 * rnd(), scale * 0.01 * rnd(), 12 * rnd(), 12 * rnd()];
    const x0 = best.x.map((v, i) => v + jitter[i]);
    const r = nelderMead(objective, x0, [...names.map(() => 2), scale * 0.02, scale * 0.02, 5, 5], { maxEval: 1500 });
    if (r.f < best.f) best = r;
  }

  // Probes that are still short of their margin get more and more say.
  const short = (v) => {
    const proj = build(v.slice(0, names.length));
    const M = similarity(v.slice(names.length));
    return controls.probes.some((pr) => signedDistance(mapUnit(pr.polys, (pt) => M(proj(pt))), pr.x, pr.y) < (pr.margin ?? PROBE_MARGIN) - 0.5);
  };
  for (const w of [200, 2000]) {
    if (!short(best.x)) break;
    probeWeight = w;
    const T = best.x.slice(names.length);
    const scale = Math.hypot(T[0], T[1]);
    const r = nelderMead(objective, best.x, [...names.map(() => 1), scale * 0.01, scale * 0.01, 3, 3], { maxEval: 3000 });
    probeWeight = 20;
    best = { ...r, f: objective(r.x) };
  }
  const pv = best.x.slice(0, names.length);
  return {
    family,
    params: Object.fromEntries(names.map((k, i) => [k, pv[i]])),
    transform: best.x.slice(names.length),
    objective: best.f,
  };
}

// Simplified copy of a place's polygons for the probe test during fitting.
export function fitPolygons(polys, scale) {
  const tol = 0.8 / scale;
  return polys
    .filter((p) => polygonArea(p) * scale * scale > 2)
    .map((p) => p.map((r) => simplifyRing(r, tol, Math.cos(r[0][1] * RAD))).filter((r) => r.length >= 3))
    .filter((p) => p.length);
}


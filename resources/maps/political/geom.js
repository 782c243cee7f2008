// Plane geometry on rings of [x, y] points. A polygon is an array of rings
// (outer ring first); a unit is an array of polygons. Filling is even-odd,
// so ring orientation never matters.

export function ringArea(r) {
  let a = 0;
  for (let i = 0, j = r.length - 1; i < r.length; j = i++) a += (r[j][0] + r[i][0]) * (r[j][1] - r[i][1]);
  return a / 2;
}

export function polygonArea(p) {
  return Math.abs(ringArea(p[0])) - p.slice(1).reduce((s, r) => s + Math.abs(ringArea(r)), 0);
}

export function ringBBox(r, b = [Infinity, Infinity, -Infinity, -Infinity]) {
  for (const [x, y] of r) {
    if (x < b[0]) b[0] = x;
    if (y < b[1]) b[1] = y;
    if (x > b[2]) b[2] = x;
    if (y > b[3]) b[3] = y;
  }
  return b;
}

export function unitBBox(polys) {
  const b = [Infinity, Infinity, -Infinity, -Infinity];
  for (const p of polys) for (const r of p) ringBBox(r, b);
  return b;
}

export function ringCentroid(r) {
  let a = 0, cx = 0, cy = 0;
  for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
    const f = r[j][0] * r[i][1] - r[i][0] * r[j][1];
    a += f;
    cx += (r[j][0] + r[i][0]) * f;
    cy += (r[j][1] + r[i][1]) * f;
  }
  if (Math.abs(a) < 1e-12) {
    const b = ringBBox(r);
    return [(b[0] + b[2]) / 2, (b[1] + b[3]) / 2];
  }
  return [cx / (3 * a), cy / (3 * a)];
}

// Area-weighted centroid of a unit's outer rings.
export function unitCentroid(polys) {
  let a = 0, x = 0, y = 0;
  for (const p of polys) {
    const w = Math.abs(ringArea(p[0])) + 1e-12;
    const c = ringCentroid(p[0]);
    a += w; x += c[0] * w; y += c[1] * w;
  }
  return [x / a, y / a];
}

// Even-odd point in polygon set.
export function inside(polys, x, y) {
  let c = false;
  for (const p of polys) {
    for (const r of p) {
      for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
        const yi = r[i][1], yj = r[j][1];
        if ((yi > y) !== (yj > y)) {
          const xi = r[i][0] + ((y - yi) / (yj - yi)) * (r[j][0] - r[i][0]);
          if (x < xi) c = !c;
        }
      }
    }
  }
  return c;
}

// Distance from a point to the nearest edge of a set of polygons.
export function edgeDistance(polys, x, y) {
  let best = Infinity;
  for (const p of polys) {
    for (const r of p) {
      for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
        const ax = r[j][0], ay = r[j][1], dx = r[i][0] - ax, dy = r[i][1] - ay;
        const l2 = dx * dx + dy * dy;
        let t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const ex = ax + t * dx - x, ey = ay + t * dy - y;
        const d = ex * ex + ey * ey;
        if (d < best) best = d;
      }
    }
  }
  return Math.sqrt(best);
}

// Positive inside, negative outside.
export function signedDistance(polys, x, y) {
  const d = edgeDistance(polys, x, y);
  return inside(polys, x, y) ? d : -d;
}

// Sutherland-Hodgman against one half-plane: keep points where f(pt) >= 0.
function clipRingHalf(r, f) {
  const out = [];
  for (let i = 0; i < r.length; i++) {
    const a = r[i], b = r[(i + 1) % r.length];
    const fa = f(a), fb = f(b);
    if (fa >= 0) out.push(a);
    if ((fa >= 0) !== (fb >= 0)) {
      const t = fa / (fa - fb);
      out.push([a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])]);
    }
  }
  return out;
}

export function clipRingToBox(r, [w, s, e, n]) {
  let q = r;
  for (const f of [(p) => p[0] - w, (p) => e - p[0], (p) => p[1] - s, (p) => n - p[1]]) {
    if (q.length < 3) return [];
    q = clipRingHalf(q, f);
  }
  return q.length >= 3 ? q : [];
}

export function clipUnitHalf(polys, f) {
  const out = [];
  for (const p of polys) {
    const outer = clipRingHalf(p[0], f);
    if (outer.length < 3 || Math.abs(ringArea(outer)) === 0) continue;
    const holes = p.slice(1).map((r) => clipRingHalf(r, f)).filter((r) => r.length >= 3);
    out.push([outer, ...holes]);
  }
  return out;
}

export function clipUnitToBox(polys, box) {
  const out = [];
  for (const p of polys) {
    const rb = ringBBox(p[0]);
    if (rb[2] < box[0] || rb[0] > box[2] || rb[3] < box[1] || rb[1] > box[3]) continue;
    const outer = clipRingToBox(p[0], box);
    if (outer.length < 3 || Math.abs(ringArea(outer)) === 0) continue;
    const holes = p.slice(1).map((r) => clipRingToBox(r, box)).filter((r) => r.length >= 3);
    out.push([outer, ...holes]);
  }
  return out;
}

// Douglas-Peucker with x stretched by kx (cos of latitude for lon/lat rings).
export function simplifyRing(r, tol, kx = 1) {
  if (r.length <= 4) return r;
  const keep = new Uint8Array(r.length);
  keep[0] = keep[r.length - 1] = 1;
  // Split the ring at its farthest point from the first so closed rings simplify well.
  let far = 0, fd = -1;
  for (let i = 1; i < r.length; i++) {
    const dx = (r[i][0] - r[0][0]) * kx, dy = r[i][1] - r[0][1];
    const d = dx * dx + dy * dy;
    if (d > fd) { fd = d; far = i; }
  }
  keep[far] = 1;
  const stack = [[0, far], [far, r.length - 1]];
  const t2 = tol * tol;
  while (stack.length) {
    const [a, b] = stack.pop();
    if (b - a < 2) continue;
    const ax = r[a][0] * kx, ay = r[a][1], bx = r[b][0] * kx, by = r[b][1];
    const dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    let best = -1, bi = -1;
    for (let i = a + 1; i < b; i++) {
      const px = r[i][0] * kx, py = r[i][1];
      let t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
      t = t < 0 ? 0 : t > 1 ? 1 : t;
      const ex = ax + t * dx - px, ey = ay + t * dy - py;
      const d = ex * ex + ey * ey;
      if (d > best) { best = d; bi = i; }
    }
    if (best > t2) {
      keep[bi] = 1;
      stack.push([a, bi], [bi, b]);
    }
  }
  return r.filter((_, i) => keep[i]);
}

export function mapUnit(polys, f) {
  return polys.map((p) => p.map((r) => r.map(f)));
}

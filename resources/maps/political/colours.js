// Light, friendly fills that black text reads well on; neighbours never
// share a base colour and every place gets an exact shade of its own.

export const STYLE = {
  sea: [168, 207, 233],
  neutral: [224, 222, 213],
  border: [98, 98, 98],
  polar: [242, 244, 246],
  borderSmooth: [104, 104, 104],
  coastSmooth: [96, 134, 168],
};

const BASE = [
  [247, 221, 146], // sand
  [182, 222, 158], // green
  [244, 182, 163], // salmon
  [206, 194, 233], // lavender
  [160, 216, 200], // mint
  [250, 199, 124], // apricot
  [236, 180, 208], // rose
  [208, 214, 122], // olive
];

const RESERVED = new Set(Object.values(STYLE).map((c) => c.join(',')).concat(['0,0,0']));

// Small steps that keep a shade within sight of its base colour.
const NUDGES = [[0, 0, 0]];
for (let k = 1; k < 12; k++) {
  NUDGES.push([3 * k, -2 * k, 2 * k], [-3 * k, 2 * k, -2 * k], [2 * k, 3 * k, -3 * k], [-2 * k, -3 * k, 3 * k]);
}

const clamp = (v) => Math.max(1, Math.min(254, v));

// places: place indices; pairs: [[i, j], ...] of neighbours. Returns Map(i -> [r, g, b]).
export function assignColours(places, pairs, seedName = '') {
  const nb = new Map(places.map((i) => [i, new Set()]));
  for (const [a, b] of pairs) {
    if (nb.has(a) && nb.has(b)) { nb.get(a).add(b); nb.get(b).add(a); }
  }
  // Rotate the palette per map so the maps do not all look alike.
  let seed = 0;
  for (const ch of seedName) seed = (seed * 31 + ch.charCodeAt(0)) % BASE.length;
  const base = BASE.map((_, k) => BASE[(k + seed) % BASE.length]);
  const order = [...places].sort((a, b) => nb.get(b).size - nb.get(a).size || a - b);
  const pick = new Map();
  const uses = new Array(base.length).fill(0);
  for (const i of order) {
    const taken = new Set([...nb.get(i)].filter((j) => pick.has(j)).map((j) => pick.get(j)));
    // Among the colours no neighbour has, the one least like any neighbour's,
    // then the one used least so far.
    const dist = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    let best = -1, bestKey = null;
    for (let k = 0; k < base.length; k++) {
      if (taken.has(k)) continue;
      const near = Math.min(120, ...[...taken].map((t) => dist(base[k], base[t])));
      const key = [Math.round(near / 15), -uses[k]];
      if (best < 0 || key[0] > bestKey[0] || (key[0] === bestKey[0] && key[1] > bestKey[1])) { best = k; bestKey = key; }
    }
    if (best < 0) best = i % base.length; // more neighbours than colours: cannot happen on these maps
    pick.set(i, best);
    uses[best]++;
  }
  const used = new Set();
  const out = new Map();
  for (const i of [...places].sort((a, b) => a - b)) {
    const c0 = base[pick.get(i)];
    for (const d of NUDGES) {
      const c = [clamp(c0[0] + d[0]), clamp(c0[1] + d[1]), clamp(c0[2] + d[2])];
      const key = c.join(',');
      if (!used.has(key) && !RESERVED.has(key)) {
        used.add(key);
        out.set(i, c);
        break;
      }
    }
  }
  return out;
}

// The colours a map had at its last render (fits.json), kept while they still
// give every place a shade of its own and no two neighbours the same base
// colour, so a render that moves a few islands does not recolour the map.
export function keepColours(places, pairs, previous, seedName = '') {
  const base = (c) => BASE.reduce((a, b, k) => (Math.hypot(c[0] - b[0], c[1] - b[1], c[2] - b[2]) < a.d ? { k, d: Math.hypot(c[0] - b[0], c[1] - b[1], c[2] - b[2]) } : a), { k: -1, d: Infinity }).k;
  const prev = previous || {};
  const valid = places.every((i) => Array.isArray(prev[i])) &&
    new Set(places.map((i) => prev[i].join(','))).size === places.length &&
    pairs.every(([a, b]) => !prev[a] || !prev[b] || base(prev[a]) !== base(prev[b]));
  if (!valid) return assignColours(places, pairs, seedName);
  return new Map(places.map((i) => [i, prev[i]]));
}

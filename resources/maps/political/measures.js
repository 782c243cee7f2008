// How well a finished picture fits the labels the program lays over it, read
// from the picture itself:
//   1. each place label: the share of its drawn text standing on its own
//      place's key colour;
//   2. each capital bullet: its distance from the city (where the render put
//      the city, recorded in fits.json) and whether that city pixel is its
//      own place;
//   3. the places that touch the picture's frame, the inset places that touch
//      their inset's frame, and straight cut "coasts" of neighbour land;
//   4. the probes (checked by the picture test itself);
//   5. each place clicked only through its hot-spot: its drawn land inside
//      the hot-spot, and none outside it;
//   6. every place of the map's list drawn somewhere;
//   7. each place moved whole: how far from its true place and at what size.

import { bulletPoint, textWidth } from './labels.js';
import { STYLE } from './colours.js';
import { CodeBuffer } from './raster.js';
import { makeProjection, similarity } from './fit.js';
import { mapUnit, unitBBox } from './geom.js';

export const TARGETS = {
  labelShare: 0.5, // "mostly on its own place"
  capitalMedianPx: 6,
  capitalMaxPx: 15,
  straightCutPx: 40, // a straight sea edge this long inside the picture is a cut (a lake shore may run 32)
};

const key = (im, x, y) => (y * im.width + x) * 3;
export const colourAt = (im, x, y) => {
  const k = key(im, x, y);
  return (im.rgb[k] << 16) | (im.rgb[k + 1] << 8) | im.rgb[k + 2];
};
const rgbInt = (c) => (c[0] << 16) | (c[1] << 8) | c[2];
const SEA = rgbInt(STYLE.sea), NEUTRAL = rgbInt(STYLE.neutral), BORDER = rgbInt(STYLE.border);

// The lines of a label's text as the program draws them (top-aligned, wrapped
// at the label's width when multiline, overflowing a single line the way its
// alignment says but never past the window's edges), as pixel boxes.
export function textBoxes(label, windowWidth) {
  const size = label.size || 12;
  const lineHeight = Math.round(size * 1.2);
  const text = label.text || '';
  let lines;
  if (label.multiline) {
    lines = [];
    for (const para of text.split('\n')) {
      // A line may break after a space, or after a hyphen between letters
      // ("Vest-" over "Agder"), as the program breaks it.
      let cur = '';
      for (const piece of para.split(/(?<= )|(?<=\p{L}-)(?=\p{L})/u)) {
        const next = cur + piece;
        if (cur.trim() && textWidth(next.trimEnd(), size) > label.width) { lines.push(cur.trimEnd()); cur = piece; } else cur = next;
      }
      lines.push(cur.trimEnd());
    }
  } else lines = [text.replace(/\n/g, ' ')];
  return lines.filter((l) => l.trim()).map((line, k) => {
    const w = Math.min(textWidth(line, size), label.multiline ? label.width : Infinity);
    let x = label.align === 'right' ? label.width - w : label.align === 'centre' ? (label.width - w) / 2 : 0;
    if (!label.multiline && w > label.width && windowWidth) {
      x = Math.min(x, windowWidth - label.left - w);
      x = Math.max(x, -label.left);
    }
    const y0 = label.top + k * lineHeight + Math.round(size * 0.2);
    return [label.left + x, y0, label.left + x + w, y0 + Math.round(size * 0.8)];
  });
}

// Pixel count and bounding box of every flat colour of the picture.
function colourStats(im) {
  const stats = new Map();
  for (let y = 0; y < im.height; y++) for (let x = 0; x < im.width; x++) {
    const c = colourAt(im, x, y);
    let s = stats.get(c);
    if (!s) stats.set(c, (s = { n: 0, box: [x, y, x, y] }));
    s.n++;
    if (x < s.box[0]) s.box[0] = x;
    if (x > s.box[2]) s.box[2] = x;
    if (y < s.box[1]) s.box[1] = y;
    if (y > s.box[3]) s.box[3] = y;
  }
  return stats;
}

// The key colour of each probed place.
export function placeColours(layout, im) {
  const own = new Map();
  for (const p of layout.probes) own.set(p.i, colourAt(im, p.x, p.y));
  return own;
}

// Whether a place could hold a text of these line boxes somewhere: the best
// share of the text's box standing on the place (a summed-area table of the
// place's pixels), at least `fill`.
export function canHold(isOwn, W, H, tw, th, fill = 0.8) {
  tw = Math.max(1, Math.round(tw)); th = Math.max(1, Math.round(th));
  if (tw > W || th > H) return false;
  const S = new Int32Array((W + 1) * (H + 1));
  for (let y = 0; y < H; y++) {
    let row = 0;
    for (let x = 0; x < W; x++) {
      row += isOwn(x, y) ? 1 : 0;
      S[(y + 1) * (W + 1) + x + 1] = S[y * (W + 1) + x + 1] + row;
    }
  }
  const need = fill * tw * th;
  for (let y = 0; y + th <= H; y++) for (let x = 0; x + tw <= W; x++) {
    const n = S[(y + th) * (W + 1) + x + tw] - S[y * (W + 1) + x + tw] - S[(y + th) * (W + 1) + x] + S[y * (W + 1) + x];
    if (n >= need) return true;
  }
  return false;
}

// 1. Place labels on their places.
export function labelMeasure(layout, im, exempt = []) {
  const colours = placeColours(layout, im);
  const stats = colourStats(im);
  const rows = [];
  for (const l of layout.labels) {
    if (l.kind !== 'place' || !colours.has(l.i) || exempt.includes(l.i)) continue;
    const boxes = textBoxes(l, layout.width);
    const c = colours.get(l.i);
    let own = 0, total = 0, area = 0, tw = 0, th = 0, offMap = 0;
    for (const [x0, y0, x1, y1] of boxes) {
      area += (x1 - x0) * (y1 - y0);
      tw = Math.max(tw, x1 - x0);
      th += y1 - y0;
      for (let y = Math.max(0, Math.floor(y0)); y < Math.min(im.height, Math.ceil(y1)); y++)
        for (let x = Math.max(0, Math.floor(x0)); x < Math.min(im.width, Math.ceil(x1)); x++) {
          const here = colourAt(im, x, y);
          if (here === BORDER) continue;
          total++;
          if (here === c) own++;
          if (here === NEUTRAL) offMap++;
        }
    }
    // A place large enough to hold its text somewhere.
    const s = stats.get(c);
    const big = !!s && s.n >= area && canHold((x, y) => colourAt(im, x, y) === c, im.width, im.height, tw, th);
    rows.push({ i: l.i, text: l.text, share: total ? own / total : 0, offMap: total ? offMap / total : 0, big });
  }
  return rows;
}

// 2. Capital bullets against the cities the render placed (fits.json).
export function capitalMeasure(layout, im, fit, ignore = []) {
  const colours = placeColours(layout, im);
  const rows = [];
  for (const l of layout.labels) {
    if (l.kind !== 'capital' || l.parked || l.dot === 'none' || ignore.includes(l.i)) continue;
    const city = fit.cityPx && fit.cityPx[l.i];
    if (!city) continue;
    const b = bulletPoint(l);
    const d = Math.hypot(city[0] - b[0], city[1] - b[1]);
    // The city stands on its own place (a coastal city may be a pixel or two out).
    let onPlace = !colours.has(l.i);
    const cx = Math.round(city[0] - 0.5), cy = Math.round(city[1] - 0.5);
    for (let dy = -2; dy <= 2 && !onPlace; dy++) for (let dx = -2; dx <= 2 && !onPlace; dx++) {
      const x = cx + dx, y = cy + dy;
      if (x >= 0 && y >= 0 && x < im.width && y < im.height && colourAt(im, x, y) === colours.get(l.i)) onPlace = true;
    }
    rows.push({ i: l.i, text: l.text, d, onPlace });
  }
  const ds = rows.map((r) => r.d).sort((a, b) => a - b);
  return {
    rows,
    median: ds.length ? ds[Math.floor(ds.length / 2)] : null,
    max: ds.length ? ds[ds.length - 1] : null,
  };
}

// 3. Places cut by the frame, insets cutting their places, straight cuts.
export function frameMeasure(layout, im, cfg = {}) {
  const colours = placeColours(layout, im);
  const byColour = new Map([...colours].map(([i, c]) => [c, i]));
  const touching = new Set();
  const edge = (x, y) => { const i = byColour.get(colourAt(im, x, y)); if (i !== undefined) touching.add(i); };
  for (let x = 0; x < im.width; x++) { edge(x, 0); edge(x, im.height - 1); }
  for (let y = 0; y < im.height; y++) { edge(0, y); edge(im.width - 1, y); }
  // The corner probe paints the corner pixel itself.
  for (const p of layout.probes) if (p.x === 0 && p.y === 0) touching.delete(p.i);
  const allowed = new Set(cfg.runsOn || []);
  const frame = [...touching].filter((i) => !allowed.has(i)).sort((a, b) => a - b);

  const insetCuts = [];
  const insets = [...(cfg.insets || []), ...(cfg.partInsets || []).map((s) => ({ ...s, places: [s.place] }))];
  for (const inset of insets) {
    if (!inset.frame) continue;
    const [x0, y0, x1, y1] = inset.frame;
    const mine = new Set(inset.places.map((i) => colours.get(i)));
    const look = (x, y) => {
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const xx = x + dx, yy = y + dy;
        if (xx < 0 || yy < 0 || xx >= im.width || yy >= im.height) continue;
        if (mine.has(colourAt(im, xx, yy))) return true;
      }
      return false;
    };
    let cut = false;
    for (let x = x0; x <= x1 && !cut; x++) cut = look(x, y0) || look(x, y1);
    for (let y = y0; y <= y1 && !cut; y++) cut = look(x0, y) || look(x1, y);
    if (cut) insetCuts.push(inset.places);
  }

  // Neighbour land ending in a long straight line against the sea, inside
  // the picture: a clipping rectangle, not a coast.
  // (The coast line itself is a border pixel between the two; the frames the
  // picture draws round its insets are no coasts.)
  const drawn = new Set();
  for (const [x0, y0, x1, y1] of [...insets.map((s) => s.frame).filter(Boolean), ...(cfg.frames || [])]) {
    for (let x = x0; x <= x1; x++) { drawn.add(y0 * im.width + x); drawn.add(y1 * im.width + x); }
    for (let y = y0; y <= y1; y++) { drawn.add(y * im.width + x0); drawn.add(y * im.width + x1); }
  }
  const coast = (x, y) => colourAt(im, x, y) === BORDER && !drawn.has(y * im.width + x);
  let straight = 0;
  const landSea = (a, b) => (a === NEUTRAL && b === SEA) || (a === SEA && b === NEUTRAL);
  for (let x = 1; x < im.width - 3; x++) {
    let run = 0;
    for (let y = 0; y < im.height; y++) {
      run = coast(x + 1, y) && landSea(colourAt(im, x, y), colourAt(im, x + 2, y)) ? run + 1 : 0;
      straight = Math.max(straight, run);
    }
  }
  for (let y = 1; y < im.height - 3; y++) {
    let run = 0;
    for (let x = 0; x < im.width; x++) {
      run = coast(x, y + 1) && landSea(colourAt(im, x, y), colourAt(im, x, y + 2)) ? run + 1 : 0;
      straight = Math.max(straight, run);
    }
  }
  return { frame, insetCuts, straight };
}

// Each place's drawn pixels: those of the colour the render gave it
// (fits.json), which no other place shares. On the anti-aliased Caribbean
// this leaves out an island's blended coast and an island too small to show
// a pixel of its own colour (the render marks a place that would show none in
// its hot-spot).
export function placePixels(layout, im, colours) {
  const own = new Map(Object.entries(colours || {}).map(([i, c]) => [rgbInt(c), +i]));
  const out = new Map([...own.values()].map((i) => [i, []]));
  for (let y = 0; y < im.height; y++) for (let x = 0; x < im.width; x++) {
    const i = own.get(colourAt(im, x, y));
    if (i !== undefined) out.get(i).push([x, y]);
  }
  return out;
}

// 5. The places clicked only through their hot-spots (no key colour of their
// own): how many of their drawn pixels lie inside one of the place's
// hot-spots (its own and any over islands far from it), and outside them all;
// and which of its hot-spots hold none.
export const inBox = (h, x, y) => x >= h.left && x < h.left + h.width && y >= h.top && y < h.top + h.height;

export function hotspotMeasure(layout, pixels) {
  const probed = new Set(layout.probes.map((p) => p.i));
  const rows = [];
  for (const i of new Set(layout.labels.filter((h) => h.kind === 'hotspot' && !probed.has(h.i)).map((h) => h.i))) {
    const spots = layout.labels.filter((h) => h.kind === 'hotspot' && h.i === i);
    const place = layout.places.find((p) => p.i === i);
    const own = pixels.get(i) || [];
    let inside = 0, outside = 0;
    for (const [x, y] of own) {
      if (spots.some((h) => inBox(h, x, y))) inside++;
      else outside++;
    }
    const empty = spots.filter((h) => !own.some(([x, y]) => inBox(h, x, y))).map((h) => `${h.left},${h.top}`);
    rows.push({ i, text: place ? place.name : String(i), inside, outside, empty });
  }
  return rows;
}

// 6. The places of the map's list with no pixel drawn, and (on a picture
// without colour keys, whose places the frame measure cannot see) those
// that touch the frame.
export function drawnMeasure(layout, im, pixels, cfg = {}) {
  const missing = layout.places.filter((p) => !(pixels.get(p.i) || []).length).map((p) => p.i);
  const allowed = new Set(cfg.runsOn || []);
  const frame = layout.keyed ? [] : layout.places.filter((p) => !allowed.has(p.i) && (pixels.get(p.i) || [])
    .some(([x, y]) => x === 0 || y === 0 || x === im.width - 1 || y === im.height - 1)).map((p) => p.i);
  return { missing, frame };
}

// 7. Each place moved whole (an island country moved onto its capital, a group
// moved into its hot-spot; not an inset, drawn apart in a frame): how far its drawn land stands from
// where the map's projection puts it, as the shift that best lays the
// projected land over the drawn land, and the drawn land's area against the
// projected one's. On the anti-aliased Caribbean a place's own colour leaves
// out its coast, so the projected land is taken a pixel in from its coast
// there too.
export function truePlaceMeasure(layout, im, pixels, fit, data, cfg) {
  const W = layout.width, H = layout.height;
  const proj = makeProjection(fit.family, fit.params), M = similarity(fit.transform);
  const toPx = (ll) => M(proj(data.lonShift && ll[0] < 0 ? [ll[0] + 360, ll[1]] : ll));
  const moved = new Set([...(cfg.rigid || []), ...(cfg.toHotspot || []),
    ...(cfg.withinHotspot === true ? data.places.map((p) => p.i) : cfg.withinHotspot || [])]);
  const rows = [];
  for (const p of data.places) {
    if (!moved.has(p.i)) continue;
    const buf = new CodeBuffer(W, H);
    buf.fill(mapUnit(p.polygons, toPx), 1);
    let mask = buf.codes;
    if (!layout.keyed) {
      const inner = new Int32Array(W * H);
      for (let y = 1; y < H - 1; y++) for (let x = 1; x < W - 1; x++) {
        const k = y * W + x;
        inner[k] = mask[k] && mask[k - 1] && mask[k + 1] && mask[k - W] && mask[k + W] ? 1 : 0;
      }
      mask = inner;
    }
    let expected = 0;
    for (let k = 0; k < W * H; k++) if (mask[k]) expected++;
    const drawn = pixels.get(p.i) || [];
    const place = layout.places.find((q) => q.i === p.i);
    const row = { i: p.i, text: place ? place.name : String(p.i), drawn: drawn.length, expected, area: expected ? drawn.length / expected : null };
    if (drawn.length && expected >= 5) {
      const over = (dx, dy) => {
        let n = 0;
        for (const [x, y] of drawn) {
          const xx = x - dx, yy = y - dy;
          if (xx >= 0 && yy >= 0 && xx < W && yy < H && mask[yy * W + xx]) n++;
        }
        return n;
      };
      let best = { n: -1 };
      for (let dy = -96; dy <= 96; dy += 4) for (let dx = -96; dx <= 96; dx += 4) {
        const n = over(dx, dy);
        if (n > best.n) best = { n, dx, dy };
      }
      const coarse = best;
      for (let dy = coarse.dy - 4; dy <= coarse.dy + 4; dy++) for (let dx = coarse.dx - 4; dx <= coarse.dx + 4; dx++) {
        const n = over(dx, dy);
        if (n > best.n || (n === best.n && Math.hypot(dx, dy) < Math.hypot(best.dx, best.dy))) best = { n, dx, dy };
      }
      row.shift = best.n > 0 ? [best.dx, best.dy] : null;
    } else if (drawn.length && p.polygons.length) {
      // Too small to lay over: its middle against its projected middle.
      let n = 0, cx = 0, cy = 0;
      for (let k = 0; k < W * H; k++) if (buf.codes[k]) { n++; cx += (k % W) + 0.5; cy += Math.floor(k / W) + 0.5; }
      if (n) { cx /= n; cy /= n; } else {
        const b = unitBBox(mapUnit(p.polygons, toPx));
        cx = (b[0] + b[2]) / 2; cy = (b[1] + b[3]) / 2;
      }
      const mx = drawn.reduce((s, q) => s + q[0] + 0.5, 0) / drawn.length, my = drawn.reduce((s, q) => s + q[1] + 0.5, 0) / drawn.length;
      row.shift = [Math.round(mx - cx), Math.round(my - cy)];
    }
    rows.push(row);
  }
  return rows;
}

// 8. Each place's drawn outline against its true one, along its borders with
// land of no place. The render writes beside each keyed picture the same map
// with every place where the map's projection and its warp put it, before
// any local touch (`true/<picture>`, without borders). Per place: its drawn
// land standing on true land of no place further than OUTLINE_PX from its
// true land (drawn into a neighbour off the map), and its true land drawn as
// land of no place further than that from its drawn land (given away to one),
// each as the number of pixels and the furthest distance.
export const OUTLINE_PX = 3;

export function outlineMeasure(layout, im, truth, colours) {
  const W = layout.width, H = layout.height;
  const own = new Map(Object.entries(colours || {}).map(([i, c]) => [rgbInt(c), +i]));
  const drawnAt = new Int32Array(W * H).fill(-1), trueAt = new Int32Array(W * H).fill(-1);
  const drawnNeutral = new Uint8Array(W * H), trueNeutral = new Uint8Array(W * H);
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    const k = y * W + x, d = colourAt(im, x, y), t = colourAt(truth, x, y);
    drawnAt[k] = own.has(d) ? own.get(d) : -1;
    trueAt[k] = own.has(t) ? own.get(t) : -1;
    drawnNeutral[k] = d === NEUTRAL ? 1 : 0;
    trueNeutral[k] = t === NEUTRAL ? 1 : 0;
  }
  // The distance from (x, y) to the nearest pixel of place i, up to `most`.
  const nearest = (at, i, x, y, most = 80) => {
    let best = most;
    for (let r = 1; r < best; r++) {
      for (let dy = -r; dy <= r; dy++) for (let dx = -r; dx <= r; dx += Math.abs(dy) === r ? 1 : 2 * r) {
        const xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < W && yy < H && at[yy * W + xx] === i) best = Math.min(best, Math.hypot(dx, dy));
      }
    }
    return best;
  };
  const rows = new Map();
  const row = (i) => {
    if (!rows.has(i)) {
      const place = layout.places.find((q) => q.i === i);
      rows.set(i, { i, text: place ? place.name : String(i), over: 0, overMost: 0, under: 0, underMost: 0 });
    }
    return rows.get(i);
  };
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    const k = y * W + x;
    if (drawnAt[k] >= 0 && trueNeutral[k]) {
      const d = nearest(trueAt, drawnAt[k], x, y), r = row(drawnAt[k]);
      if (d > OUTLINE_PX) r.over++;
      r.overMost = Math.max(r.overMost, d);
    }
    if (trueAt[k] >= 0 && drawnNeutral[k]) {
      const d = nearest(drawnAt, trueAt[k], x, y), r = row(trueAt[k]);
      if (d > OUTLINE_PX) r.under++;
      r.underMost = Math.max(r.underMost, d);
    }
  }
  return [...rows.values()].sort((a, b) => a.i - b.i);
}

// 9. Neighbours' drawn sizes against their true ones. The render writes
// beside each keyed picture a table of every place's area as the map's
// projection alone draws it (`true/<picture>.json`) and of which places are
// neighbours. Per pair of neighbours: the ratio of their drawn areas (pixels
// of their own colours) against the ratio of their true ones, as `off`, the
// larger of the two over the smaller; a place's table row carries the reason
// its config gives for another size, if any.
export const SIZE_TOLERANCE = 1.3;

export function sizeMeasure(table, pixels) {
  const place = new Map(table.places.map((p) => [p.i, p]));
  const drawn = (i) => (pixels.get(i) || []).length;
  return table.neighbours.filter(([a, b]) => place.has(a) && place.has(b)).map(([a, b]) => {
    const pa = place.get(a), pb = place.get(b);
    const drawnRatio = drawn(a) / drawn(b), trueRatio = pa.area / pb.area;
    const k = drawnRatio / trueRatio;
    return {
      a, b, text: `${pa.name}/${pb.name}`, drawnRatio, trueRatio, off: Number.isFinite(k) && k > 0 ? Math.max(k, 1 / k) : Infinity,
      drawn: [drawn(a), drawn(b)], true: [pa.area, pb.area], reasons: [pa, pb].filter((p) => p.reason).map((p) => `${p.name}: ${p.reason}`),
    };
  });
}

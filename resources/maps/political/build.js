// Renders the political pictures from the extracts in political/data and
// the label layouts in layout/: fits each map's projection to its layout,
// fills every place in a flat colour of its own and writes the pictures
// into the program's resource folder.
//
//   node political/build.js            all pictures
//   node political/build.js Europe     only the named maps

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { MAPS } from './config.js';
import { fitMap, fitPolygons, makeProjection, similarity, PROBE_MARGIN } from './fit.js';
import { unitBBox, unitCentroid, mapUnit, signedDistance, polygonArea, ringArea, inside } from './geom.js';
import { CodeBuffer, traceBorders, adjacency, encodePNG, encodeGIF, SEA, NEUTRAL, FIRST_PLACE } from './raster.js';
import { assignColours, keepColours, STYLE } from './colours.js';
import { bulletPoint, labelCentre } from './labels.js';
import { textBoxes } from './measures.js';
import { thinPlate, asSimilar, foldedPoints, largestShift, distortion } from './warp.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const MAPS_DIR = path.join(here, '..');
export const RESOURCES = path.join(MAPS_DIR, '..');
const readJson = (p) => JSON.parse(fs.readFileSync(p, 'utf8'));

export function loadLayout(name) {
  return readJson(path.join(MAPS_DIR, 'layout', name + '.json'));
}

const CITIES = readJson(path.join(here, 'cities.json'));

const largestPolygon = (polys) => polys.reduce((a, p) => (polygonArea(p) > polygonArea(a) ? p : a), polys[0]);

// A place's islands that stand where they lie, apart from the rest of it
// moved into its hot-spot (`partsInPlace`: the box their centres lie in), and
// the rest.
function splitInPlace(cfg, i, polys) {
  const box = (cfg.partsInPlace || {})[i];
  if (!box) return { group: polys, inPlace: [] };
  const at = (p) => { const b = unitBBox([p]); return [(b[0] + b[2]) / 2, (b[1] + b[3]) / 2]; };
  const within = (p) => { const [x, y] = at(p); return x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3]; };
  return { group: polys.filter((p) => !within(p)), inPlace: polys.filter(within) };
}

// The first hot-spot of a place, its design's; further ones lie over islands
// of it that stand beyond it.
const isDesignHotspot = (layout, l) => layout.labels.find((h) => h.kind === 'hotspot' && h.i === l.i) === l;

// ---------------------------------------------------------------- controls

// A probe at the very corner of the picture cannot sit inside its place; the
// corner pixel is painted in that place's colour instead, so the place keeps
// a key colour of its own and the sea around the corner matches nothing.
const isCornerProbe = (pr) => pr.x === 0 && pr.y === 0;

export function buildControls(name, cfg, layout, data) {
  const skip = new Set([...(cfg.toHotspot || []), ...(cfg.insets || []).flatMap((s) => s.places)]);
  // Islands that stand apart from their place's hot-spot take no part in the fit.
  const places = new Map(data.places.map((p) => [p.i, splitInPlace(cfg, p.i, p.polygons).group]));
  const cities = CITIES[name] || {};
  const shift = (ll) => (data.lonShift && ll[0] < 0 ? [ll[0] + 360, ll[1]] : ll);
  const points = [], labels = [], probes = [];
  for (const l of layout.labels) {
    if (skip.has(l.i)) continue;
    const polys = places.get(l.i);
    if (l.kind === 'capital' && !l.parked && l.dot !== 'none' && cities[l.i] && !(cfg.ignoreCapitals || []).includes(l.i)) {
      points.push({ kind: 'capital', i: l.i, lonlat: shift(cities[l.i]), px: bulletPoint(l), w: 1 });
    }
    if (l.kind === 'place' && polys && polys.length) {
      const c = unitCentroid([largestPolygon(polys)]);
      labels.push({ i: l.i, lonlat: c, px: labelCentre(l), w: 0.08 });
    }
    if (l.kind === 'hotspot' && polys && polys.length && isDesignHotspot(layout, l)) {
      const big = l.width * l.height > 2500;
      points.push({ kind: 'hotspot', i: l.i, lonlat: unitCentroid(polys), px: labelCentre(l), w: big ? 0.3 : 1 });
    }
  }
  // A probe set on an island group where it is drawn, after the design was
  // fitted without it (`probesNotFitted`), takes no part in the fit.
  for (const pr of layout.probes) {
    if (skip.has(pr.i) || !places.get(pr.i) || isCornerProbe(pr) || (cfg.probesNotFitted || []).includes(pr.i)) continue;
    // Lakes and their islands join the place's rings: even-odd filling makes
    // them holes and islands again, so no probe is fitted into a lake.
    const own = places.get(pr.i);
    const b = unitBBox(own);
    const wet = data.lakes.filter((l) => {
      const lb = unitBBox([[l.ring]]);
      return lb[0] < b[2] && lb[2] > b[0] && lb[1] < b[3] && lb[3] > b[1] && !smallLake(l, cfg.scale);
    }).map((l) => [l.ring]);
    // A place only a few pixels across cannot hold its probe 4 pixels deep.
    const areaPx = own.reduce((s, p) => s + polygonArea(p) * Math.cos((p[0][0][1] * Math.PI) / 180), 0) * cfg.scale * cfg.scale;
    const margin = Math.max(1.5, Math.min(PROBE_MARGIN, 0.2 * Math.sqrt(areaPx)));
    probes.push({ i: pr.i, x: pr.x + 0.5, y: pr.y + 0.5, margin, polys: fitPolygons([...own, ...wet], cfg.scale) });
  }
  return { points, labels, probes };
}

// A lake of less than about 1500 square pixels may give way to a probe: the
// fit ignores it, and it stays land where a probe falls in or near it.
const smallLake = (l, scale) =>
  l.level === 2 && Math.abs(ringArea(l.ring)) * Math.cos((l.ring[0][1] * Math.PI) / 180) * scale * scale < 1500;

// ---------------------------------------------------------------- placement

function fitBest(name, cfg, controls) {
  let best = null;
  const families = [...new Set([...cfg.families, 'conicConformal', 'equirectangular', 'azimuthalEqualArea', 'mercator'])];
  for (const family of families) {
    const r = fitMap(family, cfg.init, controls, cfg.bounds);
    if (process.env.VERBOSE) console.log(`  ${name} ${family}: ${r.objective.toFixed(1)}`, r.params);
    // A slight preference for the first family named: it is the conventional one.
    const score = r.objective * (family === cfg.families[0] ? 0.9 : 1);
    if (!best || score < best.score) best = { ...r, score };
  }
  return best;
}

function boxFit(polysPx, box) {
  const b = unitBBox(polysPx);
  const k = Math.min((box[2] - box[0]) / (b[2] - b[0]), (box[3] - box[1]) / (b[3] - b[1]));
  const cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
  const bx = (box[0] + box[2]) / 2, by = (box[1] + box[3]) / 2;
  return ([x, y]) => [bx + (x - cx) * k, by + (y - cy) * k];
}

// Places every place's polygons in pixels. Returns { placesPx: Map(i -> polys), toPx, notes }.
function placeGeometry(name, cfg, layout, data, fit) {
  const proj = makeProjection(fit.family, fit.params);
  const M = similarity(fit.transform);
  const toPx = (pt) => M(proj(pt));
  const placesPx = new Map();
  const notes = [];
  const hotspot = (i) => layout.labels.find((l) => l.kind === 'hotspot' && l.i === i);
  const capital = (i) => layout.labels.find((l) => l.kind === 'capital' && l.i === i);
  for (const p of data.places) {
    const inset = (cfg.insets || []).find((s) => s.places.includes(p.i));
    let px;
    if (inset && inset.sameScale) {
      px = mapUnit(p.polygons, toPx);
      const cap = capital(p.i);
      const city = CITIES[name] && CITIES[name][p.i];
      let d;
      if (cap && !cap.parked && city) {
        const q = toPx(city), t = bulletPoint(cap);
        d = [t[0] - q[0], t[1] - q[1]];
      } else {
        const b = unitBBox(px);
        d = [(inset.box[0] + inset.box[2]) / 2 - (b[0] + b[2]) / 2, (inset.box[1] + inset.box[3]) / 2 - (b[1] + b[3]) / 2];
      }
      px = mapUnit(px, ([x, y]) => [x + d[0], y + d[1]]);
      notes.push(`${p.i} moved by ${d.map((v) => v.toFixed(0)).join(',')} px`);
      // A little smaller where it would otherwise run into the frame, about
      // its capital's bullet so the city stays under it.
      if (inset.shrink && cap && !cap.parked) {
        const [ax, ay] = bulletPoint(cap), k = inset.shrink;
        px = mapUnit(px, ([x, y]) => [ax + (x - ax) * k, ay + (y - ay) * k]);
        notes.push(`${p.i} shrunk to ${k}`);
      }
    } else if (inset) {
      // Its own projection at a set fraction of the main scale, slid so that
      // its capital sits under the capital label's bullet.
      const ip = makeProjection(inset.projection.family, inset.projection);
      const s = Math.hypot(fit.transform[0], fit.transform[1]) * inset.scale;
      const cap = capital(p.i);
      const city = CITIES[name] && CITIES[name][p.i];
      const c0 = ip(city);
      // An offset of a few pixels may keep a long coast off the inset's frame.
      const [ox, oy] = inset.offset || [0, 0];
      const t = bulletPoint(cap).map((v, k) => v + [ox, oy][k]);
      const f = ([x, y]) => [t[0] + (x - c0[0]) * s, t[1] + (y - c0[1]) * s];
      px = mapUnit(p.polygons, (pt) => f(ip(pt)));
      // Islands that fall outside the inset's frame (the far Aleutians) are
      // left out rather than cut by it.
      if (inset.frame) {
        const [x0, y0, x1, y1] = inset.frame;
        const before = px.length;
        const main = Math.max(...px.map((poly) => polygonArea(poly)));
        px = px.filter((poly) => {
          const b = unitBBox([poly]);
          return (b[0] > x0 + 1 && b[2] < x1 - 1 && b[1] > y0 + 1 && b[3] < y1 - 1) || polygonArea(poly) > 0.05 * main;
        });
        if (px.length < before) notes.push(`${p.i}: ${before - px.length} islands outside its inset left out`);
      }
    } else {
      px = mapUnit(p.polygons, toPx);
      const hs = hotspot(p.i);
      if ((cfg.toHotspot || []).includes(p.i) && hs && px.length) px = intoHotspotMiddle(px, hs);
    }
    placesPx.set(p.i, px);
  }
  // An island country with its capital off the bullet moves whole onto it:
  // no neighbour shares its coast, and the warp below leaves it alone.
  const movedWhole = new Map(); // where the points of each place moved whole go (longitude and latitude to pixels)
  for (const i of cfg.rigid || []) {
    // Two countries sharing an island move as one, on the first one's capital.
    const a = ((cfg.rigidShape || {})[i] || {}).with ?? i;
    const cap = capital(a), city = CITIES[name] && CITIES[name][a];
    if (!cap || cap.parked || !city || !placesPx.get(i)) continue;
    const ll = data.lonShift && city[0] < 0 ? [city[0] + 360, city[1]] : city;
    const place = rigidPlacer(cfg, a, toPx, ll, bulletPoint(cap));
    const q = toPx(ll), d = [place(ll)[0] - q[0], place(ll)[1] - q[1]];
    placesPx.set(i, mapUnit(data.places.find((p) => p.i === i).polygons, place));
    movedWhole.set(i, place);
    // The land layer under it stays behind otherwise, as a grey ghost.
    const own = data.places.find((p) => p.i === i).polygons;
    data.neutral = data.neutral.filter((poly) => {
      const c = unitCentroid([poly]);
      return !inside(own, c[0], c[1]);
    });
    notes.push(`${i} moved whole by ${d.map((v) => v.toFixed(0)).join(',')} px`);
  }
  // Where the projection alone leaves capital bullets off their cities or
  // place labels off their places, a smooth warp of the whole plane.
  let design = null;
  if (layout.keyed && cfg.warp !== false) {
    design = designWarp(name, cfg, layout, data, placesPx, toPx);
    if (design) {
      const moved = new Set([...(cfg.toHotspot || []), ...(cfg.insets || []).flatMap((s) => s.places), ...(cfg.rigid || [])]);
      design.distortion = distortion(design.f, landPoints(layout.width, layout.height, placesPx, moved));
      for (const [i, px] of placesPx) if (!moved.has(i)) placesPx.set(i, mapUnit(px, design.f));
      notes.push(`design warp of at most ${design.most.toFixed(0)} px`);
    }
  }
  const placed = design ? (pt) => design.f(toPx(pt)) : toPx;
  // Every place as the map's projection and its warp put it, before the
  // local touches below: the outline each is checked against.
  const truePx = new Map(placesPx);
  // A small island whose probe falls just short of it is nudged a few
  // pixels, the least shift that takes the probe well inside. Only islands:
  // a country with neighbours keeps its borders.
  const nudged = [];
  for (const pr of layout.probes) {
    const px = placesPx.get(pr.i);
    if (!px || !px.length || (pr.x === 0 && pr.y === 0) || !(cfg.islands || []).includes(pr.i)) continue;
    const x = pr.x + 0.5, y = pr.y + 0.5;
    if (signedDistance(px, x, y) >= PROBE_MARGIN) continue;
    const b = unitBBox(px);
    if (Math.max(b[2] - b[0], b[3] - b[1]) > 80) continue;
    let best = null;
    for (const need of [PROBE_MARGIN, 3, 2]) {
      for (let dy = -12; dy <= 12; dy++) for (let dx = -12; dx <= 12; dx++) {
        const r = Math.hypot(dx, dy);
        if (r > 12 || (best && r >= best.r)) continue;
        if (signedDistance(px, x - dx, y - dy) >= need) best = { dx, dy, r };
      }
      if (best) break;
    }
    if (best && (best.dx || best.dy)) {
      placesPx.set(pr.i, mapUnit(px, ([u, v]) => [u + best.dx, v + best.dy]));
      nudged.push(pr.i);
      notes.push(`${pr.i} nudged by ${best.dx},${best.dy} px onto its probe`);
    }
  }
  // Any probe still short of its place gets a gentle local warp of the
  // whole picture: a smooth displacement that fades out over a few dozen
  // pixels, so borders move together and nothing tears or overlaps.
  const shifts = [];
  let warp = (q) => q;
  const probed = new Set(layout.probes.map((p) => p.i));
  const placedWhole = new Set([...(cfg.toHotspot || []), ...hotspotPlaces(cfg, data), ...(cfg.insets || []).flatMap((s) => s.places), ...(cfg.rigid || [])]);
  for (let pass = 0; pass < 4; pass++) {
    const add = [];
    for (const pr of layout.probes) {
      const px = placesPx.get(pr.i);
      if (!px || !px.length || (pr.x === 0 && pr.y === 0)) continue;
      const x = pr.x + 0.5, y = pr.y + 0.5;
      if (signedDistance(px, x, y) >= 1.5) continue;
      let best = null;
      for (const need of [2.5, 1.5]) {
        for (let dy = -10; dy <= 10; dy++) for (let dx = -10; dx <= 10; dx++) {
          const r = Math.hypot(dx, dy);
          if (r > 10 || (best && r >= best.r)) continue;
          if (signedDistance(px, x - dx, y - dy) >= need) best = { dx, dy, r };
        }
        if (best) break;
      }
      if (best) add.push({ x, y, dx: best.dx, dy: best.dy, i: pr.i });
    }
    // A place clicked only through its hot-spot keeps all its land inside
    // it: its coast furthest beyond each side comes a pixel inside.
    for (const hs of layout.labels) {
      if (hs.kind !== 'hotspot' || probed.has(hs.i) || placedWhole.has(hs.i)) continue;
      const px = placesPx.get(hs.i);
      if (!px || !px.length) continue;
      const far = [null, null, null, null];
      for (const poly of px) for (const ring of poly) for (const [x, y] of ring) {
        const over = [hs.left - x, x - (hs.left + hs.width), hs.top - y, y - (hs.top + hs.height)];
        over.forEach((o, side) => { if (o > 0 && (!far[side] || o > far[side].o)) far[side] = { o, x, y }; });
      }
      far.forEach((f, side) => {
        if (!f) return;
        const d = Math.ceil(f.o + 1);
        add.push({ x: f.x, y: f.y, dx: [d, -d, 0, 0][side], dy: [0, 0, d, -d][side], i: hs.i });
      });
    }
    if (!add.length) break;
    const sigma2 = 2 * 14 * 14;
    const step = (q) => {
      let ux = 0, uy = 0;
      for (const s of add) {
        const w = Math.exp(-((q[0] - s.x) ** 2 + (q[1] - s.y) ** 2) / sigma2);
        ux += w * s.dx; uy += w * s.dy;
      }
      return [q[0] + ux, q[1] + uy];
    };
    const prev = warp;
    warp = (q) => step(prev(q));
    for (const [i, px] of placesPx) placesPx.set(i, mapUnit(px, step));
    shifts.push(...add);
  }
  for (const s of shifts) notes.push(`local warp of ${s.dx},${s.dy} px around ${probed.has(s.i) ? 'probe' : 'the hot-spot of'} ${s.i}`);
  const keptWhole = new Map();
  // The places kept within their hot-spots, last: drawn in the projection
  // alone, unbent, moved whole into their click areas.
  for (const i of hotspotPlaces(cfg, data)) {
    const { group: own, inPlace } = splitInPlace(cfg, i, data.places.find((p) => p.i === i).polygons);
    const hs = hotspot(i);
    if (!hs || !own.length) continue;
    const cap = capital(i), city = CITIES[name] && CITIES[name][i];
    const ll = city && (data.lonShift && city[0] < 0 ? [city[0] + 360, city[1]] : city);
    const anchor = cap && !cap.parked && cap.dot !== 'none' && city ? { city: toPx(ll), bullet: bulletPoint(cap) } : null;
    const { px, kept, move } = ontoHotspot(mapUnit(own, toPx), hs, anchor);
    placesPx.set(i, [...px, ...mapUnit(inPlace, toPx).map((p) => grow(p, 1.6))]);
    keptWhole.set(i, [...kept.map((k) => own[k]), ...inPlace]);
    if (inPlace.length) notes.push(`${i}: ${inPlace.length} islands drawn where they lie, apart from its hot-spot`);
    if (kept.length < own.length) notes.push(`${i}: ${own.length - kept.length} islands that do not fit its hot-spot left to the land layer`);
    movedWhole.set(i, (q) => move(toPx(q)));
    truePx.set(i, placesPx.get(i));
    const b = unitBBox(mapUnit(own, toPx)), c = move([(b[0] + b[2]) / 2, (b[1] + b[3]) / 2]);
    notes.push(`${i} moved into its hot-spot by ${(c[0] - (b[0] + b[2]) / 2).toFixed(0)},${(c[1] - (b[1] + b[3]) / 2).toFixed(0)} px`);
  }
  // Nor does the land layer under a place moved whole stay behind, as grey
  // ghosts: an island of it goes where most of its box is one of the place's
  // islands' boxes (a crescent such as Abaco has its middle in the sea).
  // An island nudged onto its probe leaves none either (Cyprus's west coast).
  for (const i of [...(cfg.toHotspot || []), ...hotspotPlaces(cfg, data), ...(cfg.rigid || []), ...nudged]) {
    const own = (keptWhole.get(i) || data.places.find((p) => p.i === i).polygons).map((p) => unitBBox([p]));
    const area = (b) => Math.max(0, b[2] - b[0]) * Math.max(0, b[3] - b[1]);
    const shared = (a, b) => area([Math.max(a[0], b[0]), Math.max(a[1], b[1]), Math.min(a[2], b[2]), Math.min(a[3], b[3])]);
    data.neutral = data.neutral.filter((poly) => {
      const b = unitBBox([poly]);
      return !own.some((o) => shared(b, o) > 0.5 * Math.max(area(b), area(o)));
    });
  }
  const warped = (pt) => warp(placed(pt));
  const out = shifts.length ? warped : placed;
  out.unwarped = toPx;
  const partInsets = (cfg.partInsets || []).map((part) => partInset(data, part, notes));
  return { placesPx, toPx: out, truePx, trueToPx: placed, notes, designShift: design ? design.most : 0, distortion: design ? design.distortion : null, movedWhole, partInsets };
}

// A part of a place that the map's frame cuts (Alaska, west of North
// America's frame) drawn again whole in an inset of its own, in its own
// projection, as large as the inset holds it.
function partInset(data, part, notes) {
  const [w, s, e, n] = part.polygons;
  const polys = data.places.find((p) => p.i === part.place).polygons.filter((poly) => {
    const b = unitBBox([poly]);
    const x = (b[0] + b[2]) / 2, y = (b[1] + b[3]) / 2;
    return x >= w && x <= e && y >= s && y <= n;
  });
  const proj = makeProjection(part.projection.family, part.projection);
  const raw = mapUnit(polys, proj);
  const b = unitBBox(raw);
  const [x0, y0, x1, y1] = part.frame, m = 4;
  const k = Math.min((x1 - x0 - 2 * m) / (b[2] - b[0]), (y1 - y0 - 2 * m) / (b[3] - b[1]));
  const cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2, fx = (x0 + x1) / 2, fy = (y0 + y1) / 2;
  notes.push(`${part.place}: ${polys.length} polygons drawn again in the inset ${part.frame.join(',')}`);
  return { place: part.place, frame: part.frame, px: mapUnit(raw, ([x, y]) => [fx + (x - cx) * k, fy + (y - cy) * k]) };
}

// Points every 4 pixels over the map's own land that the warp bends (the
// picture before the warp), where its distortion is measured.
function landPoints(W, H, placesPx, skip) {
  const buf = new CodeBuffer(W, H);
  for (const [i, polys] of placesPx) if (!skip.has(i)) buf.fill(polys, FIRST_PLACE + i);
  const points = [];
  for (let y = 2; y < H; y += 4) for (let x = 2; x < W; x += 4) if (buf.codes[y * W + x] >= FIRST_PLACE) points.push([x + 0.5, y + 0.5]);
  return points;
}

// Where a rigid island's points go (longitude and latitude to pixels): moved
// whole with its capital onto its bullet. One the map's projection draws out
// of shape (Greenland, far north on North America's equirectangular map) has
// a projection of its own, at the map's own north-south scale at its capital.
export function rigidPlacer(cfg, i, toPx, city, bullet) {
  const own = ((cfg.rigidShape || {})[i] || {}).projection;
  if (!own) {
    const move = rigidMove(cfg, i, toPx(city), bullet);
    return (ll) => move(toPx(ll));
  }
  const P = makeProjection(own.family, own);
  const north = [city[0], city[1] + 0.5];
  const dist = (f) => Math.hypot(f(north)[0] - f(city)[0], f(north)[1] - f(city)[1]);
  const k = dist(toPx) / dist(P), c = P(city);
  const move = rigidMove(cfg, i, [0, 0], bullet);
  return (ll) => { const p = P(ll); return move([(p[0] - c[0]) * k, (p[1] - c[1]) * k]); };
}

// How a rigid island moves: its capital city q onto its bullet b. An island
// whose design sets its label, bullet and probe further apart than the
// island reaches is stretched (or turned a few degrees) about its capital,
// and the capital may stand a few pixels off its bullet.
export function rigidMove(cfg, i, q, b) {
  const { scale: [sx, sy] = [1, 1], shift: [ox, oy] = [0, 0], rotate = 0 } = (cfg.rigidShape || {})[i] || {};
  const t = [b[0] + ox, b[1] + oy];
  if (!rotate) return ([x, y]) => [t[0] + (x - q[0]) * sx, t[1] + (y - q[1]) * sy];
  const cos = Math.cos((rotate * Math.PI) / 180), sin = Math.sin((rotate * Math.PI) / 180);
  return ([x, y]) => {
    const u = (x - q[0]) * sx, v = (y - q[1]) * sy;
    return [t[0] + cos * u - sin * v, t[1] + sin * u + cos * v];
  };
}

// Each place's code over the picture and, for every pixel, how deep inside
// its own code it lies (chamfer distance to the nearest other code).
function depthMap(W, H, placesPx, skip) {
  const buf = new CodeBuffer(W, H);
  for (const [i, polys] of placesPx) if (!skip.has(i)) buf.fill(polys, FIRST_PLACE + i);
  const depth = new Float32Array(W * H).fill(1e9);
  const c = buf.codes;
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    const k = y * W + x;
    if ((x > 0 && c[k - 1] !== c[k]) || (x < W - 1 && c[k + 1] !== c[k]) || (y > 0 && c[k - W] !== c[k]) || (y < H - 1 && c[k + W] !== c[k])) depth[k] = 0.5;
  }
  const D = Math.SQRT2;
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    const k = y * W + x;
    if (x > 0) depth[k] = Math.min(depth[k], depth[k - 1] + 1);
    if (y > 0) depth[k] = Math.min(depth[k], depth[k - W] + 1);
    if (x > 0 && y > 0) depth[k] = Math.min(depth[k], depth[k - W - 1] + D);
    if (x < W - 1 && y > 0) depth[k] = Math.min(depth[k], depth[k - W + 1] + D);
  }
  for (let y = H - 1; y >= 0; y--) for (let x = W - 1; x >= 0; x--) {
    const k = y * W + x;
    if (x < W - 1) depth[k] = Math.min(depth[k], depth[k + 1] + 1);
    if (y < H - 1) depth[k] = Math.min(depth[k], depth[k + W] + 1);
    if (x < W - 1 && y < H - 1) depth[k] = Math.min(depth[k], depth[k + W + 1] + D);
    if (x > 0 && y < H - 1) depth[k] = Math.min(depth[k], depth[k + W - 1] + D);
  }
  return { codes: c, depth };
}

// A thin-plate warp that takes each capital city to its label's bullet and
// brings a deep enough part of each large place under its label, grown in a
// few rounds; stiffened until it no longer folds the plane.
function designWarp(name, cfg, layout, data, placesPx, toPx) {
  const W = layout.width, H = layout.height;
  const skip = new Set([...(cfg.toHotspot || []), ...(cfg.insets || []).flatMap((s) => s.places), ...(cfg.rigid || [])]);
  const cities = CITIES[name] || {};
  const shift = (ll) => (data.lonShift && ll[0] < 0 ? [ll[0] + 360, ll[1]] : ll);
  // An island group moved whole whose sea moves with it (`warpFollows`) keeps
  // its capital as a control: the plane round it goes where the group goes.
  const follows = new Set(cfg.warpFollows || []);
  const caps = layout.labels.filter((l) => l.kind === 'capital' && !l.parked && l.dot !== 'none' && cities[l.i] &&
    (!skip.has(l.i) || follows.has(l.i)) && !(cfg.ignoreCapitals || []).includes(l.i) && placesPx.get(l.i) && placesPx.get(l.i).length);
  const placeLabels = layout.labels.filter((l) => l.kind === 'place' && !skip.has(l.i) && placesPx.get(l.i) && placesPx.get(l.i).length &&
    !(cfg.hardProbes || []).includes(l.i) && !(cfg.captions || []).includes(l.i) && !(cfg.trueShape || []).includes(l.i) &&
    !(cfg.beside || []).includes(l.i));
  const labelControls = new Map(), probeControls = new Map(), frameControls = new Map();
  let f = (p) => p;
  const tried = [];
  for (let round = 0; round <= 4; round++) {
    let missing = 0; // labels still mostly off their place under the current warp
    const current = new Map([...placesPx].map(([i, px]) => [i, skip.has(i) ? px : mapUnit(px, f)]));
    const { codes, depth } = depthMap(W, H, current, skip);
    const area = new Map(), box = new Map();
    for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
      const i = codes[y * W + x] - FIRST_PLACE;
      if (i < 0) continue;
      area.set(i, (area.get(i) || 0) + 1);
      const b = box.get(i) || [x, y, x, y];
      box.set(i, [Math.min(b[0], x), Math.min(b[1], y), Math.max(b[2], x), Math.max(b[3], y)]);
    }
    for (const l of placeLabels) {
      const tb = textBoxes(l, W);
      if (!tb.length) continue;
      const tw = Math.max(...tb.map((b) => b[2] - b[0])), th = tb[tb.length - 1][3] - tb[0][1];
      const b = box.get(l.i);
      const textArea = tb.reduce((s, b) => s + (b[2] - b[0]) * (b[3] - b[1]), 0);
      if (!b || b[2] - b[0] < tw || b[3] - b[1] < th || (area.get(l.i) || 0) < 2 * textArea) continue;
      let own = 0, total = 0;
      for (const [x0, y0, x1, y1] of tb)
        for (let y = Math.max(0, Math.floor(y0)); y < Math.min(H, Math.ceil(y1)); y++)
          for (let x = Math.max(0, Math.floor(x0)); x < Math.min(W, Math.ceil(x1)); x++) { total++; if (codes[y * W + x] === FIRST_PLACE + l.i) own++; }
      if (total && own / total < 0.5) { missing++; if (process.env.VERBOSE) console.log(`    round ${round}: "${l.text}" ${(100 * own / total).toFixed(0)}%`); }
      if (total && own / total >= 0.7) continue;
      if ((cfg.labelBorders || []).includes(l.i)) {
        // Only once the capitals stand on their bullets is it clear which stretch of border lies under the text.
        if (round) for (const [key, c] of borderControls(l.i, tb, codes, W, H, f)) labelControls.set(key, { ...c, yields: !cfg.labelsFirst });
        continue;
      }
      // The nearest point of the place deep enough to hold the text's middle.
      const cx = (tb[0][0] + tb[0][2]) / 2, cy = (tb[0][1] + tb[tb.length - 1][3]) / 2;
      let maxDepth = 0;
      for (let k = 0; k < codes.length; k++) if (codes[k] === FIRST_PLACE + l.i) maxDepth = Math.max(maxDepth, depth[k]);
      const need = Math.min(maxDepth, Math.max(th / 2 + 2, Math.min(tw / 2, 3 * th)));
      let best = null;
      for (let k = 0; k < codes.length; k++) {
        if (codes[k] !== FIRST_PLACE + l.i || depth[k] < need) continue;
        const x = (k % W) + 0.5, y = Math.floor(k / W) + 0.5;
        const d = Math.hypot(x - cx, y - cy);
        if (!best || d < best.d) best = { x, y, d };
      }
      if (!best || best.d < 1) continue;
      // The control is kept in the unwarped plane: where the chosen point was before this warp.
      const src = invert(f, [best.x, best.y]);
      labelControls.set(l.i, { src, dst: [cx, cy], soft: 0.003, yields: !cfg.labelsFirst });
    }
    if (round) tried[round - 1].missing = missing;
    if (round === 4) break;
    // Every probe must stay (or come) well inside its place; a thin place
    // as deep as it can.
    const deepest = new Map();
    for (let k = 0; k < codes.length; k++) {
      const i = codes[k] - FIRST_PLACE;
      if (i >= 0 && depth[k] > (deepest.get(i) || 0)) deepest.set(i, depth[k]);
    }
    for (const pr of layout.probes) {
      if (skip.has(pr.i) || isCornerProbe(pr) || !placesPx.get(pr.i)) continue;
      const x0 = pr.x + 0.5, y0 = pr.y + 0.5, code = FIRST_PLACE + pr.i;
      const k0 = pr.y * W + pr.x;
      const held = (cfg.hardProbes || []).includes(pr.i);
      const deep = Math.min(held ? 6 : 5, (held ? 0.8 : 0.6) * (deepest.get(pr.i) || 0));
      // Where the projection puts a capital on the far side of its own
      // probe, pinning the land under the probe would fold the plane as the
      // capital crosses it: the probe takes the land that stands to the
      // capital as the probe stands to the bullet (or the nearest deep
      // enough land), so it travels with its capital.
      const cap = (cfg.probesWithCapital || []).includes(pr.i) && caps.find((l) => l.i === pr.i);
      if (round === 0 && cap) {
        const c = toPx(shift(cities[pr.i])), b = bulletPoint(cap);
        const best = nearestDeep(codes, depth, W, code, deep, [c[0] + x0 - b[0], c[1] + y0 - b[1]]);
        if (best) {
          probeControls.set(pr.i, { src: [best.x, best.y], dst: [x0, y0], soft: held ? 1e-5 : 0.003, firm: true });
          continue;
        }
      }
      if (codes[k0] === code && depth[k0] >= deep) {
        if (!probeControls.has(pr.i)) probeControls.set(pr.i, { src: invert(f, [x0, y0]), dst: [x0, y0], soft: held ? 1e-5 : 0.01 });
        continue;
      }
      const best = nearestDeep(codes, depth, W, code, deep, [x0, y0]);
      if (best && best.d < 40) probeControls.set(pr.i, { src: invert(f, [best.x, best.y]), dst: [x0, y0], soft: held ? 1e-5 : 0.001 });
    }
    const controls = [...probeControls.values()];
    for (const l of caps) {
      const src = toPx(shift(cities[l.i]));
      controls.push({ src, dst: capitalTarget(cfg, l, src), soft: 0.003, firm: (cfg.probesWithCapital || []).includes(l.i) });
    }
    // A small place whose label stands beside it by design keeps its own
    // shape and size: points of its outline move with its capital.
    for (const i of cfg.trueShape || []) {
      const l = caps.find((c) => c.i === i);
      if (!l) continue;
      const q = toPx(shift(cities[i])), b = capitalTarget(cfg, l, q);
      const ring = largestPolygon(placesPx.get(i))[0];
      const step = Math.max(1, Math.floor(ring.length / 12));
      for (let k = 0; k < ring.length; k += step)
        controls.push({ src: ring[k], dst: [ring[k][0] + b[0] - q[0], ring[k][1] + b[1] - q[1]], soft: 0.01 });
    }
    for (const c of labelControls.values()) controls.push(c);
    // Places of the map's own list come off the frame (a few pixels inside
    // it), unless they run on beyond the map; one control per stretch of
    // 40 pixels of each side they overrun.
    const runsOn = new Set(cfg.runsOn || []);
    for (const [i, px] of placesPx) {
      if (skip.has(i) || runsOn.has(i)) continue;
      const bins = new Map();
      for (const poly of px) for (const ring of poly) for (const v of ring) {
        const q = f(v);
        const over = [[-q[0] + 3, 0], [q[0] - (W - 4), 1], [-q[1] + 3, 2], [q[1] - (H - 4), 3]];
        for (const [o, side] of over) {
          if (o <= 0 || o > (cfg.frameReach ?? 30)) continue;
          const along = side < 2 ? q[1] : q[0];
          const key = side * 1000 + Math.floor(along / 40);
          const b = bins.get(key);
          if (!b || o > b.o) bins.set(key, { o, v, q, side });
        }
      }
      for (const [key, { o, v, q, side }] of bins) {
        const d = [[o, 0], [-o, 0], [0, o], [0, -o]][side];
        frameControls.set(`${i}:${key}`, { src: v, dst: [q[0] + d[0], q[1] + d[1]], soft: 0.01 });
      }
    }
    controls.push(...frameControls.values());
    // A spot the program draws on must stay open sea: held where it was.
    const clear = layout.extra && layout.extra.island;
    if (clear) {
      const { left, top, width, height } = clear;
      for (const [fx, fy] of [[0, 0], [0.5, 0], [1, 0], [0, 0.5], [0.5, 0.5], [1, 0.5], [0, 1], [0.5, 1], [1, 1]]) {
        const x = left - 8 + fx * (width + 16), y = top - 8 + fy * (height + 16);
        controls.push({ src: [x, y], dst: [x, y], soft: 0.003 });
      }
    }
    // The frame stays where it is.
    for (const [x, y] of [[0, 0], [W / 2, 0], [W, 0], [0, H / 2], [W, H / 2], [0, H], [W / 2, H], [W, H]])
      controls.push({ src: [x, y], dst: [x, y], soft: 0.5 });
    // Controls near a fold are stiffened until nothing folds. A map may
    // start every control but its firm ones (capitals that travel with their
    // probes) stiffer, so those win where they conflict with the rest.
    const stiff = controls.map((c) => (c.firm ? 1 : cfg.warpStiffness ?? 1));
    let g = null, k = 0;
    for (; k < 16; k++) {
      g = solveWarp(cfg, controls.map((c, j) => ({ ...c, soft: c.soft * stiff[j] })), W, H);
      // (The mesh may fold inside a single cell: it is looked at more closely.)
      const { points } = foldedPoints(g, W, H, cfg.keepShapes ? 4 : 8);
      // Nor may it move anything further than a map can bear.
      if (largestShift(g, W, H, 10) > (cfg.maxWarp ?? 60)) {
        controls.forEach((c, j) => (stiff[j] *= c.yields ? 4 : 2));
        continue;
      }
      if (!points.length) break;
      // Labels and the frame give way first, capitals and probes last.
      // (The mesh folds round the source of a control that pulls hard.)
      const at = (c) => (cfg.keepShapes ? c.src : c.dst);
      const near = (c) => points.some(([x, y]) => Math.hypot(x - at(c)[0], y - at(c)[1]) < 40);
      const yielding = controls.map((c, j) => c.yields && near(c) && stiff[j] < 4 ** 8);
      const any = yielding.some(Boolean);
      controls.forEach((c, j) => {
        if (yielding[j] || (!any && near(c))) stiff[j] *= 4;
      });
      if (k >= 8) stiff.forEach((v, j) => (stiff[j] *= 4));
    }
    f = g;
    const worst = Math.max(0, ...caps.map((l) => { const q = f(toPx(shift(cities[l.i]))), b = bulletPoint(l); return Math.hypot(q[0] - b[0], q[1] - b[1]); }));
    tried.push({ f, worst });
    if (process.env.VERBOSE) {
      const capOff = caps.map((l) => { const q = f(toPx(shift(cities[l.i]))), b = bulletPoint(l); return [l.text, Math.hypot(q[0] - b[0], q[1] - b[1])]; })
        .sort((a, b) => b[1] - a[1]).slice(0, 4).map(([t, d]) => `${t} ${d.toFixed(1)}`).join(', ');
      console.log(`  round ${round}: ${controls.length} controls, ${k} stiffenings, labels ${labelControls.size}, frame ${frameControls.size}, missing ${missing}, worst capitals ${capOff}`);
    }
  }
  // The round kept: fewest labels off their places, capitals held within a
  // few pixels of their bullets weighing in too.
  const cost = (t) => 10 * t.missing + 3 * Math.max(0, t.worst - 10);
  f = tried.reduce((a, b) => (cost(b) <= cost(a) ? b : a)).f;
  const most = largestShift(f, W, H);
  return most > 0.5 ? { f, most } : null;
}

// Where a label stands just across its place's border, next to the capital
// (Ashgabat a few kilometres from Iran, the label south of it), pulling a deep
// point of the place under the text would drag it across the capital and fold
// the plane. Instead the place's border is pushed out under the text, column
// by column, to a few pixels past the text's far edge: the neighbour gives
// way and the capital stays.
function borderControls(i, tb, codes, W, H, f) {
  const code = FIRST_PLACE + i, margin = 3, reach = 40, step = 8;
  const x0 = Math.min(...tb.map((b) => b[0])), x1 = Math.max(...tb.map((b) => b[2]));
  const y0 = tb[0][1], y1 = tb[tb.length - 1][3];
  const own = (x, y) => y >= 0 && y < H && codes[y * W + x] === code;
  const out = [];
  const n = Math.max(1, Math.round((x1 - x0) / step));
  for (let k = 0; k <= n; k++) {
    const x = Math.min(W - 1, Math.max(0, Math.floor(x0 + ((x1 - x0) * k) / n)));
    const bottom = Math.ceil(y1) + margin, top = Math.floor(y0) - margin;
    let covered = true;
    for (let y = top; y <= bottom && covered; y++) covered = own(x, y);
    if (covered) continue;
    // The place's nearest edge above the text's bottom side or below its top
    // side; a place reaching in from below is pushed up past the top.
    let up = null, down = null;
    if (!own(x, bottom)) for (let y = bottom; y >= top - reach && up === null; y--) if (own(x, y)) up = y;
    if (!own(x, top)) for (let y = top; y <= bottom + reach && down === null; y++) if (own(x, y)) down = y;
    const above = up !== null && (down === null || bottom - up <= down - top);
    if (up === null && down === null) continue;
    const from = [x + 0.5, (above ? up : down) + 0.5];
    const to = [x + 0.5, (above ? bottom : top) + 0.5];
    if (Math.abs(to[1] - from[1]) < 1) continue;
    out.push([`${i}:${k}`, { src: invert(f, from), dst: to, soft: 0.003 }]);
  }
  return out;
}

// The pixel of a place's code at least `deep` inside it nearest to a point.
function nearestDeep(codes, depth, W, code, deep, [x0, y0]) {
  let best = null;
  for (let k = 0; k < codes.length; k++) {
    if (codes[k] !== code || depth[k] < deep) continue;
    const d = Math.hypot((k % W) + 0.5 - x0, Math.floor(k / W) + 0.5 - y0);
    if (!best || d < best.d) best = { x: (k % W) + 0.5, y: Math.floor(k / W) + 0.5, d };
  }
  return best;
}

// The warp through the controls: a thin-plate spline or, where a config
// sets `keepShapes` (the mesh's options), the mesh that keeps small squares
// square.
const solveWarp = (cfg, controls, W, H) => (cfg.keepShapes ? asSimilar(controls, W, H, cfg.keepShapes) : thinPlate(controls));

// Where a capital's city is taken: its bullet, or for a capital given some
// leeway, the point that far short of the bullet on the way from the city.
function capitalTarget(cfg, label, city) {
  const b = bulletPoint(label), leeway = (cfg.capitalLeeway || {})[label.i] || 0;
  const d = Math.hypot(city[0] - b[0], city[1] - b[1]);
  if (d <= leeway) return city;
  return [b[0] + ((city[0] - b[0]) * leeway) / d, b[1] + ((city[1] - b[1]) * leeway) / d];
}

// The point that the warp takes to q, found by fixed-point iteration.
function invert(f, q) {
  let p = q.slice();
  for (let k = 0; k < 30; k++) {
    const r = f(p);
    p = [p[0] + (q[0] - r[0]), p[1] + (q[1] - r[1])];
  }
  return p;
}

// Moves a small island group whole into its click area, where a click on any
// of its islands reaches it: drawn smaller only if it cannot fit at its own
// size, and moved no further than it must, so it stays as near its real
// place as the click area allows. Specks that lie beyond the area (Cay Sal
// Bank far west of the Bahamas, St. Vincent's southern Grenadines, the Santa
// Cruz Islands) are left to the land layer, as a neighbour's islands are,
// rather than shrink the whole group to take them in. A group with a capital
// goes as near its bullet as it can; where the click area leaves the capital
// far from it (the design sets Nassau's bullet on the hot-spot's very edge,
// Andros west of the city), the group is drawn smaller, down to half the
// size that fits, until the capital comes within the capital measure's reach
// of its bullet.
// Returns the polygons drawn, the indices of those kept, and the move.
export function ontoHotspot(px, hs, anchor = null) {
  const all = px.map((_, k) => k);
  const b0 = unitBBox(px);
  const inBox = (b) => b[0] >= hs.left && b[2] <= hs.left + hs.width && b[1] >= hs.top && b[3] <= hs.top + hs.height;
  if (inBox(b0) && !anchor) return { px, kept: all, move: (p) => p };
  const m = HOTSPOT_MARGIN;
  const largest = all.reduce((a, k) => (polygonArea(px[k]) > polygonArea(px[a]) ? k : a), 0);
  const solid = all.filter((k) => k === largest || polygonArea(px[k]) >= HOTSPOT_SPECK_PX2);
  const b = unitBBox(solid.map((k) => px[k]));
  const bw = b[2] - b[0], bh = b[3] - b[1];
  const fit = Math.min(1, (hs.width - 2 * m) / Math.max(bw, 1e-9), (hs.height - 2 * m) / Math.max(bh, 1e-9));
  const cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
  const clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));
  const placing = (k) => {
    const scaled = ([x, y]) => [cx + (x - cx) * k, cy + (y - cy) * k];
    let want = [0, 0];
    if (anchor) { const q = scaled(anchor.city); want = [anchor.bullet[0] - q[0], anchor.bullet[1] - q[1]]; }
    const dx = clamp(want[0], hs.left + m - (cx - (bw * k) / 2), hs.left + hs.width - m - (cx + (bw * k) / 2));
    const dy = clamp(want[1], hs.top + m - (cy - (bh * k) / 2), hs.top + hs.height - m - (cy + (bh * k) / 2));
    return { move: (p) => { const [x, y] = scaled(p); return [x + dx, y + dy]; }, off: Math.hypot(want[0] - dx, want[1] - dy) };
  };
  let best = placing(fit);
  for (let k = fit - 0.02 * fit; anchor && best.off > HOTSPOT_CAPITAL_PX && k >= 0.5 * fit - 1e-9; k -= 0.02 * fit) {
    best = placing(k);
  }
  // The specks that the move brings inside the area stay.
  const kept = all.filter((k) => solid.includes(k) || inBox(unitBBox(mapUnit([px[k]], best.move))));
  // Keep every island at least a few pixels across, so a group stays visible.
  return { px: mapUnit(kept.map((k) => px[k]), best.move).map((p) => grow(p, 1.6)), kept, move: best.move };
}

// A far island group of `toHotspot` stands in the middle of its click area,
// at most 0.8 of its size, unless it lies wholly inside it already.
function intoHotspotMiddle(px, hs) {
  const b = unitBBox(px);
  const bw = b[2] - b[0], bh = b[3] - b[1];
  const hx = hs.left + hs.width / 2, hy = hs.top + hs.height / 2;
  const inBox = b[0] >= hs.left && b[2] <= hs.left + hs.width && b[1] >= hs.top && b[3] <= hs.top + hs.height;
  if (inBox) return px;
  const k = Math.min(1, (hs.width * 0.8) / Math.max(bw, 1e-9), (hs.height * 0.8) / Math.max(bh, 1e-9));
  const cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
  // Keep every island at least a few pixels across, so a group stays visible.
  return mapUnit(px, ([x, y]) => [hx + (x - cx) * k, hy + (y - cy) * k]).map((p) => grow(p, 1.6));
}

// An island smaller than this (in square pixels, at the map's scale) is a speck.
const HOTSPOT_SPECK_PX2 = 12;
const HOTSPOT_CAPITAL_PX = 14;

// Places that pull the projection and the warp like any other but are then
// drawn unbent and moved whole into their hot-spots (`withinHotspot`: a list,
// or true for every place of the map).
const withinHotspot = (cfg, i) => cfg.withinHotspot === true || (cfg.withinHotspot || []).includes(i);
const hotspotPlaces = (cfg, data) => data.places.map((p) => p.i).filter((i) => withinHotspot(cfg, i));

// How far inside its click area a moved island group keeps its coast.
const HOTSPOT_MARGIN = 2;

function grow(poly, minSize) {
  const b = unitBBox([poly]);
  const w = b[2] - b[0], h = b[3] - b[1];
  if (w >= minSize && h >= minSize) return poly;
  const cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
  const k = minSize / Math.max(w, h, 1e-6);
  return poly.map((r) => r.map(([x, y]) => [cx + (x - cx) * k, cy + (y - cy) * k]));
}

// ---------------------------------------------------------------- rasterising

function rasterise(width, height, ss, data, placesPx, toPx, cfg) {
  const buf = new CodeBuffer(width * ss, height * ss);
  const S = (polys) => (ss === 1 ? polys : mapUnit(polys, ([x, y]) => [x * ss, y * ss]));
  const insetPlaces = new Set((cfg.insets || []).filter((s) => !s.sameScale).flatMap((s) => s.places));
  for (const p of data.neutral) buf.fill(S([mapUnit([p], toPx)[0]]), NEUTRAL);
  for (const [i, polys] of placesPx) if (!insetPlaces.has(i)) buf.fill(S(polys), FIRST_PLACE + i);
  const before = buf.codes.slice();
  const probes = (cfg.probes || []).map((p) => [p.x + 0.5, p.y + 0.5]);
  const lakes = data.lakes.filter((l) => l.level === 2).filter((l) => {
    if (!smallLake(l, cfg.scale)) return true;
    const px = [[l.ring.map(toPx)]];
    return !probes.some(([x, y]) => signedDistance(px, x, y) > -PROBE_MARGIN - 1);
  });
  const islands = data.lakes.filter((l) => l.level === 3);
  for (const l of lakes) buf.fill(S([[l.ring.map(toPx)]]), SEA);
  if (islands.length) {
    const mark = new CodeBuffer(buf.width, buf.height);
    for (const l of islands) mark.fill(S([[l.ring.map(toPx)]]), 1);
    for (let k = 0; k < buf.codes.length; k++) if (mark.codes[k]) buf.codes[k] = before[k];
  }
  // Insets stand on open sea inside their frames.
  for (const inset of cfg.insets || []) {
    if (inset.sameScale) continue;
    const [x0, y0, x1, y1] = inset.frame.map((v) => v * ss);
    for (let y = Math.max(0, y0); y <= Math.min(buf.height - 1, y1); y++)
      for (let x = Math.max(0, x0); x <= Math.min(buf.width - 1, x1); x++) buf.codes[y * buf.width + x] = SEA;
    for (const i of inset.places) buf.fill(S(placesPx.get(i)), FIRST_PLACE + i);
  }
  for (const part of cfg.partInsets || []) {
    const [x0, y0, x1, y1] = part.frame.map((v) => v * ss);
    for (let y = Math.max(0, y0); y <= Math.min(buf.height - 1, y1); y++)
      for (let x = Math.max(0, x0); x <= Math.min(buf.width - 1, x1); x++) buf.codes[y * buf.width + x] = SEA;
    buf.fill(S(part.px), FIRST_PLACE + part.place);
  }
  markHotspotPlaces(buf, ss, placesPx, cfg);
  return buf;
}

// A place clicked only through its hot-spot but too small to fill a pixel
// there (Bermuda's few square kilometres, Monaco, the Vatican, Macau; on the
// anti-aliased Caribbean, an island whose coast leaves no pixel of its own
// colour) gets a small mark in its hot-spot, on its largest island or, if
// that lies outside, in the middle, so the click area never covers empty
// sea. The mark leaves land of no place as it is (the French half of Saint
// Martin beside the Dutch one). `lacking` names the places to mark; by
// default those filling fewer than a few pixels of the hot-spot.
function markHotspotPlaces(buf, ss, placesPx, cfg, lacking = null) {
  const probed = new Set((cfg.probes || []).map((p) => p.i));
  for (const hs of cfg.hotspots || []) {
    if (probed.has(hs.i) || !placesPx.has(hs.i)) continue;
    const code = FIRST_PLACE + hs.i;
    if (lacking) {
      if (!lacking.has(hs.i)) continue;
    } else {
      let n = 0;
      for (let y = hs.top * ss; y < (hs.top + hs.height) * ss; y++)
        for (let x = hs.left * ss; x < (hs.left + hs.width) * ss; x++)
          if (x >= 0 && y >= 0 && x < buf.width && y < buf.height && buf.codes[y * buf.width + x] === code) n++;
      if (n >= MARK_MIN_PX * ss * ss) continue;
    }
    const inside = placesPx.get(hs.i).filter((p) => {
      const [x, y] = unitCentroid([p]);
      return x >= hs.left && x <= hs.left + hs.width && y >= hs.top && y <= hs.top + hs.height;
    });
    const px = inside.length ? inside : placesPx.get(hs.i);
    const m = 3, clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));
    const [cx0, cy0] = px.length ? unitCentroid([largestPolygon(px)]) : [hs.left + hs.width / 2, hs.top + hs.height / 2];
    const cx = clamp(cx0, hs.left + m, hs.left + hs.width - m), cy = clamp(cy0, hs.top + m, hs.top + hs.height - m);
    const r = (ss > 1 ? 2.2 : 1.6) * ss;
    for (let y = Math.floor((cy - 3) * ss); y <= Math.ceil((cy + 3) * ss); y++)
      for (let x = Math.floor((cx - 3) * ss); x <= Math.ceil((cx + 3) * ss); x++)
        if (Math.hypot(x + 0.5 - cx * ss, y + 0.5 - cy * ss) <= r && x >= 0 && y >= 0 && x < buf.width && y < buf.height &&
          buf.codes[y * buf.width + x] !== NEUTRAL) buf.codes[y * buf.width + x] = code;
  }
}
const MARK_MIN_PX = 4;

const hasColourIn = (rgb, W, box, c) => {
  if (!c) return true;
  for (let y = box.top; y < box.top + box.height; y++) for (let x = box.left; x < box.left + box.width; x++) {
    const k = (y * W + x) * 3;
    if (rgb[k] === c[0] && rgb[k + 1] === c[1] && rgb[k + 2] === c[2]) return true;
  }
  return false;
};

// The picture beside a map without key colours that tells its hot-spots
// where land of no place lies (Hispaniola's tip in Puerto Rico's, the French
// half of Saint Martin in Anguilla's, Venezuela in Trinidad's): black on
// every pixel that shows such land or lies within a pixel of it, unless it
// shows land of a place too; white everywhere else. A hot-spot takes no
// click on black.
export const noPlaceFile = (layout) => layout.file.replace(/\.png$/, 'NoPlace.png');

function landOfNoPlace(buf, ss) {
  const W = buf.width / ss, H = buf.height / ss;
  const neutral = new Uint8Array(W * H), place = new Uint8Array(W * H);
  for (let y = 0; y < buf.height; y++) for (let x = 0; x < buf.width; x++) {
    const code = buf.codes[y * buf.width + x], k = Math.floor(y / ss) * W + Math.floor(x / ss);
    if (code === NEUTRAL) neutral[k] = 1;
    if (code >= FIRST_PLACE) place[k] = 1;
  }
  const rgb = new Uint8Array(W * H * 3).fill(255);
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    if (place[y * W + x]) continue;
    let near = false;
    for (let dy = -1; dy <= 1 && !near; dy++) for (let dx = -1; dx <= 1 && !near; dx++) {
      const xx = x + dx, yy = y + dy;
      near = xx >= 0 && yy >= 0 && xx < W && yy < H && neutral[yy * W + xx] === 1;
    }
    if (near) rgb.fill(0, (y * W + x) * 3, (y * W + x) * 3 + 3);
  }
  return rgb;
}

// ---------------------------------------------------------------- true sizes

// How large the map's projection alone draws each place, before the warp and
// every touch after it: its pixels in the picture's own terms, lakes cut out,
// frame clipping and borders traced as the picture traces them (a border
// takes its pixel from the place of the lower index, so a small place with
// long borders keeps less than its share). And which places are neighbours:
// those that share a border or face each other across at most twice
// NEIGHBOUR_PX pixels of sea or land of no place with no other place nearer
// (Cyprus and Lebanon across the sea). Beside each place, the reason its
// config gives for drawing it at another size than its neighbours', if any.
// Written beside the true outlines, for the check of relative sizes here and
// in the program's own tests.
export const NEIGHBOUR_PX = 20;
export const sizesFile = (layout) => layout.file.replace(/\.png$/, '.json');

function trueSizes(name, cfg, layout, data, toPx, colours) {
  const W = layout.width, H = layout.height;
  const px = new Map(data.places.map((p) => [p.i, mapUnit(p.polygons, toPx)]));
  const buf = rasterise(W, H, 1, data, px, toPx, { scale: cfg.scale, probes: layout.probes, hotspots: [] });
  const border = traceBorders(buf);
  const area = new Map();
  for (let k = 0; k < W * H; k++) {
    const i = buf.codes[k] - FIRST_PLACE;
    if (i >= 0 && !border[k]) area.set(i, (area.get(i) || 0) + 1);
  }
  // Every pixel within NEIGHBOUR_PX steps of a place takes the nearest one's
  // index, grown a step at a time from all places at once; two places whose
  // grown areas meet are neighbours.
  const nearest = new Int32Array(W * H).fill(-1);
  let front = [];
  for (let k = 0; k < W * H; k++) if (buf.codes[k] >= FIRST_PLACE) { nearest[k] = buf.codes[k] - FIRST_PLACE; front.push(k); }
  for (let step = 0; step < NEIGHBOUR_PX && front.length; step++) {
    const next = [];
    for (const k of front) {
      const x = k % W, y = (k - x) / W;
      for (const j of [x > 0 ? k - 1 : -1, x < W - 1 ? k + 1 : -1, y > 0 ? k - W : -1, y < H - 1 ? k + W : -1]) {
        if (j >= 0 && nearest[j] < 0) { nearest[j] = nearest[k]; next.push(j); }
      }
    }
    front = next;
  }
  const pairs = new Set();
  for (let k = 0; k < W * H; k++) {
    const a = nearest[k], x = k % W;
    if (a < 0) continue;
    for (const j of [x < W - 1 ? k + 1 : -1, k + W < W * H ? k + W : -1]) {
      const b = j >= 0 ? nearest[j] : -1;
      if (b >= 0 && b !== a) pairs.add(a < b ? `${a},${b}` : `${b},${a}`);
    }
  }
  const reasons = cfg.sizeReasons || {};
  const places = layout.places.filter((p) => colours.has(p.i)).map((p) => ({
    i: p.i, name: p.name, colour: colours.get(p.i), area: area.get(p.i) || 0, ...(reasons[p.i] ? { reason: reasons[p.i] } : {}),
  }));
  const neighbours = [...pairs].map((s) => s.split(',').map(Number)).sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  return { map: name, picture: layout.file, neighbourPx: NEIGHBOUR_PX, places, neighbours };
}

// One place a line, the neighbours a line for each place's own.
function sizesJson(t) {
  const rows = (items) => items.map((v) => '  ' + JSON.stringify(v)).join(',\n');
  const byFirst = [...new Set(t.neighbours.map(([a]) => a))].map((a) => t.neighbours.filter(([b]) => b === a));
  return `{\n "map": ${JSON.stringify(t.map)},\n "picture": ${JSON.stringify(t.picture)},\n "neighbourPx": ${t.neighbourPx},\n` +
    ` "places": [\n${rows(t.places)}\n ],\n "neighbours": [\n${byFirst.map((g) => '  ' + g.map((v) => JSON.stringify(v)).join(', ')).join(',\n')}\n ]\n}\n`;
}

// ---------------------------------------------------------------- colouring

function paintKeyed(buf, border, colourOf) {
  const rgb = new Uint8Array(buf.width * buf.height * 3);
  for (let k = 0; k < buf.codes.length; k++) {
    const c = border[k] ? STYLE.border : colourOf(buf.codes[k]);
    rgb[k * 3] = c[0]; rgb[k * 3 + 1] = c[1]; rgb[k * 3 + 2] = c[2];
  }
  return rgb;
}

// Supersampled picture averaged down; borders are widened to read at full size.
function paintSmooth(buf, ss, colourOf) {
  const border = traceBorders(buf);
  const W = buf.width, H = buf.height;
  const thick = new Uint8Array(W * H);
  const r = Math.max(1, Math.round(ss / 3));
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    if (!border[y * W + x]) continue;
    for (let dy = -r; dy <= r; dy++) for (let dx = -r; dx <= r; dx++) {
      const xx = x + dx, yy = y + dy;
      if (xx >= 0 && yy >= 0 && xx < W && yy < H) thick[yy * W + xx] = 1;
    }
  }
  const w = W / ss, h = H / ss;
  const rgb = new Uint8Array(w * h * 3);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    let s0 = 0, s1 = 0, s2 = 0;
    for (let dy = 0; dy < ss; dy++) for (let dx = 0; dx < ss; dx++) {
      const k = (y * ss + dy) * W + x * ss + dx;
      const code = buf.codes[k];
      const c = thick[k] ? (code === SEA ? STYLE.coastSmooth : STYLE.borderSmooth) : colourOf(code);
      s0 += c[0]; s1 += c[1]; s2 += c[2];
    }
    const n = ss * ss, o = (y * w + x) * 3;
    rgb[o] = Math.round(s0 / n); rgb[o + 1] = Math.round(s1 / n); rgb[o + 2] = Math.round(s2 / n);
  }
  return rgb;
}

function drawFrame(border, W, H, [x0, y0, x1, y1]) {
  for (let x = x0; x <= x1; x++) for (const y of [y0, y1]) if (x >= 0 && x < W && y >= 0 && y < H) border[y * W + x] = 1;
  for (let y = y0; y <= y1; y++) for (const x of [x0, x1]) if (x >= 0 && x < W && y >= 0 && y < H) border[y * W + x] = 1;
}

// ---------------------------------------------------------------- probes

// Every probe must read its own place's colour; one near a border gets a
// small disk of that colour so the pixel and its neighbours stay flat.
function secureProbes(buf, border, layout) {
  const report = [];
  const W = buf.width, H = buf.height;
  for (const pr of layout.probes) {
    const code = FIRST_PLACE + pr.i;
    const k = pr.y * W + pr.x;
    let clear = Infinity;
    for (let dy = -4; dy <= 4; dy++) for (let dx = -4; dx <= 4; dx++) {
      const x = pr.x + dx, y = pr.y + dy;
      if (x < 0 || y < 0 || x >= W || y >= H) continue;
      const j = y * W + x;
      if (buf.codes[j] !== code || border[j]) clear = Math.min(clear, Math.hypot(dx, dy));
    }
    const own = buf.codes[k] === code;
    if (own && clear <= 2 && !isCornerProbe(pr)) {
      for (let dy = -2; dy <= 2; dy++) for (let dx = -2; dx <= 2; dx++) {
        if (dx * dx + dy * dy > 5) continue;
        const x = pr.x + dx, y = pr.y + dy;
        if (x < 0 || y < 0 || x >= W || y >= H) continue;
        const j = y * W + x;
        buf.codes[j] = code;
        border[j] = 0;
      }
    }
    report.push({ i: pr.i, own, clear: clear === Infinity ? 5 : +clear.toFixed(1), disk: own && clear <= 2 });
  }
  return report;
}

// ---------------------------------------------------------------- measurements

function measure(layout, placesPx, cityPx, name, cfg) {
  const capErr = [], labelErr = [];
  for (const l of layout.labels) {
    if (l.kind === 'capital' && !l.parked && l.dot !== 'none' && cityPx[l.i] && !(cfg.ignoreCapitals || []).includes(l.i)) {
      const q = cityPx[l.i], t = bulletPoint(l);
      capErr.push(Math.hypot(q[0] - t[0], q[1] - t[1]));
    }
    if (l.kind === 'place' && placesPx.get(l.i) && placesPx.get(l.i).length) {
      const polys = placesPx.get(l.i);
      const [cx, cy] = labelCentre(l);
      labelErr.push(Math.max(0, -signedDistance(polys, cx, cy)));
    }
  }
  const med = (a) => { const s = [...a].sort((x, y) => x - y); return s.length ? +s[Math.floor(s.length / 2)].toFixed(1) : null; };
  return {
    capitalMedianPx: med(capErr), capitalMaxPx: capErr.length ? +Math.max(...capErr).toFixed(1) : null,
    labelOutsideMedianPx: med(labelErr), labelOutsideMaxPx: labelErr.length ? +Math.max(...labelErr).toFixed(1) : null,
  };
}

// ---------------------------------------------------------------- per map

// The record of the last render, read once.
let lastFits = null;
const previousFits = () => (lastFits ??= fs.existsSync(path.join(here, 'fits.json')) ? readJson(path.join(here, 'fits.json')) : {});

export function buildMap(name) {
  let result = buildMapWith(name, MAPS[name]);
  // The warp must never cost a probe its place: the probes it missed are held
  // harder, and if that fails too the map is drawn without it.
  const hard = [];
  for (let k = 0; k < 2 && result.probesMissed && result.probesMissed.length && MAPS[name].warp !== false; k++) {
    hard.push(...result.probesMissed);
    result = buildMapWith(name, { ...MAPS[name], hardProbes: [...hard] });
    result.notes.push(`probes ${hard} held hard`);
  }
  if (result.probesMissed && result.probesMissed.length && MAPS[name].warp !== false) {
    const plain = buildMapWith(name, { ...MAPS[name], warp: false });
    plain.notes.push(`the design warp missed probes ${result.probesMissed}; drawn without it`);
    return plain;
  }
  return result;
}

function buildMapWith(name, cfg) {
  const layout = loadLayout(name);
  const data = readJson(path.join(here, 'data', name + '.json'));
  const t0 = Date.now();
  if (cfg.world) return buildWorld(name, cfg, layout, data);

  const controls = buildControls(name, cfg, layout, data);
  const fit = fitBest(name, cfg, controls);
  const placed = placeGeometry(name, cfg, layout, data, fit);
  const { placesPx, toPx, notes } = placed;
  if (process.env.DEBUG) debugFit(controls, toPx, placesPx);
  const ss = layout.keyed ? 1 : 4;
  const buf = rasterise(layout.width, layout.height, ss, data, placesPx, toPx,
    { ...cfg, probes: layout.probes, hotspots: layout.labels.filter((l) => l.kind === 'hotspot'), partInsets: placed.partInsets });
  const pairs = adjacency(buf).map(([a, b]) => [a - FIRST_PLACE, b - FIRST_PLACE]);
  const colours = keepColours(data.places.map((p) => p.i), pairs, (previousFits()[name] || {}).colours, name);
  const colourOf = (code) => (code === SEA ? STYLE.sea : code === NEUTRAL ? STYLE.neutral : colours.get(code - FIRST_PLACE));
  let rgb, probeReport = [];
  if (layout.keyed) {
    const border = traceBorders(buf);
    for (const inset of [...(cfg.insets || []), ...(cfg.partInsets || [])]) if (inset.frame) drawFrame(border, buf.width, buf.height, inset.frame);
    for (const frame of cfg.frames || []) drawFrame(border, buf.width, buf.height, frame);
    for (const pr of layout.probes.filter(isCornerProbe)) {
      buf.codes[0] = FIRST_PLACE + pr.i;
      border[0] = 0;
    }
    probeReport = secureProbes(buf, border, layout);
    rgb = paintKeyed(buf, border, colourOf);
    // The same map with every place at its true outline, without borders,
    // for the check of where the picture draws them.
    const truth = rasterise(layout.width, layout.height, 1, data, placed.truePx, placed.trueToPx,
      { ...cfg, probes: layout.probes, hotspots: layout.labels.filter((l) => l.kind === 'hotspot'), partInsets: placed.partInsets });
    fs.mkdirSync(path.join(MAPS_DIR, 'true'), { recursive: true });
    fs.writeFileSync(path.join(MAPS_DIR, 'true', layout.file), encodePNG(layout.width, layout.height,
      paintKeyed(truth, new Uint8Array(truth.codes.length), colourOf)));
    fs.writeFileSync(path.join(MAPS_DIR, 'true', sizesFile(layout)),
      sizesJson(trueSizes(name, cfg, layout, data, toPx.unwarped, colours)));
  } else {
    rgb = paintSmooth(buf, ss, colourOf);
    // A place whose islands show no pixel of its own colour in its hot-spot
    // is marked there, and the picture painted again.
    const hotspots = layout.labels.filter((l) => l.kind === 'hotspot');
    const lacking = new Set(hotspots.filter((hs) => !hasColourIn(rgb, layout.width, hs, colours.get(hs.i))).map((hs) => hs.i));
    if (lacking.size) {
      markHotspotPlaces(buf, ss, placesPx, { ...cfg, probes: layout.probes, hotspots }, lacking);
      rgb = paintSmooth(buf, ss, colourOf);
      notes.push(`${[...lacking]} marked in their hot-spots`);
    }
    if (hotspots.length) {
      fs.writeFileSync(path.join(RESOURCES, noPlaceFile(layout)), encodePNG(layout.width, layout.height, landOfNoPlace(buf, ss)));
    }
  }
  fs.writeFileSync(path.join(RESOURCES, layout.file), encodePNG(layout.width, layout.height, rgb));
  const skipCities = new Set([...(cfg.toHotspot || []), ...(cfg.insets || []).flatMap((s) => s.places)]);
  const cityPx = Object.fromEntries(Object.entries(CITIES[name] || {}).filter(([i]) => !skipCities.has(+i)).map(([i, ll]) => {
    const place = placed.movedWhole.get(+i) || toPx;
    return [i, place(cfg.lonShift && ll[0] < 0 ? [ll[0] + 360, ll[1]] : ll).map((v) => +v.toFixed(1))];
  }));
  const stats = measure(layout, placesPx, cityPx, name, cfg);
  const failed = probeReport.filter((r) => !r.own).map((r) => r.i);
  const result = {
    map: name, file: layout.file, family: fit.family,
    params: Object.fromEntries(Object.entries(fit.params).map(([k, v]) => [k, +v.toFixed(3)])),
    transform: fit.transform.map((v) => +v.toFixed(4)),
    ...stats,
    probes: probeReport.length, probesMissed: failed, probeDisks: probeReport.filter((r) => r.disk).map((r) => r.i),
    designWarpPx: +(placed.designShift || 0).toFixed(1), warpDistortion: placed.distortion, cityPx, notes, seconds: +((Date.now() - t0) / 1000).toFixed(1),
    colours: Object.fromEntries([...colours].map(([i, c]) => [i, c])),
  };
  if (name === 'Centralamerica') writePellinor(layout, rgb);
  return result;
}

// The hidden island of the Central America map: a small wooded island on
// the sea colour of the picture where it appears.
function writePellinor(layout, rgb) {
  const { left, top, width, height } = layout.extra.island;
  const sea = [...rgb.subarray(((top + 14) * layout.width + left + 2) * 3, ((top + 14) * layout.width + left + 2) * 3 + 3)];
  const palette = [sea, STYLE.border, [233, 214, 160], [150, 196, 118], [86, 140, 70], [120, 84, 52]];
  const idx = new Uint8Array(width * height);
  const cx = 14, cy = 15;
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) {
    const dx = (x + 0.5 - cx) / 11.5, dy = (y + 0.5 - cy) / 9.5;
    const wob = 0.12 * Math.sin(Math.atan2(dy, dx) * 3 + 0.7);
    const r = Math.hypot(dx, dy) - wob;
    let c = 0;
    if (r < 1) c = r > 0.82 ? 2 : 3; // beach ring, then grass
    if (r >= 1 && r < 1.09) c = 1;
    idx[y * width + x] = c;
  }
  // The great tree in the middle of Leninsville.
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) {
    const dx = x + 0.5 - cx, dy = y + 0.5 - (cy - 3);
    if (dx * dx + dy * dy < 16) idx[y * width + x] = 4;
    if (Math.abs(dx) < 1 && dy > 3 && dy < 7) idx[y * width + x] = 5;
  }
  fs.writeFileSync(path.join(RESOURCES, 'Pellinor.gif'), encodeGIF(width, height, idx, palette));
}

// ---------------------------------------------------------------- world

function buildWorld(name, cfg, layout, data) {
  const t0 = Date.now();
  const W = layout.width, H = layout.height;
  // Natural Earth projection across the full width; the region labels sit
  // over their continents with the Southern Ocean under the bottom label.
  const proj = makeProjection('naturalEarth', { lon0: 0 });
  const all = [...data.places.flatMap((p) => p.polygons), ...data.neutral];
  const raw = mapUnit(all, proj);
  const b = unitBBox(raw);
  const k = (W - 8) / (b[2] - b[0]);
  const top = 36; // room for the Solar System label above the Arctic
  const M = ([x, y]) => [4 + (x - b[0]) * k, top + (y - b[1]) * k];
  const toPx = (pt) => M(proj(pt));
  const placesPx = new Map(data.places.map((p, i) => [i, mapUnit(p.polygons, toPx)]));
  const ss = 4;
  const buf = rasterise(W, H, ss, { ...data, places: data.places.map((p, i) => ({ i, polygons: p.polygons })) }, placesPx, toPx, cfg);
  const pairs = adjacency(buf).map(([a, c]) => [a - FIRST_PLACE, c - FIRST_PLACE]);
  const colours = assignColours(data.places.map((p, i) => i), pairs, name);
  const colourOf = (code) => (code === SEA ? STYLE.sea : code === NEUTRAL ? STYLE.polar : colours.get(code - FIRST_PLACE));
  const rgb = paintSmooth(buf, ss, colourOf);
  fs.writeFileSync(path.join(RESOURCES, layout.file), encodePNG(W, H, rgb));
  return { map: name, file: layout.file, family: 'naturalEarth', scale: +k.toFixed(2), seconds: +((Date.now() - t0) / 1000).toFixed(1) };
}

function debugFit(controls, toPx, placesPx) {
  const rows = controls.points.map((c) => { const q = toPx(c.lonlat); return [c.kind, c.i, Math.hypot(q[0] - c.px[0], q[1] - c.px[1]).toFixed(1), q.map((v) => v.toFixed(0)).join(','), c.px.map((v) => v.toFixed(0)).join(',')]; });
  rows.sort((a, b) => b[2] - a[2]);
  console.log(rows.slice(0, 15).map((r) => r.join(' ')).join('\n'));
  for (const p of controls.probes) {
    const d = signedDistance(placesPx.get(p.i), p.x, p.y);
    if (d < 4) console.log('probe', p.i, d.toFixed(1));
  }
}

// ---------------------------------------------------------------- main

function main() {
  const only = process.argv.slice(2);
  const names = Object.keys(MAPS).filter((n) => !only.length || only.includes(n));
  const reportFile = path.join(here, 'fits.json');
  const report = fs.existsSync(reportFile) ? readJson(reportFile) : {};
  const t0 = Date.now();
  let bad = 0;
  for (const n of names) {
    const r = buildMap(n);
    report[n] = r;
    const miss = r.probesMissed && r.probesMissed.length ? ` MISSED PROBES ${r.probesMissed}` : '';
    if (miss) bad++;
    console.log(`${n.padEnd(15)} ${String(r.family).padEnd(19)} capitals ${r.capitalMedianPx ?? '-'} / ${r.capitalMaxPx ?? '-'} px, ` +
      `labels off-place ${r.labelOutsideMedianPx ?? '-'} / ${r.labelOutsideMaxPx ?? '-'} px, disks ${(r.probeDisks || []).length}${miss}, ` +
      `warp ${r.designWarpPx ?? 0} px${r.warpDistortion ? ` area ${r.warpDistortion.areaMin}-${r.warpDistortion.areaMax} anisotropy ${r.warpDistortion.anisotropy} (95% ${r.warpDistortion.anisotropy95})` : ''} (${r.seconds} s)`);
  }
  fs.writeFileSync(reportFile, JSON.stringify(report, null, 1) + '\n');
  console.log(`done in ${((Date.now() - t0) / 1000).toFixed(0)} s`);
  if (bad) process.exitCode = 1;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();

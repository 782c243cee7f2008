// Checks that the island countries a config names in `rigid` keep their own
// shape in the picture: the key colour of each covers its projected outline,
// moved whole onto its capital's bullet (turned and stretched as its
// `rigidShape` says), and nothing beyond it. The two are laid centre on centre
// first, since a probe may still nudge a small island a few pixels.
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePNG, CodeBuffer } from '../raster.js';
import { MAPS } from '../config.js';
import { makeProjection, similarity } from '../fit.js';
import { mapUnit } from '../geom.js';
import { bulletPoint } from '../labels.js';
import { colourAt } from '../measures.js';
import { rigidPlacer } from '../build.js';
import { STYLE } from '../colours.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const MAPS_DIR = path.join(here, '..', '..');
const RESOURCES = path.join(MAPS_DIR, '..');
const readJson = (p) => JSON.parse(fs.readFileSync(p, 'utf8'));
const FITS = readJson(path.join(here, '..', 'fits.json'));
const CITIES = readJson(path.join(here, '..', 'cities.json'));
const BORDER = (STYLE.border[0] << 16) | (STYLE.border[1] << 8) | STYLE.border[2];

// Pixels a mask keeps after n steps of 4-neighbour erosion (n < 0: dilation).
function morph(mask, W, H, n) {
  let m = mask;
  for (let s = 0; s < Math.abs(n); s++) {
    const out = new Uint8Array(W * H);
    for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
      const k = y * W + x;
      const around = [m[k], x > 0 ? m[k - 1] : 0, x < W - 1 ? m[k + 1] : 0, y > 0 ? m[k - W] : 0, y < H - 1 ? m[k + W] : 0];
      out[k] = n > 0 ? +around.every(Boolean) : +around.some(Boolean);
    }
    m = out;
  }
  return m;
}

const centre = (mask, W) => {
  let sx = 0, sy = 0, n = 0;
  mask.forEach((v, k) => { if (v) { sx += k % W; sy += Math.floor(k / W); n++; } });
  return [sx / n, sy / n];
};

for (const [name, cfg] of Object.entries(MAPS).filter(([, c]) => c.rigid)) {
  const layout = readJson(path.join(MAPS_DIR, 'layout', name + '.json'));
  test(`${layout.file}: rigid islands keep their own shape`, () => {
    const W = layout.width, H = layout.height;
    const im = decodePNG(fs.readFileSync(path.join(RESOURCES, layout.file)));
    const data = readJson(path.join(here, '..', 'data', name + '.json'));
    const fit = FITS[name];
    const proj = makeProjection(fit.family, fit.params), M = similarity(fit.transform);
    const toPx = (ll) => M(proj(data.lonShift && ll[0] < 0 ? [ll[0] + 360, ll[1]] : ll));
    const bent = [];
    for (const i of cfg.rigid) {
      const a = ((cfg.rigidShape || {})[i] || {}).with ?? i;
      const cap = layout.labels.find((l) => l.kind === 'capital' && l.i === a);
      const probe = layout.probes.find((p) => p.i === i);
      const city = CITIES[name][a];
      const place = rigidPlacer(cfg, a, toPx, data.lonShift && city[0] < 0 ? [city[0] + 360, city[1]] : city, bulletPoint(cap));
      const buf = new CodeBuffer(W, H);
      buf.fill(mapUnit(data.places.find((p) => p.i === i).polygons, place), 1);
      const own = colourAt(im, probe.x, probe.y);
      const drawn = new Uint8Array(W * H);
      for (let k = 0; k < W * H; k++) drawn[k] = +(colourAt(im, k % W, Math.floor(k / W)) === own);
      const [ex, ey] = centre(buf.codes, W), [dx, dy] = centre(drawn, W);
      const sx = Math.round(dx - ex), sy = Math.round(dy - ey);
      const shape = new Uint8Array(W * H);
      for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
        const xx = x - sx, yy = y - sy;
        if (xx >= 0 && yy >= 0 && xx < W && yy < H) shape[y * W + x] = buf.codes[yy * W + xx];
      }
      // Inside the outline (two pixels in) the island's colour or a border
      // line; outside it (two pixels out) none of its colour.
      const inner = morph(shape, W, H, 2), outer = morph(shape, W, H, -2);
      let innerN = 0, innerOwn = 0, drawnN = 0, drawnIn = 0;
      for (let k = 0; k < W * H; k++) {
        if (inner[k]) { innerN++; const c = colourAt(im, k % W, Math.floor(k / W)); if (c === own || c === BORDER) innerOwn++; }
        if (drawn[k]) { drawnN++; if (outer[k]) drawnIn++; }
      }
      const covered = innerOwn / innerN, within = drawnIn / drawnN;
      if (covered < 0.97 || within < 0.97) bent.push(`${i}: ${(100 * covered).toFixed(0)}% of its outline, ${(100 * within).toFixed(0)}% inside it`);
    }
    assert.deepEqual(bent, []);
  });
}

// Checks that every place of every map can be seen and clicked where it is
// drawn, on the colour-keyed pictures and the Caribbean's alike:
//   - each place clicked only through its hot-spot (it has no key colour) has
//     land drawn inside the hot-spot and none outside it, so a click on any
//     of its islands reaches it and the hot-spot never covers empty sea;
//   - every place of the map's list is drawn, and on the Caribbean (whose
//     places the keyed frame measure cannot see) none touches the frame;
//   - a part of a place drawn again in an inset (Alaska) is there, whole;
//   - each place moved whole (onto its capital, into its hot-spot) stands
//     within a few pixels of where the map's projection puts it, at its own
//     size, unless it is a far island group of `toHotspot` or its config says
//     in `awayFromTruePlace` why not; the places drawn away are printed;
//   - on a picture without key colours, a click on land of no place reaches
//     no hot-spot (the picture beside it marks that land), and a place's land
//     inside another place's hot-spot lies under a hot-spot of its own, which
//     lies above it (a place's further hot-spots come after the design's).
// Places are told apart by the colours the render gave them (fits.json).
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { MAPS } from '../config.js';
import { placePixels, hotspotMeasure, drawnMeasure, frameMeasure, truePlaceMeasure, colourAt, inBox } from '../measures.js';
import { FITS, LAYOUTS, picture } from '../shipped.js';
import { decodePNG } from '../raster.js';
import { STYLE } from '../colours.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const RESOURCES = path.join(here, '..', '..', '..');
const rgbInt = (c) => (c[0] << 16) | (c[1] << 8) | c[2];

// "A few pixels" from its true place, and its land's area within reason.
const NEAR_PX = 8, AREA = [0.6, 1.6];

const layouts = LAYOUTS.filter((l) => FITS[l.map] && FITS[l.map].colours);

for (const l of layouts) {
  const cfg = MAPS[l.map];
  const im = picture(l);
  const pixels = placePixels(l, im, FITS[l.map].colours);
  const spots = hotspotMeasure(l, pixels);
  const drawn = drawnMeasure(l, im, pixels, cfg);
  if (spots.length) console.log(`${l.map.padEnd(15)} hot-spot places ${spots.map((r) => `${r.i} ${r.inside}/${r.inside + r.outside}`).join(', ')}`);

  if (spots.length) {
    test(`${l.file}: every place clicked through its hot-spot is drawn inside it and nowhere else`, () => {
      const empty = spots.filter((r) => r.empty.length).map((r) => `${r.text}: nothing drawn in its hot-spot at ${r.empty.join(' and ')}`);
      const out = spots.filter((r) => r.outside).map((r) => `${r.text}: ${(100 * r.inside / (r.inside + r.outside)).toFixed(0)}% inside`);
      assert.deepEqual([...empty, ...out], []);
    });
  }

  test(`${l.file}: every place of the map is drawn${l.keyed ? '' : ', none touching the frame'}`, () => {
    assert.deepEqual(drawn.missing, [], 'not drawn');
    assert.deepEqual(drawn.frame, [], 'touching the frame');
  });

  const data = JSON.parse(fs.readFileSync(path.join(here, '..', 'data', l.map + '.json'), 'utf8'));
  const away = truePlaceMeasure(l, im, pixels, FITS[l.map], data, cfg).map((r) => {
    const far = r.shift && Math.hypot(...r.shift) > NEAR_PX;
    const size = r.expected >= 20 && (r.area < AREA[0] || r.area > AREA[1]);
    const why = (cfg.toHotspot || []).includes(r.i) ? 'moved into the middle of its hot-spot' : (cfg.awayFromTruePlace || {})[r.i];
    return { ...r, away: far || size, why };
  });
  const shown = away.filter((r) => r.away);
  if (shown.length) {
    console.log(`${l.map.padEnd(15)} drawn away from its true place: ${shown.map((r) =>
      `${r.text} ${r.shift.join(',')} px${r.expected >= 20 ? `, ${r.area.toFixed(2)} of its area` : ''} (${r.why || 'no reason given'})`).join('; ')}`);
  }
  if (away.length) {
    test(`${l.file}: every place moved whole stands where the projection puts it, at its own size, or its config says why not`, () => {
      assert.deepEqual(away.filter((r) => r.away && !r.why).map((r) => `${r.text}: ${r.shift.join(',')} px, ${r.area === null ? '-' : r.area.toFixed(2)} of its area`), []);
      // A reason given for a place drawn where it lies is out of date.
      const stale = Object.keys(cfg.awayFromTruePlace || {}).map(Number).filter((i) => !away.some((r) => r.i === i && r.away));
      assert.deepEqual(stale, []);
    });
  }

  const noPlaceFile = path.join(RESOURCES, l.file.replace(/\.png$/, 'NoPlace.png'));
  if (!l.keyed && spots.length) {
    test(`${l.file}: a click on land of no place reaches no hot-spot, and one on a place's land none of another place`, () => {
      const mask = decodePNG(fs.readFileSync(noPlaceFile));
      const black = (x, y) => colourAt(mask, x, y) === 0;
      const hotspots = l.labels.filter((h) => h.kind === 'hotspot');
      const neutral = rgbInt(STYLE.neutral);
      const own = new Map(Object.entries(FITS[l.map].colours).map(([i, c]) => [rgbInt(c), +i]));
      const wrong = [];
      for (const h of hotspots) for (let y = h.top; y < h.top + h.height; y++) for (let x = h.left; x < h.left + h.width; x++) {
        const c = colourAt(im, x, y), i = own.get(c);
        if (c === neutral && !black(x, y)) wrong.push(`land of no place at ${x},${y} in the hot-spot of ${h.i}`);
        if (i !== undefined && black(x, y)) wrong.push(`land of ${i} at ${x},${y} marked as of no place`);
        if (i !== undefined && i !== h.i) {
          // The place's own hot-spots that reach this pixel, and whether one of them is
          // one of its further ones, which lie above the design's.
          const mine = hotspots.filter((g) => g.i === i && inBox(g, x, y));
          const first = hotspots.find((g) => g.i === i);
          if (!mine.some((g) => g !== first)) wrong.push(`land of ${i} at ${x},${y} answers for ${h.i}`);
        }
      }
      assert.deepEqual(wrong.slice(0, 10), []);
    });
  }

  for (const part of cfg.partInsets || []) {
    test(`${l.file}: the inset ${part.frame.join(',')} shows its part of place ${part.place} whole`, () => {
      const [x0, y0, x1, y1] = part.frame;
      const within = (pixels.get(part.place) || []).filter(([x, y]) => x > x0 && x < x1 && y > y0 && y < y1);
      assert.ok(within.length > 0.005 * (x1 - x0) * (y1 - y0), `${within.length} pixels of it in the inset`);
      assert.deepEqual(frameMeasure(l, im, cfg).insetCuts, []);
    });
  }
}

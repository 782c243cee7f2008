// Checks that every place of every map can be seen and clicked where it is
// drawn, on the colour-keyed pictures and the Caribbean's alike:
//   - each place clicked only through its hot-spot (it has no key colour) has
//     land drawn inside the hot-spot and none outside it, so a click on any
//     of its islands reaches it and the hot-spot never covers empty sea;
//   - every place of the map's list is drawn, and on the Caribbean (whose
//     places the keyed frame measure cannot see) none touches the frame;
//   - a part of a place drawn again in an inset (Alaska) is there, whole.
// Places are told apart by the colours the render gave them (fits.json).
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MAPS } from '../config.js';
import { placePixels, hotspotMeasure, drawnMeasure, frameMeasure } from '../measures.js';
import { FITS, LAYOUTS, picture } from '../shipped.js';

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
      const empty = spots.filter((r) => !r.inside).map((r) => `${r.text}: nothing drawn in its hot-spot`);
      const out = spots.filter((r) => r.outside).map((r) => `${r.text}: ${(100 * r.inside / (r.inside + r.outside)).toFixed(0)}% inside`);
      assert.deepEqual([...empty, ...out], []);
    });
  }

  test(`${l.file}: every place of the map is drawn${l.keyed ? '' : ', none touching the frame'}`, () => {
    assert.deepEqual(drawn.missing, [], 'not drawn');
    assert.deepEqual(drawn.frame, [], 'touching the frame');
  });

  for (const part of cfg.partInsets || []) {
    test(`${l.file}: the inset ${part.frame.join(',')} shows its part of place ${part.place} whole`, () => {
      const [x0, y0, x1, y1] = part.frame;
      const within = (pixels.get(part.place) || []).filter(([x, y]) => x > x0 && x < x1 && y > y0 && y < y1);
      assert.ok(within.length > 0.005 * (x1 - x0) * (y1 - y0), `${within.length} pixels of it in the inset`);
      assert.deepEqual(frameMeasure(l, im, cfg).insetCuts, []);
    });
  }
}

// Checks that each colour-keyed picture draws neighbouring places at their
// true sizes against each other. The render writes beside each picture a
// table of every place's area as the map's projection alone draws it and of
// which places are neighbours (`true/<picture>.json`); against it, the ratio
// of two neighbours' drawn areas stays within 30% of the ratio of their true
// ones, unless the config says in `sizeReasons` why a place is drawn at
// another size. The warp had drawn Georgia out along
// Russia's Black Sea coast under its label, 2.3 times its size, and squeezed
// Armenia between it and Azerbaijan: 0.12 of Georgia's area, true 0.34. The
// pairs excused are printed with their reasons.
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { MAPS } from '../config.js';
import { makeProjection, similarity } from '../fit.js';
import { SIZE_TOLERANCE, sizeMeasure, placePixels } from '../measures.js';
import { FITS, LAYOUTS, picture, trueSizes } from '../shipped.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const pct = Math.round((SIZE_TOLERANCE - 1) * 100);
const fmt = (r) => `${r.text} drawn ${r.drawnRatio.toFixed(2)} (${r.drawn.join('/')} px), true ${r.trueRatio.toFixed(2)} (${r.true.join('/')} px)`;

for (const l of LAYOUTS.filter((l) => l.keyed)) {
  const cfg = MAPS[l.map];
  const table = trueSizes(l);
  const rows = table ? sizeMeasure(table, placePixels(l, picture(l), FITS[l.map].colours)) : [];
  const off = rows.filter((r) => r.off > SIZE_TOLERANCE);
  const excused = off.filter((r) => r.reasons.length);
  console.log(`${l.map.padEnd(15)} sizes: ${rows.length} neighbour pairs, ${off.length - excused.length} off by more than ${pct}%` +
    excused.map((r) => `; ${fmt(r)}, excused (${r.reasons.join('; ')})`).join(''));

  test(`${l.file}: neighbours are drawn at their true sizes against each other, within ${pct}%, or the config says why not`, () => {
    assert.ok(table, `no true sizes of ${l.map}: render it`);
    // The table as the config stands now, or the program's own check reads an old one.
    const reasons = cfg.sizeReasons || {};
    assert.deepEqual(table.places.filter((p) => p.reason).map((p) => [p.i, p.reason]),
      table.places.filter((p) => reasons[p.i]).map((p) => [p.i, reasons[p.i]]), `the true sizes of ${l.map} are out of date: render it`);
    assert.deepEqual(off.filter((r) => !r.reasons.length).map(fmt), []);
    // A reason given for a place drawn at its true size is out of date.
    const stale = Object.keys(cfg.sizeReasons || {}).map(Number).filter((i) => !excused.some((r) => r.a === i || r.b === i));
    assert.deepEqual(stale, []);
  });
}

// Where a place ends against land off the map, by the map's own scale: its
// drawn land's furthest pixel that way against its true outline's furthest
// point in the map's projection.
const ENDS = [
  // Russia's Black Sea coast runs west of Georgia, from about 40 degrees east.
  { map: 'Mideast', place: 1, side: 'west' },
];
const END_DEGREES = 0.5;

for (const { map, place, side } of ENDS) {
  const l = LAYOUTS.find((x) => x.map === map), fit = FITS[map];
  const name = l.places.find((p) => p.i === place).name;
  test(`${l.file}: ${name}'s ${side}ern end stands at its true longitude`, () => {
    const data = JSON.parse(fs.readFileSync(path.join(here, '..', 'data', map + '.json'), 'utf8'));
    const proj = makeProjection(fit.family, fit.params), M = similarity(fit.transform);
    const toPx = (ll) => M(proj(ll));
    const sign = side === 'west' ? 1 : -1;
    let end = null;
    for (const poly of data.places.find((p) => p.i === place).polygons) for (const ring of poly) for (const v of ring) {
      if (!end || sign * v[0] < sign * end[0]) end = v;
    }
    const drawn = placePixels(l, picture(l), fit.colours).get(place);
    const x = side === 'west' ? Math.min(...drawn.map((p) => p[0])) : Math.max(...drawn.map((p) => p[0]) + 1);
    const perDegree = toPx([end[0] + 1, end[1]])[0] - toPx(end)[0];
    const lon = end[0] + (x - toPx(end)[0]) / perDegree;
    assert.ok(Math.abs(lon - end[0]) <= END_DEGREES,
      `${name} ends at ${lon.toFixed(1)}° by the map's scale (x = ${x}), its true ${side}ern end at ${end[0].toFixed(1)}°`);
  });
}
